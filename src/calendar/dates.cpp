/*
 * Converts between calendar dates and the program's day numbers, and does month arithmetic on
 * them. A date becomes a day count through a March-based 400-year cycle and comes back through its
 * inverse, with EpochShift moving the count onto the program's origin. Months are added as one
 * running month count and split again with floor division. Qt dates are reached through a fixed
 * Julian-day offset.
 */
#include "dates.h"

#include "weekday.h"

#include <algorithm>

namespace pindor {

namespace {

// Days from 1970-01-01 to 1899-12-30.
constexpr std::int64_t EpochShift = -25569;

// Howard Hinnant's days_from_civil / civil_from_days, shifted to the 1899-12-30 epoch.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // January and February count as the end of the previous year, so the leap day falls last and
    // the day-of-year needs no leap test.
    y -= m <= 2;
    // This rounds down for negative years, so each era still starts on a multiple of 400.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Months are counted from March: March 1 gives 0 and January 1 gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + std::int64_t(doe) - 719468;
}

YearMonthDay civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Removes the leap days at the 4-, 100- and 400-year marks before dividing by 365.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = std::int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Months 1 and 2 belong to the following calendar year, which undoes the shift in
    // daysFromCivil.
    return {int(y + (m <= 2)), int(m), int(d)};
}

// Months since January of year 0.
std::int64_t monthCount(YearMonth month)
{
    return std::int64_t(month.year) * 12 + (month.month - 1);
}

}  // namespace

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return lengths[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

bool isValidDate(int year, int month, int day)
{
    return year >= MinYear && year <= MaxYear && day >= 1 && day <= daysInMonth(year, month);
}

DayNumber dayNumber(int year, int month, int day)
{
    // The month is normalised first, and the day is added as an offset from the first of the
    // month. So month 13 of year y is January of y + 1, and day 32 of January is February 1.
    // validDayNumber is the checked form.
    const YearMonth carried = yearMonth(year, month);
    return DayNumber(daysFromCivil(carried.year, unsigned(carried.month), 1) - EpochShift + day -
                     1);
}

std::optional<DayNumber> validDayNumber(int year, int month, int day)
{
    if (!isValidDate(year, month, day))
        return std::nullopt;
    return dayNumber(year, month, day);
}

YearMonthDay toYmd(DayNumber day)
{
    return civilFromDays(std::int64_t(day) + EpochShift);
}

YearMonth yearMonth(int year, int month)
{
    return addMonths(YearMonth{year, 1}, month - 1);
}

YearMonth yearMonthOf(DayNumber day)
{
    const YearMonthDay ymd = toYmd(day);
    return {ymd.year, ymd.month};
}

YearMonth addMonths(YearMonth month, int count)
{
    std::int64_t total = monthCount(month) + count;
    std::int64_t year = total / 12;
    // Division truncates toward zero, so a negative total is moved down a year: a total of -1
    // gives year -1 and month 12.
    if (total % 12 < 0)
        --year;
    return {int(year), int(total - year * 12) + 1};
}

int monthsBetween(YearMonth from, YearMonth to)
{
    return int(monthCount(to) - monthCount(from));
}

DayNumber firstDayOf(YearMonth month)
{
    return dayNumber(month.year, month.month, 1);
}

DayNumber lastDayOf(YearMonth month)
{
    return dayNumber(month.year, month.month, daysInMonth(month.year, month.month));
}

int dayOfYear(DayNumber day)
{
    return int(day - dayNumber(toYmd(day).year, 1, 1)) + 1;
}

DayNumber addMonthsClamped(DayNumber day, int months)
{
    const YearMonth target = addMonths(yearMonthOf(day), months);
    const int lastDay = daysInMonth(target.year, target.month);
    // The day is clamped to the target month, so January 31 plus one month is the last day of
    // February.
    return dayNumber(target.year, target.month, std::min(toYmd(day).day, lastDay));
}

int isoWeekNumber(DayNumber day)
{
    // The difference from Monday is 0 to 6, so this finds the Thursday of the day's Monday-based
    // week. That Thursday's year owns the week, and its distance from January 1 in whole weeks
    // gives the number.
    const DayNumber thursday = day - (weekdayOf(day) - std::chrono::Monday).count() + 3;
    const DayNumber jan1 = dayNumber(toYmd(thursday).year, 1, 1);
    return (thursday - jan1) / 7 + 1;
}

DayNumber dayNumberFromQDate(const QDate& date)
{
    // Qt's Julian day and the day number differ by this fixed offset, and qdateFromDayNumber
    // applies it the other way.
    return DayNumber(date.toJulianDay() - 2415019);
}

QDate qdateFromDayNumber(DayNumber day)
{
    return QDate::fromJulianDay(std::int64_t(day) + 2415019);
}

DateTime DateTime::fromQDate(const QDate& date, int hour, int minute)
{
    // 14:30 becomes minute 870 of the day.
    return fromDay(dayNumberFromQDate(date), hour * 60 + minute);
}

std::optional<DayNumber> parseIsoDay(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // Only the ten-character form passes.
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return dayNumberFromQDate(date);
}

QDate DateTime::toQDate() const
{
    return qdateFromDayNumber(day());
}

}  // namespace pindor
