#pragma once

#include "ulinkfile.h"
#include "xdgplaces.h"

#include <QString>

namespace pindor {

// The name of the autostart entry: the application's title.
inline const QString AutostartEntryName = QStringLiteral("Pindor.desktop");

// The autostart folder of the user ($XDG_CONFIG_HOME/autostart/) or of every user (the system's
// configuration folder, /etc/xdg/autostart/), with a trailing '/'; empty when it cannot be
// resolved.
QString autostartFolder(bool currentUser, const XdgPlaces& places);

// The button "Autostart": removes the program's autostart entry when there is one, else writes
// it (the program, followed by "/once" when `once`). Returns the identifier of the message that
// tells the result: LAutoOK, LAutoDel, LAutoFail or LAutoNo.
QString toggleAutostart(bool currentUser, bool once, const ProgramFiles& program,
                        const XdgPlaces& places);

}  // namespace pindor
