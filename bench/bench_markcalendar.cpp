// Setting the calendar's marks for every item of the sample appointment file, at a Lookup of
// 100 years, 1,000 years and the largest the settings allow (every year from 1 to 9999).
#include "appointments/evaluation.h"
#include "calendar/dates.h"
#include "calendar/markcalendar.h"
#include "system/clock.h"

#include <benchmark/benchmark.h>
#include <QFileInfo>

using namespace pindor;

namespace {

AppointmentLists sampleLists(int lookup)
{
    EvaluationInput input;
    input.today = dayNumber(2026, 12, 12);
    input.selectedDate = input.today;
    input.lookup = lookup;
    input.programDir = QFileInfo(PINDOR_SAMPLE).absolutePath() + '/';
    AppointmentLists lists;
    QString terminFile = PINDOR_SAMPLE;
    EvaluationEffects ignored;
    evaluateMainFile(input, lists, terminFile, ignored);
    return lists;
}

void BM_SetMarksOfSample(benchmark::State& state)
{
    const AppointmentLists lists = sampleLists(int(state.range(0)));
    const std::vector<TListenItem>& items = lists.ResultList;
    const SystemClock clock;
    TMarkCalendar calendar(clock);
    for (auto _ : state) {
        calendar.DelMarks();
        for (const TListenItem& item : items) {
            const YearMonthDay ymd = toYmd(item.Datum.day());
            calendar.SetMark(ymd.day, ymd.month, ymd.year, item.MType);
        }
    }
    state.counters["items"] = double(items.size());
}
BENCHMARK(BM_SetMarksOfSample)
    ->Arg(1200)
    ->Arg(12000)
    ->Arg(999999)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
