// The tray icon of the service, offscreen: its menu shows today's entries of the service's
// evaluation and routes its three actions; its notifier passes reminders on as tray messages.
#include "reminderservice/reminderservice.h"
#include "reminderservice/tray/trayicon.h"
#include "reminderservice/tray/traynotifier.h"

#include "support/files.h"
#include "support/manualclock.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingnotifier.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace pindor;
using testing_support::writeAll;

namespace {

// The day number of the manual clock's date, compared with the DayNumber the tray sends when it
// asks to open a day.
const DayNumber Today = DateTime::fromQDate(QDate(2026, 11, 10)).day();

// The fixture builds a temporary home folder with a calendar file and a PDRStart.ini. It starts a
// ReminderService on a clock held at 09:00, then attaches a TrayIcon with follow, so every test
// begins with the menu built from the service's evaluation.
class TrayIconTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.path() + u'/';
        // Two entries fall on Today and one on the following day. Only the two of Today may reach
        // the menu.
        writeFile(
            "10.11.2026! Post abholen&time=10:00\r\n"
            "10.11.2026! Altpapier\r\n"
            "11.11.2026! Zahnarzt&time=14:30\r\n");
        writeAll(home_ + "PDRStart.ini",
                 "[Start]\r\nShowFeasts=0\r\n[Reminders]\r\nActive=1\r\nTray=1\r\n");
        // The state file lives in the temporary folder, so no reminder state is left after the
        // test. The last callback ignores the text it is handed.
        service_ = std::make_unique<ReminderService>(
            clock_, notifier_, ReminderStateFile(dir_.filePath(QStringLiteral("state.json"))),
            home_, [](const QString&) {});
        service_->start();
        tray_ = std::make_unique<TrayIcon>();
        tray_->follow(*service_);
    }

    void writeFile(const QByteArray& lines) { writeAll(home_ + "Pindor.ini", lines); }

    // Separators come out as "--", so one list comparison also checks where the entries end and
    // the actions begin.
    QStringList menuTexts()
    {
        QStringList texts;
        for (const QAction* action : tray_->menu().actions())
            texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
        return texts;
    }

    // Opens the menu and clicks the action with that text, as the user would.
    void click(const QString& text)
    {
        // The menu is popped up and exposed before the click, because the click point comes from
        // actionGeometry of the menu as it is shown.
        QMenu& menu = tray_->menu();
        menu.popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        for (QAction* action : menu.actions()) {
            if (action->text() == text) {
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        }
        // FAIL only leaves this helper; the calling test still runs on, but it is marked as
        // failed.
        FAIL() << "no action " << text.toStdString();
    }

    QTemporaryDir dir_;
    QString home_;
    // The clock starts at 09:00 of Today, so a pause of one hour must end at 10:00.
    ManualClock clock_{QDateTime(QDate(2026, 11, 10), QTime(9, 0))};
    RecordingNotifier notifier_;
    std::unique_ptr<ReminderService> service_;
    std::unique_ptr<TrayIcon> tray_;
};

TEST_F(TrayIconTest, MenuShowsTodaysEntriesThenTheActions)
{
    const QStringList expected{"Altpapier",
                               "10.00 Uhr: Post abholen",
                               "--",
                               "Pindor öffnen",
                               "Erinnerungen für eine Stunde aussetzen",
                               "Beenden"};
    // The entry without a time comes before the timed one, although the file lists it second.
    EXPECT_EQ(menuTexts(), expected);
    // Today's entries are shown, not chosen.
    EXPECT_FALSE(tray_->menu().actions()[0]->isEnabled());
    EXPECT_FALSE(tray_->menu().actions()[1]->isEnabled());
    EXPECT_TRUE(tray_->menu().actions()[3]->isEnabled());

    // The files change on disk: the menu follows the service's new evaluation.
    writeFile("10.11.2026! Bank & Post&time=11:15\r\n");
    // The reload arrives through the event loop, so the spy waits up to 5000 ms for the service's
    // reloaded signal before the menu is checked.
    QSignalSpy reloaded(service_.get(), &ReminderService::reloaded);
    ASSERT_TRUE(reloaded.wait(5000));
    // "&time=11:15" is taken as the time, while the " & " in the title stays text. A Qt menu
    // treats a single "&" as a shortcut marker, so the title shows it doubled as "&&".
    EXPECT_EQ(menuTexts().first(), QStringLiteral("11.15 Uhr: Bank && Post"));
}

