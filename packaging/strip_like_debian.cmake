# SPDX-License-Identifier: MIT
# Run by CPack on the staged install before it is packed: drops the compiler's
# notes from the program as Debian's packaging does. CPack itself then moves
# the debugging symbols to the -dbgsym package and strips the rest.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/games/*")
if(NOT programs)
  message(FATAL_ERROR "no program to strip under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/games")
endif()
foreach(program IN LISTS programs)
  execute_process(
    COMMAND objcopy --remove-section=.comment --remove-section=.note "${program}"
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot strip ${program}")
  endif()
endforeach()
