#include "calendarsource.h"

#include "icalendar/ownevents.h"
#include "icalevents.h"
#include "readingcache.h"
#include "text/regularfile.h"
#include "text/twohalves.h"

#include <dirent.h>
#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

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
    if (bytes.isValidUtf8())
        return {std::move(bytes), std::nullopt};
    QByteArray utf8 = QString::fromUtf8(bytes).toUtf8();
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
                      CalendarReading& reading, FileStamp& stamp)
{
    std::optional<QByteArray> bytes = readRegularFile(path, MaxCalendarFileBytes, &stamp);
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

// Whether a folder's entry is a folder or a link to one; the entry's type from the listing saves
// a stat() for each file.
bool isFolderEntry(DIR* listing, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return entry.d_type == DT_DIR;
    struct stat info {};
    return ::fstatat(dirfd(listing), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

// The calendar files of a folder in the order of their names; nothing when it has too many
// entries. A folder that cannot be listed has none.
std::optional<QStringList> folderCalendars(const QString& folder, int mostEntries)
{
    QStringList names;
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return names;
    int entries = 0;
    bool tooMany = false;
    // Broken links, FIFOs and devices are listed too: the reader refuses them one by one.
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == u"." || name == u"..")
            continue;
        if (++entries > mostEntries) {
            tooMany = true;
            break;
        }
        if (isCalendarFileName(name) && !name.startsWith(u'.') && !isOwnEventFileName(name) &&
            !isFolderEntry(listing, *entry))
            names.append(name);
    }
    ::closedir(listing);
    if (tooMany)
        return std::nullopt;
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

// `stamps` gets the stamp of each file as it was read.
CalendarReading readFiles(const QStringList& files, const CalendarReadOptions& options,
                          std::vector<FileStamp>& stamps)
{
    CalendarReading halves[2];
    stamps.assign(std::size_t(files.size()), {});
    inTwoHalves(files.size(), [&](qsizetype begin, qsizetype end, int half) {
        for (qsizetype i = begin; i < end; ++i)
            readCalendarFile(files[i], options, halves[half], stamps[std::size_t(i)]);
    });
    append(halves[0], std::move(halves[1]));
    return std::move(halves[0]);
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
    std::vector<FileStamp> stamps;
    CalendarReading reading = readFiles(files, options, stamps);
    if (stampsSettled(stamps))
        readingCache::keep(path, key, stamps, reading);
    return reading;
}

}  // namespace pindor
