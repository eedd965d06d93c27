# The sanitized tree is compiled by clang; GCC, which compiles the release tree, still reads
# every product source there, each source alone as the release tree compiles it: the engine,
# the interface code, the program and the tools that its build runs. The pass is syntax-only
# (-fsyntax-only: no code is made). It fails the build on every error and on every warning of
# -Wall -Wextra that GCC gives as it reads a source (an unused name, -Wclass-memaccess,
# -Wrange-loop-construct, -Wsign-compare, a static_assert, ...). It cannot see those that
# GCC's optimiser gives as it compiles the release tree: -Warray-bounds, -Wuninitialized and
# -Wmaybe-uninitialized, -Wformat-truncation and -Wformat-overflow, -Wstringop-overflow,
# -Wstringop-overread and -Wstringop-truncation, -Wrestrict, -Wdangling-pointer,
# -Wuse-after-free, -Wfree-nonheap-object; nor does it read the test sources, which clang
# alone compiles here. scripts/check-release-warnings builds the release tree whole and fails
# on any warning at all, those included; CI does not run it (a release build would double its
# compile).
# The pass goes through the compiler launcher (ccache) like every compile, so that a source
# that another build or clone has checked already is not read again; a source with a warning
# fails and is never cached.
# Every source of the pass is read after a precompiled header, the one its target compiles
# after in the release tree: the engine's (the standard library's and the core's that nearly
# every engine source reads), the interface code's of the Qt headers that nearly all of it
# reads (reading them again for each source was most of the pass); a target with none is read
# without one, as the release tree compiles it.
find_program(KORVANE_GCC g++)
find_program(KORVANE_TOUCH touch REQUIRED)

set(KORVANE_GCC_WARNING_FLAGS -std=c++20 -Wall -Wextra -Werror -Winvalid-pch)
set(KORVANE_GCC_STANDARD_HEADERS algorithm array charconv cmath cstdint cstdio cstring functional
                                 limits memory optional string utility vector)

# korvane_gcc_pch_in_memory(): the library that every compile of the pass preloads
# (GccPchInMemory.cpp: GCC reads its precompiled header into memory on large pages, where
# mapping the file cost half of a source's time), built once (target
# korvane_gcc_pch_in_memory); sets KORVANE_GCC_PCH_IN_MEMORY to its path.
function(korvane_gcc_pch_in_memory)
  set(library ${CMAKE_BINARY_DIR}/gcc-warnings/libGccPchInMemory.so)
  set(KORVANE_GCC_PCH_IN_MEMORY ${library} PARENT_SCOPE)
  if(TARGET korvane_gcc_pch_in_memory)
    return()
  endif()
  set(source ${PROJECT_SOURCE_DIR}/cmake/GccPchInMemory.cpp)
  add_custom_command(
    OUTPUT ${library}
    COMMAND ${KORVANE_GCC} ${KORVANE_GCC_WARNING_FLAGS} -O2 -shared -fPIC -o ${library} ${source}
    DEPENDS ${source}
    COMMENT "GCC warnings: the preload that reads a precompiled header into memory"
    VERBATIM)
  add_custom_target(korvane_gcc_pch_in_memory DEPENDS ${library})
endfunction()

# korvane_gcc_warnings_header(name flags headers...): the header that includes the headers, and
# its GCC image made with the flags, once for every target's pass (target
# korvane_gcc_warnings_<name>); sets KORVANE_GCC_WARNINGS_HEADER to the header's path.
function(korvane_gcc_warnings_header name flags)
  set(header ${CMAKE_BINARY_DIR}/gcc-warnings/${name}.hxx)
  set(KORVANE_GCC_WARNINGS_HEADER ${header} PARENT_SCOPE)
  if(TARGET korvane_gcc_warnings_${name})
    return()
  endif()
  set(text "")
  foreach(included ${ARGN})
    if(included MATCHES "^<")
      string(APPEND text "#include ${included}\n")
    elseif(IS_ABSOLUTE "${included}")
      # Named from the repository, so that every clone's header reads alike.
      file(RELATIVE_PATH included ${PROJECT_SOURCE_DIR} ${included})
      string(APPEND text "#include \"${included}\"\n")
    else()
      string(APPEND text "#include <${included}>\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${header} CONTENT "${text}")
  # Made here, never taken from ccache, with the checksum that ccache knows it by.
  add_custom_command(
    OUTPUT ${header}.gch
    COMMAND ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} /bin/sh
            ${PROJECT_SOURCE_DIR}/cmake/PchChecksum.sh ${KORVANE_GCC} ${flags} -x c++-header
            ${header} -o ${header}.gch -MD -MF ${header}.gch.d
    DEPENDS ${header} ${PROJECT_SOURCE_DIR}/cmake/PchChecksum.sh
    DEPFILE ${header}.gch.d
    COMMENT "GCC warnings: the headers of ${name}"
    VERBATIM)
  add_custom_target(korvane_gcc_warnings_${name} DEPENDS ${header}.gch)
endfunction()

