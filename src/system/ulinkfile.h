#pragma once

#include "xdgplaces.h"

#include <QString>

namespace pindor {

// The places a launcher of the program can go to.
enum class SpecialFolder {
    UserMenu,          // the user's applications menu
    AllUsersMenu,      // the applications menu of every user
    UserDesktop,       // the user's desktop folder
    AllUsersDesktop,   // there is none on a Linux desktop
    UserData,          // the user's data folder (base of the quick-launch folder)
    AllUsersPrograms,  // there is none on a Linux desktop (base of the all-users quick launch)
};

// The program a launcher starts.
struct ProgramFiles {
    QString executable;  // absolute path
    QString icon;        // icon file or name; empty: none
};

// Where the launcher of one choice of the configuration tab goes.
enum class LinkPlace { StartMenu, Desktop, QuickLaunch };
struct LinkFolder {
    SpecialFolder folder;
    QString subFolder;  // empty or ending in '/'
};
LinkFolder linkFolderFor(LinkPlace place, bool currentUser);

// The folder's path with a trailing '/'; empty when it cannot be resolved or has no equivalent.
QString SpecialFolderPath(SpecialFolder folder, const XdgPlaces& places);

// The launcher's path (folder, sub-folder, the executable's name with ".desktop") and whether a
// file is there. The path is empty when the folder cannot be resolved.
struct LinkFile {
    QString path;
    bool exists = false;
};
LinkFile LinkFileName(SpecialFolder folder, const QString& subFolder, const XdgPlaces& places,
                      const QString& executable);

// Writes a launcher that starts `target` with `arguments` in `workingDirectory`; the user's own
// folders are created when missing. A failure is not reported: the caller looks for the file.
void CreateLink(const QString& path, const QString& target, const QStringList& arguments,
                const QString& workingDirectory, const QString& icon, bool createFolder);

// Create: writes the program's launcher unless a file is there already; else deletes the file.
// Returns whether a launcher file exists afterwards.
bool SetProgramLink(SpecialFolder folder, bool create, const QString& subFolder,
                    const QStringList& arguments, const ProgramFiles& program,
                    const XdgPlaces& places);

// The whole toggle of the button "Ändern": the identifier of the message that tells the result
// (LDel, LNoDel, LPYes or LPNo).
QString toggleProgramLink(LinkPlace place, bool currentUser, const ProgramFiles& program,
                          const XdgPlaces& places);

}  // namespace pindor
