#pragma once

#include "astro/sunrise.h"
#include "calendar/markcolors.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace pindor {

class IniFile;

// The desktop reminders of the section [Reminders]: off unless the user switches them on.
struct ReminderSettings {
    bool active = false;
    int leadMinutes = 15;   // a timed entry is announced this long before its time; 0 allowed
    int allDayHour = 8;     // entries without a time of day are announced at this hour, 0..23
    int birthdayDays = 0;   // yearly entries are announced this many days ahead too; 0: on the day
    bool holidays = false;  // holidays and the summer-time changes are announced too
    bool tray = false;      // the reminder service shows an icon in the tray

    bool operator==(const ReminderSettings&) const = default;
};

// The calendar folder of the section [iCalendar]: each event in a file of its own, for a sync
// tool such as vdirsyncer to take to a CalDAV server; off unless the user switches it on.
struct CalendarFolderSettings {
    bool active = false;
    QString path;        // relative to the program directory
    bool alarms = true;  // each event carries its reminders ("Erinnerungen mitschicken")

    bool operator==(const CalendarFolderSettings&) const = default;
};

// The calendar file of the section [iCalendar], rewritten after every evaluation for other
// calendars: off unless the user switches it on.
struct ICalendarSettings {
    bool active = false;
    QString path;  // relative to the program directory
    CalendarFolderSettings folder;

    bool operator==(const ICalendarSettings&) const = default;
};

// Every value of PDRStart.ini as read, with the reading rules of the settings table applied
// (defaults for missing, unreadable or out-of-range values). Field names are the keys; the
// initial values are the keys' defaults.
struct Settings {
    // [Start]
    bool ConfigHidden = false;
    int Preview = 30;
    int Fontsize = 10;
    int Resettime = 0;
    int Lookup = 6;
    std::uint32_t ColorOnce = DefaultColorOnce;
    std::uint32_t ColorRepeat = DefaultColorRepeat;
    std::uint32_t ColorSession = DefaultColorSession;
    std::uint32_t ColorExternal = DefaultColorExternal;
    std::uint32_t ColorFeasts = DefaultColorFeasts;
    bool Fullscreen = false;
    std::optional<int> WW, WH, WL, WT;  // empty: not in the file (the window computes its default)
    bool Winsize = true;
    bool NoClose = false;
    int NewDefault = -1;
    bool AllowEdit = false;
    bool OnlyOne = true;  // leave the entry tab after an add ("In der Termineingabe bleiben" off)
    QString File = QStringLiteral("Pindor.ini");
    bool ShowFeasts = true;
    bool FeastsD = true;
    bool FeastsUS = false;
    // [Sun]
    double Longitude = 0;
    double Latitude = 0;
    int StartMonth = 3;
    int StartDay = 5;
    int EndMonth = 10;
    int EndDay = 5;
    int Offset = 1;

    // [iCalendar]
    ICalendarSettings iCalendar;

    // [Reminders]
    ReminderSettings reminders;

    bool operator==(const Settings&) const = default;
};

// The sections of the file.
inline constexpr QStringView SectionStart = u"Start";
inline constexpr QStringView SectionSun = u"Sun";
inline constexpr QStringView SectionICalendar = u"iCalendar";
inline constexpr QStringView SectionReminders = u"Reminders";

// Preview is never more than a year.
constexpr int MaxPreview = 365;
// The month range of the track bar and the evaluation.
constexpr int MaxLookup = 999999;
// The longest idle reset a timer holds: its interval is Resettime x 1000 milliseconds in an int.
constexpr int MaxResettime = 2147483;
// The longest lead time of a reminder: a day.
constexpr int MaxReminderLead = 1440;
// The farthest a birthday is announced ahead: a year.
constexpr int MaxBirthdayDays = 365;

// Reads the settings file; a missing or unreadable file gives the defaults. Never fails.
// Section and key names compare case-insensitively; a value that does not read as its type
// gives the key's default.
Settings readSettings(const QString& iniPath);
// The same for a file already read.
Settings readSettings(const IniFile& ini);

// A decimal number as the user writes it: German decimal comma, a point accepted too.
// Empty for anything else (also for infinities and NaN).
std::optional<double> parseDecimal(const QString& text);
// A coordinate as the configuration fields show it: four decimals with a decimal comma.
QString formatCoordinate(double value);

// The location and summer-time rule of the [Sun] section.
TSunrise sunriseFromSettings(const Settings& settings);

// The settings file of a program directory (with trailing '/').
QString settingsPath(const QString& programDir);

}  // namespace pindor
