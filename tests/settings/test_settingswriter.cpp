// Saving the configuration tab: each key's rule, the file's other lines, window geometry and
// the once-per-day date.
#include "calendar/dates.h"
#include "settings/inifile.h"
#include "settings/settingswriter.h"

#include "support/childprocess.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

using namespace pindor;
using testing_support::readAll;
using testing_support::runTogether;
using testing_support::runWithFileSizeLimit;
using testing_support::writeAll;

namespace {

// Reads the saved file back through a fresh IniFile, so the result shows what a later start would
// see. The coordinate cases use an empty result to tell that a key was taken out of the file.
std::optional<QString> storedValue(const QString& path, QStringView section, QStringView key)
{
    IniFile ini;
    ini.load(path);
    return ini.value(section, key);
}

// The tab as it opens on a fresh installation, with the window at its centred default place.
SettingsForm freshForm()
{
    // Builds the form from a default-constructed Settings and then sets the four geometry fields.
    // The save tests therefore write these as typed rather than whatever the default Settings
    // would give.
    SettingsForm form = settingsForm(Settings{});
    form[SettingKey::WW] = QStringLiteral("540");
    form[SettingKey::WH] = QStringLiteral("500");
    form[SettingKey::WL] = QStringLiteral("690");
    form[SettingKey::WT] = QStringLiteral("290");
    return form;
}

class SettingsWriterTest : public ::testing::Test {
  protected:
    // Each test gets its own empty temporary folder, which is removed with the fixture.
    QTemporaryDir dir;
    // Members are initialised in declaration order. `dir` is declared first, so it exists before
    // `path` asks it for a file name.
    QString path = dir.filePath(QStringLiteral("PDRStart.ini"));
};

}  // namespace

TEST_F(SettingsWriterTest, SavingAFreshInstallationStoresOnlyWhatDiffers)
{
    // The folder is empty, so this save creates the file rather than editing one.
    const SaveResult result = saveSettings(path, freshForm());
    EXPECT_TRUE(result.written);
    EXPECT_FALSE(result.coordinatesRejected);
    // Only Preview, Lookup, the geometry and OnlyOne appear. EachKeyByItsRule shows that these are
    // written whatever their value, while the other keys at their fresh values are removed and
    // never reach a new file. A new file gets "\n" line ends and no Today line.
    EXPECT_EQ(readAll(path), QByteArray("[Start]\n"
                                        "Preview=30\n"
                                        "Lookup=6\n"
                                        "WW=540\n"
                                        "WH=500\n"
                                        "WL=690\n"
                                        "WT=290\n"
                                        "OnlyOne=1\n"));
}

TEST_F(SettingsWriterTest, SavingKeepsCommentsOtherSectionsAndToday)
{
    // The existing file uses "\r\n", starts with a comment, has a blank line and holds sections
    // the tab does not own.
    writeAll(path,
             "; my settings\r\n"
             "[Start]\r\n"
             "Today=12.12.2026\r\n"
             "Fontsize=12\r\n"
             "\r\n"
             "[Autostart]\r\n"
             "Mode=once\r\n"
             "[Sun]\r\n"
             "Offset=2\r\n");
    SettingsForm form = freshForm();
    // 10 is a value the rule removes, so the stored Fontsize=12 line must disappear.
    form[SettingKey::Fontsize] = QStringLiteral("10");
    // Offset 1 is likewise removed, which takes the only key out of [Sun] but leaves its header.
    form[SettingKey::Offset] = QStringLiteral("1");
    // ASSERT, because comparing the bytes means nothing when nothing was written.
    ASSERT_TRUE(saveSettings(path, form).written);
    // The written keys go into [Start] after the kept Today line and before the blank line. Every
    // line keeps the file's own "\r\n", and [Autostart] stays untouched.
    EXPECT_EQ(readAll(path), QByteArray("; my settings\r\n"
                                        "[Start]\r\n"
                                        "Today=12.12.2026\r\n"
                                        "Preview=30\r\n"
                                        "Lookup=6\r\n"
                                        "WW=540\r\n"
                                        "WH=500\r\n"
                                        "WL=690\r\n"
                                        "WT=290\r\n"
                                        "OnlyOne=1\r\n"
                                        "\r\n"
                                        "[Autostart]\r\n"
                                        "Mode=once\r\n"
                                        "[Sun]\r\n"));
}

