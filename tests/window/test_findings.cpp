// The window tells of lines it did not understand and where each entry was written: the notice
// under the tree and its list, "Datei bearbeiten" from that list, and the origin in an entry's
// hint.
#include "support/windowfixture.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>

using namespace pindor;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

// Each test writes Pindor.ini and any loaded files under programDir, then calls open() to build
// the window over them.
class FindingsWindowTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Runs after the base SetUp and before any test writes its files and opens the window.
        writeSettings();
    }

    QPushButton* notice() { return child<QPushButton>("SBarFindings"); }
    // Looked up through findChild, so it is null until the list exists; the tests assert on that,
    // and rows() copes with it.
    QTreeWidget* findingsList() { return window->findChild<QTreeWidget*>("FindingsList"); }

    // Each row of the list as "file|line|reason|the line".
    QStringList rows()
    {
        QStringList shown;
        QTreeWidget* list = findingsList();
        // If there is no list, no rows are read and an empty list is returned.
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            shown << QStringList{row->text(0), row->text(1), row->text(2), row->text(3)}.join('|');
        }
        return shown;
    }

    // The hint the tree shows over the line with `text`.
    QString hintOver(const QString& text)
    {
        auto* tree = child<QTreeView>("TreeErgebnis");
        const QAbstractItemModel& lines = *tree->model();
        // An exact, recursive search through every level of the tree with no limit on hits;
        // exactly one match is required so that the hint belongs to a single line.
        const QModelIndexList found = lines.match(lines.index(0, 0), Qt::DisplayRole, text, -1,
                                                  Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        if (found.isEmpty())
            return {};
        // A ToolTip help event at the centre of the row, sent to the viewport, makes the tree show
        // its hint; QToolTip::text() then reads what is shown.
        const QPoint at = tree->visualRect(found.first()).center();
        QHelpEvent event(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &event);
        return QToolTip::text();
    }
};

}  // namespace

TEST_F(FindingsWindowTest, TheNoticeCountsTheLinesAndItsListShowsThem)
{
    writeAll(programDir + "Pindor.ini",
             "Termindatei für Pindor\r\n10.05.2012! Gut\r\n31.02.2012! Zahnarzt\r\nlod=Da.ini\r\n"
             "LOAD=Da.ini\r\n");
    writeAll(programDir + "Da.ini", "7.05.2012 Tag ohne Null\r\n");
    open();
    ASSERT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice()->text(), "3 Zeilen nicht verstanden");
    // The accessible name carries the same count as the visible text.
    EXPECT_EQ(notice()->accessibleName(), "3 Zeilen nicht verstanden");

    QTest::mouseClick(notice(), Qt::LeftButton);
    ASSERT_NE(findingsList(), nullptr);
    EXPECT_TRUE(findingsList()->isVisible());
    // Rows of Pindor.ini come first, then the loaded file, each with its line number in that file.
    EXPECT_EQ(rows(), (QStringList{
                          "Pindor.ini|3|Dieses Datum gibt es nicht|31.02.2012! Zahnarzt",
                          "Pindor.ini|4|Fast LOAD= oder USE=, aber nicht ganz|lod=Da.ini",
                          "Da.ini|1|Beginnt wie ein Datum, passt aber zu keiner Zeilenart|"
                          "7.05.2012 Tag ohne Null",
                      }));
}

TEST_F(FindingsWindowTest, OneLineIsCountedInTheSingularAndNoneHidesTheNotice)
{
    writeAll(programDir + "Pindor.ini", "31.02.2012! Zahnarzt\r\n");
    open();
    EXPECT_EQ(notice()->text(), "1 Zeile nicht verstanden");
    EXPECT_TRUE(notice()->isVisible());

    writeAll(programDir + "Pindor.ini", "10.05.2012! Zahnarzt\r\n");
    // refresh() reads the rewritten file again; with a valid date there is nothing left to report,
    // so the notice hides.
    window->document().refresh();
    EXPECT_FALSE(notice()->isVisible());
}

