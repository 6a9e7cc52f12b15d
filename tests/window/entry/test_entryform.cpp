// The tab "Neuer Termin" under the offscreen platform, driven by keys and mouse clicks: the
// masks of the date and time fields, the kind layouts, the add with each of its refusals, the
// lines it writes and how they read back, and the target list.
#include "appointments/textfile.h"
#include "calendar/markcalendar.h"
#include "messages/messages.h"
#include "support/windowfixture.h"
#include "window/entry/tmaskedital.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <optional>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace pindor;
using testing_support::readAll;
using testing_support::typeKeys;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

using Sounds = std::vector<std::string>;
const Sounds NoSound;
const Sounds Beep{"beep"};
const Sounds Warning{"warningBeep"};

class EntryFormTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Every test that checks that nothing was written compares the main file with exactly this
        // one line, ended by CR LF. The settings are written after it.
        writeAll(mainFile(), "10.05.2012! Heute im Plan\r\n");
        writeSettings();
    }

    // The name is joined to programDir with no separator, so programDir must already end with one.
    QString mainFile() const { return programDir + "Pindor.ini"; }

    // Opens the window and clicks the tab "Neuer Termin".
    TTermine& openEntryTab()
    {
        // Focus checks such as hasFocus and focusWidget only report widgets of the active window,
        // so the test waits for activation. processEvents then lets pending show events finish
        // before the tab is clicked.
        create().show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
        clickTab(1);
        // Sounds made while the window opens are dropped, so each test compares only the sounds
        // its own steps produced.
        sounds.events.clear();
        return *window;
    }

    void clickTab(int index)
    {
        // The click lands on the centre of the tab's rectangle, so the switch runs through the
        // bar's mouse handling, as a user's click would, instead of setting the index directly.
        QTabBar* bar = child<QTabWidget>("PC")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // Each accessor looks its control up again by object name on every call, so no pointer is held
    // across a second openEntryTab.
    TMaskEditAL* date() { return child<TMaskEditAL>("NDate"); }
    TMaskEditAL* time() { return child<TMaskEditAL>("NTime"); }
    QLineEdit* text() { return child<QLineEdit>("EditText"); }
    QLineEdit* offset() { return child<QLineEdit>("EditOffset"); }
    QComboBox* kinds() { return child<QComboBox>("ComboArt"); }
    QComboBox* variables() { return child<QComboBox>("tVariable"); }
    QComboBox* targets() { return child<QComboBox>("ctFiles"); }
    QString hint() { return child<QLabel>("LBHint")->text(); }

    // A field that already holds text gets new text.
    void replaceIn(QLineEdit* field, const QString& keys)
    {
        // The click four pixels from the left gives the field the focus the way a user would.
        // Select-all and Delete then empty it, so the typed keys replace the old text instead of
        // adding to it.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeKeys(field, keys);
    }

    void clickOk()
    {
        auto* ok = child<QPushButton>("BtnOK");
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    }

    // Alt+E, the button's accelerator, from wherever the focus is.
    void pressAltE()
    {
        // Because the key goes to the focused widget, the accelerator is tried from inside the
        // field being edited. AcceleratorFromInsideTheFieldsChecksThemFirst relies on this path.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QTest::qWait(150);  // the accelerator animates the button before it clicks
    }

    // Fills the form for one add with the date typed into the date field.
    void fill(int kind, const QString& dateKeys, const QString& textKeys)
    {
        // The kind is set first because it decides whether the date must carry a year. Leaving the
        // date then runs its check before the text is replaced.
        kinds()->setCurrentIndex(kind);
        typeInto(date(), dateKeys);
        leave(date());
        replaceIn(text(), textKeys);
    }

    bool treeShows(const QString& text)
    {
        // A row matches when any of its texts contains the given text, so part of a longer line is
        // enough.
        const QStringList texts = treeTexts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const QString& t) { return t.contains(text); });
    }

    // The stand-in for "In der Termineingabe bleiben" of the configuration tab.
    void stayOnTab(bool stay)
    {
        // The box is found by object name. When the window has none, one is made as the window's
        // child, so the window frees it and a later call reuses it.
        auto* box = window->findChild<QCheckBox*>(QStringLiteral("kfEinzelneTermineingabe"));
        if (!box) {
            box = new QCheckBox(window.get());
            box->setObjectName(QStringLiteral("kfEinzelneTermineingabe"));
        }
        box->setChecked(stay);
    }
};

// ---- the masks ----------------------------------------------------------------------------

TEST_F(EntryFormTest, DateWithoutYearIsCompletedForKindsThatTakeIt)
{
    // Kinds 0, 2 and 7 take a date without a year, and the mask shows XXXX in its place. A letter
    // such as the one in "24a12" is simply dropped.
    const struct {
        int kind;
        const char* keys;
        const char* completed;
    } cases[] = {
        {0, "1.1.", "01.01.XXXX"},   {2, "1.1.", "01.01.XXXX"},   {7, "1.1.", "01.01.XXXX"},
        {0, "241220", "24.12.XXXX"}, {0, "2412+*", "24.12.XX__"}, {0, "24-12/2", "24.12.2___"},
        {0, "24a12", "24.12.____"},
    };
    openEntryTab();
    for (const auto& c : cases) {
        kinds()->setCurrentIndex(c.kind);
        date()->clear();
        typeInto(date(), c.keys);
        // An underscore marks a mask position still empty, so these cases are compared as typed,
        // before the field is left and checked.
        if (QString(c.completed).contains(u'_')) {
            // What the mask holds before the field is left.
            EXPECT_EQ(date()->displayText(), c.completed) << c.keys;
            continue;
        }
        // Leaving the field completes the date. For "1.1." each digit before a dot gets a leading
        // zero and the missing year becomes XXXX.
        leave(date());
        EXPECT_EQ(date()->fieldText(), c.completed) << c.keys;
        EXPECT_EQ(hint(), "") << c.keys;
        // An accepted date passes the focus on, so the field no longer holds it, and no hint is
        // shown.
        EXPECT_FALSE(date()->hasFocus()) << c.keys;
    }
    EXPECT_EQ(sounds.events, NoSound);
}