// Checks the per-key decisions of settingsWrites alone, without a file. Each row names the action
// and, for Write, the exact text.
TEST(SettingsWrites, EachKeyByItsRule)
{
    // The field's text is what the key would hold: "1"/"0" for the key a box stands for (so
    // "Manuelle Bearbeitung zulassen" checked is AllowEdit "0"), the stored number for a list.
    struct Case {
        const char* name;
        SettingKey field;
        const char* text;
        QStringView section;
        QStringView key;
        SettingsWrite::Action action;
        // Keep and Remove rows leave the value out; it is compared only for Write.
        const char* value = "";
    };
    using enum SettingsWrite::Action;
    using enum SettingKey;
    const QStringView start = SectionStart;
    const QStringView sun = SectionSun;
    // Each row reads as field, typed text, section and key, then the expected action. Typed
    // numbers are normalised: " 012" is written as "12", and "010" counts as 10, so it is removed
    // like "10". Input the field refuses gives Keep, which leaves the stored line alone, as do
    // out-of-range values such as Fontsize 200, Lookup 5 or Offset 13. The Resettime field writes
    // the key spelled "ResetTime". File "pindor.INI" is removed, while another path is written
    // unchanged.
    const Case cases[] = {
        {"hide config checked", ConfigHidden, "1", start, u"ConfigHidden", Write, "1"},
        {"hide config unchecked keeps the key", ConfigHidden, "0", start, u"ConfigHidden", Keep},
        {"preview always", Preview, "14", start, u"Preview", Write, "14"},
        {"preview blank", Preview, "", start, u"Preview", Write, ""},
        {"font size 10", Fontsize, "10", start, u"Fontsize", Remove},
        {"font size 12", Fontsize, "12", start, u"Fontsize", Write, "12"},
        {"font size as typed", Fontsize, " 012", start, u"Fontsize", Write, "12"},
        {"font size 010 is the default", Fontsize, "010", start, u"Fontsize", Remove},
        {"font size 200 is refused", Fontsize, "200", start, u"Fontsize", Keep},
        {"preview in letters is refused", Preview, "dreißig", start, u"Preview", Keep},
        {"reset 60", Resettime, "60", start, u"ResetTime", Write, "60"},
        {"reset 0", Resettime, "0", start, u"ResetTime", Remove},
        {"lookup 5 is below the field", Lookup, "5", start, u"Lookup", Keep},
        {"lookup 6", Lookup, "6", start, u"Lookup", Write, "6"},
        {"lookup 30", Lookup, "30", start, u"Lookup", Write, "30"},
        {"colour default", ColorOnce, "255", start, u"ColorOnce", Remove},
        {"colour once", ColorOnce, "16711680", start, u"ColorOnce", Write, "16711680"},
        {"colour repeat", ColorRepeat, "1", start, u"ColorRepeat", Write, "1"},
        {"colour session", ColorSession, "2", start, u"ColorSession", Write, "2"},
        {"colour external", ColorExternal, "3", start, u"ColorExternal", Write, "3"},
        {"colour feasts", ColorFeasts, "4", start, u"ColorFeasts", Write, "4"},
        {"fullscreen", Fullscreen, "1", start, u"Fullscreen", Write, "1"},
        {"not fullscreen", Fullscreen, "0", start, u"Fullscreen", Remove},
        {"geometry", WT, "17", start, u"WT", Write, "17"},
        {"winsize off", Winsize, "0", start, u"Winsize", Write, "0"},
        {"winsize on", Winsize, "1", start, u"Winsize", Remove},
        {"no close", NoClose, "1", start, u"NoClose", Write, "1"},
        {"close", NoClose, "0", start, u"NoClose", Remove},
        {"keep last kind", NewDefault, "-1", start, u"NewDefault", Remove},
        {"one-off preset", NewDefault, "1", start, u"NewDefault", Write, "1"},
        {"manual edit allowed", AllowEdit, "0", start, u"AllowEdit", Remove},
        {"manual edit not allowed", AllowEdit, "1", start, u"AllowEdit", Write, "1"},
        {"stay in entry", OnlyOne, "0", start, u"OnlyOne", Write, "0"},
        {"leave entry", OnlyOne, "1", start, u"OnlyOne", Write, "1"},
        {"default file any case", File, "pindor.INI", start, u"File", Remove},
        {"other file", File, "../Termine/privat.ini", start, u"File", Write,
         "../Termine/privat.ini"},
        {"holidays off", ShowFeasts, "0", start, u"ShowFeasts", Write, "0"},
        {"holidays on", ShowFeasts, "1", start, u"ShowFeasts", Remove},
        {"German holidays off", FeastsD, "0", start, u"FeastsD", Write, "0"},
        {"U.S. holidays on", FeastsUS, "1", start, u"FeastsUS", Write, "1"},
        {"U.S. holidays off", FeastsUS, "0", start, u"FeastsUS", Remove},
        {"start month March", StartMonth, "3", sun, u"StartMonth", Remove},
        {"start month April", StartMonth, "4", sun, u"StartMonth", Write, "4"},
        {"start day last", StartDay, "5", sun, u"StartDay", Remove},
        {"end day first", EndDay, "1", sun, u"EndDay", Write, "1"},
        {"end month October", EndMonth, "10", sun, u"EndMonth", Remove},
        {"end month September", EndMonth, "9", sun, u"EndMonth", Write, "9"},
        {"offset 1", Offset, "1", sun, u"Offset", Remove},
        {"offset 2", Offset, "2", sun, u"Offset", Write, "2"},
        {"offset 13 is refused", Offset, "13", sun, u"Offset", Keep},
    };
    for (const Case& c : cases) {
        // Each case starts from the fresh form and changes one field, so the row found is decided
        // by that field alone.
        SettingsForm form = freshForm();
        form[c.field] = QString::fromUtf8(c.text);
        // settingsWrites returns one row per section and key, with its action and value.
        const std::vector<SettingsWrite> writes = settingsWrites(form);
        // Spelled exactly as the file gets it.
        const auto row = std::find_if(writes.begin(), writes.end(), [&](const SettingsWrite& w) {
            // QStringView comparison is case-sensitive, so a row spelled "Resettime" would not
            // match "ResetTime".
            return w.section == c.section && w.key == c.key;
        });
        // ASSERT_NE ends the test before `row` is dereferenced when it is the end iterator.
        ASSERT_NE(row, writes.end()) << c.name;
        EXPECT_EQ(row->action, c.action) << c.name;
        if (c.action == Write) {
            EXPECT_EQ(row->value, QString::fromUtf8(c.value)) << c.name;
        }
    }
}

