// The help page on its own, without the main window: what its buttons, its slider and the links
// of its document do, through real clicks and keys.
#include "calendar/dates.h"
#include "support/manualclock.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingeffects.h"
#include "window/help/helpbrowser.h"
#include "window/help/helpcontexts.h"
#include "window/help/helppage.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace pindor;

namespace {

// Builds the help page alone, with a fixed clock and recorders for sounds and opened URLs, so the
// page's effects can be read back from them.
class HelpPageTest : public testing::Test {
  protected:
    void SetUp() override
    {
        // The clock is set before the first showing, which loads the document.
        clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
        page.resize(700, 560);
        page.show();
        QApplication::processEvents();
        viewer = page.findChild<HelpBrowser*>(QStringLiteral("HilfeHTML"));
        ASSERT_NE(viewer, nullptr);
    }

    // A missing name is reported as a failure and the null pointer is still returned.
    template <typename T>
    T* child(const char* name)
    {
        T* widget = page.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    ManualClock clock;
    RecordingSounds sounds;
    RecordingUrls urls;
    // Declared after the clock and the recorders it is given, so they are built before the page
    // and destroyed after it.
    HelpPage page{clock, sounds, urls};
    HelpBrowser* viewer = nullptr;
};

TEST_F(HelpPageTest, FirstShowingLoadsTheDocumentAndTheContentsButtonAsksForTheContents)
{
    // Loaded by the showing in SetUp, with icons on the three navigation buttons.
    EXPECT_TRUE(viewer->isLoaded());
    for (const char* button : {"hlpback", "hlpNext", "btInhalt"})
        EXPECT_FALSE(child<QToolButton>(button)->icon().isNull()) << button;
    QSignalSpy requests(&page, &HelpPage::helpRequested);
    QTest::mouseClick(child<QToolButton>("btInhalt"), Qt::LeftButton);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toInt(), int(HelpTopic::Contents));
}

TEST_F(HelpPageTest, TheSliderMovesTheDocumentsFontByItsPoints)
{
    QSlider* slider = child<QSlider>("hfonttrack");
    const qreal base = viewer->font().pointSizeF();
    struct Step {
        Qt::Key key;
        int position;
    };
    // Each key with the slider position it must reach; Home and End go to the ends of the slider's
    // range.
    const Step steps[] = {{Qt::Key_Right, 1},
                          {Qt::Key_Right, 2},
                          {Qt::Key_Left, 1},
                          {Qt::Key_Home, slider->minimum()},
                          {Qt::Key_End, slider->maximum()}};
    for (const Step& step : steps) {
        QTest::keyClick(slider, step.key);
        ASSERT_EQ(slider->value(), step.position);
        // The font must have moved from the starting size by as many points as the slider's
        // position, give or take half a point.
        EXPECT_NEAR(viewer->font().pointSizeF() - base, step.position, 0.51)
            << "at position " << step.position;
    }
}

TEST_F(HelpPageTest, LinksOutOfTheDocumentGoToTheDesktopAndThoseWithinStayInIt)
{
    struct LinkCase {
        const char* url;
        bool external;
    };
    const LinkCase cases[] = {{"https://example.org/pindor", true},
                              {"mailto:someone@example.org", true},
                              {"#H1020", false}};
    // The recorders are cleared each round so that only this link's effects are counted: an
    // external link must open exactly its URL with one sound event, and an internal one opens
    // nothing and moves the viewer to its fragment.
    for (const LinkCase& c : cases) {
        urls.opened.clear();
        sounds.events.clear();
        // Called directly, without a click on the viewer.
        page.HilfeHTMLHotSpotTargetClick(QUrl(QString::fromLatin1(c.url)));
        if (c.external) {
            ASSERT_EQ(urls.opened.size(), 1u) << c.url;
            EXPECT_EQ(urls.opened.front(), QUrl(QString::fromLatin1(c.url)));
            EXPECT_EQ(sounds.events.size(), 1u) << c.url;
        } else {
            EXPECT_TRUE(urls.opened.empty()) << c.url;
            EXPECT_EQ(viewer->source().fragment(), QStringLiteral("H1020"));
        }
    }
}

}  // namespace
