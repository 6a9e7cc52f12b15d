// What an evaluation causes outside itself: calendar marks, status text, beeps, message boxes and
// the switch of the main file; the window and year range it covers; where each item came from.
#include "appointments/evaluation.h"
#include "calendar/dates.h"
#include "messages/messages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

using namespace pindor;

namespace {

// Every effect as one line, in order.
class RecordingEffects : public EvaluationEffects {
  public:
    // Each override turns its callback into one short string, so a test compares the whole order
    // of effects with a single vector equality. Messages are kept by identifier only, so the
    // expected lists need not spell out their texts.
    void statusText(const CatalogueMessage& message) override { add("status " + message.id); }
    void message(const CatalogueMessage& message) override { add("box " + message.id); }
    void warningBeep() override { add("warningBeep"); }
    void mainFileSwitched(const QString& name) override { add("caption " + name); }
    void delMarks() override { add("delMarks"); }
    void setMark(int day, int month, int year, TMarkTypeSet types) override
    {
        // The mark types are written as two zero-padded hex digits of their bits, so bits 4 read
        // "0x04". A day with two items gets two lines, not one merged mark.
        add(QStringLiteral("mark %1.%2.%3 0x%4")
                .arg(day)
                .arg(month)
                .arg(year)
                .arg(types.bits(), 2, 16, QChar(u'0')));
    }
    void marksDone() override { add("marksDone"); }

    // Public so that a test can read it and clear it between cases; nothing else resets it.
    std::vector<std::string> events;

  private:
    void add(const QString& e) { events.push_back(e.toStdString()); }
};

// The messages shown in boxes, each as its identifier and its text.
class MessageRecorder : public EvaluationEffects {
  public:
    // Holds a reference, so the vector must outlive the recorder. Only message boxes are recorded;
    // every other effect keeps the base class's own behaviour.
    explicit MessageRecorder(std::vector<QString>& messages) : messages_(messages) {}
    void message(const CatalogueMessage& message) override
    {
        // Identifier and text are joined by one blank, the same form the expectations rebuild with
        // loadMessage.
        messages_.push_back(message.id + ' ' + message.text);
    }

  private:
    std::vector<QString>& messages_;
};

class EvaluationTest : public ::testing::Test {
  protected:
    // Fixes today and the selected day to 1 May 2012 so windows and dates are the same on every
    // run. Turns holidays off so marks and results hold only what the written files give.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        input.today = dayNumber(2012, 5, 1);
        input.selectedDate = input.today;
        input.holidays.ShowFeasts = false;
        // The program directory carries a trailing slash, the same form that resolveMainFile is
        // given below.
        input.programDir = dir.path() + '/';
    }

    // A failing ASSERT here leaves only this helper, not the test. The QFile closes when it goes
    // out of scope, so the content is on disk before an evaluation reads it.
    void write(const QString& name, const QByteArray& content)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void evaluate(const QString& name = QStringLiteral("Pindor.ini"))
    {
        // terminFile is passed by reference and a "USE=" line rewrites it, so it is set afresh on
        // each call and the tests read it back afterwards.
        terminFile = dir.filePath(name);
        evaluateMainFile(input, lists, terminFile, effects);
    }

