#pragma once

#include <QStringView>

namespace pindor {

// What the window system lets the program do, by the name of Qt's platform plugin
// (QGuiApplication::platformName(): "xcb", "wayland", "offscreen", ...).
struct PlatformTraits {
    // A window can be placed and learns where it is (X11). A Wayland client can do neither: Qt
    // reports the offset of its own decoration (-3, -30) as the window's position.
    bool placesWindows = true;
    // QApplication::beep() sounds (X11's bell). Qt's Wayland plugin, like the virtual
    // platforms, has no beep.
    bool beeps = true;
};

PlatformTraits platformTraits(QStringView platformName);

}  // namespace pindor
