// The texts of the notifications.
#include "reminders/notificationtexts.h"

#include <gtest/gtest.h>

using namespace pindor;

namespace {

// 12 Dec 2026 is a Saturday, which the list lines show as "Sa. 12.12.".
const DayNumber Today = DateTime::fromQDate(QDate(2026, 12, 12)).day();

// due stays an empty QDateTime, as the texts are built from date and minuteOfDay; -1 there means
// no time.
Reminder reminder(int daysFromToday, int minuteOfDay, ReminderKind kind)
{
    return {QDateTime(), Today + daysFromToday,          minuteOfDay,
            kind,        QStringLiteral("Post abholen"), QStringLiteral("id")};
}

}  // namespace

TEST(NotificationTexts, SummarySaysWhen)
{
    const struct {
        int daysFromToday;
        int minuteOfDay;
        ReminderKind kind;
        const char* expected;
    } cases[] = {
        {0, 600, ReminderKind::Timed, "Pindor: 10.00 Uhr"},
        {0, 9 * 60 + 5, ReminderKind::Timed, "Pindor: 9.05 Uhr"},
        {0, 0, ReminderKind::Timed, "Pindor: 0.00 Uhr"},
        // A lead time across midnight: the entry is tomorrow.
        {1, 5, ReminderKind::Timed, "Pindor: morgen, 0.05 Uhr"},
        {-1, 23 * 60 + 59, ReminderKind::Timed, "Pindor: gestern, 23.59 Uhr"},
        {0, -1, ReminderKind::AllDay, "Pindor: heute"},
        {0, -1, ReminderKind::Holiday, "Pindor: heute"},
        {1, -1, ReminderKind::Birthday, "Pindor: morgen"},
        {3, -1, ReminderKind::Birthday, "Pindor: in 3 Tagen"},
        {-3, -1, ReminderKind::AllDay, "Pindor: am 09.12."},
    };
    for (const auto& c : cases) {
        // The summary is relative to today: a timed entry today shows only its time, a day either
        // side becomes "morgen" or "gestern", 3 days ahead is counted, and 3 days back shows the
        // date.
        EXPECT_EQ(reminderSummary(reminder(c.daysFromToday, c.minuteOfDay, c.kind), Today),
                  QString::fromUtf8(c.expected))
            << c.expected;
    }
    EXPECT_EQ(reminderBody(reminder(0, 600, ReminderKind::Timed)), QStringLiteral("Post abholen"));
}

TEST(NotificationTexts, MissedOnesAreListedWithTheirDayAndTime)
{
    const std::vector<Reminder> missed = {reminder(0, -1, ReminderKind::AllDay),
                                          reminder(0, 600, ReminderKind::Timed)};
    // The count is written into the summary as given.
    EXPECT_EQ(missedSummary(2), QStringLiteral("Verpasst: 2 Erinnerungen"));
    const QStringList lines = reminderListBody(missed).split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Sa. 12.12.  Post abholen"));
    EXPECT_EQ(lines[1], QStringLiteral("Sa. 12.12. 10.00 Uhr  Post abholen"));
}

TEST(NotificationTexts, ManyAtOnceAreCountedAndTheListIsCut)
{
    // Seconds are dropped: 18:17:40 becomes "18.17 Uhr".
    EXPECT_EQ(togetherSummary(500, QTime(18, 17, 40)),
              QStringLiteral("500 Erinnerungen um 18.17 Uhr"));
    const std::vector<Reminder> many(500, reminder(0, 600, ReminderKind::Timed));
    const QStringList lines = reminderListBody(many).split(u'\n');
    // The list stops after MostListed lines and adds one line for the rest: 500 − 20 shown gives
    // "480 weitere".
    ASSERT_EQ(lines.size(), qsizetype(MostListed) + 1);
    EXPECT_EQ(lines[MostListed - 1], QStringLiteral("Sa. 12.12. 10.00 Uhr  Post abholen"));
    EXPECT_EQ(lines.last(), QStringLiteral("\u2026 und 480 weitere"));
}
