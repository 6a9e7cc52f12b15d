// pindor-cli's `pdf` as a user runs it on the fixture month (May 2026, tests/data/print): the
// page read back with poppler's pdftotext, each day's number, entries and holidays found in the
// day's cell by their position, the crowded day summarised, the long text kept in its cell; the
// page count of a year; a file that cannot be written reported while the old one stays.
#include "support/clirun.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

using namespace pindor::testing_support;

namespace {

// The fixture's program directory: PINDOR_TEST_DATA comes from the build and "/print" is appended.
const QString FixtureHome = QStringLiteral(PINDOR_TEST_DATA "/print");

// A word of the page and where pdftotext found it, in points from the top-left corner.
struct Word {
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // The middle of the word's box, used to place the weekday columns.
    double centreX() const { return (left + right) / 2; }
};

// Runs an outside tool, waits up to 30 seconds and returns its stdout. Failures are recorded as
// non-fatal expectations, so the caller goes on with whatever output there was.
QByteArray runTool(const QString& program, const QStringList& args)
{
    QProcess tool;
    tool.start(program, args);
    EXPECT_TRUE(tool.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput();
}

// The words of the first page, with their boxes (pdftotext -bbox).
std::vector<Word> wordsOf(const QString& pdf)
{
    const QString html = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, "-"}));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        // Only &amp; is turned back into its character; any other entity stays as pdftotext wrote
        // it.
        words.push_back({m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                         m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// The month's grid as the page shows it: the columns from the weekday names, the week rows from
// the ISO week numbers left of Monday.
class PrintedGrid {
  public:
    PrintedGrid(const std::vector<Word>& words, int year, int month) : year_(year), month_(month)
    {
        const QStringList weekdays{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
        for (const Word& w : words) {
            const qsizetype col = weekdays.indexOf(w.text);
            // A weekday name is taken only when it is the next column expected. A later "Mo" in
            // some entry's text then adds no column, and the names must come in Mo-to-So order.
            if (col >= 0 && centres_.size() == std::size_t(col))
                centres_.push_back(w.centreX());
        }
        EXPECT_EQ(centres_.size(), 7u);
        // Without seven columns no row is found, and inCell returns false for every day.
        if (centres_.size() != 7)
            return;
        // The spacing between neighbouring column centres: six gaps lie between Monday and Sunday.
        width_ = (centres_[6] - centres_[0]) / 6;
        const QDate first(year, month, 1);
        // For May 2026 the range is ISO week 18 (1 May) to week 22 (Sunday 31 May).
        const int lastWeek = QDate(year, month, first.daysInMonth()).weekNumber();
        for (const Word& w : words) {
            // A row starts at a number lying wholly left of Monday's column and within the month's
            // weeks. At most six rows are taken, and each top is put 4 points above its number.
            if (w.right < centres_[0] - width_ / 2 && w.text.toInt() >= first.weekNumber() &&
                w.text.toInt() <= lastWeek && rowTops_.size() < 6)
                rowTops_.push_back(w.top - 4);
            // The footer word closes the last row; without it the row reaches down to 1e9.
            if (w.text == u"Gedruckt")
                bottom_ = w.top;
        }
    }

    bool inCell(const Word& w, int day) const
    {
        const QDate date(year_, month_, day);
        const int col = date.dayOfWeek() - 1;
        // The row counts from the Monday of the first week. For 12 May 2026, with the 1st a Friday
        // (dayOfWeek 5), the row is (11 + 4) / 7 = 2 and the column is 1, Tuesday.
        const std::size_t row =
            std::size_t((day - 1 + QDate(year_, month_, 1).dayOfWeek() - 1) / 7);
        if (row >= rowTops_.size())
            return false;
        const double left = centres_[std::size_t(col)] - width_ / 2;
        const double right = left + width_;
        const double top = rowTops_[row];
        // A row ends where the next one starts, and the last row ends at the footer.
        const double bottom = row + 1 < rowTops_.size() ? rowTops_[row + 1] : bottom_;
        // The word must lie wholly inside the cell; one crossing its border counts for no day.
        return w.left >= left && w.right <= right && w.top >= top && w.bottom <= bottom;
    }

  private:
    int year_;
    int month_;
    std::vector<double> centres_;
    double width_ = 0;
    std::vector<double> rowTops_;
    double bottom_ = 1e9;
};

class PdfCommandTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(out.isValid()); }

    // pindor-cli on the fixture.
    static CliRun run(const QStringList& args, bool limitFileSize = false)
    {
        // The fixture home is read, and the temporary directory takes the output. Today is fixed
        // at 10 May 2026, so the default page is May.
        return runPindorCli(QStringList{"--home", FixtureHome, "--today", "2026-05-10"} + args,
                            limitFileSize);
    }

    // Writes the default page to Mai.pdf and requires a clean run with nothing on stderr.
    QString writeMonth()
    {
        const QString pdf = out.filePath("Mai.pdf");
        const CliRun result = run({"--output", pdf, "pdf"});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        return pdf;
    }

    QTemporaryDir out;
};

// The words of a day's cell, top to bottom.
QStringList wordsInCell(const std::vector<Word>& words, const PrintedGrid& grid, int day)
{
    QStringList found;
    for (const Word& w : words) {
        if (grid.inCell(w, day))
            found << w.text;
    }
    return found;
}

}  // namespace

