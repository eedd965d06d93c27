# At start the loader binds each symbol a library needs by looking it up in the program's
# libraries, in the order the program was linked with them, then in theirs. Qt's libraries
# and plugins bind thousands of symbols at load, nearly all from Qt itself and from the C
# and C++ run-times; a program linked with its own libraries first (tavikutil, the photo
# analysis's) makes every one of those lookups pass them first. Linked first, the common
# libraries end most lookups at once: a fiftieth of the instructions of a start up to the
# painted window.
# The C library and the maths library are named by their shared objects: their link names
# are scripts, which the linker places last whatever their place on its command line.
find_library(KORVANE_LIBC_OBJECT NAMES libc.so.6 REQUIRED)
find_library(KORVANE_LIBM_OBJECT NAMES libm.so.6 REQUIRED)
function(korvane_link_common_libraries_first target)
  target_link_options(${target} PRIVATE
    "LINKER:--push-state,--no-as-needed" "$<TARGET_LINKER_FILE:Qt6::Core>"
    "$<TARGET_LINKER_FILE:Qt6::Gui>" "$<TARGET_LINKER_FILE:Qt6::Widgets>" -lstdc++
    ${KORVANE_LIBC_OBJECT} ${KORVANE_LIBM_OBJECT} -lgcc_s "LINKER:--pop-state")
endfunction()
