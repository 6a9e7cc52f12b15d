// What the service announces and when: each reminder once, missed ones at the next chance,
// snoozed ones again, acknowledged ones never; and all of it across a restart.
#include "reminders/reminderscheduler.h"

#include "support/recordingnotifier.h"

#include <gtest/gtest.h>

using namespace pindor;

namespace {

QDateTime at(int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, 11, day), QTime(hour, minute, second));
}

Reminder timed(const char* id, int day, int hour, int minute, const char* text)
{
    return {at(day, hour, minute),   DateTime::fromQDate(QDate(2026, 11, day)).day(),
            hour * 60 + minute,      ReminderKind::Timed,
            QString::fromUtf8(text), QString::fromUtf8(id)};
}

Reminder allDay(const char* id, int day, const char* text, int hour = 8)
{
    return {at(day, hour),
            DateTime::fromQDate(QDate(2026, 11, day)).day(),
            -1,
            ReminderKind::AllDay,
            QString::fromUtf8(text),
            QString::fromUtf8(id)};
}

// The due rule over a fixed list: every reminder in [from, to).
ReminderQuery queryOf(const std::vector<Reminder>& reminders)
{
    return [reminders](const QDateTime& from, const QDateTime& to) {
        std::vector<Reminder> due;
        for (const Reminder& r : reminders) {
            if (r.due >= from && r.due < to)
                due.push_back(r);
        }
        return due;
    };
}

const std::vector<Reminder> Day10 = {
    allDay("muell", 10, "Müll rausstellen"),
    timed("post", 10, 10, 0, "Post abholen"),
    timed("zahnarzt", 10, 14, 30, "Zahnarzt"),
};

// A service that can be stopped and started again on the same state, as the file keeps it.
struct Service {
    ReminderState state;
    RecordingNotifier notifier;
    std::unique_ptr<ReminderScheduler> scheduler =
        std::make_unique<ReminderScheduler>(state, notifier);

    void restart()
    {
        state = *parseState(serializeState(state));
        notifier.shown.clear();
        scheduler = std::make_unique<ReminderScheduler>(state, notifier);
    }

    // An earlier run has dealt with everything up to `moment`: what fell due until then is
    // recorded as announced, as that run left it.
    void handled(const QDateTime& moment, const std::vector<Reminder>& reminders = Day10)
    {
        state.handledUntil = moment;
        for (const Reminder& r : reminders) {
            if (moment.isValid() && r.due <= moment) {
                ReminderRecord& record = state.records[r.id];
                record.reminder = r;
                record.announced = true;
            }
        }
    }
};

}  // namespace

TEST(ReminderScheduler, AnnouncesEachReminderOnceAtItsMoment)
{
    Service s;
    s.handled(at(10, 9, 0));
    const auto query = queryOf(Day10);
    EXPECT_EQ(s.scheduler->nextDue(at(10, 9, 0), query), at(10, 10, 0));

    s.scheduler->announceDue(at(10, 9, 59, 59), query);
    EXPECT_TRUE(s.notifier.shown.empty());
    EXPECT_TRUE(s.scheduler->announceDue(at(10, 10, 0, 0), query));
    EXPECT_EQ(s.notifier.summaries(), QStringList{"Pindor: 10.00 Uhr|Post abholen"});
    EXPECT_EQ(s.notifier.shown[0].key, QStringLiteral("post"));
    // Waking again, or early for the same moment, repeats nothing.
    EXPECT_FALSE(s.scheduler->announceDue(at(10, 10, 0, 1), query));
    EXPECT_FALSE(s.scheduler->announceDue(at(10, 10, 5), query));
    EXPECT_EQ(s.notifier.shown.size(), 1u);
    EXPECT_EQ(s.scheduler->nextDue(at(10, 10, 5), query), at(10, 14, 30));
}

