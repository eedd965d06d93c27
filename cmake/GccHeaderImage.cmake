# Precompiles HEADER with GCC (COMPILER, FLAGS) beside it, and writes beside the image a
# checksum of what it holds: the compiler's version, the flags and the preprocessed header.
# GCC's images differ from one build to the next; the compiler launcher (ccache) hashes the
# checksum instead, so that another build's checked sources are still found.
execute_process(COMMAND ${COMPILER} ${FLAGS} -x c++-header ${HEADER} -o ${HEADER}.gch
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${COMPILER} --version OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${COMPILER} ${FLAGS} -x c++-header -E -P ${HEADER}
                OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
string(SHA256 sum "${version}${FLAGS}${text}")
file(WRITE ${HEADER}.gch.sum "${sum}\n")
