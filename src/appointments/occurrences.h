#pragma once

#include "appointmentline.h"
#include "itemorigins.h"
#include "itemtexts.h"
#include "listenitem.h"

#include <optional>
#include <vector>

namespace pindor {

struct EvaluationWindow;

// Everything a date line's occurrences depend on besides the line itself.
struct OccurrenceContext {
    const EvaluationWindow* window = nullptr;
    QString prefix;  // "[label] " or empty
    bool external = false;
    int entryNumber = 0;
    TimeSuffix time;
    // Where the line comes from: the file's path and text, its number and the line as written.
    const QString* relativePath = nullptr;
    const QString* fileText = nullptr;
    int lineNumber = 0;
    QStringView lineAsWritten;
    ItemOrigins::Index origin = ItemOrigins::Unknown;  // the line's origin, given to its items
    // The result list never grows beyond this; `full` is set when an occurrence was left out for
    // it. Occurrences outside the window's days to keep are left out silently.
    std::size_t maxItems = 0;
    bool* full = nullptr;
};

// Whether the line's only day is its full date. Yearly lines, and holidays and periods without a
// year, come back on their day and month every year.
bool needsBaseDate(const DateLine& line);
// The line's full date, when it has a year and the date exists.
std::optional<DayNumber> baseDate(const DateLine& line);
// Whether the line's date is one its occurrences can come from. A monthly line needs a real year
// and month (its day plays no part, unless the weekday is the date's own); every other kind of
// line needs its full date, or a day and month that exist in some year.
bool dateExists(const DateLine& line);
// Whether the fields after the kind marker let the line have dates: a cycle needs its length, a
// monthly line a rhythm of at least one month and a weekday that exists in a month, a period a
// length other than 0.
bool fieldsGiveADate(const DateLine& line);

// Appends the occurrences of one date line to `items`, or its variable to `variables`.
// Dates that do not exist (31 February, 29 February of a common year, years outside 1 to 9999,
// times of 24:00 or later) are skipped one by one; the rest of the line's occurrences stay.
void appendOccurrences(const DateLine& line, const OccurrenceContext& context, ItemSink items,
                       VariableTable& variables);

}  // namespace pindor
