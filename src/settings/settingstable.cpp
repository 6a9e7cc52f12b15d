/*
 * Holds one table row per SettingKey. Each row gives the key's section and name in PDRStart.ini,
 * the Settings member that holds it, its range and write rule, and how the configuration dialog
 * shows it. readSetting parses file text into the member that the row's member-pointer type
 * selects. fieldText, fieldState and normalFieldText go the other way, showing a value and judging
 * what the user types. settingRow indexes the table by key, so the rows must stand in SettingKey
 * order; a static_assert checks this at compile time.
 */
#include "settingstable.h"

#include "calendar/dateformat.h"

#include <QRegularExpression>
#include <array>
#include <cmath>
#include <limits>

namespace pindor {

namespace {

using enum SettingKey;
using enum WriteRule;
using enum ControlKind;

// Short aliases so the rows below can name their section briefly.
constexpr QStringView Start = SectionStart;
constexpr QStringView Sun = SectionSun;
constexpr QStringView ICalendar = SectionICalendar;
constexpr QStringView Reminders = SectionReminders;
// Window edges beyond this lie outside any screen; larger values (30000 grows the window past
// gigabytes) read as the default.
constexpr int MaxWindowExtent = 9999;
// The narrowest and lowest window the fields offer; the window itself is never below its minimum.
constexpr int MinWindowExtent = 480;

// Rows leave most members to their defaults; GCC 12 warns about that in designated initialisers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constexpr std::array<SettingRow, SettingKeyCount> Table{{
    {.key = ConfigHidden,
     .section = Start,
     .name = u"ConfigHidden",
     .writtenName = u"ConfigHidden",
     .member = &Settings::ConfigHidden,
     .rule = OneWhenSet,
     .control = Check,
     .controlName = "kfHideConfig",
     .caption = u"Konfiguration verbergen "},
    {.key = Preview,
     .section = Start,
     .name = u"Preview",
     .writtenName = u"Preview",
     .member = &Settings::Preview,
     .lowest = 0,
     .highest = MaxPreview,
     .capAtHighest = true,
     .rule = Always,
     .control = Number,
     .controlName = "kfPreview",
     .caption = u"Vorschau (Tage)",
     .blankZero = true},
    {.key = Fontsize,
     .section = Start,
     .name = u"Fontsize",
     .writtenName = u"Fontsize",
     .member = &Settings::Fontsize,
     .lowest = 4,
     .highest = 72,
     .control = Number,
     .controlName = "kfFontSize",
     .caption = u"Schriftgr\u00f6\u00dfe (pt)"},
    {.key = Resettime,
     .section = Start,
     .name = u"Resettime",
     .writtenName = u"ResetTime",
     .member = &Settings::Resettime,
     .lowest = 0,
     .highest = MaxResettime,
     .rule = RemovedBelow,
     .writtenFrom = 1,
     .control = Number,
     .controlName = "kfResetTime",
     .caption = u"Reset (Sekunden)"},
    {.key = Lookup,
     .section = Start,
     .name = u"Lookup",
     .writtenName = u"Lookup",
     .member = &Settings::Lookup,
     .lowest = 0,
     .highest = MaxLookup,
     .rule = RemovedBelow,
     .writtenFrom = 6,
     .control = Number,
     .controlName = "kfLookup",
     .caption = u"Vor-/R\u00fcckschau \u00b1 ",
     .fieldLowest = 6},
    {.key = ColorOnce,
     .section = Start,
     .name = u"ColorOnce",
     .writtenName = u"ColorOnce",
     .member = &Settings::ColorOnce,
     .control = Colour,
     .controlName = "kfFarbeEinmal",
     .caption = u"Einmaliger Termin"},
    {.key = ColorRepeat,
     .section = Start,
     .name = u"ColorRepeat",
     .writtenName = u"ColorRepeat",
     .member = &Settings::ColorRepeat,
     .control = Colour,
     .controlName = "kfFarbeRepeat",
     .caption = u"Terminwiederholung"},
    {.key = ColorSession,
     .section = Start,
     .name = u"ColorSession",
     .writtenName = u"ColorSession",
     .member = &Settings::ColorSession,
     .control = Colour,
     .controlName = "kfFarbeSession",
     .caption = u"Zeitraum"},
    {.key = ColorExternal,
     .section = Start,
     .name = u"ColorExternal",
     .writtenName = u"ColorExternal",
     .member = &Settings::ColorExternal,
     .control = Colour,
     .controlName = "kfFarbeExternal",
     .caption = u"Hinzugeladen"},
    {.key = ColorFeasts,
     .section = Start,
     .name = u"ColorFeasts",
     .writtenName = u"ColorFeasts",
     .member = &Settings::ColorFeasts,
     .control = Colour,
     .controlName = "kfFarbeFeier",
     .caption = u"Feiertage"},
    {.key = Fullscreen,
     .section = Start,
     .name = u"Fullscreen",
     .writtenName = u"Fullscreen",
     .member = &Settings::Fullscreen,
     .control = Check,
     .controlName = "kfFullscreen",
     .caption = u"Maximiert \u00f6ffnen"},
    {.key = WW,
     .section = Start,
     .name = u"WW",
     .writtenName = u"WW",
     .member = &Settings::WW,
     .lowest = MinWindowExtent,
     .highest = MaxWindowExtent,
     .rule = Always,
     .control = Number,
     .controlName = "kfWW",
     .caption = u"Breite"},
    {.key = WH,
     .section = Start,
     .name = u"WH",
     .writtenName = u"WH",
     .member = &Settings::WH,
     .lowest = MinWindowExtent,
     .highest = MaxWindowExtent,
     .rule = Always,
     .control = Number,
     .controlName = "kfWH",
     .caption = u"H\u00f6he"},
    {.key = WL,
     .section = Start,
     .name = u"WL",
     .writtenName = u"WL",
     .member = &Settings::WL,
     .lowest = -MaxWindowExtent,
     .highest = MaxWindowExtent,
     .rule = Always,
     .control = Number,
     .controlName = "kfWL",
     .caption = u"Links"},
    {.key = WT,
     .section = Start,
     .name = u"WT",
     .writtenName = u"WT",
     .member = &Settings::WT,
     .lowest = -MaxWindowExtent,
     .highest = MaxWindowExtent,
     .rule = Always,
     .control = Number,
     .controlName = "kfWT",
     .caption = u"Oben"},
    {.key = Winsize,
     .section = Start,
     .name = u"Winsize",
     .writtenName = u"Winsize",
     .member = &Settings::Winsize,
     .control = Check,
     .controlName = "kfWinsize",
     .caption = u"beim Schlie\u00dfen aktualisieren"},
    {.key = NoClose,
     .section = Start,
     .name = u"NoClose",
     .writtenName = u"NoClose",
     .member = &Settings::NoClose,
     .control = Check,
     .controlName = "kfNoClose",
     .caption = u"Keine \"Schlie\u00dfen\" Buttons"},
    {.key = NewDefault,
     .section = Start,
     .name = u"NewDefault",
     .writtenName = u"NewDefault",
     .member = &Settings::NewDefault,
     .lowest = -1,
     .highest = 6,
     .control = Choice,
     .controlName = "kfDType",
     .caption = u"Standard neu",
     .choiceOffset = -1,
     .choices = defaultKindChoices},
    {.key = AllowEdit,
     .section = Start,
     .name = u"AllowEdit",
     .writtenName = u"AllowEdit",
     .member = &Settings::AllowEdit,
     .control = InvertedCheck,
     .controlName = "kfDAllow",
     .caption = u"Manuelle Bearbeitung zulassen"},
    {.key = OnlyOne,
     .section = Start,
     .name = u"OnlyOne",
     .writtenName = u"OnlyOne",
     .member = &Settings::OnlyOne,
     .rule = Always,
     .control = InvertedCheck,
     .controlName = "kfEinzelneTermineingabe",
     .caption = u"In der Termineingabe bleiben"},
    {.key = File,
     .section = Start,
     .name = u"File",
     .writtenName = u"File",
     .member = &Settings::File,
     .control = Text,
     .controlName = "kfDFile",
     .caption = u"Termindatei"},
    {.key = ShowFeasts,
     .section = Start,
     .name = u"ShowFeasts",
     .writtenName = u"ShowFeasts",
     .member = &Settings::ShowFeasts,
     .control = Check,
     .controlName = "kfFeiertage",
     .caption = u"Feiertage anzeigen"},
    {.key = FeastsD,
     .section = Start,
     .name = u"FeastsD",
     .writtenName = u"FeastsD",
     .member = &Settings::FeastsD,
     .control = Check,
     .controlName = "kfFeierD",
     .caption = u"Spezielle deutsche Feiertage anzeigen"},
    {.key = FeastsUS,
     .section = Start,
     .name = u"FeastsUS",
     .writtenName = u"FeastsUS",
     .member = &Settings::FeastsUS,
     .control = Check,
     .controlName = "kfFeierUS",
     .caption = u"U.S. Feiertage anzeigen"},
    {.key = Longitude,
     .section = Sun,
     .name = u"Longitude",
     .writtenName = u"Longitude",
     .member = &Settings::Longitude,
     .lowest = -180,
     .highest = 180,
     .rule = Coordinate,
     .control = Decimal,
     .controlName = "kfLongitude",
     .caption = u"Longitude"},
    {.key = Latitude,
     .section = Sun,
     .name = u"Latitude",
     .writtenName = u"Latitude",
     .member = &Settings::Latitude,
     .lowest = -90,
     .highest = 90,
     .rule = Coordinate,
     .control = Decimal,
     .controlName = "kfLatitude",
     .caption = u"Latitude"},
    {.key = StartMonth,
     .section = Sun,
     .name = u"StartMonth",
     .writtenName = u"StartMonth",
     .member = &Settings::StartMonth,
     .lowest = 1,
     .highest = 12,
     .control = Choice,
     .controlName = "kfSummerStartMonth",
     .caption = u"Sommerzeit Anfang",
     .choiceOffset = 1,
     .choices = monthChoices},
    {.key = StartDay,
     .section = Sun,
     .name = u"StartDay",
     .writtenName = u"StartDay",
     .member = &Settings::StartDay,
     .lowest = 1,
     .highest = 5,
     .control = Choice,
     .controlName = "kfSummerStartDay",
     .accessibleName = u"Sommerzeit Anfang, Sonntag",
     .choiceOffset = 1,
     .choices = sundayChoices},
    {.key = EndMonth,
     .section = Sun,
     .name = u"EndMonth",
     .writtenName = u"EndMonth",
     .member = &Settings::EndMonth,
     .lowest = 1,
     .highest = 12,
     .control = Choice,
     .controlName = "kfSummerEndMonth",
     .caption = u"Sommerzeit Ende",
     .choiceOffset = 1,
     .choicesCopiedFrom = StartMonth},
    {.key = EndDay,
     .section = Sun,
     .name = u"EndDay",
     .writtenName = u"EndDay",
     .member = &Settings::EndDay,
     .lowest = 1,
     .highest = 5,
     .control = Choice,
     .controlName = "kfSummerEndDay",
     .accessibleName = u"Sommerzeit Ende, Sonntag",
     .choiceOffset = 1,
     .choicesCopiedFrom = StartDay},
    {.key = Offset,
     .section = Sun,
     .name = u"Offset",
     .writtenName = u"Offset",
     .member = &Settings::Offset,
     .lowest = 0,
     .highest = 12,
     .control = Number,
     .controlName = "kfSummerOffset",
     .caption = u"Sommerzeit Offset"},
    {.key = IcsActive,
     .section = ICalendar,
     .name = u"Active",
     .writtenName = u"Active",
     .member = &ICalendarSettings::active,
     .control = Check,
     .controlName = "kfIcsActive",
     .caption = u"iCalendar-Datei st\u00e4ndig aktualisieren"},
    {.key = IcsFile,
     .section = ICalendar,
     .name = u"Path",
     .writtenName = u"Path",
     .member = &ICalendarSettings::path,
     .control = Text,
     .controlName = "kfIcsFile",
     .caption = u"iCalendar-Datei"},
    {.key = IcsFolderActive,
     .section = ICalendar,
     .name = u"FolderActive",
     .writtenName = u"FolderActive",
     .member = &CalendarFolderSettings::active,
     .control = Check,
     .controlName = "kfIcsFolderActive",
     .caption = u"Kalenderordner st\u00e4ndig aktualisieren"},
    {.key = IcsFolder,
     .section = ICalendar,
     .name = u"Folder",
     .writtenName = u"Folder",
     .member = &CalendarFolderSettings::path,
     .control = Text,
     .controlName = "kfIcsFolder",
     .caption = u"Kalenderordner"},
    {.key = IcsAlarms,
     .section = ICalendar,
     .name = u"Alarms",
     .writtenName = u"Alarms",
     .member = &CalendarFolderSettings::alarms,
     .control = Check,
     .controlName = "kfIcsAlarms",
     .caption = u"Erinnerungen mitschicken"},
    {.key = ReminderActive,
     .section = Reminders,
     .name = u"Active",
     .writtenName = u"Active",
     .member = &ReminderSettings::active,
     .control = Check,
     .controlName = "kfReminderActive",
     .caption = u"Erinnerungen einschalten"},
    {.key = ReminderLead,
     .section = Reminders,
     .name = u"Lead",
     .writtenName = u"Lead",
     .member = &ReminderSettings::leadMinutes,
     .lowest = 0,
     .highest = MaxReminderLead,
     .control = Number,
     .controlName = "kfReminderLead",
     .caption = u"Vorlaufzeit (Minuten)"},
    {.key = ReminderAllDayHour,
     .section = Reminders,
     .name = u"AllDayHour",
     .writtenName = u"AllDayHour",
     .member = &ReminderSettings::allDayHour,
     .lowest = 0,
     .highest = 23,
     .control = Number,
     .controlName = "kfReminderAllDayHour",
     .caption = u"Ganzt\u00e4gige Termine um (Uhr)"},
    {.key = ReminderBirthdayDays,
     .section = Reminders,
     .name = u"BirthdayDays",
     .writtenName = u"BirthdayDays",
     .member = &ReminderSettings::birthdayDays,
     .lowest = 0,
     .highest = MaxBirthdayDays,
     .control = Number,
     .controlName = "kfReminderBirthdayDays",
     .caption = u"Geburtstage vorher (Tage)"},
    {.key = ReminderHolidays,
     .section = Reminders,
     .name = u"Holidays",
     .writtenName = u"Holidays",
     .member = &ReminderSettings::holidays,
     .control = Check,
     .controlName = "kfReminderHolidays",
     .caption = u"Auch Feiertage und Zeitumstellung"},
    {.key = ReminderTray,
     .section = Reminders,
     .name = u"Tray",
     .writtenName = u"Tray",
     .member = &ReminderSettings::tray,
     .control = Check,
     .controlName = "kfReminderTray",
     .caption = u"Symbol im Infobereich"},
}};
#pragma GCC diagnostic pop

