// The window with a 14 pt desktop font on a screen with room to spare (1280 x 900): the
// configuration's open panel shows all of its controls instead of scrolling in a strip.
#include "support/windowfixture.h"
#include "window/configuration/configurationtab.h"

#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolBox>

using namespace pindor;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

// Before the application is created by the test environment.
const bool RoomyScreen = [] {
    // The offscreen platform reads its screens from the file named after "configfile=", so this
    // value gives the window a 1280 x 900 screen with room to spare.
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=" PINDOR_TEST_DATA "/screens/1280x900.json"));
    return true;
}();

class LargeFontTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(RoomyScreen);
        WindowFixture::SetUp();
        writeAll(programDir + "Pindor.ini", "10.05.2012! Termin\r\n");
        // The settings are written before the 14 pt font is set, and open() later builds the
        // window with that larger font.
        writeSettings();
        QFont large = QApplication::font();
        large.setPointSize(14);
        QApplication::setFont(large);
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        // The design's font is restored after the fixture has torn the window down, so later tests
        // start from the design's font again.
        QApplication::setFont(testing_support::QtApplicationEnvironment::designFont());
    }
};

}  // namespace

TEST_F(LargeFontTest, EachOpenPanelShowsWholeWhereTheScreenHasRoom)
{
    TTermine& w = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    clickTab(QStringLiteral("Konfiguration"));
    auto* panels = child<QToolBox>("kfPanels");
    const QList<QAbstractButton*> headers = panels->findChildren<QAbstractButton*>(
        QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly);
    // Each toolbox page has one header button as a direct child, so equal counts mean the loop
    // visits every panel.
    ASSERT_EQ(headers.size(), panels->count());
    for (QAbstractButton* header : headers) {
        SCOPED_TRACE(header->text().toStdString());
        QTest::mouseClick(header, Qt::LeftButton, {}, header->rect().center());
        // Waiting and processing events lets the toolbox switch and lay out the new panel before
        // it is measured.
        QTest::qWait(50);
        QApplication::processEvents();
        QWidget* panel = panels->currentWidget();
        // The panel's parent is the scroll area's viewport, and the viewport's parent is the
        // scroll area itself.
        auto* area = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
        ASSERT_NE(area, nullptr);
        // A viewport at least as tall as the panel's size hint means the panel needs no scrolling.
        EXPECT_GE(area->viewport()->height(), panel->sizeHint().height());
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.geometry()));
    }
}
