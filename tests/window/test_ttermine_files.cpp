// The window's management of appointment files: loading another main file, creating a new file
// linked into the main file, and opening a file in the desktop's editor.
#include "messages/messages.h"
#include "support/calendarcells.h"
#include "support/windowfixture.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <functional>

// Failure messages then print QString values as quoted text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace pindor;
using testing_support::cellOfDay;
using testing_support::fileEntries;
using testing_support::readAll;
using testing_support::replaceByRename;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

// Each test starts from a main file with one entry for today and the default settings.
class TTermineFilesTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeAll(programDir + "Pindor.ini", "10.05.2012! Aus der Hauptdatei\r\n");
        writeSettings();
    }

    // The idle-reset timer is found by its object name. Tests with Resettime=60 expect it stopped
    // while an editor runs and running again afterwards.
    bool resetIdleRuns() { return window->findChild<QTimer*>("ResetIdle")->isActive(); }

    // These are the captions of the tree menu's file entries, in menu order. A "&" in a file name
    // appears doubled, since a single one in menu text marks a shortcut key.
    QStringList fileEntryCaptions()
    {
        QStringList captions;
        for (QAction* entry : fileEntries(window.get()))
            captions << entry->text();
        return captions;
    }
};

TEST_F(TTermineFilesTest, LoadingAnotherFileMakesItTheMainFile)
{
    QDir(programDir).mkdir("andere");
    writeAll(programDir + "andere/Zweit.ini", "10.05.2012! Aus der zweiten Datei\r\n");
    TTermine& w = open();
    // The recording dialog hands back this path when the window next asks for a file.
    fileDialogs.answer(programDir + "andere/Zweit.ini");

    child<QPushButton>("Laden")->click();

    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    const FileDialogOptions& asked = fileDialogs.requests[0].options;
    EXPECT_EQ(fileDialogs.requests[0].kind, RecordingFileDialogs::Kind::ChooseFile);
    EXPECT_EQ(asked.title, "Pindor-Termindatei bestimmen");
    EXPECT_EQ(asked.nameFilters,
              (QStringList{"Termindateien und Kalender (*.ini *.ics)", "Termindateien (*.ini)",
                           "Kalender (*.ics)", "Alle Dateien (*)"}));
    EXPECT_EQ(asked.defaultSuffix, "ini");
    EXPECT_EQ(w.document().mainFile(), programDir + "andere/Zweit.ini");
    EXPECT_EQ(treeTexts(), (QStringList{"Heute:", "Aus der zweiten Datei"}));
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Pindor • Zweit.ini"));
    // Loaded files are listed relative to the program directory.
    EXPECT_EQ(w.document().lists().LoadedFiles, QStringList{"andere/Zweit.ini"});
    // The entry form follows: one target, so no list to choose from.
    EXPECT_EQ(w.findChild<QComboBox*>("ctFiles")->currentText(), "andere/Zweit.ini");
}

