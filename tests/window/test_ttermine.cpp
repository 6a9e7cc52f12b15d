// The main window under the offscreen platform with a fixed clock and recording sounds and
// message boxes: activation, re-reading, month navigation, idle reset and closing.
#include "calendar/markcalendar.h"
#include "messages/messages.h"
#include "settings/inifile.h"
#include "settings/settings.h"
#include "support/windowfixture.h"
#include "window/idlereset.h"
#include "window/preview/monthnavigator.h"
#include "window/preview/previewtreeview.h"

#include <sys/stat.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace pindor;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

// The window loses the focus to another window and gets it back.
void reactivate(QWidget* window)
{
    // sendEvent delivers both events at once, so whatever the window does on activation has
    // finished when this returns. The deactivation comes first so that the activation follows a
    // loss of focus, as it does when the user switches back from another window.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(window, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
}

// Each test starts from a main file with three entries and the default settings. The expectations
// below take today to be Thursday, 10 May 2012.
class TTermineTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // There is an entry for today and one for two days later. The entry with "xxxx" in place
        // of a year comes back each year on 15 May; the first test shows it under "15.05." and
        // marked in May 2011 as well.
        writeAll(programDir + "Pindor.ini",
                 "10.05.2012! Heute im Plan\r\n"
                 "12.05.2012! Samstag\r\n"
                 "15.05.xxxx Jahrestag\r\n");
        writeSettings();
        // Like a real modal box, a box lets the window be activated while it is open.
        messages.whileOpen = [this] {
            if (boxOpenMs > 0)
                QTest::qWait(boxOpenMs);
            if (window)
                reactivate(window.get());
        };
    }

    // This is the day the calendar has selected. Month steps set it to the 1st of a month, while
    // the ways back to today set it to today itself.
    DayNumber selected() { return child<TMarkCalendar>("Calendar1")->CalendarDate(); }

    // The default of 0 skips the wait, so the box closes at once.
    int boxOpenMs = 0;  // how long the user takes to close a box
};

}  // namespace

TEST_F(TTermineTest, FirstShowingEvaluatesAndFillsTreeAndCalendar)
{
    TTermine& w = open();
    // One evaluation comes from the first showing. A second one here would mean that the
    // activation on show read the files again.
    EXPECT_EQ(w.document().evaluationCount(), 1);
    EXPECT_EQ(treeTexts(), (QStringList{"Heute:", "Heute im Plan", ">> Übermorgen:", "Samstag",
                                        "15.05.", "Jahrestag"}));
    // The range runs 30 days from today, 10.05 to 09.06. The three entries are the ones on 10.05,
    // 12.05 and 15.05.
    EXPECT_EQ(status(), "3 Termine vom 10.05.2012 bis 09.06.2012 ( 30 Tage)");
    EXPECT_EQ(child<QLabel>("CapCurrDate")->text(), "Heute, Donnerstag, 10. Mai 2012:");
    EXPECT_EQ(child<QLabel>("Jahr")->text(), "Mai 2012");
    // The window reaches back into November 2011, so the yearly entry is in May 2011 too.
    const auto& marks = child<TMarkCalendar>("Calendar1")->MarksOfMonth(5);
    // Four marks fall in month 5: 10, 12 and 15 May 2012, and 15 May 2011.
    EXPECT_EQ(std::distance(marks.begin(), marks.end()), 4);
    EXPECT_EQ(w.windowTitle(), "Pindor");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TTermineTest, ASecondActivationReadsTheChangedFile)
{
    TTermine& w = open();
    writeAll(programDir + "Pindor.ini", "11.05.2012! Neu dazu\r\n");
    // Unlike the activations around a message box, this plain switch away and back reads the file
    // again. "> Morgen:" groups the entry for 11 May, one day after today.
    reactivate(&w);
    EXPECT_EQ(w.document().evaluationCount(), 2);
    EXPECT_EQ(treeTexts(), (QStringList{"> Morgen:", "Neu dazu"}));
}

