// Creating a new appointment file and linking it into the main file: the load line, the new
// file, and the rewrite of the main file in its own encoding.
#include "appointments/appointmentfiles.h"
#include "support/childprocess.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;
using testing_support::readAll;
using testing_support::runWithFileSizeLimit;
using testing_support::writeAll;

namespace {

// Only the folder and the last extension are dropped, so "Messe.2024.ini" keeps "Messe.2024", and
// a name without an extension stays whole.
TEST(AppointmentFiles, LabelIsTheNameWithoutFolderAndLastExtension)
{
    const struct {
        QString path;
        QString label;
    } cases[] = {
        {"/daten/Messe.ini", "Messe"},
        {"/daten/A,B.ini", "A,B"},
        {"/daten/Messe.2024.ini", "Messe.2024"},
        {"/daten/Ohne", "Ohne"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileLabel(c.path), c.label) << c.path.toStdString();
}

TEST(AppointmentFiles, LoadLineNamesTheFileRelativeToTheProgramDirectory)
{
    // The trailing slash marks the directory itself. A file outside it is reached through "..":
    // one step for each level up from /opt/pindor to the root, then down to the file.
    const QString programDir = "/opt/pindor/";
    const struct {
        QString file;
        QString line;
    } cases[] = {
        {"/opt/pindor/Termine/Messe.ini", "load=Termine/Messe.ini,Messe"},
        {"/opt/pindor/Messe.ini", "load=Messe.ini,Messe"},
        {"/home/anna/Messe.ini", "load=../../home/anna/Messe.ini,Messe"},
        // The path of a load line ends at its first comma: such a file is not found later.
        {"/opt/pindor/A,B.ini", "load=A,B.ini,A,B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadLineFor(c.file, programDir), c.line) << c.file.toStdString();
}

// withFirstLine works on decoded text. The line end it adds is the text's first line end, or CR LF
// where there is none, as in the empty file and the single line without an end. A last line
// without an end is closed with that same end.
TEST(AppointmentFiles, FirstLineGoesInFrontWithTheFilesOwnLineEnd)
{
    const QString line = "load=Neu.ini,Neu";
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"empty file", "", "load=Neu.ini,Neu\r\n"},
        {"CR LF", "a\r\nb\r\n", "load=Neu.ini,Neu\r\na\r\nb\r\n"},
        {"last line without end", "a\r\nb", "load=Neu.ini,Neu\r\na\r\nb\r\n"},
        {"one line without end", "a", "load=Neu.ini,Neu\r\na\r\n"},
        {"LF only", "a\nb\n", "load=Neu.ini,Neu\na\nb\n"},
        {"LF, last line without end", "a\nb", "load=Neu.ini,Neu\na\nb\n"},
        {"CR only", "a\rb\r", "load=Neu.ini,Neu\ra\rb\r"},
        {"blank lines stay", "a\r\n\r\n\r\nb", "load=Neu.ini,Neu\r\na\r\n\r\n\r\nb\r\n"},
        // The first line end counts; the others stay as they are.
        {"mixed", "a\nb\r\nc", "load=Neu.ini,Neu\na\nb\r\nc\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withFirstLine(c.text, line), c.expected) << c.name;
}

// Each test gets its own temporary folder; SetUp stops the test where it could not be made.
class AppointmentFilesOnDisk : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// One "Pindor.ini" is overwritten for each case. The file with a mark has only a line without an
// end, so CR LF is used and the old line is closed. Where Windows-1252 cannot hold the new line,
// the whole file is rewritten in UTF-8, its old line included.
TEST_F(AppointmentFilesOnDisk, MainFileKeepsItsEncodingAndMark)
{
    const struct {
        const char* name;
        QByteArray before;
        QString line;
        QByteArray after;
    } cases[] = {
        {"UTF-8 with LF",
         "Gr\xC3\xBC\xC3\x9F"
         "e\n",
         "load=Neu.ini,Neu",
         "load=Neu.ini,Neu\nGr\xC3\xBC\xC3\x9F"
         "e\n"},
        {"UTF-8 with mark", "\xEF\xBB\xBF\xC3\xA4", "load=Neu.ini,Neu",
         "\xEF\xBB\xBFload=Neu.ini,Neu\r\n\xC3\xA4\r\n"},
        {"Windows-1252", "M\xE4rz\r\n", "load=M\xC3\xA4rz.ini,M\xC3\xA4rz",
         "load=M\xE4rz.ini,M\xE4rz\r\nM\xE4rz\r\n"},
        {"Windows-1252 that cannot hold the line becomes UTF-8", "M\xE4rz\r\n",
         QString::fromUtf8("load=\xCE\xA9.ini,\xCE\xA9"),
         "load=\xCE\xA9.ini,\xCE\xA9\r\nM\xC3\xA4rz\r\n"},
        {"UTF-16 little endian",
         QByteArray("\xFF\xFE"
                    "a\0",
                    4),
         "load=N.ini,N",
         QByteArray("\xFF\xFEl\0o\0a\0d\0=\0N\0.\0i\0n\0i\0,\0N\0\r\0\n\0a\0\r\0\n\0", 36)},
    };
    for (const auto& c : cases) {
        const QString main = path("Pindor.ini");
        writeAll(main, c.before);
        ASSERT_TRUE(insertFirstLine(main, c.line)) << c.name;
        EXPECT_EQ(readAll(main), c.after) << c.name;
    }
}

// insertFirstLine fails on a missing main file instead of writing a new one.
TEST_F(AppointmentFilesOnDisk, MissingMainFileIsReportedAndNotCreated)
{
    EXPECT_FALSE(insertFirstLine(path("Fehlt.ini"), "load=Neu.ini,Neu"));
    EXPECT_FALSE(QFile::exists(path("Fehlt.ini")));
}

// The main file is a symbolic link. The rewrite must reach the link's target, the link must stay a
// link, and the target must keep owner-only read and write, with no read for group or others.
TEST_F(AppointmentFilesOnDisk, RewriteKeepsPermissionsAndALinkToTheMainFile)
{
    QDir(dir.path()).mkdir("echt");
    const QString target = path("echt/Pindor.ini");
    writeAll(target, "a\r\n");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QFile::link(target, path("Pindor.ini")));

    ASSERT_TRUE(insertFirstLine(path("Pindor.ini"), "load=Neu.ini,Neu"));

    EXPECT_TRUE(QFileInfo(path("Pindor.ini")).isSymLink());
    EXPECT_EQ(readAll(target), "load=Neu.ini,Neu\r\na\r\n");
    const QFile::Permissions kept = QFile::permissions(target);
    EXPECT_TRUE(kept.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(kept & (QFile::ReadGroup | QFile::ReadOther));
}

// The new file is written in UTF-8 and closed with CR LF.
TEST_F(AppointmentFilesOnDisk, NewFileHoldsItsOneLine)
{
    QString error;
    ASSERT_TRUE(createAppointmentFile(path("Messe.ini"), "Termindatei für Pindor", error));
    EXPECT_EQ(readAll(path("Messe.ini")), "Termindatei f\xC3\xBCr Pindor\r\n");
}

// An existing file is refused with a reason in error, and its content stays as it was.
TEST_F(AppointmentFilesOnDisk, NewFileNeverReplacesAnExistingOne)
{
    writeAll(path("Messe.ini"), "alt\r\n");
    QString error;
    EXPECT_FALSE(createAppointmentFile(path("Messe.ini"), "Termindatei für Pindor", error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path("Messe.ini")), "alt\r\n");
}

// The missing folder is not made; the failure comes with a reason.
TEST_F(AppointmentFilesOnDisk, NewFileInAMissingFolderFailsWithTheReason)
{
    QString error;
    EXPECT_FALSE(createAppointmentFile(path("fehlt/Messe.ini"), "Termindatei", error));
    EXPECT_FALSE(error.isEmpty());
}

// Qt buffers 16 KB before it writes: a small main file meets a full disk only when the buffer is
// flushed, a large one in the write itself. Either way the main file stays as it was.
TEST_F(AppointmentFilesOnDisk, FullDiskLeavesTheMainFileAsItWas)
{
    // The limit of size + 8 bytes is short of the 18 bytes of the load line and its CR LF, so the
    // rewrite cannot finish. Afterwards the folder may hold only the main file, so no copy or
    // piece of one stays behind.
    for (const qsizetype size : {300, 40 * 1024}) {
        SCOPED_TRACE(size);
        const QString main = path("Pindor.ini");
        const QByteArray before = QByteArray(size - 2, 'a') + "\r\n";
        writeAll(main, before);
        EXPECT_EQ(runWithFileSizeLimit(size + 8,
                                       [&] { return insertFirstLine(main, "load=Neu.ini,Neu"); }),
                  false);
        EXPECT_EQ(readAll(main), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Pindor.ini"});
    }
}

// The new file's 25 bytes (23 for the UTF-8 text plus CR LF) exceed the limit of 10, and nothing
// of the file may remain.
TEST_F(AppointmentFilesOnDisk, FullDiskLeavesNoNewFile)
{
    QString error;
    EXPECT_EQ(runWithFileSizeLimit(10,
                                   [&] {
                                       return createAppointmentFile(
                                           path("Messe.ini"), "Termindatei für Pindor", error);
                                   }),
              false);
    EXPECT_FALSE(QFile::exists(path("Messe.ini")));
}

// A line break in the new file's name would end the load line early and put the rest of the
// name into the main file as a line of its own.
TEST_F(AppointmentFilesOnDisk, NamesWithControlCharactersAreRefused)
{
    // Line feed, carriage return, tab, U+0085 and DEL are each refused twice: when the file is
    // created and when its load line would go into the main file. Neither the folder nor the main
    // file may change.
    const QString names[] = {"Messe\n12.12.2026! Falsch.ini", "Messe\r.ini", "Mes\tse.ini",
                             QString("Mes") + QChar(0x85) + "se.ini",
                             QString("Mes") + QChar(0x7f) + "se.ini"};
    writeAll(path("Pindor.ini"), "a\r\n");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        EXPECT_FALSE(createAppointmentFile(path(name), "Termindatei", error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(insertFirstLine(path("Pindor.ini"), loadLineFor(path(name), dir.path())));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Pindor.ini"});
    EXPECT_EQ(readAll(path("Pindor.ini")), "a\r\n");
}

// An out-of-step UTF-16 main file is refused before writing, so its bytes stay as they were.
TEST_F(AppointmentFilesOnDisk, MainFileOutOfStepIsNotRewritten)
{
    // UTF-16 with an odd number of bytes: its last byte is half a character.
    const QByteArray before(
        "\xFF\xFE"
        "a\0b",
        5);
    writeAll(path("Pindor.ini"), before);
    EXPECT_FALSE(insertFirstLine(path("Pindor.ini"), "load=Neu.ini,Neu"));
    EXPECT_EQ(readAll(path("Pindor.ini")), before);
}

// Case does not count in the order: "beta" comes before "Pindor.ini", which comes before
// "Termine/Messe.ini", with "zeta" last. The main file takes its place by name when it is in the
// list, and is added at the end when it is not.
TEST(AppointmentFiles, LoadedFilesSortWithoutRegardToCaseAndKeepTheMainFile)
{
    QStringList files = {"zeta.ini", "Pindor.ini", "Termine/Messe.ini", "Äpfel.ini", "beta.ini"};
    sortLoadedFiles(files, "Pindor.ini");
    EXPECT_EQ(files, (QStringList{"Äpfel.ini", "beta.ini", "Pindor.ini", "Termine/Messe.ini",
                                  "zeta.ini"}));

    // A main file the evaluation did not find is still offered, at the end.
    QStringList withoutMain = {"b.ini", "A.ini"};
    sortLoadedFiles(withoutMain, "Fehlt.ini");
    EXPECT_EQ(withoutMain, (QStringList{"A.ini", "b.ini", "Fehlt.ini"}));
}

}  // namespace
