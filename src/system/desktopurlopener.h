#pragma once

#include "effects.h"

namespace pindor {

// Links go to the desktop's own handler (xdg-open and the like); a failure is ignored.
class DesktopUrlOpener : public UrlOpener {
  public:
    void openUrl(const QUrl& url) override;
};

}  // namespace pindor