// The missing LOAD file raises a box during the first evaluation. The hook reactivates the window
// while that evaluation is still running, and the test adds the activation that closing the box
// would cause.
TEST_F(TTermineTest, MessageBoxDuringActivationDoesNotStartASecondEvaluation)
{
    writeAll(programDir + "Pindor.ini", "LOAD=fehlt.ini\r\n10.05.2012! Danach\r\n");
    TTermine& w = open();
    // The box activated the window while it was open, and once more when it closed.
    reactivate(&w);
    EXPECT_EQ(w.document().evaluationCount(), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Die im Parameter\n\rLOAD="));
    EXPECT_EQ(treeTexts(), (QStringList{"Heute:", "Danach"}));
}

TEST_F(TTermineTest, ABoxClosedLateDoesNotStartTheEvaluationAgain)
{
    writeAll(programDir + "Pindor.ini", "LOAD=fehlt.ini\r\n");
    // The hook runs the event loop for 700 ms while the box is open. A guard that ran out with
    // time would let the later activation evaluate once more.
    boxOpenMs = 700;
    TTermine& w = open();
    reactivate(&w);  // the activation that closing the box causes
    EXPECT_EQ(w.document().evaluationCount(), 1);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(TTermineTest, ReloadShowsTheFileNameInTheCaption)
{
    TTermine& w = open();
    w.document().reload();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Pindor • Pindor.ini"));
    EXPECT_EQ(w.document().evaluationCount(), 2);
}

TEST_F(TTermineTest, MissingMainFileReportsOnceAndRunsOn)
{
    QFile::remove(programDir + "Pindor.ini");
    TTermine& w = open();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Die Termindatei wurde nicht gefunden!");
    // Two warning beeps come with one message. The window still counts the evaluation and stays
    // usable with an empty tree.
    EXPECT_EQ(sounds.events, (std::vector<std::string>{"warningBeep", "warningBeep"}));
    EXPECT_TRUE(treeTexts().isEmpty());
    EXPECT_EQ(w.document().evaluationCount(), 1);
}

TEST_F(TTermineTest, TrackBarMovesToTheFirstOfTheMonth)
{
    // Each case gives today, a slider position in months from today's month, the day the calendar
    // should then select, and the month caption.
    struct Case {
        YearMonthDay today;
        int position;
        YearMonthDay shown;
        QString caption;
    };
    const Case cases[] = {
        {{2012, 5, 10}, 3, {2012, 8, 1}, "August 2012"},
        {{2012, 5, 10}, -4, {2012, 1, 1}, "Januar 2012"},
        {{2012, 1, 31}, 1, {2012, 2, 1}, "Februar 2012"},  // February has no 31st
        {{2012, 5, 1}, 2, {2012, 7, 1}, "Juli 2012"},      // already on the 1st: one change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        clock.set(DateTime::fromDay(dayNumber(c.today.year, c.today.month, c.today.day)));
        open();
        auto* track = child<QSlider>("MonatTrackBar");
        EXPECT_EQ(track->minimum(), -6);
        EXPECT_EQ(track->maximum(), 6);
        track->setValue(c.position);
        EXPECT_EQ(toYmd(selected()), c.shown);
        EXPECT_EQ(child<QLabel>("Jahr")->text(), c.caption);
        // Back at 0, the calendar shows the 1st of today's month, not today. For 10 May that is 1
        // May.
        track->setValue(0);
        EXPECT_EQ(selected(), dayNumber(c.today.year, c.today.month, 1));
    }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int count = 0;
    // The filter returns false, so the viewport still gets and handles every event it only counts.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Dragging the track bar must not drop frames: a step rebuilds the tree but draws it
// once, when control is back in the event loop.
TEST_F(TTermineTest, AMonthStepDrawsTheTreeOnce)
{
    open();
    QWidget* viewport = child<PreviewTreeView>("TreeErgebnis")->viewport();
    auto* track = child<QSlider>("MonatTrackBar");
    for (int position : {1, 2, -1}) {
        SCOPED_TRACE(position);
        // Pending paints from the previous step are flushed before the counter is installed, so it
        // sees only this step's paints.
        QApplication::processEvents();
        PaintCounter paints;
        viewport->installEventFilter(&paints);
        track->setValue(position);
        // setValue runs the slider's handlers synchronously. Any paint counted here was forced
        // inside the handler rather than queued to the event loop.
        EXPECT_EQ(paints.count, 0) << "drawn inside the handler";
        QApplication::processEvents();
        EXPECT_EQ(paints.count, 1);
        viewport->removeEventFilter(&paints);
    }
    // The last position, -1, selects 1 April 2012. Its 30 days end at 01.05, before the entries of
    // 10, 12 and 15 May.
    EXPECT_EQ(status(), "Keine Termine vom 01.04.2012 bis 01.05.2012 ( 30 Tage)");
}

TEST_F(TTermineTest, StepButtonsBeepAtTheEndsOfTheRange)
{
    open();
    auto* track = child<QSlider>("MonatTrackBar");
    // At the maximum of 6, one more step forward is refused. The slider stays at 6 and a single
    // beep sounds.
    track->setValue(6);
    sounds.events.clear();
    QTest::mouseClick(child<QPushButton>("BVor"), Qt::LeftButton);
    EXPECT_EQ(track->value(), 6);
    EXPECT_EQ(sounds.events, std::vector<std::string>{"beep"});
    QTest::mouseClick(child<QPushButton>("BZurueck"), Qt::LeftButton);
    EXPECT_EQ(track->value(), 5);
    // Position 5 is five months after May, so the calendar shows 1 October 2012.
    EXPECT_EQ(selected(), dayNumber(2012, 10, 1));
    track->setValue(-6);
    sounds.events.clear();
    QTest::mouseClick(child<QPushButton>("BZurueck"), Qt::LeftButton);
    EXPECT_EQ(track->value(), -6);
    EXPECT_EQ(sounds.events, std::vector<std::string>{"beep"});
}

TEST_F(TTermineTest, YearMenuHoldsTheYearsOfTheRange)
{
    // Lookup=24 reaches 24 months either way, May 2010 to May 2014. The menu therefore offers the
    // years 2010 to 2014, with 2012 checked as the third entry.
    writeSettings("Lookup=24\r\n");
    TTermine& w = open();
    w.findChild<MonthNavigator*>()->pmJahrPopup();
    auto* menu = child<QMenu>("pmJahr");
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{"2010", "2011", "2012", "2013", "2014"}));
    EXPECT_TRUE(menu->actions()[2]->isChecked());
    EXPECT_EQ(menu->actions()[3]->objectName(), "pmJahr_2013");
    auto* track = child<QSlider>("MonatTrackBar");
    track->setValue(-5);
    w.findChild<MonthNavigator*>()->pmJahrPopup();
    menu->actions()[3]->trigger();  // next year: -5 rem 12 stays, the year part becomes 12
    // Position -5 is December 2011. One year later, December 2012, is 7 months after May 2012, and
    // that lies within the range of 24.
    EXPECT_EQ(track->value(), 7);
}

TEST_F(TTermineTest, DoubleClickOnTheStatusBarReturnsToToday)
{
    open();
    child<QSlider>("MonatTrackBar")->setValue(3);
    // Both the status panel and the date caption take the user back to today itself, 10 May. The
    // slider returns to 0 as well.
    QTest::mouseDClick(child<QLabel>("SBarPanel0"), Qt::LeftButton);
    EXPECT_EQ(selected(), dayNumber(2012, 5, 10));
    EXPECT_EQ(child<QSlider>("MonatTrackBar")->value(), 0);
    child<QSlider>("MonatTrackBar")->setValue(-2);
    QTest::mouseDClick(child<QLabel>("CapCurrDate"), Qt::LeftButton);
    EXPECT_EQ(selected(), dayNumber(2012, 5, 10));
}

TEST_F(TTermineTest, IdleResetReturnsToTodayWithABeep)
{
    writeSettings("Resettime=60\r\n");
    TTermine& w = open();
    w.findChild<IdleReset*>()->ResetIdleOnTimer();
    // The timer check alone does nothing while today is shown. Nothing beeps, so the recorded
    // sounds stay empty.
    EXPECT_TRUE(sounds.events.empty());  // today is shown: nothing to do
    child<QSlider>("MonatTrackBar")->setValue(2);
    // The mouse move counts as input, so the idle time is measured from here.
    QTest::mouseMove(child<QTreeView>("TreeErgebnis"));  // input now
    // With Resettime=60, 60'000 ticks are exactly the interval. The reset needs more than that, so
    // it comes only one tick later.
    ticks.advance(60'000);
    w.findChild<IdleReset*>()->ResetIdleOnTimer();
    EXPECT_EQ(selected(), dayNumber(2012, 7, 1));  // exactly the interval is not more
    ticks.advance(1);
    w.findChild<IdleReset*>()->ResetIdleOnTimer();
    EXPECT_EQ(selected(), dayNumber(2012, 5, 10));
    EXPECT_EQ(sounds.events, std::vector<std::string>{"tone 440 50"});
}

TEST_F(TTermineTest, IdleResetIsOffByDefault)
{
    TTermine& w = open();
    child<QSlider>("MonatTrackBar")->setValue(2);
    // Without Resettime, even 10'000'000 idle ticks leave the selection on July and make no sound.
    ticks.advance(10'000'000);
    w.findChild<IdleReset*>()->ResetIdleOnTimer();
    EXPECT_EQ(selected(), dayNumber(2012, 7, 1));
    EXPECT_TRUE(sounds.events.empty());
}

TEST_F(TTermineTest, ClosingWithSchliessenWritesTheGeometryAndOtherwiseNot)
{
    TTermine& w = open();
    // A close through the window itself leaves the settings file without a stored width.
    w.close();
    EXPECT_FALSE(readSettings(programDir + "PDRStart.ini").WW.has_value());
    w.show();
    // Only the Schliessen button stores the size and place, taken from the window as it is then.
    QTest::mouseClick(child<QPushButton>("Schliessen"), Qt::LeftButton);
    const Settings stored = readSettings(programDir + "PDRStart.ini");
    EXPECT_EQ(stored.WW, w.width());
    EXPECT_EQ(stored.WH, w.height());
    EXPECT_EQ(stored.WL, w.x());
    EXPECT_EQ(stored.WT, w.y());
}

// Under Wayland a window can neither be placed nor learn its place: Qt reports the offset of its
// own decoration instead.
class WaylandWindowTest : public TTermineTest {
  protected:
    WindowServices services() override
    {
        // Only the platform traits change. Every other service comes from the base fixture.
        WindowServices wayland = TTermineTest::services();
        wayland.platform = platformTraits(u"wayland");
        return wayland;
    }
};

TEST_F(WaylandWindowTest, ClosingKeepsTheStoredPlaceWhichTheConfigurationShows)
{
    writeSettings("WL=700\r\nWT=300\r\n");
    TTermine& w = open();
    // The size is known and stored. The place moved to here is not, because the platform cannot
    // report it.
    w.resize(640, 520);
    w.move(-3, -30);
    QApplication::processEvents();
    auto* tabs = child<QTabWidget>("PC");
    tabs->setCurrentWidget(child<QWidget>("pcKonfiguration"));
    // The configuration tab shows the stored place, 700 and 300. It does not show the offset Qt
    // reports.
    EXPECT_EQ(child<QLineEdit>("kfWL")->text(), QStringLiteral("700"));
    EXPECT_EQ(child<QLineEdit>("kfWT")->text(), QStringLiteral("300"));
    EXPECT_EQ(child<QLineEdit>("kfWW")->text(), QStringLiteral("640"));

    QTest::mouseClick(child<QPushButton>("Schliessen"), Qt::LeftButton);
    const Settings stored = readSettings(programDir + "PDRStart.ini");
    EXPECT_EQ(stored.WW, 640);
    EXPECT_EQ(stored.WH, 520);
    EXPECT_EQ(stored.WL, 700);
    EXPECT_EQ(stored.WT, 300);
}

// A save that cannot be written tells the user, with the file and the reason, and the values
// typed stay on the tab for another try; the settings in force stay as they were.
TEST_F(TTermineTest, ASaveThatFailsSaysSoAndKeepsWhatWasTyped)
{
    TTermine& w = open();
    clickTab(QStringLiteral("Konfiguration"));
    auto* preview = child<QLineEdit>("kfPreview");
    QTest::mouseClick(preview, Qt::LeftButton);
    // Ctrl+A selects the old value first, so typing "45" replaces it instead of adding to it.
    QTest::keyClick(preview, Qt::Key_A, Qt::ControlModifier);
    testing_support::typeKeys(preview, QStringLiteral("45"));
    // Where the settings file was, a FIFO: it can be neither read nor replaced.
    const QString settingsFile = programDir + "PDRStart.ini";
    ASSERT_TRUE(QFile::remove(settingsFile));
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFile).constData(), 0600), 0);
    // Messages from opening the window are dropped, so the count below covers the save alone.
    messages.shown.clear();

    QTest::mouseClick(child<QPushButton>("kfSichern"), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown[0].text,
              loadMessage(u"ErrSichern", {settingsFile, unreadableSettingsReason()}));
    EXPECT_TRUE(messages.shown[0].text.contains(settingsFile));
    EXPECT_EQ(preview->text(), "45");
    // The value in force stays the default, although "45" is still in the field.
    EXPECT_EQ(w.document().settings().Preview, Settings{}.Preview);
}

