// The print dialog's tab "Seiten", never shown in a dialog: the month is chosen first, a number
// of months only with "Mehrere Monate", and each choice is reached by keyboard and named.
#include "support/qtapplicationenvironment.h"
#include "system/qtprintdialogs.h"

#include <gtest/gtest.h>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace pindor;

TEST(PrintPagesChoice, TheMonthComesFirstAndTheCountOnlyWithSeveralMonths)
{
    PrintPagesChoice choice(PrintOptions{});
    EXPECT_EQ(choice.windowTitle(), "Seiten");
    EXPECT_EQ(choice.options().pages, PrintedPages::Month);
    auto* count = choice.findChild<QSpinBox*>("PrintMonthCount");
    ASSERT_NE(count, nullptr);
    EXPECT_FALSE(count->isEnabled());

    choice.findChild<QRadioButton*>("PrintMonths")->click();
    EXPECT_TRUE(count->isEnabled());
    count->setValue(12);
    EXPECT_EQ(choice.options().pages, PrintedPages::Months);
    EXPECT_EQ(choice.options().months, 12);

    choice.findChild<QRadioButton*>("PrintList")->click();
    EXPECT_EQ(choice.options().pages, PrintedPages::List);
    EXPECT_FALSE(count->isEnabled());
}

TEST(PrintPagesChoice, EveryChoiceHasANameAndTakesTheKeyboard)
{
    PrintPagesChoice choice(PrintOptions{PrintedPages::Months, 6});
    EXPECT_EQ(choice.findChild<QSpinBox*>("PrintMonthCount")->value(), 6);
    for (QWidget* control : choice.findChildren<QWidget*>()) {
        if (!qobject_cast<QRadioButton*>(control) && !qobject_cast<QSpinBox*>(control))
            continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0) << control->objectName().toStdString();
    }
}
