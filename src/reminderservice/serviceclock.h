#pragma once

#include <QDateTime>
#include <optional>

namespace pindor {

// The clock of the service: the moment to the millisecond, so that its timer wakes it at the
// minute a reminder is due.
class MomentClock {
  public:
    virtual ~MomentClock() = default;
    virtual QDateTime moment() const = 0;
};

// The system clock. PINDOR_TODAY=YYYY-MM-DD replaces the date, as for the window, and
// PINDOR_TIME_SHIFT moves the moment by that many seconds (end-to-end tests, demos).
class SystemMomentClock : public MomentClock {
  public:
    SystemMomentClock();
    QDateTime moment() const override;

  private:
    std::optional<QDate> today_;
    qint64 shiftSeconds_ = 0;
};

}  // namespace pindor