// Merges several lambdas into one visitor, so std::visit over a row's member variant picks the
// lambda whose member-pointer type matches.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// The value a row's member names in `settings`; the members of [iCalendar] and [Reminders] sit
// in Settings::iCalendar (the folder's in its `folder`) and Settings::reminders. `settings` may be
// const.
template <class Object, class Value>
auto& slot(Object& settings, Value Settings::*member)
{
    // Picks the overload by the class the member pointer belongs to, and follows Settings down to
    // the nested struct that holds the member.
    return settings.*member;
}
template <class Object, class Value>
auto& slot(Object& settings, Value ICalendarSettings::*member)
{
    return settings.iCalendar.*member;
}
template <class Object, class Value>
auto& slot(Object& settings, Value CalendarFolderSettings::*member)
{
    return settings.iCalendar.folder.*member;
}
template <class Object, class Value>
auto& slot(Object& settings, Value ReminderSettings::*member)
{
    return settings.reminders.*member;
}

// Leading and trailing blanks are ignored; anything else that is no int, such as "12a", "" or a
// value beyond int, gives empty.
std::optional<int> parseInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// A number inside the row's range; above it when the row caps there. Empty otherwise.
std::optional<int> integerInRange(const SettingRow& row, const QString& text)
{
    const std::optional<int> value = parseInteger(text);
    if (!value)
        return std::nullopt;
    // Only rows with capAtHighest clamp: Preview=500 reads as 365. Below the range it is still
    // empty, so Preview=-1 keeps the default 30.
    if (row.capAtHighest && *value > row.highest)
        return row.highest;
    if (*value < row.lowest || *value > row.highest)
        return std::nullopt;
    return value;
}

