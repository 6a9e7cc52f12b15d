// The configuration tab in the main window under the offscreen platform: filling, saving by
// each key's rule, the boxes that act at once, and what a save changes in the window.
#include "appointments/evaluation.h"
#include "calendar/markcalendar.h"
#include "settings/inifile.h"
#include "support/windowfixture.h"
#include "window/configuration/configurationtab.h"
#include "window/configuration/settingfield.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBox>
#include <algorithm>

using namespace pindor;
using testing_support::readAll;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

// No settings file: a test starts from a fresh installation unless it writes one.
class ConfigurationTabTest : public WindowFixture {
  protected:
    // Starts each test from the fixture's window set-up, then writes an appointments file in the
    // program directory, so the preview has one entry to show; the settings file PDRStart.ini is
    // not written here.
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeAll(programDir + "Pindor.ini", "10.05.2012! Heute im Plan\r\n");
    }

    QString iniPath() const { return programDir + "PDRStart.ini"; }
    QByteArray iniFile() const { return readAll(iniPath()); }
    // Loads the settings file from disk on each call, so the result reflects the last save.
    // std::nullopt means the key is not in the file, which the tests use to check that a key was
    // left out rather than written.
    std::optional<QString> stored(QStringView section, QStringView key) const
    {
        IniFile ini;
        ini.load(iniPath());
        return ini.value(section, key);
    }

    // Leaving the tab and opening it again is how the tests check two things: that opening refills
    // the controls from the settings, and that leaving applies the boxes that act at once.
    void openConfiguration() { clickTab(QStringLiteral("Konfiguration")); }
    void leaveConfiguration() { clickTab(QStringLiteral("Vorschau")); }

    // Opens the panel with the given title, as a click on its header does.
    void openPanel(const QString& title)
    {
        // Unlike a header click, this sets the current index directly. processEvents lets the new
        // panel be laid out, so isVisible checks on its controls hold. A missing title is only a
        // non-fatal failure, and the later child lookups then report it.
        auto* panels = child<QToolBox>("kfPanels");
        for (int i = 0; i < panels->count(); ++i) {
            if (panels->itemText(i) == title) {
                panels->setCurrentIndex(i);
                QApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no panel " << title.toStdString();
    }

    void click(const char* name)
    {
        auto* button = child<QAbstractButton>(name);
        // A fatal assertion in a void helper returns only from the helper, not from the test; the
        // test goes on, and the missing click shows up in its later expectations.
        ASSERT_TRUE(button->isVisible()) << name;
        // Near the left edge: a check box takes clicks on its box and caption only.
        const QPoint point(std::min(8, button->width() / 2), button->height() / 2);
        QTest::mouseClick(button, Qt::LeftButton, {}, point);
    }

    // Saves through the button, as the user does, so the save runs through the tab's reported
    // click and not through a direct call.
    void save() { click("kfSichern"); }

    // Replaces a field's text by typing, as the user does, and leaves the field with Return.
    void type(const char* name, const QString& text)
    {
        // Return leaves the field, and leaving is when a value is normalised and an unfinished one
        // is judged. For example, " 012" becomes "12" and "8.5" becomes "8,5000".
        typeOnly(name, text);
        QTest::keyClick(child<QLineEdit>(name), Qt::Key_Return);
    }

    // Replaces a field's text by typing and stays in the field.
    void typeOnly(const char* name, const QString& text)
    {
        auto* field = child<QLineEdit>(name);
        field->setFocus();
        // Ctrl+A selects the whole text, so the typed keys replace it instead of being added to
        // it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    bool shownWrong(const char* name)
    {
        auto* field = child<SettingField>(name);
        // Both the mark and a visible hint are needed; the hint is visible only while its panel is
        // open.
        return field->isShownWrong() && field->hint()->isVisible();
    }

    // Counts every beep recorded since the test began; this fixture never clears the recording, so
    // the counts are running totals.
    long beeps() const { return std::count(sounds.events.begin(), sounds.events.end(), "beep"); }

    // Chooses a list entry with the arrow keys.
    void choose(const char* name, int position)
    {
        auto* combo = child<QComboBox>(name);
        combo->setFocus();
        // Home and then one Down per step move the selection by keyboard, as a user would. The
        // assertion catches a list shorter than the position asked for.
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < position; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), position) << name;
    }
};

}  // namespace

