// pindor-cli's `ics` on the 10,000-line mixed appointment file for 12 months (about 18,000
// events): the conversion of the evaluated list alone, and the whole process.
#include "appointmentgenerator.h"
#include "appointments/evaluation.h"
#include "calendar/dates.h"
#include "cliprocess.h"
#include "icalendar/calendarexport.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;

namespace {

// Fixed dates keep the events the same from run to run; the span runs from today through the day
// before the same date a year on, the range the whole-process case passes as --from and --to.
const DayNumber Today = dayNumber(2026, 12, 12);
const ExportSpan TwelveMonths{Today, dayNumber(2027, 12, 11)};

using bench::MixedFile;

void BM_CalendarText(benchmark::State& state)
{
    MixedFile file;
    EvaluationInput input;
    input.today = Today;
    input.sunrise = TSunrise{};
    input.programDir = file.dir.path() + '/';
    AppointmentLists lists;
    QString terminFile = file.path;
    EvaluationEffects ignored;
    // The evaluation runs once, before the timed loop, so each iteration times only the conversion
    // of the already filled lists into calendar text.
    evaluateMainFile(exportEvaluationInput(input, TwelveMonths), lists, terminFile, ignored);

    // The reminders are given as std::nullopt, unlike the calendar-folder bench, which passes
    // ReminderSettings{}.
    const CalendarOptions options{true, QDateTime(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC),
                                  "Europe/Berlin", std::nullopt};
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray text = calendarText(lists, TwelveMonths, options);
        // Only the last text's size survives the loop; it becomes the bytes counter.
        bytes = text.size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_CalendarText)->Unit(benchmark::kMillisecond);

void BM_IcsWholeProcess(benchmark::State& state)
{
    MixedFile file;
    // The same dates as the span above, so the process evaluates and converts the same file on its
    // own.
    bench::runCliEachIteration(
        state, file.dir.path(),
        {"--today", "2026-12-12", "--from", "2026-12-12", "--to", "2027-12-11", "ics"});
}
BENCHMARK(BM_IcsWholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
