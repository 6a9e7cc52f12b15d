/*
 * Gives the help viewer an accessibility interface that presents it as one read-only document with
 * a text interface and no children. Text and offsets come from the document's plain text, whose
 * positions line up with the viewer's text cursor. Caret, selection, character rectangles and hit
 * tests therefore all go through QTextCursor, with points mapped between the viewport and global
 * coordinates. Positions handed in are clamped to the character count before they reach a cursor.
 */
#include "window/help/helpaccessible.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace pindor {

namespace {

class HelpDocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit HelpDocumentAccessible(QTextBrowser* viewer)
        : QAccessibleWidget(viewer, QAccessible::Document)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the text interface is added; any other type is answered by the widget's own
        // interface.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        // The widget's state with read-only, multi-line and selectable text added, so the document
        // is announced as text that can be read but not edited.
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The document is one piece of text: the viewport and the scroll bars are no parts of it.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Hit tests never reach a child, so a point inside the viewer stays with the document itself.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // ---- text ---------------------------------------------------------------------------------

    QString text(QAccessible::Text type) const override
    {
        // The value of a document is its text, read through the text interface.
        if (type == QAccessible::Value)
            return {};
        // Name, description and the other kinds are given as the widget reports them.
        return QAccessibleWidget::text(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = readableText();
        // Both ends are clamped, with the end never before the start. With 100 characters, (90,
        // 120) gives 10 characters and (50, 20) gives none.
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }

    // The whole plain text is rebuilt on each call, and clampedPosition calls this too.
    int characterCount() const override { return int(readableText().size()); }

    int cursorPosition() const override { return viewer()->textCursor().position(); }

    void setCursorPosition(int position) override
    {
        QTextCursor cursor = viewer()->textCursor();
        cursor.setPosition(clampedPosition(position));
        viewer()->setTextCursor(cursor);
    }

    // A QTextCursor holds at most one selection, so the count is 0 or 1.
    int selectionCount() const override { return viewer()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = viewer()->textCursor();
        // Any index but 0, or no selection, leaves both offsets at 0.
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }

    void addSelection(int startOffset, int endOffset) override
    {
        // The cursor holds one selection only, so adding one replaces the current one.
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = viewer()->textCursor();
        cursor.clearSelection();
        viewer()->setTextCursor(cursor);
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = viewer()->textCursor();
        cursor.setPosition(clampedPosition(startOffset));
        // The anchor goes to the start and the position to the end, so the caret ends at
        // `endOffset`.
        cursor.setPosition(clampedPosition(endOffset), QTextCursor::KeepAnchor);
        viewer()->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override
    {
        // A cursor of its own, so asking for a rectangle never moves the viewer's caret.
        QTextCursor cursor(viewer()->document());
        cursor.setPosition(clampedPosition(offset));
        QRect rect = viewer()->cursorRect(cursor);
        const QString character = text(offset, offset + 1);
        // At the end of the text the character is empty and its advance is 0; the width is then 1
        // so the rectangle is not empty.
        rect.setWidth(std::max(1, viewer()->fontMetrics().horizontalAdvance(character)));
        // cursorRect is in viewport coordinates, so only the top-left corner is mapped to the
        // screen.
        return QRect(viewer()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inViewport = viewer()->viewport()->mapFromGlobal(point);
        // A point outside the viewport lies on no character and gives -1.
        if (!viewer()->viewport()->rect().contains(inViewport))
            return -1;
        return viewer()->cursorForPosition(inViewport).position();
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        QTextCursor cursor = viewer()->textCursor();
        // The end is made visible first and the start last, so the start wins when both do not
        // fit. The caret is left at the start and any selection is cleared.
        cursor.setPosition(clampedPosition(endIndex));
        viewer()->setTextCursor(cursor);
        viewer()->ensureCursorVisible();
        cursor.setPosition(clampedPosition(startIndex));
        viewer()->setTextCursor(cursor);
        viewer()->ensureCursorVisible();
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // No attributes: the whole text is one run.
        *startOffset = offset < 0 ? -1 : 0;
        *endOffset = offset < 0 ? -1 : characterCount();
        return {};
    }

  private:
    // The widget is the QTextBrowser given to the constructor, so the cast matches.
    QTextBrowser* viewer() const { return static_cast<QTextBrowser*>(widget()); }

    // The document as plain text: frame marks, paragraph and line separators are line feeds,
    // one for one, so that an offset is a position of the document.
    QString readableText() const { return viewer()->document()->toPlainText(); }

    // The upper bound is the position after the last character.
    int clampedPosition(int position) const { return std::clamp(position, 0, characterCount()); }
};

}  // namespace

QAccessibleInterface* helpDocumentAccessible(QTextBrowser* viewer)
{
    // Each call makes a new interface for the given viewer.
    return new HelpDocumentAccessible(viewer);
}

}  // namespace pindor
