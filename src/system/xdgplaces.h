#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace pindor {

// The folders of the XDG base-directory and user-directory conventions, read from an environment
// (the process's own in the program, a made-up one in tests). Every folder is returned without a
// trailing '/'; empty when it cannot be resolved (no HOME).
class XdgPlaces {
  public:
    explicit XdgPlaces(QProcessEnvironment environment);

    // $XDG_DATA_HOME, else ~/.local/share.
    QString dataHome() const;
    // $XDG_CONFIG_HOME, else ~/.config.
    QString configHome() const;
    // $XDG_STATE_HOME, else ~/.local/state.
    QString stateHome() const;
    // $XDG_RUNTIME_DIR; empty when unset (the conventions give it no default).
    QString runtimeDir() const;
    // The last folder of $XDG_DATA_DIRS (the distribution's own, /usr/share by default): earlier
    // ones are for add-ons such as a desktop's or a package manager's.
    QString systemDataDir() const;
    // The last folder of $XDG_CONFIG_DIRS, /etc/xdg by default.
    QString systemConfigDir() const;
    // XDG_DESKTOP_DIR of user-dirs.dirs in configHome(), else ~/Desktop.
    QString desktopDir() const;

  private:
    QString home() const;
    QString absoluteOr(const char* variable, const QString& fallback) const;
    QString lastAbsoluteOf(const char* variable, const QString& fallback) const;

    QProcessEnvironment environment_;
};

}  // namespace pindor
