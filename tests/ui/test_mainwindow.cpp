// The main window as a user meets it: the status text never cut, the window on the screen, a
// close request of the window manager refused while NoClose is set, and every control of the
// preview tab and the footer named for assistive technology.
#include "calendar/dates.h"
#include "support/files.h"
#include "support/manualclock.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingeffects.h"
#include "support/recordingfiledialogs.h"
#include "support/recordingprocesslauncher.h"
#include "ui/statuspanel.h"
#include "ui/ttermine.h"

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace pindor;
using testing_support::writeAll;

namespace {

class IgnoredUrls : public UrlOpener {
  public:
    void openUrl(const QUrl&) override {}
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        programDir = dir.path() + '/';
        clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
        QByteArray lines;
        for (int day = 1; day <= 28; ++day)
            lines +=
                QByteArray::number(day) + ".01.2027! Termin " + QByteArray::number(day) + "\r\n";
        writeAll(programDir + "Pindor.ini", lines);
    }

    void TearDown() override { window.reset(); }

    TTermine& open(const QByteArray& settings = {})
    {
        writeAll(programDir + "PDRStart.ini", "[Start]\r\nShowFeasts=0\r\n" + settings);
        window = std::make_unique<TTermine>(TTermineServices{clock, ticks, sounds, messages, urls,
                                                             fileDialogs, launcher, programDir});
        window->show();
        QApplication::processEvents();
        return *window;
    }

    // A close request as the window manager sends it (the close box, Alt+F4).
    bool windowManagerCloses()
    {
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(window->windowHandle(), &event);
        return event.isAccepted();
    }

    StatusPanel* panel0() { return window->findChild<StatusPanel*>("SBarPanel0"); }

    QTemporaryDir dir;
    QString programDir;
    ManualClock clock;
    ManualTicks ticks;
    RecordingSounds sounds;
    RecordingMessageBoxes messages;
    IgnoredUrls urls;
    RecordingFileDialogs fileDialogs;
    RecordingProcessLauncher launcher;
    std::unique_ptr<TTermine> window;
};

TEST_F(MainWindowTest, StatusTextOfAYearIsShownWhole)
{
    open("Preview=365\r\n");
    ASSERT_NE(panel0(), nullptr);
    EXPECT_TRUE(panel0()->text().endsWith("bis 12.12.2027 ( 365 Tage)"));
    EXPECT_EQ(panel0()->shownText(), panel0()->text());
    EXPECT_GE(panel0()->width(), 272);
}

TEST_F(MainWindowTest, StatusTextIsElidedWithItsHintInANarrowWindow)
{
    TTermine& w = open("Preview=365\r\nFontsize=8\r\n");
    w.setFont(QFont(QStringLiteral("Arial"), 14));
    w.resize(TTermine::MinimumWidth, TTermine::MinimumHeight);
    QApplication::processEvents();
    const QString whole = panel0()->text();
    EXPECT_NE(panel0()->shownText(), whole);
    EXPECT_TRUE(panel0()->shownText().endsWith(QChar(0x2026)));
    EXPECT_EQ(panel0()->toolTip(), whole);
}

TEST_F(MainWindowTest, WindowManagerCloseIsRefusedWhileNoCloseIsSet)
{
    TTermine& w = open("NoClose=1\r\n");
    EXPECT_FALSE(windowManagerCloses());
    EXPECT_TRUE(w.isVisible());
    // The program's own closing (and the end of the session) still closes.
    EXPECT_TRUE(w.close());
}

TEST_F(MainWindowTest, WindowManagerClosesWithoutNoClose)
{
    TTermine& w = open();
    EXPECT_TRUE(windowManagerCloses());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, MenusMarkTheCurrentMonthAndYearWithoutEmptyCheckBoxes)
{
    TTermine& w = open("Lookup=24\r\n");
    w.pmMonatePopup();
    w.pmJahrPopup();
    for (const char* name : {"pmMonate", "pmJahr"}) {
        SCOPED_TRACE(name);
        QStringList checkable;
        for (QAction* action : window->findChild<QMenu*>(name)->actions()) {
            if (action->isCheckable())
                checkable << action->text();
            EXPECT_EQ(action->isChecked(), action->isCheckable());
        }
        EXPECT_EQ(checkable, QStringList{name == QByteArray("pmJahr") ? "2026" : "Dezember"});
    }
}

}  // namespace