    QTemporaryDir dir;
    EvaluationInput input;
    AppointmentLists lists;
    QString terminFile;
    RecordingEffects effects;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(EvaluationTest, MarksEveryItemOnceAfterSorting)
{
    // The lines are written out of order: 12 May comes before 10 May, and the period "$+2" starts
    // on 10 May and covers 10 and 11 May.
    write("Pindor.ini", "12.05.2012! B\r\n10.05.2012! A\r\n10.05.2012$+2 Zeitraum\r\n");
    evaluate();
    // Marks come in date order, one call per item, between one delMarks and one marksDone. On 10
    // May the period's mark comes before the single entry's mark.
    EXPECT_EQ(effects.events, (Events{"delMarks", "mark 10.5.2012 0x10", "mark 10.5.2012 0x04",
                                      "mark 11.5.2012 0x10", "mark 12.5.2012 0x04", "marksDone"}));
}

TEST_F(EvaluationTest, MissingMainFileGivesStatusAndBeepOnly)
{
    // Sunrise data and holidays are switched on here, yet the expected events hold no marks: with
    // no main file, nothing reaches the calendar.
    input.sunrise = TSunrise{};
    input.holidays.ShowFeasts = true;
    evaluate("fehlt.ini");
    // The status text sits between the clearing of the marks and marksDone, and the beep comes
    // last.
    EXPECT_EQ(effects.events,
              (Events{"delMarks", "status NichtGefunden", "marksDone", "warningBeep"}));
    EXPECT_TRUE(lists.ResultList.empty());
    // A REMINDER variable exists even when no file was read.
    ASSERT_EQ(lists.VariableList.list().size(), 1u);
    EXPECT_EQ(lists.VariableList.list()[0].VarName, "REMINDER");
}

TEST_F(EvaluationTest, UnreadableIncludedFileIsReportedAndTheRestIsRead)
{
    // Exists, but is no regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("Rohr.ini")).constData(), 0600), 0);
    // The FIFO is loaded before the entry, so the entry shows that reading goes on past the failed
    // load.
    write("Pindor.ini", "LOAD=Rohr.ini\r\n10.05.2012! Danach\r\n");
    evaluate();
    // events[0] is delMarks, so the box for the unreadable file is the very next effect.
    EXPECT_EQ(effects.events[1], "box ErrRFile");
    ASSERT_EQ(lists.ResultList.size(), 1u);
    EXPECT_EQ(lists.ResultList[0].IDat.toString(), "Danach");
}

// A folder named by "LOAD=" is a calendar folder (see test_calendarload), but the program's
// directory is never read as one for a path left empty.
TEST_F(EvaluationTest, DirectoriesAreNoFilesToLoadOrUse)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // Messages show the absolute path, and an empty path stands for the program directory itself.
    const QString home = dir.path() + '/';
    struct Case {
        QByteArray line;
        QString shown;  // the path in the message
    };
    const Case cases[] = {
        {"LOAD=", "LOAD=" + home},
        {"USE=", "USE=" + home},
        {"USE=sub", "USE=" + home + "sub"},
    };
    // lists belongs to the fixture and is not cleared between cases, so the exact sizes below also
    // show that each evaluateMainFile call replaces what the case before left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        write("Pindor.ini", c.line + "\r\n10.05.2012! Danach\r\n");
        std::vector<QString> messages;
        MessageRecorder recorder(messages);
        // Reset on each case because a "USE=" can change it.
        terminFile = dir.filePath("Pindor.ini");
        evaluateMainFile(input, lists, terminFile, recorder);
        EXPECT_EQ(messages,
                  std::vector<QString>{"ErrPFile " + loadMessage(u"ErrPFile", {c.shown})});
        // Neither the subfolder nor the program directory counts as a loaded file, and the line
        // after the failed directive is still read.
        EXPECT_EQ(lists.LoadedFiles, QStringList{"Pindor.ini"});
        EXPECT_EQ(lists.VariableList.list().size(), 1u);  // REMINDER of the main file only
        ASSERT_EQ(lists.ResultList.size(), 1u);
        EXPECT_EQ(lists.ResultList[0].IDat.toString(), "Danach");
    }
}

TEST_F(EvaluationTest, ADirectoryAsMainFileIsNotFound)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("Ordner.ini"));
    // A directory with a file's name does not count as an existing main file.
    EXPECT_FALSE(resolveMainFile("Ordner.ini", dir.path() + '/').exists);
    evaluate("Ordner.ini");
    // These are the same four effects as for a missing file.
    EXPECT_EQ(effects.events,
              (Events{"delMarks", "status NichtGefunden", "marksDone", "warningBeep"}));
}

TEST_F(EvaluationTest, DeepChainsOfLoadedFilesStopAtTheLimitWithOneMessage)
{
    // Far deeper than any stack holds when each file is read inside the one that loads it.
    const int files = 5000;
    // Pindor.ini loads Kette1, and each KetteN loads KetteN+1 and adds one entry, so the chain is
    // 4999 files deep.
    write("Pindor.ini", "LOAD=Kette1.ini\r\n");
    for (int i = 1; i < files; ++i) {
        write(QStringLiteral("Kette%1.ini").arg(i),
              QStringLiteral("LOAD=Kette%1.ini\r\n10.05.2012! Glied %1\r\n").arg(i + 1).toUtf8());
    }
    std::vector<QString> messages;
    MessageRecorder recorder(messages);
    terminFile = dir.filePath("Pindor.ini");
    evaluateMainFile(input, lists, terminFile, recorder);

    // The message names the first file past the limit, written with native separators, together
    // with the limit itself.
    const QString tooDeep =
        QDir::toNativeSeparators(dir.filePath(QStringLiteral("Kette%1.ini").arg(MaxLoadDepth + 1)));
    EXPECT_EQ(messages, std::vector<QString>{
                            "ErrTiefe " +
                            loadMessage(u"ErrTiefe", {tooDeep, QString::number(MaxLoadDepth)})});
    // The main file plus Kette1 to KetteMaxLoadDepth are read, giving MaxLoadDepth + 1 loaded
    // files. Each of those Kette files gives one entry, giving MaxLoadDepth items.
    EXPECT_EQ(lists.LoadedFiles.size(), MaxLoadDepth + 1);
    EXPECT_EQ(lists.ResultList.size(), std::size_t(MaxLoadDepth));
}