TEST_F(SettingsWriterTest, RefusedFieldsKeepTheirStoredValuesAndAreNamed)
{
    // Stored values differ from the fresh form, so a refused field left as Keep shows up as the
    // old number on reading back.
    writeAll(path, "[Start]\nPreview=14\nFontsize=12\n[Sun]\nOffset=2\n");
    SettingsForm form = freshForm();
    form[SettingKey::Preview] = QStringLiteral("abc");
    form[SettingKey::Fontsize] = QStringLiteral("200");
    // Lookup 24 is accepted, unlike the other three, and shows that a refusal does not stop the
    // rest of the save.
    form[SettingKey::Lookup] = QStringLiteral("24");
    form[SettingKey::Offset] = QStringLiteral("-1");
    const SaveResult result = saveSettings(path, form);
    EXPECT_TRUE(result.written);
    EXPECT_FALSE(result.coordinatesRejected);
    // The refused list is compared as an ordered vector: Preview, Fontsize, Offset, with Lookup
    // absent. "-1" for Offset is refused like "13".
    EXPECT_EQ(result.refused,
              (std::vector{SettingKey::Preview, SettingKey::Fontsize, SettingKey::Offset}));
    const Settings stored = readSettings(path);
    EXPECT_EQ(stored.Preview, 14);
    EXPECT_EQ(stored.Fontsize, 12);
    EXPECT_EQ(stored.Offset, 2);
    EXPECT_EQ(stored.Lookup, 24);  // the other fields are saved
}

