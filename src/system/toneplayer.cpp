// The tone player: QtMultimedia with the sound server's and the codecs' libraries it brings, in a
// library of its own that the program loads with its first tone instead of at its start.
#include "system/sinetone.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

using namespace pindor;

// Starts a tone on the default audio output and returns at once; false when there is no output
// or the tone cannot be played.
extern "C" Q_DECL_EXPORT bool pindorPlayTone(int frequencyHz, int durationMs)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    const QAudioFormat format = toneFormat(device);
    QByteArray samples = sineSamples(format, frequencyHz, durationMs);
    if (samples.isEmpty())
        return false;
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
        return false;
    }
    return true;
}
