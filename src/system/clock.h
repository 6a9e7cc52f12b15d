#pragma once

#include "calendar/clock.h"

#include <QDate>
#include <optional>

namespace pindor {

// The system clock. Two variables move it, for end-to-end tests, screenshots and
// demonstrations: PINDOR_TIME_SHIFT moves the moment by that many seconds (a whole number, may
// be negative), and PINDOR_TODAY=YYYY-MM-DD then replaces its date, the time of day staying as
// it is. The window, pindor-cli and the reminder service all take their time from this clock,
// so they honour both alike. Either is ignored when it is not of its form, and a shift that would
// move the clock out of the years 1 to 9999; both are read when the clock is made.
class SystemClock : public Clock {
  public:
    SystemClock();
    QDateTime moment() const override;

  private:
    std::optional<QDate> today_;
    qint64 shiftSeconds_ = 0;
};

}  // namespace pindor
