// The program directory: PINDOR_HOME, an installed program's per-user directory, else the
// executable's own directory; the first start of an installed program fills the per-user one.
#include "support/files.h"
#include "system/programdir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

using namespace pindor;
using testing_support::readAll;
using testing_support::writeAll;

namespace {

// Builds a tree under a temporary root: a build folder, a portable folder with its own Pindor.ini,
// an installed prefix whose share/pindor holds the sample, and a folder passed as the user's home.
class ProgramDirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // Every path in the cases below is built on this root.
        base = root.path();
        // A build tree, a portable folder and an installed prefix with its sample file.
        for (const char* dir :
             {"build/bin", "portable", "prefix/bin", "prefix/share/pindor", "home"})
            ASSERT_TRUE(QDir().mkpath(base + '/' + dir));
        // The portable folder keeps its own file; a later test checks that preparing never touches
        // it.
        writeAll(base + "/portable/Pindor.ini", "01.01.xxxx Neujahr\r\n");
        writeAll(base + "/prefix/share/pindor/Pindor.ini", "24.12.xxxx Heiligabend\r\n");
        // Installed files are the system's: the user may read them only.
        QFile::setPermissions(base + "/prefix/share/pindor/Pindor.ini", QFileDevice::ReadOwner |
                                                                            QFileDevice::ReadGroup |
                                                                            QFileDevice::ReadOther);
    }

    QTemporaryDir root;
    QString base;
};

}  // namespace

// Only the cases starting from prefix/bin count as installed and name the sample; the build tree
// and the portable folder keep their own folder, even with a data home given.
TEST_F(ProgramDirectoryTest, ChoosesByEnvironmentAndPlace)
{
    struct Case {
        const char* name;
        QString pindorHome, executableDir, xdgDataHome;
        QString expectedPath, expectedSample;
    };
    const QString installedSample = base + "/prefix/share/pindor/Pindor.ini";
    const Case cases[] = {
        {"build tree", {}, base + "/build/bin", {}, base + "/build/bin/", {}},
        {"portable folder", {}, base + "/portable", base + "/data", base + "/portable/", {}},
        {"installed",
         {},
         base + "/prefix/bin",
         base + "/data",
         base + "/data/pindor/",
         installedSample},
        {"installed, default data home",
         {},
         base + "/prefix/bin",
         {},
         base + "/home/.local/share/pindor/",
         installedSample},
        {"installed, relative data home ignored",
         {},
         base + "/prefix/bin",
         "data",
         base + "/home/.local/share/pindor/",
         installedSample},
        {"PINDOR_HOME beats installed",
         base + "/mine",
         base + "/prefix/bin",
         base + "/data",
         base + "/mine/",
         {}},
        {"PINDOR_HOME beats build tree",
         base + "/mine/",
         base + "/build/bin",
         {},
         base + "/mine/",
         {}},
    };
    for (const Case& c : cases) {
        // The fields are, in order, PINDOR_HOME, the executable's folder, XDG_DATA_HOME and the
        // home folder; with no data home, or with the relative "data", the default
        // base/home/.local/share/pindor/ is taken, and PINDOR_HOME given as mine or mine/ both
        // come back as mine/ with one slash.
        const ProgramDirectory dir =
            resolveProgramDirectory({c.pindorHome, c.executableDir, c.xdgDataHome, base + "/home"});
        EXPECT_EQ(dir.path, c.expectedPath) << c.name;
        EXPECT_EQ(dir.installedSample, c.expectedSample) << c.name;
    }
}

// The tray's program is installed in <prefix>/libexec/pindor, apart from pindor-reminders in
// <prefix>/bin; from its own folder it would miss the sample and read the settings of libexec.
TEST_F(ProgramDirectoryTest, AProgramInLibexecDecidesFromTheProgramsFolder)
{
    ASSERT_TRUE(QDir().mkpath(base + "/prefix/libexec/pindor"));
    // The files are empty; only where they lie matters.
    writeAll(base + "/prefix/bin/pindor-reminders", "");
    writeAll(base + "/prefix/libexec/pindor/pindor-reminders-tray", "");
    writeAll(base + "/build/bin/pindor-reminders", "");
    writeAll(base + "/build/bin/pindor-reminders-tray", "");
    struct Case {
        const char* name;
        QString ownFolder;
        QString expectedPrograms, expectedPath;
    };
    const Case cases[] = {
        {"installed", base + "/prefix/libexec/pindor", base + "/prefix/bin",
         base + "/data/pindor/"},
        {"build tree", base + "/build/bin", base + "/build/bin", base + "/build/bin/"},
    };
    for (const Case& c : cases) {
        // From prefix/libexec/pindor the relative path leads to prefix/bin, where pindor-reminders
        // lies, and that folder is returned; from build/bin it leads to base/bin, which does not
        // exist, and build/bin itself is returned.
        const QString programs = programsFolder(c.ownFolder, "../../bin", "pindor-reminders");
        EXPECT_EQ(programs, c.expectedPrograms) << c.name;
        const ProgramDirectory dir =
            resolveProgramDirectory({{}, programs, base + "/data", base + "/home"});
        EXPECT_EQ(dir.path, c.expectedPath) << c.name;
    }
}

TEST_F(ProgramDirectoryTest, FirstStartCopiesTheSampleAndLaterStartsKeepTheUsersFile)
{
    const ProgramDirectory dir =
        resolveProgramDirectory({{}, base + "/prefix/bin", base + "/data/deep", base + "/home"});
    const QString userFile = dir.path + "Pindor.ini";

    // The data home base/data/deep does not exist yet; preparing must create it with its pindor
    // folder and copy the read-only sample into it.
    ASSERT_TRUE(prepareProgramDirectory(dir));
    EXPECT_EQ(readAll(userFile), "24.12.xxxx Heiligabend\r\n");
    // The copy must be writable by its owner although the sample is readable only.
    EXPECT_TRUE(QFile::permissions(userFile) & QFileDevice::WriteOwner);

    writeAll(userFile, "16.03.2027! Zahnarzt\r\n");
    // A second preparation leaves the user's edited file as it is.
    ASSERT_TRUE(prepareProgramDirectory(dir));
    EXPECT_EQ(readAll(userFile), "16.03.2027! Zahnarzt\r\n");

    // A user who removed the file (another main file in the settings) does not get it back.
    ASSERT_TRUE(QFile::remove(userFile));
    ASSERT_TRUE(prepareProgramDirectory(dir));
    EXPECT_FALSE(QFile::exists(userFile));
}

TEST_F(ProgramDirectoryTest, OnlyAnInstalledProgramPreparesADirectory)
{
    const ProgramDirectory portable =
        resolveProgramDirectory({{}, base + "/portable", base + "/data", base + "/home"});
    ASSERT_TRUE(prepareProgramDirectory(portable));
    // No data home is created for a directory that is not an installed program's.
    EXPECT_FALSE(QFile::exists(base + "/data"));
    EXPECT_EQ(readAll(base + "/portable/Pindor.ini"), "01.01.xxxx Neujahr\r\n");
}

TEST_F(ProgramDirectoryTest, AnUnwritableDataHomeIsReported)
{
    // A plain file stands where the data home folder would have to be made, so creating it fails
    // and preparing returns false.
    writeAll(base + "/blocked", "a file where a directory belongs");
    const ProgramDirectory dir =
        resolveProgramDirectory({{}, base + "/prefix/bin", base + "/blocked", base + "/home"});
    EXPECT_FALSE(prepareProgramDirectory(dir));
}
