# A folder's sources taken together: the GCC warning pass reads the engine's a batch at a
# time, and the sanitized tree compiles the interface code's a batch at a time, so that the
# headers and the inline code that the sources of a folder share are read and compiled once
# a batch instead of once a source. So no two sources of a folder may define a file-local
# name of the same spelling, an overload included (calcs/README.md, "The libraries").

# korvane_folder_batches(prefix size sources...): the sources of each folder in batches of
# at most `size`, as even as they come. Sets <prefix> to the batches' names (folder/index)
# and <prefix>_<the name as a C identifier> to each batch's sources, relative to the
# project's folder. A relative source is taken from the current source folder.
function(korvane_folder_batches prefix size)
  set(folders)
  foreach(source ${ARGN})
    get_filename_component(absolute ${source} ABSOLUTE)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${absolute})
    get_filename_component(folder ${relative} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND folder_${key} ${relative})
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(names)
  foreach(folder ${folders})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(LENGTH folder_${key} count)
    math(EXPR batches "(${count} + ${size} - 1) / ${size}")
    math(EXPR per_batch "(${count} + ${batches} - 1) / ${batches}")
    set(index 0)
    set(remaining ${folder_${key}})
    while(remaining)
      list(LENGTH remaining left)
      if(left GREATER per_batch)
        list(SUBLIST remaining 0 ${per_batch} batch_sources)
        list(SUBLIST remaining ${per_batch} -1 remaining)
      else()
        set(batch_sources ${remaining})
        set(remaining)
      endif()
      string(MAKE_C_IDENTIFIER "${folder}/${index}" batch_key)
      set(${prefix}_${batch_key} ${batch_sources} PARENT_SCOPE)
      list(APPEND names ${folder}/${index})
      math(EXPR index "${index} + 1")
    endwhile()
  endforeach()
  set(${prefix} ${names} PARENT_SCOPE)
endfunction()

# korvane_write_batch(file sources...): the source that includes the sources, each by its
# path in the project.
function(korvane_write_batch file)
  set(text "")
  foreach(relative ${ARGN})
    string(APPEND text "#include \"${relative}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
endfunction()

# In the sanitized tree the interface code's libraries compile a folder's sources eight at
# a time: two thirds less CPU, at the cost of compiling a source's batch-mates again after
# an edit. Each batch includes its sources by their path in the project, so that ccache
# finds a batch that another clone compiled. The release tree compiles each source alone,
# so an include that a source lacks still fails there. The engine is compiled a source at a
# time: it is optimised, and what the optimiser makes of a hot loop depends on what else its
# source holds (batched, the rolling ball's kernel ran twelve times slower in the tests).
set(KORVANE_COMPILE_BATCH_SIZE 8)

# korvane_compile_by_folder(target...)
function(korvane_compile_by_folder)
  if(NOT KORVANE_FUZZ)
    return()
  endif()
  foreach(target ${ARGN})
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(own)
    foreach(source ${sources})
      get_filename_component(absolute ${source} ABSOLUTE BASE_DIR ${source_dir})
      string(FIND "${absolute}" "${PROJECT_BINARY_DIR}/" generated)
      if(absolute MATCHES "\\.cpp$" AND generated EQUAL -1)
        list(APPEND own ${absolute})
      endif()
    endforeach()
    korvane_folder_batches(batches ${KORVANE_COMPILE_BATCH_SIZE} ${own})
    set(batch_files)
    foreach(batch ${batches})
      string(MAKE_C_IDENTIFIER "${batch}" key)
      set(batch_file ${PROJECT_BINARY_DIR}/batches/${target}/${batch}.cpp)
      korvane_write_batch(${batch_file} ${batches_${key}})
      list(APPEND batch_files ${batch_file})
    endforeach()
    set_source_files_properties(${own} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${batch_files})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  endforeach()
endfunction()
