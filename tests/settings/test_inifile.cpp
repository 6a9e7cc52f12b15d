// The INI store: case-insensitive names, untouched lines kept byte for byte, encodings,
// line ends and atomic writing.
#include "settings/inifile.h"

#include "support/files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pindor;
using testing_support::readAll;
using testing_support::writeAll;

namespace {

// An IniFile is built from raw bytes in memory, with no file on disk.
IniFile iniOf(const QByteArray& bytes)
{
    IniFile ini;
    ini.setContent(bytes);
    return ini;
}

}  // namespace

TEST(IniFile, NamesCompareCaseInsensitively)
{
    // Section and key names match in any letter case, and a value loses its surrounding blanks
    // ("8,5 " gives "8,5"). A key is found only in the section it stands in.
    const IniFile ini = iniOf("[START]\npreview=5\n[sun]\nLONGITUDE = 8,5 \n");
    EXPECT_EQ(ini.value(u"Start", u"Preview"), QStringLiteral("5"));
    EXPECT_EQ(ini.value(u"Sun", u"Longitude"), QStringLiteral("8,5"));
    EXPECT_EQ(ini.value(u"Start", u"Longitude"), std::nullopt);
    EXPECT_EQ(ini.value(u"Sun", u"Preview"), std::nullopt);
}

TEST(IniFile, WhatIsNoKeyIsNeverRead)
{
    // None of these lines yields Start/Preview. Each is one of: a key before any section, a
    // comment line starting with ";" or "#", a line without "=", an empty key, or a key in a
    // section of another name.
    const IniFile ini = iniOf(
        "Preview=1\n"  // before any section
        "[Start]\n"
        ";Preview=2\n"
        "#Preview=3\n"
        "Preview\n"
        "=4\n"
        "[Start.old]\n"
        "Preview=5\n");
    EXPECT_EQ(ini.value(u"Start", u"Preview"), std::nullopt);
}

TEST(IniFile, ValuesLoseSurroundingBlanksAndQuotes)
{
    // Blanks are stripped first, then the quotes. An empty value is an empty QString, not nullopt.
    // Only the first "=" splits a line, so Eq gives "a=b".
    const IniFile ini = iniOf("[Start]\nFile =  \"mein Ordner/Pindor.ini\"  \nEmpty=\nEq=a=b\n");
    EXPECT_EQ(ini.value(u"Start", u"File"), QStringLiteral("mein Ordner/Pindor.ini"));
    EXPECT_EQ(ini.value(u"Start", u"Empty"), QString());
    EXPECT_EQ(ini.value(u"Start", u"Eq"), QStringLiteral("a=b"));
}

TEST(IniFile, ChangingOneKeyKeepsEveryOtherByte)
{
    // The file mixes comments, blank lines, a line without "=", two kinds of line end, and a last
    // line with no line end.
    const QByteArray before =
        "; Pindor settings\r\n"
        "\r\n"
        "[Start]\r\n"
        "  Preview = 30   ; look-ahead\r\n"
        "Today=01.01.2024\r\n"
        "strange line without equals\r\n"
        "\r\n"
        "[Other]\r\n"
        "Key=Value\r\n"
        "[Sun]\n"         // a line end of its own kind stays
        "Longitude=8,5";  // no line end at the end
    IniFile ini = iniOf(before);
    // setValue returns true when the content changed. Only the matched line is rewritten, and its
    // key takes the caller's spelling "TODAY".
    EXPECT_TRUE(ini.setValue(u"start", u"TODAY", QStringLiteral("12.12.2026")));
    EXPECT_EQ(ini.content(), QByteArray("; Pindor settings\r\n"
                                        "\r\n"
                                        "[Start]\r\n"
                                        "  Preview = 30   ; look-ahead\r\n"
                                        "TODAY=12.12.2026\r\n"
                                        "strange line without equals\r\n"
                                        "\r\n"
                                        "[Other]\r\n"
                                        "Key=Value\r\n"
                                        "[Sun]\n"
                                        "Longitude=8,5"));
    // Writing the value the key already holds changes nothing and returns false.
    EXPECT_FALSE(ini.setValue(u"Start", u"TODAY", QStringLiteral("12.12.2026")));  // no change
}

TEST(IniFile, NewKeyGoesAfterTheLastKeyOfItsSection)
{
    // A new key goes right after the last key of its section, ahead of the blank and comment lines
    // that come before the next section. In the last section it goes at the end of the file.
    IniFile ini = iniOf("[Start]\nPreview=30\n\n; the sun\n[Sun]\nOffset=2\n");
    ini.setValue(u"Start", u"Lookup", QStringLiteral("12"));
    ini.setValue(u"Sun", u"EndDay", QStringLiteral("1"));
    EXPECT_EQ(
        ini.content(),
        QByteArray("[Start]\nPreview=30\nLookup=12\n\n; the sun\n[Sun]\nOffset=2\nEndDay=1\n"));
}

TEST(IniFile, NewSectionGoesAtTheEndWithTheFilesLineEnd)
{
    // A file that lacks a final line end first gets one, in its own CRLF style. An empty file uses
    // "\n".
    IniFile crlf = iniOf("[Start]\r\nPreview=30");
    crlf.setValue(u"Sun", u"Offset", QStringLiteral("2"));
    EXPECT_EQ(crlf.content(), QByteArray("[Start]\r\nPreview=30\r\n[Sun]\r\nOffset=2\r\n"));

    IniFile empty;
    empty.setValue(u"Start", u"Today", QStringLiteral("12.12.2026"));
    EXPECT_EQ(empty.content(), QByteArray("[Start]\nToday=12.12.2026\n"));
}

