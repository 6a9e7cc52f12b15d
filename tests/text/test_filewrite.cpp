// The one writer path and the lock file: a full disk (a file-size limit in a child process)
// never leaves a file empty, cut or half-appended, a failed write says why, and a second process
// waits for the lock.
#include "icalendar/calendarfile.h"
#include "text/filelock.h"
#include "text/filewrite.h"

#include "support/childprocess.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <map>
#include <thread>

using namespace pindor;
using testing_support::readAll;
using testing_support::runWithFileSizeLimit;
using testing_support::startChild;
using testing_support::waitForChild;
using testing_support::writeAll;

namespace {

class FileWriteTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::System); }

    QTemporaryDir dir;
};

// Qt buffers 16 KB before it writes: below that a full disk shows only when the buffer is
// flushed, above it already in the write.
const qint64 Sizes[] = {300, 40 * 1024};

TEST_F(FileWriteTest, FullDiskLeavesAReplacedFileAsItWas)
{
    for (const qint64 size : Sizes) {
        SCOPED_TRACE(size);
        const QByteArray old(size, 'a');
        writeAll(path("Datei.ini"), old);
        const QByteArray larger(size + 100, 'b');
        EXPECT_EQ(
            runWithFileSizeLimit(size + 10, [&] { return replaceFile(path("Datei.ini"), larger); }),
            false);
        EXPECT_EQ(readAll(path("Datei.ini")), old);
        EXPECT_EQ(entries(), QStringList{"Datei.ini"});  // no temporary file stays behind
    }
}

TEST_F(FileWriteTest, FullDiskLeavesNoNewFile)
{
    for (const qint64 size : Sizes) {
        SCOPED_TRACE(size);
        const QByteArray bytes(size, 'b');
        EXPECT_EQ(
            runWithFileSizeLimit(size - 1, [&] { return replaceFile(path("Neu.ini"), bytes); }),
            false);
        EXPECT_EQ(runWithFileSizeLimit(size - 1,
                                       [&] {
                                           QString error;
                                           const bool created =
                                               createNewFile(path("Exklusiv.ini"), bytes, error);
                                           return created || error.isEmpty();
                                       }),
                  false);
        EXPECT_TRUE(entries().isEmpty()) << entries().join(u' ').toStdString();
    }
}

TEST_F(FileWriteTest, FullDiskCutsAFailedAppendBack)
{
    for (const qint64 size : Sizes) {
        SCOPED_TRACE(size);
        const QByteArray old(size, 'a');
        writeAll(path("Termine.ini"), old);
        // The limit lets a piece of the line through, which must not stay.
        EXPECT_EQ(
            runWithFileSizeLimit(
                size + 6, [&] { return appendToFile(path("Termine.ini"), "12.12.2026 Text\r\n"); }),
            false);
        EXPECT_EQ(readAll(path("Termine.ini")), old);
    }
}

TEST_F(FileWriteTest, WritesThatFitAreMade)
{
    writeAll(path("Termine.ini"), "a\r\n");
    ASSERT_TRUE(appendToFile(path("Termine.ini"), "b\r\n"));
    EXPECT_EQ(readAll(path("Termine.ini")), "a\r\nb\r\n");
    EXPECT_FALSE(appendToFile(path("Fehlt.ini"), "b\r\n"));
    EXPECT_FALSE(QFile::exists(path("Fehlt.ini")));

    ASSERT_TRUE(replaceFile(path("Starter.desktop"), "[Desktop Entry]\n", QFile::ExeOwner));
    EXPECT_EQ(readAll(path("Starter.desktop")), "[Desktop Entry]\n");
    EXPECT_TRUE(QFileInfo(path("Starter.desktop")).isExecutable());

    QString error;
    EXPECT_FALSE(createNewFile(path("Termine.ini"), "neu", error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path("Termine.ini")), "a\r\nb\r\n");
}

