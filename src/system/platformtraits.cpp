/*
 * Derives window placement and beep support from the name of Qt's platform plugin.
 */
#include "system/platformtraits.h"

namespace pindor {

PlatformTraits platformTraits(QStringView platformName)
{
    // "wayland", "wayland-egl", "wayland-xcomposite-glx", ...
    const bool wayland = platformName.startsWith(u"wayland");
    // Only these three exact names beep; offscreen, minimal and every Wayland variant do not.
    const bool systemBeep =
        platformName == u"xcb" || platformName == u"windows" || platformName == u"cocoa";
    return {.placesWindows = !wayland, .beeps = systemBeep};
}

}  // namespace pindor
