/*
 * Produces the PCM bytes of a tone: toneFormat picks a format the output device takes, and
 * sineSamples fills a buffer frame by frame with a faded sine through sineValue and writeSample.
 * silence gives the padding that follows a tone, in that same format.
 */
#include "system/sinetone.h"

#include <QAudioDevice>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace pindor {

namespace {

constexpr int ToneSampleRate = 44100;
// Loud enough to hear, soft enough not to startle.
constexpr double ToneAmplitude = 0.5;
// Length of the fade at each end; at 44100 Hz it spans 220.5 frames.
constexpr double EdgeSeconds = 0.005;

// The wave at frame `frame`, between -1 and 1, faded in and out over the edges.
double sineValue(qsizetype frame, qsizetype frames, double frequencyHz, int sampleRate)
{
    const double seconds = double(frame) / sampleRate;
    const double edgeFrames = std::max(1.0, EdgeSeconds * sampleRate);
    // Example: 3528 frames (80 ms at 44100 Hz) fade from 0 at frame 0 to full from about frame
    // 221, and back down to 0 at frame 3527.
    const double fade = std::min({1.0, frame / edgeFrames, (frames - 1 - frame) / edgeFrames});
    return ToneAmplitude * fade * std::sin(2 * std::numbers::pi * frequencyHz * seconds);
}

template <typename T>
void store(char* out, T value)
{
    std::memcpy(out, &value, sizeof value);
}

// Samples are in the machine's byte order, as the audio output takes them.
void writeSample(char* out, double value, QAudioFormat::SampleFormat sampleFormat)
{
    switch (sampleFormat) {
        case QAudioFormat::UInt8:
            // Unsigned 8-bit is centred on 128, so a value of 0.5 becomes lround(191.5), that is
            // 192; as Int16 it gives lround(16383.5), that is 16384.
            store(out, quint8(std::lround(128 + value * 127)));
            break;
        case QAudioFormat::Int16:
            store(out, qint16(std::lround(value * 32767)));
            break;
        case QAudioFormat::Int32:
            store(out, qint32(std::llround(value * 2147483647.0)));
            break;
        case QAudioFormat::Float:
            store(out, float(value));
            break;
        default:
            break;
    }
}

}  // namespace

QAudioFormat toneFormat(const QAudioDevice& device)
{
    QAudioFormat wanted;
    wanted.setSampleRate(ToneSampleRate);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    return device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
}

QByteArray sineSamples(const QAudioFormat& format, int frequencyHz, int durationMs)
{
    const int bytesPerSample = format.bytesPerSample();
    const int channels = format.channelCount();
    if (frequencyHz <= 0 || durationMs <= 0 || format.sampleRate() <= 0 || channels <= 0 ||
        bytesPerSample <= 0)
        return {};
    // The rate is widened before the multiplication; 44100 Hz for 80 ms gives 3528 frames, which
    // at mono 16-bit are 7056 bytes.
    const qsizetype frames = qsizetype(format.sampleRate()) * durationMs / 1000;
    QByteArray samples(frames * channels * bytesPerSample, Qt::Uninitialized);
    char* out = samples.data();
    for (qsizetype frame = 0; frame < frames; ++frame) {
        const double value = sineValue(frame, frames, frequencyHz, format.sampleRate());
        for (int channel = 0; channel < channels; ++channel, out += bytesPerSample)
            writeSample(out, value, format.sampleFormat());
    }
    return samples;
}

QByteArray silence(const QAudioFormat& format, int durationMs)
{
    // Silence for UInt8 is the midpoint byte 0x80, and every other format uses zero bytes;
    // bytesForDuration takes microseconds.
    const char zero = format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
    return QByteArray(format.bytesForDuration(qint64(durationMs) * 1000), zero);
}

}  // namespace pindor
