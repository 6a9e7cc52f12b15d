#pragma once

#include "datetime.h"

#include <QDate>
#include <optional>

namespace pindor {

struct YearMonthDay {
    int year = 0;
    int month = 0;
    int day = 0;
    constexpr bool operator==(const YearMonthDay&) const = default;
};

constexpr DayNumber MinDay = -693593;  // 1 January 0001
constexpr DayNumber MaxDay = 2958465;  // 31 December 9999
constexpr int MinYear = 1;
constexpr int MaxYear = 9999;

bool isLeapYear(int year);
// 28 to 31; 0 for a month outside 1..12.
int daysInMonth(int year, int month);
bool isValidDate(int year, int month, int day);

// Proleptic Gregorian; the date need not be valid (day 0 is the last day of the previous month).
DayNumber dayNumber(int year, int month, int day);
// Empty unless (year, month, day) is a real date of the years 1 to 9999.
std::optional<DayNumber> validDayNumber(int year, int month, int day);
YearMonthDay toYmd(DayNumber day);
inline bool isInSupportedRange(DayNumber day)
{
    return day >= MinDay && day <= MaxDay;
}

// A month of a year (month 1 to 12). Every step of whole months goes through addMonths.
struct YearMonth {
    int year = 0;
    int month = 1;
    constexpr auto operator<=>(const YearMonth&) const = default;
};
// Months outside 1..12 carry into neighbouring years, as in dayNumber.
YearMonth yearMonth(int year, int month);
YearMonth yearMonthOf(DayNumber day);
// `count` months later, or earlier when negative; any year, not only 1 to 9999.
YearMonth addMonths(YearMonth month, int count);
// Whole months from `from` to `to`, negative when `to` comes first.
int monthsBetween(YearMonth from, YearMonth to);
DayNumber firstDayOf(YearMonth month);
DayNumber lastDayOf(YearMonth month);

// 1 on 1 January.
int dayOfYear(DayNumber day);
// Month arithmetic with the day clamped to the target month's length (31 January + 1 = 28/29
// February).
DayNumber addMonthsClamped(DayNumber day, int months);
// ISO 8601 week number (weeks start on Monday; week 1 holds the year's first Thursday).
int isoWeekNumber(DayNumber day);

DayNumber dayNumberFromQDate(const QDate& date);
QDate qdateFromDayNumber(DayNumber day);

// Exactly "YYYY-MM-DD" naming a real day; empty for any other text.
std::optional<DayNumber> parseIsoDay(const QString& text);

}  // namespace pindor