TEST_F(ConfigurationTabTest, SavingAFreshInstallationStoresOnlyTheListedKeys)
{
    TTermine& w = open();
    openConfiguration();
    save();
    // The whole file is compared byte for byte, with \n line endings. The geometry values come
    // from the window itself, since the platform decides where it is placed.
    EXPECT_EQ(iniFile(), QStringLiteral("[Start]\nPreview=30\nLookup=6\nWW=%1\nWH=%2\nWL=%3\n"
                                        "WT=%4\nOnlyOne=1\n")
                             .arg(w.width())
                             .arg(w.height())
                             .arg(w.x())
                             .arg(w.y())
                             .toUtf8());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ConfigurationTabTest, PanelsInOrderWithTermineOpenAtStart)
{
    open();
    openConfiguration();
    auto* panels = child<QToolBox>("kfPanels");
    QStringList titles;
    for (int i = 0; i < panels->count(); ++i)
        titles << panels->itemText(i);
    EXPECT_EQ(titles, (QStringList{"Vorschauliste", "Sonne und Mond", "Farben", "Programm-Fenster",
                                   "Termine", "Feiertage", "Erinnerungen"}));
    // Index 4 is "Termine", the panel open at start. kfPreview sits in the closed "Vorschauliste"
    // panel, so it is hidden. kfSystem is only looked up, because the panel it sits in is not
    // checked.
    EXPECT_EQ(panels->currentIndex(), 4);
    EXPECT_TRUE(child<QWidget>("kfDType")->isVisible());
    EXPECT_FALSE(child<QWidget>("kfPreview")->isVisible());
    EXPECT_NE(child<QWidget>("kfSystem"), nullptr);
    const QStringList kinds{"Letzten merken", "Jährlicher Termin", "Einmaliger Termin",
                            "Feiertag",       "Projekttermin",     "Zeitraum",
                            "Wiederholen",    "Monatlich"};
    auto* dtype = child<QComboBox>("kfDType");
    QStringList shown;
    for (int i = 0; i < dtype->count(); ++i)
        shown << dtype->itemText(i);
    EXPECT_EQ(shown, kinds);
    EXPECT_EQ(dtype->currentIndex(), 0);
}

TEST_F(ConfigurationTabTest, EveryControlHasANameAndTheKeyboardReachesEveryPanel)
{
    open();
    openConfiguration();
    auto* tab = child<QWidget>("pcKonfiguration");
    for (QWidget* control : tab->findChildren<QWidget*>()) {
        // Line edits inside a spin box or a combo box are their parent's editor; the parent is
        // checked in their place.
        const bool isControl = qobject_cast<QAbstractButton*>(control) ||
                               qobject_cast<QAbstractSpinBox*>(control) ||
                               qobject_cast<QComboBox*>(control) ||
                               (qobject_cast<QLineEdit*>(control) &&
                                !qobject_cast<QAbstractSpinBox*>(control->parentWidget()) &&
                                !qobject_cast<QComboBox*>(control->parentWidget()));
        if (isControl) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->metaObject()->className() << " " << control->objectName().toStdString();
            // TabFocus must be set, so that each control can be reached with the Tab key.
            EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0)
                << control->objectName().toStdString();
        }
    }
    // The headers open their panel with the keyboard.
    auto* panels = child<QToolBox>("kfPanels");
    const auto headers = panels->findChildren<QAbstractButton*>(
        QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(headers.size(), 7);
    // The Terminal header is the first, while "Termine" (index 4) is open, so a Space on it shows
    // that the keyboard switches panels.
    headers[0]->setFocus();
    QTest::keyClick(headers[0], Qt::Key_Space);
    EXPECT_EQ(panels->currentIndex(), 0);
}

