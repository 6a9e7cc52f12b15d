// The main window as a user meets it: the desktop's font followed and no text cut at the
// smallest size, whatever the font, the window on the screen, a close request of the window
// manager refused while NoClose is set, and every control of the preview tab and the footer
// named for assistive technology.
#include "calendar/markcalendar.h"
#include "support/windowfixture.h"
#include "window/help/helppage.h"
#include "window/preview/previewtreeview.h"
#include "window/statuspanel.h"

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBox>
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

// The desktop's font for one test; the design's font again afterwards.
class DesktopFont {
  public:
    explicit DesktopFont(const QFont& font) { QApplication::setFont(font); }
    ~DesktopFont()
    {
        QApplication::setFont(testing_support::QtApplicationEnvironment::designFont());
    }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;
};

QFont fontOf(const char* family, qreal points)
{
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(points);
    return font;
}

// The width a control needs to show its caption whole: a label or a check box its size hint,
// a button at least its caption (a push button's hint adds the style's minimum width).
int neededWidth(const QWidget* widget, const QString& caption)
{
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QCheckBox*>(widget))
        return widget->sizeHint().width();
    return widget->fontMetrics().horizontalAdvance(QString(caption).remove(u'&'));
}

// Texts the layout gave less room than they need: "Groß/Klein beacht".
QStringList cutTexts(const QWidget* page)
{
    QStringList cut;
    for (const QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisible() || qobject_cast<const StatusPanel*>(widget))
            continue;
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label && !label->wordWrap() && label->pixmap().isNull())
            caption = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            caption = button->text();
        if (!caption.isEmpty() && widget->width() < neededWidth(widget, caption))
            cut << QStringLiteral("%1 (%2 of %3)")
                       .arg(caption)
                       .arg(widget->width())
                       .arg(neededWidth(widget, caption));
    }
    return cut;
}

TEST_F(MainWindowTest, StatusTextOfAYearIsShownWhole)
{
    open("Preview=365\r\n");
    ASSERT_NE(panel0(), nullptr);
    EXPECT_TRUE(panel0()->text().endsWith("bis 12.12.2027 ( 365 Tage)"));
    EXPECT_EQ(panel0()->shownText(), panel0()->text());
    EXPECT_GE(panel0()->width(), 272);
}

// A text wider than any the panel expects (a long path) ends with "…" and shows whole as the
// panel's hint.
TEST_F(MainWindowTest, AnUnexpectedlyLongStatusIsElidedWithItsHint)
{
    TTermine& w = open("Preview=365\r\n");
    w.resize(TTermine::MinimumWidth, TTermine::MinimumHeight);
    QApplication::processEvents();
    const QString whole = QStringLiteral("Termindatei wird mit ") + QString(40, u'x') +
                          QStringLiteral("/editor bearbeitet.");
    panel0()->showText(whole);
    EXPECT_NE(panel0()->shownText(), whole);
    EXPECT_TRUE(panel0()->shownText().endsWith(QChar(0x2026)));
    EXPECT_EQ(panel0()->toolTip(), whole);
}

// Without the Liberation fonts (DejaVu stands in), or with a larger desktop font, the smallest
// window still shows every text whole: the window grows as its texts need.
TEST_F(MainWindowTest, NoTextIsCutAtTheSmallestSizeWithAnotherFont)
{
    for (const QFont& font :
         {fontOf("DejaVu Sans", 8), fontOf("DejaVu Sans", 9), fontOf("Liberation Sans", 11)}) {
        SCOPED_TRACE(font.toString().toStdString());
        const DesktopFont desktop(font);
        TTermine& w = open("Preview=365\r\n");
        w.resize(TTermine::MinimumWidth, TTermine::MinimumHeight);
        QApplication::processEvents();
        EXPECT_TRUE(panel0()->text().endsWith(" ( 365 Tage)"));
        EXPECT_EQ(panel0()->shownText(), panel0()->text());
        const auto* panel1 = window->findChild<StatusPanel*>("SBarPanel1");
        EXPECT_EQ(panel1->shownText(), panel1->text());
        auto* tabs = w.findChild<QTabWidget*>("PC");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            EXPECT_EQ(cutTexts(tabs->currentWidget()), QStringList())
                << tabs->tabText(page).toStdString();
        }
        // Every panel of the configuration.
        auto* panels = w.findChild<QToolBox*>("kfPanels");
        tabs->setCurrentWidget(w.findChild<QWidget*>("pcKonfiguration"));
        for (int panel = 0; panel < panels->count(); ++panel) {
            panels->setCurrentIndex(panel);
            QApplication::processEvents();
            EXPECT_EQ(cutTexts(panels->currentWidget()), QStringList())
                << panels->itemText(panel).toStdString();
        }
        EXPECT_EQ(cutTexts(w.findChild<QWidget*>("Schliessen")->parentWidget()), QStringList());
    }
}