TEST_F(EvaluationTest, UseSwitchesTheMainFileAndTellsTheCaption)
{
    // The entry before "USE=" is read and then dropped.
    write("Pindor.ini", "10.05.2012! Weg\r\nUSE=Neu.ini\r\n");
    write("Neu.ini", "11.05.2012! Neu\r\n");
    evaluate();
    EXPECT_EQ(terminFile, dir.filePath("Neu.ini"));
    EXPECT_EQ(lists.LoadedFiles, QStringList{"Neu.ini"});
    // The switch clears the marks a second time and announces the new name before the new file's
    // marks appear. A single marksDone closes the pass.
    EXPECT_EQ(effects.events, (Events{"delMarks", "caption Neu.ini", "delMarks",
                                      "mark 11.5.2012 0x04", "marksDone"}));
}

TEST_F(EvaluationTest, WindowIsExactInMinutes)
{
    // Uses 1 July 2012 with a lookup of 6.
    const DayNumber d = dayNumber(2012, 7, 1);
    const EvaluationWindow six = evaluationWindow(d, 6);
    // The expected bounds lie 182 days 15 hours (262,980 minutes) to each side, which is 6/12 of
    // 365.25 days. That gives d − 183 at 09:00 and d + 182 at 15:00.
    EXPECT_EQ(six.start, DateTime::fromDay(d - 183, 9 * 60));
    EXPECT_EQ(six.end, DateTime::fromDay(d + 182, 15 * 60));
}

