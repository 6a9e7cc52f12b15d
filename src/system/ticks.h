#pragma once

#include <QElapsedTimer>
#include <cstdint>

namespace pindor {

// A millisecond counter that wraps at 2^32, like the system's tick count: differences are taken
// as unsigned 32-bit values and stay right across the wrap.
class Ticks {
  public:
    virtual ~Ticks() = default;
    virtual std::uint32_t milliseconds() const = 0;
};

// Milliseconds since the program started.
class SystemTicks : public Ticks {
  public:
    SystemTicks() { timer_.start(); }
    std::uint32_t milliseconds() const override { return std::uint32_t(timer_.elapsed()); }

  private:
    QElapsedTimer timer_;
};

}  // namespace pindor
