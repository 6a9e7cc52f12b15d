// Evaluating synthetic appointment files of 10,000 and 100,000 mixed lines, sorted, Lookup 6,
// one evaluation after another into the same lists as the window re-reads its files, with the
// page faults each evaluation takes; the largest Lookup with a day cycle of one day; many
// variables, many loaded files.
#include "appointmentgenerator.h"
#include "appointments/evaluation.h"
#include "appointments/textfile.h"
#include "calendar/dates.h"
#include "pagefaults.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;

namespace {

struct BenchFile {
    QTemporaryDir dir;
    QString path;
    explicit BenchFile(const QByteArray& content)
    {
        path = dir.filePath("Pindor.ini");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
};

EvaluationInput inputFor(const QString& dir, int lookup, bool collectFindings = false)
{
    EvaluationInput input;
    input.today = dayNumber(2026, 12, 12);
    input.selectedDate = input.today;
    input.lookup = lookup;
    input.sunrise = TSunrise{};
    input.programDir = dir + '/';
    input.collectFindings = collectFindings;
    return input;
}

void evaluate(benchmark::State& state, const QByteArray& content, int lookup,
              bool collectFindings = false)
{
    BenchFile file(content);
    const EvaluationInput input = inputFor(file.dir.path(), lookup, collectFindings);
    EvaluationEffects effects;
    AppointmentLists lists;
    // The first evaluation fills the lists; the window's later ones find them filled.
    QString terminFile = file.path;
    evaluateMainFile(input, lists, terminFile, effects);
    const bench::PageFaultCounter faults;
    for (auto _ : state) {
        terminFile = file.path;
        evaluateMainFile(input, lists, terminFile, effects);
        benchmark::DoNotOptimize(lists.ResultList.data());
    }
    faults.report(state);
    state.counters["items"] = double(lists.ResultList.size());
    state.counters["bytes_per_s"] = benchmark::Counter(double(content.size()) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}

void BM_EvaluateMixed(benchmark::State& state)
{
    evaluate(state, bench::generateAppointmentFile(int(state.range(0))), 6);
}
BENCHMARK(BM_EvaluateMixed)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same with the lines not understood collected, as the window and `check` evaluate.
void BM_EvaluateMixedWithFindings(benchmark::State& state)
{
    evaluate(state, bench::generateAppointmentFile(int(state.range(0))), 6, true);
}
BENCHMARK(BM_EvaluateMixedWithFindings)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_EvaluateDailyCycleAtLargestLookup(benchmark::State& state)
{
    evaluate(state, "01.01.2000*1 Jeden Tag\r\n", 999999);
}
BENCHMARK(BM_EvaluateDailyCycleAtLargestLookup)->Unit(benchmark::kMillisecond)->Iterations(3);

// 10,000 variables whose names share their first letter, and 100,000 lines beginning with that
// letter that match none of them.
void BM_VariablesSharingAFirstLetter(benchmark::State& state)
{
    QByteArray content;
    for (int i = 0; i < 10000; ++i)
        content += "01.01.2026=Messe" + QByteArray::number(i) + "x\r\n";
    for (int i = 0; i < 100000; ++i)
        content += "Messestand " + QByteArray::number(i) + "\r\n";
    evaluate(state, content, 6);
}
BENCHMARK(BM_VariablesSharingAFirstLetter)->Unit(benchmark::kMillisecond)->Iterations(1);

// A main file that loads 20,000 distinct files.
void BM_TwentyThousandLoadedFiles(benchmark::State& state)
{
    QByteArray content;
    BenchFile file("");
    for (int i = 0; i < 20000; ++i) {
        const QByteArray name = "Datei" + QByteArray::number(i) + ".ini";
        QFile included(file.dir.filePath(QString::fromLatin1(name)));
        included.open(QIODevice::WriteOnly);
        included.write("24.12.xxxx Eintrag\r\n");
        content += "LOAD=" + name + "\r\n";
    }
    QFile main(file.path);
    main.open(QIODevice::WriteOnly);
    main.write(content);
    main.close();
    const EvaluationInput input = inputFor(file.dir.path(), 6);
    EvaluationEffects effects;
    for (auto _ : state) {
        AppointmentLists lists;
        QString terminFile = file.path;
        evaluateMainFile(input, lists, terminFile, effects);
        const qsizetype files = lists.LoadedFiles.size();
        benchmark::DoNotOptimize(files);
    }
}
BENCHMARK(BM_TwentyThousandLoadedFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DecodeAndSplit(benchmark::State& state)
{
    const QByteArray content = bench::generateAppointmentFile(100000);
    for (auto _ : state) {
        const DecodedText decoded = decodeText(content);
        qsizetype lines = 0;
        forEachLine(decoded.text, [&](QStringView) { ++lines; });
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(std::int64_t(content.size()) * state.iterations());
}
BENCHMARK(BM_DecodeAndSplit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
