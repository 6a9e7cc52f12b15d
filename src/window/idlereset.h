#pragma once

#include <QObject>
#include <cstdint>

class QTimer;

namespace pindor {

class Clock;
class DateNavigator;
class Sounds;
class Ticks;

// Returns the view to today after `Resettime` seconds without input while the program is active
// (the timer `ResetIdle`). Input is watched in the whole application.
class IdleReset : public QObject {
    Q_OBJECT

  public:
    // All must outlive the timer; at the navigator's date being today nothing is returned.
    IdleReset(const Clock& clock, const Ticks& ticks, Sounds& sounds, const DateNavigator& shown,
              QObject* parent = nullptr);
    ~IdleReset() override;

    // Seconds without input before the return; 0 switches it off.
    void setResettime(int seconds);
    // An add holds the timer and releases it to the state it had.
    void hold();
    void release();
    // An editor being watched stops it; afterwards it runs again when a Resettime is set.
    void stop();
    void restart();
    bool isActive() const;

    void ResetIdleOnTimer();

  signals:
    // Go back to today.
    void resetRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void recordInput();

    const Clock& clock_;
    const Ticks& ticks_;
    Sounds& sounds_;
    QTimer* ResetIdle = nullptr;
    int ResetInterval = 0;  // milliseconds
    std::uint32_t LastInput = 0;
    const DateNavigator& shown_;
    bool heldWhileActive_ = false;
};

}  // namespace pindor
