#include "system/qtsounds.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace pindor {

namespace {

constexpr int ToneSampleRate = 44100;
// Loud enough to hear, soft enough not to startle.
constexpr double ToneAmplitude = 0.5;
constexpr double EdgeSeconds = 0.005;
// The output reports "idle" once it has taken the last bytes, while the sound card still plays
// what it buffered; stopping then would cut the tone short, so silence follows it.
constexpr int TrailingSilenceMs = 200;

QAudioFormat toneFormat(const QAudioDevice& device)
{
    QAudioFormat wanted;
    wanted.setSampleRate(ToneSampleRate);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    return device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
}

// The wave at frame `frame`, between -1 and 1, faded in and out over the edges.
double sineValue(qsizetype frame, qsizetype frames, double frequencyHz, int sampleRate)
{
    const double seconds = double(frame) / sampleRate;
    const double edgeFrames = std::max(1.0, EdgeSeconds * sampleRate);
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

QByteArray silence(const QAudioFormat& format, int durationMs)
{
    const char zero = format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
    return QByteArray(format.bytesForDuration(qint64(durationMs) * 1000), zero);
}

}  // namespace

QByteArray sineSamples(const QAudioFormat& format, int frequencyHz, int durationMs)
{
    const int bytesPerSample = format.bytesPerSample();
    const int channels = format.channelCount();
    if (frequencyHz <= 0 || durationMs <= 0 || format.sampleRate() <= 0 || channels <= 0 ||
        bytesPerSample <= 0)
        return {};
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

QtSounds::QtSounds(const PlatformTraits& platform) : systemBeeps_(platform.beeps) {}

void QtSounds::beep()
{
    if (systemBeeps_)
        QApplication::beep();
    else
        tone(DefaultBeepHz, DefaultBeepMs);
}

void QtSounds::warningBeep()
{
    if (systemBeeps_)
        QApplication::beep();
    else
        tone(WarningBeepHz, WarningBeepMs);
}

void QtSounds::tone(int frequencyHz, int durationMs)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        QApplication::beep();
        return;
    }
    const QAudioFormat format = toneFormat(device);
    QByteArray samples = sineSamples(format, frequencyHz, durationMs);
    if (samples.isEmpty()) {
        QApplication::beep();
        return;
    }
    samples.append(silence(format, TrailingSilenceMs));

    // The sink owns the buffer and deletes itself (and so the buffer) once it has played it.
    auto* sink = new QAudioSink(device, format);
    auto* buffer = new QBuffer(sink);
    buffer->setData(samples);
    buffer->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            QObject::disconnect(sink, &QAudioSink::stateChanged, nullptr, nullptr);
            sink->stop();
            sink->deleteLater();
        }
    });
    sink->start(buffer);
    if (sink->error() != QAudio::NoError && sink->state() == QAudio::StoppedState) {
        sink->deleteLater();
        QApplication::beep();
    }
}

}  // namespace pindor
