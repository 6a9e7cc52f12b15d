#pragma once

#include "calendar/clock.h"
#include "system/ticks.h"

#include <QDateTime>

namespace pindor {

// A clock that shows the moment it is told: to the millisecond, or to the minute as the window's
// tests give it (local time, no seconds). Without one it shows day 0, 30 December 1899, 00:00.
class ManualClock : public Clock {
  public:
    ManualClock() = default;
    explicit ManualClock(const QDateTime& moment) : moment_(moment) {}
    explicit ManualClock(DateTime now) : moment_(momentOf(now)) {}

    void set(const QDateTime& moment) { moment_ = moment; }
    void set(DateTime now) { moment_ = momentOf(now); }
    QDateTime moment() const override { return moment_; }

  private:
    static QDateTime momentOf(DateTime now)
    {
        return QDateTime(now.toQDate(), QTime(now.hour(), now.minute()));
    }

    QDateTime moment_ = momentOf(DateTime{});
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
