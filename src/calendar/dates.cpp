#include "dates.h"

namespace pindor {

namespace {

// Days from 1970-01-01 to 1899-12-30.
constexpr std::int64_t EpochShift = -25569;

// Howard Hinnant's days_from_civil / civil_from_days, shifted to the 1899-12-30 epoch.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + std::int64_t(doe) - 719468;
}

YearMonthDay civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = std::int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {int(y + (m <= 2)), int(m), int(d)};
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
    // Months outside 1..12 carry into neighbouring years.
    std::int64_t y = year + (month - 1) / 12;
    int m = (month - 1) % 12;
    if (m < 0) {
        m += 12;
        --y;
    }
    return DayNumber(daysFromCivil(y, unsigned(m + 1), 1) - EpochShift + day - 1);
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

int isoWeekday(DayNumber day)
{
    // Day 0 (30.12.1899) was a Saturday.
    int r = int((std::int64_t(day) + 5) % 7);
    if (r < 0)
        r += 7;
    return r + 1;
}

int sundayFirstWeekday(DayNumber day)
{
    return isoWeekday(day) % 7 + 1;
}

std::optional<DayNumber> nthWeekday(int year, int month, int n, int isoWeekdayWanted)
{
    if (n < 1 || isoWeekdayWanted < 1 || isoWeekdayWanted > 7 || month < 1 || month > 12)
        return std::nullopt;
    const DayNumber first = dayNumber(year, month, 1);
    const int shift = (isoWeekdayWanted - isoWeekday(first) + 7) % 7;
    const int dayOfMonth = 1 + shift + 7 * (n - 1);
    if (dayOfMonth > daysInMonth(year, month))
        return std::nullopt;
    return first + dayOfMonth - 1;
}

std::optional<DayNumber> nthWeekdayOrPrevious(int year, int month, int n, int isoWeekdayWanted)
{
    if (auto d = nthWeekday(year, month, n, isoWeekdayWanted))
        return d;
    return nthWeekday(year, month, n - 1, isoWeekdayWanted);
}

int dayOfYear(DayNumber day)
{
    return int(day - dayNumber(toYmd(day).year, 1, 1)) + 1;
}

DayNumber addMonthsClamped(DayNumber day, int months)
{
    const YearMonthDay ymd = toYmd(day);
    const std::int64_t total = std::int64_t(ymd.year) * 12 + (ymd.month - 1) + months;
    std::int64_t y = total / 12;
    int m = int(total % 12);
    if (m < 0) {
        m += 12;
        --y;
    }
    const int d = std::min(ymd.day, daysInMonth(int(y), m + 1));
    return dayNumber(int(y), m + 1, d);
}

int isoWeekNumber(DayNumber day)
{
    const DayNumber thursday = day - (isoWeekday(day) - 1) + 3;
    const DayNumber jan1 = dayNumber(toYmd(thursday).year, 1, 1);
    return (thursday - jan1) / 7 + 1;
}

DayNumber dayNumberFromQDate(const QDate& date)
{
    return DayNumber(date.toJulianDay() - 2415019);
}

QDate qdateFromDayNumber(DayNumber day)
{
    return QDate::fromJulianDay(std::int64_t(day) + 2415019);
}

DateTime DateTime::fromQDate(const QDate& date, int hour, int minute)
{
    return fromDay(dayNumberFromQDate(date), hour * 60 + minute);
}

QDate DateTime::toQDate() const
{
    return qdateFromDayNumber(day());
}

}  // namespace pindor