// A colour is a 32-bit integer; negative values (system colours of the old program) keep
// their bits.
std::optional<std::uint32_t> parseColour(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    // Accepts the whole span from the most negative int32 to the largest uint32, so both signed
    // and unsigned spellings of a colour read.
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > qlonglong(std::numeric_limits<std::uint32_t>::max())) {
        return std::nullopt;
    }
    // The conversion is modulo 2^32, so "-1" becomes 4294967295 with all bits set, the same bits
    // the signed value had.
    return std::uint32_t(value);
}

// A whole number as typed: an optional sign and digits; blanks around it do not count.
const QRegularExpression WholeNumber(QStringLiteral("^([+-]?)(\\d+)$"));
// A decimal as typed: comma or point before the decimals, never a group separator.
const QRegularExpression DecimalNumber(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
// What a decimal field holds before its first digit.
const QRegularExpression NoDigitYet(QStringLiteral("^[+-]?[.,]?$"));

// Whether digits typed after `digits` (with its sign) can still give a number in
// [lowest, highest]: "1" can become 12, "100" never becomes 72.
bool digitsCanReach(const QString& digits, bool negative, int lowest, int highest)
{
    // Only the magnitude matters for how many more digits can still fit: for Fontsize (4..72) the
    // limit is 72.
    const qint64 limit = std::max(std::abs(qint64(lowest)), std::abs(qint64(highest)));
    bool ok = false;
    const qint64 typed = digits.toLongLong(&ok);
    if (!ok)
        return false;
    // Each pass appends one more digit place. For Fontsize and "1": scale 10 gives 10..19, which
    // overlaps 4..72, so the answer is true. For "8": 80..89 lies above 72, and at scale 100 the
    // product 800 exceeds the limit and the loop ends, so the answer is false.
    for (qint64 scale = 10; typed * scale <= limit; scale *= 10) {
        qint64 low = typed * scale;
        qint64 high = low + scale - 1;
        // A negative prefix spans the mirrored interval: "-5" with scale 10 covers -59..-50.
        if (negative)
            std::tie(low, high) = std::pair(-high, -low);
        if (high >= lowest && low <= highest)
            return true;
    }
    return false;
}

FieldState wholeNumberState(const SettingRow& row, const QString& text)
{
    // A sign alone waits for its digits, where the range has numbers of that sign.
    if (text == u"+" || (text == u"-" && fieldLowest(row) < 0))
        return FieldState::Incomplete;
    const QRegularExpressionMatch match = WholeNumber.match(text);
    if (!match.hasMatch())
        return FieldState::Wrong;
    bool ok = false;
    // A text too long for int fails here, and digitsCanReach then finds no scale within the limit,
    // so it is Wrong rather than Incomplete.
    const int value = text.toInt(&ok);
    // The field's lower bound may be stricter than the reading range: Lookup reads from 0, but the
    // field asks for at least 6.
    if (ok && value >= fieldLowest(row) && value <= row.highest)
        return FieldState::Valid;
    // Captured group 1 is the sign and group 2 the digits, so the digit check works on the
    // magnitude alone.
    const bool negative = match.captured(1) == u"-";
    return digitsCanReach(match.captured(2), negative, fieldLowest(row), row.highest)
               ? FieldState::Incomplete
               : FieldState::Wrong;
}

// The decimals' range always holds 0, so digits typed on only move a value further out.
FieldState decimalState(const SettingRow& row, const QString& text)
{
    // "", "-", "," or "-," are what a user has typed before the first digit, so they count as
    // unfinished rather than wrong.
    if (NoDigitYet.match(text).hasMatch())
        return FieldState::Incomplete;
    if (!DecimalNumber.match(text).hasMatch())
        return FieldState::Wrong;
    // The pattern has already ruled out group separators and letters, so parseDecimal here only
    // turns comma or point into a number to compare with the row's range.
    const std::optional<double> value = parseDecimal(text);
    return value && *value >= row.lowest && *value <= row.highest ? FieldState::Valid
                                                                  : FieldState::Wrong;
}

// settingRow uses the key as an array index, so a row out of place would silently return another
// key's row; this check turns that into a compile error.
constexpr bool inKeyOrder()
{
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (std::size_t(Table[i].key) != i)
            return false;
    }
    return true;
}
static_assert(inKeyOrder(), "the rows stand in the order of SettingKey");

}  // namespace

