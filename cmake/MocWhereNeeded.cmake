# moc runs on every target by default, and a target with nothing for it to
# read still pays for the scan and for compiling its empty mocs file, which
# reads the whole precompiled header: about as much as one real source. Most
# test programs have no class of their own for moc, so each target of ours
# keeps it only where one of its sources, or the header beside one, asks for
# it. A target wrongly left without moc fails to link, never builds wrong.

set(LUMORA_MOC_MARKERS "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|#include [\"<](moc_[^\">]*|[^\">]*\\.moc)[\">]")

# Whether FILE (a source or its header) holds anything moc reads.
function(lumora_file_asks_moc file result)
  set(${result} FALSE PARENT_SCOPE)
  if(EXISTS ${file})
    file(STRINGS ${file} hits REGEX "${LUMORA_MOC_MARKERS}" LIMIT_COUNT 1)
    if(hits)
      set(${result} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Whether TARGET needs moc. A source made at build time or named through a
# generator expression cannot be read now, so it counts as needing it.
function(lumora_target_asks_moc target result)
  set(${result} TRUE PARENT_SCOPE)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      return()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE path)
    if(NOT EXISTS ${path})
      return()
    endif()
    cmake_path(REPLACE_EXTENSION path LAST_ONLY .h OUTPUT_VARIABLE header)
    foreach(file IN ITEMS ${path} ${header})
      lumora_file_asks_moc(${file} asks)
      if(asks)
        return()
      endif()
    endforeach()
  endforeach()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

function(lumora_moc_where_needed)
  get_property(targets GLOBAL PROPERTY LUMORA_OWN_TARGETS)
  foreach(target IN LISTS targets)
    lumora_target_asks_moc(${target} asks)
    if(NOT asks)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
lumora_moc_where_needed()
