#pragma once

// What reading calendars in gives: the events of iCalendar files, each expanded into the days it
// shows on within a range of days, and what in the files could not be read.

#include "calendar/datetime.h"

#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <cstdint>
#include <optional>
#include <vector>

namespace pindor {

// The days from `first` to `last`, both included.
struct DayRange {
    DayNumber first = 0;
    DayNumber last = -1;

    bool contains(DayNumber day) const { return day >= first && day <= last; }
};

struct CalendarReadOptions {
    // Only these days get occurrences: a rule without end is never expanded beyond them.
    DayRange days;
    // The zone times are shown in; an invalid zone stands for the machine's local time.
    QTimeZone shownZone;
    // A folder with more entries than this is not read: listing and reading it would keep the
    // program busy for minutes.
    int mostFolderEntries = 50'000;
};

enum class CalendarFindingCode : std::uint8_t {
    Unreadable,   // no calendar in the file
    NoStart,      // an event without DTSTART: left out
    UnknownZone,  // a TZID that neither the file nor the system knows: read as floating time
    InvalidUtf8,  // bytes that are no UTF-8: read as replacement characters
};

struct CalendarFinding {
    std::int32_t file = 0;  // index into CalendarReading::files
    int lineNumber = 0;     // counted from 1, as an editor shows the file
    CalendarFindingCode code = CalendarFindingCode::Unreadable;
    QString line;  // what is wrong, as written in the file
};

struct CalendarEvent {
    QString text;  // SUMMARY on one line
    QString uid;
    std::int32_t file = 0;  // index into CalendarReading::files
    // Minutes before the start its first alarm is set to, when its trigger is relative to the
    // start (negative: after the start).
    std::optional<int> alarmLead;
};

// One day an event shows on.
struct CalendarDay {
    DateTime when;             // a timed event of one day carries its local start time
    std::int32_t event = 0;    // index into CalendarReading::events
    bool severalDays = false;  // one of the days of an event over several days
};

struct CalendarReading {
    QStringList files;            // the calendar files read, as their paths were given
    QStringList unreadableFiles;  // refused (no regular file, too large) or not readable
    bool folderRefused = false;   // a folder with too many entries is not read at all
    std::vector<CalendarEvent> events;
    std::vector<CalendarDay> days;  // event by event, each event's days in order
    std::vector<CalendarFinding> findings;
};

}  // namespace pindor
