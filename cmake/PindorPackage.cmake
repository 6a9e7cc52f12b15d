# The Debian package: what `cmake --install` puts under /usr, with the runtime dependencies
# computed from the binaries (dpkg-shlibdeps). scripts/package builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pindor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Pindor)
set(CPACK_PACKAGE_CONTACT "Pindor <pindor@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop appointment reminder with a German user interface")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Pindor reads appointments, anniversaries, periods and repetitions from plain text files and\n"
    "shows them with the German and US holidays in a preview of the next days and in a month\n"
    "calendar, with sunrise, sunset and the phase of the moon. pindor-cli prints the same\n"
    "evaluation in a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries: the faces the help asks for by name (Times New Roman, Courier New) in
# metric-compatible form, and Qt's plugin for a Wayland session.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