TEST_F(TTermineTest, SettingsShapeTheWindow)
{
    writeSettings(
        "Lookup=60\r\nPreview=1\r\nNoClose=1\r\n[Sun]\r\nLatitude=50\r\nLongitude=10\r\n");
    open();
    auto* track = child<QSlider>("MonatTrackBar");
    EXPECT_EQ(track->maximum(), 60);
    // With a range of 60, the ticks come every 5 months.
    EXPECT_EQ(track->tickInterval(), 5);
    EXPECT_EQ(track->toolTip(), QString::fromUtf8("Anzeigebereich ± 60"));
    EXPECT_EQ(status(), "Ein Termin bis morgen!");
    EXPECT_TRUE(child<QPushButton>("Schliessen")->isHidden());
    EXPECT_FALSE(child<QWidget>("PSun")->isHidden());
    EXPECT_EQ(child<QLabel>("LSunRise")->text(), "05:37");
}

TEST_F(TTermineTest, CoordinatesOutOfRangeHideThePanelWithAMessage)
{
    // A longitude of 180 is refused. The panel is hidden and one message explains why.
    writeSettings("[Sun]\r\nLatitude=50\r\nLongitude=180\r\n");
    open();
    EXPECT_TRUE(child<QWidget>("PSun")->isHidden());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Mit den gegebenen Koordinaten"));
}

