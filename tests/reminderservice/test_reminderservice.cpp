// The service on a program directory of its own, with a clock the test sets and a recording
// notifier: when it wakes, what it announces, and what the settings, a pause and the answers to
// a notification change.
#include "reminderservice/reminderservice.h"

#include "support/files.h"
#include "support/manualclock.h"
#include "support/recordingnotifier.h"
#include "support/recordingprocesslauncher.h"
#include "window/appointmentdocument.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace pindor;
using testing_support::readAll;
using testing_support::writeAll;

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "test_reminderservice";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 11, 10), QTime(hour, minute, second));
}

// A calendar without its DTSTAMP lines, which say when it was made.
QByteArray withoutStamps(const QByteArray& calendar)
{
    QList<QByteArray> lines = calendar.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("DTSTAMP"); });
    return lines.join('\n');
}

class ReminderServiceTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        application();
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.path() + u'/';
        writeAll(home_ + "Pindor.ini",
                 "10.11.2026! Post abholen&time=10:00\r\n"
                 "10.11.2026! Zahnarzt&time=14:30\r\n");
        setReminders("Active=1\r\nLead=0\r\n");
        clock_.set(at(9, 0));
    }

    void setReminders(const QByteArray& keys)
    {
        writeAll(home_ + "PDRStart.ini", "[Start]\r\nShowFeasts=0\r\n[Reminders]\r\n" + keys);
    }

    ReminderService& start()
    {
        service_ =
            std::make_unique<ReminderService>(clock_, notifier_, ReminderStateFile(statePath()),
                                              home_, [this](const QString& line) { log_ << line; });
        service_->start();
        return *service_;
    }

    // The files changed on disk: the service reads them again once the watch has settled.
    void waitForReload()
    {
        QSignalSpy reloaded(service_.get(), &ReminderService::reloaded);
        ASSERT_TRUE(reloaded.wait(5000));
    }

    QString statePath() const { return dir_.filePath(QStringLiteral("state/reminders.json")); }

    QTemporaryDir dir_;
    QString home_;
    ManualClock clock_;
    RecordingNotifier notifier_;
    QStringList log_;
    std::unique_ptr<ReminderService> service_;
};

TEST_F(ReminderServiceTest, SleepsUntilTheNextReminderAndAnnouncesItThen)
{
    ReminderService& service = start();
    EXPECT_EQ(service.nextWake(), at(10, 0));
    // Woken early to look at the clock: nothing yet.
    clock_.set(at(9, 59, 59));
    service.wake();
    EXPECT_TRUE(notifier_.shown.empty());

    clock_.set(at(10, 0));
    service.wake();
    EXPECT_EQ(notifier_.summaries(), QStringList{"Pindor: 10.00 Uhr|Post abholen"});
    EXPECT_EQ(service.nextWake(), at(14, 30));
    EXPECT_TRUE(readAll(statePath()).contains("Post abholen"));

    // After the last one of the day it sleeps until midnight, when the day's files are read.
    clock_.set(at(14, 30));
    service.wake();
    EXPECT_EQ(service.nextWake(), QDateTime(QDate(2026, 11, 11), QTime(0, 0)));
}

TEST_F(ReminderServiceTest, AnswersToANotificationAreKept)
{
    ReminderService& service = start();
    clock_.set(at(10, 0));
    service.wake();
    ASSERT_EQ(notifier_.shown.size(), 1u);
    const QString key = notifier_.shown[0].key;

    QSignalSpy showDay(&service, &ReminderService::showDayRequested);
    emit notifier_.actionInvoked(key, NotificationAction::Show);
    ASSERT_EQ(showDay.count(), 1);
    EXPECT_EQ(showDay[0][0].value<DayNumber>(), DateTime::fromQDate(QDate(2026, 11, 10)).day());

    clock_.set(at(10, 1));
    emit notifier_.actionInvoked(key, NotificationAction::Snooze);
    EXPECT_EQ(service.nextWake(), at(10, 11));
    EXPECT_TRUE(readAll(statePath()).contains("snoozedUntil"));
    clock_.set(at(10, 11));
    service.wake();
    EXPECT_EQ(notifier_.shown.size(), 2u);

    emit notifier_.dismissed(notifier_.shown[1].key);
    EXPECT_TRUE(readAll(statePath()).contains("\"acknowledged\":true"));
}

