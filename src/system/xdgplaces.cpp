/*
 * Resolves XDG folders from the stored environment only. home() checks HOME, absoluteOr and
 * lastAbsoluteOf each read one variable with a fallback, and desktopDir also reads user-dirs.dirs
 * below configHome(). A value is taken only when it begins with '/', and it is returned with its
 * trailing slashes stripped.
 */
#include "xdgplaces.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <utility>

namespace pindor {

namespace {

// Values that are no absolute path are to be ignored, as the conventions say.
bool isAbsolute(const QString& path)
{
    return path.startsWith(u'/');
}

QString withoutTrailingSlash(QString path)
{
    // Stops at one character so that "/" stays the root; "/home/u//" becomes "/home/u".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// The value of `key` in a user-dirs.dirs file: "$HOME/Schreibtisch" or "/abs/path", in quotes.
QString userDirFromFile(const QString& file, const QString& key, const QString& home)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream stream(&in);
    const QString prefix = key + u'=';
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (!line.startsWith(prefix))
            continue;
        // The first line with the key decides. With home "/home/u", "$HOME/Schreibtisch" becomes
        // "/home/u/Schreibtisch". A value that is still relative gives an empty result, so the
        // caller falls back.
        QString value = line.mid(prefix.size());
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        if (value.startsWith(QLatin1String("$HOME")))
            value = home + value.mid(5);
        return isAbsolute(value) ? withoutTrailingSlash(value) : QString();
    }
    return {};
}

}  // namespace

XdgPlaces::XdgPlaces(QProcessEnvironment environment) : environment_(std::move(environment)) {}

QString XdgPlaces::home() const
{
    const QString home = environment_.value(QStringLiteral("HOME"));
    return isAbsolute(home) ? withoutTrailingSlash(home) : QString();
}

QString XdgPlaces::absoluteOr(const char* variable, const QString& fallback) const
{
    const QString value = environment_.value(QString::fromLatin1(variable));
    return isAbsolute(value) ? withoutTrailingSlash(value) : fallback;
}

QString XdgPlaces::lastAbsoluteOf(const char* variable, const QString& fallback) const
{
    // Walks the list from its end, skipping relative entries: "/a:/b:rel" gives "/b". An unset
    // variable splits into one empty entry and so gives the fallback.
    const QStringList dirs = environment_.value(QString::fromLatin1(variable)).split(u':');
    for (auto it = dirs.crbegin(); it != dirs.crend(); ++it) {
        if (isAbsolute(*it))
            return withoutTrailingSlash(*it);
    }
    return fallback;
}

QString XdgPlaces::dataHome() const
{
    const QString base = home();
    // Without a usable HOME the fallback is empty, but an absolute XDG_DATA_HOME is still taken.
    return absoluteOr("XDG_DATA_HOME", base.isEmpty() ? QString() : base + "/.local/share");
}

QString XdgPlaces::configHome() const
{
    const QString base = home();
    return absoluteOr("XDG_CONFIG_HOME", base.isEmpty() ? QString() : base + "/.config");
}

QString XdgPlaces::stateHome() const
{
    const QString base = home();
    return absoluteOr("XDG_STATE_HOME", base.isEmpty() ? QString() : base + "/.local/state");
}

QString XdgPlaces::runtimeDir() const
{
    return absoluteOr("XDG_RUNTIME_DIR", QString());
}

QString XdgPlaces::systemDataDir() const
{
    return lastAbsoluteOf("XDG_DATA_DIRS", QStringLiteral("/usr/share"));
}

QString XdgPlaces::systemConfigDir() const
{
    return lastAbsoluteOf("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
}

QString XdgPlaces::desktopDir() const
{
    const QString base = home();
    // A missing HOME gives no desktop even when XDG_CONFIG_HOME is set; a file without a usable
    // key falls back to ~/Desktop.
    if (base.isEmpty())
        return {};
    const QString config = configHome();
    const QString fromFile =
        userDirFromFile(config + "/user-dirs.dirs", QStringLiteral("XDG_DESKTOP_DIR"), base);
    return fromFile.isEmpty() ? base + "/Desktop" : fromFile;
}

}  // namespace pindor
