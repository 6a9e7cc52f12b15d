// The iCalendar file the settings keep, as the window and the reminder service write it again
// after every evaluation: the 10,000-line mixed file with 2,000 birthdays more, at the largest
// look-ahead (Lookup=999999). Each iteration is one re-read: the evaluation, the calendar and the
// comparison with the file (unchanged), or its rewrite (the file gone before). The counters give
// the process's peak resident memory during a re-read and how far it rose above the memory
// before it.
#include "appointmentgenerator.h"
#include "calendar/dates.h"
#include "profile/keptcalendar.h"
#include "profile/programprofile.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;

namespace {

const DayNumber Today = dayNumber(2026, 12, 12);

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMegabytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// The peak of the resident memory starts again from the memory now.
void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

struct KeptFolder {
    QTemporaryDir dir;
    QString path = dir.path() + '/';
    KeptFolder()
    {
        QByteArray lines = bench::generateAppointmentFile(10000);
        for (int i = 0; i < 2000; ++i)
            lines += QStringLiteral("%1.%2.%3 Geburtstag %4\r\n")
                         .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                         .arg(i % 12 + 1, 2, 10, QChar(u'0'))
                         .arg(1940 + i % 80)
                         .arg(i)
                         .toUtf8();
        write("Pindor.ini", lines);
        write("PDRStart.ini",
              "[Start]\r\nLookup=999999\r\n[iCalendar]\r\nActive=1\r\n"
              "Path=Pindor.ics\r\n");
    }
    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(path + QLatin1StringView(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
};

void BM_KeptCalendarReread(benchmark::State& state)
{
    const bool rewritten = state.range(0) == 1;
    KeptFolder folder;
    const ProgramProfile profile = readProgramProfile(folder.path);
    const QDateTime stamp(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC);
    KeptCalendarFile kept;
    kept.update(profile.settings, folder.path, profile.mainFile(), Today, stamp);
    double peak = 0;
    double rise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (rewritten)
            QFile::remove(folder.path + "Pindor.ics");
        resetPeak();
        const double before = statusMegabytes("VmRSS:");
        state.ResumeTiming();
        kept.update(profile.settings, folder.path, profile.mainFile(), Today, stamp);
        state.PauseTiming();
        peak = std::max(peak, statusMegabytes("VmHWM:"));
        rise = std::max(rise, statusMegabytes("VmHWM:") - before);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    state.counters["rise_MB"] = rise;
    state.counters["file_kB"] = double(QFile(folder.path + "Pindor.ics").size()) / 1024;
}
BENCHMARK(BM_KeptCalendarReread)
    ->ArgName("rewritten")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