std::span<const SettingRow> settingsTable()
{
    return Table;
}

const SettingRow& settingRow(SettingKey key)
{
    // Valid for every key below SettingKeyCount, since the table holds exactly that many rows in
    // key order.
    return Table[std::size_t(key)];
}

void readSetting(const SettingRow& row, const QString& text, Settings& settings)
{
    // Each lambda keeps the default when the text does not read. The exception is optional<int>,
    // which is always assigned, so an out-of-range WW=30000 becomes empty and the window computes
    // its own size.
    std::visit(Overloaded{
                   [&]<class Owner>(bool Owner::*member) {
                       // Any integer counts: 0 is false, and "1" or "2" is true; "yes" does not
                       // parse and leaves the default.
                       if (const auto value = parseInteger(text))
                           slot(settings, member) = *value != 0;
                   },
                   [&]<class Owner>(int Owner::*member) {
                       if (const auto value = integerInRange(row, text))
                           slot(settings, member) = *value;
                   },
                   [&]<class Owner>(std::uint32_t Owner::*member) {
                       if (const auto value = parseColour(text))
                           slot(settings, member) = *value;
                   },
                   [&]<class Owner>(double Owner::*member) {
                       if (const auto value = parseDecimal(text))
                           slot(settings, member) = *value;
                   },
                   [&]<class Owner>(QString Owner::*member) {
                       // An empty value such as "File=" keeps the default "Pindor.ini" instead of
                       // storing an empty name.
                       if (!text.isEmpty())
                           slot(settings, member) = text;
                   },
                   [&]<class Owner>(std::optional<int> Owner::*member) {
                       slot(settings, member) = integerInRange(row, text);
                   },
               },
               row.member);
}

