// The window with the real launcher on a test desktop: a file entry of the tree's menu starts the
// desktop's editor (a script that adds a line to the file), and its end shows the edit.
#include "calendar/dates.h"
#include "support/files.h"
#include "support/manualclock.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingeffects.h"
#include "support/recordingfiledialogs.h"
#include "support/testdesktop.h"
#include "support/windowprobes.h"
#include "system/gioprocesslauncher.h"
#include "ui/ttermine.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace pindor;
using testing_support::IgnoredUrls;
using testing_support::statusText;
using testing_support::TestDesktop;
using testing_support::writeAll;

namespace {

// Uses the real launcher, so a click starts the test desktop's editor as an actual process.
class TTermineEditorTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Makes the test desktop exist before the window asks it for an editor.
        TestDesktop::instance();
        ASSERT_TRUE(dir.isValid());
        programDir = dir.path() + '/';
        release = programDir + "release";
        // The editor script waits until this file is written: the test writes it to end the
        // editor, and TearDown does the same.
        qputenv("PINDOR_EDITOR_RELEASE", QFile::encodeName(release));
        // The appended entry is dated the day after the clock's day, so it appears under ">
        // Morgen:".
        qputenv("PINDOR_EDITOR_APPEND", QByteArray("11.05.2012! Im Editor ergänzt"));
        clock.set(DateTime::fromDay(dayNumber(2012, 5, 10), 12 * 60));
        // Without feast days, the tree holds only entries from the file.
        writeAll(programDir + "PDRStart.ini", "[Start]\r\nShowFeasts=0\r\n");
    }

    void TearDown() override
    {
        // Ends any editor that is still running before the window goes away, so no process
        // outlives the test.
        writeAll(release, "");
        window.reset();
        qunsetenv("PINDOR_EDITOR_APPEND");
    }

    TTermine& open()
    {
        window = std::make_unique<TTermine>(TTermineServices{clock, ticks, sounds, messages, urls,
                                                             fileDialogs, launcher, programDir});
        window->show();
        // Lets the first evaluation fill the tree before the test reads it.
        QApplication::processEvents();
        return *window;
    }

    void clickFileEntry(const QString& file)
    {
        EXPECT_TRUE(testing_support::clickFileEntry(window.get(), file)) << file.toStdString();
    }

    QString status() { return statusText(window.get()); }

    QStringList treeTexts() { return testing_support::treeTexts(window.get()); }

    QTemporaryDir dir;
    QString programDir;
    QString release;
    ManualClock clock;
    ManualTicks ticks;
    RecordingSounds sounds;
    RecordingMessageBoxes messages;
    IgnoredUrls urls;
    RecordingFileDialogs fileDialogs;
    GioProcessLauncher launcher;
    std::unique_ptr<TTermine> window;
};

TEST_F(TTermineEditorTest, TheEditorsEditShowsOnceItEnds)
{
    writeAll(programDir + "Pindor.ini", "10.05.2012! Schon da\r\n");
    TTermine& w = open();

    clickFileEntry("Pindor.ini");
    EXPECT_EQ(status(),
              "Termindatei wird mit " + TestDesktop::instance().editor() + " bearbeitet.");
    EXPECT_NE(w.editorProcess(), 0);

    // A second click while the editor runs is refused, and the tree stays unchanged until the
    // editor ends.
    clickFileEntry("Pindor.ini");
    EXPECT_EQ(status(), "Termine werden bereits bearbeitet!");
    EXPECT_EQ(treeTexts(), (QStringList{"Heute:", "Schon da"}));

    writeAll(release, "");
    // Waits up to 5000 ms for the window to see the editor process end.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.editorProcess() == 0; }, 5000));
    EXPECT_EQ(treeTexts(), (QStringList{"Heute:", "Schon da",
                                        "> Morgen:", QString::fromUtf8("Im Editor ergänzt")}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TTermineEditorTest, AFileTypeWithoutApplicationGivesNoEditor)
{
    // A PDF by name and content: the test desktop has no application for it.
    writeAll(programDir + "Termine.pdf", "%PDF-1.4\r\n");
    // Naming the PDF as the file puts it among the tree menu's file entries.
    writeAll(programDir + "PDRStart.ini", "[Start]\r\nShowFeasts=0\r\nFile=Termine.pdf\r\n");
    TTermine& w = open();
    // Drops the sounds made while opening, so only the click's warning is counted.
    sounds.events.clear();

    clickFileEntry("Termine.pdf");

    EXPECT_EQ(status(), "Es konnte kein Editor gestartet werden!");
    EXPECT_EQ(sounds.events, std::vector<std::string>{"warningBeep"});
    EXPECT_EQ(w.editorProcess(), 0);
}

}  // namespace