TEST_F(TrayIconTest, ActionsReachTheServiceAndTheWindow)
{
    // openRequested carries the day the window should open, here Today.
    QSignalSpy open(tray_.get(), &TrayIcon::openRequested);
    click(QStringLiteral("Pindor öffnen"));
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open[0][0].value<DayNumber>(), Today);

    // Before the click there is no pause, so pausedUntil is an invalid QDateTime.
    EXPECT_FALSE(service_->pausedUntil().isValid());
    click(QStringLiteral("Erinnerungen für eine Stunde aussetzen"));
    // The pause ends one hour after the clock's moment: 09:00 + 3600 s = 10:00.
    EXPECT_EQ(service_->pausedUntil(), clock_.moment().addSecs(3600));

    QSignalSpy quit(tray_.get(), &TrayIcon::quitRequested);
    click(QStringLiteral("Beenden"));
    EXPECT_EQ(quit.count(), 1);
}

// trayThere is what the tray callback answers for each message, and passedOn is how many of the
// two reminders reach the notifier behind it.
struct TrayMessageCase {
    const char* name;
    bool trayThere;
    int passedOn;  // to the notifier behind the tray
};

// This lets gtest print the case by its name instead of its raw bytes.
void PrintTo(const TrayMessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class TrayNotifierTest : public ::testing::TestWithParam<TrayMessageCase> {};

TEST_P(TrayNotifierTest, ShowsTheReminderAtTheTrayElsePassesItOn)
{
    const TrayMessageCase& c = GetParam();
    QStringList messages;
    RecordingNotifier behind;
    // Each message is recorded as "summary|body" and the callback answers with trayThere. When it
    // answers false, the reminder is handed on to behind.
    TrayNotifier notifier(
        [&](const QString& summary, const QString& body) {
            messages << summary + u'|' + body;
            return c.trayThere;
        },
        behind);
    QSignalSpy actions(&notifier, &Notifier::actionInvoked);

    notifier.show({QStringLiteral("r1"), QStringLiteral("Pindor: heute"),
                   QStringLiteral("Altpapier"), Today});
    notifier.show({QStringLiteral("r2"), QStringLiteral("Pindor: 10.00 Uhr"),
                   QStringLiteral("Post abholen"), Today});
    // The tray is tried for both reminders in both cases. In NoTray both are passed on (2), and in
    // TrayThere none are (0).
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.last(), QStringLiteral("Pindor: 10.00 Uhr|Post abholen"));
    EXPECT_EQ(int(behind.shown.size()), c.passedOn);
    if (c.passedOn > 0) {
        EXPECT_EQ(behind.shown.back().body, QStringLiteral("Post abholen"));
    }

    // A click on the message opens the day of the one shown last.
    notifier.messageClicked();
    ASSERT_EQ(actions.count(), c.trayThere ? 1 : 0);
    if (c.trayThere) {
        EXPECT_EQ(actions[0][0].toString(), QStringLiteral("r2"));
        EXPECT_EQ(actions[0][1].value<NotificationAction>(), NotificationAction::Show);
    }
}

// The case name becomes the name of each instantiated test.
INSTANTIATE_TEST_SUITE_P(Tray, TrayNotifierTest,
                         ::testing::Values(TrayMessageCase{"TrayThere", true, 0},
                                           TrayMessageCase{"NoTray", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
