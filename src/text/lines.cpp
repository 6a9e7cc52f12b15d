/*
 * Builds on LineCursor: copies out all lines, finds the first line end in use, and tells whether
 * the text ends with a line end.
 */
#include "lines.h"

namespace pindor {

QStringList splitLines(QStringView text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QStringView firstLineEnding(QStringView text)
{
    LineCursor lines(text);
    while (const auto line = lines.next()) {
        if (!line->ending.isEmpty())
            return line->ending;
    }
    return {};
}

bool lastLineIsClosed(QStringView text)
{
    // A lone CR at the end counts as well, since LineCursor ends a line there too.
    return text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r');
}

}  // namespace pindor