TEST_F(ConfigurationTabTest, OneOffPresetIsStoredAndShownAgain)
{
    open();
    openConfiguration();
    choose("kfDType", 2);
    save();
    // The third list entry, at position 2, is stored as "1", so the stored number is not the list
    // position.
    EXPECT_EQ(stored(SectionStart, u"NewDefault"), QStringLiteral("1"));
    leaveConfiguration();
    // The combo is changed while the tab is hidden. Opening the tab again must show the saved
    // choice, so opening refills from the settings.
    child<QComboBox>("kfDType")->setCurrentIndex(0);
    openConfiguration();
    EXPECT_EQ(child<QComboBox>("kfDType")->currentText(), QStringLiteral("Einmaliger Termin"));
}

TEST_F(ConfigurationTabTest, UncheckedHolidaysAreStoredAndShownAgain)
{
    open();
    openConfiguration();
    openPanel(QStringLiteral("Feiertage"));
    auto* box = child<QCheckBox>("kfFeiertage");
    EXPECT_TRUE(box->isChecked());
    click("kfFeiertage");
    save();
    EXPECT_EQ(stored(SectionStart, u"ShowFeasts"), QStringLiteral("0"));
    leaveConfiguration();
    // Setting the box while the tab is hidden is undone when the tab opens, so the box shows the
    // stored "0" again.
    box->setChecked(true);
    openConfiguration();
    EXPECT_FALSE(box->isChecked());
}

TEST_F(ConfigurationTabTest, SummerTimeSundaysByTheirListPosition)
{
    writeAll(iniPath(), "[Sun]\nStartDay=2\n");
    open();
    openConfiguration();
    openPanel(QStringLiteral("Sonne und Mond"));
    // The end lists are copies of the start lists.
    EXPECT_EQ(child<QComboBox>("kfSummerEndDay")->count(), 5);
    EXPECT_EQ(child<QComboBox>("kfSummerEndMonth")->itemText(9), QStringLiteral("Oktober"));
    // StartDay=2 shows the second entry, at index 1: the stored day is one more than its list
    // position here.
    EXPECT_EQ(child<QComboBox>("kfSummerStartDay")->currentText(),
              QStringLiteral("zweiter Sonntag"));
    choose("kfSummerStartDay", 4);
    choose("kfSummerEndDay", 0);
    EXPECT_EQ(child<QComboBox>("kfSummerEndDay")->currentText(), QStringLiteral("ersterSonntag"));
    save();
    // Position 4 for the start leaves StartDay out of the file, while position 0 for the end
    // stores "1".
    EXPECT_EQ(stored(SectionSun, u"StartDay"), std::nullopt);
    EXPECT_EQ(stored(SectionSun, u"EndDay"), QStringLiteral("1"));
}

TEST_F(ConfigurationTabTest, CoordinatesOutOfRangeAreNotSaved)
{
    writeAll(iniPath(), "[Sun]\nLongitude=8,5\nLatitude=49,9\n");
    open();
    openConfiguration();
    openPanel(QStringLiteral("Sonne und Mond"));
    // The stored "8,5" is shown with four decimals and a comma.
    EXPECT_EQ(child<QLineEdit>("kfLongitude")->text(), QStringLiteral("8,5000"));
    type("kfLongitude", QStringLiteral("180"));
    type("kfLatitude", QStringLiteral("50"));
    save();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Mit den gegebenen Koordinaten"));
    // The refused save leaves both stored coordinates exactly as the file had them, not even
    // reformatted. PSun stays shown.
    EXPECT_EQ(stored(SectionSun, u"Longitude"), QStringLiteral("8,5"));
    EXPECT_EQ(stored(SectionSun, u"Latitude"), QStringLiteral("49,9"));
    EXPECT_FALSE(child<QWidget>("PSun")->isHidden());
}