TEST_F(TTermineFilesTest, LoadingACalendarLinksItIntoTheMainFile)
{
    writeAll(programDir + "Pindor.ini", "10.05.2012! Aus der Hauptdatei\r\n");
    writeAll(programDir + "Ferien.ics",
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//DE\r\nBEGIN:VEVENT\r\n"
             "UID:f@schule\r\nDTSTAMP:20120101T000000Z\r\nDTSTART;VALUE=DATE:20120510\r\n"
             "SUMMARY:Ferientag\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    TTermine& w = open();
    fileDialogs.answer(programDir + "Ferien.ics");

    child<QPushButton>("Laden")->click();

    EXPECT_EQ(w.document().mainFile(), programDir + "Pindor.ini");
    // An .ics file does not become the main file. It is linked by a load line at the top, with its
    // base name as the label, and its entries carry that label in brackets.
    EXPECT_EQ(readAll(programDir + "Pindor.ini"),
              "load=Ferien.ics,Ferien\r\n10.05.2012! Aus der Hauptdatei\r\n");
    EXPECT_EQ(treeTexts(), (QStringList{"Heute:", "Aus der Hauptdatei", "[Ferien] Ferientag"}));
    // This list is sorted, so Ferien.ics comes before Pindor.ini.
    EXPECT_EQ(w.document().lists().LoadedFiles, (QStringList{"Ferien.ics", "Pindor.ini"}));
}

TEST_F(TTermineFilesTest, CancellingTheLoadDialogChangesNothing)
{
    TTermine& w = open();
    const int evaluations = w.document().evaluationCount();
    // No answer is queued, so the dialog returns as if cancelled. The main file and the evaluation
    // count stay as they were.
    child<QPushButton>("Laden")->click();
    EXPECT_EQ(w.document().mainFile(), programDir + "Pindor.ini");
    EXPECT_EQ(w.document().evaluationCount(), evaluations);
}

TEST_F(TTermineFilesTest, LoadingAMissingFileLeavesTheReportToTheEvaluation)
{
    TTermine& w = open();
    fileDialogs.answer(programDir + "Fehlt.ini");
    // Earlier sounds are cleared, so only this load's beep is counted. The main file still
    // switches to the missing path, and the evaluation that follows reports it.
    sounds.events.clear();
    child<QPushButton>("Laden")->click();
    EXPECT_EQ(w.document().mainFile(), programDir + "Fehlt.ini");
    EXPECT_TRUE(treeTexts().isEmpty());
    EXPECT_EQ(sounds.events, std::vector<std::string>{"warningBeep"});
}

// ---- a new file ----------------------------------------------------------------------------

TEST_F(TTermineFilesTest, NewFileIsCreatedLinkedAtTheTopAndRead)
{
    QDir(programDir).mkdir("Termine");
    // The main file has no final line break. After the load line is inserted, the file is written
    // back with one.
    writeAll(programDir + "Pindor.ini", "10.05.2012! Aus der Hauptdatei");
    TTermine& w = open();
    fileDialogs.answer(programDir + "Termine/Messe.ini");

    child<QPushButton>("btNeueDatei")->click();

    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    EXPECT_EQ(fileDialogs.requests[0].kind, RecordingFileDialogs::Kind::ChooseNewFile);
    EXPECT_EQ(QDir(fileDialogs.requests[0].options.directory), QDir(programDir));
    // The new file starts with a single header line. The UTF-8 bytes are the "ü" of "für".
    EXPECT_EQ(readAll(programDir + "Termine/Messe.ini"), "Termindatei f\xC3\xBCr Pindor\r\n");
    EXPECT_EQ(readAll(programDir + "Pindor.ini"),
              "load=Termine/Messe.ini,Messe\r\n10.05.2012! Aus der Hauptdatei\r\n");
    EXPECT_EQ(w.document().mainFile(), programDir + "Pindor.ini");
    EXPECT_EQ(w.document().lists().LoadedFiles, (QStringList{"Pindor.ini", "Termine/Messe.ini"}));
    EXPECT_EQ(fileEntryCaptions(), (QStringList{"Pindor.ini", "Termine/Messe.ini"}));
    EXPECT_TRUE(messages.shown.empty());

    // The entry form offers both files, the main file chosen.
    auto* targets = w.findChild<QComboBox*>("ctFiles");
    ASSERT_NE(targets, nullptr);
    EXPECT_FALSE(targets->isHidden());
    EXPECT_EQ(targets->count(), 2);
    EXPECT_EQ(targets->currentText(), "Pindor.ini");

    // The new file's entries carry its label.
    writeAll(programDir + "Termine/Messe.ini", "11.05.2012! Aufbau\r\n");
    w.document().reload();
    EXPECT_EQ(treeTexts(),
              (QStringList{"Heute:", "Aus der Hauptdatei", "> Morgen:", "[Messe] Aufbau"}));
}

TEST_F(TTermineFilesTest, NewFileWithTheNameOfAnExistingFileChangesNothing)
{
    writeAll(programDir + "Alt.ini", "alt\r\n");
    TTermine& w = open();
    const int evaluations = w.document().evaluationCount();
    // The dialog answers with a file that already exists.
    fileDialogs.answer(programDir + "Alt.ini");

    child<QPushButton>("btNeueDatei")->click();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              (ShownMessage{MessageKind::Error,
                            "Die Datei «" + programDir +
                                "Alt.ini»\n\rexistiert bereits. Bitte wählen Sie einen anderen "
                                "Namen\n\roder ein anderes Verzeichnis."}));
    // The existing file keeps its content, and no load line is added to the main file.
    EXPECT_EQ(readAll(programDir + "Alt.ini"), "alt\r\n");
    EXPECT_EQ(readAll(programDir + "Pindor.ini"), "10.05.2012! Aus der Hauptdatei\r\n");
    EXPECT_EQ(w.document().evaluationCount(), evaluations);
}

