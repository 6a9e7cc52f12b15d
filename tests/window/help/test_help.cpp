// The help tab in the main window under the offscreen platform: context help with F1, the
// contents button and the logo, the incremental search, history, links and the font size.
#include "calendar/contrast.h"
#include "messages/messages.h"
#include "support/scaledrender.h"
#include "support/windowfixture.h"
#include "window/help/helpbrowser.h"
#include "window/help/helpcontexts.h"
#include "window/help/helpdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolBox>
#include <QToolButton>

// Gives gtest a printer for QString, so failed comparisons of texts show them quoted and readable,
// converted to a std::string.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace pindor;
using testing_support::WindowFixture;

namespace {

// Builds the whole main window for each test and keeps pointers to the help viewer and its search
// box, which the helpers below read to check which page shows, where the help stands, what is
// selected and how the search box looks.
class HelpTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        testing_support::writeAll(programDir + "Pindor.ini", "10.05.2012! Heute im Plan\r\n");
        writeSettings();
        // Shown at a fixed size so scroll positions don't vary between runs; processEvents lets
        // showing and the first layout finish before the widgets are looked up.
        create().resize(700, 560);
        window->show();
        QApplication::processEvents();
        viewer = child<HelpBrowser>("HilfeHTML");
        search = child<QLineEdit>("HilfeSuchText");
    }

    QWidget* currentPage() { return child<QTabWidget>("PC")->currentWidget(); }
    void showPage(const char* name)
    {
        child<QTabWidget>("PC")->setCurrentWidget(child<QWidget>(name));
    }

    void pressF1(QWidget* widget)
    {
        // The control gets the focus first, so the key press happens on the focused control as a
        // user's would.
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_F1);
    }

    // The view shows the anchor at its top (or is scrolled as far as it goes).
    bool showsAnchorAtTop(const QString& name)
    {
        // Walks every fragment of every block for the first one whose format names the anchor,
        // then compares that block's top in document coordinates with the scroll bar's pixel
        // offset. Two pixels of tolerance are allowed, and a bar at its maximum also counts, since
        // an anchor near the end can't reach the top: with the anchor's block at 1480 and a
        // maximum of 1200, a value of 1200 passes. An anchor that is never found gives false.
        const QScrollBar* bar = viewer->verticalScrollBar();
        for (QTextBlock block = viewer->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (!it.fragment().charFormat().anchorNames().contains(name))
                    continue;
                const int top =
                    int(viewer->document()->documentLayout()->blockBoundingRect(block).top());
                return std::abs(bar->value() - top) <= 2 || bar->value() == bar->maximum();
            }
        }
        return false;
    }

    bool showsHelpAt(const QString& anchor)
    {
        // All four must hold, and the fragment is compared with case counted, so "H1" and "h1" are
        // different answers here.
        return currentPage() == child<QWidget>("pcHilfe") &&
               viewer->source().fragment() == anchor && viewer->hasFocus() &&
               showsAnchorAtTop(anchor);
    }

    // The search box shows a failed search: highlight colour, bold.
    // The text in the highlight's colour (made readable on the field) and bold.
    bool searchShowsFailure()
    {
        const QPalette& colours = search->palette();
        // The expected colour is the highlight colour passed through withContrast against the
        // field's Base colour at ReadableContrast; the bold font must hold as well.
        return colours.color(QPalette::Text) == withContrast(colours.color(QPalette::Highlight),
                                                             colours.color(QPalette::Base),
                                                             ReadableContrast) &&
               search->font().bold();
    }

    // The text from the anchor's heading up to the next heading.
    QString sectionText(const QString& anchor)
    {
        QString text;
        bool inSection = false;
        for (QTextBlock block = viewer->document()->begin(); block.isValid();
             block = block.next()) {
            bool anchored = false;
            for (auto it = block.begin(); !it.atEnd(); ++it)
                anchored = anchored || it.fragment().charFormat().anchorNames().contains(anchor);
            // Checked before inSection is updated, so the heading that carries the anchor is taken
            // in and only a later heading ends the walk. Blocks before the anchor are skipped, and
            // an anchor that never appears gives an empty string.
            if (inSection && block.blockFormat().headingLevel() > 0)
                break;
            inSection = inSection || anchored;
            if (inSection)
                text += block.text() + u'\n';
        }
        return text;
    }

    // A search hit is shown as the viewer's selection, so these two read its text and its start.
    QString selected() { return viewer->textCursor().selectedText(); }
    int hitPosition() { return viewer->textCursor().selectionStart(); }

    HelpBrowser* viewer = nullptr;
    QLineEdit* search = nullptr;
};

