#pragma once

#include "astro/sunrise.h"
#include "calendar/datetime.h"

#include <QString>

namespace pindor {

// Everything the sun and moon panel shows for one date.
struct SunTimesResult {
    int dayOfYear = 0;  // 1 on 1 January (TagDesJahres; hint HJahrestag)
    // Whole days to the end of the year, 0 on 31 December (RestTageJahr; hint HRestTag).
    int daysLeft = 0;

    // True when the sun neither rises nor sets on that day (polar day or night). Then sunrise,
    // sunset and the moon are left empty: the panel reports ErrNoSun and keeps its old texts.
    bool sunFailed = false;
    QString sunrise;  // "hh:mm", summer time applied; hours are not wrapped at 24
    QString sunset;

    int moonPicture = 0;  // 0 new moon, 1..4 waxing, 5 full, 6..9 waning
    QString moonHint;     // "Neumond", "Vollmond", "Noch 7 Tage bis Vollmond", ...
};

// The panel's values for `derTag` at the location and with the summer-time rule of `sunrise`.
// The times are clock hours of the 15° east meridian (UTC+1) plus the summer-time offset;
// another time zone is not applied, so a location far from 15° east can show "34:08" or a
// time before midnight, written with a leading minus ("-03:20").
SunTimesResult computeSunTimes(DateTime derTag, const TSunrise& sunrise);

// The summer-time hours in effect at `moment`: Offset from the start Sunday 00:00 to the end
// Sunday 00:00 inclusive, else 0. A date without time on the end Sunday still counts; a moment
// later that day does not. A rule with a month or Sunday number out of range (only a hand-edited
// settings file gives one) means no summer time.
int summerTimeOffset(DateTime moment, const TSunrise& sunrise);

// One sun time as shown: whole hours (truncated) plus the offset, ":", whole minutes, two digits
// each at least.
QString formatSunTime(double hours, int offset);

// The moon phase of a date: picture and hint.
struct MoonPhase {
    int picture = 0;
    QString hint;
};
MoonPhase moonPhase(DayNumber day);

// What the settings loader does with the coordinates.
enum class SunPanelState {
    Shown,       // both non-zero and strictly inside ±180 / ±90
    Hidden,      // a coordinate is exactly 0: hidden without a message
    OutOfRange,  // both non-zero but one out of range: hidden, and ErrNoSun is shown
};
SunPanelState sunPanelState(double longitude, double latitude);
inline SunPanelState sunPanelState(const TSunrise& sunrise)
{
    return sunPanelState(sunrise.Laengengrad, sunrise.Breitengrad);
}

// -180 < longitude < 180 and -90 < latitude < 90 (the settings writer stores nothing otherwise).
bool coordinatesInRange(double longitude, double latitude);

}  // namespace pindor
