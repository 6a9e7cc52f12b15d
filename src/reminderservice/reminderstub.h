#pragma once

// Stand-in for the due rule until it is merged.
#include "calendar/datetime.h"

#include <QDateTime>
#include <QString>

namespace pindor {

struct ReminderSettings {
    bool active = false;
    int leadMinutes = 15;
    int allDayHour = 8;
    int birthdayDays = 0;
    bool holidays = false;
    bool tray = false;
};

enum class ReminderKind { Timed, AllDay, Birthday, Holiday, ClockChange };

struct Reminder {
    QDateTime due;
    DayNumber date = 0;
    int minuteOfDay = -1;
    ReminderKind kind = ReminderKind::Timed;
    QString text;
    QString id;
};

}  // namespace pindor
