#pragma once

#include "window/help/helpcontexts.h"

class QWidget;

namespace pindor {

// Every control with help carries a number; F1 shows the help at the anchor "H" followed by it.
void setHelpContext(QWidget* widget, HelpTopic topic);

// The help context of `widget`, else of its nearest enclosing widget that has one; 0 when none.
int helpContextOf(const QWidget* widget);

}  // namespace pindor