TEST_F(ConfigurationTabTest, LookAheadSetsTheTrackBarAtOnce)
{
    struct Case {
        const char* months;
        int tick;
    };
    // The order 30, 60, 12 checks that a smaller value after larger ones shrinks the track bar
    // again, and does not only grow it.
    const Case cases[] = {{"30", 2}, {"60", 5}, {"12", 1}};
    open();
    openConfiguration();
    openPanel(QStringLiteral("Vorschauliste"));
    for (const Case& c : cases) {
        type("kfLookup", QString::fromLatin1(c.months));
        save();
        auto* track = child<QSlider>("MonatTrackBar");
        // The bar runs from minus the months to plus the months. For example, 60 gives -60..60
        // with steps of 5.
        EXPECT_EQ(track->maximum(), QString::fromLatin1(c.months).toInt());
        EXPECT_EQ(track->minimum(), -track->maximum());
        EXPECT_EQ(track->tickInterval(), c.tick) << c.months;
        EXPECT_EQ(track->singleStep(), c.tick) << c.months;
    }
}

TEST_F(ConfigurationTabTest, HolidayBoxActsAtOnceWithoutWriting)
{
    TTermine& w = open();
    openConfiguration();
    // The file's bytes and the evaluation count are taken before the click, so the test can show
    // that the box acts without a save.
    const QByteArray before = iniFile();
    const int evaluations = w.document().evaluationCount();
    openPanel(QStringLiteral("Feiertage"));
    click("kfFeierUS");
    leaveConfiguration();
    // The recount happens on leaving the tab, not on the click. The result list must then hold 28
    // May 2012, which is taken as the US Memorial Day.
    EXPECT_EQ(w.document().evaluationCount(), evaluations + 1);
    const auto& items = w.document().lists().ResultList;
    const bool memorialDay = std::any_of(items.begin(), items.end(), [](const TListenItem& item) {
        return item.Datum.day() == dayNumber(2012, 5, 28);
    });
    EXPECT_TRUE(memorialDay);
    EXPECT_EQ(iniFile(), before);

    // Leaving again without a change reads nothing.
    openConfiguration();
    leaveConfiguration();
    // The count is unchanged, so a second visit without a change triggers no evaluation.
    EXPECT_EQ(w.document().evaluationCount(), evaluations + 1);
}

// A settings file that cannot be replaced (a folder in its place) stops the save, and the user is
// told once, with the file's name; the folder is left as it is.
TEST_F(ConfigurationTabTest, AnUnwritableFileStopsTheSaveAndSaysSo)
{
    // A folder under the settings file's name makes the write fail.
    ASSERT_TRUE(QDir(programDir).mkdir(QStringLiteral("PDRStart.ini")));
    open();
    openConfiguration();
    // Messages shown while opening are cleared, so only those from the save are counted.
    messages.shown.clear();
    save();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages.shown[0].text.contains(iniPath()));
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

TEST_F(ConfigurationTabTest, StayingInTheEntryFormIsRemembered)
{
    open();
    openConfiguration();
    EXPECT_FALSE(window->stayInEntryForm());
    click("kfEinzelneTermineingabe");
    // The box is inverted in the file: ticking it sets stayInEntryForm and stores OnlyOne=0.
    EXPECT_TRUE(window->stayInEntryForm());  // at once, saved or not
    save();
    EXPECT_EQ(stored(SectionStart, u"OnlyOne"), QStringLiteral("0"));

    // Calling open() again reads the settings file as a new program start would.
    open();  // the next start
    EXPECT_TRUE(child<QCheckBox>("kfEinzelneTermineingabe")->isChecked());
    EXPECT_TRUE(window->stayInEntryForm());
}

TEST_F(ConfigurationTabTest, HidingTheTabWarnsAndTakesEffectOnSave)
{
    open();
    openConfiguration();
    openPanel(QStringLiteral("Programm-Fenster"));
    click("kfHideConfig");
    // The warning comes with the click, before any save. The tab is hidden only after the save,
    // which also moves the current tab away from it.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Vorsicht!"));
    save();
    EXPECT_EQ(stored(SectionStart, u"ConfigHidden"), QStringLiteral("1"));
    auto* tabs = child<QTabWidget>("PC");
    auto* tab = child<QWidget>("pcKonfiguration");
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(tab)));
    EXPECT_NE(tabs->currentWidget(), tab);
}

