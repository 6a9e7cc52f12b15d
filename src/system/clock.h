#pragma once

#include "calendar/clock.h"

#include <QDate>
#include <optional>

namespace pindor {

// The date PINDOR_TODAY=YYYY-MM-DD puts in place of today's; empty when unset or no date.
std::optional<QDate> todayOverride();

// The system clock; PINDOR_TODAY=YYYY-MM-DD replaces today's date (the time of day stays real).
class SystemClock : public Clock {
  public:
    DayNumber today() const override;
    DateTime now() const override;
};

}  // namespace pindor
