#pragma once

#include "icalendar/calendarexport.h"
#include "icalendar/calendarfile.h"
#include "icalendar/calendarfolder.h"
#include "messages/messages.h"
#include "settings/settings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace pindor {

// One export of the calendar: the evaluation it starts from (files, settings, today), the main
// file, the days it covers and how its events are written.
struct CalendarExport {
    EvaluationInput input;
    QString mainFile;
    ExportSpan span;
    CalendarOptions options;
};

// What the window's export and the kept calendar file hold: from today to the same day `Lookup`
// months later, without the built-in holidays, in the system's time zone. `stamp` is the events'
// DTSTAMP.
CalendarExport lookupExport(const Settings& settings, const QString& programDir,
                            const QString& mainFile, DayNumber today, const QDateTime& stamp);

// What the kept calendar folder holds: the events of lookupExport() over keptSpan() (a folder
// holds a file per event, and a large Lookup would fill it with thousands of files nobody looks
// at), each with its reminders when the settings send them along.
CalendarExport keptFolderExport(const Settings& settings, const QString& programDir,
                                const QString& mainFile, DayNumber today, const QDateTime& stamp);

// ErrIcsFile for the file or folder at `path` and the system's reason.
CatalogueMessage calendarWriteFailure(const QString& path, const QString& why);

struct ExportedCalendar {
    QByteArray text;
    QString path;                            // the file it was put into; empty for none
    std::optional<CalendarFileResult> file;  // how that went; empty without a file

    bool failed() const { return file && file->outcome == CalendarFileOutcome::Failed; }
    // How many events the calendar holds.
    int eventCount() const;
    // ErrIcsFile with the file and the system's reason, for the caller to report in its own way.
    CatalogueMessage failure() const;
};

// Evaluates the files for the days of `request`, makes the calendar and puts it into the file at
// `path` (see writeCalendarFile()); with an empty `path` the calendar is only made, for stdout.
// The evaluation's messages go to `effects`.
ExportedCalendar exportCalendar(const CalendarExport& request, const QString& path,
                                EvaluationEffects& effects);

struct PublishedFolder {
    QString path;  // the folder
    CalendarFolderResult result;

    bool failed() const { return result.outcome == CalendarFileOutcome::Failed; }
    // ErrIcsFile with the folder and the system's reason.
    CatalogueMessage failure() const { return calendarWriteFailure(path, result.error); }
};

// Evaluates the files for the days of `request` and keeps `folder` a calendar folder of the
// events (see writeCalendarFolder()). The evaluation's messages go to `effects`.
PublishedFolder publishCalendarFolder(const CalendarExport& request, const QString& folder,
                                      EvaluationEffects& effects);

}  // namespace pindor
