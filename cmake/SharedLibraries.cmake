# The test trees build each of the booth's libraries once, as a shared
# library. Linked statically, every test program carried its own copy of all
# it links, so a screen test held the whole booth (about 240 MB under the
# sanitizers), the test tree took 7.7 GB and the linker wrote it all again for
# each program. The booth itself (the release tree) stays static: one program,
# nothing to look up as it starts.
#
# A library's folder declares it STATIC; with LUMORA_SHARED_LIBS each library
# of the booth's folders (src, qml) is made shared as it is declared. Three
# kinds stay as they are:
# - the tests' own libraries: GoogleTest is a static archive, and a shared
#   support library would hold a second copy of it, with a test registry of
#   its own;
# - the modules the booth loads on first use (FFmpeg, capture, printing);
# - the QML module's plugin, which becomes a static plugin over the shared
#   module: the booth and the screen tests import it as they do in the static
#   build (Q_IMPORT_QML_PLUGIN), and it holds no more than the plugin class.
# Every shared library lands in one folder, which the programs of the tree
# find through their run path.
#
# A static library hands what it links privately on to whatever links it, and
# some programs use those libraries' code without naming them (a test builds
# a print manager through a rig that links the admin panel, say). A shared
# library keeps its private ones to itself, so each passes them on for the
# link alone, as a static library does: its headers' users still see none of
# their headers.

set(LUMORA_SHARED_FOLDERS ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/qml)
set(LUMORA_SHARED_OUTPUT ${CMAKE_BINARY_DIR}/lib)

# Whether the folder being read holds the booth's own code.
function(lumora_in_shared_folder result)
  set(${result} FALSE PARENT_SCOPE)
  foreach(folder IN LISTS LUMORA_SHARED_FOLDERS)
    cmake_path(IS_PREFIX folder ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE inside)
    if(inside)
      set(${result} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

function(add_library name)
  set(arguments ${ARGN})
  list(LENGTH arguments count)
  if(name MATCHES "^lumora_" AND count GREATER 0)
    list(GET arguments 0 type)
    lumora_in_shared_folder(ours)
    if(ours AND type STREQUAL "STATIC")
      list(REMOVE_AT arguments 0)
      _add_library(${name} SHARED ${arguments})
      set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${LUMORA_SHARED_OUTPUT})
      set_property(GLOBAL APPEND PROPERTY LUMORA_SHARED_TARGETS ${name})
      return()
    endif()
    if(ours AND type STREQUAL "MODULE" AND CMAKE_CURRENT_SOURCE_DIR STREQUAL "${PROJECT_SOURCE_DIR}/qml")
      list(REMOVE_AT arguments 0)
      _add_library(${name} STATIC ${arguments})
      return()
    endif()
  endif()
  _add_library(${name} ${ARGN})
endfunction()

function(lumora_pass_private_links)
  get_property(targets GLOBAL PROPERTY LUMORA_SHARED_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(linked ${target} LINK_LIBRARIES)
    get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
    foreach(library IN LISTS linked)
      if(library MATCHES "^lumora_" AND TARGET ${library} AND NOT library IN_LIST passed)
        set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_LIBRARIES $<LINK_ONLY:${library}>)
      endif()
    endforeach()
  endforeach()
endfunction()
# Once every folder has declared its libraries and their links.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL lumora_pass_private_links)
