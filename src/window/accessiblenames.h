#pragma once

class QWidget;

namespace pindor {

// Gives every control inside `root` (root included) that has no accessible name its caption as
// name, or its hint where it has no caption or only a sign for one ("<", ">"), so that each
// control can be found by its role and its name. Labels of text keep their text as name, even
// where it is still empty, and their hint as description.
void nameControlsByCaptionOrHint(QWidget* root);

}  // namespace pindor
