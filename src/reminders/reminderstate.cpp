/*
 * Keeps the scheduler's memory on disk as JSON: serializeState writes the handled and silent
 * moments and the records, newest first and cut to a byte limit, and parseState reads them back.
 * ReminderStateFile loads and saves that file under the XDG state folder. Moments are stored in
 * UTC and read back in local time. prune drops records whose reminder lies more than keepDays
 * before handledUntil, except pending snoozes.
 */
#include "reminders/reminderstate.h"

#include "calendar/dates.h"
#include "system/xdgplaces.h"
#include "text/filewrite.h"
#include "text/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <utility>

namespace pindor {

namespace {

constexpr int StateVersion = 1;

// Reverses reminderKindName by trying each kind; an unknown name gives nullopt, which makes
// recordFrom drop the record.
std::optional<ReminderKind> kindFromName(const QString& name)
{
    for (const ReminderKind kind :
         {ReminderKind::Timed, ReminderKind::AllDay, ReminderKind::Birthday, ReminderKind::Holiday,
          ReminderKind::ClockChange}) {
        if (name == reminderKindName(kind))
            return kind;
    }
    return std::nullopt;
}

QString momentText(const QDateTime& moment)
{
    // An invalid moment is written as an empty string, which momentFrom reads back as invalid.
    return moment.isValid() ? moment.toUTC().toString(Qt::ISODate) : QString();
}

QDateTime momentFrom(const QJsonValue& value)
{
    const QDateTime moment = QDateTime::fromString(value.toString(), Qt::ISODate);
    return moment.isValid() ? moment.toLocalTime() : QDateTime();
}

QJsonObject recordObject(const ReminderRecord& record)
{
    const Reminder& r = record.reminder;
    QJsonObject object{
        {QStringLiteral("id"), r.id},
        {QStringLiteral("due"), momentText(r.due)},
        {QStringLiteral("date"), qdateFromDayNumber(r.date).toString(Qt::ISODate)},
        {QStringLiteral("minute"), r.minuteOfDay},
        {QStringLiteral("kind"), reminderKindName(r.kind)},
        {QStringLiteral("text"), r.text},
        {QStringLiteral("announced"), record.announced},
        {QStringLiteral("acknowledged"), record.acknowledged},
    };
    if (record.snoozedUntil.isValid())
        object.insert(QStringLiteral("snoozedUntil"), momentText(record.snoozedUntil));
    if (!record.notification.isEmpty())
        object.insert(QStringLiteral("notification"), record.notification);
    return object;
}

std::optional<ReminderRecord> recordFrom(const QJsonObject& object)
{
    ReminderRecord record;
    Reminder& r = record.reminder;
    r.id = object.value(QStringLiteral("id")).toString();
    r.due = momentFrom(object.value(QStringLiteral("due")));
    const QDate date =
        QDate::fromString(object.value(QStringLiteral("date")).toString(), Qt::ISODate);
    const auto kind = kindFromName(object.value(QStringLiteral("kind")).toString());
    // A record needs an id, a due moment, a date and a known kind; the other fields fall back to
    // -1 for the minute, false for the flags and empty text and notification.
    if (r.id.isEmpty() || !r.due.isValid() || !date.isValid() || !kind)
        return std::nullopt;
    r.date = dayNumberFromQDate(date);
    r.minuteOfDay = object.value(QStringLiteral("minute")).toInt(-1);
    r.kind = *kind;
    r.text = object.value(QStringLiteral("text")).toString();
    record.announced = object.value(QStringLiteral("announced")).toBool();
    record.acknowledged = object.value(QStringLiteral("acknowledged")).toBool();
    record.snoozedUntil = momentFrom(object.value(QStringLiteral("snoozedUntil")));
    record.notification = object.value(QStringLiteral("notification")).toString();
    return record;
}

}  // namespace

void ReminderState::prune(int keepDays)
{
    if (!handledUntil.isValid())
        return;
    // With handledUntil on the 10th at 12:00 and keepDays 2, records due before the 8th at 12:00
    // go, unless their snooze is pending, since announceDue and nextDue find snoozes only in the
    // records.
    const QDateTime limit = handledUntil.addDays(-keepDays);
    std::erase_if(records, [&](const auto& entry) {
        const ReminderRecord& record = entry.second;
        const bool snoozePending = record.snoozedUntil.isValid() && !record.acknowledged;
        return record.reminder.due < limit && !snoozePending;
    });
}

QByteArray serializeState(const ReminderState& state, qint64 maxBytes)
{
    QJsonObject root{
        {QStringLiteral("version"), StateVersion},
        {QStringLiteral("handledUntil"), momentText(state.handledUntil)},
    };
    if (state.silentUntil.isValid())
        root.insert(QStringLiteral("silentUntil"), momentText(state.silentUntil));
    const auto compact = [](const QJsonObject& object) {
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    };

    // The newest records first, as many as fit beside the rest of the file (a comma each).
    std::vector<const ReminderRecord*> newestFirst;
    for (const auto& [id, record] : state.records)
        newestFirst.push_back(&record);
    // Newest due first, so that when the byte limit cuts, the oldest records are lost; the stable
    // sort keeps equal moments in map order.
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const ReminderRecord* a, const ReminderRecord* b) {
                         return b->reminder.due < a->reminder.due;
                     });
    // Put together by hand, so that the records are in the file as they were measured.
    QByteArray text = compact(root);
    // The compact root always ends in '}'; removing it lets the reminders array follow, with the
    // closing "]}" counted into size beforehand.
    text.chop(1);  // '}'
    text += ",\"reminders\":[";
    qint64 size = text.size() + 2;  // "]}"
    QList<QByteArray> kept;
    for (const ReminderRecord* record : newestFirst) {
        QByteArray bytes = compact(recordObject(*record));
        // Each record is counted with one comma, so the written text, which has one comma fewer,
        // stays within maxBytes.
        size += bytes.size() + 1;
        // The first record that does not fit ends the loop, so smaller, older records after it are
        // not tried.
        if (size > maxBytes)
            break;
        kept.push_back(std::move(bytes));
    }
    text += kept.join(',') + "]}";
    return text;
}

