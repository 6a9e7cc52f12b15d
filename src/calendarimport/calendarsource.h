#pragma once

// Calendars read in: one iCalendar file, or a calendar folder (a vdir: one file per event, as
// vdirsyncer and khal keep it).

#include "calendarreading.h"

#include <QString>

namespace pindor {

// The largest calendar file that is read, as for appointment files.
inline constexpr qint64 MaxCalendarFileBytes = 64 * 1024 * 1024;

// Whether a path names a calendar rather than an appointment file: it ends in ".ics" (any letter
// case).
bool isCalendarFileName(const QString& path);

// Reads the calendar file or the folder at `path`. In a folder every "*.ics" file is read (any
// letter case) in the order of their names, except hidden ones and the files Pindor publishes
// there itself. What cannot be read is listed in the reading; the rest is read.
CalendarReading readCalendars(const QString& path, const CalendarReadOptions& options);

}  // namespace pindor
