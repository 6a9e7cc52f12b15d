// Lines that yield nothing although they look like entries or directives: each finding, the near
// misses that are fine, and that collecting them changes no result.
#include "appointmentgenerator.h"
#include "appointments/evaluation.h"
#include "calendar/dates.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;

namespace {

class LineFindingsTest : public ::testing::Test {
  protected:
    // Findings are collected by default here. Da.ini exists so that "LOAD=" and "USE=" lines
    // naming it have a readable target.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        input.today = dayNumber(2012, 5, 1);
        input.selectedDate = input.today;
        input.holidays.ShowFeasts = false;
        input.programDir = dir.path() + '/';
        input.collectFindings = true;
        write("Da.ini", "10.05.2012! Geladen\r\n");
    }

    void write(const QString& name, const QByteArray& content)
    {
        testing_support::writeAll(dir.filePath(name), content);
    }

    // Uses fresh lists and terminFile per call and a plain EvaluationEffects that records nothing,
    // so each call starts from scratch.
    AppointmentLists evaluate(const QByteArray& content)
    {
        write("Pindor.ini", content);
        AppointmentLists lists;
        QString terminFile = dir.filePath("Pindor.ini");
        EvaluationEffects effects;
        evaluateMainFile(input, lists, terminFile, effects);
        return lists;
    }

    // Each finding as "file:line code".
    std::vector<std::string> findingsOf(const QByteArray& content)
    {
        std::vector<std::string> shown;
        for (const LineFinding& finding : evaluate(content).Findings) {
            // Formats each finding as "file:line code", using the file name as stored in the
            // finding and the code's short name.
            shown.push_back(QStringLiteral("%1:%2 %3")
                                .arg(finding.file)
                                .arg(finding.lineNumber)
                                .arg(findingCodeName(finding.code))
                                .toStdString());
        }
        return shown;
    }

    QTemporaryDir dir;
    EvaluationInput input;
};

using Shown = std::vector<std::string>;

// Shared by the two tables below: a file's whole content and the findings it should give.
struct Case {
    const char* content;
    Shown expected;
};

}  // namespace

