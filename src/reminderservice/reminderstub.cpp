/*
 * Simple reminder rules over an evaluation's result list. remindersOf switches reminders on with
 * no lead time, and dueReminders turns each listed item into one reminder, keeping those inside a
 * half-open window. reminderDays and coverDays widen an evaluation so that it spans a range of
 * days.
 */
#include "reminderstub.h"

#include "calendar/dates.h"

namespace pindor {

ReminderSettings remindersOf(const Settings&)
{
    ReminderSettings s;
    s.active = true;
    s.leadMinutes = 0;
    return s;
}

std::vector<Reminder> dueReminders(const AppointmentLists& lists, const ReminderSettings& settings,
                                   const QDateTime& from, const QDateTime& to)
{
    std::vector<Reminder> out;
    for (const TListenItem& item : lists.ResultList) {
        // Items whose ID is 0 give no reminder.
        if (item.ID == 0)
            continue;
        Reminder r;
        r.date = item.Datum.day();
        const QDate d = qdateFromDayNumber(r.date);
        if (item.Datum.hasTime()) {
            r.kind = ReminderKind::Timed;
            r.minuteOfDay = item.Datum.minuteOfDay();
            // A timed item falls due its lead earlier: an item at 10:30 with leadMinutes 15 is due
            // at 10:15 of that day.
            r.due = QDateTime(d, QTime(item.Datum.hour(), item.Datum.minute()))
                        .addSecs(-60 * settings.leadMinutes);
        } else {
            // An item without a time keeps kind AllDay and minuteOfDay -1, and falls due at
            // allDayHour (8:00 by default).
            r.due = QDateTime(d, QTime(settings.allDayHour, 0));
        }
        r.text = item.IDat;
        // The id joins ID, ISO date, minute of day and text with '|'. The same item on another day
        // or at another minute therefore gets another id.
        r.id = QString::number(item.ID) + u'|' + d.toString(Qt::ISODate) + u'|' +
               QString::number(r.minuteOfDay) + u'|' + item.IDat;
        // The window is half-open: a reminder due exactly at `to` belongs to the next window.
        if (r.due >= from && r.due < to)
            out.push_back(r);
    }
    return out;
}

ReminderDays reminderDays(const ReminderSettings&, const QDateTime& from, const QDateTime& to)
{
    // One day of margin is added on each side: a range whose from and to fall on days 100 and 101
    // gives first 99 and last 102.
    return {DateTime::fromQDate(from.date()).day() - 1, DateTime::fromQDate(to.date()).day() + 1};
}

void coverDays(EvaluationInput& input, ReminderDays days)
{
    // The evaluation centres on the middle day of the range. lookup is raised to at least 12 and
    // is never lowered.
    input.selectedDate = (days.first + days.last) / 2;
    input.lookup = std::max(input.lookup, 12);
}

}  // namespace pindor
