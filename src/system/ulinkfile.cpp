/*
 * Places the program's .desktop launchers in the XDG folders. linkFolderFor maps a place and a
 * user choice to a SpecialFolder and sub-folder, and SpecialFolderPath resolves that folder
 * through XdgPlaces. LinkFileName then builds the launcher path, and SetProgramLink and
 * toggleProgramLink create or remove the file, writing it through CreateLink. An unresolved folder
 * yields an empty path, which every later step treats as no launcher.
 */
#include "ulinkfile.h"

#include "desktopentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pindor {

namespace {

// Panels and docks have no common folder for launchers; the user's quick-launch launcher lives
// in a folder of the program's own that a panel's folder or directory-menu item can show.
const QString QuickLaunchSubFolder = QStringLiteral("pindor/Schnellstart/");

QString withSlash(const QString& folder)
{
    // An empty folder stays empty so that callers can still see it is unresolved; adding '/' would
    // yield the filesystem root.
    if (folder.isEmpty())
        return {};
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool isUserFolder(SpecialFolder folder)
{
    return folder == SpecialFolder::UserMenu || folder == SpecialFolder::UserDesktop ||
           folder == SpecialFolder::UserData;
}

}  // namespace

LinkFolder linkFolderFor(LinkPlace place, bool currentUser)
{
    switch (place) {
        case LinkPlace::StartMenu:
            return {currentUser ? SpecialFolder::UserMenu : SpecialFolder::AllUsersMenu, {}};
        case LinkPlace::Desktop:
            return {currentUser ? SpecialFolder::UserDesktop : SpecialFolder::AllUsersDesktop, {}};
        case LinkPlace::QuickLaunch:
            // The all-users quick launch maps to AllUsersPrograms, which resolves to no folder, so
            // that choice never gets a launcher.
            return {currentUser ? SpecialFolder::UserData : SpecialFolder::AllUsersPrograms,
                    QuickLaunchSubFolder};
    }
    return {SpecialFolder::UserMenu, {}};
}

QString SpecialFolderPath(SpecialFolder folder, const XdgPlaces& places)
{
    switch (folder) {
        case SpecialFolder::UserMenu:
            // Checked first because an empty data home plus "/applications" would be a path at the
            // filesystem root.
            return places.dataHome().isEmpty() ? QString()
                                               : withSlash(places.dataHome() + "/applications");
        case SpecialFolder::AllUsersMenu:
            return withSlash(places.systemDataDir() + "/applications");
        case SpecialFolder::UserDesktop:
            return withSlash(places.desktopDir());
        case SpecialFolder::UserData:
            return withSlash(places.dataHome());
        case SpecialFolder::AllUsersDesktop:
        case SpecialFolder::AllUsersPrograms:
            return {};
    }
    return {};
}

LinkFile LinkFileName(SpecialFolder folder, const QString& subFolder, const XdgPlaces& places,
                      const QString& executable)
{
    // Without a folder there is no launcher: a path relative to the current directory would put
    // it wherever the program happened to be started.
    const QString base = SpecialFolderPath(folder, places);
    if (base.isEmpty())
        return {};
    // Example: base "/home/u/.local/share/", sub-folder "pindor/Schnellstart/" and executable
    // "/opt/pindor/pindor" give "/home/u/.local/share/pindor/Schnellstart/pindor.desktop".
    const QString path =
        base + subFolder + QFileInfo(executable).completeBaseName() + QStringLiteral(".desktop");
    return {path, QFileInfo::exists(path)};
}

void CreateLink(const QString& path, const QString& target, const QStringList& arguments,
                const QString& workingDirectory, const QString& icon, bool createFolder)
{
    // Only the launcher's parent folder is created, and only when the caller asks for it.
    if (createFolder)
        QDir().mkpath(QFileInfo(path).path());
    writeDesktopEntry(path, {target, arguments, workingDirectory, icon}, true);
}

bool SetProgramLink(SpecialFolder folder, bool create, const QString& subFolder,
                    const QStringList& arguments, const ProgramFiles& program,
                    const XdgPlaces& places)
{
    const LinkFile link = LinkFileName(folder, subFolder, places, program.executable);
    if (link.path.isEmpty())
        return false;
    // An existing file is left as it is rather than rewritten, and the result is then true.
    // Missing folders are created only for the user's own folders. A failed write or removal shows
    // up in the existence check below.
    if (create && !link.exists) {
        CreateLink(link.path, program.executable, arguments,
                   QFileInfo(program.executable).absolutePath(), program.icon,
                   isUserFolder(folder));
    } else if (!create) {
        QFile::remove(link.path);
    }
    return QFileInfo::exists(link.path);
}

QString toggleProgramLink(LinkPlace place, bool currentUser, const ProgramFiles& program,
                          const XdgPlaces& places)
{
    const LinkFolder where = linkFolderFor(place, currentUser);
    const LinkFile link = LinkFileName(where.folder, where.subFolder, places, program.executable);
    // With an unresolved folder the path is empty and exists is false, so the creation below fails
    // and the result is LPNo.
    if (link.exists)
        return QFile::remove(link.path) ? QStringLiteral("LDel") : QStringLiteral("LNoDel");
    const bool created = SetProgramLink(where.folder, true, where.subFolder, {}, program, places);
    return created ? QStringLiteral("LPYes") : QStringLiteral("LPNo");
}

}  // namespace pindor
