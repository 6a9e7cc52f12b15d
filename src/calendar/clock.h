#pragma once

#include "calendar/datetime.h"

#include <QDateTime>

namespace pindor {

// The current moment, injected so that tests and demos can fix the date and the time. The
// window, pindor-cli and the reminder service read the time only through a clock, so one moment
// holds for all of them.
class Clock {
  public:
    virtual ~Clock() = default;

    // The current moment in local time, to the millisecond: the reminder service's timer wakes
    // it at the start of the minute a reminder is due.
    virtual QDateTime moment() const = 0;

    // Today's date, that of the moment.
    DayNumber today() const { return now().day(); }
    // The current moment, to the minute.
    DateTime now() const
    {
        const QDateTime current = moment();
        return DateTime::fromQDate(current.date(), current.time().hour(), current.time().minute());
    }
};

}  // namespace pindor
