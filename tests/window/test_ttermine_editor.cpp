// The window with the real launcher on a test desktop: a file entry of the tree's menu starts the
// desktop's editor (a script that adds a line to the file), and its end shows the edit.
#include "support/testdesktop.h"
#include "support/windowfixture.h"
#include "system/gioprocesslauncher.h"

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

using namespace pindor;
using testing_support::TestDesktop;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

class TTermineEditorTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        TestDesktop::instance();
        WindowFixture::SetUp();
        release = programDir + "release";
        qputenv("PINDOR_EDITOR_RELEASE", QFile::encodeName(release));
        qputenv("PINDOR_EDITOR_APPEND", QByteArray("11.05.2012! Im Editor ergänzt"));
        writeSettings();
    }

    void TearDown() override
    {
        writeAll(release, "");
        WindowFixture::TearDown();
        qunsetenv("PINDOR_EDITOR_APPEND");
    }

    // The real launcher in place of the recording one.
    WindowServices services() override
    {
        return {clock,       ticks,        sounds,       messages,  urls,
                fileDialogs, printDialogs, realLauncher, programDir};
    }

    QString release;
    GioProcessLauncher realLauncher;
};

TEST_F(TTermineEditorTest, TheEditorsEditShowsOnceItEnds)
{
    writeAll(programDir + "Pindor.ini", "10.05.2012! Schon da\r\n");
    TTermine& w = open();

    clickFileEntry("Pindor.ini");
    EXPECT_EQ(status(),
              "Termindatei wird mit " + TestDesktop::instance().editor() + " bearbeitet.");
    EXPECT_NE(w.document().editorProcess(), 0);

    clickFileEntry("Pindor.ini");
    EXPECT_EQ(status(), "Termine werden bereits bearbeitet!");
    EXPECT_EQ(treeTexts(), (QStringList{"Heute:", "Schon da"}));

    writeAll(release, "");
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.document().editorProcess() == 0; }, 5000));
    EXPECT_EQ(treeTexts(), (QStringList{"Heute:", "Schon da",
                                        "> Morgen:", QString::fromUtf8("Im Editor ergänzt")}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TTermineEditorTest, AFileTypeWithoutApplicationGivesNoEditor)
{
    // A PDF by name and content: the test desktop has no application for it.
    writeAll(programDir + "Termine.pdf", "%PDF-1.4\r\n");
    writeAll(programDir + "PDRStart.ini", "[Start]\r\nShowFeasts=0\r\nFile=Termine.pdf\r\n");
    TTermine& w = open();
    sounds.events.clear();

    clickFileEntry("Termine.pdf");

    EXPECT_EQ(status(), "Es konnte kein Editor gestartet werden!");
    EXPECT_EQ(sounds.events, std::vector<std::string>{"warningBeep"});
    EXPECT_EQ(w.document().editorProcess(), 0);
}

}  // namespace
