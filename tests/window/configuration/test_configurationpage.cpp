// The configuration tab on its own, without the main window: what it reports of the user's
// clicks and choices (and not of the program filling it), and what its fields read once typed.
#include "settings/settings.h"
#include "settings/settingstable.h"
#include "settings/settingswriter.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingeffects.h"
#include "support/tickways.h"
#include "window/configuration/colourpicker.h"
#include "window/configuration/configurationtab.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolBox>
#include <algorithm>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace pindor;
using enum SettingKey;

namespace {

QString nameOf(SettingKey key)
{
    return settingRow(key).name.toString();
}

class ConfigurationPageTest : public testing::Test {
  protected:
    // The tab filled from the default settings, shown and active. What it reports is recorded
    // in `reported`, in order.
    void SetUp() override
    {
        tab = std::make_unique<ConfigurationTab>(sounds);
        connect();
        tab->fill(settingsForm(Settings{}));
        tab->show();
        tab->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
    }

    void connect()
    {
        ConfigurationTab* t = tab.get();
        QObject::connect(t, &ConfigurationTab::kfSichernClicked,
                         [this] { reported << "kfSichernClicked"; });
        QObject::connect(
            t, &ConfigurationTab::checkBoxClicked, [this](SettingKey key, bool checked) {
                reported << QStringLiteral("checkBoxClicked %1 %2").arg(nameOf(key)).arg(checked);
            });
        QObject::connect(t, &ConfigurationTab::kfDTypeChanged,
                         [this] { reported << "kfDTypeChanged"; });
        QObject::connect(t, &ConfigurationTab::fileButtonClicked, [this](SettingKey key) {
            reported << "fileButtonClicked " + nameOf(key);
        });
    }

