// The window's management of appointment files: loading another main file, creating a new file
// linked into the main file, and opening a file in the desktop's editor.
#include "calendar/dates.h"
#include "support/files.h"
#include "support/manualclock.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingeffects.h"
#include "support/recordingfiledialogs.h"
#include "support/recordingprocesslauncher.h"
#include "ui/ttermine.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

// GoogleTest prints QString values quoted in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace pindor;
using testing_support::readAll;
using testing_support::writeAll;

namespace {

// Drops every URL it is asked to open.
class IgnoredUrls : public UrlOpener {
  public:
    void openUrl(const QUrl&) override {}
};

class TTermineFilesTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        programDir = dir.path() + '/';
        clock.set(DateTime::fromDay(dayNumber(2012, 5, 10), 12 * 60));
        // The entry's date is the clock's day, so it is listed under "Heute:".
        writeAll(programDir + "Pindor.ini", "10.05.2012! Aus der Hauptdatei\r\n");
        writeAll(programDir + "PDRStart.ini", "[Start]\r\nShowFeasts=0\r\n");
    }

    void TearDown() override { window.reset(); }

    TTermine& open()
    {
        window = std::make_unique<TTermine>(TTermineServices{clock, ticks, sounds, messages, urls,
                                                             fileDialogs, launcher, programDir});
        window->show();
        QApplication::processEvents();
        return *window;
    }

    // Walks every item, children included, in display order, reading column 0.
    QStringList treeTexts()
    {
        QStringList texts;
        auto* tree = window->findChild<QTreeWidget*>("TreeErgebnis");
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    }

    QTemporaryDir dir;
    QString programDir;
    ManualClock clock;
    ManualTicks ticks;
    RecordingSounds sounds;
    RecordingMessageBoxes messages;
    IgnoredUrls urls;
    RecordingFileDialogs fileDialogs;
    RecordingProcessLauncher launcher;
    std::unique_ptr<TTermine> window;
};

TEST_F(TTermineFilesTest, LoadingAnotherFileMakesItTheMainFile)
{
    QDir(programDir).mkdir("andere");
    writeAll(programDir + "andere/Zweit.ini", "10.05.2012! Aus der zweiten Datei\r\n");
    TTermine& w = open();
    // The answer is queued before the click, and the dialog returns it.
    fileDialogs.answer(programDir + "andere/Zweit.ini");

    w.LadenClick();

    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    const FileDialogOptions& asked = fileDialogs.requests[0].options;
    EXPECT_EQ(fileDialogs.requests[0].kind, RecordingFileDialogs::Kind::ChooseFile);
    EXPECT_EQ(asked.title, "Pindor-Termindatei bestimmen");
    EXPECT_EQ(asked.nameFilters, (QStringList{"Termindateien (*.ini)", "Alle Dateien (*)"}));
    EXPECT_EQ(asked.defaultSuffix, "ini");
    // The chosen file becomes the main file, and the tree, the title and the list of loaded files
    // all follow it.
    EXPECT_EQ(w.terminFile(), programDir + "andere/Zweit.ini");
    EXPECT_EQ(treeTexts(), (QStringList{"Heute:", "Aus der zweiten Datei"}));
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Pindor • Zweit.ini"));
    // Listed relative to the program directory.
    EXPECT_EQ(w.lists().LoadedFiles, QStringList{"andere/Zweit.ini"});
}

TEST_F(TTermineFilesTest, CancellingTheLoadDialogChangesNothing)
{
    TTermine& w = open();
    // With no answer queued the dialog returns empty; an unchanged count shows that no new
    // evaluation ran.
    const int evaluations = w.evaluationCount();
    w.LadenClick();
    EXPECT_EQ(w.terminFile(), programDir + "Pindor.ini");
    EXPECT_EQ(w.evaluationCount(), evaluations);
}

TEST_F(TTermineFilesTest, LoadingAMissingFileLeavesTheReportToTheEvaluation)
{
    TTermine& w = open();
    fileDialogs.answer(programDir + "Fehlt.ini");
    // Drops the sounds made while opening, so only the warning of the missing file remains.
    sounds.events.clear();
    w.LadenClick();
    EXPECT_EQ(w.terminFile(), programDir + "Fehlt.ini");
    // Not even "Heute:" appears when the file is missing.
    EXPECT_TRUE(treeTexts().isEmpty());
    EXPECT_EQ(sounds.events, std::vector<std::string>{"warningBeep"});
}

}  // namespace
