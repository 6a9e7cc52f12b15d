# The installed programs as a new user meets them: no PINDOR_HOME, an empty data home. The
# first start creates $XDG_DATA_HOME/pindor with the installed sample; pindor-cli then prints
# the sample's appointments, as the golden case of the sample expects.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
unset(ENV{PINDOR_HOME})
set(ENV{HOME} ${WORK}/home)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
set(user_dir ${WORK}/data/pindor)
set(sample ${PREFIX}/${DATADIR}/pindor/Pindor.ini)

function(expect_same_file actual expected what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${what}: ${actual} differs from ${expected}")
  endif()
endfunction()

execute_process(COMMAND ${PREFIX}/${BINDIR}/pindor-cli --version
                OUTPUT_VARIABLE version RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version MATCHES "^pindor-cli [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "installed pindor-cli --version: ${result} ${version}")
endif()

foreach(format items list)
  execute_process(COMMAND ${PREFIX}/${BINDIR}/pindor-cli --date 2026-12-12 --today 2026-12-12 ${format}
                  OUTPUT_FILE ${WORK}/actual.${format} ERROR_VARIABLE messages RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
    message(FATAL_ERROR "installed pindor-cli ${format}: ${result}\n${messages}")
  endif()
  expect_same_file(${WORK}/actual.${format} ${GOLDEN}/expected.${format} "pindor-cli ${format}")
endforeach()
expect_same_file(${user_dir}/Pindor.ini ${sample} "the per-user appointment file")

# `pdf` is written by the helper in libexec that the installed pindor-cli becomes.
execute_process(COMMAND ${PREFIX}/${BINDIR}/pindor-cli --date 2026-12-12 pdf --output ${WORK}/month.pdf
                ERROR_VARIABLE messages RESULT_VARIABLE result)
if(EXISTS ${WORK}/month.pdf)
  file(READ ${WORK}/month.pdf head LIMIT 5)
endif()
if(NOT result EQUAL 0 OR NOT head MATCHES "^%PDF-")
  message(FATAL_ERROR "installed pindor-cli pdf: ${result}\n${messages}")
endif()

# The window's first start does the same for a user whose data home is still empty.
file(REMOVE_RECURSE ${WORK}/data)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{PINDOR_TODAY} 2026-12-12)
execute_process(COMMAND ${PREFIX}/${BINDIR}/pindor TIMEOUT 5 OUTPUT_QUIET ERROR_QUIET)
expect_same_file(${user_dir}/Pindor.ini ${sample} "pindor's first start")

# A user's own file stays as it is at the next start.
file(WRITE ${WORK}/own.ini "16.03.2027! Zahnarzt\r\n")
file(COPY_FILE ${WORK}/own.ini ${user_dir}/Pindor.ini)
execute_process(COMMAND ${PREFIX}/${BINDIR}/pindor-cli --today 2027-03-16 items
                OUTPUT_VARIABLE items RESULT_VARIABLE result)
expect_same_file(${user_dir}/Pindor.ini ${WORK}/own.ini "the user's file at the next start")
if(NOT result EQUAL 0 OR NOT items MATCHES "\tZahnarzt\n")
  message(FATAL_ERROR "the user's appointment is not shown (${result}):\n${items}")
endif()
