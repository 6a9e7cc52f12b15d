// Appending a line to an appointment file: the file keeps its encoding and its line ends, a last
// line without a line end is closed first, a character the encoding cannot hold is reported, a
// missing file is never created, and a failed append (a full disk) leaves no piece behind.
#include "appointments/appendline.h"
#include "appointments/appointmentfiles.h"
#include "appointments/textfile.h"
#include "support/childprocess.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace pindor;
using testing_support::readAll;
using testing_support::runTogether;
using testing_support::runWithFileSizeLimit;
using testing_support::writeAll;

namespace {

class AppendLineTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath("Termine.ini"); }

    QTemporaryDir dir;
};

TEST_F(AppendLineTest, LineTakesTheFilesEncoding)
{
    const QString line = QString::fromUtf8("24.12.2024! Grüße");
    const struct {
        const char* name;
        QByteArray before;
        QByteArray appended;
        const char* encoding;
    } cases[] = {
        {"Utf8", "a\xc3\xa4\r\n",
         "24.12.2024! Gr\xc3\xbc\xc3\x9f"
         "e\r\n",
         "UTF-8"},
        {"Utf8WithMark",
         "\xef\xbb\xbf"
         "a\r\n",
         "24.12.2024! Gr\xc3\xbc\xc3\x9f"
         "e\r\n",
         "UTF-8"},
        {"AsciiReadsAsUtf8", "a\r\n",
         "24.12.2024! Gr\xc3\xbc\xc3\x9f"
         "e\r\n",
         "UTF-8"},
        {"EmptyReadsAsUtf8", "",
         "24.12.2024! Gr\xc3\xbc\xc3\x9f"
         "e\r\n",
         "UTF-8"},
        {"Windows1252", "M\xfcller\r\n",
         "24.12.2024! Gr\xfc\xdf"
         "e\r\n",
         "Windows-1252"},
        {"Utf16LittleEndian",
         QByteArray("\xff\xfe"
                    "a\0\r\0\n\0",
                    8),
         QByteArray("2\0"
                    "4\0"
                    ".\0"
                    "1\0"
                    "2\0"
                    ".\0"
                    "2\0"
                    "0\0"
                    "2\0"
                    "4\0"
                    "!\0"
                    " \0"
                    "G\0"
                    "r\0"
                    "\xfc\0"
                    "\xdf\0"
                    "e\0"
                    "\r\0"
                    "\n\0",
                    38),
         "UTF-16"},
    };
    for (const auto& c : cases) {
        writeAll(path(), c.before);
        const LineForFile encoded = encodeLineForFile(path(), line);
        ASSERT_EQ(encoded.status, LineForFile::Status::Ready) << c.name;
        EXPECT_EQ(encoded.bytes, c.appended) << c.name;
        EXPECT_EQ(encoded.encodingName, c.encoding) << c.name;
        ASSERT_TRUE(appendToExistingFile(path(), encoded.bytes)) << c.name;
        EXPECT_EQ(readAll(path()), c.before + c.appended) << c.name;
    }
}

TEST_F(AppendLineTest, CharacterTheEncodingCannotHoldIsNamed)
{
    const struct {
        const char* name;
        QByteArray before;
        QString line;
        QString character;
    } cases[] = {
        {"SnowmanInWindows1252", "M\xfcller\r\n", QString::fromUtf8("a \u2603 b \u2602"),
         QString::fromUtf8("\u2603")},
        {"PairInWindows1252", "M\xfcller\r\n", QString::fromUtf8("a \U0001F600"),
         QString::fromUtf8("\U0001F600")},
        {"LoneSurrogateInUtf8", "a\r\n", QStringLiteral("a ") + QChar(0xD800),
         QString(QChar(0xD800))},
    };
    for (const auto& c : cases) {
        writeAll(path(), c.before);
        const LineForFile encoded = encodeLineForFile(path(), c.line);
        EXPECT_EQ(encoded.status, LineForFile::Status::Unencodable) << c.name;
        EXPECT_EQ(encoded.character, c.character) << c.name;
    }
    writeAll(path(), "a\r\n");
    EXPECT_EQ(encodeLineForFile(path(), QString::fromUtf8("\u2603 \U0001F600")).status,
              LineForFile::Status::Ready);
}

// Each case appends "Neu" to the file as it was before.
TEST_F(AppendLineTest, LineTakesTheFilesLineEndAndNeverJoinsTheLastLine)
{
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"CR LF", "a\r\n", "a\r\nNeu\r\n"},
        {"LF", "a\nb\n", "a\nb\nNeu\n"},
        {"CR", "a\r", "a\rNeu\r"},
        {"empty file", "", "Neu\r\n"},
        {"last line without end", "a\r\nb", "a\r\nb\r\nNeu\r\n"},
        {"LF, last line without end", "a\nb", "a\nb\nNeu\n"},
        {"only line without end", "a", "a\r\nNeu\r\n"},
        {"mixed: the first line end counts", "a\nb\r\n", "a\nb\r\nNeu\n"},
        {"UTF-16 without end",
         QByteArray("\xff\xfe"
                    "a\0",
                    4),
         QByteArray("\xff\xfe"
                    "a\0\r\0\n\0N\0e\0u\0\r\0\n\0",
                    18)},
        {"UTF-16 big endian with LF", QByteArray("\xfe\xff\0a\0\n", 6),
         QByteArray("\xfe\xff\0a\0\n\0N\0e\0u\0\n", 14)},
    };
    for (const auto& c : cases) {
        writeAll(path(), c.before);
        const LineForFile encoded = encodeLineForFile(path(), "Neu");
        ASSERT_EQ(encoded.status, LineForFile::Status::Ready) << c.name;
        ASSERT_TRUE(appendToExistingFile(path(), encoded.bytes)) << c.name;
        EXPECT_EQ(readAll(path()), c.after) << c.name;
    }
}