TEST_F(EntryFormTest, LeavingTheDateWithAValueTheKindCannotTakeIsRefused)
{
    // Kind 1 needs a full calendar date, so both cases are refused on leaving. The first lacks a
    // year and the second names 31 April.
    const struct {
        const char* name;
        const char* keys;
        const char* shown;
        const char* hint;
    } cases[] = {
        {"YearMissingWhereTheKindNeedsOne", "2412", "24.12.XXXX",
         "Der Termintyp erfordert ein vollständiges Datum!"},
        {"NoCalendarDate", "31042024", "31.04.2024", "Gültiges Datum erforderlich!"},
    };
    for (const auto& c : cases) {
        openEntryTab();
        kinds()->setCurrentIndex(1);
        // The sounds are cleared after the kind is chosen, so only the beep of the check on
        // leaving is counted.
        sounds.events.clear();
        typeInto(date(), c.keys);
        leave(date());
        EXPECT_EQ(date()->fieldText(), c.shown) << c.name;
        EXPECT_EQ(hint(), c.hint) << c.name;
        // A refused date keeps the focus and beeps once, the opposite of the accepted cases above.
        EXPECT_TRUE(date()->hasFocus()) << c.name;
        EXPECT_EQ(sounds.events, Beep) << c.name;
    }
}

TEST_F(EntryFormTest, UntouchedFieldsGetTodayAndNoTime)
{
    openEntryTab();
    // Leaving an untouched date fills in today, which the fixture makes 10.05.2012. An untouched
    // time stays its empty mask: blank hours and minutes around the colon.
    typeInto(date(), "");
    leave(date());
    EXPECT_EQ(date()->fieldText(), "10.05.2012");
    typeInto(time(), "");
    leave(time());
    EXPECT_EQ(time()->fieldText(), "  :  ");
    EXPECT_EQ(sounds.events, NoSound);
}

// Short input as people type it: a digit alone before a separator is that digit.
TEST_F(EntryFormTest, TypedDateAndTimeAreReadAsMeant)
{
    const struct {
        const char* field;
        int kind;
        const char* keys;
        const char* completed;
        const char* hint;  // empty: accepted, and the focus moves on
    } cases[] = {
        {"NDate", 0, "1.1.", "01.01.XXXX", ""},
        {"NDate", 1, "1.1.2027", "01.01.2027", ""},
        {"NDate", 1, "9.12.2026", "09.12.2026", ""},
        {"NDate", 1, "24.1.2026", "24.01.2026", ""},
        {"NDate", 1, "3-7-2026", "03.07.2026", ""},
        {"NDate", 1, "31.4.2026", "31.04.2026", "Gültiges Datum erforderlich!"},
        {"NDate", 1, "1.1.", "01.01.XXXX", "Der Termintyp erfordert ein vollständiges Datum!"},
        {"NTime", 0, "9:30", "09:30", ""},
        {"NTime", 0, "9.30", "09:30", ""},
        {"NTime", 0, "0930", "09:30", ""},
        {"NTime", 0, "9:3", "09:30", ""},
        {"NTime", 0, "12:5", "12:50", ""},
        {"NTime", 0, "930", "93:00", "Fehlerhafte Zeitangabe"},
        {"NTime", 0, "25:00", "25:00", "Fehlerhafte Zeitangabe"},
    };
    for (const auto& c : cases) {
        openEntryTab();
        kinds()->setCurrentIndex(c.kind);
        auto* field = child<TMaskEditAL>(c.field);
        typeInto(field, c.keys);
        leave(field);
        // Traced examples: in "9:3" the colon pads the hour to 09 and the single minute digit
        // counts as tens, giving 09:30. "930" has no separator, so the digits fill from the left
        // to 93:00, which is refused.
        EXPECT_EQ(field->fieldText(), c.completed) << c.field << " " << c.keys;
        EXPECT_EQ(hint(), c.hint) << c.field << " " << c.keys;
        // The expression *c.hint != 0 is true for a non-empty hint. A refused value keeps the
        // focus and beeps once; an accepted one moves on in silence.
        EXPECT_EQ(field->hasFocus(), *c.hint != 0) << c.field << " " << c.keys;
        EXPECT_EQ(sounds.events, *c.hint ? Beep : NoSound) << c.field << " " << c.keys;
    }
}

TEST_F(EntryFormTest, KeyTheMaskDoesNotTakeBeeps)
{
    openEntryTab();
    typeInto(date(), "24122024");
    sounds.events.clear();
    QTest::keyClick(date(), Qt::Key_5);  // the field is full
    EXPECT_EQ(sounds.events, Beep);
    QTest::keyClick(date(), Qt::Key_Q);  // dropped by the filter: no sound
    EXPECT_EQ(sounds.events, Beep);
    // Neither rejected key changed the eight digits already in the mask.
    EXPECT_EQ(date()->fieldText(), "24.12.2024");
}

TEST_F(EntryFormTest, EnterInTheMaskedFieldsDoesNothingButInTheTextAdds)
{
    openEntryTab();
    kinds()->setCurrentIndex(1);
    typeInto(date(), "12052012");
    // Return in the date and keypad Enter in the time are separate keys, and both are tried.
    // Neither adds anything, and the time field keeps the focus.
    QTest::keyClick(date(), Qt::Key_Return);
    typeInto(time(), "1800");
    QTest::keyClick(time(), Qt::Key_Enter);
    EXPECT_EQ(readAll(mainFile()), "10.05.2012! Heute im Plan\r\n");
    EXPECT_TRUE(time()->hasFocus());

    // Return in the text field adds a line with the date and time typed above. The time is written
    // as an &time= suffix after the text.
    replaceIn(text(), "Bescherung");
    QTest::keyClick(text(), Qt::Key_Return);
    EXPECT_EQ(readAll(mainFile()),
              "10.05.2012! Heute im Plan\r\n12.05.2012! Bescherung&time=18:00\r\n");
}

// ---- kind layouts, variables and targets ---------------------------------------------------

