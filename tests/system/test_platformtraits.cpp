// What each of Qt's platform plugins lets the program do with its window and its beeps.
#include "system/platformtraits.h"

#include <gtest/gtest.h>
#include <QString>

using namespace pindor;

// Only xcb both places windows and beeps; every wayland variant does neither, and offscreen and
// eglfs place windows without beeping.
TEST(PlatformTraits, WaylandNeitherPlacesWindowsNorBeeps)
{
    struct Case {
        const char16_t* platform;
        bool placesWindows;
        bool beeps;
    };
    const Case cases[] = {
        {u"xcb", true, true},           {u"wayland", false, false},
        {u"wayland-egl", false, false}, {u"wayland-xcomposite-glx", false, false},
        {u"offscreen", true, false},    {u"eglfs", true, false},
    };
    for (const Case& c : cases) {
        const PlatformTraits traits = platformTraits(c.platform);
        // The platform name goes with each failure, so a failing case can be told apart from the
        // others.
        EXPECT_EQ(traits.placesWindows, c.placesWindows)
            << QStringView(c.platform).toString().toStdString();
        EXPECT_EQ(traits.beeps, c.beeps) << QStringView(c.platform).toString().toStdString();
    }
}