// The year range: Lookup div 12 years to each side, and every year the window touches.
TEST_F(EvaluationTest, YearRangeCoversEveryYearTheWindowTouches)
{
    struct Case {
        const char* what;
        DayNumber selected;
        int lookup;
        int firstYear, lastYear;
    };
    // 2 July 2012 is day 184 of a leap year, so 182 days 15 hours back gives 1 January 2012 09:00
    // and forward gives 31 December 2012 15:00, all in 2012. From 1 July the start falls on 31
    // December 2011 09:00, which pulls in 2011. With lookup 13 from 28 December 2012, 13 div 12
    // gives 2011 to 2013, and the end about 395.7 days later lies in 2014. The last three cases
    // are clamped to years 1 and 9999.
    const Case cases[] = {
        {"mid-year, half a year", dayNumber(2012, 7, 2), 6, 2012, 2012},
        {"the window's first minutes in the year before", dayNumber(2012, 7, 1), 6, 2011, 2012},
        {"late December", dayNumber(2026, 12, 28), 6, 2026, 2027},
        {"early January", dayNumber(2027, 1, 3), 1, 2026, 2027},
        {"a month in late December", dayNumber(2026, 12, 28), 1, 2026, 2027},
        {"a month in mid-year", dayNumber(2026, 6, 15), 1, 2026, 2026},
        {"whole years", dayNumber(2012, 7, 1), 12, 2011, 2013},
        {"whole years and the window's end", dayNumber(2012, 12, 28), 13, 2011, 2014},
        {"all years", dayNumber(2012, 7, 1), 999999, 1, 9999},
        {"the first year", dayNumber(1, 1, 10), 6, 1, 1},
        {"the last year", dayNumber(9999, 12, 20), 6, 9999, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EvaluationWindow window = evaluationWindow(c.selected, c.lookup);
        EXPECT_EQ(window.firstYear, c.firstYear);
        EXPECT_EQ(window.lastYear, c.lastYear);
    }
}

TEST_F(EvaluationTest, LateDecemberHasJanuarysYearlyEntriesAndHolidays)
{
    // 28 December 2026: the window reaches into January 2027, so the yearly entries and holidays
    // of 2027 must be made too.
    input.today = dayNumber(2026, 12, 28);
    input.selectedDate = input.today;
    input.holidays.ShowFeasts = true;
    input.holidays.FeastsD = true;
    write("Pindor.ini", "15.01.1990 Geburtstag Anna\r\n06.01.xxxx# Dreikönig\r\n");
    evaluate();
    std::vector<QString> january;
    // Collects the texts of the items from 1 to 27 January 2027.
    for (const TListenItem& item : lists.ResultList) {
        if (item.Datum.day() >= dayNumber(2027, 1, 1) && item.Datum.day() <= dayNumber(2027, 1, 27))
            january.push_back(item.IDat.toString());
    }
    EXPECT_NE(std::find(january.begin(), january.end(), "     Neujahr     "), january.end());
    // Born in 1990, so in 2027 the entry shows age 37. Holiday texts carry five blanks on each
    // side.
    EXPECT_NE(std::find(january.begin(), january.end(), "Geburtstag Anna (37)"), january.end());
    EXPECT_NE(std::find(january.begin(), january.end(), QString::fromUtf8("Dreikönig")),
              january.end());
}

TEST_F(EvaluationTest, EveryIncludedFileAddsAReminder)
{
    // Pindor.ini loads A.ini, which names Pindor.ini again.
    write("Pindor.ini", "LOAD=A.ini\r\nREMINDER! Heute\r\n");
    write("A.ini", "LOAD=Pindor.ini\r\n");
    evaluate();
    int reminders = 0;
    for (const TVariablenListe& v : lists.VariableList.list())
        reminders += v.VarName == "REMINDER";
    // One REMINDER comes from the main file and one from A.ini; the line that names Pindor.ini
    // again adds none.
    EXPECT_EQ(reminders, 2);
    // The look-up in A sorted the list.
    EXPECT_EQ(lists.LoadedFiles, (QStringList{"A.ini", "Pindor.ini"}));
    // Pindor.ini is not read a second time, so "REMINDER! Heute" gives one item, dated today.
    ASSERT_EQ(lists.ResultList.size(), 1u);
    EXPECT_EQ(lists.ResultList[0].Datum, DateTime::fromDay(input.today));
}

TEST_F(EvaluationTest, EndlessPeriodsOnlyMakeTheDaysTheViewsCanReach)
{
    // A period of 99,999,999 days forward from 2012, and a yearly one as long going backwards from
    // 31 December: far more days than the year range holds.
    write("Pindor.ini", "01.01.2012$+99999999 Für immer\r\n31.12.xxxx$-99999999 Schon immer\r\n");
    evaluate();
    const EvaluationWindow window = evaluationWindow(input.selectedDate, input.lookup);
    const auto first = DateTime::fromDay(window.reachFirst);
    const auto last = DateTime::fromDay(window.reachLast);
    ASSERT_FALSE(lists.ResultList.empty());
    // Only the days from reachFirst to reachLast are made, fewer than 4000 items. The first and
    // last items sit exactly on those bounds.
    EXPECT_LT(lists.ResultList.size(), 4000u);
    EXPECT_EQ(lists.ResultList.front().Datum, first);
    EXPECT_EQ(lists.ResultList.back().Datum, last);
    // The selected day carries both runs.
    const auto today = std::count_if(
        lists.ResultList.begin(), lists.ResultList.end(),
        [&](const TListenItem& item) { return item.Datum == DateTime::fromDay(input.today); });
    EXPECT_EQ(today, 2);
}

TEST_F(EvaluationTest, AtTheCeilingWhatLiesFarthestIsLeftOut)
{
    // A century on each side: the daily cycle alone would give some 60,000 occurrences.
    input.lookup = 1200;
    // 1200 div 12 gives a century on each side. The ceiling of 2000 items is far below the daily
    // cycle's count.
    input.maxItems = 2000;
    write("Pindor.ini",
          "01.01.1950*1 Täglich\r\n15.05.xxxx Geburtstag\r\n"
          "20.04.2013! In einem Jahr\r\n01.01.2100! Weit weg\r\n");
    evaluate();

    const auto onDay = [&](DayNumber day, const QString& text) {
        return std::any_of(
            lists.ResultList.begin(), lists.ResultList.end(), [&](const TListenItem& item) {
                return item.Datum.day() == day && item.IDat.toString().startsWith(text);
            });
    };
    // The cut keeps the items nearest the selected day. All 731 days within 365 days of it still
    // have their daily item, and the nearby birthday and the entry a year ahead stay. The entry of
    // 2100 goes. One box reports the cut, and the list stays sorted.
    EXPECT_LE(lists.ResultList.size(), input.maxItems);
    EXPECT_EQ(std::count(effects.events.begin(), effects.events.end(), "box ErrZuviele"), 1);
    for (DayNumber day = input.selectedDate - 365; day <= input.selectedDate + 365; ++day)
        ASSERT_TRUE(onDay(day, "Täglich")) << day;
    EXPECT_TRUE(onDay(dayNumber(2012, 5, 15), "Geburtstag"));
    EXPECT_TRUE(onDay(dayNumber(2013, 4, 20), "In einem Jahr"));
    EXPECT_FALSE(onDay(dayNumber(2100, 1, 1), "Weit weg"));
    EXPECT_TRUE(std::is_sorted(lists.ResultList.begin(), lists.ResultList.end(), listenItemLess));
}

TEST_F(EvaluationTest, TooManyOccurrencesAreCutAndReportedOnce)
{
    input.maxItems = 50;
    // Two daily cycles from 1 January 2012 each overflow 50 items, yet exactly 50 remain and only
    // one box is shown.
    write("Pindor.ini", "01.01.2012*1 Täglich\r\n01.01.2012*1 Noch einmal\r\n10.05.2012! Spät\r\n");
    evaluate();
    EXPECT_EQ(lists.ResultList.size(), 50u);
    EXPECT_EQ(std::count(effects.events.begin(), effects.events.end(), "box ErrZuviele"), 1);
}

TEST_F(EvaluationTest, EveryItemKnowsTheFileAndLineItCameFrom)
{
    // Sunrise data and holidays are on, so items with ID 0 appear next to the file's items.
    input.sunrise = TSunrise{};
    input.holidays.ShowFeasts = true;
    write("Pindor.ini",
          "; Termine\r\n"
          "10.05.2012! Eins &time=10:00\r\n"
          "LOAD=Neben.ini,Praxis\r\n"
          "MESSE+1 Nach der Messe\r\n"
          "11.05.2012! Zwei\r\n");
    // Neben.ini defines Messe on 9 May for the MESSE+1 line of the main file, and ends its last
    // line with a bare LF.
    write("Neben.ini", "09.05.2012=Messe\r\n12.05.2012! Drei\n");
    evaluate();

    struct Expected {
        QString text;  // the item's IDat
        QString file;
        int lineNumber;
        QString line;
    };
    // Line numbers count the comment line. The line text is kept as written, with its &time part,
    // while IDat has that part removed. The label given to "LOAD=" prefixes the loaded file's
    // texts as "[Praxis] ".
    const Expected lines[] = {
        {"Eins", "Pindor.ini", 2, "10.05.2012! Eins &time=10:00"},
        {"[Praxis] Drei", "Neben.ini", 2, "12.05.2012! Drei"},
        {"Nach der Messe", "Pindor.ini", 4, "MESSE+1 Nach der Messe"},
        {"Zwei", "Pindor.ini", 5, "11.05.2012! Zwei"},
    };
    for (const Expected& e : lines) {
        SCOPED_TRACE(e.text.toStdString());
        const auto item = std::find_if(lists.ResultList.begin(), lists.ResultList.end(),
                                       [&](const TListenItem& i) { return i.IDat == e.text; });
        ASSERT_NE(item, lists.ResultList.end());
        // at() on the origins table turns an item's Origin index into its file, line number and
        // line text.
        const ItemOrigin origin = lists.Origins.at(item->Origin);
        EXPECT_EQ(origin.kind, OriginKind::Line);
        EXPECT_EQ(origin.file, e.file);
        EXPECT_EQ(origin.lineNumber, e.lineNumber);
        EXPECT_EQ(origin.line, e.line);
    }
    // Items with ID 0 come from no line. Each is of the Holiday kind if it is marked as a public
    // holiday, and of the ClockChange kind otherwise.
    for (const TListenItem& item : lists.ResultList) {
        if (item.ID != 0)
            continue;
        const OriginKind kind = lists.Origins.kindOf(item.Origin);
        EXPECT_EQ(kind, item.MType.contains(mtPublicHoliday) ? OriginKind::Holiday
                                                             : OriginKind::ClockChange)
            << item.IDat.toString().toStdString();
    }
}

// A switch back to a file this pass already switched to is read on as a "USE=" of a missing
// file: no box, everything read stays, the rest of the line and of the file are read.
TEST_F(EvaluationTest, UseOfAFileSwitchedToBeforeIsNotFollowed)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> files;
        std::vector<QString> texts;  // in list order
        QString mainFile;
    };
    const Case cases[] = {
        {"A uses B, B uses A",
         {{"Pindor.ini", "10.05.2012! A vorher\r\nUSE=B.ini\r\n"},
          {"B.ini", "11.05.2012! B vorher\r\nUSE=Pindor.ini\r\n12.05.2012! B nachher\r\n"}},
         {"B vorher", "B nachher"},
         "B.ini"},
        {"A loads B with a label, B uses C, C loads A",
         {{"Pindor.ini", "LOAD=B.ini,B\r\n10.05.2012! A\r\n"},
          {"B.ini", "11.05.2012! B vorher\r\nUSE=C.ini\r\n11.05.2012! B nachher\r\n"},
          {"C.ini", "LOAD=Pindor.ini\r\n12.05.2012! C\r\n"}},
         {"A", "A", "[B] B vorher", "[B] B nachher", "[B] C"},
         "C.ini"},
        // A main file whose name is an entry: the line naming it again reads as that entry.
        {"the rest of the line is read on",
         {{"Pindor.ini", "USE=13.05.2012! Eintrag\r\n"},
          {"13.05.2012! Eintrag", "USE=B.ini\r\n"},
          {"B.ini", "USE=13.05.2012! Eintrag\r\n14.05.2012! B\r\n"}},
         {"Eintrag", "B"},
         "B.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, content] : c.files)
            write(name, content);
        // The recorder and lists belong to the fixture, so the events are cleared for each case,
        // and each case rewrites Pindor.ini.
        effects.events.clear();
        evaluate();
        std::vector<QString> texts;
        for (const TListenItem& item : lists.ResultList)
            texts.push_back(item.IDat.toString());
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(terminFile, dir.filePath(c.mainFile));
        // A refused switch shows no ErrPFile box, unlike a "USE=" that names a directory.
        EXPECT_EQ(std::count(effects.events.begin(), effects.events.end(), "box ErrPFile"), 0);
    }
}