TEST_F(EntryFormTest, KindLayouts)
{
    openEntryTab();
    auto* offsetLabel = child<QLabel>("LabelOffset");
    auto* monthly = child<QWidget>("pNTMonat");
    // Per kind, the table gives the date label, the offset label and its preset text (empty means
    // hidden), the monthly panel, the variable list and the start of the tip.
    const struct {
        int kind;
        const char* dateLabel;
        const char* offsetLabel;  // empty: hidden
        const char* offsetText;
        bool monthly;
        bool variables;
        const char* tipStart;
    } cases[] = {
        {0, "Datum", "", "", false, true, "Datum mit Jahreszahl"},
        {1, "Datum", "", "", false, true, "Der Text wird"},
        {2, "Datum", "", "", false, true, "Mit Jahreszahl"},
        {3, "Datum", "Offset:", "+0", false, true, "Vom Datum"},
        {4, "Datum", "Dauer:", "+0", false, true, "»Ab« Datum"},
        {5, "Datum", "Alle:", "7", false, true, "Ab Datum  »alle«"},
        {6, "ab dem", "", "", true, true, "Ab Datum jeden"},
        {7, "Datum", "", "", false, false, "Neue Variable"},
    };
    for (const auto& c : cases) {
        // The kind is switched without reopening the tab, so each layout must follow the change
        // directly. The time field stays visible for all eight kinds.
        kinds()->setCurrentIndex(c.kind);
        EXPECT_EQ(child<QLabel>("lbNDate")->text(), c.dateLabel) << c.kind;
        EXPECT_EQ(offsetLabel->isVisible(), *c.offsetLabel != 0) << c.kind;
        EXPECT_EQ(offset()->isVisible(), *c.offsetLabel != 0) << c.kind;
        if (*c.offsetLabel) {
            EXPECT_EQ(offsetLabel->text(), c.offsetLabel) << c.kind;
            EXPECT_EQ(offset()->text(), c.offsetText) << c.kind;
        }
        EXPECT_EQ(monthly->isVisible(), c.monthly) << c.kind;
        EXPECT_EQ(variables()->isVisible(), c.variables) << c.kind;
        EXPECT_TRUE(child<QLabel>("Tipp")->text().startsWith(c.tipStart)) << c.kind;
        EXPECT_TRUE(time()->isVisible()) << c.kind;
    }
}

TEST_F(EntryFormTest, FirstShowingChoosesTheDefaultKindAndTheFirstMonthlyItems)
{
    // NewDefault=4 makes the form start on kind 4. The three monthly lists start on their first
    // items.
    writeSettings("NewDefault=4\r\n");
    openEntryTab();
    EXPECT_EQ(kinds()->currentIndex(), 4);
    EXPECT_EQ(child<QComboBox>("cNTMon")->currentText(), "Monat");
    EXPECT_EQ(child<QComboBox>("cNTWo")->currentText(), "ersten");
    EXPECT_EQ(child<QComboBox>("cNTTag")->currentText(), "Montag");
    EXPECT_EQ(variables()->count(), 2);  // the empty item and REMINDER
    EXPECT_EQ(variables()->itemText(1), "REMINDER");
}

TEST_F(EntryFormTest, LastKindIsKeptWithoutADefault)
{
    openEntryTab();
    EXPECT_EQ(kinds()->currentIndex(), 0);
    // Without a NewDefault setting, the kind last chosen is kept when the user leaves the tab and
    // comes back.
    kinds()->setCurrentIndex(3);
    clickTab(0);
    clickTab(1);
    EXPECT_EQ(kinds()->currentIndex(), 3);
}

TEST_F(EntryFormTest, ChoosingAVariableHidesTheDate)
{
    openEntryTab();
    // Item 1 is REMINDER, the first name after the empty item. A chosen variable takes the date's
    // place, so the date and its label are hidden.
    variables()->setCurrentIndex(1);
    EXPECT_FALSE(date()->isVisible());
    EXPECT_FALSE(child<QLabel>("lbNDate")->isVisible());
    variables()->setCurrentIndex(0);
    EXPECT_TRUE(date()->isVisible());
}

// REMINDER is defined for every file read, and a name may be defined twice: each is offered once.
TEST_F(EntryFormTest, EachVariableIsOfferedOnce)
{
    // MESSE is defined both in the main file and in the loaded Firma.ini. The list still holds it
    // once, upper-cased, after the empty item and REMINDER.
    writeAll(programDir + "Firma.ini", "01.06.2012=Messe\r\n");
    writeAll(mainFile(), "LOAD=Firma.ini\r\n20.05.2012=Messe\r\n10.05.2012! Heute im Plan\r\n");
    openEntryTab();
    QStringList offered;
    for (int i = 0; i < variables()->count(); ++i)
        offered << variables()->itemText(i);
    EXPECT_EQ(offered, QStringList({"", "REMINDER", "MESSE"}));
}

// "Variable anlegen" needs a date of its own: choosing it brings the date field back.
TEST_F(EntryFormTest, NewVariableKindClearsTheChosenVariable)
{
    openEntryTab();
    variables()->setCurrentIndex(1);
    ASSERT_FALSE(date()->isVisible());
    // Choosing kind 7 resets the variable to the empty item, so the date field returns and the new
    // variable takes the typed date.
    kinds()->setCurrentIndex(7);
    EXPECT_EQ(variables()->currentIndex(), 0);
    EXPECT_TRUE(date()->isVisible());
    typeInto(date(), "20052012");
    leave(date());
    replaceIn(text(), "Messe");
    clickOk();
    EXPECT_EQ(hint(), "");
    // The line for a new variable is the date, an equals sign and the text: 20.05.2012=Messe.
    EXPECT_TRUE(readAll(mainFile()).endsWith("20.05.2012=Messe\r\n"));
}