TEST_F(HelpTest, F1OnTheCalendarShowsItsSection)
{
    pressF1(child<QWidget>("Calendar1"));
    EXPECT_TRUE(showsHelpAt("H1020"));
    // A value above zero shows that the view really scrolled, which showsAnchorAtTop alone would
    // not prove for an anchor at the very top.
    EXPECT_GT(viewer->verticalScrollBar()->value(), 0);
}

TEST_F(HelpTest, F1InTheSearchBoxShowsHowTheHelpWorks)
{
    showPage("pcHilfe");
    pressF1(search);
    EXPECT_TRUE(showsHelpAt("H2"));
}

TEST_F(HelpTest, F1FindsTheNearestContextOfTheVorschauTab)
{
    const std::pair<const char*, const char*> cases[] = {
        {"MonatTrackBar", "H1030"}, {"BZurueck", "H1030"}, {"TreeErgebnis", "H1010"},
        {"Schliessen", "H1050"},    {"SBar", "H1060"},
    };
    for (const auto& [control, anchor] : cases) {
        SCOPED_TRACE(control);
        // Every round starts on pcTermine again, since the previous F1 left the help page showing.
        showPage("pcTermine");
        pressF1(child<QWidget>(control));
        EXPECT_TRUE(showsHelpAt(anchor));
    }
}

TEST_F(HelpTest, F1InThePanelErinnerungenShowsItsSection)
{
    showPage("pcKonfiguration");
    QWidget* panel = child<QWidget>("kfPanel3080");
    child<QToolBox>("kfPanels")->setCurrentWidget(panel);
    QApplication::processEvents();
    // The panel's first check box stands for the panel; ASSERT_NE stops the test if it has none.
    auto* active = panel->findChild<QCheckBox*>();
    ASSERT_NE(active, nullptr);
    pressF1(active);
    EXPECT_TRUE(showsHelpAt("H3080"));
}

// F1 on a control of the panel "Termine" shows a section that names the control.
TEST_F(HelpTest, F1OnAnAppointmentSettingShowsASectionThatNamesIt)
{
    showPage("pcKonfiguration");
    auto* panels = child<QToolBox>("kfPanels");
    // Selects the panel by its caption; without a break the last match wins, and with no match the
    // current panel stays open.
    for (int i = 0; i < panels->count(); ++i) {
        if (panels->itemText(i) == "Termine")
            panels->setCurrentIndex(i);
    }
    const std::pair<const char*, const char*> cases[] = {
        {"kfIcsActive", "iCalendar-Datei ständig aktualisieren"},
        {"kfIcsFile", "iCalendar-Datei"},
        {"kfDAllow", "Manuelle Bearbeitung zulassen"},
        {"kfDFile", "Termindatei"},
    };
    for (const auto& [control, caption] : cases) {
        SCOPED_TRACE(control);
        showPage("pcKonfiguration");
        pressF1(child<QWidget>(control));
        ASSERT_EQ(currentPage(), child<QWidget>("pcHilfe"));
        // The section from the shown anchor to the next heading must contain the caption; fromUtf8
        // keeps the literal's non-ASCII letters, and a failure prints the section.
        EXPECT_TRUE(sectionText(viewer->source().fragment()).contains(QString::fromUtf8(caption)))
            << sectionText(viewer->source().fragment()).toStdString();
    }
}

