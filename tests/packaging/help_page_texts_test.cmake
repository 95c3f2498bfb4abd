# SPDX-License-Identifier: MIT
# The help page maker finds just the texts xgettext takes from the page with
# tools/help_page/help.its: a catalogue made from that template alone (each
# message its own translation) matches the page's texts one for one. Were they
# to differ, a translated text would never reach its page, or a text of the
# page would have no message to translate.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DMAKER=.../make_help_page -P help_page_texts_test.cmake
foreach(tool xgettext msgen msgfmt)
  find_program(${tool}_program ${tool} REQUIRED)
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
set(page ${SOURCE_DIR}/tools/help.html)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\n${out}${err}")
  endif()
  if(out)
    message(STATUS "${out}")
  endif()
endfunction()

run(${xgettext_program} --its=${SOURCE_DIR}/tools/help_page/help.its --from-code=UTF-8 -o ${WORK_DIR}/help.pot ${page})
run(${msgen_program} --force-po -o ${WORK_DIR}/help.po ${WORK_DIR}/help.pot)
run(${msgfmt_program} -o ${WORK_DIR}/help.mo ${WORK_DIR}/help.po)
run(${MAKER} --check ${page} ${WORK_DIR}/help.mo)
