#pragma once

#include "settings/settings.h"

#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

namespace pindor {

// The keys of PDRStart.ini that the configuration tab edits, in the order a save writes them.
// (Today belongs to the once-per-day gate: the tab never reads or writes it.)
enum class SettingKey {
    ConfigHidden,
    Preview,
    Fontsize,
    Resettime,
    Lookup,
    ColorOnce,
    ColorRepeat,
    ColorSession,
    ColorExternal,
    ColorFeasts,
    Fullscreen,
    WW,
    WH,
    WL,
    WT,
    Winsize,
    NoClose,
    NewDefault,
    AllowEdit,
    OnlyOne,
    File,
    ShowFeasts,
    FeastsD,
    FeastsUS,
    Longitude,
    Latitude,
    StartMonth,
    StartDay,
    EndMonth,
    EndDay,
    Offset,
    IcsActive,
    IcsFile,
    IcsFolderActive,
    IcsFolder,
    IcsAlarms,
    ReminderActive,
    ReminderLead,
    ReminderAllDayHour,
    ReminderBirthdayDays,
    ReminderHolidays,
    ReminderTray,
};
constexpr int SettingKeyCount = int(SettingKey::ReminderTray) + 1;

// Where a key's value lives in Settings. The member's type is the key's type: a colour is a
// std::uint32_t, a window edge a std::optional<int> that stays empty when the key is missing.
// The keys of [iCalendar] live in Settings::iCalendar (those of the calendar folder in its
// `folder`), those of [Reminders] in Settings::reminders.
using SettingMember =
    std::variant<bool Settings::*, int Settings::*, std::uint32_t Settings::*, double Settings::*,
                 QString Settings::*, std::optional<int> Settings::*, bool ICalendarSettings::*,
                 QString ICalendarSettings::*, bool CalendarFolderSettings::*,
                 QString CalendarFolderSettings::*, bool ReminderSettings::*,
                 int ReminderSettings::*>;

// What a save does with a key, given the text its field holds.
enum class WriteRule {
    Always,              // the field's text, whatever it is
    RemovedWhenDefault,  // removed when the field holds the default (letter case aside)
    RemovedBelow,        // removed when the field's number is below `writtenFrom`
    OneWhenSet,          // "1" when set; otherwise the key is left as it is
    Coordinate,          // both coordinates or neither (coordinatesSavable)
};

// The control that edits a key on the configuration tab.
enum class ControlKind {
    Number,         // whole numbers in [fieldLowest, highest]
    Decimal,        // four decimals in [lowest, highest]
    Text,           // free text, with a "..." button for a file
    Check,          // checked means the key is set
    InvertedCheck,  // checked means the key is not set
    Choice,         // a list; the stored value is the position plus `choiceOffset`
    Colour,
};

// Everything the program knows about one key: how it is read, how a save writes it and which
// control shows it.
struct SettingRow {
    SettingKey key;
    QStringView section;
    QStringView name;         // as read; names compare without letter case
    QStringView writtenName;  // as a save spells it
    SettingMember member;
    // Numbers (and decimals, for the field) outside [lowest, highest] read as the default.
    int lowest = 0;
    int highest = 0;
    bool capAtHighest = false;  // above `highest` reads as `highest` instead of the default
    WriteRule rule = WriteRule::RemovedWhenDefault;
    int writtenFrom = 0;  // RemovedBelow
    ControlKind control = ControlKind::Check;
    const char* controlName = "";    // the object name of the control
    QStringView caption;             // empty: the control belongs to the row above it
    QStringView accessibleName;      // for a control without a caption of its own
    std::optional<int> fieldLowest;  // Number: the field's lowest value when not `lowest`
    bool blankZero = false;          // Number: 0 shows as an empty field and is saved blank
    int choiceOffset = 0;            // Choice
    QStringList (*choices)() = nullptr;
    // Choice: the list starts empty and takes a copy of this key's list when the tab is first
    // shown.
    std::optional<SettingKey> choicesCopiedFrom;
};

// The table, in the order of SettingKey.
std::span<const SettingRow> settingsTable();
const SettingRow& settingRow(SettingKey key);

// Puts the key's value read from `text` into `settings`. A text that does not read as the key's
// type, or a number outside the key's range, leaves what `settings` holds (the default).
void readSetting(const SettingRow& row, const QString& text, Settings& settings);
// The key's value in `settings` as the form holds it: a number's text (blank for a blankZero 0,
// and for a window edge that is not set), "1" or "0", a colour in decimal, a coordinate with
// four decimals and a decimal comma, a text as it is.
QString fieldText(const SettingRow& row, const Settings& settings);

// How the text of a Number or Decimal field stands against its key, as the user types it.
// Every other control holds only what its key can take.
enum class FieldState {
    Valid,       // a value of the field's range
    Incomplete,  // no value yet, but typing on can make one: empty, a lone sign, "1" of "12"
    Wrong,       // typing on cannot make one: not a number, or out of the field's range
};
FieldState fieldState(const SettingRow& row, const QString& text);
// A valid field's text as a save writes it: a whole number without blanks or leading zeros
// (blank for a blankZero 0), a decimal with four decimals and a decimal comma ("8.5" ->
// "8,5000"). Any other text comes back as it is.
QString normalFieldText(const SettingRow& row, const QString& text);
// The range a Number or Decimal field offers (a Number's lowest may lie above the key's).
int fieldLowest(const SettingRow& row);
// What the field takes, for its hint and for the message of a refused save: "eine ganze Zahl
// von 4 bis 72", "eine Zahl von -180 bis 180, z. B. 8,6821".
QString allowedValues(const SettingRow& row);
// The caption that names the field for the user ("Schriftgröße (pt)").
QString fieldName(const SettingRow& row);

// The lists of the configuration tab.
QStringList sundayChoices();       // "ersterSonntag" ... "letzter Sonntag"
QStringList monthChoices();        // "Januar" ... "Dezember"
QStringList defaultKindChoices();  // "Letzten merken" and the seven entry kinds

}  // namespace pindor