TEST_F(HelpTest, HelpWithoutANumberSaysSoAndStaysPut)
{
    bool callHelp = true;
    // FormHelp is called directly with both numbers zero; callHelp starts true so that the check
    // that it is cleared can fail.
    EXPECT_TRUE(window->FormHelp(0, 0, callHelp));
    EXPECT_FALSE(callHelp);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              (ShownMessage{MessageKind::Information, loadMessage(u"ErrNoHelp")}));
    EXPECT_EQ(currentPage(), child<QWidget>("pcTermine"));
}

TEST_F(HelpTest, ContentsButtonReachesTheLowerCaseAnchor)
{
    // F1 moves away from the start first, so reaching "h1" afterwards is the button's doing; since
    // the fragment is compared with case counted, the lower-case spelling is what is pinned.
    pressF1(child<QWidget>("Calendar1"));
    QTest::mouseClick(child<QToolButton>("btInhalt"), Qt::LeftButton);
    EXPECT_TRUE(showsHelpAt("h1"));
}

TEST_F(HelpTest, LogoShowsTheStartOfTheDocument)
{
    pressF1(child<QWidget>("Calendar1"));
    QTest::mouseClick(child<QWidget>("ProgLogo"), Qt::LeftButton);
    EXPECT_TRUE(showsHelpAt("H100"));
    // Under 10 means the view is at the document's very start, not just that H100 is near the top.
    EXPECT_LT(viewer->verticalScrollBar()->value(), 10);
}

TEST_F(HelpTest, DocumentHasASectionForEveryHelpContextAndTheYear)
{
    showPage("pcHilfe");
    // Every topic in HelpTopics needs its anchor; matchAnchor ignores case and a leading '#', and
    // a failure names the anchor and the row's what text.
    for (const HelpTopicRow& row : HelpTopics) {
        const QString anchor = helpAnchorName(int(row.topic));
        EXPECT_FALSE(matchAnchor(viewer->anchors(), anchor).isEmpty())
            << anchor.toStdString() << " (" << row.what.toString().toStdString() << ")";
    }
    // The tab "Neuer Termin" has a section of its own, reached from the contents.
    EXPECT_TRUE(viewer->anchors().contains("H2000"));
    // The HTML must hold no "#Last", the include command that expandHelpIncludes replaces.
    EXPECT_TRUE(viewer->toPlainText().contains("Stand 2012."));
    EXPECT_FALSE(viewer->toHtml().contains("#Last"));
}

