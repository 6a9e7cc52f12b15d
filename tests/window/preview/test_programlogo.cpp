// The program logo: a click or Space/Enter with the focus on it reports a click; a press dragged
// off the logo does not.
#include "support/qtapplicationenvironment.h"
#include "window/preview/programlogo.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

using namespace pindor;

TEST(ProgramLogo, ShowsTheIconInBothDrawnSizes)
{
    ProgramLogo logo;
    EXPECT_EQ(logo.objectName(), "ProgLogo");
    EXPECT_FALSE(logo.accessibleName().isEmpty());
    EXPECT_FALSE(logo.pixmap().isNull());
    // Both sizes must be present in the icon itself, not only in the pixmap shown on the label.
    const QList<QSize> sizes = programIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
    EXPECT_TRUE(sizes.contains(QSize(128, 128)));
}

TEST(ProgramLogo, ClicksAndKeysReportAClick)
{
    ProgramLogo logo;
    logo.show();
    QSignalSpy clicked(&logo, &ProgramLogo::clicked);
    QTest::mouseClick(&logo, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // A right click does not count, so the count stays at 1.
    QTest::mouseClick(&logo, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(&logo, Qt::Key_Space);
    QTest::keyClick(&logo, Qt::Key_Return);
    // Space and Return each report one click: 1 + 2 = 3.
    EXPECT_EQ(clicked.count(), 3);
    // Other keys are ignored.
    QTest::keyClick(&logo, Qt::Key_A);
    EXPECT_EQ(clicked.count(), 3);
}

TEST(ProgramLogo, APressReleasedOutsideIsNoClick)
{
    ProgramLogo logo;
    logo.show();
    QSignalSpy clicked(&logo, &ProgramLogo::clicked);
    QTest::mousePress(&logo, Qt::LeftButton);
    // The release lands 10 pixels past the right edge. A press that ends outside the logo must not
    // emit clicked.
    QTest::mouseRelease(&logo, Qt::LeftButton, {}, QPoint(logo.width() + 10, 1));
    EXPECT_EQ(clicked.count(), 0);
}