TEST_F(TTermineFilesTest, NewFileBesideAMissingMainFileStaysUnlinked)
{
    writeSettings("File=Fehlt.ini\r\n");
    TTermine& w = open();
    // The report about the missing main file made by open() is dropped, so only the report from
    // creating the file is counted.
    messages.shown.clear();
    fileDialogs.answer(programDir + "Neu.ini");

    child<QPushButton>("btNeueDatei")->click();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Der Load-Befehl konnte in\n\r«" + programDir +
                                          "Fehlt.ini»\n\rnicht eingefügt werden.");
    EXPECT_TRUE(QFile::exists(programDir + "Neu.ini"));
    // The new file is created all the same, but the missing main file is not created just to hold
    // the load line.
    EXPECT_FALSE(QFile::exists(programDir + "Fehlt.ini"));
    EXPECT_EQ(w.document().lists().LoadedFiles, QStringList{"Fehlt.ini"});
}

TEST_F(TTermineFilesTest, NewFileThatCannotBeCreatedLeavesTheMainFileAlone)
{
    TTermine& w = open();
    const int evaluations = w.document().evaluationCount();
    // The directory "fehlt" does not exist, so the file cannot be created.
    fileDialogs.answer(programDir + "fehlt/Neu.ini");

    child<QPushButton>("btNeueDatei")->click();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(
        "Die Datei «" + programDir + "fehlt/Neu.ini»\n\rkonnte nicht angelegt werden:\n\r"));
    EXPECT_EQ(readAll(programDir + "Pindor.ini"), "10.05.2012! Aus der Hauptdatei\r\n");
    EXPECT_EQ(w.document().evaluationCount(), evaluations);
}

// ---- the pop-up menu and the editor -----------------------------------------------------------

TEST_F(TTermineFilesTest, FileEntriesAreSortedAndNameFilesLiterally)
{
    // The second load names a file with "&" in it, which shows how the menu treats that sign.
    writeAll(programDir + "Pindor.ini", "load=zweit.ini,Z\r\nload=B&C.ini,B\r\n");
    writeAll(programDir + "zweit.ini", "");
    writeAll(programDir + "B&C.ini", "");
    TTermine& w = open();
    EXPECT_EQ(w.document().lists().LoadedFiles,
              (QStringList{"B&C.ini", "Pindor.ini", "zweit.ini"}));
    EXPECT_EQ(fileEntryCaptions(), (QStringList{"B&&C.ini", "Pindor.ini", "zweit.ini"}));

    // Rebuilt from the files of each evaluation.
    writeAll(programDir + "Pindor.ini", "");
    w.document().reload();
    EXPECT_EQ(fileEntryCaptions(), QStringList{"Pindor.ini"});
}

TEST_F(TTermineFilesTest, AMissingMainFileIsStillOfferedForEditing)
{
    open();
    fileDialogs.answer(programDir + "Fehlt.ini");
    child<QPushButton>("Laden")->click();
    // Even though the loaded main file is missing, it remains in the menu so that the user can
    // create it in the editor.
    EXPECT_EQ(fileEntryCaptions(), QStringList{"Fehlt.ini"});
}

TEST_F(TTermineFilesTest, EditorOpensTheFileAndItsEndReadsTheFilesAgain)
{
    writeSettings("Resettime=60\r\n");
    TTermine& w = open();
    clickFileEntry("Pindor.ini");

    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0].file, programDir + "Pindor.ini");
    EXPECT_EQ(launcher.opened[0].workingDirectory, programDir);
    // The status names the application of the recording launcher, and editorProcess holds the
    // process id the launcher gave, 4711.
    EXPECT_EQ(status(), "Termindatei wird mit /usr/bin/texteditor bearbeitet.");
    EXPECT_EQ(w.document().editorProcess(), 4711);
    // While an editor runs, the idle reset is stopped, so the view does not jump back to today
    // under the user.
    EXPECT_FALSE(resetIdleRuns());

    writeAll(programDir + "Pindor.ini", "11.05.2012! Nachgetragen\r\n");
    const int evaluations = w.document().evaluationCount();
    // Ending process 4711 makes exactly one evaluation, which shows the file as the editor left
    // it.
    launcher.end(4711);

    EXPECT_EQ(w.document().evaluationCount(), evaluations + 1);
    EXPECT_EQ(treeTexts(), (QStringList{"> Morgen:", "Nachgetragen"}));
    EXPECT_EQ(w.document().editorProcess(), 0);
    EXPECT_TRUE(resetIdleRuns());
    EXPECT_EQ(w.windowTitle(), "Pindor");
}