TEST_F(PdfCommandTest, EveryDayEntryAndHolidayOfTheMonthIsInItsDaysCell)
{
    const std::vector<Word> words = wordsOf(writeMonth());
    const PrintedGrid grid(words, 2026, 5);
    for (int day = 1; day <= 31; ++day) {
        const QStringList cell = wordsInCell(words, grid, day);
        EXPECT_FALSE(cell.isEmpty()) << day;
        if (!cell.isEmpty()) {
            // The day's number must be the first word in its cell.
            EXPECT_EQ(cell.front(), QString::number(day)) << "the number opens the cell";
        }
    }
    // The words after the number, split at blanks as pdftotext splits them. Times stand before the
    // text they belong to.
    const std::map<int, QStringList> expected{
        {1, {"Maifeiertag"}},
        {5, {"Blumen", "gießen", "08.00", "Frühstück", "mit", "Anna", "09.30", "Zahnarzt"}},
        {14, {"Christi", "Himmelfahrt", "Geburtstag", "Oma"}},
        {24, {"Pfingstsonntag"}},
        {25, {"Pfingstmontag"}},
        {28, {"19.30", "Elternabend"}},
        {31, {"Flohmarkt"}},
    };
    for (const auto& [day, texts] : expected)
        EXPECT_EQ(wordsInCell(words, grid, day).mid(1), texts) << day;
    // No word names a neighbouring month, so the page shows May alone.
    for (const Word& w : words) {
        EXPECT_NE(w.text, u"Juni");
        EXPECT_NE(w.text, u"April");
    }
}

TEST_F(PdfCommandTest, ACrowdedDayEndsWithTheCountOfWhatDidNotFit)
{
    const std::vector<Word> words = wordsOf(writeMonth());
    const PrintedGrid grid(words, 2026, 5);
    const QStringList cell = wordsInCell(words, grid, 12);
    const qsizetype shown = cell.count(u"Eintrag");
    ASSERT_GT(shown, 2);
    ASSERT_GE(cell.size(), 2);
    EXPECT_EQ(cell.last(), u"weitere");
    // The count is taken against forty entries on the 12th. With five shown, for example, the cell
    // ends "+35 weitere".
    EXPECT_EQ(cell[cell.size() - 2], QStringLiteral("+%1").arg(40 - shown));
}

TEST_F(PdfCommandTest, ALongTextStaysInItsCell)
{
    const std::vector<Word> words = wordsOf(writeMonth());
    const PrintedGrid grid(words, 2026, 5);
    qsizetype inCell = 0;
    for (const Word& w : words) {
        // Every piece of the long text, and any word cut off with an ellipsis, must lie inside the
        // cell of the 20th. The count afterwards makes sure at least one such word was checked.
        if (w.text.startsWith(u"Langer") || w.text.startsWith(u"Text") || w.text.endsWith(u'…')) {
            EXPECT_TRUE(grid.inCell(w, 20)) << w.text.toStdString() << " at " << w.right;
            ++inCell;
        }
    }
    EXPECT_GT(inCell, 0);
}

TEST_F(PdfCommandTest, TwelveMonthsAreTwelvePages)
{
    const QString pdf = out.filePath("Jahr.pdf");
    // Twelve months starting from the May of the fixed today.
    const CliRun result = run({"--output", pdf, "--months", "12", "pdf"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+12\\n"))))
        << info.toStdString();
    // 842 x 595 points is A4 with the long side across, that is landscape.
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts (A4)"))) << "landscape";
    // The last page is April of the next year; the months beyond the settings' look-ahead have
    // their entries too.
    const auto page = [&pdf](const char* number) {
        // The text of one page only, with its layout kept.
        return QString::fromUtf8(runTool(QStringLiteral("pdftotext"),
                                         {"-layout", "-f", number, "-l", number, pdf, "-"}));
    };
    EXPECT_TRUE(page("12").contains(QStringLiteral("April 2027")));
    const QString march = page("11");
    EXPECT_TRUE(march.contains(QStringLiteral("März 2027")));
    // Easter Monday 2027 falls on 29 March, so the March page must show it.
    EXPECT_TRUE(march.contains(QStringLiteral("Ostermontag")));
}

TEST_F(PdfCommandTest, TheListIsThePreviewInPortrait)
{
    const QString pdf = out.filePath("Liste.pdf");
    // --list prints the list from the given date instead of month grids. The page is portrait (595
    // x 842), and this fixture fills two pages.
    const CliRun result = run({"--output", pdf, "--date", "2026-05-04", "--list", "pdf"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}))
                    .contains(QStringLiteral("595 x 842 pts (A4)")));
    const QString text =
        QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Start: Montag, 04. Mai 2026\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("09.30 Uhr: Zahnarzt")));
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("14\\.05\\. +Christi Himmelfahrt"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 2 von 2")));
}

TEST_F(PdfCommandTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    const QString old = out.filePath("Alt.pdf");
    writeAll(old, "%PDF-alt");
    // A directory whose name looks like a PDF file, used as an output path that is not a file.
    ASSERT_TRUE(QDir(out.path()).mkdir("Ordner.pdf"));
    for (const UnwritableOutput& c :
         unwritableOutputs(out.filePath("fehlt/Mai.pdf"), out.filePath("Ordner.pdf"), old)) {
        SCOPED_TRACE(c.why);
        const CliRun result = run({"--output", c.path, "pdf"}, c.limitFileSize);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.out.isEmpty());
        const QByteArray expected =
            "ErrPdfFile: Die PDF-Datei «" + c.path.toUtf8() + "» konnte nicht geschrieben werden: ";
        EXPECT_TRUE(result.err.startsWith(expected)) << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1);
    }
    EXPECT_EQ(readAll(old), "%PDF-alt");
    // No other file may be left in the directory; Ordner.pdf is a directory and is not listed.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Alt.pdf"});
}
