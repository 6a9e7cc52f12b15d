#include "window/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QWidget>

namespace pindor {

namespace {

QString captionOf(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

// A caption says something when it holds a letter or a digit.
bool saysSomething(const QString& caption)
{
    return std::any_of(caption.begin(), caption.end(),
                       [](QChar c) { return c.isLetterOrNumber(); });
}

void nameControl(QWidget* widget)
{
    if (!widget->accessibleName().isEmpty())
        return;
    // A label of text is named by the text it shows, whenever that changes (the date captions
    // start empty); its hint stays its description.
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->pixmap().isNull())
        return;
    const QString caption = captionOf(widget);
    if (saysSomething(caption))
        return;  // the caption is the name already
    if (!widget->toolTip().isEmpty())
        widget->setAccessibleName(widget->toolTip());
}

}  // namespace

void nameControlsByCaptionOrHint(QWidget* root)
{
    nameControl(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        nameControl(child);
}

}  // namespace pindor