TEST_F(SettingsWriterTest, ResetTimeReplacesAResettimeLine)
{
    // The stored key uses a lower-case "t", which differs from the key the save writes.
    writeAll(path, "[Start]\nResettime=30\n");
    SettingsForm form = freshForm();
    form[SettingKey::Resettime] = QStringLiteral("60");
    ASSERT_TRUE(saveSettings(path, form).written);
    const QByteArray content = readAll(path);
    // QByteArray::contains is case-sensitive. The two checks therefore tell the new "ResetTime"
    // line from the old "Resettime" one, and together show that the old line was replaced rather
    // than kept beside the new one.
    EXPECT_TRUE(content.contains("ResetTime=60\n"));
    EXPECT_FALSE(content.contains("Resettime"));
    // Reading back finds 60 under the new spelling.
    EXPECT_EQ(readSettings(path).Resettime, 60);
}

// Longitude and latitude are judged as a pair. Either at zero removes both keys without a
// rejection. Either outside the accepted range, or not a number at all, rejects both and leaves
// the stored pair. 179,9999 and 89,9999 are accepted. A point becomes a comma, and extra decimals
// are cut to four: 8.682127 is stored as 8,6821.
TEST_F(SettingsWriterTest, CoordinateRule)
{
    struct Case {
        const char* longitude;
        const char* latitude;
        bool rejected;
        std::optional<QString> storedLongitude;
        std::optional<QString> storedLatitude;
    };
    // Wraps a literal as an optional, to sit beside std::nullopt in the table.
    const auto text = [](const char* t) { return std::optional<QString>(QString::fromUtf8(t)); };
    const Case cases[] = {
        {"8,5000", "50,1000", false, text("8,5000"), text("50,1000")},
        {"0,0000", "50,0000", false, std::nullopt, std::nullopt},  // the panel is hidden
        {"-8,5000", "0,0000", false, std::nullopt, std::nullopt},
        {"180,0000", "50,0000", true, text("1,5"), text("2,5")},  // the stored ones stay
        {"10,0000", "-90,0000", true, text("1,5"), text("2,5")},
        {"179,9999", "89,9999", false, text("179,9999"), text("89,9999")},
        // As typed: a decimal point, more decimals than the field shows, no number at all.
        {"8.6821", "50.1109", false, text("8,6821"), text("50,1109")},
        {"8.682127", "50,110924", false, text("8,6821"), text("50,1109")},
        {"200", "50", true, text("1,5"), text("2,5")},
        {"8,5", "Nord", true, text("1,5"), text("2,5")},
        {"", "50", true, text("1,5"), text("2,5")},
    };
    for (const Case& c : cases) {
        // The file is rewritten for each case, so every case starts from the stored pair 1,5 and
        // 2,5 that a rejection must leave in place.
        writeAll(path, "[Sun]\nLongitude=1,5\nLatitude=2,5\n");
        SettingsForm form = freshForm();
        form[SettingKey::Longitude] = QString::fromUtf8(c.longitude);
        form[SettingKey::Latitude] = QString::fromUtf8(c.latitude);
        // Preview gets a value different from any stored one, so the check after the coordinates
        // shows that later keys were still saved.
        form[SettingKey::Preview] = QStringLiteral("7");
        const SaveResult result = saveSettings(path, form);
        EXPECT_EQ(result.coordinatesRejected, c.rejected) << c.longitude << " " << c.latitude;
        EXPECT_TRUE(result.written);
        EXPECT_EQ(storedValue(path, SectionSun, u"Longitude"), c.storedLongitude) << c.longitude;
        EXPECT_EQ(storedValue(path, SectionSun, u"Latitude"), c.storedLatitude) << c.latitude;
        // The keys after the coordinates are saved all the same.
        EXPECT_EQ(readSettings(path).Preview, 7);
    }
}