    template <typename T>
    T* child(const char* name)
    {
        T* widget = tab->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Opens the panel with the given title by a click on its header.
    void openPanel(const QString& title)
    {
        auto* panels = child<QToolBox>("kfPanels");
        for (QAbstractButton* header : panels->findChildren<QAbstractButton*>(
                 QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly)) {
            if (header->text() == title) {
                QTest::mouseClick(header, Qt::LeftButton, {}, header->rect().center());
                ASSERT_EQ(panels->itemText(panels->currentIndex()), title);
                return;
            }
        }
        ADD_FAILURE() << "no panel " << title.toStdString();
    }

    // Clicks a button near its left edge: a check box takes clicks on its box and caption only.
    void click(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        const QPoint point(std::min(8, button->width() / 2), button->height() / 2);
        QTest::mouseClick(button, Qt::LeftButton, {}, point);
    }

    long beeps() const { return std::count(sounds.events.begin(), sounds.events.end(), "beep"); }

    RecordingSounds sounds;
    std::unique_ptr<ConfigurationTab> tab;
    QStringList reported;
};

// ---- the "..." buttons ----------------------------------------------------------------------

enum class Press { Click, Space };

// Each file field's "..." button reports its own key, by mouse and by keyboard alike; the field
// itself is left as it was (the window decides what the button does).
TEST_F(ConfigurationPageTest, FileButtonsReportTheirKey)
{
    const struct {
        const char* button;
        SettingKey key;
        const char* field;
        Press press;
    } cases[] = {
        {"kfDFileButton", File, "kfDFile", Press::Click},
        {"kfIcsFileButton", IcsFile, "kfIcsFile", Press::Click},
        {"kfDFileButton", File, "kfDFile", Press::Space},
        {"kfIcsFileButton", IcsFile, "kfIcsFile", Press::Space},
        {"kfIcsFolderButton", IcsFolder, "kfIcsFolder", Press::Click},
        {"kfIcsFolderButton", IcsFolder, "kfIcsFolder", Press::Space},
    };
    openPanel(QStringLiteral("Termine"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.press == Press::Click ? " click" : " space"));
        reported.clear();
        const QString before = tab->field(c.key);
        auto* button = child<QAbstractButton>(c.button);
        if (c.press == Press::Click) {
            click(button);
        } else {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        }
        EXPECT_EQ(reported, QStringList{"fileButtonClicked " + nameOf(c.key)});
        EXPECT_EQ(tab->field(c.key), before);
        EXPECT_EQ(child<QLineEdit>(c.field)->text(), before);
    }
}

// ---- what the user changes ------------------------------------------------------------------

// A click on a check box reports its key with the box's new state and changes what the tab
// reads for the key (an inverted box the other way round); the program filling the tab with the
// opposite values reports nothing.
TEST_F(ConfigurationPageTest, CheckBoxClicksAreReportedButTheProgramsFillingIsNot)
{
    const struct {
        const char* panel;
        const char* box;
        SettingKey key;
    } cases[] = {
        {"Feiertage", "kfFeiertage", ShowFeasts},
        {"Feiertage", "kfFeierUS", FeastsUS},
        {"Termine", "kfDAllow", AllowEdit},  // inverted
        {"Programm-Fenster", "kfFullscreen", Fullscreen},
        {"Erinnerungen", "kfReminderActive", ReminderActive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        openPanel(QString::fromUtf8(c.panel));
        auto* box = child<QCheckBox>(c.box);
        const bool inverted = settingRow(c.key).control == ControlKind::InvertedCheck;
        for (int round = 0; round < 2; ++round) {
            reported.clear();
            const bool checked = !box->isChecked();
            click(box);
            EXPECT_EQ(box->isChecked(), checked);
            EXPECT_EQ(reported,
                      QStringList{
                          QStringLiteral("checkBoxClicked %1 %2").arg(nameOf(c.key)).arg(checked)});
            const QString set = checked != inverted ? QStringLiteral("1") : QStringLiteral("0");
            EXPECT_EQ(tab->field(c.key), set);

            reported.clear();
            SettingsForm form = tab->form();
            form[c.key] = set == u"1" ? QStringLiteral("0") : QStringLiteral("1");
            tab->fill(form);
            EXPECT_EQ(box->isChecked(), !checked) << "the fill shows the opposite";
            EXPECT_EQ(reported, QStringList{}) << "a fill is no click";
        }
    }
}

// The box changes however the user changes it: with the Space key, or with a screen reader's
// toggle action, which ticks it without a click.
TEST_F(ConfigurationPageTest, EveryWayOfTickingABoxIsReported)
{
    openPanel(QStringLiteral("Feiertage"));
    auto* box = child<QCheckBox>("kfFeiertage");
    for (const testing_support::TickWay& way : testing_support::everyWayOfTicking()) {
        SCOPED_TRACE(way.what);
        reported.clear();
        const bool checked = !box->isChecked();
        way.tick(box);
        EXPECT_EQ(box->isChecked(), checked);
        EXPECT_EQ(reported,
                  QStringList{QStringLiteral("checkBoxClicked ShowFeasts %1").arg(checked)});
    }
}

// Choosing the preset kind with the keyboard reports it once per choice and changes what the
// tab reads; the program filling the tab with another kind reports nothing.
TEST_F(ConfigurationPageTest, ChoosingThePresetKindIsReportedButTheProgramsFillingIsNot)
{
    openPanel(QStringLiteral("Termine"));
    auto* kinds = child<QComboBox>("kfDType");
    kinds->setFocus();
    QTest::keyClick(kinds, Qt::Key_Home);
    const QString first = tab->field(NewDefault);
    reported.clear();
    for (int step = 1; step <= 2; ++step) {
        QTest::keyClick(kinds, Qt::Key_Down);
        EXPECT_EQ(reported.count("kfDTypeChanged"), step);
        EXPECT_EQ(tab->field(NewDefault), QString::number(first.toInt() + step));
    }
    EXPECT_EQ(reported.size(), 2);

    reported.clear();
    SettingsForm form = tab->form();
    form[NewDefault] = first;
    tab->fill(form);
    EXPECT_EQ(tab->field(NewDefault), first);
    EXPECT_EQ(reported, QStringList{});
}

// What is typed is what the tab reads for the key, kept as typed; a number the key cannot take
// is kept too, and sounds the default beep once.
TEST_F(ConfigurationPageTest, TypedFieldsAreReadAsTyped)
{
    const struct {
        const char* panel;
        const char* field;
        SettingKey key;
        const char* keys;
        long beeps;
    } cases[] = {
        {"Termine", "kfDFile", File, "Termine/Firma.ini", 0},
        {"Termine", "kfIcsFile", IcsFile, "kalender.ics", 0},
        {"Termine", "kfIcsFolder", IcsFolder, "Kalender/pindor", 0},
        {"Vorschauliste", "kfFontSize", Fontsize, "12", 0},
        {"Vorschauliste", "kfFontSize", Fontsize, "2000", 1},
        {"Erinnerungen", "kfReminderLead", ReminderLead, "15", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.keys);
        openPanel(QString::fromUtf8(c.panel));
        sounds.events.clear();
        reported.clear();
        auto* field = child<QLineEdit>(c.field);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, c.keys);
        EXPECT_EQ(tab->field(c.key), c.keys);
        EXPECT_EQ(tab->form()[c.key], c.keys);
        EXPECT_EQ(beeps(), c.beeps);
        EXPECT_EQ(reported, QStringList{}) << "typing is reported by no signal";
    }
}

// ---- the tab's own buttons ------------------------------------------------------------------

// "Konfiguration speichern" reports the save and changes nothing; "Standards einstellen" puts
// the default colours into the colour buttons and reports nothing.
TEST_F(ConfigurationPageTest, SaveIsReportedAndStandardColoursAreSetInPlace)
{
    const SettingsForm filled = tab->form();
    click(child<QAbstractButton>("kfSichern"));
    EXPECT_EQ(reported, QStringList{"kfSichernClicked"});
    EXPECT_EQ(tab->form(), filled);

    reported.clear();
    SettingsForm coloured = filled;
    const SettingKey colours[] = {ColorOnce, ColorRepeat, ColorSession, ColorExternal, ColorFeasts};
    for (const SettingKey key : colours)
        coloured[key] = QString::number(0x123456 + int(key));
    tab->fill(coloured);
    openPanel(QStringLiteral("Farben"));
    click(child<QAbstractButton>("kfStFarben"));
    for (const SettingKey key : colours) {
        SCOPED_TRACE(nameOf(key).toStdString());
        EXPECT_EQ(tab->field(key), filled[key]) << "the default colour";
        EXPECT_EQ(child<ColourPicker>(settingRow(key).controlName)->colour(), filled[key].toUInt());
    }
    EXPECT_EQ(reported, QStringList{});
}

}  // namespace
