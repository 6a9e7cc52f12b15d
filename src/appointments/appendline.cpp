#include "appendline.h"

#include "textfile.h"

#include <QFile>

namespace pindor {

namespace {

// The first character (a surrogate pair counts as one) that `encoding` cannot hold; empty when
// all fit. A lone surrogate fits no encoding.
QString firstUnencodable(QStringView text, TextEncoding encoding)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QStringView character = text.sliced(i, pair ? 2 : 1);
        if ((!pair && character[0].isSurrogate()) || !fitsEncoding(character, encoding))
            return character.toString();
        if (pair)
            ++i;
    }
    return {};
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
        case TextEncoding::Windows1252:
            return QStringLiteral("Windows-1252");
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE:
            return QStringLiteral("UTF-16");
        case TextEncoding::Utf8:
        default:
            return QStringLiteral("UTF-8");
    }
}

}  // namespace

LineForFile encodeLineForFile(const QString& path, const QString& line)
{
    LineForFile result;
    const std::optional<DecodedText> content = readTextFile(path);
    if (!content)
        return result;
    const TextEncoding encoding = content->format.encoding;
    result.encodingName = encodingName(encoding);
    result.character = firstUnencodable(line, encoding);
    if (!result.character.isEmpty()) {
        result.status = LineForFile::Status::Unencodable;
        return result;
    }
    // Appended behind the text: never a second byte-order mark.
    result.bytes = encodeText(line + QStringLiteral("\r\n"), encoding);
    result.status = LineForFile::Status::Ready;
    return result;
}

bool appendToExistingFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    const bool flushed = file.flush();
    file.close();
    return written && flushed && file.error() == QFileDevice::NoError;
}

}  // namespace pindor