// Another program (an editor of the user's choice, a sync client) saves a file while the window
// is shown: the files are read again, and the day the user looks at stays.
TEST_F(TTermineFilesTest, AFileChangedOnDiskIsReadAgainWhileTheWindowIsShown)
{
    TTermine& w = open();
    auto* calendar = child<TMarkCalendar>("Calendar1");
    // A real click on the cell of the 11th selects that day, and that day must survive the
    // evaluation caused by the change.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, cellOfDay(*calendar, 11).center());
    ASSERT_EQ(w.document().selectedDate(), dayNumber(2012, 5, 11));
    const int evaluations = w.document().evaluationCount();

    // The change replaces the file by renaming over it. A watch that kept following the old file
    // would miss this.
    replaceByRename(programDir + "Pindor.ini", "11.05.2012! Von draussen gespeichert\r\n");

    EXPECT_TRUE(QTest::qWaitFor([&] { return w.document().evaluationCount() > evaluations; }));
    EXPECT_TRUE(treeTexts().contains("Von draussen gespeichert"));
    EXPECT_EQ(w.document().selectedDate(), dayNumber(2012, 5, 11));

    // A hidden window reads the files when it is activated again, not before.
    w.hide();
    QApplication::processEvents();
    const int whileHidden = w.document().evaluationCount();
    writeAll(programDir + "Pindor.ini", "11.05.2012! Waehrend verborgen\r\n");
    // A second of event processing gives a watch time to react. The count must still stay the
    // same.
    QTest::qWait(1000);
    EXPECT_EQ(w.document().evaluationCount(), whileHidden);
}

TEST_F(TTermineFilesTest, OnlyOneEditorAtATime)
{
    writeAll(programDir + "Pindor.ini", "load=zweit.ini,Z\r\n");
    writeAll(programDir + "zweit.ini", "");
    open();
    clickFileEntry("Pindor.ini");
    // The second entry is refused while the first editor runs, and the launcher is asked only
    // once.
    clickFileEntry("zweit.ini");
    EXPECT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(status(), "Termine werden bereits bearbeitet!");
}

TEST_F(TTermineFilesTest, AnEditorThatCannotStartIsReportedInTheStatusLine)
{
    writeSettings("Resettime=60\r\n");
    // The launcher now has no application and fails to start. The report goes to the status line
    // with a beep and no message box.
    launcher.application.clear();
    launcher.startSucceeds = false;
    TTermine& w = open();
    sounds.events.clear();

    clickFileEntry("Pindor.ini");

    EXPECT_EQ(status(), "Es konnte kein Editor gestartet werden!");
    EXPECT_EQ(sounds.events, std::vector<std::string>{"warningBeep"});
    EXPECT_EQ(w.document().editorProcess(), 0);
    // A failed start leaves the idle reset running.
    EXPECT_TRUE(resetIdleRuns());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TTermineFilesTest, RefreshingTheListStopsWatchingTheEditor)
{
    writeSettings("Resettime=60\r\n");
    TTermine& w = open();
    clickFileEntry("Pindor.ini");
    // The refresh action drops the editor's process and restarts the idle reset.
    w.findChild<QAction*>("Listeaktualisieren1")->trigger();
    EXPECT_EQ(w.document().editorProcess(), 0);
    EXPECT_TRUE(resetIdleRuns());

    const int evaluations = w.document().evaluationCount();
    // The end of the dropped process then reads nothing.
    launcher.end(4711);
    EXPECT_EQ(w.document().evaluationCount(), evaluations);
}

TEST_F(TTermineFilesTest, AnEditorThatHandsTheFileOnHasEndedAtOnce)
{
    // The launcher hands the file on without a process of its own. The window reads the files at
    // once and keeps no editor as running.
    launcher.givesProcess = false;
    TTermine& w = open();
    const int evaluations = w.document().evaluationCount();
    clickFileEntry("Pindor.ini");
    EXPECT_EQ(w.document().evaluationCount(), evaluations + 1);
    EXPECT_EQ(w.document().editorProcess(), 0);
    clickFileEntry("Pindor.ini");
    // Because no editor counts as running, a second click starts one again.
    EXPECT_EQ(launcher.opened.size(), 2u);
}

