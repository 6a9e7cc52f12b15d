// pindor-cli's `items` on mixed appointment files of 10,000 and 40,000 lines (Lookup 6, about
// 19,000 and 77,000 items): the printing alone, and the whole process.
#include "appointmentgenerator.h"
#include "appointments/evaluation.h"
#include "calendar/dates.h"
#include "cli/itemsprinter.h"

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace pindor;

namespace {

struct MixedFile {
    QTemporaryDir dir;
    QString path = dir.filePath("Pindor.ini");
    explicit MixedFile(int lines)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bench::generateAppointmentFile(lines));
    }
};

void BM_PrintItems(benchmark::State& state)
{
    MixedFile file(int(state.range(0)));
    EvaluationInput input;
    input.today = dayNumber(2026, 12, 12);
    input.selectedDate = input.today;
    input.sunrise = TSunrise{};
    input.programDir = file.dir.path() + '/';
    AppointmentLists lists;
    QString terminFile = file.path;
    EvaluationEffects ignored;
    evaluateMainFile(input, lists, terminFile, ignored);

    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    for (auto _ : state) {
        sink.seek(0);
        printItems(lists.ResultList, sink);
    }
    state.counters["items"] = double(lists.ResultList.size());
    state.counters["bytes"] = double(sink.pos());
}
BENCHMARK(BM_PrintItems)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_ItemsWholeProcess(benchmark::State& state)
{
    MixedFile file(int(state.range(0)));
    const QString program = QCoreApplication::applicationDirPath() + "/pindor-cli";
    const QStringList arguments = {"--home",  file.dir.path(), "--date", "2026-12-12",
                                   "--today", "2026-12-12",    "items"};
    for (auto _ : state) {
        QProcess process;
        // The main file is looked for in the working directory first.
        process.setWorkingDirectory(file.dir.path());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("pindor-cli did not end cleanly");
            break;
        }
    }
}
BENCHMARK(BM_ItemsWholeProcess)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
