// The main window as a user meets it: the status text never cut, the window on the screen, a
// close request of the window manager refused while NoClose is set, and every control of the
// preview tab and the footer named for assistive technology.
#include "support/windowfixture.h"
#include "ui/monthnavigator.h"
#include "ui/statuspanel.h"

#include <QtTest/qtestspontaneevent.h>
#include <QAccessible>
#include <QCloseEvent>
#include <QMenu>
#include <QWindow>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace pindor;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

class MainWindowTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
        QByteArray lines;
        for (int day = 1; day <= 28; ++day)
            lines +=
                QByteArray::number(day) + ".01.2027! Termin " + QByteArray::number(day) + "\r\n";
        writeAll(programDir + "Pindor.ini", lines);
    }

    TTermine& open(const QByteArray& settings = {})
    {
        writeSettings(settings);
        return WindowFixture::open();
    }

    // A close request as the window manager sends it (the close box, Alt+F4).
    bool windowManagerCloses()
    {
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(window->windowHandle(), &event);
        return event.isAccepted();
    }

    StatusPanel* panel0() { return window->findChild<StatusPanel*>("SBarPanel0"); }
};

TEST_F(MainWindowTest, StatusTextOfAYearIsShownWhole)
{
    open("Preview=365\r\n");
    ASSERT_NE(panel0(), nullptr);
    EXPECT_TRUE(panel0()->text().endsWith("bis 12.12.2027 ( 365 Tage)"));
    EXPECT_EQ(panel0()->shownText(), panel0()->text());
    EXPECT_GE(panel0()->width(), 272);
}

TEST_F(MainWindowTest, StatusTextIsElidedWithItsHintInANarrowWindow)
{
    TTermine& w = open("Preview=365\r\nFontsize=8\r\n");
    w.setFont(QFont(QStringLiteral("Arial"), 14));
    w.resize(TTermine::MinimumWidth, TTermine::MinimumHeight);
    QApplication::processEvents();
    const QString whole = panel0()->text();
    EXPECT_NE(panel0()->shownText(), whole);
    EXPECT_TRUE(panel0()->shownText().endsWith(QChar(0x2026)));
    EXPECT_EQ(panel0()->toolTip(), whole);
}

TEST_F(MainWindowTest, WindowManagerCloseIsRefusedWhileNoCloseIsSet)
{
    TTermine& w = open("NoClose=1\r\n");
    EXPECT_FALSE(windowManagerCloses());
    EXPECT_TRUE(w.isVisible());
    // The program's own closing (and the end of the session) still closes.
    EXPECT_TRUE(w.close());
}

TEST_F(MainWindowTest, WindowManagerClosesWithoutNoClose)
{
    TTermine& w = open();
    EXPECT_TRUE(windowManagerCloses());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, MenusMarkTheCurrentMonthAndYearWithoutEmptyCheckBoxes)
{
    TTermine& w = open("Lookup=24\r\n");
    w.findChild<MonthNavigator*>()->pmMonatePopup();
    w.findChild<MonthNavigator*>()->pmJahrPopup();
    for (const char* name : {"pmMonate", "pmJahr"}) {
        SCOPED_TRACE(name);
        QStringList checkable;
        for (QAction* action : window->findChild<QMenu*>(name)->actions()) {
            if (action->isCheckable())
                checkable << action->text();
            EXPECT_EQ(action->isChecked(), action->isCheckable());
        }
        EXPECT_EQ(checkable, QStringList{name == QByteArray("pmJahr") ? "2026" : "Dezember"});
    }
}

TEST_F(MainWindowTest, EveryControlOfThePreviewAndTheFooterHasAName)
{
    open();
    for (const char* name :
         {"CapCurrDate", "TreeErgebnis", "Jahr", "Calendar1", "BZurueck", "MonatTrackBar", "BVor",
          "imgTageSeit", "LSunRise", "ISunDawn", "LSunDawn", "IMoon", "SBar", "SBarPanel0",
          "SBarPanel1", "Schliessen", "lbCopyright"}) {
        auto* widget = window->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty()) << name;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("BVor"))
                  ->text(QAccessible::Name),
              "Nächster Monat - Schnellwahl mit Rechtsklick");
}

// The calendar as assistive technology finds it: a table named by its hint, whose cells are the
// headings, the week numbers and the days.
TEST_F(MainWindowTest, CalendarIsATableOfDayCells)
{
    writeAll(programDir + "Pindor.ini", "24.12.2026! Bescherung\r\n");
    open();
    QAccessibleInterface* grid =
        QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("Calendar1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), "Doppelklicken auf Tag, um neuen Termin einzutragen.");
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 7);
    EXPECT_EQ(table->columnCount(), 8);
    EXPECT_EQ(grid->childCount(), 56);

    // December 2026 starts on a Tuesday: week 49 in the first row, the 1st in column 2.
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), "Mo");
    EXPECT_EQ(table->cellAt(0, 1)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), "49");
    EXPECT_EQ(table->cellAt(1, 0)->role(), QAccessible::RowHeader);
    QAccessibleInterface* first = table->cellAt(1, 2);
    EXPECT_EQ(first->role(), QAccessible::Cell);
    EXPECT_EQ(first->text(QAccessible::Name), "1");
    EXPECT_EQ(first->text(QAccessible::Description), "Dienstag, 01. Dezember 2026");

    // Today, the 12th, is the selected day; the 24th carries its mark.
    const QList<QAccessibleInterface*> selected = table->selectedCells();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0]->text(QAccessible::Name), "12");
    EXPECT_TRUE(selected[0]->state().selected);
    EXPECT_FALSE(first->state().selected);
    QAccessibleInterface* christmasEve = table->cellAt(4, 4);
    EXPECT_EQ(christmasEve->text(QAccessible::Name), "24");
    EXPECT_EQ(christmasEve->text(QAccessible::Description),
              "Donnerstag, 24. Dezember 2026: einmaliger Termin");
    EXPECT_EQ(grid->indexOfChild(christmasEve), 4 * 8 + 4);
    EXPECT_EQ(christmasEve->tableCellInterface()->rowIndex(), 4);
}

}  // namespace
