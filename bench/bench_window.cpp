// The window with a 10,000-line appointment file: from process start to the first paint after the
// first activation, and the rebuild of the views when the track bar moves to another month (with
// the page faults of each step), and the evaluation of each activation; the window with the sample
// file at a large Lookup.
#include "appointmentgenerator.h"
#include "calendar/dates.h"
#include "pagefaults.h"
#include "support/manualclock.h"
#include "support/recordingeffects.h"
#include "support/recordingfiledialogs.h"
#include "support/recordingprintdialogs.h"
#include "support/recordingprocesslauncher.h"
#include "window/ttermine.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>

using namespace pindor;

namespace {

class IgnoredUrls : public UrlOpener {
  public:
    void openUrl(const QUrl&) override {}
};

// The window's seams on 12 December 2026, recording what the window asks of them.
struct RecordedSeams {
    ManualClock clock{DateTime::fromDay(dayNumber(2026, 12, 12))};
    ManualTicks ticks;
    RecordingSounds sounds;
    RecordingMessageBoxes messages;
    IgnoredUrls urls;
    RecordingFileDialogs fileDialogs;
    RecordingPrintDialogs printDialogs;
    RecordingProcessLauncher launcher;

    WindowServices services(const QString& programDir)
    {
        return {clock,       ticks,        sounds,   messages,  urls,
                fileDialogs, printDialogs, launcher, programDir};
    }
};

// A program directory with a generated appointment file of `lines` lines.
struct ProgramDir {
    QTemporaryDir dir;
    explicit ProgramDir(int lines, int preview = 30)
    {
        QFile file(dir.filePath("Pindor.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(bench::generateAppointmentFile(lines));
        QFile settings(dir.filePath("PDRStart.ini"));
        settings.open(QIODevice::WriteOnly);
        settings.write("[Start]\r\nPreview=" + QByteArray::number(preview) + "\r\n");
    }
    QString path() const { return dir.path() + '/'; }
};

// Where a started program ends: once its window has painted the first evaluation, or once it has
// also saved a picture of the window (a grab and a small PNG on top).
enum class StartEnd { Painted, Picture };

// Starts the real program on the offscreen platform with the program directory `home` once per
// iteration and waits until it ends, so the time covers start-up, settings, the first evaluation,
// the views, the first paint and the end of the process.
void startEachIteration(benchmark::State& state, const QString& home,
                        StartEnd end = StartEnd::Painted)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("PINDOR_HOME", home);
    env.insert("PINDOR_TODAY", "2026-12-12");
    if (end == StartEnd::Picture)
        env.insert("PINDOR_SCREENSHOT", home + "/shot.png");
    else
        env.insert("PINDOR_END_WHEN_PAINTED", "1");
    const QString program = QCoreApplication::applicationDirPath() + "/pindor";
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, {});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("pindor did not start and end cleanly");
            break;
        }
    }
}

// The window with a 10,000-line appointment file.
void BM_StartToFirstActivation(benchmark::State& state)
{
    ProgramDir home(10000);
    startEachIteration(state, home.dir.path());
}
BENCHMARK(BM_StartToFirstActivation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The window as a first start shows it: the sample appointment file, the settings as they come.
void BM_SampleStartToFirstActivation(benchmark::State& state)
{
    QTemporaryDir home;
    QFile::copy(PINDOR_SAMPLE, home.filePath("Pindor.ini"));
    startEachIteration(state, home.path());
}
BENCHMARK(BM_SampleStartToFirstActivation)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// The same, up to a saved picture of the window: how this start was measured before.
void BM_SampleStartToPicture(benchmark::State& state)
{
    QTemporaryDir home;
    QFile::copy(PINDOR_SAMPLE, home.filePath("Pindor.ini"));
    startEachIteration(state, home.path(), StartEnd::Picture);
}
BENCHMARK(BM_SampleStartToPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The sample appointment file at a large Lookup.
void BM_SampleWindowAtLookup(benchmark::State& state)
{
    QTemporaryDir home;
    QFile::copy(PINDOR_SAMPLE, home.filePath("Pindor.ini"));
    QFile settings(home.filePath("PDRStart.ini"));
    settings.open(QIODevice::WriteOnly);
    settings.write("[Start]\nLookup=" + QByteArray::number(state.range(0)) + '\n');
    settings.close();
    startEachIteration(state, home.path());
}
BENCHMARK(BM_SampleWindowAtLookup)
    ->Arg(1200)
    ->Arg(12000)
    ->Arg(999999)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_TrackBarMonthChange(benchmark::State& state)
{
    ProgramDir home(10000, int(state.range(0)));
    RecordedSeams seams;
    TTermine window(seams.services(home.path()));
    window.show();
    QApplication::processEvents();
    auto* track = window.findChild<QSlider*>("MonatTrackBar");
    int step = 0;
    const bench::PageFaultCounter faults;
    for (auto _ : state) {
        track->setValue(++step % 2 ? 1 : -1);
        QApplication::processEvents();  // the repaint of the tree and the calendar
    }
    faults.report(state);
}
BENCHMARK(BM_TrackBarMonthChange)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

// The window is left and activated again: every activation reads the files once more, into the
// lists of the one before.
void BM_ActivationReEvaluates(benchmark::State& state)
{
    ProgramDir home(10000);
    RecordedSeams seams;
    TTermine window(seams.services(home.path()));
    window.show();
    QApplication::processEvents();
    const bench::PageFaultCounter faults;
    for (auto _ : state) {
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&window, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        QApplication::processEvents();
    }
    faults.report(state);
}
BENCHMARK(BM_ActivationReEvaluates)->Unit(benchmark::kMillisecond);

}  // namespace
