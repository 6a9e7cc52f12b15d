#include "calendarfile.h"

#include "text/filewrite.h"
#include "text/regularfile.h"

#include <QFileInfo>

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

CalendarFileResult failure(const QString& why)
{
    return {CalendarFileOutcome::Failed, why};
}

}  // namespace

bool sameCalendarButStamps(QByteArrayView a, QByteArrayView b)
{
    return a == b || withoutStamps(a) == withoutStamps(b);
}

bool holdsSameCalendar(const QString& path, const QByteArray& text)
{
    // A file much larger than the new calendar cannot hold the same one.
    const std::optional<QByteArray> old = readRegularFile(path, 2 * text.size() + 4096);
    return old && sameCalendarButStamps(*old, text);
}

CalendarFileResult writeCalendarFile(const QString& path, const QByteArray& text)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return failure(QStringLiteral("keine gewöhnliche Datei"));
    if (target.exists() && holdsSameCalendar(path, text))
        return {CalendarFileOutcome::Unchanged, {}};

    QString why;
    if (!replaceFile(path, text, why))
        return failure(why);
    return {CalendarFileOutcome::Written, {}};
}

}  // namespace pindor
