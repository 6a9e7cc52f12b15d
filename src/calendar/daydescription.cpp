/*
 * Builds the spoken description of one calendar day: the long date from formatDateTime, then the
 * names of the kinds marked on that day, joined by commas.
 */
#include "calendar/daydescription.h"

#include "calendar/dateformat.h"

#include <QStringList>
#include <array>
#include <utility>

namespace pindor {

namespace {

// In the order of the kinds.
const std::array<std::pair<TMarkType, const char16_t*>, 6> MarkNames = {{
    {mtAlways, u"jährlicher Termin"},
    {mtOnce, u"einmaliger Termin"},
    {mtPublicHoliday, u"Feiertag"},
    {mtSession, u"Zeitraum"},
    {mtRepeat, u"Wiederholung"},
    {mtExternal, u"Termin aus einer geladenen Datei"},
}};

}  // namespace

QString dayDescription(DayNumber day, TMarkTypeSet marks)
{
    const QString date =
        formatDateTime(QStringLiteral("dddd, dd. mmmm yyyy"), DateTime::fromDay(day));
    QStringList kinds;
    // Names follow the order of MarkNames, not the set, so the wording is the same however the
    // marks were added.
    for (const auto& [kind, name] : MarkNames) {
        if (marks.contains(kind))
            kinds << QString::fromUtf16(name);
    }
    // With no marks there is no trailing colon.
    return kinds.isEmpty() ? date : date + QStringLiteral(": ") + kinds.join(QStringLiteral(", "));
}

}  // namespace pindor