TEST(ReminderScheduler, ARestartNeitherRepeatsNorDrops)
{
    Service s;
    s.handled(at(10, 9, 0));
    const auto query = queryOf(Day10);
    s.scheduler->announceDue(at(10, 10, 0), query);
    ASSERT_EQ(s.notifier.shown.size(), 1u);

    // Stopped at 10:01, started again at 14:35: the post is not repeated, the dentist that fell
    // due meanwhile comes once, as itself.
    s.scheduler->announceDue(at(10, 10, 1), query);
    s.restart();
    s.scheduler->announceDue(at(10, 14, 35), query);
    EXPECT_EQ(s.notifier.summaries(), QStringList{"Pindor: 14.30 Uhr|Zahnarzt"});
    s.restart();
    s.scheduler->announceDue(at(10, 14, 36), query);
    EXPECT_TRUE(s.notifier.shown.empty());
}

TEST(ReminderScheduler, SeveralMissedRemindersComeAsOneNotification)
{
    Service s;
    s.handled(at(9, 22, 0));
    // Asleep over night and all morning; woken at 15:00.
    s.scheduler->announceDue(at(10, 15, 0), queryOf(Day10));
    ASSERT_EQ(s.notifier.shown.size(), 1u);
    const Notification& n = s.notifier.shown[0];
    EXPECT_EQ(n.summary, QStringLiteral("Verpasst: 3 Erinnerungen"));
    const QStringList lines = n.body.split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("11.  Müll rausstellen")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("11. 10.00 Uhr  Post abholen")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("11. 14.30 Uhr  Zahnarzt")));
    EXPECT_EQ(n.day, Day10[0].date);
    EXPECT_EQ(s.scheduler->dayOf(n.key), Day10[0].date);

    // "Erledigt" on the summary acknowledges all three.
    EXPECT_TRUE(s.scheduler->acknowledge(n.key));
    for (const Reminder& r : Day10)
        EXPECT_TRUE(s.state.records.at(r.id).acknowledged) << r.id.toStdString();
}

TEST(ReminderScheduler, WhatIsAnnouncedOnAWake)
{
    // handledUntil, the wake, and the notifications it gives.
    const struct {
        const char* name;
        QDateTime handledUntil;  // invalid: the first run ever
        QDateTime now;
        QStringList expected;
        std::vector<Reminder> reminders = Day10;
    } cases[] = {
        {"on time", at(10, 9, 59), at(10, 10, 0, 3), {"Pindor: 10.00 Uhr|Post abholen"}},
        {"one missed is shown as itself",
         at(10, 9),
         at(10, 11),
         {"Pindor: 10.00 Uhr|Post abholen"}},
        {"a missed one from yesterday names its day",
         at(10, 9),
         at(11, 7),
         {"Verpasst: 2 Erinnerungen|"}},
        // The first run: the day's entries without a time are still news; a time that passed
        // before the service ever ran is not.
        {"first run",
         QDateTime(),
         at(10, 10, 0, 30),
         {"Pindor: heute|Müll rausstellen", "Pindor: 10.00 Uhr|Post abholen"}},
        {"first run, later", QDateTime(), at(10, 12), {"Pindor: heute|Müll rausstellen"}},
        // With AllDayHour=0 the day's entries fall due at the very moment the first run starts
        // from.
        {"first run, an entry at midnight",
         QDateTime(),
         at(10, 7),
         {"Pindor: heute|Müll rausstellen"},
         {allDay("muell", 10, "Müll rausstellen", 0)}},
        {"first run at midnight",
         QDateTime(),
         at(10, 0),
         {"Pindor: heute|Müll rausstellen"},
         {allDay("muell", 10, "Müll rausstellen", 0)}},
        {"the moment handled last is not repeated",
         at(10, 0),
         at(10, 7),
         {},
         {allDay("muell", 10, "Müll rausstellen", 0)}},
        // A week and more without the service: what is older than a week is let go.
        {"a long gap", at(1, 0), at(17, 15, 0), {}},
        {"nothing due", at(10, 10, 1), at(10, 14, 29), {}},
    };
    for (const auto& c : cases) {
        Service s;
        s.handled(c.handledUntil, c.reminders);
        s.scheduler->announceDue(c.now, queryOf(c.reminders));
        QStringList got = s.notifier.summaries();
        // The body of a summary is checked elsewhere.
        for (QString& line : got) {
            if (line.startsWith(QStringLiteral("Verpasst")))
                line = line.section(u'|', 0, 0) + u'|';
        }
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(s.state.handledUntil, c.now) << c.name;
    }
}