TEST_F(EvaluationTest, LinesReadAfterALoadedFileSwitchedTheMainFileKeepTheirOrigin)
{
    // B makes C the main file, which drops everything read so far; A is read on afterwards.
    write("Pindor.ini", "09.05.2012! Vorher\r\nLOAD=B.ini\r\n14.05.2012! Danach\r\n");
    write("B.ini", "USE=C.ini\r\n");
    write("C.ini", "; C\r\n13.05.2012! Aus C\r\n");
    evaluate();
    // "Vorher" is dropped with the switch. What remains is the entry from C.ini and the one after
    // "LOAD=" in Pindor.ini.
    ASSERT_EQ(lists.ResultList.size(), 2u);
    const ItemOrigin fromC = lists.Origins.at(lists.ResultList[0].Origin);
    EXPECT_EQ(fromC.file, "C.ini");
    EXPECT_EQ(fromC.lineNumber, 2);
    EXPECT_EQ(fromC.line, u"13.05.2012! Aus C");
    const ItemOrigin after = lists.Origins.at(lists.ResultList[1].Origin);
    EXPECT_EQ(after.file, "Pindor.ini");
    EXPECT_EQ(after.lineNumber, 3);
    EXPECT_EQ(after.line, u"14.05.2012! Danach");
}

// The window reads its files on every activation into the lists of the time before: clearing
// them frees the items but keeps their buffer, which the next evaluation fills again without
// asking the system for memory that would have to be faulted in.
TEST_F(EvaluationTest, ARepeatedEvaluationFillsTheBufferOfTheOneBefore)
{
    write("Pindor.ini", "01.01.2012*1 Täglich\r\n10.05.2012! Spät\r\n");
    evaluate();
    // Records the size, capacity and start of the buffer. The daily cycle gives well over a
    // hundred items, so the buffer is a sizeable one.
    const std::size_t items = lists.ResultList.size();
    const std::size_t capacity = lists.ResultList.capacity();
    const TListenItem* buffer = lists.ResultList.data();
    ASSERT_GT(items, 100u);

    ClearLists(lists);
    EXPECT_TRUE(lists.ResultList.empty());
    // ClearLists empties the list but keeps its capacity.
    EXPECT_EQ(lists.ResultList.capacity(), capacity);

    evaluate();
    EXPECT_EQ(lists.ResultList.size(), items);
    // The same count of items fits the kept capacity, so the list is filled in place and its data
    // pointer does not change.
    EXPECT_EQ(lists.ResultList.data(), buffer);
}
