#pragma once

// A test program whose widgets run at scale factor 2 on an offscreen screen of a given size.
// Call it while static objects are made, before the test environment creates the application:
//   const bool Scaled = testing_support::useScaledScreen("1280x900");

#include <QByteArray>
#include <QtGlobal>

namespace pindor::testing_support {

inline bool useScaledScreen(const char* screen)
{
    qputenv("QT_SCALE_FACTOR", "2");
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" PINDOR_TEST_DATA "/screens/") +
                                   screen + ".json");
    return true;
}

}  // namespace pindor::testing_support
