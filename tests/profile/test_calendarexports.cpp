// The calendar export as its three callers make it: pindor-cli's `ics`, the window's export
// dialog and the calendar file the settings keep. For the same files, settings, day and stamp
// they give the same bytes, and a file that cannot be written the same ErrIcsFile.
#include "profile/exportcalendar.h"
#include "profile/keptcalendar.h"
#include "profile/keptcalendarfolder.h"
#include "profile/keptspan.h"
#include "profile/programprofile.h"
#include "programfolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <map>

namespace pindor {
namespace {

using testing_support::DocumentOnFolder;
using testing_support::FolderFiles;
using testing_support::ProgramFolder;
using testing_support::readAll;
using testing_support::writeAll;

// The day every front end takes as today. TodayText and StampText give pindor-cli the same day and
// an 08:00 UTC stamp.
const DayNumber Today = dayNumber(2026, 12, 20);
const QString TodayText = QStringLiteral("2026-12-20");
const QString StampText = QStringLiteral("2026-12-20T08:00:00Z");

// Reads a file from the golden/ics_kinds folder under the test data path given by the
// PINDOR_TEST_DATA literal.
QByteArray goldenFile(const char* name)
{
    return readAll(QStringLiteral(PINDOR_TEST_DATA "/golden/ics_kinds/") + QLatin1StringView(name));
}

// One folder layout for the parameterised test, with whether its calendar must contain any VEVENT.
struct ExportCase {
    const char* name;
    FolderFiles files;
    bool hasEvents;
};

// Lets gtest name a failing case by its name instead of printing its file bytes.
void PrintTo(const ExportCase& c, std::ostream* out)
{
    *out << c.name;
}

// The cases cover every kind of entry; look-ahead and holiday switches from PDRStart.ini; a main
// file chosen with File=; a span with nothing in it; and a File= naming a missing file. In the
// last two the calendar has no events, yet every caller still succeeds.
const ExportCase ExportCases[] = {
    {"EveryKindOfEntry",
     {{"PDRStart.ini", "[Start]\r\nLookup=1\r\n"},
      {"Pindor.ini", goldenFile("Pindor.ini")},
      {"Praxis.ini", goldenFile("Praxis.ini")}},
     true},
    {"LookupAndHolidaysOfTheSettings",
     {{"PDRStart.ini", "[Start]\r\nLookup=14\r\nShowFeasts=0\r\nFeastsUS=1\r\n"},
      {"Pindor.ini",
       "24.12.xxxx Baum schm\xc3\xbc"
       "cken\r\n01.03.2027! Fr\xc3\xbchling &time=07:00\r\n"}},
     true},
    {"MainFileOfTheSettings",
     {{"PDRStart.ini", "[Start]\r\nFile=Termine/Haupt.ini\r\nLookup=3\r\n"},
      {"Termine/Haupt.ini", "02.01.2027! Neujahrsempfang &time=11:00\r\n"},
      {"Pindor.ini", "21.12.2026! Nicht die Hauptdatei\r\n"}},
     true},
    {"NothingInTheSpan",
     {{"PDRStart.ini", "[Start]\r\nLookup=0\r\nShowFeasts=0\r\nFeastsD=0\r\n"},
      {"Pindor.ini", "21.12.2026! Morgen\r\n"}},
     false},
    {"MissingMainFile", {{"PDRStart.ini", "[Start]\r\nFile=Fehlt.ini\r\n"}}, false},
};

class CalendarExportTest : public testing::TestWithParam<ExportCase> {};

// The same calendar is made four ways: pindor-cli to stdout, pindor-cli with --output, the
// window's export and the kept calendar file. The stdout bytes are the reference for the three
// files.
TEST_P(CalendarExportTest, TheThreeCallersMakeTheSameCalendar)
{
    const ExportCase& c = GetParam();
    const ProgramFolder folder(c.files);
    const QString dir = folder.path();
    const QStringList cliArgs{"--today", TodayText, "--stamp", StampText};

    const testing_support::CliOutcome toStdout =
        testing_support::runCliOn(dir, Today, cliArgs + QStringList{"ics"});
    EXPECT_EQ(toStdout.exitCode, 0);
    const testing_support::CliOutcome toFile = testing_support::runCliOn(
        dir, Today, cliArgs + QStringList{"--output", dir + "cli.ics", "ics"});
    EXPECT_EQ(toFile.exitCode, 0);
    // With --output the calendar goes only to the file, so stdout stays empty.
    EXPECT_TRUE(toFile.out.isEmpty());

    // The export dialog stamps its events with the clock's moment: the stamp the others are given.
    DocumentOnFolder window(dir, Today);
    // toLocalTime keeps the moment and only changes how it is expressed, so the clock stands at
    // the same instant as --stamp.
    window.clock.set(QDateTime::fromString(StampText, Qt::ISODate).toLocalTime());
    EXPECT_TRUE(window.document->exportCalendar(dir + "window.ics"));

    // The kept file is written directly through KeptCalendarFile with the folder's own settings,
    // only switched on and aimed at kept.ics. update returns nullopt when it has nothing to
    // report.
    const ProgramProfile profile = readProgramProfile(dir);
    Settings kept = profile.settings;
    kept.iCalendar = {.active = true, .path = QStringLiteral("kept.ics")};
    KeptCalendarFile keptFile;
    EXPECT_EQ(keptFile.update(kept, dir, profile.mainFile(), Today,
                              QDateTime::fromString(StampText, Qt::ISODate)),
              std::nullopt);

    const QByteArray calendar = toStdout.out;
    // Stops here if the output is not a calendar at all, before the comparisons below print it in
    // full.
    ASSERT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n")) << calendar.toStdString();
    EXPECT_EQ(calendar.contains("BEGIN:VEVENT"), c.hasEvents) << calendar.toStdString();
    EXPECT_EQ(readAll(dir + "cli.ics"), calendar) << "pindor-cli ics --output";
    EXPECT_EQ(readAll(dir + "window.ics"), calendar) << "the export dialog";
    EXPECT_EQ(readAll(dir + "kept.ics"), calendar) << "the kept calendar file";
}

// Each instance is named after its case, e.g.
// Folders/CalendarExportTest.TheThreeCallersMakeTheSameCalendar/MissingMainFile.
INSTANTIATE_TEST_SUITE_P(Folders, CalendarExportTest, testing::ValuesIn(ExportCases),
                         [](const testing::TestParamInfo<ExportCase>& info) {
                             return std::string(info.param.name);
                         });

// A file that cannot be written: each caller reports it in its own way, with the same words.
TEST(CalendarExport, AFileThatCannotBeWrittenGivesTheSameErrIcsFileToEveryCaller)
{
    // Two ways for a write to fail: a parent folder that does not exist, and a path that is
    // already a folder. Ordner exists because the folder is created with the file Ordner/x in it.
    const struct {
        const char* why;
        QString file;  // relative to the program folder
    } cases[] = {
        {"its folder is missing", QStringLiteral("fehlt/Pindor.ics")},
        {"a folder has its name", QStringLiteral("Ordner")},
    };
    for (const auto& c : cases) {
        const ProgramFolder folder(
            FolderFiles{{"Pindor.ini", "24.12.2026! Bescherung\r\n"}, {"Ordner/x", ""}});
        const QString dir = folder.path();
        const QString path = dir + c.file;

        const testing_support::CliOutcome cli = testing_support::runCliOn(
            dir, Today, {"--today", TodayText, "--stamp", StampText, "--output", path, "ics"});
        EXPECT_EQ(cli.exitCode, 1) << c.why;

        DocumentOnFolder window(dir, Today);
        EXPECT_FALSE(window.document->exportCalendar(path)) << c.why;
        // The window announces the failure as exactly one event, ErrIcsFile, with no beep.
        ASSERT_EQ(window.events, QStringList{"ErrIcsFile"}) << c.why;

        Settings settings = readProgramProfile(dir).settings;
        settings.iCalendar = {.active = true, .path = c.file};
        const std::optional<CatalogueMessage> kept =
            KeptCalendarFile().update(settings, dir, dir + "Pindor.ini", Today,
                                      QDateTime::fromString(StampText, Qt::ISODate));
        ASSERT_TRUE(kept.has_value()) << c.why;

        // The window's text is the reference. It must name the path with native separators and
        // carry a non-empty reason after "werden:". The kept file's message must equal it, and
        // pindor-cli prints it through flattenMessage after "ErrIcsFile: ".
        const QString text = window.texts.first();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
        EXPECT_FALSE(text.section(QStringLiteral("werden:"), 1).trimmed().isEmpty())
            << "with the system's reason: " << text.toStdString();
        EXPECT_EQ(kept->id, "ErrIcsFile");
        EXPECT_EQ(kept->text, text) << c.why;
        EXPECT_EQ(cli.err, "ErrIcsFile: " + flattenMessage(text) + '\n') << c.why;
    }
}

// The kept file is written after every evaluation: it reaches two years ahead at most, however
// far the look-ahead reaches.
TEST(CalendarExport, TheKeptFileReachesTwoYearsAheadAtMost)
{
    // From 20 December, a 1-month look-ahead holds only 24.12.2026. 24 months and 999999 both stop
    // at two years, giving two Christmases, and the 2040 entry never appears.
    const struct {
        int lookup;
        int events;
    } cases[] = {{1, 1}, {24, 2}, {999999, 2}};
    for (const auto& c : cases) {
        const ProgramFolder folder(
            FolderFiles{{"PDRStart.ini",
                         "[Start]\r\nLookup=" + QByteArray::number(c.lookup) +
                             "\r\nShowFeasts=0\r\n[iCalendar]\r\nActive=1\r\nPath=kept.ics\r\n"},
                        {"Pindor.ini", "24.12.xxxx Baum schmücken\r\n01.01.2040! Später\r\n"}});
        const QString dir = folder.path();
        const ProgramProfile profile = readProgramProfile(dir);
        // Shows that the settings keep Lookup as written, so the two-year limit comes from the
        // kept file itself.
        ASSERT_EQ(profile.settings.Lookup, c.lookup);
        EXPECT_EQ(KeptCalendarFile().update(profile.settings, dir, profile.mainFile(), Today,
                                            QDateTime::fromString(StampText, Qt::ISODate)),
                  std::nullopt);
        EXPECT_EQ(readAll(dir + "kept.ics").count("BEGIN:VEVENT"), c.events) << c.lookup;
    }
    // Two years from 20 December 2026 end on 20 December 2028, which leaves 24 December 2028
    // outside.
    EXPECT_EQ(keptSpan(Today, 999999).last, dayNumber(2028, 12, 20));
}

// The files of a calendar folder by name, with their bytes.
std::map<QString, QByteArray> folderFiles(const QString& path)
{
    // Hidden files are included so that every file written into the folder is compared. Subfolders
    // are not listed.
    std::map<QString, QByteArray> files;
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        files[name] = readAll(folder.filePath(name));
    return files;
}

// The folder the settings keep and pindor-cli's `ics --folder` over the same days hold the same
// files; the kept one reaches two years ahead at most, whatever the look-ahead.
TEST(CalendarFolderExport, TheKeptFolderHoldsWhatPindorCliPublishesUpToTwoYearsAhead)
{
    // The settings give a 60-month look-ahead, the kept folder Kalender and a reminder lead of 30.
    // pindor-cli is given --to 2028-12-20, the two-year limit the kept folder applies, so both
    // must hold the same files.
    const ProgramFolder folder(
        FolderFiles{{"PDRStart.ini",
                     "[Start]\r\nLookup=60\r\n[iCalendar]\r\nFolderActive=1\r\n"
                     "Folder=Kalender\r\n[Reminders]\r\nLead=30\r\n"},
                    {"Pindor.ini", "24.12.xxxx Bescherung\r\n21.12.2026! Morgen &time=09:00\r\n"}});
    const QString dir = folder.path();
    const testing_support::CliOutcome cli =
        testing_support::runCliOn(dir, Today,
                                  {"--today", TodayText, "--stamp", StampText, "--to", "2028-12-20",
                                   "--folder", dir + "cli", "ics"});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();

    const ProgramProfile profile = readProgramProfile(dir);
    KeptCalendarFolder kept;
    EXPECT_EQ(kept.update(profile.settings, dir, profile.mainFile(), Today,
                          QDateTime::fromString(StampText, Qt::ISODate)),
              std::nullopt);

    const std::map<QString, QByteArray> published = folderFiles(dir + "cli");
    // One file per event: 24.12.2026, 24.12.2027 and the 09:00 entry on 21 December. 24.12.2028
    // lies past the limit.
    EXPECT_EQ(published.size(), 3u) << "two Christmases and tomorrow";
    EXPECT_EQ(folderFiles(dir + "Kalender"), published);
    // With Lead=30 set, every published file must contain an alarm.
    for (const auto& [name, text] : published)
        EXPECT_TRUE(text.contains("BEGIN:VALARM")) << name.toStdString();
}

TEST(CalendarFolderExport, AKeptFolderThatCannotBeWrittenIsToldOnceUntilItWorksAgain)
{
    const ProgramFolder folder(
        FolderFiles{{"Pindor.ini", "24.12.2026! Bescherung\r\n"}, {"Kalender", "eine Datei"}});
    const QString dir = folder.path();
    Settings settings = readProgramProfile(dir).settings;
    settings.iCalendar.folder = {.active = true, .path = QStringLiteral("Kalender")};
    const QDateTime stamp = QDateTime::fromString(StampText, Qt::ISODate);

    KeptCalendarFolder kept;
    const std::optional<CatalogueMessage> first =
        kept.update(settings, dir, dir + "Pindor.ini", Today, stamp);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->id, "ErrIcsFile");
    EXPECT_TRUE(first->text.contains(QStringLiteral("kein Ordner"))) << first->text.toStdString();
    // The same failure again reports nothing, because it was already reported.
    EXPECT_EQ(kept.update(settings, dir, dir + "Pindor.ini", Today, stamp), std::nullopt);

    QFile::remove(dir + "Kalender");
    // Once the file is gone the update succeeds and creates the folder with one file. After this
    // success, a new blocking file is reported again.
    EXPECT_EQ(kept.update(settings, dir, dir + "Pindor.ini", Today, stamp), std::nullopt);
    EXPECT_EQ(folderFiles(dir + "Kalender").size(), 1u);
    // The folder is emptied and removed so that a file can take its name once more.
    QFile::remove(QDir(dir + "Kalender").filePath(folderFiles(dir + "Kalender").begin()->first));
    QDir(dir).rmdir("Kalender");
    writeAll(dir + "Kalender", "wieder eine Datei");
    EXPECT_TRUE(kept.update(settings, dir, dir + "Pindor.ini", Today, stamp).has_value());

    // With the folder switched off, a fresh KeptCalendarFolder reports nothing, even though the
    // blocking file is still there.
    settings.iCalendar.folder.active = false;
    EXPECT_EQ(KeptCalendarFolder().update(settings, dir, dir + "Pindor.ini", Today, stamp),
              std::nullopt);
}

}  // namespace
}  // namespace pindor
