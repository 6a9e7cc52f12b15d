#pragma once

#include "appointments/listenitem.h"
#include "calendar/dates.h"
#include "calendar/marktype.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace pindor {

// One entry of a printed day: "09.30" and "Zahnarzt", or no time for an entry of the whole day.
struct PrintedEntry {
    QString time;  // "09.30"; empty without a time of day
    QString text;
    TMarkTypeSet marks;
    // "09.30 Zahnarzt", or the text alone.
    QString line() const;
};

// One cell of the month's grid. A cell before the 1st or after the last day is blank (day 0).
struct PrintedDay {
    DayNumber date = 0;
    int day = 0;  // of the month, 1..31; 0 for a blank cell
    bool sunday = false;
    bool today = false;
    QStringList holidays;               // named in the day, in list order
    std::vector<PrintedEntry> entries;  // in time order, as the result list holds them
    // Sundays and holidays are set apart on paper.
    bool setApart() const { return sunday || !holidays.isEmpty(); }
    bool blank() const { return day == 0; }
};

struct PrintedWeek {
    int isoWeek = 0;
    std::array<PrintedDay, 7> days;  // Monday to Sunday
};

// What the month page shows: what to print, computed here and only drawn by the painter.
struct MonthPage {
    int year = 0;
    int month = 0;
    QString title;                    // "Dezember 2026"
    std::array<QString, 7> weekdays;  // "Mo" ... "So"
    std::vector<PrintedWeek> weeks;   // the weeks that hold a day of the month, 4 to 6
    QString footer;                   // "Gedruckt am 13.12.2026"
    const PrintedDay* find(int day) const;
};

// The month of `month` (any day of it) from a result list sorted as every evaluation leaves it.
// Holidays are named in their day, every other item of the day is an entry.
MonthPage buildMonthPage(const std::vector<TListenItem>& resultList, YearMonth month,
                         DayNumber today);

// "Gedruckt am 13.12.2026".
QString printedOnText(DayNumber today);

}  // namespace pindor
