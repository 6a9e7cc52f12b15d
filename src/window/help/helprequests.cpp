/*
 * Installs an application-wide event filter at construction and removes it at destruction; an F1
 * press on any widget of the given window is consumed and reported with that widget's help
 * context, 0 when none has one.
 */
#include "window/help/helprequests.h"

#include "window/help/helpcontext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace pindor {

HelpRequests::HelpRequests(QWidget* window, std::function<void(int context)> request)
    : QObject(window), window_(window), request_(std::move(request))
{
    qApp->installEventFilter(this);
}

HelpRequests::~HelpRequests()
{
    qApp->removeEventFilter(this);
}

bool HelpRequests::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // F1 in other top-level windows, such as dialogs, passes on untouched.
        if (widget && widget->window() == window_) {
            request_(helpContextOf(widget));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace pindor
