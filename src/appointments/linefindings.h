#pragma once

// Lines of an appointment file that yield nothing although they look like an intended entry or
// directive. The evaluation reads such lines as comments; the findings tell the user why.

#include "appointmentline.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <vector>

namespace pindor {

// What is wrong with a line. The names (findingCodeName) are stable, so lists can be filtered.
enum class FindingCode : std::uint8_t {
    DateForm,         // begins like a date but fits no line kind
    YearMissing,      // a kind that needs a full date, without a year
    NoSuchDate,       // day and month (and year) form no date
    KindFields,       // the fields after the marker give no date (cycle, monthly, period, name)
    NoSuchTime,       // "&time=" names no time of day: the entry yields nothing
    TimeUnread,       // "&time=" is there but not read: the entry has 00:00
    UnknownVariable,  // begins like a reference to a variable not defined at that point
    NearDirective,    // nearly "LOAD=" or "USE="
    TextCut,          // text beyond 255 characters is lost
    FileMissing,      // the target of "LOAD=" or "USE=" is not there
    FileUnreadable,   // the target of "LOAD=" or "USE=" cannot be read
    LoadTooDeep,      // the target of "LOAD=" lies too deep in a chain of files
    // Calendars read in: found in the calendar file, not in the appointment file.
    CalendarUnreadable,  // a calendar file that holds no calendar
    EventNoStart,        // an event without DTSTART: left out
    UnknownZone,         // a TZID that neither the file nor the system knows: floating time
    InvalidUtf8,         // bytes that are no UTF-8: read as replacement characters
};

struct LineFinding {
    QString file;        // relative to the program's directory, as LoadedFiles names it
    int lineNumber = 0;  // from 1
    FindingCode code = FindingCode::DateForm;
    QString line;  // as written
};

QLatin1StringView findingCodeName(FindingCode code);
// A short German reason for the user.
QString findingReason(FindingCode code);

// The findings of a line that was read as a date line, with its time suffix.
std::vector<FindingCode> dateLineFindings(const DateLine& line, const TimeSuffix& time);

// The finding of a line that was read as a comment (after its time suffix was cut and no
// variable matched), when it looks like an intended entry or directive.
std::optional<FindingCode> commentLineFinding(QStringView line);

// "1 Zeile nicht verstanden", "3 Zeilen nicht verstanden".
QString findingsCountText(std::size_t count);

// The findings file by file (in the order each file was first reported) and line by line.
void sortInFileOrder(std::vector<LineFinding>& findings);

}  // namespace pindor