TEST_F(EntryFormTest, TargetListShownOnlyForSeveralFiles)
{
    // With a single file there is nothing to choose, so the list and its label stay hidden, though
    // the list still names the main file.
    openEntryTab();
    EXPECT_FALSE(targets()->isVisible());
    EXPECT_FALSE(child<QLabel>("lbFiles")->isVisible());
    EXPECT_EQ(targets()->currentText(), "Pindor.ini");

    writeAll(programDir + "Firma.ini", "Termindatei für Pindor\r\n");
    writeAll(mainFile(), "LOAD=Firma.ini\r\n10.05.2012! Heute im Plan\r\n");
    // After the reload the tab is left and entered again, and then the list offers both files. The
    // main file stays preselected.
    window->document().reload();
    clickTab(0);
    clickTab(1);
    EXPECT_TRUE(targets()->isVisible());
    EXPECT_TRUE(child<QLabel>("lbFiles")->isVisible());
    EXPECT_EQ(targets()->count(), 2);
    EXPECT_EQ(targets()->currentText(), "Pindor.ini");
}

TEST_F(EntryFormTest, CalendarDoubleClickOpensTheTabWithThatDay)
{
    writeSettings("NewDefault=5\r\n");
    openEntryTab();
    // The offset and the text get values first, so the checks after the double click show what
    // opening the tab with a day resets and what it keeps.
    offset()->setText("14");
    replaceIn(text(), "alt");
    clickTab(0);
    auto* calendar = child<TMarkCalendar>("Calendar1");
    QRect cell;
    // The search runs from row 1 on and stops at the first cell captioned 22. In the month shown,
    // that cell is 22.05.2012.
    for (int row = 1; row < calendar->rowCount() && cell.isNull(); ++row) {
        for (int col = 0; col < calendar->colCount(); ++col) {
            if (calendar->CellCaption(col, row) == "22")
                cell = calendar->cellRect(col, row);
        }
    }
    ASSERT_FALSE(cell.isNull());
    // A single click selects the day, and the double click then opens the entry tab with that
    // date.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(calendar, Qt::LeftButton, {}, cell.center());

    EXPECT_EQ(child<QTabWidget>("PC")->currentWidget()->objectName(), "pcNeu");
    EXPECT_EQ(date()->fieldText(), "22.05.2012");
    EXPECT_EQ(text()->text(), "");
    EXPECT_EQ(kinds()->currentIndex(), 5);
    EXPECT_EQ(offset()->text(), "+0");  // the kind did not change, so its layout stayed
}

// Return on a day of the calendar does what a double click does.
TEST_F(EntryFormTest, ReturnOnACalendarDayOpensTheTabWithThatDay)
{
    // The calendar is on the tab shown first, so the window is only opened and activated, without
    // going to the entry tab.
    create().show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* calendar = child<TMarkCalendar>("Calendar1");
    calendar->setFocus();
    QTest::keyClick(calendar, Qt::Key_Down);  // a week on: 17 May
    QTest::keyClick(calendar, Qt::Key_Return);
    EXPECT_EQ(child<QTabWidget>("PC")->currentWidget()->objectName(), "pcNeu");
    EXPECT_EQ(date()->fieldText(), "17.05.2012");
}

// ---- the add ------------------------------------------------------------------------------

TEST_F(EntryFormTest, OneLinePerKindIsWrittenAndShownAtOnce)
{
    const struct {
        int kind;
        const char* date;
        const char* offset;
        const char* text;
        const char* line;
        const char* shown;  // a text the tree then shows
    } cases[] = {
        {0, "1505xxxx", "", "Jährlich", "15.05.XXXX Jährlich", "Jährlich"},
        {1, "12052012", "", "Einmal", "12.05.2012! Einmal", "Einmal"},
        {2, "1305xxxx", "", "Feier", "13.05.XXXX# Feier", "Feier"},
        {3, "11052012", "2", "Projekt", "11.05.2012+2 Projekt", "Projekt"},
        {4, "14052012", "-2", "Zeitraum", "14.05.2012$-2 Zeitraum", "Zeitraum"},
        {5, "10052012", "-7", "Zyklus", "10.05.2012*7 Zyklus", "Zyklus"},
        {6, "01052012", "", "Monatlich", "01.05.2012%3A1 Monatlich", "Monatlich"},
        {7, "20052012", "", "Messe,1", "20.05.2012=Messe,1", ""},
    };
    openEntryTab();
    // Staying on the tab lets all eight adds run in the same form. The expected file grows by one
    // CR LF line per case.
    stayOnTab(true);
    QByteArray expected = readAll(mainFile());
    for (const auto& c : cases) {
        fill(c.kind, c.date, c.text);
        if (*c.offset)
            replaceIn(offset(), c.offset);
        // The monthly kind takes the third item of the week list; the other two lists keep their
        // first items.
        if (c.kind == 6)
            child<QComboBox>("cNTWo")->setCurrentIndex(2);
        // Kind 5 drops the sign of its count, so -7 is written as *7. Kind 4 keeps its minus,
        // giving $-2, and kind 3 its plus, giving +2.
        clickOk();
        expected += QByteArray(c.line) + "\r\n";
        EXPECT_EQ(readAll(mainFile()), expected) << c.kind;
        EXPECT_EQ(hint(), "") << c.kind;
        // A variable line has no row in the tree, so that case has no text to look for.
        if (*c.shown) {
            EXPECT_TRUE(treeShows(c.shown)) << c.kind << treeTexts().join('|').toStdString();
        }
    }
    // The MESSE defined by the last case lands at index 2, after the empty item and REMINDER.
    EXPECT_EQ(variables()->findText("MESSE"), 2);
    EXPECT_EQ(sounds.events, NoSound);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EntryFormTest, AddReturnsToThePreviewUnlessTheUserStays)
{
    openEntryTab();
    fill(1, "12052012", "Zurück");
    clickOk();
    // Without the stay box the add switches back to the preview tab. Its status shows both
    // appointments within the thirty days from 10.05.2012.
    EXPECT_EQ(child<QTabWidget>("PC")->currentWidget()->objectName(), "pcTermine");
    EXPECT_TRUE(treeShows("Zurück"));
    EXPECT_EQ(child<QLabel>("SBarPanel0")->text(),
              "2 Termine vom 10.05.2012 bis 09.06.2012 ( 30 Tage)");
}

