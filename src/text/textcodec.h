#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace pindor {

enum class TextEncoding { Utf8, Windows1252, Utf16LE, Utf16BE };

// How a file's bytes are laid out: its encoding and whether it begins with a byte-order mark.
// A UTF-16 file is only ever recognised by its mark, so it always has one.
struct TextFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool bom = false;

    bool operator==(const TextFormat&) const = default;
};

struct DecodedText {
    QString text;  // the whole file; a byte-order mark is never part of it
    TextFormat format;
    // A UTF-16 file with an odd number of bytes: its last byte is half a code unit (read as
    // U+FFFD). Whatever is written behind it would be read out of step.
    bool halfUnitAtEnd = false;
};

// Decodes a whole file. A UTF-16 byte-order mark (FF FE little endian, FE FF big endian) selects
// UTF-16; otherwise the bytes are UTF-8 when they are valid UTF-8 (a UTF-8 mark is skipped),
// else Windows-1252. Validity is strict: overlong forms, encoded surrogates and a sequence cut
// off at the end make the whole text Windows-1252 (also behind a UTF-8 mark), so a file is read
// in one encoding throughout. A UTF-16 file with an odd number of bytes ends in U+FFFD.
DecodedText decodeText(QByteArrayView bytes);

// The text in `encoding`, without a byte-order mark. A character that Windows-1252 cannot hold
// becomes "?"; ask fitsEncoding() first.
QByteArray encodeText(QStringView text, TextEncoding encoding);

// The byte-order mark of a file in `format` (empty when it has none).
QByteArray byteOrderMark(const TextFormat& format);

// A whole file: the byte-order mark of `format`, then the text. decodeText() of the result
// gives the text and the format back.
QByteArray encodeFile(QStringView text, const TextFormat& format);

// True when every character of `text` has a place in `encoding` (only Windows-1252 can fail).
bool fitsEncoding(QStringView text, TextEncoding encoding);

// The format a file must take to hold `text` as well: its own when the text fits, else UTF-8
// (keeping whether it has a mark), so a file never mixes two encodings.
TextFormat formatHolding(const TextFormat& format, QStringView text);

}  // namespace pindor
