/*
 * Keeps each control's help topic as a Qt dynamic property and finds it again by walking up the
 * chain of parent widgets.
 */
#include "window/help/helpcontext.h"

#include <QVariant>
#include <QWidget>

namespace pindor {

namespace {

constexpr const char* HelpContextProperty = "helpContext";

}  // namespace

void setHelpContext(QWidget* widget, HelpTopic topic)
{
    widget->setProperty(HelpContextProperty, int(topic));
}

int helpContextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        // A missing property converts to 0, so a widget without a topic is passed over and the
        // walk continues with its parent.
        const int context = widget->property(HelpContextProperty).toInt();
        if (context > 0)
            return context;
    }
    return 0;
}

}  // namespace pindor
