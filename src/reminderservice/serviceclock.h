#pragma once

#include "calendar/clock.h"

#include <QDateTime>

namespace pindor {

// The clock of the service: the moment to the millisecond, so that its timer wakes it at the
// minute a reminder is due. Today and now follow from the moment.
class MomentClock : public Clock {
  public:
    virtual QDateTime moment() const = 0;
    DayNumber today() const override;
    DateTime now() const override;
};

// The system clock. PINDOR_TODAY=YYYY-MM-DD replaces the date, as for the window, and
// PINDOR_TIME_SHIFT moves the moment by that many seconds (end-to-end tests, demos).
class SystemMomentClock : public MomentClock {
  public:
    SystemMomentClock();
    QDateTime moment() const override;

  private:
    QDate today_;
    qint64 shiftSeconds_ = 0;
};

}  // namespace pindor
