#include "suntimes.h"

#include "calendar/dates.h"

#include <cmath>
#include <numbers>

namespace pindor {

namespace {

constexpr double SynodicMonth = 29.5305589;  // days of one lunation

// Beyond this the times are no clock hours any more (only a hand-edited longitude gets there);
// it also keeps the conversion to whole numbers defined.
constexpr double LargestSensibleHours = 1e6;

QString twoDigits(long long value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Whole minutes of the fraction of an hour; `hours` is not negative.
long long wholeMinutes(double hours)
{
    return static_cast<long long>((hours - std::trunc(hours)) * 60);
}

struct SunHours {
    double rise = 0;
    double set = 0;
};

// Sunrise and sunset in hours of the 15° east meridian; false when the sun does not cross the
// horizon that day. Declination and equation of time are sine terms of the day of the year; the
// refraction and the sun's radius are the fixed -0.0145 rad.
bool sunHours(int dayOfYear, const TSunrise& sunrise, SunHours& out)
{
    const double n = dayOfYear;
    const double declination = 0.40954 * std::sin(0.0172 * (n - 79.34974));
    const double latitude = sunrise.Breitengrad * 0.017453292519943295;
    const double x = (std::sin(-0.0145) - std::sin(latitude) * std::sin(declination)) /
                     (std::cos(latitude) * std::cos(declination));
    if (!(x >= -1 && x <= 1))
        return false;  // also catches NaN
    const double halfDay = std::acos(x) * 12 / std::numbers::pi;
    const double equationOfTime =
        -0.1752 * std::sin(0.03343 * n + 0.5474) - 0.134 * std::sin(0.018234 * n - 0.1939);
    const double meridianShift = (15 - sunrise.Laengengrad) * 4 / 60;
    out.rise = 12 - halfDay - equationOfTime + meridianShift;
    out.set = 12 + halfDay - equationOfTime + meridianShift;
    return std::abs(out.rise) < LargestSensibleHours && std::abs(out.set) < LargestSensibleHours;
}

}  // namespace

int summerTimeOffset(DateTime moment, const TSunrise& sunrise)
{
    const int year = toYmd(moment.day()).year;
    const auto start = summerTimeStart(year, sunrise);
    const auto end = summerTimeEnd(year, sunrise);
    if (!start || !end)
        return 0;
    const bool inside = DateTime::fromDay(*start) <= moment && moment <= DateTime::fromDay(*end);
    return inside ? sunrise.Offset : 0;
}

QString formatSunTime(double hours, int offset)
{
    if (hours >= 0) {
        return twoDigits(static_cast<long long>(std::trunc(hours)) + offset) + QLatin1Char(':') +
               twoDigits(wholeMinutes(hours));
    }
    // Before midnight (far east of 15°): hours and minutes of the distance, behind a minus, rather
    // than a minus on each part. The offset moves the moment itself here.
    const double shifted = hours + offset;
    const double magnitude = std::abs(shifted);
    const long long wholeHours = static_cast<long long>(std::trunc(magnitude));
    const long long minutes = wholeMinutes(magnitude);
    const bool negative = shifted < 0 && (wholeHours != 0 || minutes != 0);
    return (negative ? QStringLiteral("-") : QString()) + twoDigits(wholeHours) + QLatin1Char(':') +
           twoDigits(minutes);
}

MoonPhase moonPhase(DayNumber day)
{
    const int year = toYmd(day).year;
    // Lunations since a new moon near the start of 2000; the years before stay unreduced.
    double j = year + dayOfYear(day) / 365.0;
    if (year >= 2000)
        j -= 2000;
    const double k = j * 12.3685 - 0.19;
    const double percent = (k - std::trunc(k)) * 100;  // negative in the first days of 2000
    const double age = SynodicMonth * percent / 100;

    if (percent > 99 || percent < 2.5)
        return {0, QStringLiteral("Neumond")};
    if (percent > 47.5 && percent < 52.5)
        return {5, QStringLiteral("Vollmond")};

    int picture = static_cast<int>(std::ceil(age * 10 / SynodicMonth));
    if (picture == 1 && age < 1)
        picture = 9;
    if (picture == 10)
        picture = 9;
    if (picture == 5)
        picture = 4;
    const int wholeDays = static_cast<int>(std::floor(age));
    const QString hint = picture < 5
                             ? QStringLiteral("Noch %1 Tage bis Vollmond").arg(14 - wholeDays)
                             : QStringLiteral("Noch %1 Tage bis Neumond").arg(29 - wholeDays);
    return {picture, hint};
}

SunTimesResult computeSunTimes(DateTime derTag, const TSunrise& sunrise)
{
    SunTimesResult result;
    const DayNumber day = derTag.day();
    const int year = toYmd(day).year;
    result.dayOfYear = dayOfYear(day);
    // Whole days to 31 December 23:59:59.999; a time of day never reaches the next whole day.
    result.daysLeft = dayNumber(year, 12, 31) - day;

    SunHours hours;
    if (!sunHours(result.dayOfYear, sunrise, hours)) {
        result.sunFailed = true;
        return result;
    }
    const int offset = summerTimeOffset(derTag, sunrise);
    result.sunrise = formatSunTime(hours.rise, offset);
    result.sunset = formatSunTime(hours.set, offset);

    const MoonPhase moon = moonPhase(day);
    result.moonPicture = moon.picture;
    result.moonHint = moon.hint;
    return result;
}

bool coordinatesInRange(double longitude, double latitude)
{
    return longitude > -180 && longitude < 180 && latitude > -90 && latitude < 90;
}

SunPanelState sunPanelState(double longitude, double latitude)
{
    if (longitude == 0 || latitude == 0)
        return SunPanelState::Hidden;
    return coordinatesInRange(longitude, latitude) ? SunPanelState::Shown
                                                   : SunPanelState::OutOfRange;
}

}  // namespace pindor
