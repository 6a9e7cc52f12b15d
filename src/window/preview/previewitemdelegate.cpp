#include "window/preview/previewitemdelegate.h"

#include "calendar/contrast.h"
#include "preview/previewmodel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <optional>

namespace pindor {

namespace {

int styleOf(const QModelIndex& index)
{
    return index.data(PreviewItemDelegate::StyleRole).toInt();
}

QPalette::ColorGroup colorGroupOf(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

bool isSelected(const QStyleOptionViewItem& option)
{
    return option.state & QStyle::State_Selected;
}

// Width of the highlight around a selected label that keeps its own colours.
constexpr int SelectionFrame = 2;

// The background of a line that is not selected: the line's own brush or the base.
QColor unselectedBackground(const QStyleOptionViewItem& option)
{
    if (option.backgroundBrush.style() != Qt::NoBrush)
        return option.backgroundBrush.color();
    return option.palette.color(colorGroupOf(option), QPalette::Base);
}

QColor highlightOf(const QStyleOptionViewItem& option)
{
    return option.palette.color(colorGroupOf(option), QPalette::Highlight);
}

std::optional<QColor> ownBackgroundOf(int style, const PreviewColors& colors)
{
    // A holiday from a loaded file is still a holiday: its colour wins.
    if (style & nsHoliday)
        return colors.feasts;
    if (style & nsExternal)
        return colors.external;
    return std::nullopt;
}

std::optional<QColor> ownTextColorOf(int style, const PreviewColors& colors)
{
    if (style & nsOnce)
        return colors.once;
    if (style & nsRepeat)
        return colors.repeat;
    if (style & nsSession)
        return colors.session;
    return std::nullopt;
}

// How a label is painted: a line with colours of its own keeps them when selected and shows
// the selection as the highlight around its label; a plain line takes the highlight behind it.
// Either way the text is moved just far enough from its background to stay readable.
struct LabelColors {
    QColor background;
    QColor text;
    bool framed = false;
};

LabelColors labelColorsOf(int style, const PreviewColors& colors,
                          const QStyleOptionViewItem& option)
{
    const std::optional<QColor> ownBackground = ownBackgroundOf(style, colors);
    const std::optional<QColor> ownText = ownTextColorOf(style, colors);
    const bool highlighted = isSelected(option) && !ownBackground && !ownText;
    LabelColors label;
    label.framed = isSelected(option) && !highlighted;
    label.background =
        ownBackground.value_or(highlighted ? highlightOf(option) : unselectedBackground(option));
    label.text = ownText.value_or(option.palette.color(
        colorGroupOf(option), highlighted ? QPalette::HighlightedText : QPalette::Text));
    label.text = withContrast(label.text, label.background, ReadableContrast);
    // White on a light highlight: the highlight darkens instead.
    label.background = withContrast(label.background, label.text, ReadableContrast);
    return label;
}

// The label as the style lays it out, one pixel further right and down (the bottom stays).
QRect labelRect(const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
    return rect.adjusted(1, 1, 1, 0);
}

// The space the style leaves between the label's edge and its text.
int textMargin(const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

}  // namespace

PreviewItemDelegate::PreviewItemDelegate(const PreviewColors* colors, QObject* parent)
    : QStyledItemDelegate(parent), colors_(colors)
{}

void PreviewItemDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->font.setBold(styleOf(index) & nsBold);
    option->fontMetrics = QFontMetrics(option->font);
}

void PreviewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem itemOption = option;
    initStyleOption(&itemOption, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &itemOption, painter, widget);
    TreeErgebnisAdvancedCustomDrawItem(painter, itemOption, styleOf(index));
}

// Over what the style painted: the line's own colours, its label redrawn one pixel to the
// right and down on its background.
void PreviewItemDelegate::TreeErgebnisAdvancedCustomDrawItem(QPainter* painter,
                                                             const QStyleOptionViewItem& option,
                                                             int style) const
{
    QRect rect = labelRect(option);
    if (!rect.isValid())
        return;
    QFont font = option.font;
    if ((style & nsHoliday) && (style & nsExternal))
        font.setItalic(true);
    const QFontMetrics metrics(font);
    const int margin = textMargin(option);
    const QString text =
        metrics.elidedText(option.text, option.textElideMode, rect.width() - 2 * margin);
    // The label is as wide as its text, as a tree label is: the colours end with the text.
    rect.setWidth(std::min(rect.width(), metrics.horizontalAdvance(text) + 2 * margin));

    const LabelColors colors = labelColorsOf(style, *colors_, option);
    painter->save();
    if (colors.framed) {
        painter->fillRect(rect, highlightOf(option));
        painter->fillRect(
            rect.adjusted(SelectionFrame, SelectionFrame, -SelectionFrame, -SelectionFrame),
            colors.background);
    } else {
        painter->fillRect(rect, colors.background);
    }
    painter->setFont(font);
    painter->setPen(colors.text);
    painter->drawText(rect.adjusted(margin, 0, -margin, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                      text);
    painter->restore();
}

}  // namespace pindor