TEST_F(EntryFormTest, StayingKeepsTheFieldsAndOffersTheNewVariable)
{
    openEntryTab();
    stayOnTab(true);
    fill(7, "20052012", "Messe,1");
    typeInto(time(), "0930");
    // With the stay box every field keeps what was typed, including the time 09:30, and the new
    // variable is offered at once.
    clickOk();
    EXPECT_EQ(child<QTabWidget>("PC")->currentWidget()->objectName(), "pcNeu");
    EXPECT_EQ(date()->fieldText(), "20.05.2012");
    EXPECT_EQ(time()->fieldText(), "09:30");
    EXPECT_EQ(text()->text(), "Messe,1");
    EXPECT_EQ(kinds()->currentIndex(), 7);
    EXPECT_NE(variables()->findText("MESSE"), -1);
}

TEST_F(EntryFormTest, VariableInPlaceOfTheDate)
{
    writeAll(mainFile(), "20.05.2012=Messe\r\n");
    openEntryTab();
    kinds()->setCurrentIndex(3);
    variables()->setCurrentIndex(variables()->findText("MESSE"));
    replaceIn(offset(), "-20");
    replaceIn(text(), "Kunden anschreiben");
    clickOk();
    // The chosen variable takes the date's place, so the line starts with its name followed by the
    // offset: MESSE-20.
    EXPECT_EQ(readAll(mainFile()), "20.05.2012=Messe\r\nMESSE-20 Kunden anschreiben\r\n");
}

TEST_F(EntryFormTest, EachRefusalShowsItsHintMovesTheFocusAndWritesNothing)
{
    const struct {
        const char* name;
        int kind;
        bool variable;
        const char* dateKeys;  // nullptr: the date field is not touched
        const char* offset;    // nullptr: left as the kind puts it
        const char* text;
        const char* hint;
        const char* focus;  // object name; empty: wherever it was
    } cases[] = {
        {"NoText", 0, false, "24122012", nullptr, "   ", "Gültiger Meldungstext erforderlich!",
         "EditText"},
        {"NoDate", 0, false, nullptr, nullptr, "Text", "Gültiges Datum erforderlich!", "NDate"},
        {"VariableByVariable", 7, true, nullptr, nullptr, "Neu",
         "Eine neue Variable kann nicht von einer vorhandenen abhängig sein.\nBitte legen Sie für "
         "die neue Variable ein eindeutiges Datum fest.",
         ""},
        {"NoOffset", 3, false, "24122012", "", "Text", "Gültiger Terminoffset erforderlich!", ""},
        {"RepeatNotANumber", 5, false, "24122012", "x7", "Text",
         "Gültiger Terminoffset erforderlich!", "EditOffset"},
        {"ProjectOffsetNotANumber", 3, false, "24122012", "+abc", "Text",
         "Gültiger Terminoffset erforderlich!", "EditOffset"},
        {"PeriodNotANumber", 4, false, "24122012", "3 Tage", "Text",
         "Gültiger Terminoffset erforderlich!", "EditOffset"},
        {"RepeatZero", 5, false, "24122012", "-0", "Text",
         "Eine \"nullfache\" Wiederholung ist sinnlos.\nBitte korrigieren Sie das entsprechend.",
         "EditOffset"},
    };
    for (const auto& c : cases) {
        // Each case reaches the add through the accelerator. A refusal plays the warning, writes
        // nothing, opens no box, and moves the focus to the control named or leaves it where it
        // was.
        openEntryTab();
        kinds()->setCurrentIndex(c.kind);
        if (c.variable)
            variables()->setCurrentIndex(1);
        if (c.dateKeys) {
            typeInto(date(), c.dateKeys);
            leave(date());
        }
        if (c.offset)
            replaceIn(offset(), c.offset);
        replaceIn(text(), c.text);
        // The focus before the add is kept for cases whose expected focus is empty, because those
        // refusals leave it where it was.
        QWidget* before = QApplication::focusWidget();
        sounds.events.clear();
        pressAltE();
        EXPECT_EQ(hint(), c.hint) << c.name;
        EXPECT_EQ(sounds.events, Warning) << c.name;
        EXPECT_EQ(readAll(mainFile()), "10.05.2012! Heute im Plan\r\n") << c.name;
        const QString focus = QApplication::focusWidget()->objectName();
        EXPECT_EQ(focus, *c.focus ? QString(c.focus) : before->objectName()) << c.name;
        EXPECT_TRUE(messages.shown.empty()) << c.name;
    }
}

// A hint stays while the control it is about is wrong, and goes as soon as that control is right.
TEST_F(EntryFormTest, HintGoesWhenItsControlBecomesValid)
{
    // retype selects the whole field and types over it without clicking. The focus stays inside,
    // so the hint is rechecked while typing, not on leaving.
    const auto retype = [](QLineEdit* field, const char* keys) {
        field->selectAll();
        QTest::keyClicks(field, keys);
    };
    const struct {
        const char* name;
        std::function<void()> refuse;  // leaves a hint
        std::function<void()> stillWrong;
        std::function<void()> mend;
    } cases[] = {
        {"DateOnLeaving",
         [&] {
             kinds()->setCurrentIndex(1);
             typeInto(date(), "31042012");
             leave(date());
         },
         [&] { retype(date(), "3104"); }, [&] { retype(date(), "30042012"); }},
        {"YearForTheKind",
         [&] {
             kinds()->setCurrentIndex(1);
             typeInto(date(), "2412");
             leave(date());
         },
         [&] { kinds()->setCurrentIndex(3); }, [&] { kinds()->setCurrentIndex(0); }},
        {"TimeOnLeaving",
         [&] {
             typeInto(time(), "2500");
             leave(time());
         },
         [&] { retype(time(), "24"); }, [&] { retype(time(), "2300"); }},
        {"TextOnAdd",
         [&] {
             fill(1, "12052012", "   ");
             clickOk();
         },
         [&] { replaceIn(text(), "  "); }, [&] { replaceIn(text(), "Bericht"); }},
        {"OffsetOnAdd",
         [&] {
             fill(3, "12052012", "Bericht");
             replaceIn(offset(), "+abc");
             clickOk();
         },
         [&] { replaceIn(offset(), "+"); }, [&] { replaceIn(offset(), "+5"); }},
        {"CharacterTheFileCannotHold",
         [&] {
             // The hint in CharacterTheFileCannotHoldIsRefused names this file's encoding as
             // Windows-1252, which cannot hold the snowman in the text.
             writeAll(mainFile(),
                      "10.05.2012! M\xfc"
                      "ller\r\n");
             window->document().reload();
             fill(1, "12052012", QString::fromUtf8("Schneemann \u2603"));
             clickOk();
         },
         [&] { text()->setText(QString::fromUtf8("Schneemann \u2603!")); },
         [&] { text()->setText("Schneemann"); }},
    };
    for (const auto& c : cases) {
        openEntryTab();
        // Each hint must survive a change that is still wrong and go at the first change that
        // makes its control valid. For YearForTheKind, kind 3 still needs a year while kind 0 does
        // not.
        c.refuse();
        const QString refusal = hint();
        ASSERT_FALSE(refusal.isEmpty()) << c.name;
        c.stillWrong();
        EXPECT_EQ(hint(), refusal) << c.name;
        c.mend();
        EXPECT_EQ(hint(), "") << c.name;
    }
}

