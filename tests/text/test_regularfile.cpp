// Reading whole files: only regular files of a bounded size, never blocking on a FIFO or reading
// a device without end. The two readers built on it refuse the same paths.
#include "appointments/textfile.h"
#include "settings/inifile.h"
#include "text/regularfile.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;
using testing_support::readAll;
using testing_support::writeAll;

namespace {

// Each test gets a fresh temporary folder with a small settings file, an empty subfolder and a
// FIFO, the kinds of path the readers are checked against.
class RegularFileTest : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeAll(path("small"), "[Start]\nPreview=30\n");
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    }
    QString path(const char* name) const { return dir.filePath(QLatin1StringView(name)); }
    // A sparse file of `size` bytes, which costs no disk space.
    QString largeFile(const char* name, qint64 size) const
    {
        QFile file(path(name));
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return path(name);
    }

    QTemporaryDir dir;
};

TEST_F(RegularFileTest, OnlyRegularFilesUpToTheLimitAreRead)
{
    struct Case {
        QString path;
        qint64 maxBytes;
        bool read;
    };
    // "small" holds "[Start]\n" (8 bytes) plus "Preview=30\n" (11 bytes), 19 in all: a limit of 19
    // reads it and 18 refuses it whole, so the limit counts inclusively and a file is never cut;
    // /dev/null is refused though it would end at once, as it is no regular file.
    const Case cases[] = {
        {path("small"), 19, true},    {path("small"), 18, false}, {path("missing"), 100, false},
        {path("folder"), 100, false}, {path("fifo"), 100, false}, {"/dev/zero", 100, false},
        {"/dev/null", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const std::optional<QByteArray> bytes = readRegularFile(c.path, c.maxBytes);
        EXPECT_EQ(bytes.has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(*bytes, readAll(c.path));
        }
    }
}

TEST_F(RegularFileTest, AppointmentFilesAboveTheLimitAreNotRead)
{
    EXPECT_FALSE(readTextFile(path("fifo")).has_value());
    EXPECT_FALSE(readTextFile("/dev/zero").has_value());
    // MaxAppointmentFileBytes is inclusive: a sparse file of exactly that size is read, one byte
    // more is not.
    EXPECT_FALSE(readTextFile(largeFile("large.ini", MaxAppointmentFileBytes + 1)).has_value());
    EXPECT_TRUE(readTextFile(largeFile("limit.ini", MaxAppointmentFileBytes)).has_value());
}

TEST_F(RegularFileTest, SettingsFilesAboveTheLimitAreNeitherReadNorReplaced)
{
    const auto setToday = [](IniFile& ini) {
        return ini.setValue(u"Start", u"Today", QStringLiteral("13.12.2026"));
    };
    IniFile ini;
    // Neither loading nor editing may block on the FIFO; both report failure.
    EXPECT_EQ(ini.load(path("fifo")), IniFile::LoadResult::Unreadable);
    EXPECT_FALSE(editIniFile(path("fifo"), setToday));

    const QString large = largeFile("PDRStart.ini", IniFile::MaxSettingsFileBytes + 1);
    EXPECT_EQ(ini.load(large), IniFile::LoadResult::Unreadable);
    EXPECT_FALSE(editIniFile(large, setToday));
    // The refused edit left the oversized file at its size, so it was not replaced by a file built
    // from nothing.
    EXPECT_EQ(QFileInfo(large).size(), IniFile::MaxSettingsFileBytes + 1);
}

}  // namespace
