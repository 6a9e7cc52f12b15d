// The one table of the settings: what the fields hold survives a save and a read, at the edges
// of every field's range, so the reader and the writer cannot drift apart.
#include "settings/settingstable.h"
#include "settings/settingswriter.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <functional>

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
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(table[i].name.toString(), table[j].name.toString());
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
