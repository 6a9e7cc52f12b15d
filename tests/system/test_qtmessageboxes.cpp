// The message box that is shown for a message: title, icon, button and text, built but never
// shown.
#include "support/qtapplicationenvironment.h"
#include "system/qtmessageboxes.h"

#include <gtest/gtest.h>

using namespace pindor;

namespace {

// Pairs a message kind with the icon its box must show.
struct KindCase {
    MessageKind kind;
    QMessageBox::Icon icon;
};

// Lets gtest name a failing parameter by the kind's number rather than by its raw bytes.
void PrintTo(const KindCase& kindCase, std::ostream* out)
{
    *out << "kind " << int(kindCase.kind);
}

class MessageBoxKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(MessageBoxKindTest, HasTheIconOfItsKindAndOneOkButton)
{
    const auto box = createMessageBox(GetParam().kind, "Text", nullptr);

    EXPECT_EQ(box->icon(), GetParam().icon);
    EXPECT_EQ(box->windowTitle(), "Pindor");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    // Checks both the standard-button flags and the button count, so no extra button slips in.
    EXPECT_EQ(box->buttons().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxKindTest,
                         testing::Values(KindCase{MessageKind::Error, QMessageBox::Critical},
                                         KindCase{MessageKind::Warning, QMessageBox::Warning},
                                         KindCase{MessageKind::Information,
                                                  QMessageBox::Information}));

TEST(MessageBox, BreaksLinesOnceAtEachLineBreakOfTheMessage)
{
    const auto box =
        createMessageBox(MessageKind::Error, "Erste Zeile\n\r\n\rDritte\r\nVierte", nullptr);
    // The sequence \n\r\n\r is read as two \n\r pairs, giving two breaks and an empty line
    // between, and \r\n gives one break, so no pair is split into two breaks.
    EXPECT_EQ(box->text(), "Erste Zeile\n\nDritte\nVierte");
}

TEST(MessageBox, ShowsMarkupAsPlainText)
{
    const auto box = createMessageBox(MessageKind::Warning, "<b>C:\\neu\\Termine.ini</b>", nullptr);
    // Plain text keeps the tags and backslashes of the message visible as they were written.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), "<b>C:\\neu\\Termine.ini</b>");
}

TEST(MessageBox, BelongsToTheGivenWindow)
{
    QWidget window;
    const auto box = createMessageBox(MessageKind::Information, "Text", &window);
    EXPECT_EQ(box->parentWidget(), &window);
}

}  // namespace
