#include "window/preview/previewtreeview.h"

#include "calendar/devicepixels.h"
#include "calendar/tcolor.h"
#include "preview/previewmodel.h"
#include "settings/settings.h"
#include "window/controls/interfacefont.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace pindor {

PreviewTreeView::PreviewTreeView(QWidget* parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("TreeErgebnis"));
    setModel(&model_);
    setHeaderHidden(true);
    // Long lines scroll sideways instead of being cut off.
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    // The width follows the first hundred lines: measuring every line of a long preview costs
    // more than a month step may take.
    header()->setResizeContentsPrecision(100);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(Indentation);
    setToolTip(QStringLiteral("Liste editieren mit Rechtsklick"));
    model_.setHint(toolTip());
    // Moves without a pressed button must arrive to take the focus.
    setMouseTracking(true);
    setItemDelegate(new PreviewItemDelegate(&colors_, this));
    setColors(DefaultColorOnce, DefaultColorRepeat, DefaultColorSession, DefaultColorExternal,
              DefaultColorFeasts);
    setFontSize(Settings{}.Fontsize);
}

void PreviewTreeView::showTree(PreviewTree tree, const ItemOrigins* origins)
{
    // A caller that suspended the drawing keeps it suspended until it resumes it.
    const bool drawing = updatesEnabled();
    setUpdatesEnabled(false);
    const int firstNode = tree.firstNode;
    model_.setTree(std::move(tree), origins);
    expandAll();
    setUpdatesEnabled(drawing);

    const QModelIndex first = model_.indexOfNode(firstNode);
    if (first.isValid()) {
        setCurrentIndex(first);
    } else {
        clearSelection();
        setCurrentIndex({});
    }
}

void PreviewTreeView::setColors(quint32 once, quint32 repeat, quint32 session, quint32 external,
                                quint32 feasts)
{
    colors_ = {colorFromTColor(once), colorFromTColor(repeat), colorFromTColor(session),
               colorFromTColor(external), colorFromTColor(feasts)};
    viewport()->update();
}

void PreviewTreeView::setFontSize(int pointSize)
{
    if (pointSize < 1)
        return;
    fontSize_ = pointSize;
    applyFont();
}

void PreviewTreeView::applyFont()
{
    QFont treeFont = interfaceFont();
    treeFont.setPointSizeF(interfacePointSize(fontSize_));
    setFont(treeFont);
}

// The frame is painted here, outside the viewport; the style's stroked frame vanishes along the
// edges at fractional scales, so it is filled again on whole device pixels.
bool PreviewTreeView::event(QEvent* event)
{
    // The desktop's font changed: the tree's size stays the user's step above it.
    if (event->type() == QEvent::ApplicationFontChange)
        applyFont();
    const bool handled = QTreeView::event(event);
    if (event->type() == QEvent::Paint && frameWidth() > 0) {
        QPainter painter(this);
        fillFrameOnDevicePixels(painter, rect(), contentsRect(), palette().color(QPalette::Mid));
    }
    return handled;
}

// Shift+F10 asks for the pop-up menu, as the menu key does, at the current line.
void PreviewTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier) {
        QTreeView::keyPressEvent(event);
        return;
    }
    event->accept();
    const QRect line = visualRect(currentIndex());
    const QPoint at = line.isValid() ? line.center() : viewport()->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at),
                           event->modifiers());
    QCoreApplication::sendEvent(viewport(), &menu);
}

void PreviewTreeView::mouseMoveEvent(QMouseEvent* event)
{
    TreeErgebnisMouseMove();
    QTreeView::mouseMoveEvent(event);
}

// Pointing at the list is enough to scroll it with the wheel or the keys.
void PreviewTreeView::TreeErgebnisMouseMove()
{
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
}

}  // namespace pindor
