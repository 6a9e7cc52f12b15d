// The service as a user's session runs it: pindor-reminders on a private session bus (the test
// runs under dbus-run-session) with a fake notification server that records what it is asked to
// show and clicks the actions the test names. The service's clock is shifted so that each entry
// falls due some seconds after the start instead of minutes.
#include "support/files.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>

namespace {

using pindor::testing_support::replaceByRename;

// The service is started with its clock this many seconds before the entry's minute. Waits for the
// first notification allow (LeadSeconds + 60) * 1000 = 80000 ms, which is the lead plus a minute
// of slack.
constexpr int LeadSeconds = 20;  // the service starts this long before the entry is due

// The minute the entries fall due: noon of today in the service's shifted clock, so that a run
// started shortly before midnight does not see the day change while it waits.
QDateTime dueMinute()
{
    // The date comes from the real clock, but only the service's clock is moved to this minute. A
    // run started at 23:59 real time still gives a service that begins at 11:59:40 of the same
    // day.
    return QDateTime(QDate::currentDate(), QTime(12, 0));
}

// "13.12.2026! Post abholen&time=12:05": a one-off entry at that minute.
QByteArray entryLine(const QDateTime& at, const QString& text)
{
    // The result is "dd.MM.yyyy! text&time=HH:mm" ending in CRLF, like the ini files written in
    // SetUp. For 10.11.2026 12:00 and "Post" it is "10.11.2026! Post&time=12:00\r\n".
    return (at.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("! ") + text +
            QStringLiteral("&time=") + at.toString(QStringLiteral("HH:mm")) +
            QStringLiteral("\r\n"))
        .toUtf8();
}

// The hour is not padded and the minute is padded to two digits. 9:05 gives "Pindor: 9.05 Uhr" and
// 12:00 gives "Pindor: 12.00 Uhr". The service's Notify summary and its log line have to match
// this exactly.
QString summaryFor(const QDateTime& at)
{
    return QStringLiteral("Pindor: %1.%2 Uhr")
        .arg(at.time().hour())
        .arg(at.time().minute(), 2, 10, QChar(u'0'));
}

// Each test gets a fresh temporary folder holding home/, run/, state/ and the server's record. The
// fake server and the service run as child processes, and TearDown ends both.
class ReminderServiceEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.filePath(QStringLiteral("home"));
        QDir().mkpath(home_);
        // This folder becomes the service's XDG_RUNTIME_DIR, where its one-per-session lock is
        // taken.
        QDir().mkpath(dir_.filePath(QStringLiteral("run")));
        // Lead=0 is the setting under which the first test expects the notification at the entry's
        // minute itself.
        replaceByRename(home_ + QStringLiteral("/PDRStart.ini"),
                        "[Reminders]\r\nActive=1\r\nLead=0\r\n");
        // The fake server gets this path as its only argument; calls() reads it back one JSON
        // object per line.
        record_ = dir_.filePath(QStringLiteral("notifications.jsonl"));
    }

    void TearDown() override
    {
        // The service is ended before the server.
        stopService();
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(5000);
        }
    }

    void startServer()
    {
        // The program path comes from the FAKE_NOTIFICATION_SERVER macro.
        server_.setProgram(QStringLiteral(FAKE_NOTIFICATION_SERVER));
        server_.setArguments({record_});
        server_.start();
        // The server's first output on stdout is taken as the sign that it is ready.
        ASSERT_TRUE(server_.waitForReadyRead(10000)) << "the fake server did not start";
    }

    // Starts the service with its clock at `serviceNow` (real time shifted), in the test's
    // environment or in `env`.
    void startService(const QDateTime& serviceNow,
                      QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                      const QString& program = QStringLiteral(PINDOR_REMINDERS))
    {
        // A restart inside a test ends the running service first. Otherwise the new one would find
        // the session lock held and end, as ASecondStartInTheSameSessionEndsWithAMessage shows.
        stopService();
        // Clearing the log makes waitForLog below see only this run's output. Without it, the
        // previous run's "Termine gelesen" would satisfy the wait at once.
        log_.clear();
        env.insert(QStringLiteral("PINDOR_HOME"), home_);
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir_.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("run")));
        // This is the offset from real time to the wanted service time, and it may be negative.
        // For example, a real time of 08:30:00 and a serviceNow of 11:59:40 give 12580.
        env.insert(QStringLiteral("PINDOR_TIME_SHIFT"),
                   QString::number(QDateTime::currentDateTime().secsTo(serviceNow)));
        service_.setProcessEnvironment(env);
        service_.setProgram(program);
        // Standard error is kept apart because log() reads only that channel.
        service_.setProcessChannelMode(QProcess::SeparateChannels);
        service_.start();
        ASSERT_TRUE(service_.waitForStarted(10000));
        // "Termine gelesen" in the log marks that the service has read its entries, so the tests
        // may start changing files or waiting for notifications.
        ASSERT_TRUE(waitForLog(QStringLiteral("Termine gelesen"), 20000)) << log().toStdString();
    }

    void stopService()
    {
        // This is called both by startService and by TearDown; a service that is not running is
        // left alone.
        if (service_.state() == QProcess::NotRunning)
            return;
        service_.terminate();
        EXPECT_TRUE(service_.waitForFinished(10000));
        // The rest of standard error is read after the exit, so log() still shows the stopped run.
        log_ += QString::fromLocal8Bit(service_.readAllStandardError());
    }

    QString log()
    {
        // readAllStandardError drains the pipe, so each read is appended; otherwise text seen by
        // one poll would be missing from the next.
        log_ += QString::fromLocal8Bit(service_.readAllStandardError());
        return log_;
    }

    bool waitForLog(const QString& text, int ms)
    {
        // qWaitFor runs the event loop between polls and gives false when the time runs out.
        return QTest::qWaitFor([&] { return log().contains(text); }, ms);
    }

    // The whole record is read again on every call. A missing file gives an empty list, and so
    // does a line that is not a JSON object, such as the empty one after the last newline, since
    // its "call" is empty.
    std::vector<QJsonObject> calls(const QString& method) const
    {
        std::vector<QJsonObject> list;
        QFile file(record_);
        if (!file.open(QIODevice::ReadOnly))
            return list;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QJsonObject call = QJsonDocument::fromJson(line).object();
            if (call.value(QStringLiteral("call")).toString() == method)
                list.push_back(call);
        }
        return list;
    }
    std::vector<QJsonObject> notifications() const { return calls(QStringLiteral("Notify")); }

    bool waitForNotifications(std::size_t count, int ms)
    {
        // This waits for at least count notifications; tests that need an exact number check the
        // size afterwards.
        return QTest::qWaitFor([&] { return notifications().size() >= count; }, ms);
    }

    // What a click on the notification's button sends.
    void invokeAction(int id, const QString& actionKey)
    {
        // The fake server takes this call as a click on the button with actionKey of notification
        // id, and then tells the service as it would for a real click.
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("InvokeAction"));
        // The id is sent as a D-Bus unsigned integer, the type of notification ids.
        call << uint(id) << actionKey;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        // An ASSERT inside a helper returns only from the helper. The failure is recorded, but the
        // test body goes on.
        ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }

    // What another program of the session can send: a signal that looks like the server's.
    static void sendAsStranger(const QString& signal, const QVariantList& arguments)
    {
        // The signal is sent from the test's own bus connection, so its sender is not the
        // notification server's name.
        QDBusMessage message =
            QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                       QStringLiteral("org.freedesktop.Notifications"), signal);
        message.setArguments(arguments);
        ASSERT_TRUE(QDBusConnection::sessionBus().send(message));
    }

    // Announces one entry, as the first test does; the server's notification id.
    int announceOne()
    {
        // This sets up a single entry at dueMinute and starts the service 20 s before it.
        const QDateTime due = dueMinute();
        replaceByRename(home_ + QStringLiteral("/Pindor.ini"),
                        entryLine(due, QStringLiteral("Post abholen")));
        startService(due.addSecs(-LeadSeconds));
        // due_ is kept so the test can restart the service at times measured from the announced
        // minute.
        due_ = due;
        // The result is -1 when no notification comes within 80 s; callers assert an id greater
        // than 0.
        if (!waitForNotifications(1, (LeadSeconds + 60) * 1000))
            return -1;
        return notifications()[0].value(QStringLiteral("id")).toInt();
    }

    QString stateText() const
    {
        // The path follows from XDG_STATE_HOME as set in startService. An empty text until the
        // file exists makes the contains checks simply fail and retry.
        QFile file(dir_.filePath(QStringLiteral("state/pindor/reminders.json")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir_;
    QString home_;
    QString record_;
    QProcess server_;
    QProcess service_;
    QString log_;
    QDateTime due_;
};

TEST_F(ReminderServiceEndToEnd, AnnouncesOnTimeSnoozeBringsItBackAndDoneKeepsItAway)
{
    startServer();
    const QDateTime due = dueMinute();
    // This is the same shift startService gives the service. It turns the server's real-clock
    // "received" stamp into service time.
    const qint64 shift = QDateTime::currentDateTime().secsTo(due.addSecs(-LeadSeconds));
    replaceByRename(home_ + QStringLiteral("/Pindor.ini"),
                    entryLine(due, QStringLiteral("Post abholen")));
    startService(due.addSecs(-LeadSeconds));

    ASSERT_TRUE(waitForNotifications(1, (LeadSeconds + 60) * 1000)) << log().toStdString();
    QJsonObject n = notifications()[0];
    // Received, in the service's time, not before the minute and within a minute of it.
    const QDateTime received =
        QDateTime::fromString(n.value(QStringLiteral("received")).toString(), Qt::ISODateWithMs)
            .addSecs(shift);
    // The notification must arrive within [due, due + 60 s), that is, not early and within the
    // minute.
    EXPECT_GE(received, due);
    EXPECT_LT(received, due.addSecs(60));
    EXPECT_EQ(n.value(QStringLiteral("app")).toString(), QStringLiteral("Pindor"));
    EXPECT_EQ(n.value(QStringLiteral("summary")).toString(), summaryFor(due));
    EXPECT_EQ(n.value(QStringLiteral("body")).toString(), QStringLiteral("Post abholen"));
    EXPECT_EQ(n.value(QStringLiteral("icon")).toString(), QStringLiteral("org.pindor.Pindor"));
    // A timeout of 0 means the notification does not expire, and the resident flag keeps it on
    // screen after an action.
    EXPECT_EQ(n.value(QStringLiteral("timeout")).toInt(), 0);
    EXPECT_TRUE(n.value(QStringLiteral("resident")).toBool());
    const QStringList actions = n.value(QStringLiteral("actions")).toVariant().toStringList();
    for (const char* label : {"Anzeigen", "In 10 Minuten erinnern", "Erledigt"})
        EXPECT_TRUE(actions.contains(QString::fromUtf8(label))) << label;

    // "In 10 Minuten erinnern": the notification goes, and nothing comes back at once.
    invokeAction(n.value(QStringLiteral("id")).toInt(), QStringLiteral("snooze"));
    // Snoozing makes the service close the notification, which the server records as a
    // CloseNotification call.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !calls(QStringLiteral("CloseNotification")).empty(); }, 5000));
    // The snooze has to reach the state file before the restart, since the next run learns of it
    // only from there.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stateText().contains(QStringLiteral("snoozedUntil")); }, 5000));
    // After two quiet seconds there must still be exactly one notification.
    QThread::sleep(2);
    EXPECT_EQ(notifications().size(), 1u);

    // Ten minutes later, after a restart: it comes back once.
    startService(due.addSecs(11 * 60));
    // Only 10 s are allowed because the entry is already due when this run starts.
    ASSERT_TRUE(waitForNotifications(2, 10000)) << log().toStdString();
    n = notifications()[1];
    EXPECT_EQ(n.value(QStringLiteral("summary")).toString(), summaryFor(due));
    EXPECT_EQ(n.value(QStringLiteral("body")).toString(), QStringLiteral("Post abholen"));

    // "Erledigt", a restart later on: it stays away.
    invokeAction(n.value(QStringLiteral("id")).toInt(), QStringLiteral("done"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return calls(QStringLiteral("CloseNotification")).size() == 2; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stateText().contains(QStringLiteral("\"acknowledged\":true")); }, 5000));
    // At 12:30 the acknowledged entry must not come back; two seconds are given for a wrong
    // notification to show.
    startService(due.addSecs(30 * 60));
    QThread::sleep(2);
    EXPECT_EQ(notifications().size(), 2u) << log().toStdString();
}

TEST_F(ReminderServiceEndToEnd, AFileChangedWhileItRunsIsAnnouncedFromItsNewContent)
{
    startServer();
    const QDateTime due = dueMinute();
    replaceByRename(home_ + QStringLiteral("/Pindor.ini"),
                    entryLine(due.addSecs(3600), QStringLiteral("Später")));
    startService(due.addSecs(-LeadSeconds));
    replaceByRename(home_ + QStringLiteral("/Pindor.ini"),
                    entryLine(due, QStringLiteral("Paket abholen")));
    ASSERT_TRUE(waitForLog(QStringLiteral("Termine gelesen"), 5000));

    ASSERT_TRUE(waitForNotifications(1, (LeadSeconds + 60) * 1000)) << log().toStdString();
    EXPECT_EQ(notifications()[0].value(QStringLiteral("body")).toString(),
              QStringLiteral("Paket abholen"));
    EXPECT_EQ(notifications().size(), 1u);
}

TEST_F(ReminderServiceEndToEnd, WithoutANotificationServerItLogsAndKeepsRunning)
{
    // No server is started, so nothing on the private bus answers for notifications. The service
    // can only write the reminder to its log.
    const QDateTime due = dueMinute();
    replaceByRename(home_ + QStringLiteral("/Pindor.ini"),
                    entryLine(due, QStringLiteral("Post abholen")));
    startService(due.addSecs(-LeadSeconds));
    // The log line is the summary, an en dash, then the entry's text.
    ASSERT_TRUE(waitForLog(summaryFor(due) + QStringLiteral(" \u2013 Post abholen"),
                           (LeadSeconds + 60) * 1000))
        << log().toStdString();
    QThread::sleep(1);
    // The service must still be running a second after logging.
    EXPECT_EQ(service_.state(), QProcess::Running);
}

// The tray asked for, and a display named that does not answer: the service runs without one.
TEST_F(ReminderServiceEndToEnd, WithTheTrayOnAndNoDisplayReachableItLogsAndKeepsRunning)
{
    replaceByRename(home_ + QStringLiteral("/PDRStart.ini"),
                    "[Reminders]\r\nActive=1\r\nLead=0\r\nTray=1\r\n");
    const QDateTime due = dueMinute();
    replaceByRename(home_ + QStringLiteral("/Pindor.ini"),
                    entryLine(due, QStringLiteral("Post abholen")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The platform variables are removed and DISPLAY names display 9999, which nothing in the test
    // serves.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    startService(due.addSecs(-LeadSeconds), env);
    // The message must already be in the log when startService returns, so it comes no later than
    // the reading of the entries.
    EXPECT_TRUE(log().contains(QStringLiteral("Keine Anzeige erreichbar"))) << log().toStdString();
    ASSERT_TRUE(waitForLog(summaryFor(due) + QStringLiteral(" \u2013 Post abholen"),
                           (LeadSeconds + 60) * 1000))
        << log().toStdString();
    EXPECT_EQ(service_.state(), QProcess::Running);
}

TEST_F(ReminderServiceEndToEnd, ASecondStartInTheSameSessionEndsWithAMessage)
{
    // An empty entry file is enough; this test is only about the lock.
    replaceByRename(home_ + QStringLiteral("/Pindor.ini"), "");
    startService(QDateTime::currentDateTime());
    QProcess second;
    // The same environment means the same XDG_RUNTIME_DIR, and so the same lock.
    second.setProcessEnvironment(service_.processEnvironment());
    second.start(QStringLiteral(PINDOR_REMINDERS), QStringList());
    ASSERT_TRUE(second.waitForFinished(20000));
    // The second start must end with exit code 1 while the first run goes on.
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(second.readAllStandardError())
                    .contains(QStringLiteral("läuft in dieser Sitzung bereits")));
    EXPECT_EQ(service_.state(), QProcess::Running);
}

TEST_F(ReminderServiceEndToEnd, FiveHundredAtOnceComeAsOneNotification)
{
    startServer();
    const QDateTime due = dueMinute();
    QByteArray lines;
    for (int i = 1; i <= 500; ++i)
        lines += entryLine(due, QStringLiteral("Termin %1").arg(i));
    replaceByRename(home_ + QStringLiteral("/Pindor.ini"), lines);
    startService(due.addSecs(-LeadSeconds));

    ASSERT_TRUE(waitForNotifications(1, (LeadSeconds + 60) * 1000)) << log().toStdString();
    // After two more seconds no second notification may have followed the first.
    QThread::sleep(2);
    ASSERT_EQ(notifications().size(), 1u);
    const QJsonObject n = notifications()[0];
    // For 12:00 the summary reads "500 Erinnerungen um 12.00 Uhr".
    EXPECT_EQ(n.value(QStringLiteral("summary")).toString(),
              QStringLiteral("500 Erinnerungen um %1.%2 Uhr")
                  .arg(due.time().hour())
                  .arg(due.time().minute(), 2, 10, QChar(u'0')));
    // The trailing newline keeps "Termin 10" or "Termin 100" from matching; entry 1 has to stand
    // on a line of its own.
    EXPECT_TRUE(n.value(QStringLiteral("body")).toString().contains(QStringLiteral("Termin 1\n")));

    // "Erledigt" on it holds for all of them.
    invokeAction(n.value(QStringLiteral("id")).toInt(), QStringLiteral("done"));
    // A single Done must mark all 500 reminders as acknowledged in the state file.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stateText().count(QStringLiteral("\"acknowledged\":true")) == 500; }, 5000));
}

TEST_F(ReminderServiceEndToEnd, ANewRunAnswersTheNotificationsOfTheRunBefore)
{
    startServer();
    const int id = announceOne();
    ASSERT_GT(id, 0) << log().toStdString();
    // The notification's name is kept with the reminder.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stateText().contains(QStringLiteral("\"notification\"")); }, 5000));

    // Restarted while the notification stays on the screen: its button still works.
    startService(due_.addSecs(60));
    // The click comes right after the new run has read its entries; only the adopted name lets
    // this run match the id.
    invokeAction(id, QStringLiteral("done"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stateText().contains(QStringLiteral("\"acknowledged\":true")); }, 5000))
        << log().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return calls(QStringLiteral("CloseNotification")).size() == 1; }, 5000));
    // The new run closes the same notification that the earlier run showed.
    EXPECT_EQ(calls(QStringLiteral("CloseNotification"))[0].value(QStringLiteral("id")).toInt(),
              id);
}

