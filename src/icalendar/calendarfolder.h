#pragma once

#include "calendarexport.h"
#include "calendarfile.h"

#include <QString>
#include <vector>

namespace pindor {

struct CalendarFolderResult {
    // Written when a file was written or removed, Unchanged when every file stayed as it was.
    CalendarFileOutcome outcome = CalendarFileOutcome::Failed;
    int written = 0;
    int removed = 0;
    QString error;  // with Failed: why, in the system's words where it gave any
};

// Keeps `folder` a calendar folder of the events (a "vdir", as vdirsyncer syncs it with a CalDAV
// server): each event in a file of its own, named after its UID ("<uid>.ics"). A file that holds
// its event already, DTSTAMP lines aside, is left untouched, so that a sync tool sees no change;
// the others are written together in one step each (replaceFiles). A file Pindor wrote earlier
// (isOwnEventFileName) whose event is gone is removed; every other file is someone else's and is
// never touched. A folder that is missing is made. When a file cannot be written, none is and
// nothing is removed.
CalendarFolderResult writeCalendarFolder(const QString& folder,
                                         const std::vector<EventCalendar>& events);

}  // namespace pindor
