// The appointment document without a window: which operations evaluate the files, what they
// leave in LoadedFiles and which messages they give.
#include "calendar/dates.h"
#include "calendar/marksink.h"
#include "support/files.h"
#include "support/manualclock.h"
#include "support/recordingprocesslauncher.h"
#include "window/appointmentdocument.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

namespace pindor {
namespace {

using testing_support::replaceByRename;
using testing_support::writeAll;

// Counts the calls to each of the sink's three methods. The trigger tests expect one marksDone per
// evaluation.
struct CountingMarks : MarkSink {
    void delMarks() override { ++cleared; }
    void setMark(int, int, int, TMarkTypeSet) override { ++set; }
    void marksDone() override { ++done; }
    int cleared = 0;
    int set = 0;
    int done = 0;
};

// The document on a program directory of its own, with everything it announces recorded.
struct DocumentUnderTest {
    explicit DocumentUnderTest(const std::map<QString, QByteArray>& files)
    {
        // Every document gets a fresh temporary program directory, so the tests share no files.
        programDir = dir.path() + '/';
        // The clock is fixed at 12 * 60 on 10 May 2012, the day of the first entry in TwoFiles.
        clock.set(DateTime::fromDay(dayNumber(2012, 5, 10), 12 * 60));
        // ShowFeasts=0 is written first, and the constructor then writes the given files.
        writeAll(programDir + "PDRStart.ini", "[Start]\r\nShowFeasts=0\r\n");
        for (const auto& [name, bytes] : files)
            writeAll(programDir + name, bytes);
        document = std::make_unique<AppointmentDocument>(clock, launcher, programDir);
        document->setMarkSink(&marks);
        // The signals are connected before loadSettings, so that a message loadSettings gives,
        // such as ErrFile for a missing main file, is recorded.
        QObject::connect(document.get(), &AppointmentDocument::message,
                         [this](const CatalogueMessage& m) { messages << m.id; });
        QObject::connect(document.get(), &AppointmentDocument::statusText,
                         [this](const QString& text) { statusTexts << text; });
        QObject::connect(document.get(), &AppointmentDocument::mainFileChanged,
                         [this](const QString& name) { titles << name; });
        QObject::connect(document.get(), &AppointmentDocument::listsChanged,
                         [this] { ++listsShown; });
        QObject::connect(document.get(), &AppointmentDocument::editorWatched,
                         [this](bool watching) { editorWatches << watching; });
        document->loadSettings();
    }

