// The samples of a tone: length, loudness, pitch and soft edges in the formats an audio output
// may ask for; the tone player that plays them is found beside the program.
#include "system/qtsounds.h"
#include "system/sinetone.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <vector>

using namespace pindor;

namespace {

// Sets only rate, channel count and sample format; these are all the tone samples are checked
// against.
QAudioFormat format(int sampleRate, int channels, QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat result;
    result.setSampleRate(sampleRate);
    result.setChannelCount(channels);
    result.setSampleFormat(sampleFormat);
    return result;
}

// The samples of the first channel, scaled to -1 .. 1.
std::vector<double> firstChannel(const QByteArray& samples, const QAudioFormat& format)
{
    std::vector<double> values;
    const int frameBytes = format.bytesPerFrame();
    // Steps over whole frames only, so a trailing partial frame is skipped, and reads just the
    // first channel's sample of each frame.
    for (qsizetype offset = 0; offset + frameBytes <= samples.size(); offset += frameBytes) {
        const char* at = samples.constData() + offset;
        switch (format.sampleFormat()) {
            case QAudioFormat::UInt8:
                // UInt8 is centred on 128, so 128 maps to 0 and 255 to 1.
                values.push_back((quint8(*at) - 128) / 127.0);
                break;
            case QAudioFormat::Int16: {
                qint16 v;
                // memcpy reads the value without relying on how the byte array is aligned.
                std::memcpy(&v, at, sizeof v);
                values.push_back(v / 32767.0);
                break;
            }
            case QAudioFormat::Int32: {
                qint32 v;
                std::memcpy(&v, at, sizeof v);
                values.push_back(v / 2147483647.0);
                break;
            }
            case QAudioFormat::Float: {
                float v;
                std::memcpy(&v, at, sizeof v);
                values.push_back(v);
                break;
            }
            // Any other format adds nothing for the frame.
            default:
                break;
        }
    }
    return values;
}

// Counts each step from below zero to zero or above; a sine rises through zero once per period, so
// the count follows the number of periods.
int risingZeroCrossings(const std::vector<double>& values)
{
    int count = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        if (values[i - 1] < 0 && values[i] >= 0)
            ++count;
    }
    return count;
}

// Largest absolute value, 0 for an empty vector.
double peak(const std::vector<double>& values)
{
    double result = 0;
    for (double v : values)
        result = std::max(result, std::abs(v));
    return result;
}

struct ToneCase {
    const char* name;
    QAudioFormat format;
    int frequencyHz;
    int durationMs;
};

void PrintTo(const ToneCase& tone, std::ostream* out)
{
    *out << tone.name;
}

class ToneSamplesTest : public testing::TestWithParam<ToneCase> {};

TEST_P(ToneSamplesTest, HoldTheWholeToneAtItsPitch)
{
    const ToneCase& tone = GetParam();
    const QByteArray samples = sineSamples(tone.format, tone.frequencyHz, tone.durationMs);

    // Whole frames in the duration: 44100 Hz for 50 ms gives 2205 frames, and with mono Int16 at
    // two bytes per frame 4410 bytes.
    const qsizetype frames = qsizetype(tone.format.sampleRate()) * tone.durationMs / 1000;
    EXPECT_EQ(samples.size(), frames * tone.format.bytesPerFrame());

    const std::vector<double> wave = firstChannel(samples, tone.format);
    // 440 Hz for 50 ms gives 22 periods; one crossing more or fewer is allowed for where the wave
    // starts and ends.
    const int periods = tone.frequencyHz * tone.durationMs / 1000;
    EXPECT_NEAR(risingZeroCrossings(wave), periods, 1);
    // Loud enough to be heard, and never beyond full scale.
    EXPECT_GT(peak(wave), 0.3);
    EXPECT_LE(peak(wave), 1.0);
    // Soft edges: no click at the start or the end.
    EXPECT_LT(std::abs(wave.front()), 0.01);
    EXPECT_LT(std::abs(wave.back()), 0.01);
}

// Each sample format firstChannel can read appears once, at different rates, with one stereo case.
INSTANTIATE_TEST_SUITE_P(
    Formats, ToneSamplesTest,
    testing::Values(ToneCase{"resetBeep", format(44100, 1, QAudioFormat::Int16), 440, 50},
                    ToneCase{"stereoFloat", format(48000, 2, QAudioFormat::Float), 800, 100},
                    ToneCase{"int32", format(44100, 1, QAudioFormat::Int32), 880, 100},
                    ToneCase{"uint8", format(22050, 1, QAudioFormat::UInt8), 440, 100}),
    [](const testing::TestParamInfo<ToneCase>& info) { return std::string(info.param.name); });

TEST(ToneSamples, EveryChannelCarriesTheSameWave)
{
    const QAudioFormat stereo = format(44100, 2, QAudioFormat::Int16);
    const QByteArray samples = sineSamples(stereo, 440, 20);
    // Int16 stereo interleaves the channels, so sample 2n is frame n's first channel and 2n+1 its
    // second.
    const auto* values = reinterpret_cast<const qint16*>(samples.constData());
    for (qsizetype frame = 0; frame < samples.size() / stereo.bytesPerFrame(); ++frame)
        ASSERT_EQ(values[2 * frame], values[2 * frame + 1]) << frame;
}

TEST(ToneSamples, NothingToPlayGivesNoSamples)
{
    const QAudioFormat mono = format(44100, 1, QAudioFormat::Int16);
    EXPECT_TRUE(sineSamples(mono, 0, 50).isEmpty());
    EXPECT_TRUE(sineSamples(mono, 440, 0).isEmpty());
    EXPECT_TRUE(sineSamples(mono, -440, 50).isEmpty());
    // A default QAudioFormat is not valid: it has no rate, channels or sample format.
    EXPECT_TRUE(sineSamples(QAudioFormat(), 440, 50).isEmpty());
}

}  // namespace

namespace {

// The sounds of the desktop, with the tones they would play recorded instead of played.
class ToneRecordingSounds : public QtSounds {
  public:
    using QtSounds::QtSounds;
    // Records the tone instead of playing it, so the test sees which tones the beeps ask for.
    void tone(int frequencyHz, int durationMs) override
    {
        tones.push_back({frequencyHz, durationMs});
    }

    std::vector<std::pair<int, int>> tones;
};

}  // namespace

TEST(QtSounds, WhereThePlatformHasNoBeepTheBeepsAreTones)
{
    // The wayland traits say the platform does not beep, so each beep has to come as a tone.
    ToneRecordingSounds wayland(platformTraits(u"wayland"));
    wayland.beep();
    wayland.warningBeep();
    // Each beep gives one tone, in call order, with its own frequency and length.
    EXPECT_EQ(wayland.tones, (std::vector<std::pair<int, int>>{
                                 {QtSounds::DefaultBeepHz, QtSounds::DefaultBeepMs},
                                 {QtSounds::WarningBeepHz, QtSounds::WarningBeepMs}}));
    // The two can be told apart.
    EXPECT_NE(QtSounds::DefaultBeepHz, QtSounds::WarningBeepHz);
}

// Loaded with the first tone, from beside the program as in the build tree; a program that finds
// no player beeps instead of playing its tones.
TEST(TonePlayer, LoadsFromBesideTheProgram)
{
    EXPECT_TRUE(tonePlayerLoads());
}