TEST(ReminderScheduler, ASingleMissedReminderFromAnotherDayNamesTheDay)
{
    Service s;
    s.handled(at(10, 12));
    s.scheduler->announceDue(at(11, 7), queryOf(Day10));
    EXPECT_EQ(s.notifier.summaries(), QStringList{"Pindor: gestern, 14.30 Uhr|Zahnarzt"});
}

TEST(ReminderScheduler, ASnoozedReminderComesBackInTenMinutesEvenAfterARestart)
{
    Service s;
    s.handled(at(10, 9, 59));
    const auto query = queryOf(Day10);
    s.scheduler->announceDue(at(10, 10, 0), query);
    ASSERT_TRUE(s.scheduler->snooze(QStringLiteral("post"), at(10, 10, 2)));
    EXPECT_EQ(s.scheduler->nextDue(at(10, 10, 2), query), at(10, 10, 12));
    s.notifier.shown.clear();
    s.scheduler->announceDue(at(10, 10, 11), query);
    EXPECT_TRUE(s.notifier.shown.empty());

    s.restart();
    EXPECT_EQ(s.scheduler->nextDue(at(10, 10, 11, 30), query), at(10, 10, 12));
    s.scheduler->announceDue(at(10, 10, 12), query);
    EXPECT_EQ(s.notifier.summaries(), QStringList{"Pindor: 10.00 Uhr|Post abholen"});
    // It came back once; the next moment is the dentist again.
    s.scheduler->announceDue(at(10, 10, 30), query);
    EXPECT_EQ(s.notifier.shown.size(), 1u);
    EXPECT_EQ(s.scheduler->nextDue(at(10, 10, 30), query), at(10, 14, 30));
}

TEST(ReminderScheduler, AnAcknowledgedReminderStaysAwayEvenWhenItsTimeComesAgain)
{
    Service s;
    s.handled(at(10, 9, 59));
    s.scheduler->announceDue(at(10, 10, 0), queryOf(Day10));
    ASSERT_TRUE(s.scheduler->acknowledge(QStringLiteral("post")));
    EXPECT_FALSE(s.scheduler->acknowledge(QStringLiteral("post")));
    EXPECT_FALSE(s.scheduler->snooze(QStringLiteral("unknown"), at(10, 10, 1)));

    // The clock is set back an hour, and the service restarted: still nothing for the post.
    s.restart();
    s.handled(at(10, 9, 0));
    s.scheduler->announceDue(at(10, 10, 0), queryOf(Day10));
    EXPECT_TRUE(s.notifier.shown.empty());
    EXPECT_TRUE(s.state.records.at(QStringLiteral("post")).acknowledged);
}

TEST(ReminderScheduler, SwitchedOffNothingIsAnnouncedAndNothingCaughtUpLater)
{
    Service s;
    s.handled(at(10, 7));
    const auto query = queryOf(Day10);
    EXPECT_TRUE(s.scheduler->skipUntil(at(10, 12)));
    EXPECT_FALSE(s.scheduler->skipUntil(at(10, 12)));
    s.scheduler->announceDue(at(10, 12, 1), query);
    EXPECT_TRUE(s.notifier.shown.empty());
}

TEST(ReminderScheduler, AReminderWhoseLineChangedIsANewReminder)
{
    Service s;
    s.handled(at(10, 9, 59));
    s.scheduler->announceDue(at(10, 10, 0), queryOf(Day10));
    // The line is edited to a later time: a new id, announced at its own moment.
    std::vector<Reminder> edited = Day10;
    edited[1] = timed("post 10:20", 10, 10, 20, "Post abholen (Paket)");
    const auto query = queryOf(edited);
    EXPECT_EQ(s.scheduler->nextDue(at(10, 10, 1), query), at(10, 10, 20));
    s.scheduler->announceDue(at(10, 10, 20), query);
    EXPECT_EQ(s.notifier.summaries().last(),
              QStringLiteral("Pindor: 10.20 Uhr|Post abholen (Paket)"));
}

