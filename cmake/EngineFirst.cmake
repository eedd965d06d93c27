# In the sanitized tree the test code and the interface code are compiled without
# optimisation and the engine with it. An inline function that both use (a member of
# std::string or std::vector, an engine header's) is kept once in a program, from the first
# object that the linker reads that has it: the test code's or the interface's, so the
# engine called unoptimised copies wherever it did not inline them. A program that reads
# the engine's libraries first keeps the engine's copies: the damage sweep takes a quarter
# less.
function(korvane_link_engine_first target)
  if(KORVANE_SANITIZE)
    target_link_options(${target} PRIVATE "LINKER:--whole-archive"
                        "$<TARGET_FILE:korvane_calcs>" "$<TARGET_FILE:korvane_core>"
                        "LINKER:--no-whole-archive")
  endif()
endfunction()