TEST_F(SettingsWriterTest, OpeningAndSavingTheTabKeepsTheSettings)
{
    // Every key the tab shows holds a non-default value, so a key lost or changed on the round
    // trip makes the final comparison fail.
    writeAll(path,
             "[Start]\nPreview=14\nFontsize=12\nResettime=60\nLookup=24\nColorOnce=1\n"
             "Fullscreen=1\nWW=800\nWH=600\nWL=10\nWT=20\nWinsize=0\nNoClose=1\nNewDefault=1\n"
             "AllowEdit=1\nFile=privat.ini\nShowFeasts=0\nFeastsD=0\nFeastsUS=1\n"
             "[Sun]\nLongitude=8,4\nLatitude=49,0\nStartMonth=4\nStartDay=1\nEndMonth=9\n"
             "EndDay=2\nOffset=2\n");
    const Settings before = readSettings(path);
    // The form shows each stored value as its field text. Longitude 8,4 becomes "8,4000", with
    // four decimals.
    const SettingsForm form = settingsForm(before);
    EXPECT_EQ(form[SettingKey::NewDefault], QStringLiteral("1"));  // "Einmaliger Termin"
    EXPECT_EQ(form[SettingKey::AllowEdit], QStringLiteral("1"));
    EXPECT_EQ(form[SettingKey::Longitude], QStringLiteral("8,4000"));
    ASSERT_TRUE(saveSettings(path, form).written);
    // Saving the unchanged form reads back equal to the settings it came from.
    EXPECT_EQ(readSettings(path), before);
}

TEST_F(SettingsWriterTest, FailedSaveIsReportedWithoutThrowing)
{
    // A regular file named "plain" makes "plain/PDRStart.ini" impossible to create, since its
    // folder is a file.
    writeAll(dir.filePath(QStringLiteral("plain")), "x");
    SettingsForm form = freshForm();
    // A longitude of 180 would be rejected if the save ever reached the coordinates.
    form[SettingKey::Longitude] = QStringLiteral("180,0000");
    form[SettingKey::Latitude] = QStringLiteral("50,0000");
    const SaveResult result =
        saveSettings(dir.filePath(QStringLiteral("plain/PDRStart.ini")), form);
    EXPECT_FALSE(result.written);
    // The save stopped at its first key: the coordinates were never reached.
    EXPECT_FALSE(result.coordinatesRejected);
}

TEST_F(SettingsWriterTest, WindowGeometryOnClosing)
{
    // Only WW exists. The three other geometry keys are added after it, and the comment line
    // stays.
    writeAll(path, "; comment\n[Start]\nWW=1\n");
    // A negative position such as WT=-5 is stored as given.
    ASSERT_TRUE(writeWindowGeometry(path, {640, 520}, QPoint(100, -5)));
    EXPECT_EQ(readAll(path), QByteArray("; comment\n[Start]\nWW=640\nWH=520\nWL=100\nWT=-5\n"));

    // A position the platform does not know (Wayland) leaves the stored one.
    ASSERT_TRUE(writeWindowGeometry(path, {700, 560}, std::nullopt));
    // The size is updated and the position written before stays.
    EXPECT_EQ(readAll(path), QByteArray("; comment\n[Start]\nWW=700\nWH=560\nWL=100\nWT=-5\n"));

    // Winsize off: the stored geometry stays.
    writeAll(path, "[Start]\nWinsize=0\nWW=1\n");
    // With Winsize=0 the call still reports success, yet leaves every byte as it was.
    EXPECT_TRUE(writeWindowGeometry(path, {640, 520}, QPoint(100, 50)));
    EXPECT_EQ(readAll(path), QByteArray("[Start]\nWinsize=0\nWW=1\n"));

    writeAll(dir.filePath(QStringLiteral("plain")), "x");
    // Uses the same file-as-folder setup as the failed save above; the geometry write reports it
    // by returning false.
    EXPECT_FALSE(writeWindowGeometry(dir.filePath(QStringLiteral("plain/PDRStart.ini")), {1, 2},
                                     QPoint(3, 4)));
}

