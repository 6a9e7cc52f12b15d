// Sun and moon panel: day of the year, summer time, sunrise and sunset texts, moon phase and the
// coordinate rule of the settings loader.
#include "astro/suntimes.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

using namespace pindor;

namespace {

DateTime dateOf(int year, int month, int day, int hour = 0, int minute = 0)
{
    // Takes hour times 60 plus minute; dateOf(2023, 12, 31, 23, 59) is the last minute of that
    // year.
    return DateTime::fromDay(dayNumber(year, month, day), hour * 60 + minute);
}

TSunrise location(double latitude, double longitude)
{
    // Only the two coordinates are set; every other field keeps TSunrise's defaults, which the
    // summer-time tests use as the default rule.
    TSunrise sunrise;
    sunrise.Breitengrad = latitude;
    sunrise.Laengengrad = longitude;
    return sunrise;
}

}  // namespace

TEST(SummerTime, LastSundaysOfMarchAndOctoberWithTheDefaultRule)
{
    struct Case {
        int year, month, day;
        int expectedOffset;
    };
    // The default rule puts the last Sundays of March and October inside and the day after the
    // October one outside. 30.03.2024 and 25.03.2023, the Saturdays before the start, are outside.
    const Case cases[] = {
        {2024, 3, 30, 0},  {2024, 3, 31, 1}, {2024, 10, 27, 1},  // October 2024: four Sundays
        {2024, 10, 28, 0}, {2023, 3, 25, 0}, {2023, 3, 26, 1},  {2023, 10, 29, 1},
        {2023, 10, 30, 0}, {2023, 7, 1, 1},  {2023, 1, 15, 0},
    };
    const TSunrise rule;
    for (const Case& c : cases) {
        EXPECT_EQ(summerTimeOffset(dateOf(c.year, c.month, c.day), rule), c.expectedOffset)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(SummerTime, TheEndDayWithATimeOfDayIsOutside)
{
    const TSunrise rule;
    // Midnight of the end day still counts, as the 27th in the table shows, but one minute later
    // is outside.
    EXPECT_EQ(summerTimeOffset(dateOf(2024, 10, 27, 0, 1), rule), 0);
    EXPECT_EQ(summerTimeOffset(dateOf(2024, 3, 31, 0, 1), rule), 1);  // the start day stays inside
}

TEST(SummerTime, OffsetAndRuleComeFromTheSettings)
{
    TSunrise rule;
    // An Offset of 2 comes back as 2, so the offset is not fixed at one hour.
    rule.Offset = 2;
    rule.Startmonat = 4;
    rule.Starttag = 1;  // first Sunday of April 2024: the 7th
    EXPECT_EQ(summerTimeOffset(dateOf(2024, 4, 6), rule), 0);
    EXPECT_EQ(summerTimeOffset(dateOf(2024, 4, 7), rule), 2);
}

TEST(SummerTime, AHandEditedRuleOutOfRangeMeansNoSummerTime)
{
    TSunrise badMonth;
    badMonth.Endemonat = 13;
    TSunrise badSunday;
    badSunday.Starttag = 0;
    // A month of 13 or a Sunday number of 0 turns summer time off for the whole year, even in
    // July.
    EXPECT_EQ(summerTimeOffset(dateOf(2023, 7, 1), badMonth), 0);
    EXPECT_EQ(summerTimeOffset(dateOf(2023, 7, 1), badSunday), 0);
    const SunTimesResult result = computeSunTimes(dateOf(2023, 6, 21), location(50, 10));
    const SunTimesResult withoutSummer = [] {
        TSunrise s = location(50, 10);
        s.Startmonat = 0;
        return computeSunTimes(dateOf(2023, 6, 21), s);
    }();
    EXPECT_EQ(result.sunrise, QStringLiteral("05:10"));
    // Startmonat 0 also drops the hour: the same sunrise comes one hour earlier, at 04:10 instead
    // of 05:10.
    EXPECT_EQ(withoutSummer.sunrise, QStringLiteral("04:10"));
}

TEST(DayOfYear, DayAndDaysLeft)
{
    struct Case {
        DateTime date;
        int dayOfYear, daysLeft;
    };
    const Case cases[] = {
        {dateOf(2023, 1, 1), 1, 364},        {dateOf(2023, 12, 31), 365, 0},
        {dateOf(2024, 12, 31), 366, 0},      {dateOf(2024, 1, 1), 1, 365},
        {dateOf(2024, 3, 1), 61, 305},       {dateOf(2023, 12, 31, 23, 59), 365, 0},
        {dateOf(2023, 1, 1, 12, 0), 1, 364},
    };
    // In every case the day and the days left add up to the year's length, 365 or 366. The leap
    // February puts 1 March 2024 on day 61, and the time of day changes neither value.
    for (const Case& c : cases) {
        const SunTimesResult result = computeSunTimes(c.date, location(50, 10));
        EXPECT_EQ(result.dayOfYear, c.dayOfYear) << c.date.minutes;
        EXPECT_EQ(result.daysLeft, c.daysLeft) << c.date.minutes;
    }
}

TEST(SunTimes, SunriseAndSunsetAtFixedLocations)
{
    struct Case {
        const char* name;
        double latitude, longitude;
        DateTime date;
        const char* sunrise;
        const char* sunset;
    };
    // The far-west case gives a sunset of 34:08, keeping hours past 24 as they are. The southern
    // case in June still gets the summer hour of the default rule, and the March equinox, before
    // the switch, gets none.
    const Case cases[] = {
        {"midsummer, summer time", 50, 10, dateOf(2023, 6, 21), "05:10", "21:32"},
        {"equinox", 50, 10, dateOf(2024, 3, 20), "06:20", "18:33"},
        {"midwinter", 50, 10, dateOf(2023, 12, 21), "08:16", "16:20"},
        {"far west, no wrap at 24", 50, -179, dateOf(2023, 6, 21), "17:46", "34:08"},
        {"southern midwinter, summer time", -50, 10, dateOf(2023, 6, 21), "09:19", "17:23"},
    };
    for (const Case& c : cases) {
        const SunTimesResult result = computeSunTimes(c.date, location(c.latitude, c.longitude));
        EXPECT_FALSE(result.sunFailed) << c.name;
        EXPECT_EQ(result.sunrise, QString::fromLatin1(c.sunrise)) << c.name;
        EXPECT_EQ(result.sunset, QString::fromLatin1(c.sunset)) << c.name;
    }
}

TEST(SunTimes, PolarNightFailsButKeepsTheDayOfYear)
{
    // At 80 degrees, north in December and south in June have no sunrise; the last check adds 80
    // north in June, where the sun does not set, and it fails too.
    for (double latitude : {80.0, -80.0}) {
        const DateTime date = latitude > 0 ? dateOf(2023, 12, 21) : dateOf(2023, 6, 21);
        const SunTimesResult result = computeSunTimes(date, location(latitude, 10));
        EXPECT_TRUE(result.sunFailed) << latitude;
        EXPECT_TRUE(result.sunrise.isEmpty());
        EXPECT_TRUE(result.sunset.isEmpty());
        EXPECT_TRUE(result.moonHint.isEmpty());  // the moon is not computed either
        EXPECT_GT(result.dayOfYear, 0);
    }
    EXPECT_TRUE(computeSunTimes(dateOf(2023, 6, 21), location(80, 10)).sunFailed);  // polar day
}

TEST(SunTimes, NonsenseCoordinatesFailInsteadOfPrintingGarbage)
{
    // A NaN latitude or a longitude of 1e300 sets sunFailed rather than giving times.
    EXPECT_TRUE(computeSunTimes(dateOf(2023, 6, 21), location(std::nan(""), 10)).sunFailed);
    EXPECT_TRUE(computeSunTimes(dateOf(2023, 6, 21), location(50, 1e300)).sunFailed);
}

TEST(SunTimes, Formatting)
{
    struct Case {
        double hours;
        int offset;
        const char* text;
    };
    // Traced: 4.175433957875349 hours is 4 hours and 10.5 minutes, kept as 4 and 10, and an offset
    // of 1 gives 05:10. -0.5 plus an offset of 1 is 0.5 hours, so 00:30 with no sign. -0.001
    // truncates to 00:00 without a minus.
    const Case cases[] = {
        {4.175433957875349, 1, "05:10"},  // hours truncated, offset added to them
        {0.999, 0, "00:59"},              // minutes truncated, never rounded up
        {0, 0, "00:00"},
        {33.149, 0, "33:08"},
        {123.5, 2, "125:30"},  // at least two digits
        {-3.34, 0, "-03:20"},  // before midnight far east: one minus for the whole time
        {-3.34, 1, "-02:20"},
        {-0.5, 1, "00:30"},
        {-0.001, 0, "00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatSunTime(c.hours, c.offset), QString::fromLatin1(c.text)) << c.hours;
}

TEST(Moon, PhasePictureAndHint)
{
    struct Case {
        DateTime date;
        int picture;
        const char* hint;
    };
    // Pictures run from 0 at new moon to 5 at full moon. Pictures 1 to 4 count the days to full
    // moon, 6 to 9 the days to new moon, and 0 and 5 are named by the phase itself.
    const Case cases[] = {
        {dateOf(2024, 1, 25), 5, "Vollmond"},
        {dateOf(2024, 1, 18), 3, "Noch 7 Tage bis Vollmond"},
        {dateOf(2024, 2, 1), 8, "Noch 8 Tage bis Neumond"},
        {dateOf(2024, 1, 11), 9, "Noch 29 Tage bis Neumond"},  // age below one day
        {dateOf(2000, 1, 3), 0, "Neumond"},                    // negative phase
        {dateOf(2024, 1, 10), 0, "Neumond"},
        {dateOf(2024, 1, 12), 1, "Noch 13 Tage bis Vollmond"},
        {dateOf(2024, 1, 23), 4, "Noch 2 Tage bis Vollmond"},
        {dateOf(2024, 1, 27), 6, "Noch 13 Tage bis Neumond"},
    };
    for (const Case& c : cases) {
        const SunTimesResult result = computeSunTimes(c.date, location(50, 10));
        EXPECT_EQ(result.moonPicture, c.picture) << c.date.toQDate().toString().toStdString();
        EXPECT_EQ(result.moonHint, QString::fromUtf8(c.hint))
            << c.date.toQDate().toString().toStdString();
    }
}

TEST(Moon, EveryDayGivesAPictureInRangeAndAMatchingHint)
{
    // Fifty years are walked one day at a time, so no day in the range may give a picture outside
    // 0 to 9. Pictures 0 and 5 get no hint check here.
    for (DayNumber day = dayNumber(1990, 1, 1); day < dayNumber(2040, 1, 1); ++day) {
        const MoonPhase phase = moonPhase(day);
        ASSERT_GE(phase.picture, 0);
        ASSERT_LE(phase.picture, 9);
        if (phase.picture >= 1 && phase.picture <= 4) {
            ASSERT_TRUE(phase.hint.endsWith(QStringLiteral("Tage bis Vollmond"))) << day;
        }
        if (phase.picture >= 6) {
            ASSERT_TRUE(phase.hint.endsWith(QStringLiteral("Tage bis Neumond"))) << day;
        }
    }
}

TEST(SunPanel, CoordinateRuleOfTheSettingsLoader)
{
    struct Case {
        double longitude, latitude;
        SunPanelState state;
    };
    const Case cases[] = {
        {10, 50, SunPanelState::Shown},
        {-179.9999, -89.9999, SunPanelState::Shown},
        {0, 50, SunPanelState::Hidden},
        {10, 0, SunPanelState::Hidden},
        {0, 0, SunPanelState::Hidden},
        {200, 0, SunPanelState::Hidden},  // a zero wins: no message
        {180, 50, SunPanelState::OutOfRange},
        {-180, 50, SunPanelState::OutOfRange},
        {10, 90, SunPanelState::OutOfRange},
        {10, -90, SunPanelState::OutOfRange},
        {std::nan(""), 50, SunPanelState::OutOfRange},
    };
    for (const Case& c : cases) {
        // sunPanelState takes the longitude first, the reverse of location's order. A zero in
        // either hides the panel before the range is checked, so 200 with 0 is Hidden; ±180, ±90
        // and NaN lie outside the range.
        EXPECT_EQ(sunPanelState(c.longitude, c.latitude), c.state)
            << c.longitude << " " << c.latitude;
    }
    EXPECT_EQ(sunPanelState(location(50, 10)), SunPanelState::Shown);
    // coordinatesInRange answers the range alone, so 0, 0 counts as inside although the panel
    // hides it.
    EXPECT_TRUE(coordinatesInRange(0, 0));
    EXPECT_FALSE(coordinatesInRange(0, 90));
}
