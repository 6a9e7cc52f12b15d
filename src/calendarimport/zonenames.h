#pragma once

#include <QByteArrayView>

namespace pindor {

// Zone names are words of letters, digits and "_+-" joined by "/" ("America/Port-au-Prince",
// "Etc/GMT+5"): nothing else is handed on to be looked up as a file of the time zone data.
bool isZoneName(QByteArrayView id);

}  // namespace pindor
