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

PreviewTreeView::PreviewTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeErgebnis"));
    setColumnCount(1);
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
    // Moves without a pressed button must arrive to take the focus.
    setMouseTracking(true);
    setItemDelegate(new PreviewItemDelegate(&colors_, this));
    setColors(DefaultColorOnce, DefaultColorRepeat, DefaultColorSession, DefaultColorExternal,
              DefaultColorFeasts);
    setFontSize(Settings{}.Fontsize);
}

void PreviewTreeView::showTree(const PreviewTree& tree)
{
    // A caller that suspended the drawing keeps it suspended until it resumes it.
    const bool drawing = updatesEnabled();
    setUpdatesEnabled(false);
    clear();
    // The items are put together first and handed to the view in one step: inserting them one
    // by one makes the view update its layout for every line.
    std::vector<QTreeWidgetItem*> items;
    items.reserve(tree.nodes.size());
    QList<QTreeWidgetItem*> dayLines;
    for (const PreviewNode& node : tree.nodes) {
        const int index = int(items.size());
        auto* item = new QTreeWidgetItem;
        item->setText(0, node.text);
        item->setData(0, StyleRole, int(node.style));
        // An entry's hint says where it was written, below the tree's own hint.
        if (!node.origin.isEmpty())
            item->setToolTip(0, toolTip() + u'\n' + node.origin);
        if (node.parent >= 0 && node.parent < index)
            items[node.parent]->addChild(item);
        else
            dayLines.append(item);
        items.push_back(item);
    }
    addTopLevelItems(dayLines);
    expandAll();
    setUpdatesEnabled(drawing);

    const bool hasFirst = tree.firstNode >= 0 && tree.firstNode < int(items.size());
    if (hasFirst) {
        setCurrentItem(items[tree.firstNode]);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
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
    const bool handled = QTreeWidget::event(event);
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
        QTreeWidget::keyPressEvent(event);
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
    QTreeWidget::mouseMoveEvent(event);
}

// Pointing at the list is enough to scroll it with the wheel or the keys.
void PreviewTreeView::TreeErgebnisMouseMove()
{
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
}

}  // namespace pindor
