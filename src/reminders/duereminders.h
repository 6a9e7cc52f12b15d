#pragma once

#include "appointments/evaluation.h"
#include "calendar/datetime.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace pindor {

enum class ReminderKind { Timed, AllDay, Birthday, Holiday, ClockChange };

// One announcement of an entry of the result list.
struct Reminder {
    QDateTime due;         // local time: when it is announced
    DayNumber date = 0;    // the entry's day
    int minuteOfDay = -1;  // the entry's time of day, -1 without
    ReminderKind kind = ReminderKind::AllDay;
    QString text;  // the entry's text as the preview tree shows it, without blanks around it
    // The same after a re-read of unchanged files: the entry's file and line as written, its
    // day and time, and for an announcement ahead of the day how far ahead.
    QString id;
    int daysAhead = 0;  // a birthday or anniversary announced this many days before its day

    bool operator==(const Reminder&) const = default;
};

// A reminder for a time of day, not for a whole day.
inline bool hasTimeOfDay(const Reminder& reminder)
{
    return reminder.kind == ReminderKind::Timed && reminder.minuteOfDay >= 0;
}

// The first and last day (both included) whose items of the result list dueReminders reads.
struct ReminderDays {
    DayNumber first = 0;
    DayNumber last = -1;
};

// One announcement of an item of the result list, whenever it falls due.
struct Announcement {
    const TListenItem* item = nullptr;
    QDateTime due;  // in UTC
    ReminderKind kind = ReminderKind::AllDay;
    int daysAhead = 0;  // a birthday or anniversary announced this many days before its day
};

// Every announcement of the items of `days` by the reminder rules, in the order of the result
// list (an item's announcement on its day before the one ahead of it): a timed entry the lead
// before its time, an entry without a time at AllDayHour of its day, a birthday or anniversary
// also BirthdayDays ahead, a period on its first day only (a period already running on the day
// before `days` does not start on its first day), holidays and the summer-time changes only when
// the settings announce them.
std::vector<Announcement> announcements(const AppointmentLists& lists,
                                        const ReminderSettings& settings, ReminderDays days);

// Every reminder whose due moment lies in [from, to), in order of due moment, then in the order
// of the result list. The lists must hold every item of reminderDays(settings, from, to): an
// evaluation holds yearly entries and holidays only for the years of its range, so it must be
// made with coverDays (the window's usual lists cover only their own months).
std::vector<Reminder> dueReminders(const AppointmentLists& lists, const ReminderSettings& settings,
                                   const QDateTime& from, const QDateTime& to);

// The days whose items can fall due in [from, to): from the day before `from` (whether a period
// starts on a day depends on the day before) to the day of `to` plus the lead time, or plus the
// days birthdays are announced ahead.
ReminderDays reminderDays(const ReminderSettings& settings, const QDateTime& from,
                          const QDateTime& to);

// Moves the evaluation's selected date and sets its Lookup so that its window and year range
// hold every item of `days`.
void coverDays(EvaluationInput& input, ReminderDays days);

// Evaluates the main file into `lists` over every day whose items can fall due in [from, to),
// ready for dueReminders.
void evaluateReminderDays(EvaluationInput input, const ReminderSettings& settings,
                          const QDateTime& from, const QDateTime& to, AppointmentLists& lists,
                          QString& terminFile, EvaluationEffects& effects);

// "timed", "allday", "birthday", "holiday", "clockchange".
QString reminderKindName(ReminderKind kind);

}  // namespace pindor
