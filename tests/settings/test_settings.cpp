// Reading PDRStart.ini: defaults, letter case, value formats and unreadable values.
#include "settings/settings.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <functional>

using namespace pindor;

namespace {

QString dataFile(const char* name)
{
    return QStringLiteral(PINDOR_TEST_DATA "/settings/") + QString::fromUtf8(name);
}

}  // namespace

TEST(ReadSettings, MissingFileGivesEveryDefault)
{
    QTemporaryDir dir;
    const Settings s = readSettings(dir.filePath(QStringLiteral("PDRStart.ini")));
    EXPECT_EQ(s, Settings{});
    EXPECT_EQ(s.Preview, 30);
    EXPECT_EQ(s.Fontsize, 10);
    EXPECT_EQ(s.Resettime, 0);
    EXPECT_EQ(s.Lookup, 6);
    EXPECT_EQ(s.ColorOnce, 255u);
    EXPECT_EQ(s.ColorFeasts, 13421772u);
    EXPECT_FALSE(s.WW.has_value());
    EXPECT_FALSE(s.WT.has_value());
    EXPECT_TRUE(s.Winsize);
    EXPECT_EQ(s.NewDefault, -1);
    EXPECT_EQ(s.File, QStringLiteral("Pindor.ini"));
    EXPECT_TRUE(s.ShowFeasts);
    EXPECT_TRUE(s.FeastsD);
    EXPECT_FALSE(s.FeastsUS);
    EXPECT_EQ(s.Longitude, 0);
    EXPECT_EQ(s.StartMonth, 3);
    EXPECT_EQ(s.EndMonth, 10);
    EXPECT_EQ(s.StartDay, 5);
    EXPECT_EQ(s.Offset, 1);
}

TEST(ReadSettings, UnreadableFileGivesDefaults)
{
    QTemporaryDir dir;
    // A directory where the file should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("PDRStart.ini")));
    EXPECT_EQ(readSettings(dir.filePath(QStringLiteral("PDRStart.ini"))), Settings{});
    // A path below a regular file.
    testing_support::writeAll(dir.filePath(QStringLiteral("plain")), {});
    EXPECT_EQ(readSettings(dir.filePath(QStringLiteral("plain/PDRStart.ini"))), Settings{});
}

TEST(ReadSettings, HandWrittenFileInAnyLetterCase)
{
    const Settings s = readSettings(dataFile("odd_case.ini"));
    EXPECT_EQ(s.Preview, 365);  // 400 is capped
    EXPECT_EQ(s.Resettime, 45);
    EXPECT_EQ(s.Lookup, 24);
    EXPECT_EQ(s.ColorOnce, 16711680u);
    EXPECT_EQ(s.ColorFeasts, 0xFF00000Fu);  // a negative system colour keeps its bits
    EXPECT_EQ(s.ColorRepeat, DefaultColorRepeat);
    EXPECT_EQ(s.Fontsize, 12);
    EXPECT_FALSE(s.Winsize);
    EXPECT_TRUE(s.Fullscreen);  // any non-zero number is true
    EXPECT_EQ(s.NewDefault, 1);
    EXPECT_TRUE(s.AllowEdit);
    EXPECT_EQ(s.File, QStringLiteral("Termine/privat.ini"));
    EXPECT_FALSE(s.ShowFeasts);
    EXPECT_TRUE(s.FeastsD);
    EXPECT_TRUE(s.FeastsUS);
    EXPECT_EQ(s.WW, 800);
    EXPECT_EQ(s.WH, 600);
    EXPECT_FALSE(s.WL.has_value());
    EXPECT_DOUBLE_EQ(s.Longitude, 8.5);   // decimal comma
    EXPECT_DOUBLE_EQ(s.Latitude, 49.75);  // a point is accepted too
    EXPECT_EQ(s.StartMonth, 4);
    EXPECT_EQ(s.EndDay, 1);
    EXPECT_EQ(s.Offset, 2);
}

TEST(ReadSettings, UnreadableValuesGiveTheirDefaults)
{
    EXPECT_EQ(readSettings(dataFile("nonsense.ini")), Settings{});
}

TEST(ReadSettings, ResettimeAndResetTimeAreOneKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PDRStart.ini"));
    testing_support::writeAll(path, "[Start]\nResetTime=60\nResettime=90\nPreview=0\n");
    const Settings s = readSettings(path);
    EXPECT_EQ(s.Resettime, 60);  // the first of the two wins
    EXPECT_EQ(s.Preview, 0);     // a hand-written 0 stays 0
}