std::optional<ReminderState> parseState(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // A file of another version is rejected as a whole; load then reports it unreadable and starts
    // from an empty state.
    if (root.value(QStringLiteral("version")).toInt() != StateVersion)
        return std::nullopt;
    ReminderState state;
    // A missing handledUntil reads as invalid, which the scheduler takes as its first run.
    state.handledUntil = momentFrom(root.value(QStringLiteral("handledUntil")));
    state.silentUntil = momentFrom(root.value(QStringLiteral("silentUntil")));
    for (const QJsonValue& value : root.value(QStringLiteral("reminders")).toArray()) {
        // A record this version cannot read is dropped; the others still count.
        if (auto record = recordFrom(value.toObject()))
            state.records[record->reminder.id] = std::move(*record);
    }
    return state;
}

QString ReminderStateFile::defaultPath()
{
    const QString base = XdgPlaces(QProcessEnvironment::systemEnvironment()).stateHome();
    // Without a state folder the path stays empty, and save then refuses with a message.
    return base.isEmpty() ? QString() : base + QStringLiteral("/pindor/reminders.json");
}

ReminderState ReminderStateFile::load(bool* unreadable) const
{
    if (unreadable)
        *unreadable = false;
    // A missing file is no error: the state is empty and unreadable stays false.
    if (!QFile::exists(path_))
        return {};
    std::optional<ReminderState> state;
    // A file that cannot be read within MaxStateBytes or not parsed gives an empty state and sets
    // unreadable.
    if (const auto bytes = readRegularFile(path_, MaxStateBytes))
        state = parseState(*bytes);
    if (!state && unreadable)
        *unreadable = true;
    return state.value_or(ReminderState{});
}

bool ReminderStateFile::save(const ReminderState& state, QString& error) const
{
    if (path_.isEmpty()) {
        error = QStringLiteral("kein Ordner für den Zustand (weder XDG_STATE_HOME noch HOME)");
        return false;
    }
    // A path refusedAsTarget objects to is not written; its reason becomes the error.
    if (const auto refused = refusedAsTarget(path_)) {
        error = *refused;
        return false;
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("der Ordner %1 lässt sich nicht anlegen").arg(folder);
        return false;
    }
    // replaceFile writes the serialized state, and its result and error text are passed on.
    return replaceFile(path_, serializeState(state), error);
}

bool ReminderStateFile::save(const ReminderState& state) const
{
    // The error text is dropped; only success or failure is reported.
    QString ignored;
    return save(state, ignored);
}

}  // namespace pindor
