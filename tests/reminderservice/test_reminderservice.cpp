// The service on a program directory of its own, with a clock the test sets and a recording
// notifier: when it wakes, what it announces, and what the settings, a pause and the answers to
// a notification change.
#include "reminderservice/reminderservice.h"

#include "recordingnotifier.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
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

class SetMomentClock : public MomentClock {
  public:
    QDateTime moment() const override { return moment_; }
    void set(const QDateTime& moment) { moment_ = moment; }

  private:
    QDateTime moment_;
};

QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 11, 10), QTime(hour, minute, second));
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

    QStringList summaries() const
    {
        QStringList list;
        for (const Notification& n : notifier_.shown)
            list << n.summary + u'|' + n.body;
        return list;
    }

    QString statePath() const { return dir_.filePath(QStringLiteral("state/reminders.json")); }

    QTemporaryDir dir_;
    QString home_;
    SetMomentClock clock_;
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
    EXPECT_EQ(summaries(), QStringList{"Pindor: 10.00 Uhr|Post abholen"});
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
    EXPECT_TRUE(readAll(statePath()).contains("\"acknowledged\": true"));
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
    EXPECT_EQ(summaries(), QStringList{"Pindor: 9.30 Uhr|Paket abholen"});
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
    EXPECT_EQ(summaries(), QStringList{"Pindor: 10.00 Uhr|Post abholen"});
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

}  // namespace