TEST_F(FileWriteTest, SeveralFilesAreReplacedTogetherKeepingPermissionsAndLinks)
{
    writeAll(path("a.ics"), "alt a");
    QFile::setPermissions(path("a.ics"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    writeAll(path("ziel.ics"), "alt ziel");
    ASSERT_TRUE(QFile::link(path("ziel.ics"), path("link.ics")));
    const FileReplacement files[] = {
        {path("a.ics"), "neu a"}, {path("b.ics"), "neu b"}, {path("link.ics"), "neu link"}};

    QString error;
    ASSERT_TRUE(replaceFiles(files, error)) << error.toStdString();
    EXPECT_EQ(readAll(path("a.ics")), "neu a");
    EXPECT_EQ(readAll(path("b.ics")), "neu b");
    EXPECT_EQ(QFile::permissions(path("a.ics")), QFile::ReadOwner | QFile::ReadUser |
                                                     QFile::WriteOwner | QFile::WriteUser |
                                                     QFile::ReadOther);
    EXPECT_TRUE(QFileInfo(path("link.ics")).isSymLink());
    EXPECT_EQ(readAll(path("ziel.ics")), "neu link");
    EXPECT_EQ(entries(), (QStringList{"a.ics", "b.ics", "link.ics", "ziel.ics"}));
}

TEST_F(FileWriteTest, OneFileThatCannotBeWrittenLeavesEveryFileAsItWas)
{
    writeAll(path("a.ics"), "alt a");
    const FileReplacement files[] = {
        {path("a.ics"), "neu a"}, {path("fehlt/b.ics"), "neu b"}, {path("c.ics"), "neu c"}};

    QString error;
    EXPECT_FALSE(replaceFiles(files, error));
    EXPECT_EQ(error, qt_error_string(ENOENT));
    EXPECT_EQ(readAll(path("a.ics")), "alt a");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"a.ics"});
}

// ---- failures, through every writer that replaces a file ----------------------------------

// What a writer told of its attempt.
struct Attempt {
    bool written = false;
    QString reason;
};

struct Writer {
    const char* name;
    Attempt (*write)(const QString& path, const QByteArray& bytes);
};

const Writer Writers[] = {
    {"replaceFile",
     [](const QString& path, const QByteArray& bytes) {
         Attempt attempt;
         attempt.written = replaceFile(path, bytes, attempt.reason);
         return attempt;
     }},
    {"replaceFiles",
     [](const QString& path, const QByteArray& bytes) {
         Attempt attempt;
         const FileReplacement files[] = {{path, bytes}};
         attempt.written = replaceFiles(files, attempt.reason);
         return attempt;
     }},
    {"writeCalendarFile",
     [](const QString& path, const QByteArray& bytes) {
         const CalendarFileResult result = writeCalendarFile(path, bytes);
         return Attempt{result.outcome != CalendarFileOutcome::Failed, result.error};
     }},
};

const QByteArray OldBytes = "BEGIN:VCALENDAR\r\nX-ALT:1\r\nEND:VCALENDAR\r\n";

// A place where a write of `newSize` bytes cannot succeed: `prepare` makes it in the test's
// folder (with the old file where there is one) and gives the path written to.
struct FailingPlace {
    const char* name;
    QString (*prepare)(const QDir& folder);
    qint64 newSize;
    qint64 fileSizeLimit;  // above 0: the write runs in a child whose files stop at this size
    int systemError;  // the errno whose words are the reason; 0: the reason is Pindor's or Qt's
    bool deniedToRootToo;  // root may write into any folder
};

// The parameters by name in the tests' output.
void PrintTo(const FailingPlace& place, std::ostream* out)
{
    *out << place.name;
}
void PrintTo(const Writer& writer, std::ostream* out)
{
    *out << writer.name;
}

// How an attempt at a failing place turned out; an enumeration, so that it can come back from
// a child.
enum class Verdict { Written, FailedWithItsReason, FailedWithAnotherReason, FailedWithoutReason };

void PrintTo(Verdict verdict, std::ostream* out)
{
    constexpr const char* Names[] = {"Written", "FailedWithItsReason", "FailedWithAnotherReason",
                                     "FailedWithoutReason"};
    *out << Names[int(verdict)];
}

Verdict verdictOn(const Attempt& attempt, const FailingPlace& place)
{
    if (attempt.written)
        return Verdict::Written;
    if (attempt.reason.isEmpty())
        return Verdict::FailedWithoutReason;
    if (place.systemError != 0 && attempt.reason != qt_error_string(place.systemError))
        return Verdict::FailedWithAnotherReason;
    return Verdict::FailedWithItsReason;
}

QString oldFileIn(const QDir& folder, const QString& name)
{
    writeAll(folder.filePath(name), OldBytes);
    return folder.filePath(name);
}

const FailingPlace FailingPlaces[] = {
    {"FolderMissing", [](const QDir& folder) { return folder.filePath("fehlt/Pindor.ics"); }, 100,
     0, ENOENT, true},
    {"FolderNotWritable",
     [](const QDir& folder) {
         folder.mkdir("nurlesen");
         const QString path = oldFileIn(folder, "nurlesen/Pindor.ics");
         QFile::setPermissions(folder.filePath("nurlesen"), QFile::ReadOwner | QFile::ExeOwner);
         return path;
     },
     100, 0, EACCES, false},
    {"PathIsAFolder",
     [](const QDir& folder) {
         folder.mkdir("Pindor.ics");
         oldFileIn(folder, "Pindor.ics/darin.txt");
         return folder.filePath("Pindor.ics");
     },
     100, 0, 0, true},
    // Below Qt's write buffer of 16 KB and above it: behind a buffer the write would stop short
    // only in the flush, which does not say why.
    {"FullDiskSmallFile", [](const QDir& folder) { return oldFileIn(folder, "Pindor.ics"); }, 400,
     300, EFBIG, true},
    {"FullDiskLargeFile", [](const QDir& folder) { return oldFileIn(folder, "Pindor.ics"); },
     48 * 1024, 40 * 1024, EFBIG, true},
};