QString fieldText(const SettingRow& row, const Settings& settings)
{
    const auto number = [](auto value) { return QString::number(value); };
    return std::visit(
        Overloaded{
            [&]<class Owner>(bool Owner::*member) {
                // Booleans show as the "1" or "0" that the file also uses.
                return QString(slot(settings, member) ? u'1' : u'0');
            },
            [&]<class Owner>(int Owner::*member) {
                const int value = slot(settings, member);
                // For a row with blankZero, such as Preview, a value of 0 shows as an empty field,
                // which fieldState accepts as valid.
                return row.blankZero && value == 0 ? QString() : number(value);
            },
            [&]<class Owner>(std::uint32_t Owner::*member) {
                return number(slot(settings, member));
            },
            [&]<class Owner>(double Owner::*member) {
                return formatCoordinate(slot(settings, member));
            },
            [&]<class Owner>(QString Owner::*member) { return slot(settings, member); },
            [&]<class Owner>(std::optional<int> Owner::*member) {
                const auto value = slot(settings, member);
                return value ? number(*value) : QString();
            },
        },
        row.member);
}

FieldState fieldState(const SettingRow& row, const QString& typed)
{
    // Blanks around what was typed never decide the state.
    const QString text = typed.trimmed();
    switch (row.control) {
        case Number:
            if (text.isEmpty())
                return row.blankZero ? FieldState::Valid : FieldState::Incomplete;
            return wholeNumberState(row, text);
        case Decimal:
            return decimalState(row, text);
        // Check, choice and text controls cannot hold a wrong value, so they are always valid.
        default:
            return FieldState::Valid;
    }
}