TEST_F(HelpTest, TypingFarbenFindsTheFirstPlaceThenEnterTheNext)
{
    showPage("pcHilfe");
    const QString word = QStringLiteral("Farben");
    // After each letter the hit must be the first match of the letters so far, as
    // QTextDocument::find reports it from the start with its default flags, which ignore case;
    // after three letters that is the first "Far".
    for (int n = 1; n <= word.size(); ++n) {
        QTest::keyClick(search, word[n - 1].toLatin1());
        const QTextCursor first = viewer->document()->find(word.left(n));
        EXPECT_EQ(hitPosition(), first.selectionStart()) << n;
        EXPECT_EQ(selected(), first.selectedText());
    }
    const int first = hitPosition();
    // Return asks for the next match, which must lie after the first, spell "farben" in some case
    // and leave the focus in the search box.
    QTest::keyClick(search, Qt::Key_Return);
    const int second = hitPosition();
    EXPECT_GT(second, first);
    EXPECT_EQ(selected().toLower(), "farben");
    EXPECT_TRUE(search->hasFocus());
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_GT(hitPosition(), second);

    // Ticking Hilfesuchehoch reverses the direction, so Return from the third hit goes back to the
    // second. The click lands at (6, 6), on the indicator, rather than at the widget's centre.
    QTest::mouseClick(child<QCheckBox>("Hilfesuchehoch"), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(hitPosition(), second);
    EXPECT_FALSE(searchShowsFailure());
    EXPECT_TRUE(sounds.events.empty());
}

TEST_F(HelpTest, CaseOptionMatters)
{
    showPage("pcHilfe");
    // With HilfeSchreibAchtung ticked, only a lower-case "farben" may match, and it must be the
    // first that a case-sensitive find reports.
    QTest::mouseClick(child<QCheckBox>("HilfeSchreibAchtung"), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::keyClicks(search, "farben");
    EXPECT_EQ(selected(), "farben");
    EXPECT_EQ(
        hitPosition(),
        viewer->document()->find("farben", 0, QTextDocument::FindCaseSensitively).selectionStart());
}

TEST_F(HelpTest, AFailedSearchRefusesLettersButBackspaceWorks)
{
    showPage("pcHilfe");
    // The letters up to "Farben" match and the trailing x does not, which turns on the failure
    // look and records one sound event.
    QTest::keyClicks(search, "Farbenx");
    EXPECT_TRUE(searchShowsFailure());
    EXPECT_EQ(sounds.events, (std::vector<std::string>{"tone 880 100"}));

    // After a failure a further letter is refused: the text stays and a different sound event is
    // recorded.
    QTest::keyClick(search, 'q');
    EXPECT_EQ(search->text(), "Farbenx");
    EXPECT_EQ(sounds.events.back(), "tone 800 100");

    QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_EQ(search->text(), "Farben");
    EXPECT_FALSE(searchShowsFailure());
    EXPECT_EQ(selected(), "Farben");
}

TEST_F(HelpTest, EscapeEmptiesTheBoxWhichTurnsNormalAtTheNextKey)
{
    showPage("pcHilfe");
    QTest::keyClicks(search, "Farbenx");
    // Escape empties the box; the next letter must then be accepted, which a box still in its
    // failure state would refuse.
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_EQ(search->text(), "");
    QTest::keyClick(search, 'F');
    EXPECT_EQ(search->text(), "F");
    EXPECT_FALSE(searchShowsFailure());
}

TEST_F(HelpTest, UpwardsTypingSearchesFromTheEnd)
{
    showPage("pcHilfe");
    QTest::mouseClick(child<QCheckBox>("Hilfesuchehoch"), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::keyClicks(search, "Farben");
    // The hit must be the last "Farben" in the document: a backward find, ignoring case, from a
    // cursor at its end.
    QTextCursor end(viewer->document());
    end.movePosition(QTextCursor::End);
    EXPECT_EQ(
        hitPosition(),
        viewer->document()->find("Farben", end, QTextDocument::FindBackward).selectionStart());
    EXPECT_FALSE(searchShowsFailure());
}

TEST_F(HelpTest, ALetterTypedInTheViewerGoesToTheSearchBox)
{
    showPage("pcHilfe");
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_Down);
    EXPECT_TRUE(viewer->hasFocus());
    // The letter moves the focus, lands in the box with the cursor after it, and starts a search
    // whose hit is an "F" in either case.
    QTest::keyClick(viewer, 'F');
    EXPECT_TRUE(search->hasFocus());
    EXPECT_EQ(search->text(), "F");
    EXPECT_EQ(search->cursorPosition(), 1);
    EXPECT_EQ(selected().toUpper(), "F");
}

TEST_F(HelpTest, SliderAtPlusFiveGivesFifteenPointText)
{
    showPage("pcHilfe");
    const qreal height = viewer->document()->size().height();
    // Both values fit a base of 10 points plus the slider's value: +5 gives 15 and −5 gives 5; the
    // taller document shows the text was laid out again.
    child<QSlider>("hfonttrack")->setValue(5);
    EXPECT_EQ(viewer->document()->defaultFont().pointSize(), 15);
    EXPECT_GT(viewer->document()->size().height(), height);
    child<QSlider>("hfonttrack")->setValue(-5);
    EXPECT_EQ(viewer->document()->defaultFont().pointSize(), 5);
}

TEST_F(HelpTest, LinksJumpInsideOrOpenInTheBrowserAndBackReturns)
{
    pressF1(child<QWidget>("Calendar1"));
    auto* back = child<QToolButton>("hlpback");
    auto* next = child<QToolButton>("hlpNext");
    // The signal is emitted directly, as a link click would emit it; despite the file name, the
    // jump stays within this document.
    emit viewer->anchorClicked(QUrl("nixda.html#H3070"));
    EXPECT_TRUE(showsHelpAt("H3070"));
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(next->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(showsHelpAt("H1020"));
    EXPECT_TRUE(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_TRUE(showsHelpAt("H3070"));

    // An external link goes to the recorded URL opener with one "beep" event and leaves the help
    // where it was.
    emit viewer->anchorClicked(QUrl("http://example.org/"));
    EXPECT_EQ(urls.opened, (std::vector<QUrl>{QUrl("http://example.org/")}));
    EXPECT_EQ(sounds.events, (std::vector<std::string>{"beep"}));
    EXPECT_TRUE(showsHelpAt("H3070"));
}

TEST_F(HelpTest, ShowingTheTabAgainKeepsPositionAndHistory)
{
    pressF1(child<QWidget>("Calendar1"));
    emit viewer->anchorClicked(QUrl("nixda.html#H3070"));
    const int position = viewer->verticalScrollBar()->value();
    showPage("pcTermine");
    showPage("pcHilfe");
    EXPECT_EQ(viewer->verticalScrollBar()->value(), position);
    EXPECT_TRUE(viewer->isBackwardAvailable());
    EXPECT_EQ(viewer->source().fragment(), "H3070");
}

TEST_F(HelpTest, ControlsAreNamedForAccessibility)
{
    showPage("pcHilfe");
    for (QWidget* w : child<QWidget>("pcHilfe")->findChildren<QWidget*>()) {
        // Any widget reachable by Tab must have an accessible name; strong and wheel focus include
        // the TabFocus bit, and a failure prints the object name.
        if (w->focusPolicy() & Qt::TabFocus) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
}

// Where the link to `href` starts in the document; -1 when there is none.
int linkPosition(const QTextDocument& document, const QString& href)
{
    // Returns the start of the first fragment whose link target equals href exactly, so "#H2030"
    // won't match "H2030".
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorHref() == href)
                return it.fragment().position();
        }
    }
    return -1;
}

// Presses a button as assistive technology does: through its action, the focus staying where it
// is.
void pressByAction(QWidget* button)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(200);  // the press is animated before it clicks
}

// A link clicked in the contents leaves the keyboard's place on it; going forward again must
// still show the section that was left, not that link.
TEST_F(HelpTest, ForwardAfterBackReturnsToTheSectionThatWasLeft)
{
    showPage("pcHilfe");
    QTest::mouseClick(child<QToolButton>("btInhalt"), Qt::LeftButton);
    ASSERT_TRUE(showsHelpAt("h1"));
    const int link = linkPosition(*viewer->document(), "#H2030");
    ASSERT_GE(link, 0);
    QTextCursor atLink(viewer->document());
    // link + 1 puts the cursor between the link's first and second characters; the centre of that
    // cursor's rectangle lies on the link, so the click hits it and not what precedes it.
    atLink.setPosition(link + 1);
    QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, viewer->cursorRect(atLink).center());
    ASSERT_TRUE(showsHelpAt("H2030"));

    // Pressed through accessibility, so the viewer keeps its focus and its text cursor on the
    // clicked link while the history is walked.
    pressByAction(child<QToolButton>("hlpback"));
    EXPECT_TRUE(showsHelpAt("h1"));
    pressByAction(child<QToolButton>("hlpNext"));
    EXPECT_TRUE(showsHelpAt("H2030"));
    pressByAction(child<QToolButton>("hlpback"));
    EXPECT_TRUE(showsHelpAt("h1"));
}