TEST_F(EntryFormTest, TextOfBlanksIsEmptiedAndOffsetGetsItsSign)
{
    openEntryTab();
    // The blank text is refused before the offset is touched, and the refusal empties the text. On
    // the next add the text is trimmed and the offset 5 gains its sign, +5.
    fill(3, "24122012", "   ");
    replaceIn(offset(), "5");
    clickOk();
    EXPECT_EQ(text()->text(), "");
    EXPECT_EQ(offset()->text(), "5");  // the refusal came before the sign
    replaceIn(text(), " Bericht ");
    clickOk();
    EXPECT_EQ(text()->text(), "Bericht");
    EXPECT_EQ(offset()->text(), "+5");
    EXPECT_TRUE(readAll(mainFile()).endsWith("24.12.2012+5 Bericht\r\n"));
}

TEST_F(EntryFormTest, AcceleratorFromInsideTheFieldsChecksThemFirst)
{
    openEntryTab();
    kinds()->setCurrentIndex(1);
    replaceIn(text(), "Text");
    // The date is typed but not left, so the accelerator must run the date's own check first.
    // 31.02.2012 is no date, so it beeps as on leaving and keeps the focus.
    typeInto(date(), "31022012");
    pressAltE();
    EXPECT_EQ(hint(), "Gültiges Datum erforderlich!");
    EXPECT_TRUE(date()->hasFocus());
    EXPECT_EQ(sounds.events, Beep);

    date()->selectAll();
    QTest::keyClicks(date(), "28022012");
    // With the date mended, the same path checks the time next. 25:00 is refused and the file
    // stays unchanged.
    typeInto(time(), "2500");
    sounds.events.clear();
    pressAltE();
    EXPECT_EQ(hint(), "Fehlerhafte Zeitangabe");
    EXPECT_TRUE(time()->hasFocus());
    EXPECT_EQ(readAll(mainFile()), "10.05.2012! Heute im Plan\r\n");
}

TEST_F(EntryFormTest, ClickWhileTheDateIsInvalidDoesNotAdd)
{
    openEntryTab();
    kinds()->setCurrentIndex(1);
    replaceIn(text(), "Text");
    typeInto(date(), "31022012");
    // The mouse click takes the focus from the date, whose check then refuses it. The add never
    // runs, so no warning follows the beep.
    clickOk();
    EXPECT_EQ(hint(), "Gültiges Datum erforderlich!");
    EXPECT_TRUE(date()->hasFocus());
    EXPECT_EQ(sounds.events, Beep);  // the field's check alone
    EXPECT_EQ(readAll(mainFile()), "10.05.2012! Heute im Plan\r\n");

    date()->selectAll();
    QTest::keyClicks(date(), "28022012");
    clickOk();
    EXPECT_TRUE(readAll(mainFile()).endsWith("28.02.2012! Text\r\n"));
}

TEST_F(EntryFormTest, DateWithoutYearKeptWhileSwitchingKindIsRefused)
{
    openEntryTab();
    fill(0, "2412", "Text");
    EXPECT_EQ(date()->fieldText(), "24.12.XXXX");
    // The year-less date was accepted for kind 0 when the field was left. After the switch to kind
    // 1 only the add's own check catches it, with the warning instead of the field's beep.
    kinds()->setCurrentIndex(1);
    clickOk();
    EXPECT_EQ(hint(), "Der Termintyp erfordert ein vollständiges Datum!");
    EXPECT_TRUE(date()->hasFocus());
    EXPECT_EQ(sounds.events, Warning);
    EXPECT_EQ(readAll(mainFile()), "10.05.2012! Heute im Plan\r\n");
}

TEST_F(EntryFormTest, MissingTargetIsReportedInABoxAndNothingIsCreated)
{
    writeAll(programDir + "Firma.ini", "Termindatei für Pindor\r\n");
    // Loading Firma.ini gives the form two files, so the editable target list can name a third
    // that does not exist.
    writeAll(mainFile(), "LOAD=Firma.ini\r\n");
    TTermine& w = openEntryTab();
    fill(1, "12052012", "Text");
    targets()->setEditText("Fehlt.ini");
    // The count is read just before the add, so a reload caused by the add shows as a difference
    // of exactly one.
    const int evaluations = w.document().evaluationCount();
    clickOk();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Die Termindatei wurde nicht gefunden!");
    EXPECT_EQ(sounds.events, Warning);
    EXPECT_FALSE(QFile::exists(programDir + "Fehlt.ini"));
    EXPECT_EQ(w.document().evaluationCount(), evaluations);  // no reload
}

TEST_F(EntryFormTest, FailedWriteIsReportedAndTheFilesAreReadAgain)
{
    // A file that reads but refuses every write, whatever the rights of the user.
    ASSERT_TRUE(QFile::link("/proc/version", programDir + "Kaputt.ini"));
    TTermine& w = openEntryTab();
    fill(1, "12052012", "Text");
    targets()->setEditText("Kaputt.ini");
    const int evaluations = w.document().evaluationCount();
    clickOk();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Der Termin konnte nicht eingefügt werden!");
    EXPECT_EQ(sounds.events, Warning);
    // A failed write reads the files again, one evaluation more. A missing target or a size
    // refusal leaves the count as it was.
    EXPECT_EQ(w.document().evaluationCount(), evaluations + 1);
}

