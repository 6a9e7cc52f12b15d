#include "calendarfile.h"

#include "text/regularfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace pindor {

namespace {

bool isStampLine(QByteArrayView line)
{
    return line.startsWith("DTSTAMP:") || line.startsWith("DTSTAMP;");
}

// The calendar without its DTSTAMP lines.
QByteArray withoutStamps(QByteArrayView text)
{
    QByteArray kept;
    kept.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        const QByteArrayView line = text.sliced(start, end - start);
        if (!isStampLine(line))
            kept += line;
        start = end;
    }
    return kept;
}

bool holdsSameCalendar(const QString& path, const QByteArray& text)
{
    // A file much larger than the new calendar cannot hold the same one.
    const std::optional<QByteArray> old = readRegularFile(path, 2 * text.size() + 4096);
    return old && withoutStamps(*old) == withoutStamps(text);
}

CalendarFileResult failure(const QString& why)
{
    return {CalendarFileOutcome::Failed, why};
}

// Writes all of `bytes`. A write that stops short (the disk or the file-size limit is full) is
// tried again for the rest, which fails with the system's reason.
bool writeWhole(QSaveFile& file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

}  // namespace

CalendarFileResult writeCalendarFile(const QString& path, const QByteArray& text)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return failure(QStringLiteral("keine gewöhnliche Datei"));
    if (target.exists() && holdsSameCalendar(path, text))
        return {CalendarFileOutcome::Unchanged, {}};

    QSaveFile file(path);
    // Unbuffered: a buffered write that stops short when the buffer is flushed on commit sets no
    // error, and the cut file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(file.errorString());
    if (!writeWhole(file, text)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failure(why);
    }
    if (!file.commit())
        return failure(file.errorString());
    return {CalendarFileOutcome::Written, {}};
}

}  // namespace pindor