TEST_F(ConfigurationTabTest, GeometryFieldsFollowTheWindow)
{
    TTermine& w = open();
    openConfiguration();
    w.resize(700, 560);
    w.move(40, 30);
    // processEvents delivers the resize and move events that the geometry fields follow, without a
    // save.
    QApplication::processEvents();
    EXPECT_EQ(child<QLineEdit>("kfWW")->text(), QStringLiteral("700"));
    EXPECT_EQ(child<QLineEdit>("kfWH")->text(), QStringLiteral("560"));
    // The position is compared with what the window reports, not with 40 and 30, since the
    // platform may place the window elsewhere.
    EXPECT_EQ(child<QLineEdit>("kfWL")->text(), QString::number(w.x()));
    EXPECT_EQ(child<QLineEdit>("kfWT")->text(), QString::number(w.y()));
}

TEST_F(ConfigurationTabTest, SavedSettingsTakeEffectAtOnce)
{
    // ColorOnce=1 in the file differs from the default. "Standards einstellen" must then both drop
    // the key from the file and reset the calendar's colour.
    writeAll(iniPath(), "[Start]\nColorOnce=1\n");
    TTermine& w = open();
    EXPECT_EQ(child<TMarkCalendar>("Calendar1")->ColorOnce(), 1u);
    openConfiguration();
    openPanel(QStringLiteral("Vorschauliste"));
    type("kfPreview", QStringLiteral("1"));
    openPanel(QStringLiteral("Programm-Fenster"));
    click("kfNoClose");
    openPanel(QStringLiteral("Farben"));
    click("kfStFarben");
    openPanel(QStringLiteral("Termine"));
    auto* file = child<QLineEdit>("kfDFile");
    // The appointments file is written before its name is typed, so it exists when the save
    // switches the document to it.
    writeAll(programDir + "Privat.ini", "10.05.2012! Privat\r\n");
    file->setFocus();
    file->selectAll();
    // selectAll takes the place of Ctrl+A here, and the field is not left with Return; the save
    // still reads the typed name.
    QTest::keyClicks(file, QStringLiteral("Privat.ini"));
    save();
    EXPECT_EQ(stored(SectionStart, u"ColorOnce"), std::nullopt);
    EXPECT_EQ(child<TMarkCalendar>("Calendar1")->ColorOnce(), DefaultColorOnce);
    EXPECT_TRUE(child<QPushButton>("Schliessen")->isHidden());
    EXPECT_EQ(w.document().mainFile(), programDir + "Privat.ini");
    leaveConfiguration();
    // After the save, the status bar and the result list come from Privat.ini. This shows that the
    // new preview length and the new appointments file both took effect.
    EXPECT_EQ(child<QLabel>("SBarPanel0")->text(), QStringLiteral("Ein Termin bis morgen!"));
    const auto& items = w.document().lists().ResultList;
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](const TListenItem& item) { return item.IDat == u"Privat"; }));
}

TEST_F(ConfigurationTabTest, TheChosenFileIsShownRelativeToTheProgramDirectory)
{
    open();
    openConfiguration();
    // The answer lies in the program directory's parent, so the field must show it relative to the
    // program directory, with "..".
    fileDialogs.answer(QDir(programDir).absoluteFilePath(QStringLiteral("../Termine/privat.ini")));
    click("kfDFileButton");
    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    EXPECT_EQ(fileDialogs.requests[0].options.title,
              QStringLiteral("Pindor-Termindatei bestimmen"));
    EXPECT_EQ(child<QLineEdit>("kfDFile")->text(), QStringLiteral("../Termine/privat.ini"));
    EXPECT_EQ(stored(SectionStart, u"File"), std::nullopt);  // not before a save

    // No second answer is given to the dialog recorder, so this second dialog gives no path.
    click("kfDFileButton");  // cancelled: the field stays
    EXPECT_EQ(child<QLineEdit>("kfDFile")->text(), QStringLiteral("../Termine/privat.ini"));
}

