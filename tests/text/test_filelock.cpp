// The lock of a file: what stands at its place and is no lock file is taken over, a wait keeps
// the thread's event loop going, and a lock not taken says why.
#include "text/filelock.h"

#include "support/childprocess.h"
#include "support/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

using namespace pindor;
using namespace pindor::testing_support;

namespace {

class FileLockTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeAll(file, "[Start]\r\n");
    }

    QTemporaryDir dir;
    QString file = dir.filePath("PDRStart.ini");
    QString lock = file + ".lock";
};

struct Intruder {
    const char* what;
    std::function<bool(const QString& lockPath)> make;
};

const Intruder Intruders[] = {
    {"a FIFO",
     [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
    {"a link to a device", [](const QString& p) { return QFile::link("/dev/zero", p); }},
    {"a link to a FIFO",
     [](const QString& p) {
         return ::mkfifo(QFile::encodeName(p + ".rohr").constData(), 0600) == 0 &&
                QFile::link(p + ".rohr", p);
     }},
    {"a dangling link", [](const QString& p) { return QFile::link(p + ".weg", p); }},
    {"an empty folder", [](const QString& p) { return QDir().mkdir(p); }},
    {"a folder with a file in it",
     [](const QString& p) {
         if (!QDir().mkdir(p))
             return false;
         writeAll(p + "/darin", "x");
         return true;
     }},
};

}  // namespace

// Anything at the lock's place that is no regular file is taken over like a stale lock, at once:
// a FIFO or a device would otherwise block or feed the reading of the lock for good, a folder
// would refuse every save.
TEST_F(FileLockTest, WhatIsNoRegularFileIsTakenOver)
{
    for (const Intruder& intruder : Intruders) {
        SCOPED_TRACE(intruder.what);
        QFile::remove(lock);
        QDir(lock).removeRecursively();
        ASSERT_TRUE(intruder.make(lock));
        auto taken = std::async(std::launch::async, [this] {
            const FileLock fileLock(file);
            return fileLock.isLocked() && QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink();
        });
        if (taken.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // An open that blocks on a FIFO ends once a writer comes.
            const int fd = ::open(QFile::encodeName(lock).constData(), O_WRONLY | O_NONBLOCK);
            ::close(fd);
            ADD_FAILURE() << "the lock hangs";
        }
        EXPECT_TRUE(taken.get());
        EXPECT_FALSE(QFileInfo::exists(lock)) << "the lock goes with its holder";
    }
    // A folder that held a file was moved aside, not deleted with it.
    const QStringList aside =
        QDir(dir.path()).entryList({"PDRStart.ini.lock.*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(aside[0] + "/darin")));
}

// Another process holds the lock until this one's timer has run: the wait must let the timer
// fire, as the window's event loop must go on while a save waits.
TEST_F(FileLockTest, WaitingKeepsTheEventLoopGoing)
{
    const QString go = dir.filePath("weiter");
    const QString held = dir.filePath("gesperrt");
    const pid_t child = startChild([&] {
        const FileLock fileLock(file);
        if (!fileLock.isLocked())
            return 1;
        writeAll(held, "");
        const QDeadlineTimer deadline(15000);
        while (!QFile::exists(go) && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return 0;
    });
    while (!QFile::exists(held))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    int argc = 1;
    char name[] = "test_filelock";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    bool locked = false;
    QTimer::singleShot(0, &app, [&] {
        QTimer::singleShot(10, &app, [&] { writeAll(go, ""); });
        const FileLock fileLock(file);
        locked = fileLock.isLocked();
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_TRUE(locked);
    EXPECT_EQ(waitForChild(child), 0);
}

TEST_F(FileLockTest, ALockHeldElsewhereSaysWhoseItIs)
{
    const QString done = dir.filePath("fertig");
    const QString held = dir.filePath("gesperrt");
    const pid_t child = startChild([&] {
        const FileLock fileLock(file);
        writeAll(held, "");
        const QDeadlineTimer deadline(30000);
        while (!QFile::exists(done) && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return 0;
    });
    while (!QFile::exists(held))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        const FileLock fileLock(file);
        EXPECT_FALSE(fileLock.isLocked());
        EXPECT_TRUE(fileLock.failure().contains(QDir::toNativeSeparators(lock)))
            << fileLock.failure().toStdString();
    }
    writeAll(done, "");
    EXPECT_EQ(waitForChild(child), 0);
    const FileLock fileLock(file);
    EXPECT_TRUE(fileLock.isLocked());
    EXPECT_TRUE(fileLock.failure().isEmpty());
}