TEST_F(LineFindingsTest, EachKindOfLineNotUnderstood)
{
    const QByteArray longText(300, 'x');
    // Day and month need two digits, and an unwritten year is refused for one-time "!" and cyclic
    // "*" entries. Impossible dates, impossible times and results out of range each have their own
    // code. A line can give several findings, listed in order, and line numbers count blank lines.
    const Case cases[] = {
        {"7.05.2012 Einstellige Tageszahl", {"Pindor.ini:1 date-form"}},
        {" 7.5.2012 Monat einstellig", {"Pindor.ini:1 date-form"}},
        {"2012-05-07 ISO-Datum", {"Pindor.ini:1 date-form"}},
        {"07.05.xxxx! Einmalig ohne Jahr", {"Pindor.ini:1 year-missing"}},
        {"07.05.20xx*7 Zyklus ohne Jahr", {"Pindor.ini:1 year-missing"}},
        {"31.02.2012! Zahnarzt", {"Pindor.ini:1 no-such-date"}},
        {"29.02.2023! Kein Schaltjahr", {"Pindor.ini:1 no-such-date"}},
        {"12.13.xxxx Monat dreizehn", {"Pindor.ini:1 no-such-date"}},
        {"00.05.xxxx# Tag null", {"Pindor.ini:1 no-such-date"}},
        {"07.05.0000 Jahr null", {"Pindor.ini:1 no-such-date"}},
        {"31.04.2012=Messe", {"Pindor.ini:1 no-such-date"}},
        {"07.05.2012*Ohne Länge", {"Pindor.ini:1 kind-fields"}},
        {"07.05.2012%4X2 Falscher Buchstabe", {"Pindor.ini:1 kind-fields"}},
        {"07.05.2012%0A1 Woche null", {"Pindor.ini:1 kind-fields"}},
        {"07.05.2012%1A8 Wochentag acht", {"Pindor.ini:1 kind-fields"}},
        {"07.05.2012$+0 Kein Tag", {"Pindor.ini:1 kind-fields"}},
        {"07.05.2012$Ohne Dauer", {"Pindor.ini:1 kind-fields"}},
        {"07.05.2012=", {"Pindor.ini:1 kind-fields"}},
        {"16.03.2012! Zahnarzt&time=25:00", {"Pindor.ini:1 no-such-time"}},
        {"16.03.2012! Zahnarzt&time=09:60", {"Pindor.ini:1 no-such-time"}},
        {"16.03.2012! Zahnarzt&time=9:30", {"Pindor.ini:1 time-unread"}},
        {"16.03.xxxx Jährlich&time=ab:cd", {"Pindor.ini:1 time-unread"}},
        {"Ostrn+1 Ostermontag", {"Pindor.ini:1 unknown-variable"}},
        {"Messe! Aufbau\r\n12.09.2012=Messe\r\nMesse! Abbau", {"Pindor.ini:1 unknown-variable"}},
        {"Messe$-3 Vorbereitung", {"Pindor.ini:1 unknown-variable"}},
        {"lod=Da.ini", {"Pindor.ini:1 near-directive"}},
        {"laod=Da.ini", {"Pindor.ini:1 near-directive"}},
        {"loadd=Da.ini", {"Pindor.ini:1 near-directive"}},
        {"use:Privat.ini", {"Pindor.ini:1 near-directive"}},
        {"USW=Privat.ini", {"Pindor.ini:1 near-directive"}},
        {" LOAD=Da.ini", {"Pindor.ini:1 near-directive"}},
        {"Load = Da.ini", {"Pindor.ini:1 near-directive"}},
        {"LOAD=fehlt.ini", {"Pindor.ini:1 file-missing"}},
        {"USE=fehlt.ini", {"Pindor.ini:1 file-missing"}},
        {"01.13.2020%1A1 Monat dreizehn", {"Pindor.ini:1 no-such-date"}},
        {"01.00.2012%1A1 Monat null", {"Pindor.ini:1 no-such-date"}},
        {"31.02.2020%1 Alte Form ohne Tag", {"Pindor.ini:1 no-such-date"}},
        {"\xc2\xb4"
         "24.12.2026! Bescherung",
         {"Pindor.ini:1 char-before-date"}},
        {"#24.12.2026! Bescherung", {"Pindor.ini:1 char-before-date"}},
        {"   24.12.2026! Drei Blanks", {"Pindor.ini:1 char-before-date"}},
        {"\t24.12.2026! Bescherung", {"Pindor.ini:1 tab-before-date"}},
        {" \t24.12.xxxx Jährlich", {"Pindor.ini:1 tab-before-date"}},
        {"17.12.2026 ! Text", {"Pindor.ini:1 blank-before-marker"}},
        {"17.12.xxxx # Vereinsfest", {"Pindor.ini:1 blank-before-marker"}},
        {"07.05.2012 +3 Bericht", {"Pindor.ini:1 blank-before-marker"}},
        {"16.03.2012! Zahnarzt&Time=09:30", {"Pindor.ini:1 time-letter-case"}},
        {"16.03.2012! Zahnarzt&TIME=9:30", {"Pindor.ini:1 time-letter-case"}},
        {"01.01.0001-1 Davor", {"Pindor.ini:1 date-out-of-range"}},
        {"31.12.9999+1 Danach", {"Pindor.ini:1 date-out-of-range"}},
        {"01.06.2012-9999999 Weit davor", {"Pindor.ini:1 date-out-of-range"}},
        {"31.02.2012! Zwei Fehler&time=9:30",
         {"Pindor.ini:1 no-such-date", "Pindor.ini:1 time-unread"}},
        {"Zeile eins\r\n\r\n7.05.2012 Dritte Zeile", {"Pindor.ini:3 date-form"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(findingsOf(c.content), c.expected);
    }
    // A 300-character text is cut, and the cut is reported.
    EXPECT_EQ(findingsOf("16.03.2012! " + longText), (Shown{"Pindor.ini:1 text-cut"}));
}

TEST_F(LineFindingsTest, NearMissesThatAreFine)
{
    // Lines starting with ";" or "//" are never checked, and words that only resemble LOAD or USE,
    // such as "Load the car", are plain text. With the A form of "%" the day is not checked, so
    // 31.02 passes, while the shorter "%1" form still checks it.
    const Case cases[] = {
        {"", {}},
        {"Termindatei für Pindor", {}},
        {"; 31.02.2012! alter Termin", {}},
        {"// 7.05.2012 auskommentiert", {}},
        {"Kaffee-Pause um drei", {}},
        {"E-Mail an Tante Erna", {}},
        {"Preis=5 Euro", {}},
        {"Notiz: anrufen", {}},
        {"Loader: alter Eintrag", {}},
        {"Useful: Hinweis", {}},
        {"Load the car", {}},
        {"29.02.xxxx Schalttag", {}},
        {"29.02.2023 Geburtstag im Schaltjahr", {}},
        {"16.03.2012! Zahnarzt&time=09:30", {}},
        {"16.03.2012! Zahnarzt&time= 9:30", {}},
        {"16.03.2012! Zahnarzt&time=09:3", {}},
        {"31.02.2020%1A1 Der Tag spielt keine Rolle", {}},
        {"00.05.2020%1A1 Auch Tag null nicht", {}},
        {";\xc2\xb4"
         "24.12.2026! auskommentiert",
         {}},
        {";\t24.12.2026! auskommentiert", {}},
        {"//\t24.12.2026! auskommentiert", {}},
        {"// 17.12.2026 ! auskommentiert", {}},
        {"; 16.03.2012! Zahnarzt&Time=09:30", {}},
        {"Notiz 24.12.2026! nur Text", {}},
        {"24.12.2026 - Feier ohne Zahl", {}},
        {"24.12.2026 * Stern", {}},
        {"01.01.0001+1 Danach", {}},
        {"31.12.9999-1 Davor", {}},
        {"07.05.2012+Bericht", {}},
        {"07.05.2012+3Text", {}},
        {"07.05.2012*14 Teamrunde", {}},
        {"08.05.2012%4 Beiratssitzung", {}},
        {"08.05.2012%5L7 Letzter Sonntag", {}},
        {"07.05.xxxx$+2 Inventur", {}},
        {"07.05.xxxx# Vereinsfest", {}},
        {"REMINDER! Post abholen", {}},
        {"12.09.2012=Messe,1\r\nMesse-20 Kunden anschreiben", {}},
        {"LOAD=Da.ini", {}},
        {"USE=Da.ini", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(findingsOf(c.content), c.expected);
    }
    // Blanks beyond 255 characters are no lost text.
    EXPECT_EQ(findingsOf("16.03.2012!" + QByteArray(255, 'x') + "      "), Shown{});
}

TEST_F(LineFindingsTest, LoadedFilesAreListedFileByFileInLineOrder)
{
    // Da.ini is rewritten with a bad second line.
    write("Da.ini", "10.05.2012! Geladen\r\n31.02.2012! Kaputt\r\n");
    EXPECT_EQ(findingsOf("7.05.2012 eins\r\nLOAD=Da.ini\r\n7.05.2012 drei\r\n"),
              (Shown{"Pindor.ini:1 date-form", "Pindor.ini:3 date-form", "Da.ini:2 no-such-date"}));
}

TEST_F(LineFindingsTest, FindingNamesTheLineAsWrittenAndAReason)
{
    const AppointmentLists lists = evaluate("Kopf\r\n16.03.2012! Zahnarzt&time=9:30\r\n");
    ASSERT_EQ(lists.Findings.size(), 1u);
    // The line is kept as written, without its line ending.
    EXPECT_EQ(lists.Findings[0].line, "16.03.2012! Zahnarzt&time=9:30");
    EXPECT_FALSE(findingReason(lists.Findings[0].code).isEmpty());
}

TEST_F(LineFindingsTest, UnreadableTargetsOfLoadAndUse)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("Rohr.ini")).constData(), 0600), 0);
    EXPECT_EQ(findingsOf("LOAD=Rohr.ini\r\nUSE=Rohr.ini\r\n"),
              (Shown{"Pindor.ini:1 file-unreadable", "Pindor.ini:2 file-unreadable"}));
}

