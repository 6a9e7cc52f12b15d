#pragma once

#include "calendar/datetime.h"
#include "messages/messages.h"
#include "settings/settings.h"

#include <QDateTime>
#include <optional>

namespace pindor {

// The failure of a calendar output kept after every evaluation, told once: the same failure is
// not told again until a write succeeded.
class FailureToldOnce {
  public:
    // `failure` (empty after a success) as the caller tells it; `key` names the output and the
    // reason.
    std::optional<CatalogueMessage> tell(std::optional<CatalogueMessage> failure,
                                         const QString& key);

  private:
    QString lastFailure_;
};

// The calendar file the settings keep up to date ([iCalendar] Active and Path, relative to the
// program directory). The window and the reminder service both write it after each of their
// evaluations, so for the same files, settings and day it holds the same calendar whichever
// wrote it last.
class KeptCalendarFile {
  public:
    // Writes the calendar of lookupExport(), over keptSpan(), into the settings' file when its
    // content changed; nothing when the setting is off. A file that cannot be written gives
    // ErrIcsFile, once: every evaluation tries again, and the same failure is not told again until
    // a write succeeded.
    std::optional<CatalogueMessage> update(const Settings& settings, const QString& programDir,
                                           const QString& terminFile, DayNumber today,
                                           const QDateTime& stamp);

  private:
    FailureToldOnce failures_;
};

}  // namespace pindor