// Every file and folder below `root`, by relative path, with the bytes of the files.
std::map<QString, QByteArray> treeBelow(const QString& root)
{
    std::map<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString name = QDir(root).relativeFilePath(entry.filePath());
        tree[name] = entry.isDir() ? QByteArray("<Ordner>") : readAll(entry.filePath());
    }
    return tree;
}

class FailedWriteTest : public ::testing::TestWithParam<std::tuple<FailingPlace, Writer>> {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        // Lets the temporary folder be removed again.
        QFile::setPermissions(dir.filePath("nurlesen"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir dir;
};

TEST_P(FailedWriteTest, SaysWhyAndLeavesEverythingAsItWas)
{
    const auto& [place, writer] = GetParam();
    if (!place.deniedToRootToo && ::geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    const QString path = place.prepare(QDir(dir.path()));
    const std::map<QString, QByteArray> before = treeBelow(dir.path());
    const QByteArray bytes(place.newSize, 'n');

    const auto attempt = [&] { return verdictOn(writer.write(path, bytes), place); };
    const std::optional<Verdict> verdict =
        place.fileSizeLimit > 0 ? runWithFileSizeLimit(place.fileSizeLimit, attempt) : attempt();
    EXPECT_EQ(verdict, Verdict::FailedWithItsReason);
    // The old file as it was, no new one, and no temporary file left behind.
    EXPECT_EQ(treeBelow(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Writers, FailedWriteTest,
                         ::testing::Combine(::testing::ValuesIn(FailingPlaces),
                                            ::testing::ValuesIn(Writers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_F(FileWriteTest, LockFileLiesBesideTheFileOrItsLinksTarget)
{
    QDir(dir.path()).mkdir("echt");
    writeAll(path("echt/Pindor.ini"), "a");
    ASSERT_TRUE(QFile::link(path("echt/Pindor.ini"), path("Pindor.ini")));
    EXPECT_EQ(lockFilePath(path("Pindor.ini")),
              QFileInfo(path("echt")).canonicalFilePath() + "/Pindor.ini.lock");
    EXPECT_EQ(lockFilePath(path("PDRStart.ini")), path("PDRStart.ini") + ".lock");

    {
        const FileLock lock(path("Pindor.ini"));
        EXPECT_TRUE(lock.isLocked());
        EXPECT_TRUE(QFile::exists(path("echt/Pindor.ini.lock")));
    }
    EXPECT_FALSE(QFile::exists(path("echt/Pindor.ini.lock")));
}

// The child holds the lock and writes a mark just before it lets go; the parent may only get
// the lock after the mark.
TEST_F(FileWriteTest, SecondProcessWaitsForTheLock)
{
    const QString file = path("PDRStart.ini");
    const pid_t child = startChild([&] {
        const FileLock lock(file);
        if (!lock.isLocked())
            return 1;
        writeAll(path("gesperrt"), "");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writeAll(path("frei"), "");
        return 0;
    });
    while (!QFile::exists(path("gesperrt")))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        const FileLock lock(file);
        EXPECT_TRUE(lock.isLocked());
        EXPECT_TRUE(QFile::exists(path("frei")));
    }
    EXPECT_EQ(waitForChild(child), 0);
}

TEST_F(FileWriteTest, LockOfAnEndedProcessIsTakenOver)
{
    const QString file = path("PDRStart.ini");
    // The child ends without letting go, as a killed process would.
    EXPECT_EQ(waitForChild(startChild([&] {
                  auto* lock = new FileLock(file);  // never released
                  return lock->isLocked() ? 0 : 1;
              })),
              0);
    ASSERT_TRUE(QFile::exists(lockFilePath(file)));
    const FileLock lock(file);
    EXPECT_TRUE(lock.isLocked());
}

TEST_F(FileWriteTest, FolderThatRefusesTheLockIsTold)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    QDir(dir.path()).mkdir("nurlesen");
    writeAll(path("nurlesen/Termine.ini"), "a\r\n");
    QFile::setPermissions(path("nurlesen"), QFile::ReadOwner | QFile::ExeOwner);
    const FileLock lock(path("nurlesen/Termine.ini"));
    EXPECT_FALSE(lock.isLocked());
    EXPECT_TRUE(lock.folderRefusesLock());
    QFile::setPermissions(path("nurlesen"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
