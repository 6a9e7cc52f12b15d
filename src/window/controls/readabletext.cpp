#include "window/controls/readabletext.h"

#include "calendar/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <QWidget>

namespace pindor {

namespace {

struct ReadableText {
    QPalette::ColorRole colourFrom;
    QPalette::ColorRole textRole;
    QPalette::ColorRole background;
    std::optional<QPalette::ColorRole> backgroundFrom;
};

// The palette the widget would have without colours of its own.
QPalette inheritedPalette(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent && !widget->isWindow() ? parent->palette() : QApplication::palette(widget);
}

// A tab page lies on the frame the style paints for the tab widget, which need not be any colour
// of the palette (Fusion lightens its button colour for it): its middle, as painted.
QColor tabPageColour(const QTabWidget* tabs, QPalette::ColorGroup group)
{
    QImage frame(32, 32, QImage::Format_RGB32);
    frame.fill(tabs->palette().color(group, QPalette::Window));
    QPainter painter(&frame);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.palette.setCurrentColorGroup(group);
    option.rect = frame.rect();
    tabs->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, tabs);
    painter.end();
    return frame.pixelColor(frame.rect().center());
}

// What a widget that paints no background of its own lies on: the nearest enclosing widget
// that fills its background, the tab page it is on, or the window.
QColor colourBehind(const QWidget* widget, QPalette::ColorGroup group)
{
    for (const QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        if (outer->autoFillBackground() || outer->isWindow())
            return outer->palette().color(group, outer->backgroundRole());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(outer))
            return tabPageColour(tabs, group);
    }
    return inheritedPalette(widget).color(group, widget->backgroundRole());
}

// Applies the rule once, and again whenever what the text lies on may have changed: another
// palette or style, the widget put elsewhere or shown.
class ReadableTextKeeper : public QObject {
  public:
    ReadableTextKeeper(QWidget* widget, const ReadableText& rule)
        : QObject(widget), widget_(widget), rule_(rule)
    {
        apply();
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::PaletteChange:
            case QEvent::StyleChange:
            case QEvent::ParentChange:
            case QEvent::Show:
                if (watched == widget_)
                    apply();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    QColor background(QPalette::ColorGroup group) const
    {
        // A widget that fills its background shows it behind the text.
        if (rule_.backgroundFrom)
            return inheritedPalette(widget_).color(group, *rule_.backgroundFrom);
        if (widget_->autoFillBackground())
            return widget_->palette().color(group, rule_.background);
        return colourBehind(widget_, group);
    }

    void apply()
    {
        const QPalette inherited = inheritedPalette(widget_);
        QPalette palette = widget_->palette();
        bool changed = false;
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor back = background(group);
            const QColor text =
                withContrast(inherited.color(group, rule_.colourFrom), back, ReadableContrast);
            changed |= setColour(palette, group, rule_.textRole, text);
            if (rule_.backgroundFrom)
                changed |= setColour(palette, group, rule_.background, back);
        }
        // Setting the palette sends another change; only a real change is set.
        if (changed)
            widget_->setPalette(palette);
    }

    static bool setColour(QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role,
                          const QColor& colour)
    {
        if (palette.color(group, role) == colour && palette.isBrushSet(group, role))
            return false;
        palette.setColor(group, role, colour);
        return true;
    }

    QWidget* widget_;
    const ReadableText rule_;
};

}  // namespace

void keepTextReadable(QWidget* widget, QPalette::ColorRole colourFrom, QPalette::ColorRole textRole,
                      QPalette::ColorRole background,
                      std::optional<QPalette::ColorRole> backgroundFrom)
{
    new ReadableTextKeeper(widget, {colourFrom, textRole, background, backgroundFrom});
}

}  // namespace pindor
