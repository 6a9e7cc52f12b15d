// The watch of the loaded files: a change on disk is announced once, however the writer saved
// it; what happens to other files of the folder is not.
#include "support/files.h"
#include "system/fileswatch.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace pindor;
using testing_support::replaceByRename;
using testing_support::writeAll;

namespace {

constexpr int SettleMs = 50;
// Long enough for a notice to arrive and settle on a loaded machine.
constexpr int WaitForChangeMs = 3000;
constexpr int WaitForNothingMs = 600;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "test_fileswatch";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

struct WatchCase {
    const char* name;
    // What happens to the folder while the watch runs; `dir` holds Termine.ini.
    std::function<void(const QString& dir)> change;
    bool announced;
};

const WatchCase Cases[] = {
    {"WrittenInPlace",
     [](const QString& dir) { writeAll(dir + "/Termine.ini", "02.02.xxxx Neu\r\n"); }, true},
    {"ReplacedByRename",
     [](const QString& dir) { replaceByRename(dir + "/Termine.ini", "03.03.xxxx Neu\r\n"); }, true},
    // Same size, same second: only the new inode shows the replacement.
    {"ReplacedBySameSizedFile",
     [](const QString& dir) { replaceByRename(dir + "/Termine.ini", "01.01.xxxx Alt\r\n"); }, true},
    {"Removed", [](const QString& dir) { QFile::remove(dir + "/Termine.ini"); }, true},
    {"OtherFileOfTheFolderWritten",
     [](const QString& dir) { writeAll(dir + "/Notizen.txt", "etwas\n"); }, false},
    {"EditorSwapFileCreatedAndRemoved",
     [](const QString& dir) {
         writeAll(dir + "/.Termine.ini.swp", "x");
         QFile::remove(dir + "/.Termine.ini.swp");
     },
     false},
};

// Termine.ini in a folder of its own under a watch, and what the watch announces.
class WatchedFile : public ::testing::Test {
  protected:
    void SetUp() override
    {
        application();
        ASSERT_TRUE(dir.isValid());
        writeAll(path(), "01.01.xxxx Alt\r\n");
        watch = std::make_unique<FilesWatch>(SettleMs);
        watch->setFiles({path()});
        changed = std::make_unique<QSignalSpy>(watch.get(), &FilesWatch::changed);
    }

    QString path() const { return dir.path() + "/Termine.ini"; }

    QTemporaryDir dir;
    std::unique_ptr<FilesWatch> watch;
    std::unique_ptr<QSignalSpy> changed;
};

class FilesWatchCase : public WatchedFile, public ::testing::WithParamInterface<WatchCase> {};

}  // namespace

TEST_P(FilesWatchCase, AnnouncesTheFileChangingOnly)
{
    GetParam().change(dir.path());
    if (GetParam().announced) {
        EXPECT_TRUE(changed->wait(WaitForChangeMs));
        // A writer's several steps are one change.
        QTest::qWait(WaitForNothingMs);
        EXPECT_EQ(changed->count(), 1);
    } else {
        EXPECT_FALSE(changed->wait(WaitForNothingMs));
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, FilesWatchCase, ::testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<WatchCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WatchedFile, FollowsTheFileAfterItWasReplaced)
{
    replaceByRename(path(), "02.02.xxxx Zwei\r\n");
    ASSERT_TRUE(changed->wait(WaitForChangeMs));
    writeAll(path(), "03.03.xxxx Drei, an Ort und Stelle\r\n");
    EXPECT_TRUE(changed->wait(WaitForChangeMs));
}

TEST(FilesWatch, SeesAMissingFileAppear)
{
    application();
    QTemporaryDir dir;
    FilesWatch watch(SettleMs);
    watch.setFiles({dir.path() + "/Fehlt.ini"});
    QSignalSpy changed(&watch, &FilesWatch::changed);
    writeAll(dir.path() + "/Fehlt.ini", "01.01.xxxx Da\r\n");
    EXPECT_TRUE(changed.wait(WaitForChangeMs));
}

TEST(FilesWatch, SeesTheTargetOfALinkReplacedInItsOwnFolder)
{
    application();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("sync"));
    writeAll(dir.path() + "/sync/Termine.ini", "01.01.xxxx Alt\r\n");
    ASSERT_TRUE(QFile::link(dir.path() + "/sync/Termine.ini", dir.path() + "/Termine.ini"));
    FilesWatch watch(SettleMs);
    watch.setFiles({dir.path() + "/Termine.ini"});
    QSignalSpy changed(&watch, &FilesWatch::changed);

    replaceByRename(dir.path() + "/sync/Termine.ini", "02.02.xxxx Neu\r\n");
    EXPECT_TRUE(changed.wait(WaitForChangeMs));
}

TEST_F(WatchedFile, ANewSetForgetsAChangeNotYetAnnounced)
{
    // The program's own add, read again at once: the re-read takes the new state as seen.
    writeAll(path(), "01.01.xxxx Alt\r\n02.02.xxxx Neu\r\n");
    watch->setFiles({path()});
    EXPECT_FALSE(changed->wait(WaitForNothingMs));
}
