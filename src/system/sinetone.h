#pragma once

// The samples of the program's tones, in the format an audio output asks for. Part of the tone
// player (`toneplayer.cpp`), which the program loads with its first tone.

#include <QAudioFormat>
#include <QByteArray>

class QAudioDevice;

namespace pindor {

// The output reports "idle" once it has taken the last bytes, while the sound card still plays
// what it buffered; stopping then would cut the tone short, so silence follows a tone.
inline constexpr int TrailingSilenceMs = 200;

// The format a tone is played in on `device`: 44.1 kHz mono 16-bit where it takes that, else its
// own preferred format.
QAudioFormat toneFormat(const QAudioDevice& device);

// The samples of a sine of `frequencyHz` lasting `durationMs`, in `format` (every channel
// carries the same wave). Soft edges keep the start and end from clicking. Empty for a format
// without a known sample type, or for a frequency or duration of 0 or less.
QByteArray sineSamples(const QAudioFormat& format, int frequencyHz, int durationMs);

// `durationMs` of silence in `format`.
QByteArray silence(const QAudioFormat& format, int durationMs);

}  // namespace pindor
