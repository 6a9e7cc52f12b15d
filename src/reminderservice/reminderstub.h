/*
 * Declares the reminder settings, the Reminder record with its due moment, day and identity, a day
 * range, and the functions that derive reminders from an evaluation's lists and size that
 * evaluation.
 */
#pragma once

// Stand-in for the due rule until it is merged.
#include "appointments/evaluation.h"
#include "calendar/datetime.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace pindor {

struct ReminderSettings {
    bool active = false;
    int leadMinutes = 15;
    int allDayHour = 8;
    int birthdayDays = 0;
    bool holidays = false;
    bool tray = false;
};
ReminderSettings remindersOf(const Settings& settings);

enum class ReminderKind { Timed, AllDay, Birthday, Holiday, ClockChange };

struct Reminder {
    QDateTime due;
    DayNumber date = 0;
    // -1 marks a reminder with no time of day.
    int minuteOfDay = -1;
    ReminderKind kind = ReminderKind::AllDay;
    QString text;
    QString id;
    int daysAhead = 0;
    // The defaulted equality compares every field, including due and id.
    bool operator==(const Reminder&) const = default;
};

struct ReminderDays {
    DayNumber first = 0;
    // These defaults put last before first, which is an empty range.
    DayNumber last = -1;
};

std::vector<Reminder> dueReminders(const AppointmentLists& lists, const ReminderSettings& settings,
                                   const QDateTime& from, const QDateTime& to);
ReminderDays reminderDays(const ReminderSettings& settings, const QDateTime& from,
                          const QDateTime& to);
void coverDays(EvaluationInput& input, ReminderDays days);

}  // namespace pindor