TEST(ReminderScheduler, ANotificationLeftOpenForDaysOutlivesItsRecord)
{
    Service s;
    s.handled(at(10, 9, 59));
    s.scheduler->announceDue(at(10, 10, 0), queryOf(Day10));
    // Three days on, another announcement lets the old records go; the post's notification is
    // still open.
    const auto query = queryOf({timed("miete", 13, 10, 0, "Miete überweisen")});
    s.scheduler->announceDue(at(13, 10, 0), query);
    ASSERT_FALSE(s.state.records.contains(QStringLiteral("post")));

    EXPECT_EQ(s.scheduler->dayOf(QStringLiteral("post")),
              DateTime::fromQDate(QDate(2026, 11, 10)).day());
    EXPECT_FALSE(s.scheduler->snooze(QStringLiteral("post"), at(13, 10, 5)));
    s.notifier.shown.clear();
    s.scheduler->announceDue(at(13, 10, 15), query);
    EXPECT_TRUE(s.notifier.shown.empty());
    EXPECT_FALSE(s.scheduler->acknowledge(QStringLiteral("post")));
    EXPECT_FALSE(s.state.records.contains(QStringLiteral("post")));
    EXPECT_FALSE(s.state.records.contains(QString()));
}

namespace {

// `count` entries at the same minute of the 10th, "Termin 1", "Termin 2", ...
std::vector<Reminder> manyAt(int count, int hour, int minute)
{
    std::vector<Reminder> reminders;
    for (int i = 1; i <= count; ++i) {
        const QByteArray id = "termin" + QByteArray::number(i);
        const QByteArray text = "Termin " + QByteArray::number(i);
        reminders.push_back(timed(id.constData(), 10, hour, minute, text.constData()));
    }
    return reminders;
}

}  // namespace

// Up to three reminders that come at once are announced one by one; more come as one
// notification that lists them, and is answered for all of them.
TEST(ReminderScheduler, ManyAtOnceComeAsOneNotification)
{
    const struct {
        const char* name;
        int count;
        QStringList summaries;
    } cases[] = {
        {"three", 3, {"Pindor: 18.17 Uhr", "Pindor: 18.17 Uhr", "Pindor: 18.17 Uhr"}},
        {"four", 4, {"4 Erinnerungen um 18.17 Uhr"}},
        {"five hundred", 500, {"500 Erinnerungen um 18.17 Uhr"}},
    };
    for (const auto& c : cases) {
        Service s;
        s.handled(at(10, 18, 16));
        const auto reminders = manyAt(c.count, 18, 17);
        s.scheduler->announceDue(at(10, 18, 17, 1), queryOf(reminders));
        QStringList summaries;
        for (const Notification& n : s.notifier.shown)
            summaries << n.summary;
        EXPECT_EQ(summaries, c.summaries) << c.name;
        for (const Reminder& r : reminders)
            EXPECT_TRUE(s.state.records.at(r.id).announced) << c.name;
    }

    // Snoozed as one, they come back as one; "Erledigt" then holds for every one of them.
    Service s;
    s.handled(at(10, 18, 16));
    const auto reminders = manyAt(5, 18, 17);
    const auto query = queryOf(reminders);
    s.scheduler->announceDue(at(10, 18, 17), query);
    ASSERT_EQ(s.notifier.shown.size(), 1u);
    EXPECT_TRUE(
        s.notifier.shown[0].body.startsWith(QStringLiteral("Di. 10.11. 18.17 Uhr  Termin 1\n")));
    EXPECT_EQ(s.notifier.shown[0].day, reminders[0].date);
    ASSERT_TRUE(s.scheduler->snooze(s.notifier.shown[0].key, at(10, 18, 18)));
    s.scheduler->announceDue(at(10, 18, 28), query);
    ASSERT_EQ(s.notifier.shown.size(), 2u);
    EXPECT_EQ(s.notifier.shown[1].summary, QStringLiteral("5 Erinnerungen um 18.28 Uhr"));
    ASSERT_TRUE(s.scheduler->acknowledge(s.notifier.shown[1].key));
    for (const Reminder& r : reminders)
        EXPECT_TRUE(s.state.records.at(r.id).acknowledged) << r.id.toStdString();
}

