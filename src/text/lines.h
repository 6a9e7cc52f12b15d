#pragma once

#include <QStringList>
#include <QStringView>

namespace pindor {

// Calls f(QStringView line, QStringView ending) for each line of `text`; a line ends at CR LF,
// LF or CR, and `ending` is that line end ("\r\n", "\n", "\r"), empty for a last line without
// one. A final line end does not start another line, so an empty text has no lines.
template <typename F>
void forEachLineWithEnding(QStringView text, F&& f)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    const QChar* data = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        const qsizetype endingLength = (c == u'\r' && i + 1 < n && data[i + 1] == u'\n') ? 2 : 1;
        f(text.sliced(start, i - start), text.sliced(i, endingLength));
        i += endingLength - 1;
        start = i + 1;
    }
    if (start < n)
        f(text.sliced(start), QStringView());
}

// Calls f(QStringView line) for each line (see forEachLineWithEnding).
template <typename F>
void forEachLine(QStringView text, F&& f)
{
    forEachLineWithEnding(text, [&f](QStringView line, QStringView) { f(line); });
}

// All lines of a text (see forEachLineWithEnding).
QStringList splitLines(QStringView text);

}  // namespace pindor