TEST_F(ConfigurationTabTest, TheCalendarFolderIsChosenAsAFolderRelativeToTheProgramDirectory)
{
    TTermine& w = open();
    openConfiguration();
    openPanel(QStringLiteral("Termine"));
    fileDialogs.answer(QDir(programDir).absoluteFilePath(QStringLiteral("Kalender/pindor")));
    click("kfIcsFolderButton");
    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    EXPECT_EQ(fileDialogs.requests[0].kind, RecordingFileDialogs::Kind::ChooseFolder);
    // The folder dialog starts in the document's program directory.
    EXPECT_EQ(fileDialogs.requests[0].options.directory, w.document().programDir());
    EXPECT_EQ(child<QLineEdit>("kfIcsFolder")->text(), QStringLiteral("Kalender/pindor"));
    EXPECT_EQ(stored(SectionICalendar, u"Folder"), std::nullopt);  // not before a save
}

TEST_F(ConfigurationTabTest, TypedCoordinatesAreStoredAsTheyWereMeant)
{
    struct Case {
        const char* longitude;
        const char* latitude;
        const char* shownLongitude;  // once the field is left
        bool refused;                // ErrNoSun; the stored coordinates stay
        const char* storedLongitude;
        const char* storedLatitude;
    };
    const Case cases[] = {
        {"8,5", "50,1", "8,5000", false, "8,5000", "50,1000"},
        // A point is a decimal point, never a group separator ("8.5" was stored as 85).
        {"8.5", "50.1", "8,5000", false, "8,5000", "50,1000"},
        {"8.6821", "50.1109", "8,6821", false, "8,6821", "50,1109"},
        // More decimals than the field shows, as map services give them.
        {"8.682127", "50.110924", "8,6821", false, "8,6821", "50,1109"},
        // Out of range or no number: shown as typed, refused, the stored ones stay.
        {"200", "50", "200", true, "1,5", "2,5"},
        {"8,5", "Nord", "8,5000", true, "1,5", "2,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.longitude) + " " + c.latitude);
        // Each case rewrites the settings file and opens the window anew, so refused cases are
        // compared with 1,5 and 2,5.
        writeAll(iniPath(), "[Sun]\nLongitude=1,5\nLatitude=2,5\n");
        open();
        openConfiguration();
        openPanel(QStringLiteral("Sonne und Mond"));
        type("kfLongitude", QString::fromUtf8(c.longitude));
        type("kfLatitude", QString::fromUtf8(c.latitude));
        // A refused value is shown as typed (for example "200"), while an accepted one is shown
        // rounded to four decimals: 8.682127 becomes 8,6821.
        EXPECT_EQ(child<QLineEdit>("kfLongitude")->text(), QString::fromUtf8(c.shownLongitude));
        save();
        EXPECT_EQ(messages.shown.size(), c.refused ? 1u : 0u);
        // The message text is read only if there is a message, so a wrong count fails the
        // expectation without reading past the list.
        if (c.refused && !messages.shown.empty()) {
            EXPECT_TRUE(messages.shown[0].text.startsWith("Mit den gegebenen Koordinaten"));
        }
        EXPECT_EQ(stored(SectionSun, u"Longitude"), QString::fromUtf8(c.storedLongitude));
        EXPECT_EQ(stored(SectionSun, u"Latitude"), QString::fromUtf8(c.storedLatitude));
        messages.shown.clear();
    }
}

TEST_F(ConfigurationTabTest, AWrongFieldIsShownAtOnceAndNamedWhenSaved)
{
    // Fontsize=12 is stored first, so the test can show that a refused field keeps its stored
    // value.
    writeAll(iniPath(), "[Start]\nFontsize=12\n");
    open();
    openConfiguration();
    openPanel(QStringLiteral("Vorschauliste"));
    typeOnly("kfFontSize", QStringLiteral("20"));
    // "20" is inside 4 to 72, so nothing is marked yet.
    EXPECT_FALSE(shownWrong("kfFontSize"));
    EXPECT_EQ(beeps(), 0);
    // The third digit makes it wrong at once: the field keeps it, is marked, hints and beeps.
    QTest::keyClick(child<QLineEdit>("kfFontSize"), Qt::Key_0);
    EXPECT_TRUE(shownWrong("kfFontSize"));
    EXPECT_EQ(child<QLabel>("kfFontSizeHint")->text(),
              QStringLiteral("Erlaubt ist eine ganze Zahl von 4 bis 72."));
    EXPECT_EQ(child<QLineEdit>("kfFontSize")->accessibleDescription(),
              child<QLabel>("kfFontSizeHint")->text());
    // The beep comes only when the field turns wrong. A further wrong digit leaves the count at
    // one.
    EXPECT_EQ(beeps(), 1);
    QTest::keyClick(child<QLineEdit>("kfFontSize"), Qt::Key_0);  // still wrong: no second beep
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(child<QLineEdit>("kfFontSize")->text(), QStringLiteral("2000"));

    save();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral(
        "\u00bbSchriftgr\u00f6\u00dfe (pt)\u00ab: \u00bb2000\u00ab, erlaubt ist eine "
        "ganze Zahl von 4 bis 72")))
        << messages.shown[0].text.toStdString();
    EXPECT_EQ(stored(SectionStart, u"Fontsize"), QStringLiteral("12"));
    // A wrong field holds back only its own key: Preview is still written, with its value 30.
    EXPECT_EQ(stored(SectionStart, u"Preview"), QStringLiteral("30"));  // the rest is saved
    EXPECT_EQ(child<QLineEdit>("kfFontSize")->text(), QStringLiteral("2000"));
    EXPECT_TRUE(shownWrong("kfFontSize"));

    // Back to a value: the mark and the hint go.
    QTest::keyClick(child<QLineEdit>("kfFontSize"), Qt::Key_Backspace);
    // Two Backspaces leave "20", which is in range again.
    QTest::keyClick(child<QLineEdit>("kfFontSize"), Qt::Key_Backspace);
    EXPECT_FALSE(shownWrong("kfFontSize"));
}