TEST(ReminderScheduler, SnoozesThatRanOutWhileItWasOffComeAsOneWhenMany)
{
    Service s;
    s.handled(at(10, 18, 16));
    const auto reminders = manyAt(2000, 18, 17);
    const auto query = queryOf(reminders);
    s.scheduler->announceDue(at(10, 18, 17), query);
    ASSERT_TRUE(s.scheduler->snooze(s.notifier.shown[0].key, at(10, 18, 18)));
    // Stopped, and started again an hour later.
    s.restart();
    s.scheduler->announceDue(at(10, 19, 20), query);
    ASSERT_EQ(s.notifier.shown.size(), 1u);
    EXPECT_EQ(s.notifier.shown[0].summary, QStringLiteral("2000 Erinnerungen um 19.20 Uhr"));
}

// An entry written into the file after its reminder's moment: announced once, while the entry
// is still to come.
TEST(ReminderScheduler, AnEntryAddedLateIsAnnouncedOnceWhileItIsToCome)
{
    const struct {
        const char* name;
        Reminder added;
        QDateTime seen;  // when the service first sees it
        QStringList expected;
    } cases[] = {
        {"a day's entry after the hour for it",
         allDay("neu", 10, "Müll rausstellen"),
         at(10, 15),
         {"Pindor: heute|Müll rausstellen"}},
        {"a timed entry after its lead moment, before its time",
         {at(10, 9, 45), Day10[1].date, 600, ReminderKind::Timed, QStringLiteral("Post"),
          QStringLiteral("neu")},
         at(10, 9, 55),
         {"Pindor: 10.00 Uhr|Post"}},
        {"a timed entry whose time has passed", timed("neu", 10, 10, 0, "Post"), at(10, 10, 5), {}},
        {"a day's entry of yesterday", allDay("neu", 9, "Gestern"), at(10, 7), {}},
    };
    for (const auto& c : cases) {
        Service s;
        s.state.handledUntil = c.seen.addSecs(-60);
        // The service has looked at the files without the entry up to a minute before.
        s.scheduler->announceDue(c.seen.addSecs(-60), queryOf({}));
        s.scheduler->announceDue(c.seen, queryOf({c.added}));
        EXPECT_EQ(s.notifier.summaries(), c.expected) << c.name;
        // Once only, also after a restart.
        s.scheduler->announceDue(c.seen.addSecs(30), queryOf({c.added}));
        s.restart();
        s.scheduler->announceDue(c.seen.addSecs(60), queryOf({c.added}));
        EXPECT_TRUE(s.notifier.shown.empty()) << c.name;
    }
}

TEST(ReminderScheduler, WhatWasLetPassWhileSwitchedOffStaysPassedWhenSwitchedOn)
{
    Service s;
    s.state.handledUntil = at(10, 7);
    const auto query = queryOf({allDay("muell", 10, "Müll rausstellen")});
    s.scheduler->skipUntil(at(10, 9));
    s.restart();
    s.scheduler->announceDue(at(10, 9, 1), query);
    EXPECT_TRUE(s.notifier.shown.empty());
}

// The notification of a reminder, as the notifier names it, stays with the reminder: a later run
// answers it, and "Beenden" lets it go.
TEST(ReminderScheduler, ALaterRunAnswersTheNotificationsLeftOnTheScreen)
{
    Service s;
    s.handled(at(10, 9, 59));
    const auto query = queryOf(Day10);
    s.scheduler->announceDue(at(10, 10, 0), query);
    EXPECT_TRUE(s.scheduler->delivered(QStringLiteral("post"), QStringLiteral("bus/:1.5/7")));
    s.restart();
    EXPECT_EQ(s.scheduler->restoreNotifications(), std::vector<QString>{"bus/:1.5/7"});
    EXPECT_EQ(s.scheduler->dayOf(QStringLiteral("bus/:1.5/7")), Day10[1].date);
    ASSERT_TRUE(s.scheduler->snooze(QStringLiteral("bus/:1.5/7"), at(10, 10, 5)));
    EXPECT_TRUE(s.state.records.at(QStringLiteral("post")).notification.isEmpty());
    s.scheduler->announceDue(at(10, 10, 15), query);
    EXPECT_EQ(s.notifier.summaries(), QStringList{"Pindor: 10.00 Uhr|Post abholen"});

    s.scheduler->delivered(QStringLiteral("post"), QStringLiteral("bus/:1.5/8"));
    EXPECT_TRUE(s.scheduler->forgetNotifications());
    s.restart();
    EXPECT_TRUE(s.scheduler->restoreNotifications().empty());
}
