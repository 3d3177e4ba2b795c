# Nearly all of a file's compile time goes to parsing the Qt headers (and, in
# the tests, GoogleTest's). Each tree parses them once, into a precompiled
# header that every target of ours reads first: one for the program's code,
# one for the tests.
#
# The compiler takes a precompiled header only where the macros it was made
# with are defined alike, so it is made with those every target shares: Qt
# Core's (and GoogleTest's for the tests), not those of the other Qt modules.
# The headers are named with their module's folder, which every Qt target
# finds, so a file the compiler refuses the header for still builds: it parses
# them itself.

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled/Empty.cpp CONTENT "")

set(LUMORA_PRECOMPILED_QT
  <algorithm> <chrono> <functional> <memory> <optional> <vector>
  <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QHash>
  <QtCore/QJsonArray> <QtCore/QJsonDocument> <QtCore/QJsonObject> <QtCore/QList> <QtCore/QObject>
  <QtCore/QPointer> <QtCore/QString> <QtCore/QStringList> <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant>
  <QtGui/QImage> <QtQml/qqml.h>)

add_library(lumora_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled/Empty.cpp)
target_link_libraries(lumora_precompiled PRIVATE Qt6::Core)
set_target_properties(lumora_precompiled PROPERTIES AUTOMOC OFF)
target_precompile_headers(lumora_precompiled PRIVATE ${LUMORA_PRECOMPILED_QT})

if(LUMORA_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # QtPrinters.h gives every test readable Qt values in its failure messages.
  add_library(lumora_precompiled_tests OBJECT ${CMAKE_BINARY_DIR}/precompiled/Empty.cpp)
  target_link_libraries(lumora_precompiled_tests PRIVATE Qt6::Core GTest::gtest)
  set_target_properties(lumora_precompiled_tests PROPERTIES AUTOMOC OFF)
  target_precompile_headers(lumora_precompiled_tests PRIVATE
    ${LUMORA_PRECOMPILED_QT} <QtCore/QTemporaryDir> <gtest/gtest.h> <gmock/gmock.h>
    ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)
endif()

# Whether TARGET is compiled with GoogleTest's macros: it links it, or one of
# our targets that passes it on.
function(lumora_uses_gtest target result)
  set(${result} FALSE PARENT_SCOPE)
  get_target_property(own ${target} LINK_LIBRARIES)
  get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
  foreach(library IN LISTS own passed)
    if(library MATCHES "^GTest::")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(library MATCHES "^lumora_" AND TARGET ${library})
      lumora_uses_gtest(${library} uses)
      if(uses)
        set(${result} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# Every target of ours that builds on Qt reuses the header of its side.
function(lumora_precompile_headers)
  get_property(targets GLOBAL PROPERTY LUMORA_OWN_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    # A module hides its symbols, which a header made for the libraries
    # cannot serve: clang refuses it outright, gcc ignores it.
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(NOT libraries MATCHES "Qt6::|lumora_" OR visibility STREQUAL "hidden")
      continue()
    endif()
    lumora_uses_gtest(${target} tests)
    if(tests)
      target_precompile_headers(${target} REUSE_FROM lumora_precompiled_tests)
    else()
      target_precompile_headers(${target} REUSE_FROM lumora_precompiled)
    endif()
  endforeach()
endfunction()
lumora_precompile_headers()
