#include "window/statuspanel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace pindor {

StatusPanel::StatusPanel(const QString& text, int designWidth, QWidget* parent)
    : QLabel(text, parent), designWidth_(designWidth)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void StatusPanel::setWidestTexts(const QStringList& texts)
{
    widestTexts_ = texts;
    updateGeometry();
}

void StatusPanel::showText(const QString& text)
{
    setText(text);
    updateHint();
}

int StatusPanel::textWidth(const QString& text) const
{
    const int frame = width() - contentsRect().width();
    // One pixel each side more: the ellipsis rule measures in fractions of a pixel.
    return fontMetrics().horizontalAdvance(text) + frame + 2 * margin() + 2;
}

QString StatusPanel::shownText() const
{
    const int room = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(room, 0));
}

QSize StatusPanel::sizeHint() const
{
    int width = designWidth_;
    for (const QString& text : widestTexts_)
        width = std::max(width, textWidth(text));
    return QSize(width, QLabel::sizeHint().height());
}

// The window is never narrower than its panels need for their expected texts; only a screen
// smaller than that squeezes them.
QSize StatusPanel::minimumSizeHint() const
{
    return sizeHint();
}

void StatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shownText(), foregroundRole());
}

void StatusPanel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateHint();
}

void StatusPanel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateHint();
}

// A whole text needs no hint of its own: the status bar's hint shows instead.
void StatusPanel::updateHint()
{
    const QString shown = shownText();
    setToolTip(shown == text() ? QString() : text());
    updateGeometry();
}

}  // namespace pindor