QString normalFieldText(const SettingRow& row, const QString& text)
{
    // Text that is not valid comes back unchanged, so the user still sees what they typed.
    if (fieldState(row, text) != FieldState::Valid)
        return text;
    switch (row.control) {
        case Number: {
            // fieldState has already matched the digits pattern within int range, so this
            // conversion cannot fail: "007" becomes "7", and Preview "0" becomes empty.
            const int value = text.trimmed().toInt();
            return row.blankZero && value == 0 ? QString() : QString::number(value);
        }
        case Decimal:
            // Rounded to the four decimals the field shows; -0,0000 is 0,0000.
            return formatCoordinate(std::round(*parseDecimal(text) * 1e4) / 1e4 + 0.0);
        default:
            return text;
    }
}

int fieldLowest(const SettingRow& row)
{
    // Rows without their own field minimum use the reading minimum.
    return row.fieldLowest.value_or(row.lowest);
}

QString allowedValues(const SettingRow& row)
{
    // For Lookup this gives "von 6 bis 999999", the field's bounds rather than the reading range.
    const QString range = QStringLiteral("von %1 bis %2").arg(fieldLowest(row)).arg(row.highest);
    if (row.control == Decimal)
        return QStringLiteral("eine Zahl %1, z.\u00a0B. 8,6821").arg(range);
    return QStringLiteral("eine ganze Zahl %1").arg(range);
}