// Runs `open`, which may open a pop-up menu with its own event loop, and returns the pop-up that
// opened (closed again at once, so `open` returns), or nullptr when none opened within `waitMs`.
// The menu is looked for until it is there, however slowly a loaded machine opens it.
QWidget* popupOpenedBy(const std::function<void()>& open, int waitMs)
{
    // This is the pop-up the timer caught, captured by reference.
    QWidget* shown = nullptr;
    QTimer watcher;
    // The timer fires inside the event loop a blocking menu runs. Closing the pop-up ends that
    // loop, so open() can return.
    QObject::connect(&watcher, &QTimer::timeout, [&shown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            shown = popup;
            popup->close();
        }
    });
    // The timer checks every 20 ms for as long as it lives. It is destroyed when the function
    // returns.
    watcher.start(20);
    open();
    // qWaitFor returns as soon as a pop-up has been caught. It also runs the event loop for menus
    // that open only after open() has returned.
    QTest::qWaitFor([&shown] { return shown != nullptr; }, waitMs);
    return shown;
}

// Right click on the tree: the pop-up menu, unless AllowEdit takes it away.
TEST_F(TTermineFilesTest, AllowEditDecidesWhetherTheTreeHasItsMenu)
{
    // Each setting is tried with a window opened under it.
    for (const bool allowEdit : {false, true}) {
        writeSettings(allowEdit ? "AllowEdit=1\r\n" : "");
        open();
        auto* tree = window->findChild<QTreeView*>("TreeErgebnis");
        QWidget* shown = popupOpenedBy(
            [tree] {
                // The context-menu request goes straight to the viewport at (5, 5). The global
                // position is mapped from the same point.
                QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                        tree->viewport()->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(tree->viewport(), &click);
            },
            allowEdit ? 300 : 10000);
        // The menu must open without AllowEdit and must not open with AllowEdit=1.
        EXPECT_EQ(shown == window->findChild<QMenu*>("Popup"), !allowEdit) << allowEdit;
    }
}

// ---- the iCalendar export -----------------------------------------------------------------

TEST_F(TTermineFilesTest, ExportWritesTheCalendarWhereTheUserChose)
{
    open();
    fileDialogs.answer(programDir + "Mein.ics");
    window->findChild<QAction*>("IcsExport")->trigger();

    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    const FileDialogOptions& asked = fileDialogs.requests[0].options;
    EXPECT_EQ(fileDialogs.requests[0].kind, RecordingFileDialogs::Kind::ChooseNewFile);
    // The suggested name is Pindor.ics, the main file's base name. Overwriting an existing file is
    // left to the dialog's confirmation.
    EXPECT_EQ(asked.fileName, "Pindor.ics");
    EXPECT_EQ(asked.defaultSuffix, "ics");
    EXPECT_TRUE(asked.confirmOverwrite);
    const QByteArray calendar = readAll(programDir + "Mein.ics");
    EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Aus der Hauptdatei\r\n"));
    // The single entry of the main file gives exactly one event, and the status counts it as "ein
    // Termin".
    ASSERT_EQ(calendar.count("BEGIN:VEVENT"), 1);
    EXPECT_EQ(status(), QString::fromUtf8("iCalendar-Datei geschrieben: ") + programDir +
                            "Mein.ics, ein Termin");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TTermineFilesTest, ExportThatCannotBeWrittenSaysSoAndWritesNothing)
{
    open();
    fileDialogs.answer(programDir + "fehlt/Mein.ics");
    window->findChild<QAction*>("IcsExport")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Die iCalendar-Datei"));
    // The directory is missing. The user gets one message, and no file is left behind.
    EXPECT_FALSE(QFile::exists(programDir + "fehlt/Mein.ics"));
}

TEST_F(TTermineFilesTest, CancelledExportWritesNothing)
{
    open();
    // No answer is queued, so the dialog is cancelled. No .ics file appears in the program
    // directory.
    window->findChild<QAction*>("IcsExport")->trigger();
    EXPECT_TRUE(QDir(programDir).entryList({"*.ics"}).isEmpty());
    EXPECT_TRUE(messages.shown.empty());
}

// Shift+F10 opens the same menu, as the menu key does (the X11 platform turns the menu key into a
// request for the menu by itself).
TEST_F(TTermineFilesTest, ShiftF10OpensTheTreesMenu)
{
    open();
    // Key events reach the focused tree only in an active window, so the test waits for activation
    // before setting the focus.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->findChild<QTreeView*>("TreeErgebnis")->setFocus();
    QWidget* shown = popupOpenedBy(
        [this] { QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier); }, 10000);
    EXPECT_EQ(shown, window->findChild<QMenu*>("Popup"));
}

}  // namespace