// The notifications shown stay answerable by a later run; "Beenden" closes them, and the later
// run has none left to answer.
TEST_F(ReminderServiceTest, ANotificationLeftOnTheScreenIsAnsweredByTheNextRun)
{
    ReminderService& service = start();
    clock_.set(at(10, 0));
    service.wake();
    ASSERT_EQ(notifier_.shown.size(), 1u);
    emit notifier_.delivered(notifier_.shown[0].key, QStringLiteral("bus/:1.7/3"));
    EXPECT_TRUE(readAll(statePath()).contains("\"notification\":\"bus/:1.7/3\""));

    // Restarted: it is adopted, and its "Erledigt" counts.
    service.stop();
    clock_.set(at(10, 5));
    ReminderService& next = start();
    EXPECT_EQ(notifier_.adopted, QStringList{"bus/:1.7/3"});
    emit notifier_.actionInvoked(QStringLiteral("bus/:1.7/3"), NotificationAction::Done);
    EXPECT_TRUE(readAll(statePath()).contains("\"acknowledged\":true"));

    // "Beenden": what is still on the screen is closed, and forgotten.
    clock_.set(at(14, 30));
    next.wake();
    emit notifier_.delivered(notifier_.shown.back().key, QStringLiteral("bus/:1.7/4"));
    next.closeNotifications();
    EXPECT_EQ(notifier_.closedAll, 1);
    EXPECT_FALSE(readAll(statePath()).contains("\"notification\""));
}

TEST_F(ReminderServiceTest, AnEntryAddedAfterItsMomentIsAnnouncedOnce)
{
    ReminderService& service = start();
    clock_.set(at(11, 0));
    service.wake();
    ASSERT_EQ(notifier_.summaries(), QStringList{"Pindor: 10.00 Uhr|Post abholen"});
    // Written at 11:00 for today: its hour (8:00) has passed, its day has not.
    writeAll(home_ + "Pindor.ini",
             "10.11.2026! Post abholen&time=10:00\r\n10.11.2026! Zahnarzt&time=14:30\r\n"
             "10.11.2026! Blumen gießen\r\n");
    waitForReload();
    EXPECT_EQ(notifier_.summaries().last(), QStringLiteral("Pindor: heute|Blumen gießen"));
    clock_.set(at(11, 1));
    service.wake();
    EXPECT_EQ(notifier_.shown.size(), 2u);
}

TEST_F(ReminderServiceTest, SwitchedOffItAnnouncesNothingAndDoesNotCatchUpWhenSwitchedOn)
{
    setReminders("Active=0\r\nLead=0\r\n");
    ReminderService& service = start();
    EXPECT_EQ(service.nextWake(), QDateTime(QDate(2026, 11, 11), QTime(0, 0)));
    clock_.set(at(11, 0));
    service.wake();
    EXPECT_TRUE(notifier_.shown.empty());

    // Switched on in the configuration at 11:00: the post at 10:00 is not news any more.
    setReminders("Active=1\r\nLead=0\r\n");
    waitForReload();
    EXPECT_TRUE(notifier_.shown.empty());
    EXPECT_EQ(service.nextWake(), at(14, 30));
}

TEST_F(ReminderServiceTest, AFileChangedOnDiskIsReadAgain)
{
    ReminderService& service = start();
    writeAll(home_ + "Pindor.ini", "10.11.2026! Paket abholen&time=09:30\r\n");
    waitForReload();
    EXPECT_EQ(service.nextWake(), at(9, 30));
    clock_.set(at(9, 30));
    service.wake();
    EXPECT_EQ(notifier_.summaries(), QStringList{"Pindor: 9.30 Uhr|Paket abholen"});
}

TEST_F(ReminderServiceTest, WhatFallsDueDuringAPauseComesAfterIt)
{
    ReminderService& service = start();
    clock_.set(at(9, 30));
    service.pauseFor(60);
    EXPECT_EQ(service.nextWake(), at(10, 30));
    clock_.set(at(10, 0));
    service.wake();
    EXPECT_TRUE(notifier_.shown.empty());
    clock_.set(at(10, 30));
    service.wake();
    EXPECT_EQ(notifier_.summaries(), QStringList{"Pindor: 10.00 Uhr|Post abholen"});
}