TEST_F(EntryFormTest, AddThatWouldMakeTheFileUnreadableIsRefusedInABox)
{
    QFile full(programDir + "Voll.ini");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    // The file is four bytes below the limit. The line "12.05.2012! Text" with CR LF needs
    // eighteen, so appending would pass the limit; it is refused before writing and the size
    // stays.
    ASSERT_TRUE(full.resize(MaxAppointmentFileBytes - 4));  // sparse: no disk used
    full.close();
    TTermine& w = openEntryTab();
    fill(1, "12052012", "Text");
    targets()->setEditText("Voll.ini");
    const int evaluations = w.document().evaluationCount();
    clickOk();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              loadMessage(u"ErrGroesse", {programDir + "Voll.ini", QStringLiteral("64")}));
    EXPECT_EQ(sounds.events, Warning);
    EXPECT_EQ(QFileInfo(programDir + "Voll.ini").size(), MaxAppointmentFileBytes - 4);
    EXPECT_EQ(w.document().evaluationCount(), evaluations);  // nothing was written
}

// ---- the target file's encoding ------------------------------------------------------------

TEST_F(EntryFormTest, AppendKeepsTheFilesEncoding)
{
    // Each appended line must come out in the encoding its case name gives. A last line without CR
    // LF first gets one, so the new line starts on its own.
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"Windows1252",
         "10.05.2012! M\xfc"
         "ller\r\n",
         "10.05.2012! M\xfc"
         "ller\r\n12.05.2012! Gr\xfc\xdf"
         "e\r\n"},
        {"Utf8",
         "10.05.2012! M\xc3\xbc"
         "ller\r\n",
         "10.05.2012! M\xc3\xbc"
         "ller\r\n12.05.2012! Gr\xc3\xbc\xc3\x9f"
         "e\r\n"},
        {"LastLineWithoutEnd", "10.05.2012! Ende", "10.05.2012! Ende\r\n12.05.2012! Grüße\r\n"},
    };
    for (const auto& c : cases) {
        writeAll(mainFile(), c.before);
        openEntryTab();
        stayOnTab(true);
        fill(1, "12052012", "Grüße");
        clickOk();
        EXPECT_EQ(readAll(mainFile()), c.after) << c.name;
        EXPECT_EQ(hint(), "") << c.name;
    }
}

TEST_F(EntryFormTest, CharacterTheFileCannotHoldIsRefused)
{
    writeAll(mainFile(),
             "10.05.2012! M\xfc"
             "ller\r\n");
    openEntryTab();
    fill(1, "12052012", QString::fromUtf8("Schneemann \u2603"));
    clickOk();
    // The hint names the character and the file's encoding. The focus goes to the text, and the
    // file keeps its bytes.
    EXPECT_EQ(hint(), QString::fromUtf8("Das Zeichen »\u2603« kann in der Termindatei "
                                        "(Windows-1252) nicht gespeichert werden.\nBitte ändern "
                                        "Sie den Text."));
    EXPECT_EQ(sounds.events, Warning);
    EXPECT_TRUE(text()->hasFocus());
    EXPECT_EQ(readAll(mainFile()),
              "10.05.2012! M\xfc"
              "ller\r\n");
}

TEST_F(EntryFormTest, IdleResetIsOffDuringTheAddAndBackAfterIt)
{
    writeSettings("Resettime=5\r\n");
    openEntryTab();
    fill(1, "12052012", "Text");
    auto* timer = child<QTimer>("ResetIdle");  // runs every Resettime seconds
    ASSERT_NE(timer, nullptr);
    // Resettime=5 in the settings gives an interval of 5000 milliseconds.
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(timer->isActive());
    // The add's own message box shows whether the reset was held while it ran.
    std::optional<bool> activeDuringTheAdd;
    // whileOpen runs while the message box is up, so it records the timer's state in the middle of
    // the add. Here the add ends in the missing-target box.
    messages.whileOpen = [&] { activeDuringTheAdd = timer->isActive(); };
    fill(1, "12052012", "Text");
    child<QComboBox>("ctFiles")->setEditText("Fehlt.ini");
    clickOk();
    ASSERT_TRUE(activeDuringTheAdd.has_value());
    EXPECT_FALSE(*activeDuringTheAdd);
    // After the box closes, the timer is running again.
    EXPECT_TRUE(timer->isActive());
}

