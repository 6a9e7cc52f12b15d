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

class FilesWatchCase : public ::testing::TestWithParam<WatchCase> {};

}  // namespace

TEST_P(FilesWatchCase, AnnouncesTheFileChangingOnly)
{
    application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeAll(dir.path() + "/Termine.ini", "01.01.xxxx Alt\r\n");
    FilesWatch watch(SettleMs);
    watch.setFiles({dir.path() + "/Termine.ini"});
    QSignalSpy changed(&watch, &FilesWatch::changed);

    GetParam().change(dir.path());
    if (GetParam().announced) {
        EXPECT_TRUE(changed.wait(WaitForChangeMs));
        // A writer's several steps are one change.
        QTest::qWait(WaitForNothingMs);
        EXPECT_EQ(changed.count(), 1);
    } else {
        EXPECT_FALSE(changed.wait(WaitForNothingMs));
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, FilesWatchCase, ::testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<WatchCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FilesWatch, FollowsTheFileAfterItWasReplaced)
{
    application();
    QTemporaryDir dir;
    writeAll(dir.path() + "/Termine.ini", "01.01.xxxx Alt\r\n");
    FilesWatch watch(SettleMs);
    watch.setFiles({dir.path() + "/Termine.ini"});
    QSignalSpy changed(&watch, &FilesWatch::changed);

    replaceByRename(dir.path() + "/Termine.ini", "02.02.xxxx Zwei\r\n");
    ASSERT_TRUE(changed.wait(WaitForChangeMs));
    writeAll(dir.path() + "/Termine.ini", "03.03.xxxx Drei, an Ort und Stelle\r\n");
    EXPECT_TRUE(changed.wait(WaitForChangeMs));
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

TEST(FilesWatch, ANewSetForgetsAChangeNotYetAnnounced)
{
    application();
    QTemporaryDir dir;
    writeAll(dir.path() + "/Termine.ini", "01.01.xxxx Alt\r\n");
    FilesWatch watch(SettleMs);
    watch.setFiles({dir.path() + "/Termine.ini"});
    QSignalSpy changed(&watch, &FilesWatch::changed);
    // The program's own add, read again at once: the re-read takes the new state as seen.
    writeAll(dir.path() + "/Termine.ini", "01.01.xxxx Alt\r\n02.02.xxxx Neu\r\n");
    watch.setFiles({dir.path() + "/Termine.ini"});
    EXPECT_FALSE(changed.wait(WaitForNothingMs));
}