// Tab leaves the viewer both ways; its links are reached with Ctrl+Tab and the arrows right and
// left, and Return follows the one reached. Each key goes where the keyboard's focus is, its
// modifiers pressed first, as a user presses them.
TEST_F(HelpTest, TabLeavesTheViewerAndOtherKeysReachItsLinks)
{
    // Each key goes to whichever widget has the focus at that moment, so after Tab the next key
    // follows the focus wherever it went.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    showPage("pcHilfe");
    QTest::mouseClick(child<QToolButton>("btInhalt"), Qt::LeftButton);
    ASSERT_TRUE(viewer->hasFocus());
    press(Qt::Key_Tab);
    EXPECT_FALSE(viewer->hasFocus());
    viewer->setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(viewer->hasFocus());

    viewer->setFocus();
    // Ctrl+Tab neither leaves the viewer nor switches tabs; it moves to the first link, and the
    // arrows then step link by link.
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(viewer->linkAtCursor(), "#H2");  // the first link after the contents' heading
    press(Qt::Key_Right);
    EXPECT_EQ(viewer->linkAtCursor(), "#H1000");
    press(Qt::Key_Right);
    EXPECT_EQ(viewer->linkAtCursor(), "#H1010");
    press(Qt::Key_Left);
    EXPECT_EQ(viewer->linkAtCursor(), "#H1000");
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(viewer->linkAtCursor(), "#H2");
    EXPECT_TRUE(viewer->hasFocus());
    EXPECT_EQ(currentPage(), child<QWidget>("pcHilfe"));

    press(Qt::Key_Right);
    // Return follows the link that the arrow reached; it must not be handed on to the search box,
    // which stays empty.
    press(Qt::Key_Return);
    EXPECT_TRUE(showsHelpAt("H1000"));
    EXPECT_TRUE(search->text().isEmpty());
}

