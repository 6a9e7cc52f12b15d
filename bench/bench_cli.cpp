// pindor-cli's `items` on mixed appointment files (Lookup 6): 10,000 everyday lines (about
// 19,000 items), 10,000 lines with many short day cycles (about 85,000 items) and 40,000
// everyday lines (about 74,000 items). The printing alone, and the whole process.
#include "appointmentgenerator.h"
#include "appointments/evaluation.h"
#include "calendar/dates.h"
#include "cli/itemsprinter.h"
#include "cliprocess.h"

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;

namespace {

struct MixedFile {
    QTemporaryDir dir;
    QString path = dir.filePath("Pindor.ini");
    // The benchmark's arguments: the number of lines and whether they repeat often.
    explicit MixedFile(const benchmark::State& state)
    {
        const auto mix = state.range(1) ? bench::Mix::ManyRepeats : bench::Mix::Everyday;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bench::generateAppointmentFile(int(state.range(0)), 1, mix));
    }
};

void BM_PrintItems(benchmark::State& state)
{
    MixedFile file(state);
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
void mixedFiles(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"lines", "repeats"})
        ->Args({10000, 0})
        ->Args({10000, 1})
        ->Args({40000, 0})
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_PrintItems)->Apply(mixedFiles);

void BM_ItemsWholeProcess(benchmark::State& state)
{
    MixedFile file(state);
    bench::runCliEachIteration(state, file.dir.path(),
                               {"--date", "2026-12-12", "--today", "2026-12-12", "items"});
}
BENCHMARK(BM_ItemsWholeProcess)->Apply(mixedFiles)->UseRealTime();

}  // namespace