TEST_F(TTermineTest, CalendarClickRebuildsTheTreeWithoutEvaluating)
{
    TTermine& w = open();
    auto* calendar = child<TMarkCalendar>("Calendar1");
    // Choosing a day only filters what is already evaluated. From the 14th onward only the yearly
    // 15 May entry remains, and the slider stays at 0 in the same month.
    calendar->setDay(14);
    EXPECT_EQ(w.document().evaluationCount(), 1);
    EXPECT_EQ(child<QLabel>("CapCurrDate")->text(), "Start: Montag, 14. Mai 2012");
    EXPECT_EQ(treeTexts(), (QStringList{"15.05.", "Jahrestag"}));
    EXPECT_EQ(child<QSlider>("MonatTrackBar")->value(), 0);
}

TEST_F(TTermineTest, TheMailLinkGoesToTheDesktop)
{
    open();
    // The signal is emitted directly, as a click on the label's link would emit it. The recording
    // URL service then holds the single mailto address.
    emit child<QLabel>("lbCopyright")->linkActivated("mail");
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].scheme(), "mailto");
    EXPECT_TRUE(child<QLabel>("lbCopyright")->text().contains("2012"));
}

TEST_F(TTermineTest, TheLogoStandsAboveTheRightsNoticeOnThePreviewTab)
{
    TTermine& w = open();
    auto* logo = child<QLabel>("ProgLogo");
    auto* notice = child<QLabel>("lbCopyright");
    auto* page = child<QWidget>("pcTermine");
    ASSERT_TRUE(logo && notice && page);
    EXPECT_TRUE(page->isAncestorOf(logo));
    EXPECT_TRUE(logo->isVisible());
    // The logo's bottom edge must not reach below the top edge of the notice. Both are compared in
    // window coordinates.
    EXPECT_LE(logo->mapTo(&w, QPoint(0, logo->height())).y(), notice->mapTo(&w, QPoint()).y());
    EXPECT_FALSE(w.windowIcon().isNull());
}
