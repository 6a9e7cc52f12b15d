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

}  // namespace pindor
