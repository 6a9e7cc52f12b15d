#pragma once

#include "datetime.h"
#include "weekday.h"

#include <QString>
#include <optional>

namespace pindor {

// German names, whatever the system locale: the interface is German throughout.
QString germanMonthName(int month);               // "Januar" ... "Dezember"
QString germanWeekdayName(Weekday weekday);       // "Montag" ... "Sonntag"
QString germanWeekdayShortName(Weekday weekday);  // "Mo" ... "So"

// Formats with the date format codes of the message texts:
// d dd ddd dddd (day, two-digit day, short and full weekday), m mm mmm mmmm (month; after
// h or hh, m and mm are minutes), yy yyyy, h hh, n nn (minutes), "/" the date separator ".",
// ":" the time separator; text in double or single quotes and any other character stand for
// themselves. Examples: "dddd, dd. mmmm yyyy", "dd.mm.", "hh/nn" (14.30), "mmmm yyyy".
QString formatDateTime(const QString& format, DateTime value);

// The short date: dd.mm.yyyy.
QString shortDate(DayNumber day);
// Reads dd.mm.yyyy (one- or two-digit day and month); empty when the text is no real date.
std::optional<DayNumber> parseShortDate(const QString& text);

}  // namespace pindor
