/*
 * Builds the help tab: a search row above a HelpBrowser that shows the help resource, with its
 * includes expanded for the current year at the first showing. Typing in the search box, or in the
 * viewer, which sends printable keys on to the box, searches from the top (or from the end when
 * searching upwards). Return looks past the current hit. A failed search marks the box and refuses
 * further printable keys. The back and forward buttons follow the viewer's history, the contents
 * button emits a help request, and the slider rescales the viewer's font. Key handling for both
 * the box and the viewer runs through the page's event filter.
 */
#include "window/help/helppage.h"

#include "calendar/contrast.h"
#include "calendar/dates.h"
#include "messages/messages.h"
#include "system/clock.h"
#include "system/effects.h"
#include "window/controls/interfacefont.h"
#include "window/controls/readabletext.h"
#include "window/help/helpbrowser.h"
#include "window/help/helpcontext.h"
#include "window/help/helpdocument.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace pindor {

namespace {

// The tone for a search without a hit and the tone for a key refused after a failed search differ
// in pitch only.
constexpr int NotFoundToneHz = 880;
constexpr int RefusedToneHz = 800;
constexpr int ToneMs = 100;
// What the search box always has room for, in characters.
constexpr int SearchBoxCharacters = 8;
constexpr int FontSliderWidth = 110;
constexpr int FontSliderMinimumWidth = 60;

// The help document, a resource named by the message "help".
QString helpResourceText()
{
    // The resource path is ":/" followed by the message text for "help"; a resource that cannot be
    // opened gives an empty document.
    QFile resource(QStringLiteral(":/") + messageText(u"help"));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(resource.readAll());
}

// Keys the viewer keeps for scrolling.
bool isScrollKey(int key)
{
    // HilfeHTMLKeyDown leaves these to the viewer instead of sending them to the search box; left
    // and right also reach the viewer's links.
    switch (key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            return true;
        default:
            return false;
    }
}

// Keys pressed on their way to a combination (Ctrl+Tab, Shift+letter): no typing yet.
bool isModifierKey(int key)
{
    // Left to the viewer so that pressing Shift or Ctrl alone does not move the focus to the
    // search box before the real key arrives.
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
    }
}

bool isPrintable(const QString& text)
{
    // Only the first character is checked. The texts of Return, Backspace and Escape are control
    // characters, so they never count as typing.
    return !text.isEmpty() && text.at(0).isPrint();
}

// Times New Roman (or the font that stands in for it) at the base size plus the slider's
// points, moved up by as much as the desktop's font is larger than the design's.
QFont helpFont(int sliderPosition)
{
    QFont font(QStringLiteral("Times New Roman"));
    // The slider's -5 to 5 asks for 5 to 15 points before interfacePointSize adjusts them;
    // position 3 asks for 13.
    font.setPointSizeF(interfacePointSize(HelpPage::BaseFontSize + sliderPosition));
    return font;
}

}  // namespace

HelpPage::HelpPage(const Clock& clock, Sounds& sounds, UrlOpener& urls, QWidget* parent)
    : QWidget(parent), clock_(clock), sounds_(sounds), urls_(urls)
{
    setObjectName(QStringLiteral("pcHilfe"));
    // The page's own context is what helpContextOf finds for any child control that carries none.
    setHelpContext(this, HelpTopic::HelpOnHelp);

    HilfeHTML = new HelpBrowser;
    HilfeHTML->setObjectName(QStringLiteral("HilfeHTML"));
    HilfeHTML->setAccessibleName(QStringLiteral("Hilfetext"));
    // The viewer does not follow links itself: anchorClicked reaches HilfeHTMLHotSpotTargetClick,
    // which opens external links and sends internal ones through goToAnchor.
    HilfeHTML->setOpenLinks(false);
    HilfeHTML->setFont(helpFont(0));
    // The document lies on the window's colour; its text and links are made readable there.
    for (const QPalette::ColorRole text : {QPalette::Text, QPalette::Link})
        keepTextReadable(HilfeHTML, text, text, QPalette::Base, QPalette::Window);
    // The page's eventFilter sees the viewer's key presses and application-font changes before the
    // viewer does.
    HilfeHTML->installEventFilter(this);
    setHelpContext(HilfeHTML, HelpTopic::HelpOnHelp);
    connect(HilfeHTML, &QTextBrowser::anchorClicked, this, &HelpPage::HilfeHTMLHotSpotTargetClick);
    connect(HilfeHTML, &QTextBrowser::historyChanged, this, &HelpPage::HilfeHTMLHistoryChange);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createSearchRow());
    layout->addWidget(HilfeHTML, 1);
    // Must come after createSearchRow, because it uses hlpback and hlpNext, which are null until
    // then; with an empty history it disables both.
    HilfeHTMLHistoryChange();
}