    // Members are destroyed in reverse order. The document goes first, before the launcher and
    // clock it was given, and the directory is removed last.
    QTemporaryDir dir;
    QString programDir;
    ManualClock clock;
    RecordingProcessLauncher launcher;
    CountingMarks marks;
    std::unique_ptr<AppointmentDocument> document;
    QStringList messages;
    QStringList statusTexts;
    QStringList titles;
    QList<bool> editorWatches;
    int listsShown = 0;
};

// The main file pulls in Zweite.ini with LOAD=, so one evaluation reads two files.
const std::map<QString, QByteArray> TwoFiles = {
    {"Pindor.ini", "10.05.2012! Heute\r\nLOAD=Zweite.ini\r\n"},
    {"Zweite.ini", "11.05.2012! Morgen\r\n"},
};

struct TriggerCase {
    const char* name;
    std::map<QString, QByteArray> files;
    std::function<void(DocumentUnderTest&)> trigger;
    // evaluations is the expected evaluationCount, also the expected number of listsChanged
    // signals and marksDone calls. titles lists the names sent with mainFileChanged.
    int evaluations;
    QStringList loadedFiles;
    QStringList messages;
    QStringList titles;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const TriggerCase& c, std::ostream* out)
{
    *out << c.name;
}

class DocumentTriggerTest : public testing::TestWithParam<TriggerCase> {};

TEST_P(DocumentTriggerTest, EvaluatesAsTheTriggerAsks)
{
    const TriggerCase& c = GetParam();
    DocumentUnderTest d(c.files);
    // Every trigger starts from a document that has read only its settings.
    ASSERT_EQ(d.document->evaluationCount(), 0) << "loading the settings reads no file";
    c.trigger(d);
    EXPECT_EQ(d.document->evaluationCount(), c.evaluations);
    EXPECT_EQ(d.listsShown, c.evaluations);
    EXPECT_EQ(d.document->lists().LoadedFiles, c.loadedFiles);
    EXPECT_EQ(d.messages, c.messages);
    EXPECT_EQ(d.titles, c.titles);
    EXPECT_EQ(d.marks.done, c.evaluations) << "every evaluation completes the marks";
    // No case may leave the document marked as still evaluating.
    EXPECT_FALSE(d.document->isEvaluating());
}

const QStringList BothFiles = {"Pindor.ini", "Zweite.ini"};
// Without an evaluation, LoadedFiles holds only the main file the settings name.
const QStringList MainOnly = {"Pindor.ini"};

INSTANTIATE_TEST_SUITE_P(
    Triggers, DocumentTriggerTest,
    testing::Values(TriggerCase{"Activation",
                                TwoFiles,
                                [](DocumentUnderTest& d) { d.document->activate(); },
                                1,
                                BothFiles,
                                {},
                                {}},
                    TriggerCase{"Reload",
                                TwoFiles,
                                [](DocumentUnderTest& d) { d.document->reload(); },
                                1,
                                BothFiles,
                                {},
                                {"Pindor.ini"}},
                    TriggerCase{"RefreshOfTheMenu",
                                TwoFiles,
                                [](DocumentUnderTest& d) { d.document->refresh(); },
                                1,
                                BothFiles,
                                {},
                                {"Pindor.ini"}},
                    TriggerCase{"LeavingTheConfigurationAfterAChange",
                                TwoFiles,
                                [](DocumentUnderTest& d) {
                                    // Changing a holiday flag marks the configuration changed, so
                                    // leaving it evaluates once.
                                    d.document->setHolidayFlag(SettingKey::ShowFeasts, true);
                                    d.document->configurationLeft();
                                    // The second leave finds the change already used, so the count
                                    // stays 1.
                                    d.document->configurationLeft();  // the change counts once
                                },
                                1,
                                BothFiles,
                                {},
                                {}},
                    TriggerCase{"LeavingTheConfigurationUnchanged",
                                TwoFiles,
                                [](DocumentUnderTest& d) { d.document->configurationLeft(); },
                                0,
                                MainOnly,
                                {},
                                {}},
                    TriggerCase{"EditorEnd",
                                TwoFiles,
                                [](DocumentUnderTest& d) {
                                    d.document->openInEditor("Zweite.ini");
                                    // While the editor process runs, nothing is evaluated.
                                    EXPECT_EQ(d.document->evaluationCount(), 0)
                                        << "not while it runs";
                                    // The evaluation comes when the recorded process ends.
                                    d.launcher.end(d.document->editorProcess());
                                },
                                1,
                                BothFiles,
                                {},
                                {}},
                    TriggerCase{"EditorThatLeavesNoProcess",
                                TwoFiles,
                                [](DocumentUnderTest& d) {
                                    // The editor starts but gives no process to watch, so the
                                    // document evaluates at once.
                                    d.launcher.givesProcess = false;
                                    d.document->openInEditor("Pindor.ini");
                                },
                                1,
                                BothFiles,
                                {},
                                {}},
                    TriggerCase{"EditorThatDoesNotStart",
                                TwoFiles,
                                [](DocumentUnderTest& d) {
                                    // A failed start evaluates nothing and leaves LoadedFiles as
                                    // the settings gave it.
                                    d.launcher.startSucceeds = false;
                                    d.document->openInEditor("Pindor.ini");
                                },
                                0,
                                MainOnly,
                                {},
                                {}},
                    TriggerCase{"UseSwitchesTheMainFile",
                                {{"Pindor.ini", "10.05.2012! Alt\r\nUSE=Neu.ini\r\n"},
                                 {"Neu.ini", "12.05.2012! Neu\r\n"}},
                                [](DocumentUnderTest& d) { d.document->activate(); },
                                1,
                                {"Neu.ini"},
                                {},
                                {"Neu.ini"}},
                    TriggerCase{"MissingLoadedFileIsReportedOnceWhileItStaysMissing",
                                {{"Pindor.ini", "LOAD=Fehlt.ini\r\n"}},
                                [](DocumentUnderTest& d) {
                                    d.document->activate();
                                    // Two evaluations, yet one ErrPFile: the file stays missing
                                    // between them.
                                    d.document->reload();
                                },
                                2,
                                MainOnly,
                                {"ErrPFile"},
                                {"Pindor.ini"}}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

TEST(AppointmentDocument, MissingMainFileIsReportedWithAWarningWhenTheSettingsAreRead)
{
    DocumentUnderTest d(std::map<QString, QByteArray>{});
    // The warning comes from loadSettings alone, since the constructor reads the settings.
    EXPECT_EQ(d.messages, QStringList{"ErrFile"});
    // The menu still offers the main file, so that the editor can create it.
    EXPECT_EQ(d.document->lists().LoadedFiles, QStringList{"Pindor.ini"});
}

// A missing file gives its box once while it stays missing, however often the files are read
// again; the lines not understood keep listing it. Found and lost again, it is reported anew.
TEST(AppointmentDocument, AMissingFileIsReportedOnceWhileItStaysMissing)
{
    DocumentUnderTest d(std::map<QString, QByteArray>{
        {"Pindor.ini", "LOAD=Fehlt.ini\r\nUSE=Auch.ini\r\n10.05.2012! Heute\r\n"}});
    // Counts the findings of kind FileMissing in the current lists; a bool adds 0 or 1.
    const auto missingListed = [&d] {
        int listed = 0;
        for (const LineFinding& finding : d.document->lists().Findings)
            listed += finding.code == FindingCode::FileMissing;
        return listed;
    };
    d.document->activate();
    d.document->reload();
    d.document->reload();
    // Three reads with two missing files give two boxes, one per file, and each read lists both
    // files again.
    EXPECT_EQ(d.messages, (QStringList{"ErrPFile", "ErrPFile"}));
    EXPECT_EQ(missingListed(), 2);

    writeAll(d.programDir + "Fehlt.ini", "11.05.2012! Da\r\n");
    // With Fehlt.ini present, this read gives no box; the count stays 2.
    d.document->reload();
    EXPECT_EQ(d.messages.size(), 2);
    QFile::remove(d.programDir + "Fehlt.ini");
    d.document->reload();
    d.document->reload();
    // After Fehlt.ini is removed again, two reads add one box for it, 2 + 1 = 3. Auch.ini, missing
    // throughout, adds none.
    EXPECT_EQ(d.messages, (QStringList{"ErrPFile", "ErrPFile", "ErrPFile"}));
    EXPECT_EQ(missingListed(), 2);
}

TEST(AppointmentDocument, NoReReadStartsInsideAnEvaluation)
{
    DocumentUnderTest d(std::map<QString, QByteArray>{{"Pindor.ini", "LOAD=Fehlt.ini\r\n"}});
    // The box of the first evaluation is open when the window is activated again.
    QObject::connect(d.document.get(), &AppointmentDocument::message, [&d] {
        d.document->activate();
        d.document->reload();
    });
    d.document->activate();
    EXPECT_EQ(d.document->evaluationCount(), 1);
}

TEST(AppointmentDocument, EditorThatEndsDuringAnEvaluationReReadsAfterIt)
{
    int argc = 0;
    // An event loop is needed because the re-read after the editor ends arrives later through
    // events.
    QCoreApplication app(argc, nullptr);
    DocumentUnderTest d(TwoFiles);
    d.document->openInEditor("Pindor.ini");
    const qint64 pid = d.document->editorProcess();
    QObject::connect(d.document.get(), &AppointmentDocument::listsChanged,
                     [&d, pid] { d.launcher.end(pid); });
    d.document->activate();
    EXPECT_EQ(d.document->evaluationCount(), 1);
    QDeadlineTimer deadline(5000);
    // Events are processed in 50 ms slices until the second evaluation arrives, for at most 5 s.
    while (d.document->evaluationCount() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(d.document->evaluationCount(), 2);
}

TEST(AppointmentDocument, ActivationSaysItSearchesBeforeItEvaluates)
{
    DocumentUnderTest d(TwoFiles);
    d.document->activate();
    ASSERT_FALSE(d.statusTexts.isEmpty());
    // The first status text is the search message, before any result.
    EXPECT_EQ(d.statusTexts.first(), loadMessage(u"HXSortieren"));
}

TEST(AppointmentDocument, EditorWatchHoldsTheViewUntilTheEditorEnds)
{
    DocumentUnderTest d(TwoFiles);
    d.document->openInEditor("Pindor.ini");
    // The second request is refused while the first editor runs: one launch and the status
    // ErrEdit.
    d.document->openInEditor("Zweite.ini");  // one editor at a time
    EXPECT_EQ(d.launcher.opened.size(), 1u);
    EXPECT_EQ(d.statusTexts.last(), loadMessage(u"ErrEdit"));
    d.launcher.end(d.document->editorProcess());
    // Both requests emit true, and the end of the editor emits false; no process is held
    // afterwards.
    EXPECT_EQ(d.editorWatches, (QList<bool>{true, true, false}));
    EXPECT_EQ(d.document->editorProcess(), 0);
}

TEST(AppointmentDocument, CalendarFileOfTheSettingsIsRewrittenAfterEachEvaluation)
{
    DocumentUnderTest d(TwoFiles);
    writeAll(d.programDir + "PDRStart.ini",
             "[Start]\r\nShowFeasts=0\r\n[iCalendar]\r\nActive=1\r\nPath=Abo/Pindor.ics\r\n");
    // loadSettings runs again so the document picks up the iCalendar section written after
    // construction.
    d.document->loadSettings();
    d.document->activate();
    // The folder is missing: told once, not again at the next activation.
    d.document->activate();
    // The folder Abo is missing. Two activations give one ErrIcsFile.
    EXPECT_EQ(d.messages, QStringList{"ErrIcsFile"});

    ASSERT_TRUE(QDir(d.programDir).mkdir("Abo"));
    d.document->activate();
    const QByteArray calendar = testing_support::readAll(d.programDir + "Abo/Pindor.ics");
    EXPECT_TRUE(calendar.contains("SUMMARY:Heute\r\n"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Morgen\r\n"));
    // Once the folder exists, the calendar holds both files' entries, and the earlier failure is
    // not reported again.
    EXPECT_EQ(d.messages, QStringList{"ErrIcsFile"});
}

TEST(AppointmentDocument, CalendarFolderOfTheSettingsIsPublishedAfterEachEvaluation)
{
    DocumentUnderTest d(TwoFiles);
    writeAll(d.programDir + "PDRStart.ini",
             "[Start]\r\nShowFeasts=0\r\n[iCalendar]\r\nFolderActive=1\r\nFolder=Kalender\r\n");
    // A plain file stands where the folder Kalender should be, so publishing fails.
    writeAll(d.programDir + "Kalender", "eine Datei");
    d.document->loadSettings();
    d.document->activate();
    // A file where the folder should be: told once, not again at the next activation.
    d.document->activate();
    EXPECT_EQ(d.messages, QStringList{"ErrIcsFile"});

    ASSERT_TRUE(QFile::remove(d.programDir + "Kalender"));
    d.document->activate();
    const QStringList files = QDir(d.programDir + "Kalender").entryList(QDir::Files);
    // After the file is removed, two calendar files appear, and together they hold both entries.
    EXPECT_EQ(files.size(), 2) << files.join(u' ').toStdString();
    QByteArray all;
    for (const QString& name : files)
        all += testing_support::readAll(d.programDir + "Kalender/" + name);
    EXPECT_TRUE(all.contains("SUMMARY:Heute\r\n"));
    EXPECT_TRUE(all.contains("SUMMARY:Morgen\r\n"));
    EXPECT_EQ(d.messages, QStringList{"ErrIcsFile"});
}

TEST(AppointmentDocument, CalendarFileIsNotWrittenWhileTheSettingIsOff)
{
    DocumentUnderTest d(TwoFiles);
    writeAll(d.programDir + "PDRStart.ini",
             "[Start]\r\nShowFeasts=0\r\n[iCalendar]\r\nActive=0\r\nPath=Pindor.ics\r\n");
    d.document->loadSettings();
    d.document->activate();
    // With Active=0, no calendar file is written even though a path is set.
    EXPECT_FALSE(QFile::exists(d.programDir + "Pindor.ics"));
}

}  // namespace
}  // namespace pindor

namespace pindor {
namespace {

// Long enough for a change on disk to be read (the watch settles in 300 ms).
constexpr int ChangeIsReadMs = 5000;
// Long enough to be sure that a change is not read at all.
constexpr int NothingIsReadMs = 1000;

// Waits until the document has evaluated `count` times, or gives up after `timeoutMs`.
bool evaluatedTimes(const DocumentUnderTest& d, int count, int timeoutMs = ChangeIsReadMs)
{
    // qWaitFor processes events while it waits. It returns true as soon as the count is reached,
    // or false after timeoutMs.
    return QTest::qWaitFor([&] { return d.document->evaluationCount() >= count; }, timeoutMs);
}

bool listsHold(const DocumentUnderTest& d, const QString& text)
{
    // Looks for text in the shown form of each result's IDat.
    for (const TListenItem& item : d.document->lists().ResultList) {
        if (item.IDat.toString().contains(text))
            return true;
    }
    return false;
}

}  // namespace

TEST(AppointmentDocumentLiveReread, ALoadedFileChangedOnDiskIsReadAgainKeepingTheDate)
{
    int argc = 0;
    // The file watch reports changes through the event loop, so this test needs an application
    // object.
    QCoreApplication app(argc, nullptr);
    DocumentUnderTest d(TwoFiles);
    // The chosen date must survive the automatic re-read.
    d.document->setSelectedDate(dayNumber(2012, 6, 1));
    d.document->setLiveReread(true);
    d.document->activate();
    ASSERT_EQ(d.document->evaluationCount(), 1);

    // A file read through LOAD=, saved the way many editors do.
    replaceByRename(d.programDir + "Zweite.ini", "11.05.2012! Umbenannt gespeichert\r\n");
    // Saved by replacing the file, Zweite.ini is read again: evaluation 2.
    ASSERT_TRUE(evaluatedTimes(d, 2));
    EXPECT_TRUE(listsHold(d, "Umbenannt gespeichert"));
    EXPECT_EQ(d.document->selectedDate(), dayNumber(2012, 6, 1));

    // The watch follows the replaced file.
    writeAll(d.programDir + "Zweite.ini", "11.05.2012! An Ort und Stelle\r\n");
    // A later in-place write is seen too, so the watch follows the new file: evaluation 3.
    ASSERT_TRUE(evaluatedTimes(d, 3));
    EXPECT_TRUE(listsHold(d, "An Ort und Stelle"));
}

TEST(AppointmentDocumentLiveReread, NothingIsReadWhileItIsOff)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    DocumentUnderTest d(TwoFiles);
    d.document->setLiveReread(true);
    d.document->activate();
    // Switched off before the write, so no second evaluation may come within a second.
    d.document->setLiveReread(false);
    writeAll(d.programDir + "Pindor.ini", "10.05.2012! Geaendert\r\n");
    EXPECT_FALSE(evaluatedTimes(d, 2, NothingIsReadMs));
}

TEST(AppointmentDocumentLiveReread, TheProgramsOwnAddIsNotReadTwice)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    DocumentUnderTest d(TwoFiles);
    d.document->setLiveReread(true);
    d.document->activate();
    // The entry form appends and asks for the re-read at once.
    QFile file(d.programDir + "Pindor.ini");
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("12.05.2012! Neu\r\n");
    file.close();
    // The explicit reload is evaluation 2. The watch must not add a third for the same append,
    // which the one-second wait confirms.
    d.document->reload();
    EXPECT_FALSE(evaluatedTimes(d, 3, NothingIsReadMs));
    EXPECT_EQ(d.document->evaluationCount(), 2);
}

}  // namespace pindor
