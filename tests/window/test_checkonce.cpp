// The once-per-day gate: which starts are held back, and what it records.
#include "calendar/dates.h"
#include "settings/settingswriter.h"
#include "window/checkonce.h"

#include "support/childprocess.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace pindor;
using testing_support::readAll;
using testing_support::runTogether;
using testing_support::runWithFileSizeLimit;
using testing_support::writeAll;

namespace {

const DayNumber Today = dayNumber(2026, 12, 12);

QStringList args(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* a : list)
        result << QString::fromUtf8(a);
    return result;
}

}  // namespace

TEST(CheckOnce, EachStartOnItsOwn)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> fileBefore;  // empty: no settings file
        QStringList arguments;
        bool holdBack;
        std::optional<QByteArray> fileAfter;  // empty: no settings file
    };
    const QByteArray recorded = "[Start]\nToday=12.12.2026\n";
    const QByteArray yesterday = "; mine\n[Start]\nToday=11.12.2026\nPreview=7\n";
    const Case cases[] = {
        {"no parameters: no file made", std::nullopt, {}, false, std::nullopt},
        {"no parameters: file untouched", yesterday, {}, false, yesterday},
        {"other parameter only", yesterday, args({"--help"}), false, yesterday},
        {"first /once of the day", std::nullopt, args({"/once"}), false, recorded},
        {"first /once keeps the other lines", yesterday, args({"/once"}), false,
         QByteArray("; mine\n[Start]\nToday=12.12.2026\nPreview=7\n")},
        {"second /once of the day", recorded, args({"/once"}), true, recorded},
        {"upper case", recorded, args({"/ONCE"}), true, recorded},
        {"mixed case", recorded, args({"/Once"}), true, recorded},
        {"/once not last: window opens", recorded, args({"/once", "x"}), false, recorded},
        {"/once not last still records", yesterday, args({"/once", "x"}), false,
         QByteArray("; mine\n[Start]\nToday=12.12.2026\nPreview=7\n")},
        {"/once last after another", recorded, args({"x", "/once"}), true, recorded},
        {"twice on the first start", std::nullopt, args({"/once", "/once"}), true, recorded},
        {"date in the future", "[Start]\nToday=01.01.2030\n", args({"/once"}), false, recorded},
        {"date is garbage", "[Start]\nToday=morgen\n", args({"/once"}), false, recorded},
        {"empty date", "[Start]\nToday=\n", args({"/once"}), false, recorded},
        {"key in other letter case", "[START]\ntoday=12.12.2026\n", args({"/once"}), true,
         QByteArray("[START]\ntoday=12.12.2026\n")},
        {"not a parameter prefix", recorded, args({"/oncex"}), false, recorded},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PDRStart.ini"));
        if (c.fileBefore)
            writeAll(path, *c.fileBefore);
        EXPECT_EQ(CheckOnce(c.arguments, path, Today), c.holdBack) << c.name;
        EXPECT_EQ(QFile::exists(path), c.fileAfter.has_value()) << c.name;
        if (c.fileAfter) {
            EXPECT_EQ(readAll(path), *c.fileAfter) << c.name;
        }
    }
}

TEST(CheckOnce, SecondStartOfTheDayIsHeldBackAndTheNextDayIsNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PDRStart.ini"));
    EXPECT_FALSE(CheckOnce(args({"/once"}), path, Today));
    EXPECT_TRUE(CheckOnce(args({"/once"}), path, Today));
    EXPECT_TRUE(CheckOnce(args({"/once"}), path, Today));
    EXPECT_FALSE(CheckOnce(args({"/once"}), path, Today + 1));
    EXPECT_TRUE(CheckOnce(args({"/once"}), path, Today + 1));
    EXPECT_FALSE(CheckOnce({}, path, Today + 1));
}

TEST(CheckOnce, UnwritableSettingsFileLetsEveryStartThrough)
{
    QTemporaryDir dir;
    // The program directory is a regular file: nothing can be written below it.
    writeAll(dir.filePath(QStringLiteral("program")), "x");
    const QString belowFile = dir.filePath(QStringLiteral("program/PDRStart.ini"));
    EXPECT_FALSE(CheckOnce(args({"/once"}), belowFile, Today));
    EXPECT_FALSE(CheckOnce(args({"/once"}), belowFile, Today));
    // The gate stops at the failure, even though a later "/once" would have held it back.
    EXPECT_FALSE(CheckOnce(args({"/once", "/once"}), belowFile, Today));

    // A directory stands where the settings file should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("PDRStart.ini")));
    const QString folder = dir.filePath(QStringLiteral("PDRStart.ini"));
    EXPECT_FALSE(CheckOnce(args({"/once"}), folder, Today));
    EXPECT_FALSE(CheckOnce(args({"/once"}), folder, Today));
}

// The gate on a full disk: nothing can be recorded, the file stays as it was (never emptied),
// and the start goes ahead.
TEST(CheckOnce, FullDiskKeepsTheFileAndLetsTheStartThrough)
{
    const QByteArray keys = "[Start]\nToday=11.12.2026\nPreview=7\n";
    for (const qsizetype size : {400, 40 * 1024}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PDRStart.ini"));
        const QByteArray before = "; " + QByteArray(size, 'x') + "\n" + keys;
        writeAll(path, before);
        // The new file is as large as the old one; no file may grow that large.
        EXPECT_EQ(runWithFileSizeLimit(before.size() - 4,
                                       [&] { return CheckOnce(args({"/once"}), path, Today); }),
                  false);
        EXPECT_EQ(readAll(path), before);
    }
}

// The configuration is saved while a second start passes the gate, in two processes: the save
// must not write over the day the gate recorded (the window would open twice that day).
TEST(CheckOnce, SaveAtTheSameMomentKeepsTheRecordedDay)
{
    SettingsForm form = settingsForm(Settings{});
    for (const SettingKey key : {SettingKey::WW, SettingKey::WH, SettingKey::WL, SettingKey::WT})
        form[key] = QStringLiteral("600");
    form[SettingKey::Preview] = QStringLiteral("21");
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PDRStart.ini"));
        writeAll(path, "[Start]\nToday=11.12.2026\n");
        const std::vector<std::function<int()>> writers = {
            [&] { return int(saveSettings(path, form).written); },
            [&] { return int(CheckOnce(args({"/once"}), path, Today)); },
        };
        EXPECT_EQ(runTogether(writers), (std::vector<int>{1, 0}));
        EXPECT_EQ(readToday(path), Today) << readAll(path).constData();
        EXPECT_EQ(readSettings(path).Preview, 21);
        EXPECT_TRUE(CheckOnce(args({"/once"}), path, Today));
    }
}