QWidget* HelpPage::createSearchRow()
{
    lbh1 = new QLabel(QStringLiteral("Suche nach"));
    lbh1->setObjectName(QStringLiteral("lbh1"));
    HilfeSuchText = new QLineEdit;
    HilfeSuchText->setObjectName(QStringLiteral("HilfeSuchText"));
    HilfeSuchText->setToolTip(QStringLiteral("Eingabesensible Suche"));
    HilfeSuchText->setAccessibleName(lbh1->text());
    HilfeSuchText->setAccessibleDescription(HilfeSuchText->toolTip());
    // Room for a word: the row gives the box what the other controls leave, which at a large
    // scale was three characters. The font slider gives way instead.
    HilfeSuchText->setMinimumWidth(HilfeSuchText->minimumSizeHint().width() +
                                   HilfeSuchText->fontMetrics().averageCharWidth() *
                                       SearchBoxCharacters);
    // Key presses in the box reach HilfeSuchTextKeyPress through eventFilter before the line edit
    // handles them.
    HilfeSuchText->installEventFilter(this);
    setHelpContext(HilfeSuchText, HelpTopic::HelpOnHelp);
    lbh1->setBuddy(HilfeSuchText);
    // Every change of the text, clearing included, runs a search that may keep the current hit.
    connect(HilfeSuchText, &QLineEdit::textChanged, this, &HelpPage::HilfeSuchTextChange);

    const auto checkBox = [](const char* name, const QString& caption, const QString& hint) {
        auto* box = new QCheckBox(caption);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(hint);
        box->setAccessibleName(caption);
        return box;
    };
    HilfeSchreibAchtung =
        checkBox("HilfeSchreibAchtung", QStringLiteral("Gro\u00df/Klein beachten"),
                 QStringLiteral("Gro\u00df-/Kleinschreibung ist relevant"));
    Hilfesuchehoch = checkBox("Hilfesuchehoch", QStringLiteral("aufw\u00e4rts"),
                              QStringLiteral("Suche von unten nach oben"));

    // The icons are set only at the first showing, through pendingIcons_.
    hlpback = pictureButton("hlpback", QStyle::SP_ArrowBack,
                            QStringLiteral("Sprungmarke zur\u00fcckbl\u00e4ttern"));
    hlpNext = pictureButton("hlpNext", QStyle::SP_ArrowForward,
                            QStringLiteral("Sprungmarke vorbl\u00e4ttern"));
    btInhalt = pictureButton("btInhalt", QStyle::SP_FileDialogContentsView,
                             QStringLiteral("zum Inhaltsverzeichnis"));
    connect(hlpback, &QToolButton::clicked, this, &HelpPage::hlpBackClick);
    connect(hlpNext, &QToolButton::clicked, this, &HelpPage::BitBtn1Click);
    connect(btInhalt, &QToolButton::clicked, this, &HelpPage::btInhaltClick);

    hfonttrack = new QSlider(Qt::Horizontal);
    hfonttrack->setObjectName(QStringLiteral("hfonttrack"));
    // The slider's range gives the points added to BaseFontSize; a page step of 2 moves it from
    // tick to tick.
    hfonttrack->setRange(-5, 5);
    hfonttrack->setTickInterval(2);
    hfonttrack->setTickPosition(QSlider::TicksBelow);
    hfonttrack->setPageStep(2);
    hfonttrack->setMinimumWidth(FontSliderMinimumWidth);
    hfonttrack->setMaximumWidth(FontSliderWidth);
    hfonttrack->setToolTip(QStringLiteral("Schriftgr\u00f6\u00dfe einstellen"));
    hfonttrack->setAccessibleName(hfonttrack->toolTip());
    connect(hfonttrack, &QSlider::valueChanged, this, &HelpPage::hfonttrackChange);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbh1);
    // Stretch 3 against the slider's 1: width the other controls leave is shared three to one, the
    // slider being capped at FontSliderWidth.
    layout->addWidget(HilfeSuchText, 3);
    layout->addWidget(HilfeSchreibAchtung);
    layout->addWidget(Hilfesuchehoch);
    layout->addWidget(hlpback);
    layout->addWidget(hlpNext);
    layout->addWidget(btInhalt);
    layout->addWidget(hfonttrack, 1);
    return row;
}