TEST_F(ConfigurationTabTest, AnUnfinishedFieldIsWrongOnceItIsLeft)
{
    open();
    openConfiguration();
    openPanel(QStringLiteral("Vorschauliste"));
    // "1" may still become 12 months: nothing is said while the user types.
    typeOnly("kfLookup", QStringLiteral("1"));
    // An unfinished value that could still become valid is not judged while the user types.
    EXPECT_FALSE(shownWrong("kfLookup"));
    QTest::keyClick(child<QLineEdit>("kfLookup"), Qt::Key_Tab);
    EXPECT_TRUE(shownWrong("kfLookup"));
    // Tab leaves the field, which marks it and beeps, but keeps the typed "1".
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(child<QLineEdit>("kfLookup")->text(), QStringLiteral("1"));

    // A value is shown as it is saved once the field is left.
    type("kfLookup", QStringLiteral(" 012"));
    EXPECT_FALSE(shownWrong("kfLookup"));
    // The leading space and zero are dropped once the field is left, as the value will be saved.
    EXPECT_EQ(child<QLineEdit>("kfLookup")->text(), QStringLiteral("12"));
}

TEST_F(ConfigurationTabTest, ArrowKeysStepAWholeNumberWithinItsRange)
{
    open();
    openConfiguration();
    openPanel(QStringLiteral("Vorschauliste"));
    auto* field = child<QLineEdit>("kfFontSize");
    type("kfFontSize", QStringLiteral("71"));
    QTest::keyClick(field, Qt::Key_Up);
    // Up stops at the maximum of 72, and a second Up leaves the value there.
    EXPECT_EQ(field->text(), QStringLiteral("72"));
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->text(), QStringLiteral("72"));
    type("kfFontSize", QStringLiteral("abc"));
    QTest::keyClick(field, Qt::Key_Down);
    // Down from text that is not a number starts at the minimum, 4, which also clears the wrong
    // mark set when "abc" was left with Return.
    EXPECT_EQ(field->text(), QStringLiteral("4"));
    EXPECT_FALSE(shownWrong("kfFontSize"));
}