// A user who enlarges the desktop's font (not the scale) sees the window follow, the tree and
// the help keep their own steps above it, and the window never goes below the design's 8 pt.
TEST_F(MainWindowTest, TheWindowStartsFromTheDesktopsFont)
{
    const DesktopFont desktop(fontOf("DejaVu Sans", 12));
    TTermine& w = open("Fontsize=14\r\n");
    EXPECT_EQ(w.font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(w.font().pointSizeF(), 12);
    EXPECT_EQ(w.findChild<QWidget*>("Calendar1")->font().pointSizeF(), 12);
    EXPECT_EQ(w.findChild<QWidget*>("CapCurrDate")->font().family(), QStringLiteral("DejaVu Sans"));
    // Fontsize 14 is 6 points above the design's 8: 18 on a 12 point desktop.
    const QFont tree = w.findChild<PreviewTreeView*>("TreeErgebnis")->font();
    EXPECT_EQ(tree.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(tree.pointSizeF(), 18);
    // The help's 10 points, and the slider's steps on top of them.
    auto* help = w.findChild<QTextBrowser*>("HilfeHTML");
    EXPECT_EQ(help->font().pointSizeF(), 14);
    w.findChild<QSlider*>("hfonttrack")->setValue(2);
    EXPECT_EQ(help->font().pointSizeF(), 16);
    // Layouts follow the font's metrics: the calendar grows beyond its design size.
    const QSize calendar = w.findChild<QWidget*>("Calendar1")->size();
    EXPECT_GT(calendar.width(), 198);
    EXPECT_GT(calendar.height(), 171);

    // The desktop's font changes while the program runs.
    QApplication::setFont(fontOf("DejaVu Sans", 14));
    QApplication::processEvents();
    EXPECT_EQ(w.font().pointSizeF(), 14);
    EXPECT_EQ(w.findChild<PreviewTreeView*>("TreeErgebnis")->font().pointSizeF(), 20);
    EXPECT_EQ(help->font().pointSizeF(), 18);

    // Smaller than the design: the design's 8 points.
    QApplication::setFont(fontOf("DejaVu Sans", 6));
    QApplication::processEvents();
    EXPECT_EQ(w.font().pointSizeF(), 8);
    EXPECT_EQ(w.findChild<PreviewTreeView*>("TreeErgebnis")->font().pointSizeF(), 14);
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

// The captions and the moon picture are named by what they show, whatever date that is; what
// they are (their hint) is their description.
TEST_F(MainWindowTest, CaptionsAndTheMoonAreNamedByWhatTheyShow)
{
    writeAll(programDir + "PDRStart.ini",
             "[Start]\r\nShowFeasts=0\r\n[Sun]\r\nLongitude=8,68\r\nLatitude=50,11\r\n");
    TTermine& w = WindowFixture::open();
    auto* calendar = w.findChild<TMarkCalendar*>("Calendar1");
    for (const DayNumber day : {dayNumber(2026, 12, 12), dayNumber(2027, 1, 4)}) {
        calendar->setCalendarDate(day);
        QApplication::processEvents();
        for (const char* name : {"CapCurrDate", "Jahr", "IMoon"}) {
            auto* label = w.findChild<QLabel*>(name);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
            const QString shown = label->pixmap().isNull() ? label->text() : label->toolTip();
            EXPECT_FALSE(shown.isEmpty()) << name;
            EXPECT_EQ(accessible->text(QAccessible::Name), shown) << name;
            const QString description = accessible->text(QAccessible::Description);
            EXPECT_FALSE(description.isEmpty()) << name;
            EXPECT_NE(description, shown) << name;
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.findChild<QWidget*>("IMoon"))
                  ->text(QAccessible::Description),
              "Mondphase");
}

// The rights notice's mail link is a stop of the Tab key, and Return follows it.
TEST_F(MainWindowTest, TabReachesTheMailLinkAndReturnFollowsIt)
{
    TTermine& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* link = w.findChild<QWidget*>("lbCopyright");
    w.findChild<QWidget*>("Calendar1")->setFocus();
    for (int presses = 0; presses < 20 && !link->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(link->hasFocus());
    QTest::keyClick(link, Qt::Key_Return);
    EXPECT_EQ(urls.opened,
              (std::vector<QUrl>{QUrl("mailto:pindor@users.noreply.invalid?subject=Pindor")}));
}

// What a screen reader says a control is: its name, else the label that names it. On Linux a
// list's own name is its chosen item, not what it is for: only its label says that.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    const QString name = accessible->text(QAccessible::Name).trimmed();
    if (!qobject_cast<QComboBox*>(widget) && !name.isEmpty())
        return name;
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
        if (!label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name).trimmed();
    }
    return {};
}

// The controls that Tab reaches on the shown page, in their order. The edit part of a spin box or
// of a list stands for the control it belongs to.
std::vector<QWidget*> reachedByTab(QWidget& window, QWidget* page)
{
    std::vector<QWidget*> reached;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&window) || !w->isEnabled() ||
            !page->isAncestorOf(w))
            continue;
        QWidget* parent = w->parentWidget();
        const bool part =
            qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent);
        QWidget* control = part ? parent : w;
        if (std::find(reached.begin(), reached.end(), control) == reached.end())
            reached.push_back(control);
    }
    return reached;
}

