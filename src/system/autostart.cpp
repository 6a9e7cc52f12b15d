#include "autostart.h"

#include "desktopentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pindor {

QString autostartFolder(bool currentUser, const XdgPlaces& places)
{
    const QString base = currentUser ? places.configHome() : places.systemConfigDir();
    return base.isEmpty() ? QString() : base + QStringLiteral("/autostart/");
}

QString toggleAutostart(bool currentUser, bool once, const ProgramFiles& program,
                        const XdgPlaces& places)
{
    const QString folder = autostartFolder(currentUser, places);
    if (folder.isEmpty())
        return QStringLiteral("LAutoNo");
    const QString path = folder + AutostartEntryName;
    if (QFileInfo::exists(path))
        return QFile::remove(path) ? QStringLiteral("LAutoDel") : QStringLiteral("LAutoFail");

    DesktopEntry entry{
        program.executable, {}, QFileInfo(program.executable).absolutePath(), program.icon};
    if (once)
        entry.arguments << QStringLiteral("/once");
    const bool written = QDir().mkpath(folder) && writeDesktopEntry(path, entry, false);
    return written ? QStringLiteral("LAutoOK") : QStringLiteral("LAutoNo");
}

}  // namespace pindor
