// Publishing into a calendar folder: the 10,000-line mixed appointment file for 12 months (about
// 18,000 events, each with its reminders) into an empty folder, and again into the folder that
// holds them already, where nothing may be written.
#include "appointmentgenerator.h"
#include "appointments/evaluation.h"
#include "calendar/dates.h"
#include "cliprocess.h"
#include "icalendar/calendarexport.h"
#include "icalendar/calendarfolder.h"
#include "icalendar/publishedindex.h"

#include "support/filetimes.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;

namespace {

const DayNumber Today = dayNumber(2026, 12, 12);
const ExportSpan TwelveMonths{Today, dayNumber(2027, 12, 11)};
const QDateTime Stamp(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC);

// The mixed file in a program directory of its own, evaluated for the twelve months.
struct EvaluatedFile {
    QTemporaryDir dir;
    QString path = dir.filePath("Pindor.ini");
    AppointmentLists lists;

    EvaluatedFile()
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bench::generateAppointmentFile(10000));
        file.close();
        EvaluationInput input;
        input.today = Today;
        input.sunrise = TSunrise{};
        input.programDir = dir.path() + '/';
        QString terminFile = path;
        EvaluationEffects ignored;
        evaluateMainFile(exportEvaluationInput(input, TwelveMonths), lists, terminFile, ignored);
    }
};

CalendarOptions publishedOptions(const QDateTime& stamp)
{
    return {true, stamp, "Europe/Berlin", ReminderSettings{}};
}

CalendarFolderResult publish(const AppointmentLists& lists, const QString& folder,
                             const QDateTime& stamp)
{
    return writeCalendarFolder(folder,
                               eventCalendars(lists, TwelveMonths, publishedOptions(stamp)));
}

// The events with their reminders, each a calendar of its own, without the folder.
void BM_EventCalendars(benchmark::State& state)
{
    EvaluatedFile file;
    std::size_t events = 0;
    for (auto _ : state)
        events = eventCalendars(file.lists, TwelveMonths, publishedOptions(Stamp)).size();
    state.counters["events"] = double(events);
}
BENCHMARK(BM_EventCalendars)->Unit(benchmark::kMillisecond);

void BM_PublishIntoEmptyFolder(benchmark::State& state)
{
    EvaluatedFile file;
    const QString folder = file.dir.filePath("Kalender");
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
        written = publish(file.lists, folder, Stamp).written;
    }
    state.counters["files"] = written;
}
BENCHMARK(BM_PublishIntoEmptyFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

// As a folder published an hour ago lies: every file's time an hour back.
void setFilesAnHourBack(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        testing_support::setTimesBack(QDir(folder).filePath(name), 3600);
}

// The folder as published an hour ago.
struct PublishedFolder {
    EvaluatedFile file;
    QString folder = file.dir.filePath("Kalender");
    int files = publish(file.lists, folder, Stamp).written;
    QDateTime later = Stamp.addDays(1);

    PublishedFolder() { setFilesAnHourBack(folder); }

    // Skips the benchmark when the publish wrote something.
    bool publishUnchanged(benchmark::State& state) const
    {
        if (publish(file.lists, folder, later).outcome == CalendarFileOutcome::Unchanged)
            return true;
        state.SkipWithError("an unchanged publish wrote files");
        return false;
    }
};

// The folder found unchanged once since, which left its index.
void BM_PublishUnchanged(benchmark::State& state)
{
    const PublishedFolder published;
    published.publishUnchanged(state);
    for (auto _ : state) {
        if (!published.publishUnchanged(state))
            break;
    }
    state.counters["files"] = published.files;
}
BENCHMARK(BM_PublishUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without the index: every file is read and compared.
void BM_PublishUnchangedWithoutIndex(benchmark::State& state)
{
    const PublishedFolder published;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(QDir(published.folder).filePath(PublishedIndex::FileName));
        state.ResumeTiming();
        if (!published.publishUnchanged(state))
            break;
    }
    state.counters["files"] = published.files;
}
BENCHMARK(BM_PublishUnchangedWithoutIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

// pindor-cli ics --folder as a cron job runs it, the folder already up to date: the evaluation,
// the events and the comparison with every file.
void BM_PublishUnchangedWholeProcess(benchmark::State& state)
{
    EvaluatedFile file;
    const QStringList arguments{"--today",    "2026-12-12", "--from",
                                "2026-12-12", "--to",       "2027-12-11",
                                "--holidays", "--folder",   file.dir.filePath("Kalender"),
                                "ics"};
    const QString program = QCoreApplication::applicationDirPath() + "/pindor-cli";
    const QStringList home{"--home", file.dir.path()};
    QProcess::execute(program, home + arguments);
    setFilesAnHourBack(file.dir.filePath("Kalender"));
    QProcess::execute(program, home + arguments);
    bench::runCliEachIteration(state, file.dir.path(), arguments);
}
BENCHMARK(BM_PublishUnchangedWholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