QToolButton* HelpPage::pictureButton(const char* name, QStyle::StandardPixmap icon,
                                     const QString& hint)
{
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    pendingIcons_.emplace_back(button, icon);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // StrongFocus lets Tab reach the tool buttons as well as clicks.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// ---- loading and context help -------------------------------------------------------------

void HelpPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs at every showing: the icons are set only while pendingIcons_ still holds entries, and
    // the document loads only while the viewer has none.
    setPendingIcons();
    pcHilfeShow();
}

void HelpPage::setPendingIcons()
{
    for (const auto& [button, icon] : pendingIcons_)
        button->setIcon(style()->standardIcon(icon));
    // Emptied, so that later showings set no icons again.
    pendingIcons_.clear();
}

void HelpPage::pcHilfeShow()
{
    // A loaded document is kept, and with it the scroll position and the link history.
    if (HilfeHTML->isLoaded())
        return;
    // Links take their colour as the document is laid out: the viewer's, readable on its page.
    HilfeHTML->document()->setDefaultStyleSheet(
        QStringLiteral("pre, code { font-family: 'Courier New', monospace; } a { color: %1; }")
            .arg(HilfeHTML->palette().color(QPalette::Link).name()));
    // HilfeHTMLInclude: the includes are replaced once, as the document is loaded.
    HilfeHTML->loadDocument(expandHelpIncludes(helpResourceText(), toYmd(clock_.today()).year));
}

void HelpPage::showHelpContext(int context)
{
    // The viewer gets the focus first, so that link keys and typed search text start there.
    HilfeHTML->setFocus();
    // An unknown context finds no anchor, and the view then stays where it was.
    HilfeHTML->goToAnchor(helpAnchorName(context));
}

// ---- links and history --------------------------------------------------------------------

void HelpPage::HilfeHTMLHotSpotTargetClick(const QUrl& url)
{
    // External links beep and go to the desktop's browser or mail program; the viewer keeps its
    // place.
    if (isExternalLink(url)) {
        sounds_.beep();
        urls_.openUrl(url);
        return;
    }
    // Only the fragment counts: a link "#h1010" jumps to the anchor "H1010", since goToAnchor
    // ignores case.
    HilfeHTML->goToAnchor(url.fragment());
}

void HelpPage::HilfeHTMLHistoryChange()
{
    hlpback->setEnabled(HilfeHTML->isBackwardAvailable());
    hlpNext->setEnabled(HilfeHTML->isForwardAvailable());
}

void HelpPage::hlpBackClick()
{
    HilfeHTML->backward();
    // The focus goes back to the viewer, so that the keyboard keeps working in the document after
    // a click on the button.
    HilfeHTML->setFocus();
}

void HelpPage::BitBtn1Click()
{
    HilfeHTML->forward();
    HilfeHTML->setFocus();
}

void HelpPage::btInhaltClick()
{
    // The page does not scroll itself: the receiver of the signal decides, and 1 leads to the
    // anchor "H1".
    emit helpRequested(int(HelpTopic::Contents));
}

void HelpPage::hfonttrackChange(int position)
{
    // The document's sizes are relative to the default font, so it is laid out anew in place.
    HilfeHTML->setFont(helpFont(position));
}

// ---- search -------------------------------------------------------------------------------

void HelpPage::HilfeSuchTextChange()
{
    // Keeps the current hit while it still matches the longer text.
    search(false);
}

