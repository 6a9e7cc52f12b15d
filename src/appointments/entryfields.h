#pragma once

// The date and time fields of the new-appointment form: what a typed key becomes, how a field
// reads, and how leaving a field completes and checks it.

#include "calendar/datetime.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace pindor {

// What the fields read when nothing is entered.
inline constexpr QStringView EmptyDateField = u"  .  .    ";
inline constexpr QStringView EmptyTimeField = u"  :  ";
// A date without a year carries this in place of the year.
inline constexpr QStringView NoYear = u"XXXX";

// The character a typed key enters in the date field, or a null QChar when it is dropped:
// "-", "/" and "," act as the separator ".", "+", "*" and "x" as "X"; other than these only
// digits, ".", "X" and backspace are let through.
QChar filterDateKey(QChar key);
// The same for the time field: ".", "/" and "," act as ":"; only digits, ":" and backspace pass.
QChar filterTimeKey(QChar key);

// How a masked field reads: its separators stay, and each empty position (shown as `blank`)
// reads as a space in its place, so «_1.__.____» reads « 1.  .    ».
QString maskedFieldText(QStringView shown, QChar blank);

// A field after leaving it: the text to put back, and the message identifier of a refusal
// (empty when the value may stay).
struct FieldCompletion {
    QString text;
    QStringView refusal;
};

// Leaving the date field: nothing entered gives today's date; a day or month typed as one digit
// is that digit ("1 .1 ." is 01.01.), other blank day and month positions become "0"; a year that
// is not four digits becomes "XXXX", which is refused with ErrFDatum when `needsYear`, else checked
// against the current year; a day and month that form no date of the years 1 to 9999 are refused
// with ErrDText.
FieldCompletion completeDate(QStringView field, bool needsYear, DayNumber today);

// Leaving the time field: nothing entered stays as it is (no time); an hour typed as one digit is
// that digit ("9 :30" is 09:30), other blanks become "0",
// and anything but "hh:mm" with hours 00-23 and minutes 00-59 is refused with ErrZeitangabe.
FieldCompletion completeTime(QStringView field);

// The refusal (message identifier, empty when none) of a completed date as the writer takes it:
// "dd.mm." followed by four digits or by anything else for no year. A text of another shape or a
// day and month that form no date is ErrDText; no year where `needsYear` is ErrFDatum. Without a
// year the day and month are checked against the current year, as leaving the field does.
QStringView dateRefusal(QStringView date, bool needsYear, DayNumber today);

// The refusal of a time as the writer takes it: empty for "  :  " and for a valid "hh:mm",
// else ErrZeitangabe.
QStringView timeRefusal(QStringView time);

}  // namespace pindor
