// pindor-cli's `pdf` on the 10,000-line mixed appointment file: one month's page and twelve
// months' pages, each as the whole process (the evaluation, the Qt platform and fonts, the
// drawing and the file written through the checked writer).
#include "cliprocess.h"

#include <benchmark/benchmark.h>

using namespace pindor;

namespace {

using bench::MixedFile;

void BM_PdfWholeProcess(benchmark::State& state)
{
    MixedFile file;
    const QString months = QString::number(state.range(0));
    bench::runCliEachIteration(state, file.dir.path(),
                               {"--today", "2026-12-12", "--date", "2026-12-12", "--months", months,
                                "--output", file.dir.filePath("Monate.pdf"), "pdf"});
}
BENCHMARK(BM_PdfWholeProcess)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