# The flags of the interface code's pass: Qt's modules, their include folders read as the
# system's, position-independent as Qt asks, and the system folders that the engine's
# headers read (OpenCV's).
function(korvane_gcc_interface_flags output)
  set(flags ${KORVANE_GCC_WARNING_FLAGS} -fPIC)
  get_target_property(folders korvane_calcs INTERFACE_SYSTEM_INCLUDE_DIRECTORIES)
  foreach(module Core Gui Widgets Charts PrintSupport Svg OpenGL OpenGLWidgets)
    if(NOT TARGET Qt6::${module})
      continue()
    endif()
    get_target_property(module_folders Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(module_definitions Qt6::${module} INTERFACE_COMPILE_DEFINITIONS)
    if(module_folders)
      list(APPEND folders ${module_folders})
    endif()
    # Those that depend on the build type are the release's own business.
    foreach(definition ${module_definitions})
      if(definition AND NOT definition MATCHES "\\$<")
        list(APPEND flags -D${definition})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES flags)
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    list(APPEND flags -isystem ${folder})
  endforeach()
  set(${output} ${flags} PARENT_SCOPE)
endfunction()

# korvane_check_gcc_warnings(target [INTERFACE] [SYSTEM folders...]): the pass over the
# target's sources, those it generates included; INTERFACE for code that reads Qt, SYSTEM for
# the include folders of other libraries that an engine target reads.
function(korvane_check_gcc_warnings target)
  if(NOT KORVANE_FUZZ)
    return()
  endif()
  if(NOT KORVANE_GCC)
    message(FATAL_ERROR "g++ is needed to check the product's warnings")
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 check "INTERFACE" "" "SYSTEM")
  if(check_INTERFACE)
    korvane_gcc_interface_flags(flags)
    korvane_gcc_warnings_header(QtHeaders "${flags}" ${KORVANE_GCC_STANDARD_HEADERS}
                                QApplication QCheckBox QComboBox QDialog QDialogButtonBox
                                QGridLayout QGroupBox QHBoxLayout QHeaderView QLabel QLineEdit
                                QPushButton QTableWidget QVBoxLayout QWidget)
    set(header_target korvane_gcc_warnings_QtHeaders)
  else()
    set(flags ${KORVANE_GCC_WARNING_FLAGS})
    foreach(folder ${check_SYSTEM})
      list(APPEND flags -isystem ${folder})
    endforeach()
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(target STREQUAL "korvane_core" OR reused STREQUAL "korvane_core")
      get_target_property(engine_headers korvane_core PRECOMPILE_HEADERS)
      korvane_gcc_warnings_header(EngineHeaders "${KORVANE_GCC_WARNING_FLAGS};-I${PROJECT_SOURCE_DIR}"
                                  ${engine_headers})
      set(header_target korvane_gcc_warnings_EngineHeaders)
    else()
      set(header_target)
    endif()
  endif()
  set(include_header)
  set(header_image)
  if(header_target)
    set(include_header -include ${KORVANE_GCC_WARNINGS_HEADER})
    set(header_image ${KORVANE_GCC_WARNINGS_HEADER}.gch)
  endif()
  # The target's own definitions (its modules' are the pass's already).
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(definitions)
    foreach(definition ${definitions})
      list(APPEND flags -D${definition})
    endforeach()
  endif()
  # The launcher's first word is env (the top folder's CMakeLists.txt), which sets the preload
  # too.
  korvane_gcc_pch_in_memory()
  set(launcher ${CMAKE_CXX_COMPILER_LAUNCHER})
  list(INSERT launcher 1 LD_PRELOAD=${KORVANE_GCC_PCH_IN_MEMORY})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(stamps)
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    string(FIND "${path}" "${CMAKE_BINARY_DIR}/" in_build)
    if(in_build EQUAL 0)
      file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${path})
      set(relative generated/${relative})
    else()
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    endif()
    # A source compiled without warnings (a generated one) is read for its errors alone.
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    set(quiet)
    if(options AND "-w" IN_LIST options)
      set(quiet -w)
    endif()
    set(stamp ${CMAKE_BINARY_DIR}/gcc-warnings/${relative}.checked)
    # Ninja reads the list of what the source read as GCC writes it: run from the build folder,
    # the stamp named from there, every file by its absolute path or from there (ccache's base
    # folder). Having CMake rewrite it took a start of cmake for every source, a tenth of the
    # pass.
    cmake_policy(PUSH)
    cmake_policy(SET CMP0116 OLD)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${launcher} ${KORVANE_GCC} ${flags} ${quiet} -fsyntax-only ${include_header}
              -I${PROJECT_SOURCE_DIR} -MD -MF ${stamp}.d -MT gcc-warnings/${relative}.checked
              ${path}
      COMMAND ${KORVANE_TOUCH} ${stamp}
      DEPENDS ${path} ${header_image} ${KORVANE_GCC_PCH_IN_MEMORY}
      DEPFILE ${stamp}.d
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      COMMENT "GCC warnings: ${relative}"
      VERBATIM)
    cmake_policy(POP)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_gcc_warnings ALL DEPENDS ${stamps})
  add_dependencies(${target}_gcc_warnings ${header_target} korvane_gcc_pch_in_memory)
endfunction()

# korvane_check_gcc_warnings_cover(folders...): fails the configure when a program or library
# of the folders has no pass, so that no product source is left to the release tree alone.
function(korvane_check_gcc_warnings_cover)
  if(NOT KORVANE_FUZZ)
    return()
  endif()
  foreach(folder ${ARGN})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
         AND NOT TARGET ${target}_gcc_warnings)
        message(FATAL_ERROR "${target} (${folder}) has no GCC pass: korvane_check_gcc_warnings")
      endif()
    endforeach()
  endforeach()
endfunction()
