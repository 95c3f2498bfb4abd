# SPDX-License-Identifier: MIT
# Run by CPack on the staged install before it is packed, as Debian's
# packaging does: the program's debugging symbols go to a file of their own in
# the symbols component (zestwick-dbgsym), named by the program's build id
# where debuggers look for it, and the program keeps only a link to it, without
# symbols or the compiler's notes.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB programs "${staged}/program/usr/games/*")
if(NOT programs)
  message(FATAL_ERROR "no program to strip under ${staged}/program/usr/games")
endif()

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "${ARGV} failed: ${out}")
  endif()
endfunction()

foreach(program IN LISTS programs)
  execute_process(COMMAND env LC_ALL=C readelf -n "${program}" OUTPUT_VARIABLE notes)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${program} has no build id")
  endif()
  set(symbols "${staged}/symbols/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
  get_filename_component(folder "${symbols}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  run(objcopy --only-keep-debug --compress-debug-sections "${program}" "${symbols}")
  file(CHMOD "${symbols}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  run(strip --remove-section=.comment --remove-section=.note --strip-unneeded "${program}")
  run(objcopy --add-gnu-debuglink=${symbols} "${program}")
endforeach()
