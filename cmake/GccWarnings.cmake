# The sanitized tree is compiled by clang; GCC still reads every engine source for its own
# warnings (a syntax-only pass, which fails the build on any warning), each source alone as
# the release tree compiles it. The pass goes through the compiler launcher (ccache) like
# every compile, so that a source that another build or clone has checked already is not
# read again; a source with a warning fails and is never cached.
# Every source of the pass is read after a precompiled header of the standard library:
# reading it again for each source was most of the pass.
find_program(KORVANE_GCC g++)
find_program(KORVANE_TOUCH touch REQUIRED)

set(KORVANE_GCC_WARNING_FLAGS -std=c++20 -Wall -Wextra -Werror -Winvalid-pch)
set(KORVANE_GCC_WARNINGS_HEADER ${CMAKE_BINARY_DIR}/gcc-warnings/StandardHeaders.hxx)

# The header and its GCC image, made once for every target's pass.
function(korvane_gcc_warnings_header)
  if(TARGET korvane_gcc_warnings_header)
    return()
  endif()
  set(text "")
  foreach(header algorithm array charconv cmath cstdint cstdio cstring functional limits
                 memory optional string utility vector)
    string(APPEND text "#include <${header}>\n")
  endforeach()
  file(CONFIGURE OUTPUT ${KORVANE_GCC_WARNINGS_HEADER} CONTENT "${text}")
  # Made here, never taken from ccache, with the checksum that ccache knows it by.
  add_custom_command(
    OUTPUT ${KORVANE_GCC_WARNINGS_HEADER}.gch
    COMMAND ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} /bin/sh
            ${PROJECT_SOURCE_DIR}/cmake/PchChecksum.sh ${KORVANE_GCC} ${KORVANE_GCC_WARNING_FLAGS}
            -x c++-header ${KORVANE_GCC_WARNINGS_HEADER} -o ${KORVANE_GCC_WARNINGS_HEADER}.gch
            -MD -MF ${KORVANE_GCC_WARNINGS_HEADER}.gch.d
    DEPENDS ${KORVANE_GCC_WARNINGS_HEADER} ${PROJECT_SOURCE_DIR}/cmake/PchChecksum.sh
    DEPFILE ${KORVANE_GCC_WARNINGS_HEADER}.gch.d
    COMMENT "GCC warnings: the standard headers"
    VERBATIM)
  add_custom_target(korvane_gcc_warnings_header DEPENDS ${KORVANE_GCC_WARNINGS_HEADER}.gch)
endfunction()

# korvane_check_gcc_warnings(target [system include folders...])
function(korvane_check_gcc_warnings target)
  if(NOT KORVANE_FUZZ)
    return()
  endif()
  if(NOT KORVANE_GCC)
    message(FATAL_ERROR "g++ is needed to check the engine's warnings")
  endif()
  korvane_gcc_warnings_header()
  set(system_includes)
  foreach(folder ${ARGN})
    list(APPEND system_includes -isystem ${folder})
  endforeach()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(stamps)
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    set(stamp ${CMAKE_BINARY_DIR}/gcc-warnings/${relative}.checked)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${KORVANE_GCC} ${KORVANE_GCC_WARNING_FLAGS}
              -fsyntax-only -include ${KORVANE_GCC_WARNINGS_HEADER} -I${PROJECT_SOURCE_DIR}
              ${system_includes} -MD -MF ${stamp}.d -MT ${stamp} ${path}
      COMMAND ${KORVANE_TOUCH} ${stamp}
      DEPENDS ${path} ${KORVANE_GCC_WARNINGS_HEADER}.gch
      DEPFILE ${stamp}.d
      COMMENT "GCC warnings: ${relative}"
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_gcc_warnings ALL DEPENDS ${stamps})
endfunction()