TEST_F(SettingsWriterTest, TodayAsShortDate)
{
    // The file does not exist yet, so there is no date to read.
    EXPECT_EQ(readToday(path), std::nullopt);
    // The first pass of the day creates the file with only the Today line.
    ASSERT_EQ(passOnceGate(path, dayNumber(2026, 12, 12)), OnceGate::FirstStartToday);
    EXPECT_EQ(readAll(path), QByteArray("[Start]\nToday=12.12.2026\n"));
    EXPECT_EQ(readToday(path), dayNumber(2026, 12, 12));
    // A second pass on the same day finds its own date and reports StartedToday.
    EXPECT_EQ(passOnceGate(path, dayNumber(2026, 12, 12)), OnceGate::StartedToday);

    // Section and key are matched in any letter case, and single-digit day and month are accepted:
    // "1.2.2024" reads as the first of February 2024.
    writeAll(path, "[start]\ntoday=1.2.2024\n");
    EXPECT_EQ(readToday(path), dayNumber(2024, 2, 1));
    writeAll(path, "[Start]\nToday=gestern\n");
    EXPECT_EQ(readToday(path), std::nullopt);
    // A date that does not exist in the calendar reads as no date at all, like text.
    writeAll(path, "[Start]\nToday=31.02.2024\n");
    EXPECT_EQ(readToday(path), std::nullopt);
}

namespace {

// A settings file of `size` bytes: a comment fills it up. Qt buffers 16 KB before it writes, so
// a small file meets a full disk only when the buffer is flushed, a large one in the write
// itself.
QByteArray settingsFileOf(qsizetype size)
{
    const QByteArray keys = "[Start]\nPreview=14\nToday=12.12.2026\n";
    // The three extra bytes are "; " and the comment's line end. For size 400 and the 36-byte keys
    // that gives 361 x's, and 2 + 361 + 1 + 36 = 400.
    return "; " + QByteArray(size - keys.size() - 3, 'x') + "\n" + keys;
}

}  // namespace

TEST_F(SettingsWriterTest, FullDiskLeavesTheFileAsItWas)
{
    // 400 bytes stay below the 16 KB buffer, while 40 * 1024 exceeds it.
    for (const qsizetype size : {400, 40 * 1024}) {
        SCOPED_TRACE(size);
        const QByteArray before = settingsFileOf(size);
        writeAll(path, before);
        // No file may grow as large as the old one (the gate's write keeps its size).
        const qint64 limit = before.size() - 8;
        // runWithFileSizeLimit returns an optional. A child that did not end normally gives an
        // empty result, which is not equal to false and so fails the check.
        EXPECT_EQ(
            runWithFileSizeLimit(limit, [&] { return saveSettings(path, freshForm()).written; }),
            false);
        // The failed save must leave the old bytes in place, not a shortened file.
        EXPECT_EQ(readAll(path), before);
        EXPECT_EQ(
            runWithFileSizeLimit(limit,
                                 [&] {
                                     return writeWindowGeometry(path, {640, 520}, QPoint(100, 50));
                                 }),
            false);
        EXPECT_EQ(readAll(path), before);
        // A different day means the gate must record a new date. When it cannot, it reports
        // NotRecorded and the file stays unchanged.
        EXPECT_EQ(runWithFileSizeLimit(limit,
                                       [&] { return passOnceGate(path, dayNumber(2026, 12, 13)); }),
                  OnceGate::NotRecorded);
        EXPECT_EQ(readAll(path), before);
    }
}

