#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace pindor {

enum class CalendarFileOutcome { Written, Unchanged, Failed };

struct CalendarFileResult {
    CalendarFileOutcome outcome = CalendarFileOutcome::Failed;
    QString error;  // with Failed: why, in the system's words where it gave any
};

// Whether two calendars are the same but for their DTSTAMP lines, which change with every export.
bool sameCalendarButStamps(QByteArrayView a, QByteArrayView b);
// A hash of a calendar without its DTSTAMP lines: calendars that are the same but for them hash
// alike.
quint64 hashButStamps(QByteArrayView calendar);

// Whether the file at `path` holds the calendar `text`, DTSTAMP lines aside.
bool holdsSameCalendar(const QString& path, const QByteArray& text);

// Puts the calendar `text` into the file at `path` in one step: the old file is replaced only
// by the complete new one, on the disk (replaceFile, keeping its permissions), and stays as it
// was when anything fails. A file that already holds the same calendar, DTSTAMP lines aside (they
// change with every export), is left untouched, so that a sync client or a subscribing calendar
// sees no change. A path that names something other than a regular file is refused.
CalendarFileResult writeCalendarFile(const QString& path, const QByteArray& text);

}  // namespace pindor
