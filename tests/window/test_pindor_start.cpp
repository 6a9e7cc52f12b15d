// The program itself: a second "/once" start of the day ends at once; the others open the window.
#include "calendar/dates.h"
#include "pindorversion.h"
#include "settings/settingswriter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace pindor;

namespace {

class PindorStart : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        QFile appointments(home.filePath(QStringLiteral("Pindor.ini")));
        ASSERT_TRUE(appointments.open(QIODevice::WriteOnly));
    }

    // Starts the program in `home` on 12 December 2026; with `picture`, the window is saved
    // there once it shows its first evaluation, and the program ends.
    void start(QProcess& process, const QStringList& arguments, const QString& picture = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PINDOR_HOME"), home.path());
        env.insert(QStringLiteral("PINDOR_TODAY"), QStringLiteral("2026-12-12"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("PINDOR_SCREENSHOT"));
        if (!picture.isEmpty())
            env.insert(QStringLiteral("PINDOR_SCREENSHOT"), picture);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(PINDOR_EXECUTABLE), arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    // The window opened and showed its first evaluation: only then is its picture saved.
    void expectWindowOpens(const QStringList& arguments)
    {
        const QString picture = pictures.filePath(QStringLiteral("window.png"));
        QFile::remove(picture);
        QProcess process;
        start(process, arguments, picture);
        ASSERT_TRUE(process.waitForFinished(60000)) << "no window with an evaluation";
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(QFile::exists(picture)) << "ended without showing its window";
    }

    std::optional<DayNumber> recordedDay() const
    {
        return readToday(home.filePath(QStringLiteral("PDRStart.ini")));
    }

    QTemporaryDir home;
    QTemporaryDir pictures;
};

}  // namespace

TEST_F(PindorStart, OncePerDay)
{
    expectWindowOpens({QStringLiteral("/once")});
    EXPECT_EQ(recordedDay(), dayNumber(2026, 12, 12));

    QProcess second;
    start(second, {QStringLiteral("/once")});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    // "/once" that is not the last parameter lets the program start all the same.
    expectWindowOpens({QStringLiteral("/once"), QStringLiteral("x")});
    EXPECT_EQ(recordedDay(), dayNumber(2026, 12, 12));
}

TEST_F(PindorStart, WithoutOnceTheSettingsFileIsNotTouched)
{
    expectWindowOpens({});
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("PDRStart.ini"))));
}

TEST_F(PindorStart, VersionAndHelpAnswerWithoutADisplay)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"--version", "Pindor " PINDOR_VERSION "\n"},
        {"--help", "Usage: pindor [/once]\n"},
    };
    for (const auto& [option, expectedStart] : cases) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PINDOR_HOME"), home.path());
        // A platform that does not exist: starting the window would abort.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonesuch"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(PINDOR_EXECUTABLE), {QString::fromLatin1(option)});
        ASSERT_TRUE(process.waitForFinished(60000)) << option;
        EXPECT_EQ(process.exitCode(), 0) << option;
        EXPECT_TRUE(process.readAllStandardOutput().startsWith(expectedStart)) << option;
    }
}
