#pragma once

// One QApplication for a whole test program of widget tests, created before the first test and
// deleted after the last. Including this header registers it with GoogleTest (once per program,
// however many files include it).

#include <gtest/gtest.h>
#include <QApplication>

namespace pindor::testing_support {

class QtApplicationEnvironment : public testing::Environment {
  public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "pindor_widget_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
    }

  private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] inline testing::Environment* const qtApplicationEnvironment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace pindor::testing_support
