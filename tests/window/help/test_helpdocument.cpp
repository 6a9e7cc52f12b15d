// The help document's includes, anchor look-up and link kinds, without a widget.
#include "window/help/helpdocument.h"

#include <gtest/gtest.h>

using namespace pindor;

namespace {

TEST(HelpIncludes, LastIsTheYearAndEveryOtherCommandNothing)
{
    // Only the exact name "Last" yields the year, padded to four digits, so 987 gives "0987";
    // "last" in lower case and any other name yield nothing.
    EXPECT_EQ(helpIncludeText(u"Last", 2026), "2026");
    EXPECT_EQ(helpIncludeText(u"Last", 987), "0987");
    EXPECT_EQ(helpIncludeText(u"Other", 2026), "");
    EXPECT_EQ(helpIncludeText(u"last", 2026), "");
}

TEST(HelpIncludes, ReplacesEveryIncludeAndLeavesOtherComments)
{
    // Each include is replaced whether or not a space precedes its closing; unknown commands
    // vanish, and comments without '#' stay.
    EXPECT_EQ(expandHelpIncludes("<p>Stand <!--#Last -->, bis <!--#Last-->.</p>", 2026),
              "<p>Stand 2026, bis 2026.</p>");
    EXPECT_EQ(expandHelpIncludes("a<!--#Version 3 -->b<!-- plain -->c", 2026), "ab<!-- plain -->c");
    EXPECT_EQ(expandHelpIncludes("no include", 2026), "no include");
}

TEST(HelpAnchors, NamedAfterTheContext)
{
    EXPECT_EQ(helpAnchorName(1020), "H1020");
    EXPECT_EQ(helpAnchorName(1), "H1");
}

TEST(HelpAnchors, MatchIgnoresCaseAndALeadingNumberSign)
{
    const QStringList anchors{"H100", "h1", "H1020", "Format"};
    EXPECT_EQ(matchAnchor(anchors, "H1"), "h1");
    EXPECT_EQ(matchAnchor(anchors, "#h1020"), "H1020");
    EXPECT_EQ(matchAnchor(anchors, "format"), "Format");
    // Whole names only: "H10" finds nothing although "H100" and "H1020" begin with it, and an
    // empty name finds nothing.
    EXPECT_EQ(matchAnchor(anchors, "H10"), "");
    EXPECT_EQ(matchAnchor(anchors, ""), "");
}

TEST(HelpLinks, WebAndMailLinksLeaveTheDocument)
{
    EXPECT_TRUE(isExternalLink(QUrl("http://example.org/")));
    EXPECT_TRUE(isExternalLink(QUrl("https://www.freedesktop.org/")));
    EXPECT_TRUE(isExternalLink(QUrl("mailto:someone@example.org")));
    // A bare fragment and a file name with a fragment both count as links within the document.
    EXPECT_FALSE(isExternalLink(QUrl("#H3070")));
    EXPECT_FALSE(isExternalLink(QUrl("nixda.html#H3070")));
}

}  // namespace
