#pragma once

// Composing the one line an add of the new-appointment form appends to an appointment file.

#include "calendar/datetime.h"

#include <QString>
#include <QStringView>

namespace pindor {

// What the form holds when the add starts.
struct EntryForm {
    int kind = -1;            // item index of the kind list (see EntryKind), -1 for none
    bool dateVisible = true;  // false while a variable is chosen in place of the date
    QString date;             // the date field as it reads, "dd.mm.yyyy" or "dd.mm.XXXX"
    QString variable;         // the chosen variable's name
    QString offset;
    int week = 0;  // item indices of the monthly rule's lists
    int interval = 0;
    int weekday = 0;
    QString text;
    QString time;  // "hh:mm", or "  :  " for none
};

// Where the focus goes after a refusal.
enum class EntryFocus { Unchanged, Text, Date, Offset, Time };

struct EntryOutcome {
    // The fields as the add leaves them: text and offset trimmed, the offset with its sign (as
    // far as the add got before a refusal).
    EntryForm form;
    QString line;         // without line end; empty when refused
    QStringView refusal;  // message identifier; empty when the line is complete
    EntryFocus focus = EntryFocus::Unchanged;

    bool refused() const { return !refusal.isEmpty(); }
};

// Checks the form and composes its line: the date (or the variable's name), the kind's marker
// block, the text and, with a time, "&time=hh:mm". Refusals, in the order they are checked:
// ErrMText (no text, or a line break in it), ErrDText (no date, or no calendar date), ErrFDatum
// (no year for a kind whose line needs one), ErrVar (a variable defined by a variable),
// ErrOffset (no offset for kinds 3 to 5, or one that is not a whole number), ErrNoZero
// (kind 5 repeating every 0 days), ErrZeitangabe (no time of day). `today` gives the year a
// date without one is checked in.
EntryOutcome composeEntryLine(EntryForm form, DayNumber today);

// The refusal of the text field: ErrMText when it is empty once trimmed or holds a line break
// (the writer writes exactly one line); empty otherwise.
QStringView textRefusal(QStringView text);

// The refusal of an offset field (trimmed) for a kind: ErrOffset where the kind uses an offset
// (project, period, cycle) and it is empty or not a whole number of 32 bits with an optional
// sign, ErrNoZero for a cycle of 0 days; empty otherwise.
QStringView offsetRefusal(int kind, QStringView offset);

// Trims blanks and control characters at both ends.
QString trimmedEntryField(QStringView text);

}  // namespace pindor
