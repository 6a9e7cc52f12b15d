// The autostart and launcher controls, clicked for real, under a temporary home: each button
// toggles its file and says so in the right box.
#include "messages/messages.h"
#include "support/files.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingeffects.h"
#include "support/tickways.h"
#include "window/configuration/programlinkspanel.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <sys/stat.h>
#include <cstdio>

using namespace pindor;
using testing_support::readAll;

namespace {

class ProgramLinksPanelTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        home = dir.path() + "/home";
        QDir().mkpath(home);
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_DIRS", dir.path() + "/etc/xdg");
        environment.insert("XDG_DATA_DIRS", dir.path() + "/usr/share");
    }

    ProgramLinksPanel& open()
    {
        panel = std::make_unique<ProgramLinksPanel>(
            messages, ProgramLinkSetup{environment, {executable, {}}});
        panel->show();
        return *panel;
    }

    template <typename T>
    T* child(const char* name)
    {
        T* widget = panel->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void click(const char* button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }

    // On the indicator: check and radio boxes take clicks on their indicator and caption only.
    static void clickIndicator(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    void chooseLinkPlace(const QString& caption)
    {
        for (QRadioButton* button : panel->findChildren<QRadioButton*>()) {
            if (button->text() == caption)
                clickIndicator(button);
        }
    }

    // The last box, and the expectation that it was the only one since the last look.
    ShownMessage lastMessage()
    {
        EXPECT_EQ(messages.shown.size(), 1u);
        const ShownMessage last = messages.shown.empty() ? ShownMessage{} : messages.shown.back();
        messages.shown.clear();
        return last;
    }

    static ShownMessage box(const char* id)
    {
        return {messageKind(QString::fromLatin1(id)), loadMessage(QString::fromLatin1(id))};
    }

    QString userAutostart() const { return home + "/.config/autostart/Pindor.desktop"; }

    QTemporaryDir dir;
    QString home;
    QProcessEnvironment environment;
    QString executable = QStringLiteral("/opt/Mein Pindor/pindor");
    RecordingMessageBoxes messages;
    std::unique_ptr<ProgramLinksPanel> panel;
};

TEST_F(ProgramLinksPanelTest, AutostartTogglesTheUsersEntry)
{
    open();
    click("kfAutoEntry");
    EXPECT_EQ(lastMessage(), box("LAutoOK"));
    const QByteArray entry = readAll(userAutostart());
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/Mein Pindor/pindor\"\n")) << entry.constData();
    EXPECT_TRUE(entry.contains("\nPath=/opt/Mein Pindor\n"));

    click("kfAutoEntry");
    EXPECT_EQ(lastMessage(), box("LAutoDel"));
    EXPECT_FALSE(QFile::exists(userAutostart()));
}

TEST_F(ProgramLinksPanelTest, OncePerDayAddsTheSwitch)
{
    open();
    clickIndicator(child<QCheckBox>("kfAutoOnce"));
    click("kfAutoEntry");
    EXPECT_EQ(lastMessage(), box("LAutoOK"));
    EXPECT_TRUE(readAll(userAutostart()).contains("\nExec=\"/opt/Mein Pindor/pindor\" /once\n"));
}

TEST_F(ProgramLinksPanelTest, AllUsersAutostartGoesToTheSystemFolder)
{
    open();
    clickIndicator(child<QCheckBox>("kfAutoUser"));
    click("kfAutoEntry");
    EXPECT_EQ(lastMessage(), box("LAutoOK"));
    EXPECT_TRUE(QFile::exists(dir.path() + "/etc/xdg/autostart/Pindor.desktop"));
    EXPECT_FALSE(QFile::exists(userAutostart()));
}

// A folder that cannot be made stands for missing rights (a test may run as root, who may write
// anywhere, but not below a plain file).
TEST_F(ProgramLinksPanelTest, AllUsersAutostartWithoutRightsFails)
{
    testing_support::writeAll(dir.path() + "/etc", "a file, no folder");
    open();
    clickIndicator(child<QCheckBox>("kfAutoUser"));
    click("kfAutoEntry");
    EXPECT_EQ(lastMessage(), box("LAutoNo"));
    EXPECT_FALSE(QFile::exists(userAutostart()));
}

