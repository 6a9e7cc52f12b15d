// Appending a line to an appointment file: the file keeps its encoding, the line gets CR LF, a
// character the encoding cannot hold is reported, and a missing file is never created.
#include "appointments/appendline.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;
using testing_support::readAll;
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

TEST_F(AppendLineTest, MissingFileIsNeverCreated)
{
    EXPECT_EQ(encodeLineForFile(path(), "a").status, LineForFile::Status::Unreadable);
    EXPECT_FALSE(appendToExistingFile(path(), "a\r\n"));
    EXPECT_FALSE(QFile::exists(path()));
}

}  // namespace
