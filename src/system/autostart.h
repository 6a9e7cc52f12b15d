#pragma once

#include "ulinkfile.h"
#include "xdgplaces.h"

#include <QString>

namespace pindor {

// The name of the autostart entry: the application's title.
inline const QString AutostartEntryName = QStringLiteral("Pindor.desktop");
// The reminder service's own autostart entry; its executable lies beside the program's.
inline const QString ReminderServiceEntryName = QStringLiteral("pindor-reminders.desktop");

// The autostart folder of the user ($XDG_CONFIG_HOME/autostart/) or of every user (the system's
// configuration folder, /etc/xdg/autostart/), with a trailing '/'; empty when it cannot be
// resolved.
QString autostartFolder(bool currentUser, const XdgPlaces& places);

// The button "Autostart": removes the program's autostart entry when there is one, else writes
// it (the program, followed by "/once" when `once`). Returns the identifier of the message that
// tells the result: LAutoOK, LAutoDel, LAutoFail or LAutoNo.
QString toggleAutostart(bool currentUser, bool once, const ProgramFiles& program,
                        const XdgPlaces& places);

// Whether the autostart folder holds the reminder service's entry.
bool reminderServiceAutostarts(bool currentUser, const XdgPlaces& places);
// Writes the reminder service's autostart entry (`start`) or removes it, validated and written
// like the program's own. Empty when done, else the identifier of the message that tells the
// failure: LAutoNo (not written) or LAutoFail (not removed).
QString setReminderServiceAutostart(bool start, bool currentUser, const ProgramFiles& program,
                                    const XdgPlaces& places);

}  // namespace pindor
