# The installed reminder service with the tray icon asked for: pindor-reminders becomes
# pindor-reminders-tray from libexec, which must still read the user's settings and appointments
# (the programs' folder decides them, not its own). Without a notification server or a tray the
# reminder goes to the log.
file(REMOVE_RECURSE ${WORK})
set(user_dir ${WORK}/data/pindor)
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/state ${WORK}/run ${user_dir})
file(CHMOD ${WORK}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
unset(ENV{PINDOR_HOME})
unset(ENV{PINDOR_TODAY})
set(ENV{HOME} ${WORK}/home)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
set(ENV{XDG_STATE_HOME} ${WORK}/state)
set(ENV{XDG_RUNTIME_DIR} ${WORK}/run)
set(ENV{DBUS_SESSION_BUS_ADDRESS} unix:path=${WORK}/run/no-bus)
set(ENV{DISPLAY} :0)
set(ENV{QT_QPA_PLATFORM} offscreen)

# Today's appointment without a time is announced at 08:00; the service's clock is moved to
# noon, so that the first start announces it whatever the hour of the test.
string(TIMESTAMP today "%d.%m.%Y")
string(TIMESTAMP hour "%H")
string(TIMESTAMP minute "%M")
math(EXPR shift "(12 - ${hour}) * 3600 - ${minute} * 60")
set(ENV{PINDOR_TIME_SHIFT} ${shift})
file(WRITE ${user_dir}/PDRStart.ini "[Reminders]\r\nActive=1\r\nTray=1\r\n")
file(WRITE ${user_dir}/Pindor.ini "${today}! Vom Dienst im Infobereich gelesen\r\n")

execute_process(COMMAND ${PREFIX}/${BINDIR}/pindor-reminders TIMEOUT 10
                OUTPUT_QUIET ERROR_VARIABLE log)
if(NOT log MATCHES "Keine Anzeige erreichbar")
  message(FATAL_ERROR "pindor-reminders-tray did not start:\n${log}")
endif()
if(log MATCHES "ErrFile" OR NOT log MATCHES "Pindor: heute [^\n]* Vom Dienst im Infobereich gelesen")
  message(FATAL_ERROR "the tray's service did not read the user's files:\n${log}")
endif()
