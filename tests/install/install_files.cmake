# Installs the build tree into PREFIX and checks that every file is in its place; the manual
# pages must format without warnings.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  ${BINDIR}/pindor
  ${BINDIR}/pindor-cli
  ${BINDIR}/pindor-reminders
  ${LIBEXECDIR}/pindor/pindor-reminders-tray
  ${LIBEXECDIR}/pindor/pindor-cli-pdf
  ${LIBDIR}/pindor/pindor-tones.so
  ${DATADIR}/pindor/Pindor.ini
  ${DATADIR}/applications/${APP_ID}.desktop
  ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
  ${DATADIR}/icons/hicolor/48x48/apps/${APP_ID}.png
  ${DATADIR}/icons/hicolor/128x128/apps/${APP_ID}.png
  ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
  ${MANDIR}/man1/pindor.1.gz
  ${MANDIR}/man1/pindor-cli.1.gz
  ${MANDIR}/man1/pindor-reminders.1.gz
  ${DATADIR}/doc/pindor/copyright
  ${DATADIR}/doc/pindor/changelog.gz)
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

foreach(page pindor pindor-cli pindor-reminders)
  execute_process(COMMAND gzip -d -c ${PREFIX}/${MANDIR}/man1/${page}.1.gz
                  COMMAND groff -man -ww -z
                  ERROR_VARIABLE warnings RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${page}.1 does not format cleanly (${result}):\n${warnings}")
  endif()
endforeach()
