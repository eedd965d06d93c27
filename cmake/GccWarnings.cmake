# The sanitized tree is compiled by clang; GCC still reads every engine source for its own
# warnings (a syntax-only pass, which fails the build on any warning). The pass goes through
# the compiler launcher (ccache) like every compile, so that a source that another build or
# clone has checked already is not read again; a source with a warning fails and is never
# cached.
# Every source of the pass is read after a precompiled header of the standard library:
# reading it again for each source was most of the pass.
# The sources of a folder are read in batches of sixteen, each batch in one go
# (GccWarningBatch.sh, FolderBatches.cmake): reading the engine's own headers again for each
# source was most of what was left.
find_program(KORVANE_GCC g++)

set(KORVANE_GCC_WARNING_FLAGS -std=c++20 -Wall -Wextra -Werror -Winvalid-pch)
set(KORVANE_GCC_WARNINGS_HEADER ${CMAKE_BINARY_DIR}/gcc-warnings/StandardHeaders.hxx)
set(KORVANE_GCC_BATCH_SIZE 16)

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
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  korvane_folder_batches(batches ${KORVANE_GCC_BATCH_SIZE} ${sources})
  set(stamps)
  foreach(batch ${batches})
    string(MAKE_C_IDENTIFIER "${batch}" key)
    get_filename_component(folder ${batch} DIRECTORY)
    get_filename_component(index ${batch} NAME)
    set(batch_sources ${batches_${key}})
    set(name ${CMAKE_BINARY_DIR}/gcc-warnings/${folder}/batch_${index})
    set(paths)
    foreach(relative ${batch_sources})
      list(APPEND paths ${PROJECT_SOURCE_DIR}/${relative})
    endforeach()
    korvane_write_batch(${name}.cpp ${batch_sources})
    add_custom_command(
      OUTPUT ${name}.checked
      COMMAND ${PROJECT_SOURCE_DIR}/cmake/GccWarningBatch.sh ${name}.checked ${name}.cpp
              ${paths} -- ${CMAKE_CXX_COMPILER_LAUNCHER} ${KORVANE_GCC}
              ${KORVANE_GCC_WARNING_FLAGS} -fsyntax-only -include ${KORVANE_GCC_WARNINGS_HEADER}
              -I${PROJECT_SOURCE_DIR} ${system_includes}
      DEPENDS ${paths} ${name}.cpp ${KORVANE_GCC_WARNINGS_HEADER}.gch
              ${PROJECT_SOURCE_DIR}/cmake/GccWarningBatch.sh
      DEPFILE ${name}.checked.d
      COMMENT "GCC warnings: ${folder}, batch ${index}"
      VERBATIM)
    list(APPEND stamps ${name}.checked)
  endforeach()
  add_custom_target(${target}_gcc_warnings ALL DEPENDS ${stamps})
endfunction()
