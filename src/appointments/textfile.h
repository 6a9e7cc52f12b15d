#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pindor {

enum class TextEncoding { Utf8, Windows1252 };

struct TextFileContent {
    QString text;  // the whole file decoded
    TextEncoding encoding = TextEncoding::Utf8;
    bool hadBom = false;  // the bytes began with a UTF-8 BOM; it is never part of text
};

// Decodes bytes: UTF-8 when they are valid UTF-8 (a BOM is skipped), else Windows-1252.
// Validity is strict: overlong forms, encoded surrogates and a sequence cut off at the end make
// the whole text Windows-1252 (also behind a BOM): a file is read in one encoding throughout.
TextFileContent decodeText(const QByteArray& bytes);

// Reads and decodes a whole file; empty when it cannot be opened or read.
std::optional<TextFileContent> readTextFile(const QString& path);

// Calls f(QStringView line) for each line; lines end at CR LF, LF or CR. A final line end does
// not start another line.
template <typename F>
void forEachLine(QStringView text, F&& f)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    const QChar* data = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c == u'\n' || c == u'\r') {
            f(text.sliced(start, i - start));
            if (c == u'\r' && i + 1 < n && data[i + 1].unicode() == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        f(text.sliced(start));
}

// All lines of a text (see forEachLine).
QStringList splitLines(QStringView text);

}  // namespace pindor
