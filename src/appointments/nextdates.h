#pragma once

// The next dates one line of an appointment file gives from today on: what the new-appointment
// form shows under its fields while the user types.

#include "appointmentline.h"
#include "calendar/datetime.h"
#include "entryline.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace pindor {

struct NextDates {
    enum class Outcome {
        Dates,     // `dates` holds the next ones
        Past,      // the line gives dates, but all of them before today
        None,      // the line gives no date at all
        Variable,  // the line defines a variable: a date for other lines, none of its own
    };
    Outcome outcome = Outcome::None;
    // Ascending, from today on (today included, whatever its time), each date once.
    std::vector<DateTime> dates;
};

// The first `count` dates `line` gives from `today` on, read as the evaluation reads a line of a
// file with `variables` defined before it, by the same occurrence rules. The search is not
// bounded by an evaluation window: a line's dates are found up to the year 9999.
NextDates nextDates(QStringView line, const VariableTable& variables, DayNumber today, int count);

// What the form shows: "Nächste Termine: " and the dates ("Do 24.12.2026, Fr 24.12.2027"),
// "Dieser Termin liegt in der Vergangenheit", "ergibt keinen Termin", or nothing for a variable.
QString nextDatesText(const NextDates& next);

// What the form shows under its fields: the text of the first `count` dates of the line an add
// of `form` would write. Empty while the form makes no line, and while the date or the time
// field is half filled (the add completes a field before it composes, so the line it will write
// is not known yet).
QString nextDatesOfForm(const EntryForm& form, const VariableTable& variables, DayNumber today,
                        int count);

}  // namespace pindor