TEST_F(FindingsWindowTest, TheListOpensFromTheKeyboard)
{
    writeAll(programDir + "Pindor.ini", "31.02.2012! Zahnarzt\r\n");
    open();
    // The Tab focus bit is set, so the notice can be reached with the keyboard, and Space then
    // presses it.
    EXPECT_NE(notice()->focusPolicy() & Qt::TabFocus, 0);
    notice()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(notice(), Qt::Key_Space);
    ASSERT_NE(findingsList(), nullptr);
    EXPECT_TRUE(findingsList()->isVisible());
}

TEST_F(FindingsWindowTest, EditFileOpensTheSelectedLinesFileInTheEditor)
{
    writeAll(programDir + "Pindor.ini", "31.02.2012! Zahnarzt\r\nLOAD=Da.ini\r\n");
    writeAll(programDir + "Da.ini", "7.05.2012 Tag ohne Null\r\n");
    open();
    QTest::mouseClick(notice(), Qt::LeftButton);
    QTreeWidget* list = findingsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The second row is from Da.ini, so that file, not Pindor.ini, must be the one opened.
    list->setCurrentItem(list->topLevelItem(1));

    QTest::mouseClick(window->findChild<QPushButton*>("FindingsEdit"), Qt::LeftButton);
    // The fixture's launcher records each open request, so no editor is actually started.
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0].file, programDir + "Da.ini");
    EXPECT_EQ(launcher.opened[0].workingDirectory, programDir);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(FindingsWindowTest, AnEntrysHintNamesItsFileLineAndTheLineAsWritten)
{
    writeAll(programDir + "Pindor.ini",
             "Termindatei für Pindor\r\n\r\n12.05.2012=Messe,1\r\nMesse-2 Aufbau\r\n"
             "10.05.2012! Zahnarzt&time=16:00\r\n");
    open();
    const QString treeHint = QStringLiteral("Liste editieren mit Rechtsklick");
    EXPECT_EQ(hintOver("Aufbau {MESSE}"), treeHint + "\nPindor.ini, Zeile 4: Messe-2 Aufbau");
    EXPECT_EQ(hintOver("16.00 Uhr: Zahnarzt"),
              treeHint + "\nPindor.ini, Zeile 5: 10.05.2012! Zahnarzt&time=16:00");
    // A day line has no entry of its own: the tree's hint alone.
    EXPECT_EQ(hintOver("Heute:"), treeHint);
}

// The line as written is shown whole, in the room of the list; the reason wraps.
TEST_F(FindingsWindowTest, TheLineGetsTheRoomAndTheReasonWraps)
{
    const QString line =
        QString::fromUtf8("´24.12.2026! Bescherung mit der ganzen Familie bei Oma");
    writeAll(programDir + "Pindor.ini", line.toUtf8() + "\r\n");
    open();
    QTest::mouseClick(notice(), Qt::LeftButton);
    QTreeWidget* list = findingsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // Lets pending layout finish, so the column sizes are final before they are measured.
    QApplication::processEvents();
    QTreeWidgetItem* row = list->topLevelItem(0);
    const QFontMetrics metrics = list->fontMetrics();
    const QRect text = list->visualItemRect(row);
    // Column 3 holds the line as written, and column 2 holds the reason.
    const int textLeft = list->header()->sectionViewportPosition(3);
    const int textWidth = list->header()->sectionSize(3);
    EXPECT_GE(textWidth, metrics.horizontalAdvance(line)) << "the line is not cut";
    EXPECT_LE(textLeft + textWidth, list->viewport()->width()) << "the line is in view";
    EXPECT_LT(list->header()->sectionSize(2), metrics.horizontalAdvance(row->text(2)));
    // Column 2 is narrower than the reason text, so a row at least two lines tall shows that the
    // reason wraps instead of being cut.
    EXPECT_GE(text.height(), 2 * metrics.lineSpacing()) << "the reason wraps";
}
