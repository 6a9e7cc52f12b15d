// Calendars read in: a calendar folder of 2,000 events (a tenth of them recurring, a third with a
// TZID) read and expanded over 12 months, anew and unchanged; the window's evaluation of the
// 10,000-line file alone and with that folder loaded beside it.
#include "appointmentgenerator.h"
#include "appointments/evaluation.h"
#include "calendar/dates.h"
#include "calendarimport/calendarsource.h"
#include "support/filetimes.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;

namespace {

constexpr int FolderEvents = 2000;

QByteArray dateOf(DayNumber day)
{
    const YearMonthDay ymd = toYmd(day);
    return QString::asprintf("%04d%02d%02d", ymd.year, ymd.month, ymd.day).toLatin1();
}

QByteArray startOf(int i, DayNumber day)
{
    const QByteArray date = dateOf(day);
    const QByteArray time = QString::asprintf("T%02d%02d00", 7 + i % 12, (i % 4) * 15).toLatin1();
    switch (i % 6) {
        case 0:
            return "DTSTART;TZID=Europe/Berlin:" + date + time + "\r\nDURATION:PT1H\r\n";
        case 1:
            return "DTSTART;TZID=America/New_York:" + date + time + "\r\nDURATION:PT30M\r\n";
        case 2:
        case 3:
            return "DTSTART:" + date + time + "Z\r\nDTEND:" + date + "T230000Z\r\n";
        default:
            return "DTSTART;VALUE=DATE:" + date +
                   "\r\nDTEND;VALUE=DATE:" + dateOf(day + 1 + i % 3) + "\r\n";
    }
}

QByteArray ruleOf(int i)
{
    if (i % 10 != 0)
        return {};
    static const char* const rules[] = {"FREQ=WEEKLY", "FREQ=DAILY;COUNT=10",
                                        "FREQ=MONTHLY;BYDAY=2TU", "FREQ=YEARLY",
                                        "FREQ=WEEKLY;INTERVAL=2;UNTIL=20271231T000000Z"};
    return QByteArray("RRULE:") + rules[(i / 10) % 5] + "\r\n";
}

// One file per event, as a phone's events synced by vdirsyncer lie in the folder.
QByteArray eventFile(int i)
{
    const DayNumber day = dayNumber(2025, 6, 1) + (i * 37) % 700;
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//DE\r\nBEGIN:VEVENT\r\nUID:" +
           QByteArray::number(i) + "-bench@phone.example\r\nDTSTAMP:20260101T000000Z\r\n" +
           startOf(i, day) + ruleOf(i) + "SUMMARY:Termin Nummer " + QByteArray::number(i) +
           "\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nDESCRIPTION:x\r\n"
           "END:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

// As vdirsyncer left it at its last sync, an hour ago.
void writeSyncedFile(const QString& path, const QByteArray& content)
{
    writeFile(path, content);
    testing_support::setTimesBack(path, 3600);
}

struct BenchFolder {
    QTemporaryDir dir;
    QString folder;
    BenchFolder()
    {
        folder = dir.filePath("kalender");
        QDir().mkpath(folder);
        for (int i = 0; i < FolderEvents; ++i)
            writeSyncedFile(folder + QStringLiteral("/%1-bench.ics").arg(i), eventFile(i));
    }
};

// Read and expanded anew each time: the days asked for differ from one reading to the next.
void BM_ReadCalendarFolder(benchmark::State& state)
{
    const BenchFolder bench;
    CalendarReadOptions options;
    std::size_t days = 0;
    bool otherDays = false;
    for (auto _ : state) {
        otherDays = !otherDays;
        options.days = {dayNumber(2026, 1, 1), dayNumber(2026, 12, otherDays ? 30 : 31)};
        const CalendarReading reading = readCalendars(bench.folder, options);
        days = reading.days.size();
        benchmark::DoNotOptimize(reading.days.data());
    }
    state.counters["days"] = double(days);
}
BENCHMARK(BM_ReadCalendarFolder)->Unit(benchmark::kMillisecond);

// The same folder and days again, its files unchanged: as the window evaluates again.
void BM_ReadUnchangedCalendarFolder(benchmark::State& state)
{
    const BenchFolder bench;
    CalendarReadOptions options;
    options.days = {dayNumber(2026, 1, 1), dayNumber(2026, 12, 31)};
    std::size_t days = 0;
    for (auto _ : state) {
        const CalendarReading reading = readCalendars(bench.folder, options);
        days = reading.days.size();
        benchmark::DoNotOptimize(reading.days.data());
    }
    state.counters["days"] = double(days);
}
BENCHMARK(BM_ReadUnchangedCalendarFolder)->Unit(benchmark::kMillisecond);

// As the window evaluates: Lookup 6, the lines not understood collected; the folder's files do
// not change between the evaluations.
void evaluate(benchmark::State& state, bool withFolder)
{
    const BenchFolder bench;
    const QString main = bench.dir.filePath("Pindor.ini");
    const QByteArray load = withFolder ? "LOAD=kalender\r\n" : "";
    writeFile(main, load + bench::generateAppointmentFile(10000));
    EvaluationInput input;
    input.today = dayNumber(2026, 12, 12);
    input.selectedDate = input.today;
    input.lookup = 6;
    input.sunrise = TSunrise{};
    input.programDir = bench.dir.path() + '/';
    input.collectFindings = true;
    EvaluationEffects effects;
    std::size_t items = 0;
    for (auto _ : state) {
        AppointmentLists lists;
        QString terminFile = main;
        evaluateMainFile(input, lists, terminFile, effects);
        items = lists.ResultList.size();
        benchmark::DoNotOptimize(lists.ResultList.data());
    }
    state.counters["items"] = double(items);
}

void BM_EvaluateFileAlone(benchmark::State& state)
{
    evaluate(state, false);
}
BENCHMARK(BM_EvaluateFileAlone)->Unit(benchmark::kMillisecond);

void BM_EvaluateFileAndCalendarFolder(benchmark::State& state)
{
    evaluate(state, true);
}
BENCHMARK(BM_EvaluateFileAndCalendarFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