TEST_F(ReminderServiceEndToEnd, OnlyTheNotificationServerAnswersForTheUser)
{
    startServer();
    const int id = announceOne();
    ASSERT_GT(id, 0) << log().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stateText().contains(QStringLiteral("\"notification\"")); }, 5000));

    // Another program of the session sends what the server would send on a click.
    sendAsStranger(QStringLiteral("ActionInvoked"), {uint(id), QStringLiteral("done")});
    // Reason 2 in NotificationClosed stands for dismissed by the user in the notification
    // specification.
    sendAsStranger(QStringLiteral("NotificationClosed"), {uint(id), uint(2)});
    QThread::sleep(2);
    QCoreApplication::processEvents();
    // Neither signal from the stranger may acknowledge the reminder or lead to a close.
    EXPECT_FALSE(stateText().contains(QStringLiteral("\"acknowledged\":true")));
    EXPECT_TRUE(calls(QStringLiteral("CloseNotification")).empty());

    // The server's own click counts.
    invokeAction(id, QStringLiteral("done"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return stateText().contains(QStringLiteral("\"acknowledged\":true")); }, 5000));
}

// "Anzeigen" on three notifications while no window runs: one window starts on the first one's
// day, and the other two days are shown in it once it is on the bus.
TEST_F(ReminderServiceEndToEnd, AnzeigenWithoutAWindowStartsOneWindowOnly)
{
    startServer();
    // The service beside a window of the test's own, as an installation has it beside pindor.
    const QString programs = dir_.filePath(QStringLiteral("programs"));
    ASSERT_TRUE(QDir().mkpath(programs));
    // The service is copied into a folder of its own, beside the fake window, which is linked
    // there under the name pindor.
    ASSERT_TRUE(QFile::copy(QStringLiteral(PINDOR_REMINDERS), programs + "/pindor-reminders"));
    ASSERT_TRUE(QFile::link(QStringLiteral(FAKE_WINDOW), programs + "/pindor"));
    const QString windowRecord = dir_.filePath(QStringLiteral("window.txt"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The fake window writes its lines to the file this variable names.
    env.insert(QStringLiteral("FAKE_WINDOW_RECORD"), windowRecord);

    const QDateTime due = dueMinute();
    replaceByRename(home_ + QStringLiteral("/Pindor.ini"),
                    entryLine(due, QStringLiteral("Post")) +
                        entryLine(due, QStringLiteral("Bank")) +
                        entryLine(due, QStringLiteral("Bäcker")));
    // The service starts from the copy, so the window it launches is the fake one beside it.
    startService(due.addSecs(-LeadSeconds), env, programs + "/pindor-reminders");
    ASSERT_TRUE(waitForNotifications(3, (LeadSeconds + 60) * 1000)) << log().toStdString();
    for (const QJsonObject& n : notifications())
        invokeAction(n.value(QStringLiteral("id")).toInt(), QStringLiteral("default"));

    const auto recorded = [&] {
        QFile file(windowRecord);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                   : QStringList();
    };
    const QString day = due.date().toString(Qt::ISODate);
    // The fake window takes its bus name only after 1.5 s, so the three lines may take a while.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded().size() >= 3; }, 15000))
        << recorded().join(u'|').toStdString();
    // One more second lets a wrong second start or an extra ShowDay show up before the exact
    // comparison.
    QThread::sleep(1);
    // The first day must arrive as the start argument and the other two as ShowDay calls, with no
    // second start.
    EXPECT_EQ(recorded(), (QStringList{"start --day " + day, "ShowDay " + day, "ShowDay " + day}));
}

}  // namespace

int main(int argc, char* argv[])
{
    // QCoreApplication exists before any test runs, since QProcess, QDBus and qWaitFor need it.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Without a session bus the tests could not reach the fake server, so the run ends at once
    // with exit code 1.
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fputs("no session bus: run under dbus-run-session\n", stderr);
        return 1;
    }
    return RUN_ALL_TESTS();
}