TEST(SettingsValues, DecimalsInGermanOrPointFormat)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"8,5", 8.5},           {"8.5", 8.5},          {" -122,4194 ", -122.4194},
        {"50", 50.0},           {"", std::nullopt},    {"8,5,1", std::nullopt},
        {"acht", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseDecimal(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    EXPECT_EQ(formatCoordinate(8.5), QStringLiteral("8,5000"));
    EXPECT_EQ(formatCoordinate(-122.41944), QStringLiteral("-122,4194"));
    EXPECT_EQ(formatCoordinate(0), QStringLiteral("0,0000"));
}

TEST(SettingsValues, PathOfTheSettingsFile)
{
    EXPECT_EQ(settingsPath(QStringLiteral("/opt/pindor")),
              QStringLiteral("/opt/pindor/PDRStart.ini"));
    EXPECT_EQ(settingsPath(QStringLiteral("/opt/pindor/")),
              QStringLiteral("/opt/pindor/PDRStart.ini"));
}

TEST(Settings, NumbersOutsideTheirRangeReadAsDefaults)
{
    // A negative look-ahead would turn the track bar's range inside out; 40 hours of summer time
    // is no summer time.
    const Settings s = readSettings(dataFile("out_of_range.ini"));
    EXPECT_EQ(s.Lookup, 6);
    EXPECT_EQ(s.Offset, 1);
}

TEST(Settings, EachNumberWithinTheRangeItsUseHolds)
{
    // A window of 30000 pixels takes gigabytes, an idle reset above 2147483 s overflows the
    // timer's milliseconds, a negative preview has no days: such values read as the default.
    struct Case {
        const char* line;
        std::function<QString(const Settings&)> value;
        const char* expected;
    };
    const auto number = [](int Settings::*member) {
        return [member](const Settings& s) { return QString::number(s.*member); };
    };
    const auto edge = [](std::optional<int> Settings::*member) {
        return [member](const Settings& s) {
            return s.*member ? QString::number(*(s.*member)) : QStringLiteral("default");
        };
    };
    const Case cases[] = {
        {"Preview=-1", number(&Settings::Preview), "30"},
        {"Preview=-2147483648", number(&Settings::Preview), "30"},
        {"Preview=0", number(&Settings::Preview), "0"},
        {"Preview=365", number(&Settings::Preview), "365"},
        {"Preview=2147483647", number(&Settings::Preview), "365"},
        {"Resettime=2147483", number(&Settings::Resettime), "2147483"},
        {"Resettime=2147484", number(&Settings::Resettime), "0"},
        {"Resettime=-5", number(&Settings::Resettime), "0"},
        {"Fontsize=0", number(&Settings::Fontsize), "10"},
        {"Fontsize=1000", number(&Settings::Fontsize), "10"},
        {"Fontsize=14", number(&Settings::Fontsize), "14"},
        {"Lookup=1000000", number(&Settings::Lookup), "6"},
        {"NewDefault=6", number(&Settings::NewDefault), "6"},
        {"NewDefault=7", number(&Settings::NewDefault), "-1"},
        {"WW=9999", edge(&Settings::WW), "9999"},
        {"WW=30000", edge(&Settings::WW), "default"},
        {"WH=2147483647", edge(&Settings::WH), "default"},
        {"WH=479", edge(&Settings::WH), "default"},
        {"WL=-20", edge(&Settings::WL), "-20"},
        {"WL=-30000", edge(&Settings::WL), "default"},
        {"WT=0", edge(&Settings::WT), "0"},
        {"WT=2147483647", edge(&Settings::WT), "default"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PDRStart.ini"));
    for (const Case& c : cases) {
        testing_support::writeAll(path, QByteArray("[Start]\n") + c.line + '\n');
        EXPECT_EQ(c.value(readSettings(path)), QString::fromUtf8(c.expected)) << c.line;
    }
}

TEST(Settings, CalendarFileIsOffUnlessItsSectionSaysOtherwise)
{
    struct Case {
        const char* lines;
        ICalendarSettings expected;
    };
    const Case cases[] = {
        {"", {}},
        {"[iCalendar]\nActive=1\nPath=Abo/Pindor.ics\n",
         {.active = true, .path = QStringLiteral("Abo/Pindor.ics")}},
        {"[ICALENDAR]\nactive=1\nPATH=x.ics\n", {.active = true, .path = QStringLiteral("x.ics")}},
        // A word is no switch, and an empty path keeps the default.
        {"[iCalendar]\nActive=ja\nPath=\n", {}},
        // The keys of the same name in other sections are other keys.
        {"[Reminders]\nActive=1\n[Start]\nPath=y.ics\n", {}},
        // The calendar folder, and its events without their reminders.
        {"[iCalendar]\nFolderActive=1\nFolder=Kalender/pindor\nAlarms=0\n",
         {.folder = {.active = true, .path = QStringLiteral("Kalender/pindor"), .alarms = false}}},
        {"[iCalendar]\nFolderActive=ja\nAlarms=nein\n", {}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PDRStart.ini"));
    for (const Case& c : cases) {
        testing_support::writeAll(path, c.lines);
        EXPECT_EQ(readSettings(path).iCalendar, c.expected) << c.lines;
    }
}

TEST(Settings, RemindersAreOffWithTheirDefaultsUnlessTheirSectionSaysOtherwise)
{
    struct Case {
        const char* lines;
        ReminderSettings expected;
    };
    const Case cases[] = {
        {"", {}},
        {"[Reminders]\nActive=1\nLead=0\nAllDayHour=0\nBirthdayDays=365\nHolidays=1\nTray=1\n",
         {.active = true,
          .leadMinutes = 0,
          .allDayHour = 0,
          .birthdayDays = 365,
          .holidays = true,
          .tray = true}},
        {"[reminders]\nactive=1\nLEAD=1440\nAllDayHour=23\n",
         {.active = true, .leadMinutes = 1440, .allDayHour = 23}},
        // A lead of more than a day, an hour the day does not have, days ahead past a year and
        // words read as the defaults.
        {"[Reminders]\nActive=ja\nLead=1441\nAllDayHour=24\nBirthdayDays=366\nHolidays=x\n", {}},
        {"[Reminders]\nLead=-1\nAllDayHour=-1\nBirthdayDays=-1\n", {}},
        // The key of the same name in another section is another key.
        {"[iCalendar]\nActive=1\n[Start]\nLead=5\n", {}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PDRStart.ini"));
    for (const Case& c : cases) {
        testing_support::writeAll(path, c.lines);
        EXPECT_EQ(readSettings(path).reminders, c.expected) << c.lines;
    }
}