QString fieldName(const SettingRow& row)
{
    // Rows whose control has no caption of its own, such as StartDay, are named by their
    // accessible name; a caption's trailing blank is trimmed away.
    return row.caption.isEmpty() ? row.accessibleName.toString() : row.caption.trimmed().toString();
}

QStringList sundayChoices()
{
    // The position plus choiceOffset 1 gives the stored value, so the five entries stand for 1..5,
    // the fifth being the last Sunday of the month.
    return {QStringLiteral("ersterSonntag"), QStringLiteral("zweiter Sonntag"),
            QStringLiteral("dritter Sonntag"), QStringLiteral("vierter Sonntag"),
            QStringLiteral("letzter Sonntag")};
}

QStringList monthChoices()
{
    QStringList months;
    // Twelve entries, so with choiceOffset 1 the index 0..11 maps to the months 1..12.
    for (int month = 1; month <= 12; ++month)
        months << germanMonthName(month);
    return months;
}

QStringList defaultKindChoices()
{
    // Eight entries for NewDefault's range -1..6 with choiceOffset -1: index 0 stores -1, "Letzten
    // merken".
    return {QStringLiteral("Letzten merken"),    QStringLiteral("J\u00e4hrlicher Termin"),
            QStringLiteral("Einmaliger Termin"), QStringLiteral("Feiertag"),
            QStringLiteral("Projekttermin"),     QStringLiteral("Zeitraum"),
            QStringLiteral("Wiederholen"),       QStringLiteral("Monatlich")};
}

}  // namespace pindor
