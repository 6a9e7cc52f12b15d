#pragma once

#include "calendar/datetime.h"
#include "messages/messages.h"
#include "profile/keptcalendar.h"
#include "settings/settings.h"

#include <QDateTime>
#include <optional>

namespace pindor {

// The calendar folder the settings keep up to date ([iCalendar] FolderActive and Folder, relative
// to the program directory), for a sync tool to take to a CalDAV server. The window and the
// reminder service both keep it after each of their evaluations, as they keep the calendar file.
class KeptCalendarFolder {
  public:
    // Publishes the events of keptFolderExport() into the settings' folder, writing only the
    // files whose event changed; nothing when the setting is off. A folder that cannot be written
    // gives ErrIcsFile, once: every evaluation tries again, and the same failure is not told
    // again until a publish succeeded.
    std::optional<CatalogueMessage> update(const Settings& settings, const QString& programDir,
                                           const QString& terminFile, DayNumber today,
                                           const QDateTime& stamp);

  private:
    FailureToldOnce failures_;
};

}  // namespace pindor
