#pragma once

#include <QPalette>
#include <optional>

class QWidget;

namespace pindor {

// A text shown in a colour of the palette that is meant for something else (the highlight, a
// link) or on a background the program chose: the colour is moved just far enough toward black
// or white to be readable (4.5:1) on what the text is drawn on.
//
// Gives `widget`'s text role `textRole` the colour of `colourFrom` from the palette the widget
// inherits, made readable on what the text lies on: the widget's role `background` where it
// fills its background, else what the widgets around it paint (a tab page: the frame as the
// style paints it). Again whenever that may change (another theme or style, the widget shown or
// put elsewhere). With `backgroundFrom`, the background role first takes that role's colour (a
// label filled in a colour of its own).
//
// Rich text takes the colour of its links when it is laid out, not from the widget's palette:
// a label or document with links puts this Link colour into its text itself.
void keepTextReadable(QWidget* widget, QPalette::ColorRole colourFrom,
                      QPalette::ColorRole textRole = QPalette::WindowText,
                      QPalette::ColorRole background = QPalette::Window,
                      std::optional<QPalette::ColorRole> backgroundFrom = std::nullopt);

}  // namespace pindor
