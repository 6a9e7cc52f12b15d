// The UIDs of exported events: the same for the same entry and day from one export to the next,
// whatever else changes in the files, and never twice in one calendar.
#include "calendartexts.h"

#include "icalendar/eventuids.h"
#include "icalendar/icalwriter.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>

using namespace pindor;
using namespace pindor::testing_support;

namespace {

// The span every export in this file covers, from the first to the last day of December 2026.
const ExportSpan December2026{dayNumber(2026, 12, 1), dayNumber(2026, 12, 31)};

// The UID of each event, by its summary (the first event of each summary).
QHash<QString, QString> uidsBySummary(const QByteArray& text)
{
    // Keyed by the SUMMARY text. An event without a UID line maps to an empty string, which the
    // tests catch with their isEmpty checks.
    QHash<QString, QString> uids;
    for (const QStringList& event : eventsOf(text)) {
        QString uid, summary;
        for (const QString& line : event) {
            // The properties are matched at the start of each line. mid(4) and mid(8) drop exactly
            // the 4 characters of "UID:" and the 8 of "SUMMARY:".
            if (line.startsWith(u"UID:"))
                uid = line.mid(4);
            else if (line.startsWith(u"SUMMARY:"))
                summary = line.mid(8);
        }
        // Only the first event of a summary is kept, so for a repeated or doubled line the value
        // is the UID of its earliest event in the text.
        if (!uids.contains(summary))
            uids.insert(summary, uid);
    }
    return uids;
}

// Writes the main file as Pindor.ini and, only when one is given, a second file as Neben.ini. It
// then exports December 2026 and indexes the UIDs by summary. The tests add a LOAD=Neben.ini line
// to the main file when they want the second file read.
QHash<QString, QString> uidsOf(const QByteArray& mainFile, const QByteArray& otherFile = {})
{
    ExportFiles files;
    files.write("Pindor.ini", mainFile);
    if (!otherFile.isEmpty())
        files.write("Neben.ini", otherFile);
    return uidsBySummary(files.exported(December2026));
}

}  // namespace

// The reference UID comes from a file that holds only the Bescherung line. Each variant adds lines
// before or after it, a comment and a blank line, or a LOAD line, and the UID must not move.
TEST(EventUids, StayWhenOtherLinesChange)
{
    const QByteArray bescherung = "24.12.2026! Bescherung\r\n";
    const QString uid = uidsOf(bescherung).value("Bescherung");
    // Stops here if no Bescherung event was found, since comparing later exports with an empty UID
    // would prove nothing.
    ASSERT_FALSE(uid.isEmpty());
    const QByteArray others[] = {
        "01.12.2026! Neu davor\r\n" + bescherung,
        "; ein Kommentar\r\n\r\n" + bescherung + "25.12.2026! Danach\r\n",
        "LOAD=Neben.ini\r\n" + bescherung,
    };
    // Every variant is exported with Neben.ini present, so the third variant, which loads it, also
    // brings in an event from another file. The file text is streamed so that a failure names the
    // variant.
    for (const QByteArray& file : others)
        EXPECT_EQ(uidsOf(file, "02.12.2026! Neben\r\n").value("Bescherung"), uid)
            << file.toStdString();
}

// This is the converse of the test above. Another day, an added time, a second blank in the line,
// or the same line moved into a loaded file must each give a UID different from the plain one.
TEST(EventUids, FollowTheFileTheLineAndTheDay)
{
    const QString uid = uidsOf("24.12.2026! Bescherung\r\n").value("Bescherung");
    struct Case {
        const char* why;
        QByteArray mainFile;
        QByteArray otherFile;
    };
    const Case cases[] = {
        {"another day", "23.12.2026! Bescherung\r\n", {}},
        {"another time", "24.12.2026! Bescherung &time=18:00\r\n", {}},
        {"another spelling of the line", "24.12.2026!  Bescherung\r\n", {}},
        {"another file", "LOAD=Neben.ini\r\n", "24.12.2026! Bescherung\r\n"},
    };
    for (const Case& c : cases) {
        const QString other = uidsOf(c.mainFile, c.otherFile).value("Bescherung");
        // Checked first so that the inequality below cannot pass merely because no Bescherung
        // event was exported.
        EXPECT_FALSE(other.isEmpty()) << c.why;
        EXPECT_NE(other, uid) << c.why;
    }
}

// The line repeats every 7 days from 1 December, so December 2026 holds 5 events: the 1st, 8th,
// 15th, 22nd and 29th.
TEST(EventUids, EveryEventOfALineHasItsDayInItsUid)
{
    ExportFiles files;
    files.write("Pindor.ini", "01.12.2026*7 Müll\r\n");
    QStringList uids;
    for (const QStringList& event : eventsOf(files.exported(December2026)))
        uids << event.filter(QRegularExpression(QStringLiteral("^UID:")));
    ASSERT_EQ(uids.size(), 5);
    // A UID is 20 lowercase hex characters, a dash, the day as yyyymmdd, then "@pindor". The hex
    // part is taken from the first event and must be the same for all five, so only the day part
    // tells the occurrences apart.
    const QRegularExpression form(QStringLiteral("^UID:([0-9a-f]{20})-(\\d{8})@pindor$"));
    const QString digest = form.match(uids[0]).captured(1);
    const QStringList days = {"20261201", "20261208", "20261215", "20261222", "20261229"};
    for (int i = 0; i < uids.size(); ++i) {
        const QRegularExpressionMatch match = form.match(uids[i]);
        ASSERT_TRUE(match.hasMatch()) << uids[i].toStdString();
        EXPECT_EQ(match.captured(1), digest);
        EXPECT_EQ(match.captured(2), days[i]);
    }
}