TEST_F(EntryFormTest, FileButtonsAskForAFile)
{
    openEntryTab();
    for (const char* name : {"Laden", "btNeueDatei"}) {
        auto* button = child<QPushButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // Each button asks the recorded file dialogs once: Laden for an existing file, btNeueDatei for
    // a new one.
    ASSERT_EQ(fileDialogs.requests.size(), 2u);
    EXPECT_EQ(fileDialogs.requests[0].kind, RecordingFileDialogs::Kind::ChooseFile);
    EXPECT_EQ(fileDialogs.requests[1].kind, RecordingFileDialogs::Kind::ChooseNewFile);
}

// The tip and the hint are read by what they say: their text is their name (Qt reports each
// change of it while the name is not fixed), what they are is their description. A refusal also
// describes the control it is about, where the focus goes.
TEST_F(EntryFormTest, TipAndHintAreReadByTheirText)
{
    openEntryTab();
    auto* tip = child<QLabel>("Tipp");
    auto* hintLabel = child<QLabel>("LBHint");
    const auto accessible = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
    for (QLabel* label : {tip, hintLabel})
        EXPECT_TRUE(label->accessibleName().isEmpty()) << label->objectName().toStdString();
    EXPECT_EQ(accessible(tip)->text(QAccessible::Description), "Tipp");
    EXPECT_EQ(accessible(hintLabel)->text(QAccessible::Description), "Hinweis");

    kinds()->setCurrentIndex(5);
    // Choosing kind 5 changes the tip's text, and its accessible name follows at once.
    EXPECT_TRUE(accessible(tip)->text(QAccessible::Name).startsWith("Ab Datum  »alle«"));

    fill(1, "12052012", "Text");
    typeInto(time(), "2500");
    leave(time());
    // A refused time sets the hint and also becomes the time field's description. Retyping a valid
    // 23:00 clears both without leaving the field.
    EXPECT_EQ(accessible(hintLabel)->text(QAccessible::Name), "Fehlerhafte Zeitangabe");
    EXPECT_EQ(accessible(time())->text(QAccessible::Description), "Fehlerhafte Zeitangabe");

    time()->selectAll();
    QTest::keyClicks(time(), "2300");
    EXPECT_EQ(accessible(hintLabel)->text(QAccessible::Name), "");
    EXPECT_EQ(accessible(time())->text(QAccessible::Description), "");
}

TEST_F(EntryFormTest, EveryControlHasANameAndHelp)
{
    openEntryTab();
    for (const char* name :
         {"ComboArt", "tVariable", "NDate", "EditOffset", "NTime", "cNTWo", "cNTTag", "cNTMon",
          "EditText", "BtnOK", "ctFiles", "Laden", "btNeueDatei"}) {
        QWidget* control = child<QWidget>(name);
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
        // helpContext is a dynamic property. A missing one reads as 0, so this check also fails
        // for a control that lacks it.
        EXPECT_GT(control->property("helpContext").toInt(), 0) << name;
    }
}

// ---- the next dates while typing ---------------------------------------------------------

class EntryNextDatesTest : public EntryFormTest {
  protected:
    void SetUp() override
    {
        EntryFormTest::SetUp();
        // The clock is fixed, so every list of next dates below counts from 12.12.2026. The main
        // file defines only the variable OSTERN.
        clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));  // a Saturday
        writeAll(mainFile(), "28.03.2027=Ostern\r\n");
    }

    QLabel* nextDatesLine() { return child<QLabel>("lbNextDates"); }
    QString nextDates() { return nextDatesLine()->text(); }
};

TEST_F(EntryNextDatesTest, YearlyLineShowsItsDatesAsSoonAsTheFieldsMakeIt)
{
    const QString christmasEves =
        "Nächste Termine: Do 24.12.2026, Fr 24.12.2027, So 24.12.2028, Mo 24.12.2029, "
        "Di 24.12.2030";
    openEntryTab();
    kinds()->setCurrentIndex(0);
    typeInto(date(), "2412");
    EXPECT_EQ(nextDates(), "") << "the date is half typed and there is no text";
    typeKeys(date(), "xxxx");
    EXPECT_EQ(nextDates(), "") << "there is no text";
    typeInto(text(), "H");
    // From 12.12.2026 the next 24 December is still in 2026, so the five dates start there and
    // then go one year at a time.
    EXPECT_EQ(nextDates(), christmasEves);

    typeInto(time(), "18");
    EXPECT_EQ(nextDates(), "") << "the time is half typed";
    typeKeys(time(), "00");
    EXPECT_EQ(nextDates(), christmasEves);

    kinds()->setCurrentIndex(1);
    EXPECT_EQ(nextDates(), "") << "a one-off appointment needs a year";
    date()->clear();
    typeInto(date(), "16032012");
    // 16.03.2012 lies before the fixed day, so instead of a list the line says the appointment is
    // in the past.
    EXPECT_EQ(nextDates(), "Dieser Termin liegt in der Vergangenheit");
    date()->clear();
    typeInto(date(), "31022027");
    EXPECT_EQ(nextDates(), "") << "the form makes no line of a date that is none";

    // Read by what it says, described by what it is.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(nextDatesLine());
    EXPECT_EQ(line->text(QAccessible::Name), nextDates());
    EXPECT_EQ(line->text(QAccessible::Description), "Nächste Termine");
}

TEST_F(EntryNextDatesTest, MonthlyLineFollowsTheRuleChosen)
{
    openEntryTab();
    kinds()->setCurrentIndex(6);
    typeInto(date(), "01012026");
    leave(date());
    typeInto(text(), "Stammtisch");
    // The defaults give the first Monday of each month. The December one, 07.12.2026, is already
    // past on 12.12, so the list starts with 04.01.2027.
    EXPECT_EQ(nextDates(),
              "Nächste Termine: Mo 04.01.2027, Mo 01.02.2027, Mo 01.03.2027, Mo 05.04.2027, "
              "Mo 03.05.2027");
    // Down moves the week list to its second item. The second Monday of December, 14.12.2026, is
    // still ahead, so it comes first.
    QTest::keyClick(child<QComboBox>("cNTWo"), Qt::Key_Down);
    EXPECT_EQ(nextDates(),
              "Nächste Termine: Mo 14.12.2026, Mo 11.01.2027, Mo 08.02.2027, Mo 08.03.2027, "
              "Mo 12.04.2027");
    QTest::keyClick(child<QComboBox>("cNTMon"), Qt::Key_End);
    // End picks the month list's last item, and the dates then fall a year apart, each on the
    // second Monday of January.
    EXPECT_EQ(nextDates(),
              "Nächste Termine: Mo 11.01.2027, Mo 10.01.2028, Mo 08.01.2029, Mo 14.01.2030, "
              "Mo 13.01.2031");
}

TEST_F(EntryNextDatesTest, VariableLineCountsFromTheVariablesDateOfTheLatestLists)
{
    openEntryTab();
    kinds()->setCurrentIndex(3);
    variables()->setCurrentIndex(variables()->findText("OSTERN"));
    replaceIn(offset(), "+1");
    typeInto(text(), "Ostermontag");
    // Kind 3 counts from the variable's date: 28.03.2027 plus one day gives 29.03.2027.
    EXPECT_EQ(nextDates(), "Nächste Termine: Mo 29.03.2027");

    writeAll(mainFile(), "16.04.2028=Ostern\r\n");
    window->document().reload();
    // After the file moves OSTERN to 16.04.2028 and the document is reloaded, the line follows
    // without any new typing.
    EXPECT_EQ(nextDates(), "Nächste Termine: Mo 17.04.2028");
}

}  // namespace
