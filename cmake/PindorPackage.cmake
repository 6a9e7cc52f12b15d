# The Debian package: what `cmake --install` puts under /usr, with the runtime dependencies
# computed from the binaries (dpkg-shlibdeps). scripts/package builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pindor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Pindor)
set(CPACK_PACKAGE_CONTACT "Pindor <pindor@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop appointment reminder with a German user interface")
# Lines of the long description stay below 80 columns, as Debian's policy asks.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Pindor reads appointments, anniversaries, periods and repetitions from\n"
    "plain text files and shows them with the German and US holidays in a\n"
    "preview of the next days and in a month calendar, with sunrise, sunset\n"
    "and the phase of the moon. pindor-cli prints the same evaluation in a\n"
    "terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries the binaries link (dpkg-shlibdeps adds those): the faces the help asks for
# by name (Times New Roman, Courier New) in metric-compatible form, Qt's German texts for the
# standard dialogs, which the program loads at start, and Qt's plugin for a Wayland session.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The calendar folder Pindor publishes is taken to a CalDAV server (and a phone) by vdirsyncer.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "vdirsyncer")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
