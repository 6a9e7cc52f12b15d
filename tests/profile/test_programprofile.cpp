// The start-up on a program folder: what it reads and checks, which findings each front end has
// it report, and that the window's document, the reminder service and pindor-cli all start
// through it.
#include "profile/programprofile.h"
#include "programfolder.h"
#include "reminderservice/remindersource.h"

#include <gtest/gtest.h>
#include <QDir>

namespace pindor {
namespace {

using testing_support::DocumentOnFolder;
using testing_support::FolderFiles;
using testing_support::ProgramFolder;
using testing_support::RecordedEffects;

const QByteArray Appointments = "10.05.2012! Heute\r\n";
const DayNumber Today = dayNumber(2012, 5, 10);

struct StartupCase {
    const char* name;
    FolderFiles files;
    QString mainFile;  // relative to the folder
    bool mainFileExists;
    bool coordinatesOutOfRange;
    // What each front end has the start-up report ("beep": a warning beep).
    QStringList cli;
    QStringList service;
    QStringList window;
};

void PrintTo(const StartupCase& c, std::ostream* out)
{
    *out << c.name;
}

const QStringList None;
const QStringList NoSun{"ErrNoSun"};
const QStringList NoFile{"ErrFile"};
const QStringList NoSunNoFile{"ErrNoSun", "ErrFile"};
const QStringList BeepNoFile{"beep", "ErrFile"};

const StartupCase StartupCases[] = {
    {"Fine",
     {{"PDRStart.ini", "[Sun]\r\nLatitude=50\r\nLongitude=8,5\r\n"}, {"Pindor.ini", Appointments}},
     "Pindor.ini",
     true,
     false,
     None,
     None,
     None},
    {"NoSettingsFile", {{"Pindor.ini", Appointments}}, "Pindor.ini", true, false, None, None, None},
    {"MissingMainFile",
     {{"PDRStart.ini", "[Sun]\r\nLatitude=50\r\nLongitude=8,5\r\n"}},
     "Pindor.ini",
     false,
     false,
     NoFile,
     NoFile,
     BeepNoFile},
    {"MainFileOfTheSettingsMissing",
     {{"PDRStart.ini", "[Start]\r\nFile=Termine/Haupt.ini\r\n"}, {"Pindor.ini", Appointments}},
     "Termine/Haupt.ini",
     false,
     false,
     NoFile,
     NoFile,
     BeepNoFile},
    {"MainFileOfTheSettings",
     {{"PDRStart.ini", "[Start]\r\nFile=Termine/Haupt.ini\r\n"},
      {"Termine/Haupt.ini", Appointments}},
     "Termine/Haupt.ini",
     true,
     false,
     None,
     None,
     None},
    {"LongitudeOutOfRange",
     {{"PDRStart.ini", "[Sun]\r\nLatitude=50\r\nLongitude=200\r\n"}, {"Pindor.ini", Appointments}},
     "Pindor.ini",
     true,
     true,
     NoSun,
     None,
     None},
    {"LatitudeOutOfRange",
     {{"PDRStart.ini", "[Sun]\r\nLatitude=-91\r\nLongitude=8\r\n"}, {"Pindor.ini", Appointments}},
     "Pindor.ini",
     true,
     true,
     NoSun,
     None,
     None},
    // Either coordinate 0 means none are set: the sun panel stays hidden without a word.
    {"OnlyOneCoordinateSet",
     {{"PDRStart.ini", "[Sun]\r\nLatitude=0\r\nLongitude=200\r\n"}, {"Pindor.ini", Appointments}},
     "Pindor.ini",
     true,
     false,
     None,
     None,
     None},
    {"BothWrong",
     {{"PDRStart.ini", "[Sun]\r\nLatitude=50\r\nLongitude=200\r\n"}},
     "Pindor.ini",
     false,
     true,
     NoSunNoFile,
     NoFile,
     BeepNoFile},
};

// A front end's start-up tells what the case expects first; its evaluation may tell more (a main
// file not found), but none of these again.
void expectStartupFirst(const QStringList& told, const QStringList& expected, const char* frontEnd)
{
    EXPECT_EQ(told.mid(0, expected.size()), expected) << frontEnd;
    const QStringList afterwards = told.mid(expected.size());
    EXPECT_FALSE(afterwards.contains("ErrFile") || afterwards.contains("ErrNoSun"))
        << frontEnd << ": " << afterwards.join(' ').toStdString();
}

class StartupTest : public testing::TestWithParam<StartupCase> {
  protected:
    StartupTest() : folder_(GetParam().files) {}

    QString expectedMainFile() const { return QDir(folder_.path()).filePath(GetParam().mainFile); }

