#pragma once

#include "calendar/datetime.h"

namespace pindor {

// Today and now, injected so that tests and demos can fix the date.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual DayNumber today() const = 0;
    // The current moment, to the minute.
    virtual DateTime now() const = 0;
};

// The system clock; PINDOR_TODAY=YYYY-MM-DD replaces today's date (the time of day stays real).
class SystemClock : public Clock {
  public:
    DayNumber today() const override;
    DateTime now() const override;
};

}  // namespace pindor
