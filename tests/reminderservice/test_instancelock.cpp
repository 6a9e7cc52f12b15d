// The one-per-session lock of the service: where it is taken, and a lock that is held told
// apart from one that cannot be taken.
#include "reminderservice/instancelock.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;

namespace {

struct Case {
    const char* what;
    // The folder XDG_RUNTIME_DIR names, relative to the test's folder: "" unset; its mode, or
    // 0 for a folder that is not there.
    const char* runtime;
    int runtimeMode;
    bool home;  // HOME set
    InstanceLock::Outcome outcome;
    const char* lockIn;  // the folder of the lock, relative to the test's folder
    const char* problem;
};

}  // namespace

TEST(InstanceLock, TakesItInAFolderOnlyTheUserCanWrite)
{
    using enum InstanceLock::Outcome;
    const Case cases[] = {
        {"the runtime folder", "run", 0700, true, Locked, "run", ""},
        {"a runtime folder others can write: the state folder", "run", 0777, true, Locked,
         "home/.local/state/pindor", ""},
        {"a runtime folder that is not there: the state folder", "run", 0, true, Locked,
         "home/.local/state/pindor", ""},
        {"no runtime folder: the state folder", "", 0, true, Locked, "home/.local/state/pindor",
         ""},
        {"nowhere", "", 0, false, Failed, "", "weder XDG_RUNTIME_DIR noch HOME ist gesetzt"},
        {"only a runtime folder others can write", "run", 0777, false, Failed, "run",
         "auch andere Benutzer dürfen darin schreiben"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QProcessEnvironment env;
        if (*c.runtime) {
            if (c.runtimeMode) {
                ASSERT_TRUE(QDir().mkpath(dir.filePath(c.runtime)));
                ASSERT_TRUE(QFile::setPermissions(
                    dir.filePath(c.runtime),
                    QFileDevice::Permissions::fromInt(c.runtimeMode == 0700 ? 0x7700 : 0x7777)));
            }
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(c.runtime));
        }
        if (c.home)
            env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        InstanceLock lock(env);
        EXPECT_EQ(lock.tryLock(), c.outcome) << c.what;
        EXPECT_EQ(lock.folder(), *c.lockIn ? dir.filePath(c.lockIn) : QString()) << c.what;
        EXPECT_EQ(lock.problem(), QString::fromUtf8(c.problem)) << c.what;
        if (c.outcome == Locked) {
            EXPECT_TRUE(QFile::exists(lock.path())) << c.what;
        }
    }
}

TEST(InstanceLock, ALockHeldNamesItsHolder)
{
    QTemporaryDir dir;
    const QString run = dir.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(run));
    ASSERT_TRUE(QFile::setPermissions(
        run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    InstanceLock first(env);
    ASSERT_EQ(first.tryLock(), InstanceLock::Outcome::Locked);
    InstanceLock second(env);
    EXPECT_EQ(second.tryLock(), InstanceLock::Outcome::Held);
    EXPECT_EQ(second.holder(), QCoreApplication::applicationPid());
    EXPECT_TRUE(second.problem().isEmpty());
}
