#pragma once

#include <QString>
#include <QStringView>

namespace pindor {

// A file or variable name as the tool prints it: control characters, which would add columns
// to a tab-separated line or start a line of their own, are written as escapes ("\t", "\n",
// "\r", else "\x0b" with two hex digits, "\x9b" for the C1 controls).
QString printedName(QStringView name);
// Whether printedName changes the name.
bool needsEscape(QStringView name);

}  // namespace pindor
