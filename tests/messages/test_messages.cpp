// The message catalogue and RCFiller, the formatter every message goes through.
#include "messages/messages.h"

#include <gtest/gtest.h>

using namespace pindor;

// RCFiller replaces each %s with the next argument in order, and each backslash-n mark in the text
// with "\n\r". Arguments go in as they are, so backslashes and %s inside them are left alone.
TEST(RCFiller, LineBreaksAndPlaceholders)
{
    struct Case {
        const char* name;
        QString text;
        QStringList args;
        QString expected;
    };
    // Further rules shown by the cases: "%%" gives one "%", a "%" followed by neither s nor %
    // stays, and a %s with no argument left becomes nothing, so "[%s]" with no arguments gives
    // "[]".
    const Case cases[] = {
        {"two breaks", QStringLiteral("a\\n\\nb"), {}, QStringLiteral("a\n\r\n\rb")},
        {"no argument", QStringLiteral("Heute:"), {}, QStringLiteral("Heute:")},
        {"arguments in order",
         QStringLiteral("%s Termine vom %s bis %s ( %s Tage)"),
         {"3", "01.01.2024", "31.01.2024", "30"},
         QStringLiteral("3 Termine vom 01.01.2024 bis 31.01.2024 ( 30 Tage)")},
        {"backslash-n in an argument stays",
         QStringLiteral("Parameter\\n%s\\nfehlt"),
         {QStringLiteral("LOAD=C:\\neu\\termine.ini")},
         QStringLiteral("Parameter\n\rLOAD=C:\\neu\\termine.ini\n\rfehlt")},
        {"%s in an argument stays",
         QStringLiteral("%s und %s"),
         {"%s", "b"},
         QStringLiteral("%s und b")},
        {"missing argument shows nothing", QStringLiteral("[%s]"), {}, QStringLiteral("[]")},
        {"percent sign", QStringLiteral("100%% von %s"), {"x"}, QStringLiteral("100% von x")},
        {"lone percent", QStringLiteral("50% "), {}, QStringLiteral("50% ")},
    };
    // The case name is streamed so that a failure says which case broke.
    for (const Case& c : cases)
        EXPECT_EQ(RCFiller(c.text, c.args), c.expected) << c.name;
}

// messageText gives the catalogue text raw, with its backslash-n marks still in place. loadMessage
// fills the placeholders and turns each mark into "\n\r", as the pair of ErrPFile checks shows.
TEST(Messages, TextsKeepTheirMarksUntilShown)
{
    EXPECT_EQ(messageText(u"ErrFile"), QStringLiteral("Die Termindatei wurde nicht gefunden!"));
    EXPECT_EQ(
        messageText(u"ErrPFile"),
        QString::fromUtf8("Die im Parameter\\n%s\\nangegebene Datei wurde nicht gefunden.\\nBitte "
                          "korrigieren Sie den Eintrag.\\n\\n(Ein Rechtsklick auf die Terminliste "
                          "im Reiter „Vorschau“\\nöffnet die Datei mit dem Eintrag.)"));
    EXPECT_EQ(
        loadMessage(u"ErrPFile", {QStringLiteral("LOAD=/tmp/neu.ini")}),
        QString::fromUtf8("Die im Parameter\n\rLOAD=/tmp/neu.ini\n\rangegebene Datei wurde nicht "
                          "gefunden.\n\rBitte korrigieren Sie den Eintrag.\n\r\n\r(Ein Rechtsklick "
                          "auf die Terminliste im Reiter „Vorschau“\n\röffnet die Datei mit dem "
                          "Eintrag.)"));
    // Double blanks and inner quotes are part of the texts.
    EXPECT_TRUE(messageText(u"ErrNoSun")
                    .startsWith(u"Mit den gegebenen Koordinaten kann keine  Berechnung\\n"));
    EXPECT_TRUE(messageText(u"HXNoKF").contains(u"Parameter \"ConfigHidden\" \\nmanuell"));
    // loadMessage also works with no argument list at all, as the last two checks show.
    EXPECT_EQ(loadMessage(u"HLookup", {QStringLiteral("6")}), QStringLiteral("Anzeigebereich ± 6"));
    EXPECT_EQ(loadMessage(u"HXDateFormat"), QStringLiteral("dddd, dd. mmmm yyyy"));
    EXPECT_EQ(loadMessage(u"TUMorgen"), QStringLiteral(">> Übermorgen:"));
}

// Each catalogue message carries a kind that decides its icon. Errors, warnings and information
// all occur, e.g. LAutoOK is Information while LAutoNo is Error.
TEST(Messages, KindsGiveTheIcon)
{
    struct Case {
        const char16_t* id;
        MessageKind kind;
    };
    const Case cases[] = {
        {u"ErrNoSun", MessageKind::Error},        {u"ErrFile", MessageKind::Error},
        {u"ErrPFile", MessageKind::Error},        {u"HXNoKF", MessageKind::Warning},
        {u"ErrNoHelp", MessageKind::Information}, {u"LAutoOK", MessageKind::Information},
        {u"LAutoNo", MessageKind::Error},         {u"LPYes", MessageKind::Information},
        {u"LNoDel", MessageKind::Error},          {u"ErrAEdit", MessageKind::Error},
        {u"ErrFileName", MessageKind::Error},     {u"ErrUpdLoad", MessageKind::Error},
        {u"ErrFeld", MessageKind::Error},         {u"ErrSichern", MessageKind::Error},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalogueMessage(c.id).kind, c.kind)
            << QStringView(c.id).toString().toStdString();
}

// catalogueMessage bundles the id, the kind and the filled text. ErrZuviele's %s takes "50", and
// its first mark already shows as "\n\r".
TEST(Messages, ACatalogueMessageCarriesItsIdentifierAndFilledText)
{
    const CatalogueMessage shown = catalogueMessage(u"ErrZuviele", {QStringLiteral("50")});
    EXPECT_EQ(shown.id, QStringLiteral("ErrZuviele"));
    EXPECT_EQ(shown.kind, MessageKind::Warning);
    EXPECT_TRUE(shown.text.startsWith(u"Die Termindateien ergeben mehr als 50 Termine.\n\r"));
}

// An unknown id has empty text and kind Error. Lookup is exact, so "errfile" does not find
// ErrFile.
TEST(Messages, UnknownIdentifier)
{
    EXPECT_TRUE(messageText(u"NoSuchMessage").isEmpty());
    EXPECT_TRUE(messageText(u"errfile").isEmpty());  // identifiers are exact
    EXPECT_EQ(messageKind(u"NoSuchMessage"), MessageKind::Error);
    // Arguments do not help an unknown id: with no text there is nothing to fill, and the result
    // stays empty.
    EXPECT_TRUE(loadMessage(u"NoSuchMessage", {QStringLiteral("x")}).isEmpty());
}
