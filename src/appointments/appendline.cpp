#include "appendline.h"

#include "textfile.h"

#include <QFile>
#include <QStringEncoder>

namespace pindor {

namespace {

// The first character (a whole surrogate pair counts as one) that `encoding` cannot hold;
// empty when all fit. A lone surrogate fits no encoding.
QString firstUnencodable(const QString& text, TextEncoding encoding)
{
    QStringEncoder windows1252("windows-1252");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const QString pair = text.mid(i, 2);
            if (encoding == TextEncoding::Windows1252)
                return pair;
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return QString(c);
        if (encoding == TextEncoding::Windows1252) {
            const QByteArray encoded = windows1252.encode(QStringView(&c, 1));
            if (windows1252.hasError())
                return QString(c);
        }
    }
    return {};
}

QByteArray encode(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    QStringEncoder windows1252("windows-1252");
    const QByteArray encoded = windows1252.encode(text);
    return encoded;
}

QString encodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                          : QStringLiteral("Windows-1252");
}

}  // namespace

LineForFile encodeLineForFile(const QString& path, const QString& line)
{
    LineForFile result;
    const std::optional<TextFileContent> content = readTextFile(path);
    if (!content)
        return result;
    result.encodingName = encodingName(content->encoding);
    result.character = firstUnencodable(line, content->encoding);
    if (!result.character.isEmpty()) {
        result.status = LineForFile::Status::Unencodable;
        return result;
    }
    result.bytes = encode(line + QStringLiteral("\r\n"), content->encoding);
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
