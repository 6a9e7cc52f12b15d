// The one table of the settings: what the fields hold survives a save and a read, at the edges
// of every field's range, so the reader and the writer cannot drift apart.
#include "settings/settingstable.h"
#include "settings/settingswriter.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <type_traits>

using namespace pindor;

namespace {

// Coordinates are saved only strictly inside their range.
constexpr double CoordinateStep = 0.0001;

QString lowestValue(const SettingRow& row)
{
    switch (row.control) {
        case ControlKind::Number: {
            const int lowest = row.fieldLowest.value_or(row.lowest);
            // A blank Preview reads as its default: 1 is the lowest that comes back.
            return QString::number(row.blankZero && lowest == 0 ? 1 : lowest);
        }
        case ControlKind::Decimal:
            return formatCoordinate(row.lowest + CoordinateStep);
        case ControlKind::Choice:
            return QString::number(row.lowest);
        case ControlKind::Text:
            return QStringLiteral("a.ini");
        case ControlKind::Check:
        case ControlKind::InvertedCheck:
        case ControlKind::Colour:
            return QStringLiteral("0");
    }
    return {};
}

QString highestValue(const SettingRow& row)
{
    switch (row.control) {
        case ControlKind::Number:
        case ControlKind::Choice:
            return QString::number(row.highest);
        case ControlKind::Decimal:
            return formatCoordinate(row.highest - CoordinateStep);
        case ControlKind::Text:
            return QStringLiteral("../Termine/privat.ini");
        case ControlKind::Check:
        case ControlKind::InvertedCheck:
            return QStringLiteral("1");
        case ControlKind::Colour:
            return QStringLiteral("4294967295");
    }
    return {};
}

SettingsForm formOf(const std::function<QString(const SettingRow&)>& value)
{
    SettingsForm form;
    for (const SettingRow& row : settingsTable())
        form[row.key] = value(row);
    return form;
}

SettingsForm savedAndRead(const SettingsForm& form)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PDRStart.ini"));
    EXPECT_TRUE(saveSettings(path, form).written);
    return settingsForm(readSettings(path));
}

}  // namespace

TEST(SettingsTable, RowsDescribeEveryKeyOnce)
{
    const auto table = settingsTable();
    ASSERT_EQ(table.size(), std::size_t(SettingKeyCount));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(&settingRow(table[i].key), &table[i]);
        EXPECT_EQ(table[i].name.compare(table[i].writtenName, Qt::CaseInsensitive), 0)
            << "one key, whatever its letter case: " << table[i].name.toString().toStdString();
        // Sections have keys of the same name ("Active" of [iCalendar] and of [Reminders]).
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(table[i].section.compare(table[j].section, Qt::CaseInsensitive) == 0 &&
                         table[i].name.compare(table[j].name, Qt::CaseInsensitive) == 0)
                << table[i].name.toString().toStdString();
        }
    }
}

// A section of its own has a struct of its own in Settings: a row that put its key into another
// one would read the key into the wrong place.
TEST(SettingsTable, EachSectionsKeysLiveInItsPartOfTheSettings)
{
    enum class Owner { Settings, ICalendar, Reminders };
    const auto ownerOf = [](const SettingMember& member) {
        return std::visit(
            []<class Struct, class Value>(Value Struct::*) {
                if constexpr (std::is_same_v<Struct, ICalendarSettings> ||
                              std::is_same_v<Struct, CalendarFolderSettings>)
                    return Owner::ICalendar;
                else if constexpr (std::is_same_v<Struct, ReminderSettings>)
                    return Owner::Reminders;
                else
                    return Owner::Settings;
            },
            member);
    };
    const struct {
        QStringView section;
        Owner owner;
    } sections[] = {
        {SectionStart, Owner::Settings},
        {SectionSun, Owner::Settings},
        {SectionICalendar, Owner::ICalendar},
        {SectionReminders, Owner::Reminders},
    };
    for (const SettingRow& row : settingsTable()) {
        const auto section = std::find_if(std::begin(sections), std::end(sections),
                                          [&](const auto& s) { return s.section == row.section; });
        ASSERT_NE(section, std::end(sections)) << row.name.toString().toStdString();
        EXPECT_EQ(ownerOf(row.member), section->owner) << row.name.toString().toStdString();
    }
}

TEST(SettingsTable, FieldsSurviveSaveAndRead)
{
    const struct {
        const char* name;
        SettingsForm form;
    } cases[] = {
        {"defaults", settingsForm(Settings{})},
        {"lowest", formOf(lowestValue)},
        {"highest", formOf(highestValue)},
    };
    for (const auto& c : cases) {
        // A window edge that is not set shows nothing and saves a blank, which reads as not set.
        const SettingsForm read = savedAndRead(c.form);
        for (const SettingRow& row : settingsTable()) {
            EXPECT_EQ(read[row.key].toStdString(), c.form[row.key].toStdString())
                << c.name << ": " << row.name.toString().toStdString();
        }
    }
}

