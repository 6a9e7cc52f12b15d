#pragma once

// One QApplication for a whole test program of widget tests, created before the first test and
// deleted after the last. Including this header registers it with GoogleTest (once per program,
// however many files include it). Its font, the desktop's font the window starts from, is the
// one the window was designed for (Arial 8 pt, Liberation Sans where Arial is missing), so
// sizes do not depend on the machine; a test of another desktop font sets its own.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFont>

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
        QApplication::setFont(designFont());
    }

    static QFont designFont() { return QFont(QStringLiteral("Arial"), 8); }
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