TEST_F(SettingsWriterTest, SaveThatWouldMakeTheFileUnreadableIsRefused)
{
    // The file itself stays just under the readable limit. The keys the fresh form adds would push
    // it past the limit, so the save is refused.
    const QByteArray before = settingsFileOf(IniFile::MaxSettingsFileBytes - 4);
    writeAll(path, before);
    EXPECT_FALSE(saveSettings(path, freshForm()).written);
    EXPECT_EQ(readAll(path), before);
}

// A save that did not happen says why, for the user's message.
TEST_F(SettingsWriterTest, FailedSaveSaysWhy)
{
    // Sets up three failures: a regular file used as a folder, a named pipe and a file near the
    // size limit.
    writeAll(dir.filePath(QStringLiteral("plain")), "x");
    // mkfifo creates a pipe, which is not a regular file; 0600 gives read and write to the owner
    // only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("Rohr.ini")).constData(), 0600), 0);
    writeAll(dir.filePath("Gross.ini"), settingsFileOf(IniFile::MaxSettingsFileBytes - 4));
    struct Case {
        const char* what;
        QString file;
        QString reason;
    };
    const Case cases[] = {
        {"no folder for the lock", dir.filePath("plain/PDRStart.ini"),
         "Die Sperre " + dir.filePath("plain/PDRStart.ini.lock") + " kann nicht angelegt werden."},
        {"no regular file", dir.filePath("Rohr.ini"), unreadableSettingsReason()},
        {"too large to be read again", dir.filePath("Gross.ini"),
         QString::fromUtf8("Die Datei würde größer als 1 MB.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SaveResult result = saveSettings(c.file, freshForm());
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.failure, c.reason);
    }
    // A save that succeeds leaves the failure text empty.
    EXPECT_TRUE(saveSettings(path, freshForm()).failure.isEmpty());
}

// Two saves at the same moment, in two processes: the file holds the one or the other, never a
// mix of both.
TEST_F(SettingsWriterTest, TwoSavesAtOnceNeverMix)
{
    // Sets fourteen fields to one number, so a file mixing the two saves would show both numbers.
    const auto formWith = [](const char* number) {
        SettingsForm form = freshForm();
        for (const SettingKey key :
             {SettingKey::Preview, SettingKey::Fontsize, SettingKey::Resettime, SettingKey::Lookup,
              SettingKey::ColorOnce, SettingKey::ColorRepeat, SettingKey::ColorSession,
              SettingKey::ColorExternal, SettingKey::ColorFeasts, SettingKey::WW, SettingKey::WH,
              SettingKey::WL, SettingKey::WT, SettingKey::Offset})
            form[key] = QString::fromLatin1(number);
        return form;
    };
    const SettingsForm first = formWith("11");
    const SettingsForm second = formWith("12");
    // Each save is run alone from the same starting file, to know the two results a concurrent
    // round may end with.
    const auto savedAlone = [&](const SettingsForm& form) {
        writeAll(path, "[Start]\nToday=12.12.2026\n");
        saveSettings(path, form);
        return readSettings(path);
    };
    const Settings firstAlone = savedAlone(first);
    const Settings secondAlone = savedAlone(second);

    // Ten rounds, because the order in which the two children run differs from one round to the
    // next.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        writeAll(path, "[Start]\nToday=12.12.2026\n");
        const std::vector<std::function<int()>> saves = {
            [&] { return int(saveSettings(path, first).written); },
            [&] { return int(saveSettings(path, second).written); },
        };
        // Each child exits with 1 when its save was written, and both must succeed.
        EXPECT_EQ(runTogether(saves), (std::vector<int>{1, 1}));
        const Settings after = readSettings(path);
        // On a mismatch the raw file is printed, to show which keys came from which save.
        EXPECT_TRUE(after == firstAlone || after == secondAlone) << readAll(path).constData();
    }
}
