#pragma once

#include "calendar/datetime.h"
#include "calendar/weekday.h"

#include <QString>
#include <optional>

namespace pindor {

// One month as the calendar grid shows it: column 0 holds ISO week numbers, columns 1..7 the
// weekdays starting with startOfWeek, row 0 the headings and rows 1..6 one week each. Six week
// rows hold every month: a 31-day month whose 1st falls in column 7 ends in row 6.
class MonthLayout {
  public:
    static constexpr int ColCount = 8;
    static constexpr int RowCount = 7;

    MonthLayout(int year, int month, Weekday startOfWeek);

    int year() const { return year_; }
    int month() const { return month_; }
    Weekday startOfWeek() const { return startOfWeek_; }
    int monthDays() const { return monthDays_; }

    // The day shown in column 1 of row 1: 1 when the month starts on startOfWeek, down to -5
    // when it starts on the weekday before, so the first week row always holds the 1st.
    int monthOffset() const { return monthOffset_; }

    // The day of the month a cell of columns 1..7 and rows 1..6 stands for; outside
    // 1..monthDays() for the blank cells before and after the month.
    int dayAt(int col, int row) const;
    bool holdsDay(int col, int row) const;

    // Where a day of the month sits (day 1..monthDays()).
    int columnOf(int day) const;
    int rowOf(int day) const;

    // ISO week of the first day of the month in a week row; 0 when the row holds no day.
    int weekNumberOfRow(int row) const;

    // "KW" and the weekday abbreviations in row 0, week numbers in column 0, day numbers in
    // the rest; empty for blank cells and for cells outside the grid.
    QString cellCaption(int col, int row) const;

  private:
    int year_;
    int month_;
    Weekday startOfWeek_;
    int monthDays_;
    int monthOffset_;
};

// The date `months` calendar months from `date`, keeping its day where the target month has
// it and taking the target month's last day otherwise (31 January + 1 = end of February).
// Empty when the target leaves the years 1 to 9999.
std::optional<DayNumber> stepMonthTarget(DayNumber date, int months);

}  // namespace pindor
