#pragma once

// Reading an appointment line character by character: columns past its end read as a null
// character, so a short line needs no length checks of its own.

#include <QChar>
#include <QStringView>

namespace pindor {

// Only 0 to 9: other scripts' digits are no part of a date or a number in a line.
inline bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

inline QChar charAt(QStringView line, qsizetype i)
{
    return i < line.size() ? line[i] : QChar();
}

}  // namespace pindor
