#pragma once

#include "calendar/clock.h"

namespace pindor {

// The system clock; PINDOR_TODAY=YYYY-MM-DD replaces today's date (the time of day stays real).
class SystemClock : public Clock {
  public:
    DayNumber today() const override;
    DateTime now() const override;
};

}  // namespace pindor
