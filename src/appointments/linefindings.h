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
    DateForm,           // begins like a date but fits no line kind
    YearMissing,        // a kind that needs a full date, without a year
    NoSuchDate,         // day and month (and year) form no date
    KindFields,         // the fields after the marker give no date (cycle, monthly, period, name)
    NoSuchTime,         // "&time=" names no time of day: the entry yields nothing
    TimeUnread,         // "&time=" is there but not read: the entry has 00:00
    UnknownVariable,    // begins like a reference to a variable not defined at that point
    NearDirective,      // nearly "LOAD=" or "USE="
    TextCut,            // text beyond 255 characters is lost
    FileMissing,        // the target of "LOAD=" or "USE=" is not there
    FileUnreadable,     // the target of "LOAD=" or "USE=" cannot be read
    LoadTooDeep,        // the target of "LOAD=" lies too deep in a chain of files
    UseAgain,           // "USE=" names a file this pass already switched to: not followed
    CharBeforeDate,     // a character (or blanks) before what would be a date line
    TabBeforeDate,      // a tab before what would be a date line
    BlankBeforeMarker,  // a hint: "17.12.2026 ! Text" is a yearly entry with the text "! Text"
    TimeLetterCase,     // "&Time=" in other letter case stays part of the text
    DateOutOfRange,     // a project date's offset leads out of the years 1 to 9999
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

// The findings of a line that was read as a date line: `entry` as it was read (after its time
// suffix was cut and a variable filled in), `line` what was read from it.
std::vector<FindingCode> dateLineFindings(QStringView entry, const DateLine& line,
                                          const TimeSuffix& time);

// The finding of a line that was read as a comment (after its time suffix was cut and no
// variable matched), when it looks like an intended entry or directive. Lines beginning with
// ";" or "//", which users write as comments, have none.
std::optional<FindingCode> commentLineFinding(QStringView line);

// "1 Zeile nicht verstanden", "3 Zeilen nicht verstanden".
QString findingsCountText(std::size_t count);

// The findings file by file (in the order each file was first reported) and line by line.
void sortInFileOrder(std::vector<LineFinding>& findings);

}  // namespace pindor