TEST_F(ConfigurationTabTest, RemindersAreSavedInTheirSectionAndShownAgain)
{
    open();
    openConfiguration();
    openPanel(QStringLiteral("Erinnerungen"));
    click("kfReminderActive");
    // A lead of 0 is written to the file, unlike the lead of 15 in the next test.
    type("kfReminderLead", QStringLiteral("0"));
    type("kfReminderAllDayHour", QStringLiteral("23"));
    type("kfReminderBirthdayDays", QStringLiteral("365"));
    click("kfReminderHolidays");
    click("kfReminderTray");
    save();

    const std::pair<const char*, const char*> keys[] = {
        {"Active", "1"},         {"Lead", "0"},     {"AllDayHour", "23"},
        {"BirthdayDays", "365"}, {"Holidays", "1"}, {"Tray", "1"},
    };
    for (const auto& [key, value] : keys)
        EXPECT_EQ(stored(u"Reminders", QString::fromLatin1(key)), QString::fromLatin1(value))
            << key;
    const ReminderSettings expected{.active = true,
                                    .leadMinutes = 0,
                                    .allDayHour = 23,
                                    .birthdayDays = 365,
                                    .holidays = true,
                                    .tray = true};
    // readSettings parses the written section back, so the stored keys and the parsed reminders
    // must agree.
    EXPECT_EQ(readSettings(iniPath()).reminders, expected);
}

TEST_F(ConfigurationTabTest, RemindersOfTheFileFillThePanelAndOffRemovesTheSwitch)
{
    // The file uses \r\n line endings; reading it must fill each reminder control.
    writeAll(iniPath(),
             "[Reminders]\r\nActive=1\r\nLead=45\r\nAllDayHour=7\r\nBirthdayDays=2\r\n"
             "Holidays=1\r\nTray=0\r\n");
    open();
    openConfiguration();
    openPanel(QStringLiteral("Erinnerungen"));
    EXPECT_TRUE(child<QCheckBox>("kfReminderActive")->isChecked());
    EXPECT_EQ(child<QLineEdit>("kfReminderLead")->text(), "45");
    EXPECT_EQ(child<QLineEdit>("kfReminderAllDayHour")->text(), "7");
    EXPECT_EQ(child<QLineEdit>("kfReminderBirthdayDays")->text(), "2");
    EXPECT_TRUE(child<QCheckBox>("kfReminderHolidays")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("kfReminderTray")->isChecked());

    click("kfReminderActive");
    type("kfReminderLead", QStringLiteral("15"));
    save();
    // Off and the default lead time are what a missing key means.
    EXPECT_EQ(stored(u"Reminders", u"Active"), std::nullopt);
    EXPECT_EQ(stored(u"Reminders", u"Lead"), std::nullopt);
    // AllDayHour keeps its value from the file, because it is not at the default.
    EXPECT_EQ(stored(u"Reminders", u"AllDayHour"), QStringLiteral("7"));
    EXPECT_FALSE(readSettings(iniPath()).reminders.active);
}

TEST_F(ConfigurationTabTest, ReminderFieldsOfferTheirRangesOnly)
{
    open();
    openConfiguration();
    openPanel(QStringLiteral("Erinnerungen"));
    const struct {
        const char* field;
        const char* text;
        bool wrong;
    } cases[] = {
        {"kfReminderLead", "1440", false},       {"kfReminderLead", "1441", true},
        {"kfReminderLead", "-1", true},          {"kfReminderAllDayHour", "0", false},
        {"kfReminderAllDayHour", "24", true},    {"kfReminderBirthdayDays", "365", false},
        {"kfReminderBirthdayDays", "366", true},
    };
    for (const auto& c : cases) {
        // type leaves each field with Return, so a value is judged as it would be saved: 0 to 1440
        // for the lead, 0 to 23 for the hour, and up to 365 birthday days.
        type(c.field, QString::fromLatin1(c.text));
        EXPECT_EQ(shownWrong(c.field), c.wrong) << c.field << " " << c.text;
    }
}
