#pragma once

#include "system/effects.h"
#include "system/platformtraits.h"

#include <QGuiApplication>

namespace pindor {

// The program's sounds on the desktop: the default and warning sounds are the system beep, or
// tones of their own where the platform has no beep (Wayland); a tone is a sine played on the
// default audio output without waiting for it to end, by the tone player loaded with the first.
class QtSounds : public Sounds {
  public:
    // Tones that stand in for the beeps.
    static constexpr int DefaultBeepHz = 660;
    static constexpr int DefaultBeepMs = 80;
    static constexpr int WarningBeepHz = 330;
    static constexpr int WarningBeepMs = 200;

    // `platform` tells whether the system beep sounds; by default the running platform's.
    explicit QtSounds(
        const PlatformTraits& platform = platformTraits(QGuiApplication::platformName()));

    void beep() override;
    void warningBeep() override;
    // Returns at once; without an audio output (or with a tone that cannot be played) the
    // system beep sounds instead.
    void tone(int frequencyHz, int durationMs) override;

  private:
    bool systemBeeps_;
};

// Whether the tone player can be loaded (with the first tone; loaded, it stays).
bool tonePlayerLoads();

}  // namespace pindor