TEST_F(ProgramLinksPanelTest, DesktopLauncherIsCreatedThenDeleted)
{
    open();
    chooseLinkPlace("Desktop");
    click("kfStart");
    EXPECT_EQ(lastMessage(), box("LPYes"));
    const QString launcher = home + "/Desktop/pindor.desktop";
    EXPECT_TRUE(readAll(launcher).contains("\nExec=\"/opt/Mein Pindor/pindor\"\n"));
    EXPECT_TRUE(QFileInfo(launcher).isExecutable());

    click("kfStart");
    EXPECT_EQ(lastMessage(), box("LDel"));
    EXPECT_FALSE(QFile::exists(launcher));
}

TEST_F(ProgramLinksPanelTest, EachPlaceHasItsFolder)
{
    struct Case {
        QString caption;
        bool currentUser;
        QString path;  // empty: there is no such place
    };
    const Case cases[] = {
        {"Startmen\u00fc", true, home + "/.local/share/applications/pindor.desktop"},
        {"Startmen\u00fc", false, dir.path() + "/usr/share/applications/pindor.desktop"},
        {"Schnellstart", true, home + "/.local/share/pindor/Schnellstart/pindor.desktop"},
        {"Schnellstart", false, {}},
        {"Desktop", false, {}},
    };
    QDir().mkpath(dir.path() + "/usr/share/applications");
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + (c.currentUser ? " user" : " all"));
        chooseLinkPlace(c.caption);
        child<QCheckBox>("kfAutoUser")->setChecked(c.currentUser);
        click("kfStart");
        EXPECT_EQ(lastMessage(), box(c.path.isEmpty() ? "LPNo" : "LPYes"));
        if (!c.path.isEmpty()) {
            EXPECT_TRUE(QFile::exists(c.path));
        }
    }
}

// The all-users menu is not created by the program: a missing one stands for a system without it.
TEST_F(ProgramLinksPanelTest, MissingSystemMenuFolderFails)
{
    open();
    child<QCheckBox>("kfAutoUser")->setChecked(false);
    click("kfStart");
    EXPECT_EQ(lastMessage(), box("LPNo"));
}

// A folder name that is no valid UTF-8 reaches the program with U+FFFD in it: an entry naming
// that path would start nothing, so neither is written and the boxes say so.
TEST_F(ProgramLinksPanelTest, ProgramInAFolderNamedInNoUtf8IsRefused)
{
    const QByteArray folder = QFile::encodeName(dir.path()) + "/Pro\xffgramme";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // The program is there, only not under the name the decoded path gives.
    std::FILE* program = std::fopen((folder + "/pindor").constData(), "w");
    ASSERT_NE(program, nullptr);
    std::fclose(program);
    executable = QFile::decodeName(folder + "/pindor");
    open();
    click("kfAutoEntry");
    EXPECT_EQ(lastMessage(), box("LAutoNo"));
    EXPECT_FALSE(QFile::exists(userAutostart()));
    click("kfStart");
    EXPECT_EQ(lastMessage(), box("LPNo"));
    EXPECT_FALSE(QFile::exists(home + "/.local/share/applications/pindor.desktop"));
    clickIndicator(child<QCheckBox>("kfAutoReminders"));
    EXPECT_EQ(lastMessage(), box("LAutoNo"));
    EXPECT_FALSE(QFile::exists(home + "/.config/autostart/pindor-reminders.desktop"));
}

TEST_F(ProgramLinksPanelTest, ProgramInAFolderWithPercentStartsThroughEnv)
{
    executable = QStringLiteral("/opt/100% Pindor/pindor");
    open();
    click("kfAutoEntry");
    EXPECT_EQ(lastMessage(), box("LAutoOK"));
    const QByteArray entry = readAll(userAutostart());
    EXPECT_TRUE(entry.contains("\nExec=env \"/opt/100%% Pindor/pindor\"\n")) << entry.constData();
}

