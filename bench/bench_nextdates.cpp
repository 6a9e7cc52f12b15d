// One keystroke on the "Neuer Termin" tab: composing the line of the form's fields and finding
// its next five dates, with the variables of the sample appointment file. Each kind of line is
// its own case; the slowest are those whose dates lie far apart or that give none, since their
// search runs up to the year 9999.
#include "appointments/entryline.h"
#include "appointments/evaluation.h"
#include "appointments/nextdates.h"
#include "calendar/dates.h"

#include <benchmark/benchmark.h>
#include <QFileInfo>

using namespace pindor;

namespace {

const DayNumber Today = dayNumber(2026, 12, 12);

// The variables an evaluation of the sample file leaves in the lists.
const VariableTable& sampleVariables()
{
    static const VariableTable variables = [] {
        EvaluationInput input;
        input.today = Today;
        input.selectedDate = Today;
        input.programDir = QFileInfo(PINDOR_SAMPLE).absolutePath() + '/';
        AppointmentLists lists;
        QString terminFile = PINDOR_SAMPLE;
        EvaluationEffects ignored;
        evaluateMainFile(input, lists, terminFile, ignored);
        return lists.VariableList;
    }();
    return variables;
}

EntryForm form(int kind, const QString& date, const QString& offset = "+0")
{
    EntryForm f;
    f.kind = kind;
    f.date = date;
    f.offset = offset;
    f.text = QStringLiteral("Geburtstag Anna");
    f.time = QStringLiteral("  :  ");
    return f;
}

EntryForm withVariable(EntryForm f, const QString& name)
{
    f.dateVisible = false;
    f.variable = name;
    return f;
}

void BM_NextDatesOfForm(benchmark::State& state, const EntryForm& entry)
{
    const VariableTable& variables = sampleVariables();
    QString shown;
    for (auto _ : state) {
        shown = nextDatesOfForm(entry, variables, Today, 5);
        benchmark::DoNotOptimize(shown);
    }
    state.SetLabel(shown.toStdString());
}

BENCHMARK_CAPTURE(BM_NextDatesOfForm, yearly, form(0, "24.12.1990"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NextDatesOfForm, yearly_leap_day, form(0, "29.02.2028"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NextDatesOfForm, once_in_the_past, form(1, "16.03.2012"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NextDatesOfForm, monthly_every_12th_month,
                  [] {
                      EntryForm f = form(6, "08.05.2012");
                      f.week = 3;
                      f.interval = 11;
                      f.weekday = 1;
                      return f;
                  }())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NextDatesOfForm, cycle_of_two_weeks, form(5, "01.01.2020", "14"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NextDatesOfForm, cycle_of_1000_days, form(5, "01.01.2020", "1000"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NextDatesOfForm, variable_yearly, withVariable(form(0, ""), "UMZUG"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NextDatesOfForm, variable_cycle, withVariable(form(5, "", "14"), "ABFUHR"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NextDatesOfForm, period_far_ahead, form(4, "01.01.3000", "+9999999"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NextDatesOfForm, period_of_no_days, form(4, "20.12.2026", "+0"))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