TEST(IniFile, DuplicatesNeverHideAWrite)
{
    // [start] is the same section as [Start]. The write lands on the first Lookup and removes the
    // later one, so the 24 cannot be read back.
    IniFile ini = iniOf("[Start]\nLookup=12\n[Sun]\n[start]\nlookup=24\nPreview=30\n");
    ini.setValue(u"Start", u"Lookup", QStringLiteral("36"));
    EXPECT_EQ(ini.content(), QByteArray("[Start]\nLookup=36\n[Sun]\n[start]\nPreview=30\n"));
    EXPECT_EQ(ini.value(u"Start", u"Lookup"), QStringLiteral("36"));

    IniFile twice = iniOf("[Start]\nLookup=12\n[start]\nLookup=24\n");
    // remove deletes every occurrence of the key but keeps the section headers. A second remove
    // finds nothing and returns false.
    EXPECT_TRUE(twice.remove(u"START", u"LOOKUP"));
    EXPECT_EQ(twice.value(u"Start", u"Lookup"), std::nullopt);
    EXPECT_EQ(twice.content(), QByteArray("[Start]\n[start]\n"));
    EXPECT_FALSE(twice.remove(u"Start", u"Lookup"));
}

TEST(IniFile, Windows1252FileStaysWindows1252)
{
    // "Höhe" and "€" in Windows-1252, plus the unassigned byte 0x81.
    const QByteArray before =
        "[Start]\n; H\xF6he \x80 \x81\nFile=D\xFC"
        "fte.ini\n";
    // Bytes that are not valid UTF-8 are read as Windows-1252. The untouched comment line keeps
    // its bytes, the unassigned one included.
    IniFile ini = iniOf(before);
    EXPECT_EQ(ini.value(u"Start", u"File"), QStringLiteral("Düfte.ini"));
    ini.setValue(u"Start", u"Preview", QStringLiteral("30"));
    EXPECT_EQ(ini.content(), QByteArray("[Start]\n; H\xF6he \x80 \x81\nFile=D\xFC"
                                        "fte.ini\nPreview=30\n"));

    // A changed value is written back in Windows-1252, one byte per character.
    ini.setValue(u"Start", u"File", QStringLiteral("Bären.ini"));
    EXPECT_EQ(ini.content(),
              QByteArray("[Start]\n; H\xF6he \x80 \x81\nFile=B\xE4ren.ini\nPreview=30\n"));
}

// The section has no key yet, so the new key goes right after the header. Its character has no
// Windows-1252 byte, so the whole content, the comment line included, is re-encoded as UTF-8.
TEST(IniFile, ValueWindows1252CannotHoldTurnsTheFileIntoUtf8)
{
    IniFile ini = iniOf("[Start]\n; H\xF6he\n");
    ini.setValue(u"Start", u"File", QStringLiteral("Termine ✓.ini"));
    EXPECT_EQ(ini.content(), QByteArray("[Start]\nFile=Termine ✓.ini\n; Höhe\n"));
}

TEST(IniFile, Utf8WithByteOrderMarkKeepsIt)
{
    // The byte order mark is not part of the first section name, and it stays at the front after
    // an edit.
    IniFile ini = iniOf("\xEF\xBB\xBF[Start]\r\nFile=Bären.ini\r\n");
    EXPECT_EQ(ini.value(u"Start", u"File"), QStringLiteral("Bären.ini"));
    ini.remove(u"Start", u"File");
    EXPECT_EQ(ini.content(), QByteArray("\xEF\xBB\xBF[Start]\r\n"));
}

TEST(IniFile, LoadAndSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PDRStart.ini"));

    IniFile ini;
    // A missing file loads as Missing, but the path is kept, so save() without an argument writes
    // there.
    EXPECT_EQ(ini.load(path), IniFile::LoadResult::Missing);
    ini.setValue(u"Start", u"Preview", QStringLiteral("30"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readAll(path), QByteArray("[Start]\nPreview=30\n"));

    IniFile again;
    EXPECT_EQ(again.load(path), IniFile::LoadResult::Loaded);
    EXPECT_EQ(again.value(u"Start", u"Preview"), QStringLiteral("30"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("PDRStart.ini")});
}

TEST(IniFile, WriteFailuresAreReportedAndChangeNothing)
{
    QTemporaryDir dir;
    // "plain" is a regular file, so no path below it can be created.
    writeAll(dir.filePath(QStringLiteral("plain")), "not a directory");
    const auto setPreview = [](IniFile& ini) {
        return ini.setValue(u"Start", u"Preview", QStringLiteral("30"));
    };

    // The parent of the file is a regular file.
    EXPECT_FALSE(editIniFile(dir.filePath(QStringLiteral("plain/PDRStart.ini")), setPreview));
    // The failed edit leaves the regular file's bytes as they were.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("plain"))), QByteArray("not a directory"));

    // A directory stands where the file should be.
    const QString folder = dir.filePath(QStringLiteral("PDRStart.ini"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("PDRStart.ini")));
    // With a directory standing at the file's path, the write fails and the directory remains.
    EXPECT_FALSE(editIniFile(folder, setPreview));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // Nothing to change: nothing is written, so nothing fails.
    EXPECT_TRUE(editIniFile(dir.filePath(QStringLiteral("plain/PDRStart.ini")),
                            [](IniFile& ini) { return ini.remove(u"Start", u"Preview"); }));
}
