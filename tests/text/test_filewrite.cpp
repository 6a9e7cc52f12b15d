// The one writer path and the lock file: a full disk (a file-size limit in a child process)
// never leaves a file empty, cut or half-appended, and a second process waits for the lock.
#include "text/filelock.h"
#include "text/filewrite.h"

#include "support/childprocess.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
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
