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
    widestAdvance_.reset();
    updateGeometry();
}

void StatusPanel::showText(const QString& text)
{
    setText(text);
    updateHint();
}

int StatusPanel::roomFor(int advance) const
{
    const int frame = width() - contentsRect().width();
    // One pixel each side more: the ellipsis rule measures in fractions of a pixel.
    return advance + frame + 2 * margin() + 2;
}

int StatusPanel::widestAdvance() const
{
    if (!widestAdvance_) {
        int widest = 0;
        for (const QString& text : widestTexts_)
            widest = std::max(widest, fontMetrics().horizontalAdvance(text));
        widestAdvance_ = widest;
    }
    return *widestAdvance_;
}

QString StatusPanel::shownText() const
{
    const int room = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(room, 0));
}

QSize StatusPanel::sizeHint() const
{
    const int width =
        widestTexts_.isEmpty() ? designWidth_ : std::max(designWidth_, roomFor(widestAdvance()));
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
    if (event->type() == QEvent::FontChange) {
        widestAdvance_.reset();
        updateHint();
    }
}

// A whole text needs no hint of its own: the status bar's hint shows instead.
void StatusPanel::updateHint()
{
    const QString shown = shownText();
    setToolTip(shown == text() ? QString() : text());
    updateGeometry();
}

}  // namespace pindor