// What would damage the file is refused before anything is written.
TEST_F(AppendLineTest, AppendThatWouldDamageTheFileIsRefused)
{
    using enum LineForFile::Status;
    const struct {
        const char* name;
        QByteArray before;
        LineForFile::Status status;
    } cases[] = {
        // The odd byte is half a character: a line behind it would be read out of step.
        {"UTF-16 with an odd number of bytes",
         QByteArray("\xff\xfe"
                    "a\0b",
                    5),
         OutOfStep},
        {"UTF-16 big endian, odd", QByteArray("\xfe\xff\0a\0", 5), OutOfStep},
        {"UTF-16, even",
         QByteArray("\xff\xfe"
                    "a\0",
                    4),
         Ready},
    };
    for (const auto& c : cases) {
        writeAll(path(), c.before);
        const LineForFile encoded = encodeLineForFile(path(), "Neu");
        EXPECT_EQ(encoded.status, c.status) << c.name;
        EXPECT_EQ(appendToExistingFile(path(), "N\0e\0u\0\r\0\n\0"), c.status == Ready) << c.name;
        if (c.status != Ready) {
            EXPECT_EQ(readAll(path()), c.before) << c.name;
        }
    }
}

// A file that the line would push over the reader's limit could not be read at all any more.
TEST_F(AppendLineTest, AppendBeyondTheReadersLimitIsRefused)
{
    const QByteArray line = "24.12.2026! Neu\r\n";
    const auto fileWithRoomFor = [this](qint64 room) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.resize(MaxAppointmentFileBytes - room - 2));  // sparse: no disk used
        file.seek(file.size());
        file.write("\r\n");
    };

    fileWithRoomFor(line.size() - 1);
    EXPECT_EQ(encodeLineForFile(path(), "24.12.2026! Neu").status, LineForFile::Status::TooLarge);
    EXPECT_FALSE(appendToExistingFile(path(), line));
    EXPECT_EQ(QFileInfo(path()).size(), MaxAppointmentFileBytes - line.size() + 1);

    fileWithRoomFor(line.size());
    EXPECT_TRUE(appendToExistingFile(path(), line));
    EXPECT_EQ(QFileInfo(path()).size(), MaxAppointmentFileBytes);
}

// Qt buffers 16 KB before it writes: a small file meets a full disk only when the buffer is
// flushed, a large one in the write itself. Either way no piece of the line stays ("12.12."
// without a line end would be joined with the next add).
TEST_F(AppendLineTest, FullDiskLeavesTheFileAsItWas)
{
    for (const qsizetype size : {300, 40 * 1024}) {
        for (const bool closed : {true, false}) {
            SCOPED_TRACE(testing::Message() << size << (closed ? " closed" : " open"));
            QByteArray before = QByteArray(size - 2, 'a');
            before += closed ? "\r\n" : "bb";
            writeAll(path(), before);
            const LineForFile encoded = encodeLineForFile(path(), "12.12.2026! Text");
            ASSERT_EQ(encoded.status, LineForFile::Status::Ready);
            EXPECT_EQ(runWithFileSizeLimit(
                          size + 6, [&] { return appendToExistingFile(path(), encoded.bytes); }),
                      false);
            EXPECT_EQ(readAll(path()), before);
        }
    }
}

// One process adds entries while another puts load lines at the top of the same file: every
// line of both must be there afterwards.
TEST_F(AppendLineTest, AppendsWhileTheFileIsRewrittenAreKept)
{
    constexpr int Appends = 60;
    constexpr int Rewrites = 30;
    writeAll(path(), "Termindatei\r\n");
    const std::vector<std::function<int()>> writers = {
        [&] {
            for (int i = 0; i < Appends; ++i) {
                const LineForFile line =
                    encodeLineForFile(path(), QStringLiteral("12.12.2026! Eintrag %1").arg(i));
                if (!appendToExistingFile(path(), line.bytes))
                    return 1;
            }
            return 0;
        },
        [&] {
            for (int i = 0; i < Rewrites; ++i) {
                if (!insertFirstLine(path(), QStringLiteral("load=Neu%1.ini,Neu%1").arg(i)))
                    return 1;
            }
            return 0;
        },
    };
    EXPECT_EQ(runTogether(writers), (std::vector<int>{0, 0}));
    const QByteArray after = readAll(path());
    int missing = 0;
    for (int i = 0; i < Appends; ++i)
        missing +=
            after.contains(QByteArray("12.12.2026! Eintrag ") + QByteArray::number(i) + "\r\n") ? 0
                                                                                                : 1;
    for (int i = 0; i < Rewrites; ++i)
        missing += after.contains("load=Neu" + QByteArray::number(i) + ".ini") ? 0 : 1;
    EXPECT_EQ(missing, 0) << after.constData();
}

TEST_F(AppendLineTest, MissingFileIsNeverCreated)
{
    EXPECT_EQ(encodeLineForFile(path(), "a").status, LineForFile::Status::Unreadable);
    EXPECT_FALSE(appendToExistingFile(path(), "a\r\n"));
    EXPECT_FALSE(QFile::exists(path()));
}

}  // namespace
