#pragma once

#include <QStringView>

namespace pindor {

// Pindor names each event file it publishes into a calendar folder after the event's UID, and every
// UID it makes ends in "@pindor" (EventUids). Files with other names belong to someone else (an
// event a phone synced into the folder): they are never touched when publishing, and they are the
// only ones read when the folder is loaded as a calendar.
inline bool isOwnEventFileName(QStringView fileName)
{
    return fileName.endsWith(u"@pindor.ics", Qt::CaseInsensitive);
}

}  // namespace pindor