void HelpPage::search(bool next)
{
    QTextDocument::FindFlags flags;
    if (HilfeSchreibAchtung->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    if (Hilfesuchehoch->isChecked())
        flags |= QTextDocument::FindBackward;

    // A longer text keeps the current hit when it still matches there; the next hit lies past it.
    QTextCursor from = HilfeHTML->textCursor();
    // Drops the selection to the side where a repeated match may begin. With the hit "Mon" at
    // 100–103 and "d" typed, a forward search starts at 100 and can find "Mond" there. With next,
    // the selection stays and find looks beyond it.
    if (!next)
        from.setPosition(Hilfesuchehoch->isChecked() ? from.selectionEnd() : from.selectionStart());
    const QString text = HilfeSuchText->text();
    const QTextCursor hit =
        text.isEmpty() ? QTextCursor() : HilfeHTML->document()->find(text, from, flags);
    if (!hit.isNull()) {
        HilfeHTML->setTextCursor(hit);
        HilfeHTML->ensureCursorVisible();
    }
    // This is also true for an empty text, which plays no tone; HilfeSuchTextKeyPress resets the
    // mark at the next key pressed while the box is empty.
    showSearchFailed(hit.isNull());
    if (hit.isNull() && !text.isEmpty())
        sounds_.tone(NotFoundToneHz, ToneMs);
}

void HelpPage::showSearchFailed(bool failed)
{
    // Read by HilfeSuchTextKeyPress to refuse printable keys while a search has failed.
    searchFailed_ = failed;
    // A failed search shows in the highlight's colour, where readable; otherwise the field has
    // the colours of the desktop again.
    QPalette palette;
    if (failed) {
        palette = HilfeSuchText->palette();
        palette.setColor(QPalette::Text,
                         withContrast(palette.color(QPalette::Highlight),
                                      palette.color(QPalette::Base), ReadableContrast));
    }
    HilfeSuchText->setPalette(palette);
    QFont font = HilfeSuchText->font();
    // Bold as a second sign of failure, besides the colour.
    font.setBold(failed);
    HilfeSuchText->setFont(font);
}

void HelpPage::restartSearch()
{
    QTextCursor cursor = HilfeHTML->textCursor();
    // Collapses any selection at the top or the end, so the search that follows finds the first
    // hit from there.
    cursor.movePosition(Hilfesuchehoch->isChecked() ? QTextCursor::End : QTextCursor::Start);
    HilfeHTML->setTextCursor(cursor);
}

bool HelpPage::eventFilter(QObject* watched, QEvent* event)
{
    // A new application font would replace the viewer's own; the slider's value is applied again
    // on top of it.
    if (watched == HilfeHTML && event->type() == QEvent::ApplicationFontChange)
        HilfeHTML->setFont(helpFont(hfonttrack->value()));
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true consumes the key; the line edit then never sees it.
        if (watched == HilfeSuchText)
            return HilfeSuchTextKeyPress(key);
        if (watched == HilfeHTML)
            return HilfeHTMLKeyDown(key);
    }
    return QWidget::eventFilter(watched, event);
}

bool HelpPage::HilfeSuchTextKeyPress(QKeyEvent* event)
{
    // An empty box can have no failed search to refuse keys for.
    if (HilfeSuchText->text().isEmpty())
        showSearchFailed(false);
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The focus stays in the box, so that Return can be pressed again and again for the
            // next hits.
            search(true);
            HilfeSuchText->setFocus();
            return true;
        case Qt::Key_Escape:
            // Clearing emits textChanged, so an empty search runs before the cursor moves back to
            // the top or the end.
            HilfeSuchText->clear();
            restartSearch();
            return true;
        default:
            break;
    }
    // Any other key, even one that edits nothing, moves the viewer's cursor back, so the search
    // that textChanged then runs starts from the top or the end.
    restartSearch();
    // A failing search cannot be extended, only shortened.
    if (searchFailed_ && isPrintable(event->text())) {
        sounds_.tone(RefusedToneHz, ToneMs);
        return true;
    }
    return false;
}

bool HelpPage::HilfeHTMLKeyDown(QKeyEvent* event)
{
    // Ctrl and Alt combinations (Ctrl+Tab reaches links), scroll keys and lone modifiers stay with
    // the viewer.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || isScrollKey(event->key()) ||
        isModifierKey(event->key()))
        return false;
    // Tab keeps moving the focus along the controls.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    // Return follows the link the keyboard has reached.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Without a reached link, Return only moves the focus to the box, since its text is not
    // printable.
    if (enter && !HilfeHTML->linkAtCursor().isEmpty())
        return false;
    // Every remaining key moves the focus to the search box. A printable key is appended there,
    // and setText then searches through textChanged.
    HilfeSuchText->setFocus();
    if (isPrintable(event->text())) {
        HilfeSuchText->setText(HilfeSuchText->text() + event->text());
        // Puts the text cursor at the end without selecting, so the following keys, now typed in
        // the box, are appended.
        HilfeSuchText->end(false);
    }
    return true;
}

}  // namespace pindor
