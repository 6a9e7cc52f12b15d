#include "calendarsource.h"

#include "icalendar/ownevents.h"
#include "icalevents.h"
#include "readingcache.h"
#include "text/regularfile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <thread>

namespace pindor {

namespace {

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");
constexpr qsizetype LongestLineShown = 200;

struct CalendarText {
    QByteArray utf8;
    std::optional<CalendarFinding> invalidUtf8;
};

// The physical line that holds `offset` of `text`, from 1, and that line.
std::pair<int, QByteArray> lineAt(QByteArrayView text, qsizetype offset)
{
    const qsizetype start = text.first(offset).lastIndexOf('\n') + 1;
    qsizetype end = text.indexOf('\n', offset);
    if (end < 0)
        end = text.size();
    const int number = int(text.first(start).count('\n')) + 1;
    return {number, text.sliced(start, end - start).trimmed().toByteArray().left(LongestLineShown)};
}

// The text as UTF-8; bytes that are no UTF-8 become replacement characters, and the first line
// that held one is noted.
CalendarText utf8Text(QByteArray bytes, std::int32_t file)
{
    if (bytes.startsWith(Utf8Bom))
        bytes.remove(0, Utf8Bom.size());
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (!decoder.hasError())
        return {std::move(bytes), std::nullopt};
    QByteArray utf8 = text.toUtf8();
    const qsizetype replaced = utf8.indexOf("\xEF\xBF\xBD");
    const auto [number, line] = lineAt(utf8, std::max<qsizetype>(0, replaced));
    return {std::move(utf8), CalendarFinding{file, number, CalendarFindingCode::InvalidUtf8,
                                             QString::fromUtf8(line)}};
}

// The line of the `ordinal`th event (from 1): its BEGIN:VEVENT line.
int lineOfEvent(QByteArrayView text, int ordinal)
{
    int number = 1;
    int seen = 0;
    for (qsizetype start = 0; start < text.size(); ++number) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        if (text.sliced(start, end - start)
                    .trimmed()
                    .compare("BEGIN:VEVENT", Qt::CaseInsensitive) == 0 &&
            ++seen == ordinal)
            return number;
        start = end + 1;
    }
    return 1;
}

void readCalendarFile(const QString& path, const CalendarReadOptions& options,
                      CalendarReading& reading)
{
    std::optional<QByteArray> bytes = readRegularFile(path, MaxCalendarFileBytes);
    if (!bytes) {
        reading.unreadableFiles.append(path);
        return;
    }
    const auto file = std::int32_t(reading.files.size());
    reading.files.append(path);
    CalendarText text = utf8Text(std::move(*bytes), file);
    if (text.invalidUtf8)
        reading.findings.push_back(*text.invalidUtf8);
    std::vector<ical::EventFinding> found;
    if (!ical::readEvents(text.utf8, file, options, reading, found)) {
        const auto [number, line] = lineAt(text.utf8, 0);
        reading.findings.push_back(
            {file, number, CalendarFindingCode::Unreadable, QString::fromUtf8(line)});
        return;
    }
    for (const ical::EventFinding& f : found)
        reading.findings.push_back({file, lineOfEvent(text.utf8, f.event), f.code, f.line});
}

// The calendar files of a folder in the order of their names; nothing when it has too many
// entries.
std::optional<QStringList> folderCalendars(const QString& folder, int mostEntries)
{
    QStringList names;
    int entries = 0;
    // Broken links, FIFOs and devices are listed too: the reader refuses them one by one.
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        if (++entries > mostEntries)
            return std::nullopt;
        const QString name = it.next().section(u'/', -1);
        if (isCalendarFileName(name) && !name.startsWith(u'.') && !isOwnEventFileName(name) &&
            !it.fileInfo().isDir())
            names.append(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Appends what `more` read after what `reading` read, its indexes moved on.
void append(CalendarReading& reading, CalendarReading&& more)
{
    const auto filesBefore = std::int32_t(reading.files.size());
    const auto eventsBefore = std::int32_t(reading.events.size());
    reading.files += more.files;
    reading.unreadableFiles += more.unreadableFiles;
    for (CalendarEvent& event : more.events) {
        event.file += filesBefore;
        reading.events.push_back(std::move(event));
    }
    for (CalendarDay& day : more.days) {
        day.event += eventsBefore;
        reading.days.push_back(day);
    }
    for (CalendarFinding& finding : more.findings) {
        finding.file += filesBefore;
        reading.findings.push_back(std::move(finding));
    }
}

// A large folder is read on two threads, each half of its files: most of the time goes to
// parsing and expanding, which libical does for each calendar on its own.
constexpr qsizetype FilesWorthASecondThread = 64;

CalendarReading readFiles(const QStringList& files, const CalendarReadOptions& options)
{
    CalendarReading reading;
    if (files.size() < FilesWorthASecondThread) {
        for (const QString& file : files)
            readCalendarFile(file, options, reading);
        return reading;
    }
    const qsizetype half = files.size() / 2;
    std::thread firstHalf([&] {
        for (qsizetype i = 0; i < half; ++i)
            readCalendarFile(files[i], options, reading);
    });
    CalendarReading secondHalf;
    for (qsizetype i = half; i < files.size(); ++i)
        readCalendarFile(files[i], options, secondHalf);
    firstHalf.join();
    append(reading, std::move(secondHalf));
    return reading;
}

}  // namespace

bool isCalendarFileName(const QString& path)
{
    return path.endsWith(u".ics", Qt::CaseInsensitive);
}

CalendarReading readCalendars(const QString& path, const CalendarReadOptions& options)
{
    QStringList files;
    if (!QFileInfo(path).isDir()) {
        files.append(path);
    } else {
        const std::optional<QStringList> names = folderCalendars(path, options.mostFolderEntries);
        if (!names) {
            CalendarReading refused;
            refused.folderRefused = true;
            return refused;
        }
        const QString folder = path.endsWith(u'/') ? path : path + u'/';
        for (const QString& name : *names)
            files.append(folder + name);
    }
    const ReadingKey key = readingKey(files, options);
    if (std::optional<CalendarReading> known = readingCache::find(path, key))
        return std::move(*known);
    CalendarReading reading = readFiles(files, options);
    if (stampsSettled(key.stamps))
        readingCache::keep(path, key, reading);
    return reading;
}

}  // namespace pindor
