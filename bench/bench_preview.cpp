// Rebuilding the preview of 30 days from a result list of one million items.
#include "calendar/dates.h"
#include "preview/previewmodel.h"

#include <benchmark/benchmark.h>
#include <random>

using namespace pindor;

namespace {

// One million items over twenty years around 2026, sorted as an evaluation leaves them.
std::vector<TListenItem> millionItems()
{
    // Each kind k from 0 to 3 picks texts[k] and marks[k] together, so every item of a kind shares
    // its text and mark.
    static const QString texts[] = {
        QStringLiteral("Geburtstag Anna (41)"), QStringLiteral("Zahnarzt"),
        QStringLiteral("     Weihnachten     "), QStringLiteral("Urlaub")};
    const TMarkTypeSet marks[] = {mtAlways, mtOnce, mtPublicHoliday, mtSession};
    // A fixed seed gives the same million items on every run, so timings compare.
    std::mt19937 rng(7);
    const DayNumber first = dayNumber(2016, 1, 1);
    // Days 0 to 7,300 after 2016-01-01 span about twenty years; only kind 1 gets a minute, at most
    // 23 × 60 = 1,380, that is 23:00.
    std::uniform_int_distribution<int> day(0, 20 * 365), minute(0, 23 * 60), kind(0, 3);
    std::vector<TListenItem> items(1'000'000);
    for (TListenItem& item : items) {
        const int k = kind(rng);
        item = {DateTime::fromDay(first + day(rng), k == 1 ? minute(rng) : 0), texts[k], k,
                marks[k]};
    }
    // buildPreview is handed the items in listenItemLess order, as after an evaluation.
    std::sort(items.begin(), items.end(), listenItemLess);
    return items;
}

void BM_BuildPreview30Days(benchmark::State& state)
{
    const std::vector<TListenItem> items = millionItems();
    // Today and the first shown day are both 2026-12-12, with 30 days shown.
    const PreviewInput input{dayNumber(2026, 12, 12), dayNumber(2026, 12, 12), 30};
    int nodes = 0;
    for (auto _ : state) {
        const PreviewTree tree = buildPreview(items, input);
        nodes = int(tree.nodes.size());
        benchmark::DoNotOptimize(tree.nodes.data());
    }
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_BuildPreview30Days)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
