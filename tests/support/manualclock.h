#pragma once

#include "calendar/clock.h"
#include "system/ticks.h"

namespace pindor {

// A clock that shows what it is told.
class ManualClock : public Clock {
  public:
    explicit ManualClock(DateTime now = {}) : now_(now) {}
    void set(DateTime now) { now_ = now; }
    DayNumber today() const override { return now_.day(); }
    DateTime now() const override { return now_; }

  private:
    DateTime now_;
};

// A millisecond counter that moves when it is told to.
class ManualTicks : public Ticks {
  public:
    std::uint32_t milliseconds() const override { return now_; }
    void advance(std::uint32_t ms) { now_ += ms; }

  private:
    std::uint32_t now_ = 1000;
};

}  // namespace pindor
