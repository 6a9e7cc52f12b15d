#include "appendline.h"

#include "text/filelock.h"
#include "text/filewrite.h"
#include "text/regularfile.h"
#include "textfile.h"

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

// A file as an append finds it.
struct Target {
    DecodedText content;
    qint64 size = 0;
};

std::optional<Target> readTarget(const QString& path)
{
    const std::optional<QByteArray> bytes = readRegularFile(path, MaxAppointmentFileBytes);
    if (!bytes)
        return std::nullopt;
    return Target{decodeText(*bytes), bytes->size()};
}

// What goes in front of the new line: the file's line end when its last line has none.
QByteArray closingOfLastLine(const DecodedText& content)
{
    if (lastLineIsClosed(content.text))
        return {};
    return encodeText(appointmentLineEnd(content.text), content.format.encoding);
}

// Why `appended` bytes cannot go behind the file; Ready when they can.
LineForFile::Status appendStatus(const Target& target, qint64 appended)
{
    if (target.content.halfUnitAtEnd)
        return LineForFile::Status::OutOfStep;
    const qint64 grown = target.size + closingOfLastLine(target.content).size() + appended;
    if (grown > MaxAppointmentFileBytes)
        return LineForFile::Status::TooLarge;
    return LineForFile::Status::Ready;
}

}  // namespace

LineForFile encodeLineForFile(const QString& path, const QString& line)
{
    LineForFile result;
    const std::optional<Target> target = readTarget(path);
    if (!target)
        return result;
    const DecodedText& content = target->content;
    const TextEncoding encoding = content.format.encoding;
    result.encodingName = encodingName(encoding);
    result.character = firstUnencodable(line, encoding);
    if (!result.character.isEmpty()) {
        result.status = LineForFile::Status::Unencodable;
        return result;
    }
    // Appended behind the text: never a second byte-order mark.
    result.bytes = encodeText(line + appointmentLineEnd(content.text), encoding);
    result.status = appendStatus(*target, result.bytes.size());
    return result;
}

bool appendToExistingFile(const QString& path, const QByteArray& bytes)
{
    // Where no lock file may be made, nothing can replace the file either (a replacement is made
    // in the same folder), so the append goes ahead.
    const FileLock lock(path);
    if (!lock.isLocked() && !lock.folderRefusesLock())
        return false;
    const std::optional<QByteArray> old = readRegularFile(path, MaxAppointmentFileBytes);
    // Too large already without a line end in front: no need to decode the file.
    if (!old || old->size() + bytes.size() > MaxAppointmentFileBytes)
        return false;
    const Target target{decodeText(*old), old->size()};
    if (appendStatus(target, bytes.size()) != LineForFile::Status::Ready)
        return false;
    return appendToFile(path, closingOfLastLine(target.content) + bytes);
}

}  // namespace pindor
