// Calendars named by "LOAD=": their events among the items with the line's label, marks and
// origins, the files they come from, and what cannot be read.
#include "appointments/evaluation.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;

namespace {

// The identifiers of the messages shown in boxes.
class MessageIds : public EvaluationEffects {
  public:
    // Records each message id in the order the evaluation raises it, so a test can check both
    // which boxes appeared and how many.
    void message(const CatalogueMessage& message) override { ids.push_back(message.id); }
    std::vector<QString> ids;
};

// Wraps one VEVENT with the given UID in a minimal calendar; each property passed in must end in
// CRLF, because the text is joined straight before END:VEVENT.
QByteArray calendarOf(const QByteArray& uid, const QByteArray& properties)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20260101T000000Z\r\n" + properties + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

class CalendarLoad : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The temporary folder serves as program directory; if it cannot be made, nothing below
        // can be written or read.
        ASSERT_TRUE(dir.isValid());
        // A fixed today, 1 August 2026, keeps the evaluation window independent of the clock; with
        // lookup 1 the dates 3 to 6 August of the first test fall inside it.
        input.today = dayNumber(2026, 8, 1);
        input.selectedDate = input.today;
        input.lookup = 1;
        input.holidays.ShowFeasts = false;
        input.programDir = dir.path() + '/';
        // The second test reads two findings from lists.Findings, so their collection is switched
        // on here.
        input.collectFindings = true;
        // QFile does not create parent folders, so kalender must exist before write() puts files
        // into it.
        ASSERT_TRUE(QDir(dir.path()).mkpath("kalender"));
    }

    // The file closes when it leaves scope, so its bytes are on disk before evaluate() reads them;
    // a failed ASSERT here ends only this helper, not the test.
    void write(const QString& name, const QByteArray& content)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void evaluate()
    {
        terminFile = dir.filePath("Pindor.ini");
        // Reads Pindor.ini from the temporary folder, following its LOAD lines, and fills lists
        // and effects; write() must have created the file first.
        evaluateMainFile(input, lists, terminFile, effects);
    }

    // "2026-08-03 00:00 0x50 [Ferien] Sommerferien <- Ferien.ics#s@schule"
    std::vector<std::string> items() const
    {
        std::vector<std::string> lines;
        for (const TListenItem& item : lists.ResultList) {
            const YearMonthDay ymd = toYmd(item.Datum.day());
            // at() fails loudly on an origin index out of range instead of reading past the end of
            // Origins.
            const ItemOrigin origin = lists.Origins.at(item.Origin);
            // Events name their origin as file#UID, lines of an appointment file as file:line
            // number, e.g. Pindor.ini:4 for the fourth line.
            lines.push_back(QString::asprintf("%04d-%02d-%02d %02d:%02d 0x%02X ", ymd.year,
                                              ymd.month, ymd.day, item.Datum.hour(),
                                              item.Datum.minute(), item.MType.bits())
                                .append(item.IDat.toString())
                                .append(QStringLiteral(" <- %1%2%3")
                                            .arg(origin.file)
                                            .arg(origin.kind == OriginKind::Event ? "#" : ":")
                                            .arg(origin.kind == OriginKind::Event
                                                     ? origin.line.toString()
                                                     : QString::number(origin.lineNumber)))
                                .toStdString());
        }
        return lines;
    }

    QTemporaryDir dir;
    EvaluationInput input;
    AppointmentLists lists;
    QString terminFile;
    MessageIds effects;
};

TEST_F(CalendarLoad, AFileAndAFolderAreReadBesideTheAppointmentFile)
{
    // An all-day event from 3 to 5 August: with the end exclusive, items come on the 3rd and 4th
    // only, labelled with the Schule given after the file name.
    write("Ferien.ICS", calendarOf("s@schule",
                                   "DTSTART;VALUE=DATE:20260803\r\n"
                                   "DTEND;VALUE=DATE:20260805\r\nSUMMARY:Ferien\r\n"));
    write("kalender/a.ics", calendarOf("a@phone", "DTSTART:20260806T100000\r\nSUMMARY:Arzt\r\n"));
    // Ferien.ICS is named twice, yet the expected lists show its events once and its name once in
    // LoadedFiles; the folder line brings in a.ics.
    write("Pindor.ini",
          "LOAD=Ferien.ICS,Schule\r\nLOAD=kalender\r\nLOAD=Ferien.ICS\r\n06.08.2026! Zeile\r\n");
    evaluate();
    EXPECT_EQ(items(), (std::vector<std::string>{
                           "2026-08-03 00:00 0x50 [Schule] Ferien <- Ferien.ICS#s@schule",
                           "2026-08-04 00:00 0x50 [Schule] Ferien <- Ferien.ICS#s@schule",
                           "2026-08-06 00:00 0x04 Zeile <- Pindor.ini:4",
                           "2026-08-06 10:00 0x04 Arzt <- kalender/a.ics#a@phone"}));
    EXPECT_EQ(lists.LoadedFiles, (QStringList{"Ferien.ICS", "kalender", "Pindor.ini"}));
    EXPECT_TRUE(lists.Findings.empty());
    EXPECT_TRUE(effects.ids.empty());
}

TEST_F(CalendarLoad, WhatCannotBeReadIsReportedAndTheRestIsRead)
{
    // A named pipe with a calendar name: the test expects one ErrRFile box and a FileUnreadable
    // finding filed under Pindor.ini, while a.ics still gives its item.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("kalender/rohr.ics")).constData(), 0600), 0);
    write("kalender/a.ics", calendarOf("a@phone", "DTSTART:20260806T100000\r\nSUMMARY:Arzt\r\n"));
    // Text that is no calendar yields a CalendarUnreadable finding under its own path but no box,
    // as only one id is expected.
    write("kalender/b.ics", "kein Kalender\r\n");
    write("Pindor.ini", "LOAD=kalender\r\n06.08.2026! Zeile\r\n");
    evaluate();
    EXPECT_EQ(effects.ids, std::vector<QString>{"ErrRFile"});
    EXPECT_EQ(lists.ResultList.size(), 2u);
    ASSERT_EQ(lists.Findings.size(), 2u);
    EXPECT_EQ(lists.Findings[0].file, "Pindor.ini");
    EXPECT_EQ(lists.Findings[0].code, FindingCode::FileUnreadable);
    EXPECT_EQ(lists.Findings[1].file, "kalender/b.ics");
    EXPECT_EQ(lists.Findings[1].code, FindingCode::CalendarUnreadable);
}

TEST_F(CalendarLoad, ARuleWithoutEndGivesTheWindowsDaysOnly)
{
    // A daily rule from 1999 with neither COUNT nor UNTIL.
    write("a.ics", calendarOf("t@phone",
                              "DTSTART;VALUE=DATE:19990101\r\nRRULE:FREQ=DAILY\r\n"
                              "SUMMARY:Täglich\r\n"));
    write("Pindor.ini", "LOAD=a.ics\r\n");
    evaluate();
    const EvaluationWindow window = evaluationWindow(input.selectedDate, input.lookup);
    ASSERT_FALSE(lists.ResultList.empty());
    EXPECT_EQ(lists.ResultList.front().Datum.day(), window.start.day());
    EXPECT_EQ(lists.ResultList.back().Datum.day(), window.end.day());
    // One item per day of the window, both ends included: a window from day 10 to day 12 gives 3.
    EXPECT_EQ(lists.ResultList.size(), std::size_t(window.end.day() - window.start.day() + 1));
}

}  // namespace
