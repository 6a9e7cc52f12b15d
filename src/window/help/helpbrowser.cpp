#include "window/help/helpbrowser.h"

#include "calendar/devicepixels.h"
#include "window/help/helpaccessible.h"
#include "window/help/helpdocument.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace pindor {

namespace {

// The document's name is a placeholder: every request is answered with the one document.
const QString DocumentName = QStringLiteral("nixda.html");

QAccessibleInterface* accessibleHelpBrowser(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(HelpBrowser::staticMetaObject.className()))
        return helpDocumentAccessible(static_cast<HelpBrowser*>(object));
    return nullptr;
}

// Where a link is in the document: from `start` up to `end`.
struct LinkSpan {
    int start = 0;
    int end = 0;
};

// The links of the document in their order; a link whose text changes format in between is
// one link all the same.
std::vector<LinkSpan> linkSpans(const QTextDocument& document)
{
    std::vector<LinkSpan> spans;
    QString lastHref;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (href.isEmpty()) {
                lastHref.clear();
            } else if (href == lastHref && !spans.empty() && spans.back().end == start) {
                spans.back().end = end;
            } else {
                spans.push_back({start, end});
                lastHref = href;
            }
        }
        lastHref.clear();
    }
    return spans;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(accessibleHelpBrowser), true);
}

void HelpBrowser::loadDocument(const QString& html)
{
    document_ = html;
    setSource(QUrl(DocumentName), QTextDocument::HtmlResource);
    collectAnchors();
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // HilfeHTMLStreamRequest: the document, whatever name the request carries.
    if (type == QTextDocument::HtmlResource)
        return document_;
    return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::collectAnchors()
{
    anchors_.clear();
    anchorPositions_.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString& name : it.fragment().charFormat().anchorNames()) {
                anchors_ += name;
                anchorPositions_.insert(name, it.fragment().position());
            }
        }
    }
}

bool HelpBrowser::goToAnchor(const QString& name)
{
    const QString anchor = matchAnchor(anchors_, name);
    if (anchor.isEmpty())
        return false;
    QUrl target(DocumentName);
    target.setFragment(anchor);
    setSource(target, QTextDocument::HtmlResource);
    // The keyboard's place moves with the reading position. A link reached before would
    // otherwise be kept with this page's history entry, and coming back here would scroll to
    // that link instead.
    QTextCursor cursor(document());
    cursor.setPosition(anchorPositions_.value(anchor));
    setTextCursor(cursor);
    return true;
}

QString HelpBrowser::linkAtCursor() const
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return {};
    cursor.setPosition(cursor.selectionStart());
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().anchorHref();
}

bool HelpBrowser::reachLink(bool next)
{
    const QTextCursor current = textCursor();
    const std::vector<LinkSpan> spans = linkSpans(*document());
    const LinkSpan* found = nullptr;
    if (next) {
        const int after = current.hasSelection() ? current.selectionEnd() : current.position();
        for (const LinkSpan& span : spans) {
            if (span.start >= after) {
                found = &span;
                break;
            }
        }
    } else {
        const int before = current.hasSelection() ? current.selectionStart() : current.position();
        for (const LinkSpan& span : spans) {
            if (span.end <= before)
                found = &span;
        }
    }
    if (!found)
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(found->start);
    cursor.setPosition(found->end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    return true;
}

// The frame is painted here, outside the viewport, on whole device pixels: the style's stroked
// frame falls between device pixels at other scales than 1, and the last line of text showed
// below it.
bool HelpBrowser::event(QEvent* event)
{
    const bool handled = QTextBrowser::event(event);
    if (event->type() == QEvent::Paint && frameWidth() > 0) {
        QPainter painter(this);
        fillFrameOnDevicePixels(painter, rect(), contentsRect(), palette().color(QPalette::Mid));
    }
    return handled;
}

// Tab leaves the viewer, as it leaves every other control, instead of walking its links.
bool HelpBrowser::focusNextPrevChild(bool next)
{
    return QTextEdit::focusNextPrevChild(next);
}

void HelpBrowser::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrlTab = (modifiers & Qt::ControlModifier) &&
                         (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab);
    if (ctrlTab) {
        // Kept here, also past the last link: the tab control would take it to change the tab.
        reachLink(event->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        event->accept();
        return;
    }
    if (modifiers == Qt::NoModifier &&
        (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left)) {
        reachLink(event->key() == Qt::Key_Right);
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !linkAtCursor().isEmpty()) {
        event->accept();
        emit anchorClicked(QUrl(linkAtCursor()));
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

}  // namespace pindor