// Three identical lines on one day. The first UID keeps the plain form ending in -20261224@pindor.
// The second and third get -2 and -3 before @pindor, e.g. "UID:<hex>-20261224-2@pindor".
TEST(EventUids, ALineWrittenTwiceGivesNumberedUids)
{
    ExportFiles files;
    files.write("Pindor.ini",
                "24.12.2026! Doppelt\r\n24.12.2026! Doppelt\r\n24.12.2026! Doppelt\r\n");
    QStringList uids;
    for (const QStringList& event : eventsOf(files.exported(December2026)))
        uids << event.filter(QRegularExpression(QStringLiteral("^UID:")));
    ASSERT_EQ(uids.size(), 3);
    EXPECT_TRUE(uids[0].endsWith(u"-20261224@pindor"));
    QString first = uids[0];
    // chop drops the 7 characters of "@pindor", leaving "UID:<hex>-20261224", to which the
    // numbered endings are added.
    first.chop(QStringLiteral("@pindor").size());
    EXPECT_EQ(uids[1], first + QStringLiteral("-2@pindor"));
    EXPECT_EQ(uids[2], first + QStringLiteral("-3@pindor"));
}

// Built-in events such as Karfreitag and Anfang Sommerzeit come from the settings and not from a
// file line. Their UIDs must stay the same when an entry is added to the main file.
TEST(EventUids, BuiltInsTakeTheirKindTextAndDay)
{
    const auto builtIns = [](const QByteArray& mainFile) {
        ExportFiles files;
        files.input.holidays = {true, true, false};
        files.input.sunrise = TSunrise{};
        files.write("Pindor.ini", mainFile);
        // March 2027 holds both Good Friday and the change to summer time, so both built-ins
        // appear in one export.
        const ExportSpan march{dayNumber(2027, 3, 1), dayNumber(2027, 3, 31)};
        return uidsBySummary(
            calendarText(files.evaluate(march), march, {true, MadeAt, {}, std::nullopt}));
    };
    const QHash<QString, QString> alone = builtIns("");
    const QHash<QString, QString> withFile = builtIns("25.03.2027! Eintrag\r\n");
    ASSERT_TRUE(alone.contains("Karfreitag"));
    ASSERT_TRUE(alone.contains("Anfang Sommerzeit"));
    EXPECT_EQ(withFile.value("Karfreitag"), alone.value("Karfreitag"));
    EXPECT_EQ(withFile.value("Anfang Sommerzeit"), alone.value("Anfang Sommerzeit"));
}

// A mix meant to invite collisions, over a year from December 2026 with every holiday switch on.
// It has a line written twice, a daily line written twice, another repeating line, and a line with
// xxxx as its year and the same text as the doubled one.
TEST(EventUids, NoUidIsGivenTwiceInACalendar)
{
    ExportFiles files;
    files.input.holidays = {true, true, true};
    files.input.sunrise = TSunrise{};
    files.write("Pindor.ini",
                "24.12.2026! Doppelt\r\n24.12.2026! Doppelt\r\n01.12.2026*1 Täglich\r\n"
                "01.12.2026*1 Täglich\r\n01.12.2026$+31 Monat\r\n24.12.xxxx Doppelt\r\n");
    const ExportSpan year{dayNumber(2026, 12, 1), dayNumber(2027, 11, 30)};
    QSet<QString> seen;
    int events = 0;
    for (const QStringList& event :
         eventsOf(calendarText(files.evaluate(year), year, {true, MadeAt, {}, std::nullopt}))) {
        ++events;
        // Each UID line is checked against those seen before, so a duplicate is reported with its
        // own text.
        for (const QString& line : event.filter(QRegularExpression(QStringLiteral("^UID:")))) {
            EXPECT_FALSE(seen.contains(line)) << line.toStdString();
            seen.insert(line);
        }
    }
    // With no duplicate found above, this fails when there are fewer UID lines than events.
    EXPECT_EQ(seen.size(), events);
}

// uidLineFor must give exactly the line that ical::uidLine makes from uidFor's value. Two separate
// EventUids are fed the same items in the same order, so the numbering of the doubled line
// advances alike in both.
TEST(EventUids, EachLineIsTheLineLibicalWritesForTheUid)
{
    ExportFiles files;
    files.write("Pindor.ini",
                "01.12.2026*1 Täglich\r\n24.12.2026! Doppelt\r\n24.12.2026! Doppelt\r\n");
    const AppointmentLists lists = files.evaluate(December2026);
    EventUids lines(lists.Origins), values(lists.Origins);
    for (const TListenItem& item : lists.ResultList)
        EXPECT_EQ(lines.uidLineFor(item), ical::uidLine(values.uidFor(item)));
}
