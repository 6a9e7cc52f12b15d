# Runs pindor-cli on one golden case and compares its output with the expected file.
set(args "")
if(EXISTS ${CASE_DIR}/args)
  file(STRINGS ${CASE_DIR}/args args)
  # <source> stands for the source tree, so that a case can name a file outside its folder.
  list(TRANSFORM args REPLACE "<source>" "${SOURCE_DIR}")
endif()
# An `env` file holds variables for the run, one NAME=value a line (TZ for the times of `ics`).
set(env "")
if(EXISTS ${CASE_DIR}/env)
  file(STRINGS ${CASE_DIR}/env env)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${env} ${CLI} --home ${CASE_DIR} ${args} ${FORMAT}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE actual_err
  RESULT_VARIABLE exit_code)
# Paths of the case folder differ from machine to machine.
string(REPLACE "${CASE_DIR}" "<home>" actual_err "${actual_err}")
# A `status.<format>` file holds the exit status the run must end with, where it is not 0.
set(expected_code 0)
if(EXISTS ${CASE_DIR}/status.${FORMAT})
  file(STRINGS ${CASE_DIR}/status.${FORMAT} expected_code)
endif()
if(NOT exit_code EQUAL expected_code)
  message(FATAL_ERROR "pindor-cli ended with ${exit_code}, not ${expected_code}:\n${actual_err}")
endif()
file(READ ${CASE_DIR}/expected.${FORMAT} expected)
if(NOT actual STREQUAL expected)
  # Each case writes into a folder of its own, so cases failing side by side (ctest -j) keep apart.
  file(WRITE ${ACTUAL_DIR}/actual.${FORMAT} "${actual}")
  execute_process(COMMAND diff -u ${CASE_DIR}/expected.${FORMAT} ${ACTUAL_DIR}/actual.${FORMAT})
  message(FATAL_ERROR "output differs from expected.${FORMAT}")
endif()
if(EXISTS ${CASE_DIR}/expected.err)
  file(READ ${CASE_DIR}/expected.err expected_err)
  if(NOT actual_err STREQUAL expected_err)
    message(FATAL_ERROR "stderr differs from expected.err:\n--- expected\n${expected_err}--- actual\n${actual_err}")
  endif()
elseif(NOT actual_err STREQUAL "")
  message(FATAL_ERROR "unexpected messages on stderr:\n${actual_err}")
endif()