// Every control the keyboard reaches says what it is, and no two of a page say the same: on the
// entry tab with the controls of every kind, on the configuration tab in every panel.
TEST_F(MainWindowTest, EveryControlTheKeyboardReachesHasAName)
{
    // A second file shows the target list.
    writeAll(programDir + "Firma.ini", "24.12.2026! Feier\r\n");
    writeAll(programDir + "Pindor.ini", "LOAD=Firma.ini\r\n");
    TTermine& w = open();
    auto* tabs = w.findChild<QTabWidget*>("PC");
    auto* panels = w.findChild<QToolBox*>("kfPanels");
    auto* kinds = w.findChild<QComboBox*>("ComboArt");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QWidget* page = tabs->currentWidget();
        const int rounds = page->isAncestorOf(panels)  ? panels->count()
                           : page->isAncestorOf(kinds) ? kinds->count()
                                                       : 1;
        for (int round = 0; round < rounds; ++round) {
            if (page->isAncestorOf(panels))
                panels->setCurrentIndex(round);
            if (page->isAncestorOf(kinds))
                kinds->setCurrentIndex(round);
            QApplication::processEvents();
            QStringList names;
            for (QWidget* control : reachedByTab(w, page)) {
                const QString name = spokenName(control);
                const std::string where =
                    tabs->tabText(tab).toStdString() + " " + std::to_string(round) + ": " +
                    control->metaObject()->className() + " " + control->objectName().toStdString();
                EXPECT_FALSE(name.isEmpty()) << where;
                // The edit part of a list, where the typing goes, is named too.
                if (auto* list = qobject_cast<QComboBox*>(control); list && list->isEditable()) {
                    EXPECT_EQ(spokenName(list->lineEdit()), name) << where;
                }
                EXPECT_FALSE(names.contains(name)) << where << " " << name.toStdString();
                names << name;
            }
        }
    }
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
