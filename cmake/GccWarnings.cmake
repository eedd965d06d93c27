# The sanitized tree is compiled by clang; GCC still reads every engine source for its own
# warnings (a syntax-only pass, which fails the build on any warning). The pass goes through
# the compiler launcher (ccache) like every compile, so that a source that another build or
# clone has checked already is not read again; a source with a warning fails and is never
# cached.
find_program(KORVANE_GCC g++)

# korvane_check_gcc_warnings(target [system include folders...])
function(korvane_check_gcc_warnings target)
  if(NOT KORVANE_FUZZ)
    return()
  endif()
  if(NOT KORVANE_GCC)
    message(FATAL_ERROR "g++ is needed to check the engine's warnings")
  endif()
  set(system_includes)
  foreach(folder ${ARGN})
    list(APPEND system_includes -isystem ${folder})
  endforeach()
  get_target_property(sources ${target} SOURCES)
  set(stamps)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    set(stamp ${CMAKE_BINARY_DIR}/gcc-warnings/${relative}.checked)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${KORVANE_GCC} -std=c++20 -fsyntax-only -Wall
              -Wextra -Werror -I${PROJECT_SOURCE_DIR} ${system_includes} -MD -MF ${stamp}.d
              -MT ${stamp} ${source}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${source}
      DEPFILE ${stamp}.d
      COMMENT "GCC warnings: ${relative}"
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_gcc_warnings ALL DEPENDS ${stamps})
endfunction()