TEST_F(ProgramLinksPanelTest, ReminderServiceBoxWritesAndRemovesItsEntry)
{
    const QString config = dir.path() + "/config";
    environment.insert("XDG_CONFIG_HOME", config);
    const QString entryPath = config + "/autostart/pindor-reminders.desktop";
    open();
    auto* box = child<QCheckBox>("kfAutoReminders");
    EXPECT_FALSE(box->isChecked());

    clickIndicator(box);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(box->isChecked());
    const QByteArray entry = readAll(entryPath);
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/Mein Pindor/pindor-reminders\"\n"))
        << entry.constData();
    EXPECT_TRUE(entry.contains("\nPath=/opt/Mein Pindor\n"));
    EXPECT_TRUE(entry.contains("\nName=Pindor-Erinnerungen\n")) << "not a second \"Pindor\"";
    EXPECT_FALSE(QFile::exists(config + "/autostart/Pindor.desktop"))
        << "the program's own entry is another one";

    clickIndicator(box);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(QFile::exists(entryPath));
}

// However the box is ticked, the entry follows it: a screen reader's toggle action ticks it
// without a click.
TEST_F(ProgramLinksPanelTest, ReminderServiceBoxFollowsEveryWayOfTickingIt)
{
    const QString config = dir.path() + "/config";
    environment.insert("XDG_CONFIG_HOME", config);
    const QString entryPath = config + "/autostart/pindor-reminders.desktop";
    open();
    auto* box = child<QCheckBox>("kfAutoReminders");
    for (const testing_support::TickWay& way : testing_support::everyWayOfTicking()) {
        SCOPED_TRACE(way.what);
        way.tick(box);
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(QFile::exists(entryPath));
        way.tick(box);
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(QFile::exists(entryPath));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProgramLinksPanelTest, ReminderServiceBoxShowsTheEntryOfTheChosenFolder)
{
    QDir().mkpath(home + "/.config/autostart");
    testing_support::writeAll(home + "/.config/autostart/pindor-reminders.desktop", {});
    open();
    auto* box = child<QCheckBox>("kfAutoReminders");
    EXPECT_TRUE(box->isChecked());
    clickIndicator(child<QCheckBox>("kfAutoUser"));
    EXPECT_FALSE(box->isChecked()) << "no entry in the system's folder";
    clickIndicator(box);
    EXPECT_TRUE(QFile::exists(dir.path() + "/etc/xdg/autostart/pindor-reminders.desktop"));
    clickIndicator(child<QCheckBox>("kfAutoUser"));
    EXPECT_TRUE(box->isChecked());
}

// A failure is told as for the program's entry, and the box shows what is on disk.
TEST_F(ProgramLinksPanelTest, ReminderServiceBoxFailsLikeTheProgramsEntry)
{
    struct Case {
        const char* why;
        bool entryThere;  // the box removes it
        const char* message;
    };
    const Case cases[] = {
        {"no autostart folder can be made", false, "LAutoNo"},
        {"the entry cannot be removed", true, "LAutoFail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        QTemporaryDir config;
        environment.insert("XDG_CONFIG_HOME", config.path());
        if (c.entryThere) {
            // A folder with something in it stands where the entry is: it cannot be removed.
            QDir().mkpath(config.path() + "/autostart/pindor-reminders.desktop/x");
        } else {
            // Nothing can be made below a plain file, not even by root.
            testing_support::writeAll(config.path() + "/autostart", "a file, no folder");
        }
        open();
        auto* service = child<QCheckBox>("kfAutoReminders");
        EXPECT_EQ(service->isChecked(), c.entryThere);
        clickIndicator(service);
        EXPECT_EQ(lastMessage(), box(c.message));
        EXPECT_EQ(service->isChecked(), c.entryThere);
    }
}

TEST_F(ProgramLinksPanelTest, ControlsAreNamedAndStartFromTheirDefaults)
{
    open();
    EXPECT_TRUE(child<QCheckBox>("kfAutoUser")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("kfAutoOnce")->isChecked());
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
    for (QRadioButton* button : panel->findChildren<QRadioButton*>())
        EXPECT_EQ(button->isChecked(), button->text() == "Startmen\u00fc");
}

}  // namespace