    ProgramFolder folder_;
};

TEST_P(StartupTest, ReadsChecksAndReportsWhatEachFrontEndAsksFor)
{
    const StartupCase& c = GetParam();
    const struct {
        const char* frontEnd;
        StartupReports reports;
        QStringList expected;
    } frontEnds[] = {
        {"cli", CliStartupReports, c.cli},
        {"service", ServiceStartupReports, c.service},
        {"window", WindowStartupReports, c.window},
    };
    for (const auto& f : frontEnds) {
        RecordedEffects effects;
        const ProgramProfile profile = startProgramProfile(folder_.path(), f.reports, effects);
        EXPECT_EQ(effects.events, f.expected) << f.frontEnd;
        EXPECT_EQ(profile.programDir, folder_.path());
        EXPECT_EQ(profile.settings, readSettings(folder_.path() + "PDRStart.ini"));
        EXPECT_EQ(profile.mainFile(), expectedMainFile());
        EXPECT_EQ(profile.check.mainFile.exists, c.mainFileExists);
        EXPECT_EQ(profile.check.coordinatesOutOfRange, c.coordinatesOutOfRange);
    }
}

// The front ends themselves, on the same folder: each tells what its column says and reads what
// the start-up reads.
TEST_P(StartupTest, TheFrontEndsStartThroughIt)
{
    const StartupCase& c = GetParam();
    const ProgramProfile profile = readProgramProfile(folder_.path());

    const testing_support::CliOutcome cli =
        testing_support::runCliOn(folder_.path(), Today, {"--today", "2012-05-10", "files"});
    EXPECT_EQ(cli.exitCode, 0);
    expectStartupFirst(cli.reported(), c.cli, "cli");
    EXPECT_EQ(cli.out, c.mainFile.toUtf8() + '\n') << "the main file, read or not";

    ReminderSource source(folder_.path());
    RecordedEffects serviceEffects;
    source.reload(QDateTime(qdateFromDayNumber(Today), QTime(9, 0)), serviceEffects);
    expectStartupFirst(serviceEffects.events, c.service, "service");
    EXPECT_EQ(source.programSettings(), profile.settings);
    EXPECT_EQ(source.mainFile(), profile.mainFile());

    // The window evaluates only when it is shown: its start-up tells all there is.
    const DocumentOnFolder window(folder_.path(), Today);
    EXPECT_EQ(window.events, c.window);
    EXPECT_EQ(window.document->settings(), profile.settings);
    EXPECT_EQ(window.document->mainFile(), profile.mainFile());
    // The window's sun panel tells ErrNoSun from this as it applies the settings.
    EXPECT_EQ(window.document->settingsCheck().coordinatesOutOfRange, c.coordinatesOutOfRange);
    EXPECT_EQ(window.document->settingsCheck().mainFile.exists, c.mainFileExists);
}

INSTANTIATE_TEST_SUITE_P(Folders, StartupTest, testing::ValuesIn(StartupCases),
                         [](const testing::TestParamInfo<StartupCase>& info) {
                             return std::string(info.param.name);
                         });

// pindor-cli's options change the settings for one run, before they are checked: coordinates in
// range and a main file that is there mend what the file has wrong.
TEST(ProgramProfile, OverridesApplyBeforeTheCheck)
{
    const ProgramFolder folder({{"PDRStart.ini", "[Sun]\r\nLatitude=50\r\nLongitude=200\r\n"},
                                {"Anders.ini", Appointments}});
    RecordedEffects effects;
    const ProgramProfile profile =
        startProgramProfile(folder.path(), CliStartupReports, effects, [](Settings& settings) {
            EXPECT_EQ(settings.Longitude, 200) << "the overrides see the file's settings";
            settings.Longitude = 8;
            settings.File = QStringLiteral("Anders.ini");
        });
    EXPECT_EQ(effects.events, QStringList{});
    EXPECT_FALSE(profile.check.coordinatesOutOfRange);
    EXPECT_TRUE(profile.check.mainFile.exists);
    EXPECT_EQ(profile.mainFile(), folder.path() + "Anders.ini");

    const testing_support::CliOutcome cli = testing_support::runCliOn(
        folder.path(), Today,
        {"--today", "2012-05-10", "--lon", "8", "--file", "Anders.ini", "files"});
    EXPECT_EQ(cli.reported(), QStringList{}) << cli.err.toStdString();
    EXPECT_EQ(cli.out, "Anders.ini\n");
}

TEST(ProgramProfile, EvaluatesAsTheSettingsAsk)
{
    const ProgramFolder folder(
        FolderFiles{{"PDRStart.ini", "[Start]\r\nLookup=3\r\nShowFeasts=0\r\nFeastsUS=1\r\n"}});
    const ProgramProfile profile = readProgramProfile(folder.path());
    const EvaluationInput input = profile.evaluationInput(Today, Today + 3);
    EXPECT_EQ(input.lookup, 3);
    EXPECT_EQ(input.today, Today);
    EXPECT_EQ(input.selectedDate, Today + 3);
    EXPECT_EQ(input.programDir, folder.path());
    EXPECT_FALSE(input.holidays.ShowFeasts);
    EXPECT_TRUE(input.holidays.FeastsD);
    EXPECT_TRUE(input.holidays.FeastsUS);
    EXPECT_TRUE(input.sunrise.has_value()) << "the summer-time rule of [Sun]";
}

}  // namespace
}  // namespace pindor
