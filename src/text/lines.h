#pragma once

#include <QStringList>
#include <QStringView>
#include <optional>

namespace pindor {

// One line of a text and the line end that closed it ("\r\n", "\n", "\r"; empty for a last line
// without one).
struct TextLine {
    QStringView text;
    QStringView ending;
};

// Hands out the lines of a text one by one; a line ends at CR LF, LF or CR. A final line end
// does not start another line, so an empty text has no lines.
class LineCursor {
  public:
    explicit LineCursor(QStringView text) : text_(text) {}

    // The next line; empty after the last one.
    std::optional<TextLine> next()
    {
        const qsizetype n = text_.size();
        if (pos_ >= n)
            return std::nullopt;
        const QChar* data = text_.data();
        const qsizetype start = pos_;
        qsizetype i = start;
        while (i < n && data[i].unicode() != u'\n' && data[i].unicode() != u'\r')
            ++i;
        qsizetype endingLength = 0;
        if (i < n)
            endingLength = (data[i] == u'\r' && i + 1 < n && data[i + 1] == u'\n') ? 2 : 1;
        pos_ = i + endingLength;
        return TextLine{text_.sliced(start, i - start), text_.sliced(i, endingLength)};
    }

  private:
    QStringView text_;
    qsizetype pos_ = 0;
};

// Calls f(QStringView line, QStringView ending) for each line of `text` (see LineCursor).
template <typename F>
void forEachLineWithEnding(QStringView text, F&& f)
{
    LineCursor lines(text);
    while (const auto line = lines.next())
        f(line->text, line->ending);
}

// Calls f(QStringView line) for each line (see forEachLineWithEnding).
template <typename F>
void forEachLine(QStringView text, F&& f)
{
    forEachLineWithEnding(text, [&f](QStringView line, QStringView) { f(line); });
}

// All lines of a text (see forEachLineWithEnding).
QStringList splitLines(QStringView text);

// The line end of the first line that has one ("\r\n", "\n" or "\r"); empty when the text has
// none. A line added to the text takes it, so a file never mixes two kinds of line ends.
QStringView firstLineEnding(QStringView text);

// True when the text's last line is closed by a line end (an empty text has no open line).
bool lastLineIsClosed(QStringView text);

}  // namespace pindor