TEST_F(ReminderServiceTest, AStateThatCannotBeWrittenIsSaidOnceAndTheServiceGoesOn)
{
    // A folder where the state file should be: every write fails.
    writeAll(dir_.filePath(QStringLiteral("state")), "not a folder");
    ReminderService& service = start();
    clock_.set(at(10, 0));
    service.wake();
    clock_.set(at(14, 30));
    service.wake();
    EXPECT_EQ(notifier_.shown.size(), 2u);
    EXPECT_EQ(log_.filter(QStringLiteral("konnte nicht")).size(), 1)
        << log_.join(u'\n').toStdString();
}

TEST_F(ReminderServiceTest, KeepsTheCalendarFileOfTheSettingsAsTheWindowWritesIt)
{
    writeAll(home_ + "Pindor.ini",
             "10.11.2026! Post abholen&time=10:00\r\n"
             "03.11.2026! Letzte Woche\r\n"
             "05.12.2026! Nikolaus vorbereiten\r\n"
             "15.12.2026! Nach dem Monat\r\n");
    writeAll(home_ + "PDRStart.ini",
             "[Start]\r\nShowFeasts=0\r\nLookup=1\r\n[Reminders]\r\nActive=1\r\n"
             "[iCalendar]\r\nActive=1\r\nPath=Abo/Pindor.ics\r\n");
    ASSERT_TRUE(QDir(home_).mkdir("Abo"));
    start();
    const QString kept = home_ + "Abo/Pindor.ics";
    const QByteArray calendar = readAll(kept);
    EXPECT_TRUE(calendar.contains("SUMMARY:Post abholen\r\n"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Nikolaus vorbereiten\r\n"));
    // The service's own evaluation reaches a week back; the file holds today to a month later,
    // as the window writes it.
    EXPECT_FALSE(calendar.contains("Letzte Woche"));
    EXPECT_FALSE(calendar.contains("Nach dem Monat"));

    ManualClock windowClock(DateTime::fromQDate(QDate(2026, 11, 10), 12, 0));
    RecordingProcessLauncher launcher;
    AppointmentDocument window(windowClock, launcher, home_);
    window.loadSettings();
    ASSERT_TRUE(window.exportCalendar(home_ + "Fenster.ics"));
    EXPECT_EQ(withoutStamps(calendar), withoutStamps(readAll(home_ + "Fenster.ics")));

    writeAll(home_ + "Pindor.ini", "10.11.2026! Paket abholen\r\n");
    waitForReload();
    const QByteArray changed = readAll(kept);
    EXPECT_TRUE(changed.contains("SUMMARY:Paket abholen\r\n"));
    EXPECT_FALSE(changed.contains("Post abholen"));
}

TEST_F(ReminderServiceTest, ACalendarFileThatCannotBeWrittenIsSaidOnceAndTheServiceGoesOn)
{
    // The folder of the file is missing.
    setReminders("Active=1\r\nLead=0\r\n[iCalendar]\r\nActive=1\r\nPath=Abo/Pindor.ics\r\n");
    ReminderService& service = start();
    writeAll(home_ + "Pindor.ini", "10.11.2026! Post abholen&time=10:00\r\n");
    waitForReload();
    EXPECT_EQ(log_.filter(QStringLiteral("ErrIcsFile")).size(), 1)
        << log_.join(u'\n').toStdString();
    clock_.set(at(10, 0));
    service.wake();
    EXPECT_EQ(notifier_.summaries(), QStringList{"Pindor: 10.00 Uhr|Post abholen"});

    ASSERT_TRUE(QDir(home_).mkdir("Abo"));
    writeAll(home_ + "Pindor.ini", "10.11.2026! Paket abholen\r\n");
    waitForReload();
    EXPECT_TRUE(readAll(home_ + "Abo/Pindor.ics").contains("SUMMARY:Paket abholen\r\n"));
}

}  // namespace