TEST_F(LineFindingsTest, LoadChainTooDeepIsListedAtTheLineThatWouldGoDeeper)
{
    // K0 to KMaxLoadDepth each load the next one, so every file named exists and only the depth
    // can stop the chain.
    for (int i = 0; i <= MaxLoadDepth; ++i)
        write(QStringLiteral("K%1.ini").arg(i), "LOAD=K" + QByteArray::number(i + 1) + ".ini\r\n");
    EXPECT_EQ(
        findingsOf("LOAD=K0.ini\r\n"),
        (Shown{QStringLiteral("K%1.ini:1 load-too-deep").arg(MaxLoadDepth - 1).toStdString()}));
}

TEST_F(LineFindingsTest, NothingIsCollectedUnlessAsked)
{
    input.collectFindings = false;
    // This content would give date-form and near-directive findings if findings were collected.
    EXPECT_TRUE(evaluate("7.05.2012 Text\r\nlod=x\r\n").Findings.empty());
}

// The benchmark's files: the same items, variables and files with and without the findings.
TEST_F(LineFindingsTest, CollectingChangesNoResult)
{
    // Holidays and sunrise data are on, so their items are compared too.
    input.today = dayNumber(2026, 12, 12);
    input.selectedDate = input.today;
    input.sunrise = TSunrise{};
    input.holidays.ShowFeasts = true;
    // Each mix is evaluated without and then with collecting. Items are compared field by field in
    // order, Origin included, and ASSERT stops at the first index that differs.
    for (const bench::Mix mix : {bench::Mix::Everyday, bench::Mix::ManyRepeats}) {
        const QByteArray content = bench::generateAppointmentFile(10000, 1, mix);
        input.collectFindings = false;
        const AppointmentLists without = evaluate(content);
        input.collectFindings = true;
        const AppointmentLists with = evaluate(content);
        ASSERT_EQ(with.ResultList.size(), without.ResultList.size());
        for (std::size_t i = 0; i < with.ResultList.size(); ++i) {
            const TListenItem& a = with.ResultList[i];
            const TListenItem& b = without.ResultList[i];
            ASSERT_TRUE(a.Datum == b.Datum && a.IDat == b.IDat && a.ID == b.ID &&
                        a.MType == b.MType && a.Origin == b.Origin)
                << i;
        }
        ASSERT_EQ(with.VariableList.list().size(), without.VariableList.list().size());
        for (std::size_t i = 0; i < with.VariableList.list().size(); ++i) {
            const TVariablenListe& a = with.VariableList.list()[i];
            const TVariablenListe& b = without.VariableList.list()[i];
            EXPECT_TRUE(a.VarName == b.VarName && a.VarDatum == b.VarDatum &&
                        a.VarShow == b.VarShow);
        }
        EXPECT_EQ(with.LoadedFiles, without.LoadedFiles);
    }
}

