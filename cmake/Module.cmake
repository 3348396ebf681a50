# korvo_module(<folder> [SYSTEM <subfolder>] [USES <folder>...] [LINKS <library>...])
#
# Makes a library of a folder of src/. It sees the headers of the folders it uses, and of those
# they use in turn, and those must have been declared before it, so neither an upward arrow nor a
# cycle builds. With SYSTEM, of the folder's subfolders only that one is built: the one that
# implements the folder's headers for the system at hand.
function(korvo_module folder)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SYSTEM" "USES;LINKS")
  string(MAKE_C_IDENTIFIER korvo_${folder} target)

  if(ARG_SYSTEM)
    file(GLOB own CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    file(GLOB_RECURSE system CONFIGURE_DEPENDS ${folder}/${ARG_SYSTEM}/*.cpp
         ${folder}/${ARG_SYSTEM}/*.h)
    set(sources ${own} ${system})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  set_property(GLOBAL APPEND PROPERTY KORVO_MODULES ${target})

  set(include_root ${CMAKE_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${include_root})

  foreach(used IN LISTS ARG_USES)
    string(MAKE_C_IDENTIFIER korvo_${used} used_target)
    if(NOT TARGET ${used_target})
      message(FATAL_ERROR "${folder} may only use what is declared before it, not ${used}")
    endif()
    target_link_libraries(${target} PUBLIC ${used_target})
  endforeach()
endfunction()
