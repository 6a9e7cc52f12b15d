/*
 * Gives controls an accessible name taken from their tooltip when they have none and their visible
 * caption (button text, or label text with rich text reduced to plain) holds no letter or digit.
 * Widgets of other kinds have no caption, so their tooltip is used. The root is named first, then
 * every descendant.
 */
#include "ui/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>

namespace pindor {

namespace {

QString captionOf(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Markup is parsed away first, so tag letters such as the "b" of "<b>→</b>" do not count
        // as a caption.
        if (Qt::mightBeRichText(label->text())) {
            QTextDocument document;
            document.setHtml(label->text());
            return document.toPlainText();
        }
        return label->text();
    }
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
    // A name already set is never replaced.
    if (!widget->accessibleName().isEmpty())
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
    // findChildren searches recursively, so nested controls are reached; controls created after
    // this call are not named.
    for (QWidget* child : root->findChildren<QWidget*>())
        nameControl(child);
}

}  // namespace pindor