// Where a line is listed, the evaluation treats it as the finding says: a line that makes nothing
// is listed (or is a comment), and a line that makes its items is listed at most as a hint.
TEST_F(LineFindingsTest, CheckAndEvaluationAgree)
{
    // Each row pairs a line's findings with the items it makes. A line listed as making nothing
    // makes none, while a hint such as blank-before-marker or time-letter-case still leaves its
    // items.
    input.today = dayNumber(2020, 6, 1);
    input.selectedDate = input.today;
    struct Row {
        const char* line;
        Shown findings;
        std::size_t items;  // within half a year of 1 June 2020 (the years 2019 and 2020)
    };
    // With the A form the day does not matter: 31.02 and 03.02 both give 10 items. The short form
    // checks the day, so 31.02 gives no-such-date and no items.
    const Row rows[] = {
        {"01.13.2020%1A1 Monat dreizehn", {"Pindor.ini:1 no-such-date"}, 0},
        {"01.00.2020%1A1 Monat null", {"Pindor.ini:1 no-such-date"}, 0},
        {"31.02.2020%1A1 Erster Montag", {}, 10},
        {"31.02.2020%1 Alte Form", {"Pindor.ini:1 no-such-date"}, 0},
        {"03.02.2020%1 Alte Form, erster Montag", {}, 10},
        {"17.12.2020 ! Wie gelesen", {"Pindor.ini:1 blank-before-marker"}, 2},
        {"01.01.0001-1 Davor", {"Pindor.ini:1 date-out-of-range"}, 0},
        {"16.06.2020! Zahnarzt&Time=09:30", {"Pindor.ini:1 time-letter-case"}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(findingsOf(row.line), row.findings);
        EXPECT_EQ(evaluate(row.line).ResultList.size(), row.items);
    }
}

// The benchmarks' 10,000-line files hold every kind of line a user writes: none of them is
// listed.
TEST_F(LineFindingsTest, TheBenchmarkFilesHaveNoFindings)
{
    input.today = dayNumber(2026, 12, 12);
    input.selectedDate = input.today;
    struct Row {
        const char* what;
        bench::Mix mix;
    };
    const Row rows[] = {{"everyday lines", bench::Mix::Everyday},
                        {"many day cycles", bench::Mix::ManyRepeats}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // findingsOf collects findings, as set in SetUp, so an empty result means every line of
        // both mixes is understood.
        EXPECT_EQ(findingsOf(bench::generateAppointmentFile(10000, 1, row.mix)), Shown{});
    }
}