// A screen reader reads the help as a document of plain text: no characters of the document's
// inner structure, and the offsets are the viewer's own positions.
TEST_F(HelpTest, ViewerIsReadAsADocument)
{
    showPage("pcHilfe");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(viewer);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Document);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Hilfetext");
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    // The whole text, read from 0 to characterCount, must be free of QTextDocument's own
    // separators: U+FDD0 and U+FDD1 begin and end frames, and U+2029 and U+2028 separate
    // paragraphs and lines.
    const QString all = text->text(0, text->characterCount());
    EXPECT_GT(all.size(), 1000);
    for (const char16_t inner : {u'\xfdd0', u'\xfdd1', u'\x2029', u'\x2028'})
        EXPECT_FALSE(all.contains(QChar(inner))) << int(inner);
    EXPECT_TRUE(all.contains("Inhaltsverzeichnis"));

    // The reader's selection and cursor must use the viewer's own offsets, which holds only if the
    // read text has no extra or missing characters before the hit.
    QTest::keyClicks(search, "Farben");
    const QTextCursor hit = viewer->textCursor();
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, hit.selectionStart());
    EXPECT_EQ(end, hit.selectionEnd());
    EXPECT_EQ(text->text(start, end), "Farben");
    EXPECT_EQ(text->cursorPosition(), hit.position());
}

// The frame -----------------------------------------------------------------------------------

class HelpFrameTest : public HelpTest, public testing::WithParamInterface<qreal> {};

// The lines of the document end inside the frame: its outermost device pixels are the frame's
// colour at every scale, wherever the scrolled text stands.
TEST_P(HelpFrameTest, TextStaysInsideTheFrame)
{
    showPage("pcHilfe");
    const qreal ratio = GetParam();
    // Twelve scroll positions, 0 to 77 pixels in steps of 7, put the lines at different offsets
    // against the frame.
    for (int step = 0; step < 12; ++step) {
        viewer->verticalScrollBar()->setValue(step * 7);
        QApplication::processEvents();
        // qCeil covers a partial last pixel: a width of 601 at 1.25 is 751.25 device pixels and
        // gets 752; the magenta fill exposes any pixel left unpainted.
        QImage image(qCeil(viewer->width() * ratio), qCeil(viewer->height() * ratio),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        viewer->render(&image);
        // Every outermost device pixel of the viewer's rectangle must be the palette's Mid colour;
        // the message lists up to five wrong ones.
        const QStringList wrong = testing_support::edgePixelsNotOf(
            image, testing_support::devicePixelsAt(viewer->rect(), ratio),
            viewer->palette().color(QPalette::Mid));
        EXPECT_TRUE(wrong.isEmpty())
            << "at " << step * 7 << ": " << wrong.size() << " pixels off the frame, among them "
            << wrong.mid(0, 5).join(u' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, HelpFrameTest, testing::Values(1.0, 1.25, 1.5, 2.0));

}  // namespace
