#include "window/preview/columnscrollarea.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

namespace pindor {

namespace {

// Enough height for the scroll bar's arrows and a handle.
constexpr int MinimumHeight = 60;

}  // namespace

ColumnScrollArea::ColumnScrollArea(QWidget* column, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The column's controls take the focus; the area itself is no stop of the tab key.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The column's height is its own, and the page shows through around and below it.
    column->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setWidget(column);
    setWidgetResizable(true);
    column->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Showing or hiding the scroll bar changes the width the column needs.
    verticalScrollBar()->installEventFilter(this);
    // A control that gets the focus by the keyboard, also from outside the column (the tab key
    // from the tree), is scrolled into view; a click keeps the column where it is.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now) &&
            QGuiApplication::mouseButtons() == Qt::NoButton)
            ensureWidgetVisible(now, 0, 0);
    });
}

int ColumnScrollArea::neededWidth() const
{
    int width = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()).width() : 0;
    if (verticalScrollBar()->isVisibleTo(this))
        width += verticalScrollBar()->sizeHint().width();
    return width + 2 * frameWidth();
}

QSize ColumnScrollArea::sizeHint() const
{
    const int height = widget() ? widget()->sizeHint().height() : MinimumHeight;
    return QSize(neededWidth(), height + 2 * frameWidth());
}

QSize ColumnScrollArea::minimumSizeHint() const
{
    return QSize(neededWidth(), MinimumHeight);
}

bool ColumnScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace pindor
