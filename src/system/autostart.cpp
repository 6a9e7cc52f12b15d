/*
 * Creates and removes desktop-entry autostart files for the program and for its reminder service,
 * in the user's or the system-wide autostart folder that XdgPlaces resolves. Both paths find the
 * folder through autostartFolder and build a DesktopEntry with autostartEntry. writeAutostartEntry
 * then creates the folder and has writeDesktopEntry write the file without execute bits. Results
 * come back as message identifiers, and for the reminder service an empty string means success.
 */
#include "autostart.h"

#include "desktopentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pindor {

namespace {

// The entry that starts `program` with `arguments` in the program's folder.
DesktopEntry autostartEntry(const ProgramFiles& program, const QStringList& arguments)
{
    // The working directory is the executable's folder: /opt/pindor/pindor starts in /opt/pindor.
    return {program.executable, arguments, QFileInfo(program.executable).absolutePath(),
            program.icon};
}

bool writeAutostartEntry(const QString& folder, const QString& name, const DesktopEntry& entry)
{
    // mkpath runs first because the autostart folder need not exist yet. Passing false gives the
    // entry no execute bits.
    return QDir().mkpath(folder) && writeDesktopEntry(folder + name, entry, false);
}

// The reminder service of the program: the executable of that name in the program's folder,
// with the program's icon.
ProgramFiles reminderService(const ProgramFiles& program)
{
    const QString folder = QFileInfo(program.executable).absolutePath();
    // absolutePath has no trailing slash, hence the leading '/' of the name.
    return {folder + QStringLiteral("/pindor-reminders"), program.icon};
}

}  // namespace

QString autostartFolder(bool currentUser, const XdgPlaces& places)
{
    const QString base = currentUser ? places.configHome() : places.systemConfigDir();
    // For example, "/home/u/.config" gives "/home/u/.config/autostart/". The trailing slash lets
    // callers append an entry name directly.
    return base.isEmpty() ? QString() : base + QStringLiteral("/autostart/");
}

QString toggleAutostart(bool currentUser, bool once, const ProgramFiles& program,
                        const XdgPlaces& places)
{
    const QString folder = autostartFolder(currentUser, places);
    if (folder.isEmpty())
        return QStringLiteral("LAutoNo");
    const QString path = folder + AutostartEntryName;
    // Existence alone decides the toggle: any file of that name is removed, whatever it holds.
    if (QFileInfo::exists(path))
        return QFile::remove(path) ? QStringLiteral("LAutoDel") : QStringLiteral("LAutoFail");

    QStringList arguments;
    if (once)
        arguments << QStringLiteral("/once");
    const bool written =
        writeAutostartEntry(folder, AutostartEntryName, autostartEntry(program, arguments));
    // A failed write reports LAutoNo, the same message as a folder that cannot be resolved.
    return written ? QStringLiteral("LAutoOK") : QStringLiteral("LAutoNo");
}

bool reminderServiceAutostarts(bool currentUser, const XdgPlaces& places)
{
    const QString folder = autostartFolder(currentUser, places);
    return !folder.isEmpty() && QFileInfo::exists(folder + ReminderServiceEntryName);
}

QString setReminderServiceAutostart(bool start, bool currentUser, const ProgramFiles& program,
                                    const XdgPlaces& places)
{
    const QString folder = autostartFolder(currentUser, places);
    // Removing with no resolvable folder counts as done, so only a requested start reports a
    // failure.
    if (folder.isEmpty())
        return start ? QStringLiteral("LAutoNo") : QString();
    const QString path = folder + ReminderServiceEntryName;
    if (!start) {
        // A missing file already counts as removed.
        const bool gone = !QFileInfo::exists(path) || QFile::remove(path);
        return gone ? QString() : QStringLiteral("LAutoFail");
    }
    DesktopEntry entry = autostartEntry(reminderService(program), {});
    // Told apart from the window's own entry in a desktop's list of programs started at login.
    entry.name = QStringLiteral("Pindor-Erinnerungen");
    entry.comment = QStringLiteral("Erinnert als Benachrichtigung an die Termine von Pindor");
    return writeAutostartEntry(folder, ReminderServiceEntryName, entry) ? QString()
                                                                        : QStringLiteral("LAutoNo");
}

}  // namespace pindor