TEST(SettingsTable, FieldsShowTheDefaultsOfAFreshInstallation)
{
    const SettingsForm form = settingsForm(Settings{});
    EXPECT_EQ(form[SettingKey::Preview], QStringLiteral("30"));
    EXPECT_EQ(form[SettingKey::Fontsize], QStringLiteral("10"));
    EXPECT_EQ(form[SettingKey::NewDefault], QStringLiteral("-1"));  // "Letzten merken"
    EXPECT_EQ(form[SettingKey::AllowEdit], QStringLiteral("0"));
    EXPECT_EQ(form[SettingKey::OnlyOne], QStringLiteral("1"));  // the box starts unchecked
    EXPECT_EQ(form[SettingKey::Longitude], QStringLiteral("0,0000"));
    EXPECT_EQ(form[SettingKey::WW], QString());  // the window fills in its own geometry
    EXPECT_EQ(form[SettingKey::File], QStringLiteral("Pindor.ini"));
}

TEST(SettingFields, TypedTextIsAValueAnUnfinishedOneOrWrong)
{
    // A field takes whatever is typed; what it holds is judged against the field's range. The
    // normal text is what a save writes and what the field shows once it is left.
    struct Case {
        SettingKey key;
        const char* typed;
        FieldState state;
        const char* normal = nullptr;  // for a valid text
    };
    using enum SettingKey;
    using enum FieldState;
    const Case cases[] = {
        {Fontsize, "12", Valid, "12"},
        {Fontsize, " 012 ", Valid, "12"},
        {Fontsize, "+8", Valid, "8"},
        {Fontsize, "", Incomplete},
        {Fontsize, "1", Incomplete},  // 10 to 19 are still to come
        {Fontsize, "200", Wrong},     // "keeps 20" was the fault: no digit makes it smaller
        {Fontsize, "80", Wrong},
        {Fontsize, "-", Wrong},  // no font size below 4
        {Fontsize, "abc", Wrong},
        {Fontsize, "1.000", Wrong},  // never a group separator
        {Fontsize, "12,5", Wrong},
        {Preview, "", Valid, ""},  // a blank look-ahead, read as the default
        {Preview, "0", Valid, ""},
        {Preview, "365", Valid, "365"},
        {Preview, "400", Wrong},
        {Lookup, "5", Incomplete},  // 50 to 59
        {Lookup, "6", Valid, "6"},
        {Lookup, "999", Valid, "999"},  // "becomes 99" was the fault
        {Lookup, "1000000", Wrong},
        {Resettime, "2147484", Wrong},
        {Resettime, "99999999999999999999", Wrong},
        {WL, "-", Incomplete},
        {WL, "-10", Valid, "-10"},
        {WL, "-10000", Wrong},
        {WW, "479", Incomplete},  // 4790
        {WW, "10000", Wrong},
        {WW, "48", Incomplete},
        {Offset, "13", Wrong},
        {Longitude, "8,6821", Valid, "8,6821"},
        {Longitude, "8.6821", Valid, "8,6821"},  // as map services write it, not 86821
        {Longitude, "8.5", Valid, "8,5000"},
        {Longitude, "8,682127", Valid, "8,6821"},  // four decimals, as the field shows
        {Longitude, ",5", Valid, "0,5000"},
        {Longitude, "-0,00001", Valid, "0,0000"},
        {Longitude, "180", Valid, "180,0000"},  // a save refuses it with ErrNoSun
        {Longitude, "200", Wrong},              // "keeps 20" was the fault
        {Longitude, "", Incomplete},
        {Longitude, "-", Incomplete},
        {Longitude, "1.000,5", Wrong},
        {Longitude, "8,6,8", Wrong},
        {Longitude, "1e2", Wrong},
        {Longitude, "Ost", Wrong},
        {Latitude, "90,5", Wrong},
        {File, "privat.ini", Valid, "privat.ini"},
    };
    for (const Case& c : cases) {
        const SettingRow& row = settingRow(c.key);
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(row.name.toString().toStdString() + " \"" + c.typed + "\"");
        EXPECT_EQ(fieldState(row, typed), c.state);
        EXPECT_EQ(normalFieldText(row, typed),
                  c.state == FieldState::Valid ? QString::fromUtf8(c.normal) : typed);
    }
}

TEST(SettingFields, TheHintNamesTheRangeTheFieldOffers)
{
    EXPECT_EQ(allowedValues(settingRow(SettingKey::Fontsize)),
              QStringLiteral("eine ganze Zahl von 4 bis 72"));
    // The field starts above what the reader takes.
    EXPECT_EQ(allowedValues(settingRow(SettingKey::Lookup)),
              QStringLiteral("eine ganze Zahl von 6 bis 999999"));
    EXPECT_EQ(allowedValues(settingRow(SettingKey::Longitude)),
              QStringLiteral("eine Zahl von -180 bis 180, z.\u00a0B. 8,6821"));
    EXPECT_EQ(fieldName(settingRow(SettingKey::Lookup)),
              QStringLiteral("Vor-/R\u00fcckschau \u00b1"));
    EXPECT_EQ(fieldName(settingRow(SettingKey::StartDay)),
              QStringLiteral("Sommerzeit Anfang, Sonntag"));
}
