#pragma once

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCheckBox>
#include <QTest>
#include <functional>
#include <vector>

namespace pindor::testing_support {

// A way a user ticks a box: with the Space key, or with a screen reader's toggle action, which
// ticks it without a click.
struct TickWay {
    const char* what;
    std::function<void(QCheckBox*)> tick;
};

inline std::vector<TickWay> everyWayOfTicking()
{
    return {
        {"the Space key",
         [](QCheckBox* box) {
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Space);
         }},
        {"the toggle action",
         [](QCheckBox* box) {
             QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
             ASSERT_TRUE(face && face->actionInterface());
             face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
         }},
    };
}

}  // namespace pindor::testing_support
