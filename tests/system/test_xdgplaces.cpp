// The XDG folders from the environment: defaults, overrides, relative values ignored, and the
// desktop folder from user-dirs.dirs.
#include "support/files.h"
#include "system/xdgplaces.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

using namespace pindor;

namespace {

// Builds the places from an empty QProcessEnvironment holding only the given variables, so nothing
// of the test process's own environment reaches the results.
XdgPlaces placesWith(std::initializer_list<std::pair<const char*, QString>> variables)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables)
        environment.insert(QString::fromLatin1(name), value);
    return XdgPlaces(environment);
}

TEST(XdgPlaces, DefaultsBelowHome)
{
    // HOME ends in a slash, yet every expected path has a single slash before its subfolder; with
    // no XDG_RUNTIME_DIR the runtime folder is expected empty, not given a default.
    const XdgPlaces places = placesWith({{"HOME", "/home/anna/"}});
    EXPECT_EQ(places.dataHome(), "/home/anna/.local/share");
    EXPECT_EQ(places.configHome(), "/home/anna/.config");
    EXPECT_EQ(places.stateHome(), "/home/anna/.local/state");
    EXPECT_TRUE(places.runtimeDir().isEmpty());
    EXPECT_EQ(places.desktopDir(), "/home/anna/Desktop");
    EXPECT_EQ(places.systemDataDir(), "/usr/share");
    EXPECT_EQ(places.systemConfigDir(), "/etc/xdg");
}

TEST(XdgPlaces, VariablesWinAndRelativeOnesAreIgnored)
{
    // XDG_CONFIG_HOME is relative, so configHome is expected to fall back to the HOME default,
    // while the absolute values win with their trailing slashes gone.
    const XdgPlaces places =
        placesWith({{"HOME", "/home/anna"},
                    {"XDG_DATA_HOME", "/data/"},
                    {"XDG_CONFIG_HOME", "relative/config"},
                    {"XDG_STATE_HOME", "/state/"},
                    {"XDG_RUNTIME_DIR", "/run/user/1000/"},
                    {"XDG_DATA_DIRS", "/usr/share/gnome:/usr/local/share/:/usr/share/"},
                    {"XDG_CONFIG_DIRS", "/etc/xdg/extra:relative"}});
    EXPECT_EQ(places.dataHome(), "/data");
    EXPECT_EQ(places.configHome(), "/home/anna/.config");
    EXPECT_EQ(places.stateHome(), "/state");
    EXPECT_EQ(places.runtimeDir(), "/run/user/1000");
    // Of "/usr/share/gnome:/usr/local/share/:/usr/share/" the expected system data folder is
    // "/usr/share", not the first entry; the relative entry of the config list yields nothing,
    // leaving "/etc/xdg/extra".
    EXPECT_EQ(places.systemDataDir(), "/usr/share");
    EXPECT_EQ(places.systemConfigDir(), "/etc/xdg/extra");
}

TEST(XdgPlaces, NothingBelowAMissingHome)
{
    // Without HOME each place that is built on it is expected empty rather than a path below an
    // empty base.
    const XdgPlaces places = placesWith({});
    EXPECT_TRUE(places.dataHome().isEmpty());
    EXPECT_TRUE(places.configHome().isEmpty());
    EXPECT_TRUE(places.stateHome().isEmpty());
    EXPECT_TRUE(places.desktopDir().isEmpty());
}

TEST(XdgPlaces, DesktopFolderFromUserDirs)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The file goes to .config below the temporary HOME, where the config-home default points
    // because XDG_CONFIG_HOME is unset.
    QDir(home.path()).mkpath(".config");
    testing_support::writeAll(home.filePath(".config/user-dirs.dirs"),
                              "# written by xdg-user-dirs-update\n"
                              "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                              "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    // "$HOME" in the file's value is expected to become the HOME passed in, so the desktop is
    // Schreibtisch instead of the Desktop default.
    EXPECT_EQ(placesWith({{"HOME", home.path()}}).desktopDir(), home.path() + "/Schreibtisch");
}

}  // namespace
