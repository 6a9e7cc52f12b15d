/*
 * Hands each link to QDesktopServices::openUrl and drops its boolean result.
 */
#include "desktopurlopener.h"

#include <QDesktopServices>

namespace pindor {

void DesktopUrlOpener::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

}  // namespace pindor
