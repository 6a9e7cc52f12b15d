// Pindor's dates on a CalDAV server, end to end with the real programs: pindor-cli publishes into
// a calendar folder, vdirsyncer syncs the folder with a Radicale server on loopback (its storage
// and vdirsyncer's status in a temporary folder), and what the server holds is read back from
// Radicale's storage. Events are changed on the server over HTTP, as a phone would.
#include "support/files.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <map>

using namespace pindor::testing_support;

namespace {

constexpr int ProcessTimeoutMs = 60000;
const QString CalendarPath = QStringLiteral("/pindor/kalender/");

// A port on the loopback interface that nothing listens on at this moment.
int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

// One HTTP/1.0 request to the loopback port; the status code of the answer, -1 without one.
int httpRequest(int port, const QByteArray& method, const QString& path,
                const QByteArray& body = {})
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    const QByteArray request = method + ' ' + path.toUtf8() +
                               " HTTP/1.0\r\nHost: 127.0.0.1\r\n"
                               "Authorization: Basic cGluZG9yOmdlaGVpbQ==\r\n"
                               "Content-Type: text/calendar; charset=utf-8\r\n"
                               "Content-Length: " +
                               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd, request.constData() + sent, request.size() - sent, 0);
        if (n <= 0)
            break;
        sent += n;
    }
    QByteArray answer;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, n);
    ::close(fd);
    const QList<QByteArray> statusLine = answer.left(answer.indexOf('\r')).split(' ');
    return statusLine.size() > 1 ? statusLine[1].toInt() : -1;
}

struct ProgramRun {
    int exitCode = -1;
    QByteArray output;  // stdout and stderr
};

ProgramRun runProgram(const QString& program, const QStringList& args,
                      const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    process.closeWriteChannel();  // vdirsyncer asks nothing then
    EXPECT_TRUE(process.waitForFinished(ProcessTimeoutMs)) << program.toStdString();
    return {process.exitCode(), process.readAll()};
}

// The lines of a sync that send something to the server or change the folder.
QStringList changesIn(const QByteArray& syncOutput)
{
    QStringList changes;
    for (const QString& line : QString::fromUtf8(syncOutput).split(u'\n')) {
        if (line.startsWith(u"Copying") || line.startsWith(u"Updating") ||
            line.startsWith(u"Deleting"))
            changes << line;
    }
    return changes;
}

// A property's parameters and value in the calendar's VEVENT ("TZID=Europe/Berlin:2026...").
std::string propertyOf(const QByteArray& calendar, const QString& name)
{
    const QRegularExpression line(QStringLiteral("(?m)^%1[:;]([^\\r\\n]*)").arg(name));
    const QString text = QString::fromUtf8(calendar);
    return line.match(text, std::max(qsizetype(0), text.indexOf(u"BEGIN:VEVENT")))
        .captured(1)
        .toStdString();
}

// Radicale on a free loopback port without authentication, its storage in a temporary folder
// with one calendar, "/pindor/kalender/"; vdirsyncer with a configuration of its own that syncs
// that calendar with a calendar folder; pindor-cli with a program directory of its own.
class CalDavSync : public ::testing::Test {
  protected:
    void SetUp() override
    {
        radicale_ = QStandardPaths::findExecutable(QStringLiteral("radicale"));
        vdirsyncer_ = QStandardPaths::findExecutable(QStringLiteral("vdirsyncer"));
        if (radicale_.isEmpty() || vdirsyncer_.isEmpty())
            GTEST_SKIP() << "radicale and vdirsyncer are needed (scripts/setup installs them)";
        ASSERT_TRUE(dir_.isValid());
        environment_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment_.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
        environment_.insert(QStringLiteral("HOME"), dir_.path());
        QDir(dir_.path()).mkpath(QStringLiteral("home"));
        startRadicale();
        writeVdirsyncerConfig();
        const ProgramRun discover = runProgram(
            vdirsyncer_, {"-c", dir_.filePath("vdirsyncer.conf"), "discover"}, environment_);
        ASSERT_EQ(discover.exitCode, 0) << discover.output.toStdString();
    }

    void TearDown() override
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(5000))
                server_.kill();
        }
    }

    QString folder() const { return dir_.filePath(QStringLiteral("kalender")); }
    QString homeDir() const { return dir_.filePath(QStringLiteral("home")); }

    void writeAppointments(const QByteArray& lines)
    {
        writeAll(QDir(homeDir()).filePath("Pindor.ini"), lines);
    }

    ProgramRun publish(const char* stamp = "2026-12-01T08:00:00Z")
    {
        return runProgram(QStringLiteral(PINDOR_CLI),
                          {"--home", homeDir(), "--today", "2026-12-01", "--stamp", stamp,
                           "--folder", folder(), "ics"},
                          environment_);
    }

    ProgramRun sync()
    {
        return runProgram(vdirsyncer_, {"-c", dir_.filePath("vdirsyncer.conf"), "sync"},
                          environment_);
    }

    // The events the server holds, by UID.
    std::map<QString, QByteArray> serverEvents() const
    {
        std::map<QString, QByteArray> events;
        const QDir calendar(
            dir_.filePath(QStringLiteral("storage/collection-root/pindor/kalender")));
        for (const QString& name : calendar.entryList({"*.ics"}, QDir::Files)) {
            const QByteArray text = readAll(calendar.filePath(name));
            events[QString::fromStdString(propertyOf(text, QStringLiteral("UID")))] = text;
        }
        return events;
    }

    // The name under which the server keeps the event with `uid`.
    QString serverNameOf(const QString& uid) const
    {
        const QDir calendar(
            dir_.filePath(QStringLiteral("storage/collection-root/pindor/kalender")));
        for (const QString& name : calendar.entryList({"*.ics"}, QDir::Files)) {
            if (propertyOf(readAll(calendar.filePath(name)), QStringLiteral("UID")) ==
                uid.toStdString())
                return name;
        }
        return {};
    }

    int put(const QString& name, const QByteArray& calendar)
    {
        return httpRequest(port_, "PUT", CalendarPath + name, calendar);
    }
    int remove(const QString& name) { return httpRequest(port_, "DELETE", CalendarPath + name); }

  private:
    void startRadicale()
    {
        const QString storage = dir_.filePath(QStringLiteral("storage"));
        const QString collection = storage + QStringLiteral("/collection-root/pindor/kalender");
        ASSERT_TRUE(QDir().mkpath(collection));
        writeAll(collection + QStringLiteral("/.Radicale.props"), R"({"tag": "VCALENDAR"})");
        port_ = freeLoopbackPort();
        ASSERT_GT(port_, 0);
        const QString config = dir_.filePath(QStringLiteral("radicale.conf"));
        writeAll(config, QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n"
                                        "[auth]\ntype = none\n"
                                        "[storage]\nfilesystem_folder = %2\n"
                                        "[logging]\nlevel = warning\n")
                             .arg(port_)
                             .arg(storage)
                             .toUtf8());
        server_.setProcessEnvironment(environment_);
        server_.setProcessChannelMode(QProcess::ForwardedChannels);
        server_.start(radicale_, {"--config", config});
        ASSERT_TRUE(server_.waitForStarted());
        const QDeadlineTimer deadline(20000);
        while (httpRequest(port_, "OPTIONS", CalendarPath) < 0) {
            ASSERT_FALSE(deadline.hasExpired()) << "Radicale did not answer";
            ASSERT_EQ(server_.state(), QProcess::Running) << "Radicale ended";
            QThread::msleep(100);
        }
    }

    void writeVdirsyncerConfig()
    {
        writeAll(dir_.filePath("vdirsyncer.conf"),
                 QStringLiteral("[general]\nstatus_path = \"%1\"\n\n"
                                "[pair pindor]\na = \"pindor_ordner\"\nb = \"pindor_server\"\n"
                                "collections = null\nconflict_resolution = \"a wins\"\n\n"
                                "[storage pindor_ordner]\ntype = \"filesystem\"\npath = \"%2\"\n"
                                "fileext = \".ics\"\n\n"
                                "[storage pindor_server]\ntype = \"caldav\"\n"
                                "url = \"http://127.0.0.1:%3%4\"\n"
                                "username = \"pindor\"\npassword = \"geheim\"\n")
                     .arg(dir_.filePath(QStringLiteral("status")), folder())
                     .arg(port_)
                     .arg(CalendarPath)
                     .toUtf8());
        QDir().mkpath(folder());
    }

  protected:
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();

  private:
    QTemporaryDir dir_;
    QString radicale_;
    QString vdirsyncer_;
    QProcess server_;
    int port_ = -1;
};

const QByteArray Appointments =
    "14.12.2026! Zahnarzt&time=10:00\r\n"
    "24.12.xxxx Bescherung\r\n"
    "31.12.2026! Silvester feiern\r\n";

// A phone's events, each a calendar of its own as a CalDAV client puts it on the server.
QByteArray phoneEvent(const QByteArray& uid, const QByteArray& lines)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Telefon//DE\r\n"
           "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
           "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\n"
           "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
           "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\n"
           "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
           "END:VTIMEZONE\r\n"
           "BEGIN:VEVENT\r\nUID:" +
           uid + "\r\nDTSTAMP:20260901T080000Z\r\n" + lines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

}  // namespace

TEST_F(CalDavSync, PublishedEventsReachTheServerWithTheirAlarmsAndAnUnchangedPublishUploadsNothing)
{
    writeAppointments(Appointments);
    const ProgramRun published = publish();
    ASSERT_EQ(published.exitCode, 0) << published.output.toStdString();
    const QStringList files = QDir(folder()).entryList({"*.ics"}, QDir::Files);
    ASSERT_EQ(files.size(), 3);

    const ProgramRun first = sync();
    ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
    EXPECT_EQ(changesIn(first.output).size(), 3) << first.output.toStdString();
    const std::map<QString, QByteArray> onServer = serverEvents();
    ASSERT_EQ(onServer.size(), 3u);
    for (const QString& file : files) {
        const QString uid = file.chopped(4);
        ASSERT_TRUE(onServer.contains(uid)) << uid.toStdString();
        const QByteArray& event = onServer.at(uid);
        EXPECT_TRUE(event.contains("BEGIN:VALARM")) << event.toStdString();
        EXPECT_EQ(propertyOf(event, QStringLiteral("ACTION")), "DISPLAY");
    }
    // The dentist at 10:00 in Berlin, reminded a quarter of an hour before (09:45 CET).
    const auto dentist = std::find_if(onServer.begin(), onServer.end(), [](const auto& e) {
        return propertyOf(e.second, QStringLiteral("SUMMARY")) == "Zahnarzt";
    });
    ASSERT_NE(dentist, onServer.end());
    EXPECT_EQ(propertyOf(dentist->second, QStringLiteral("DTSTART")),
              "TZID=Europe/Berlin:20261214T100000");
    EXPECT_EQ(propertyOf(dentist->second, QStringLiteral("TRIGGER")),
              "VALUE=DATE-TIME:20261214T084500Z");

    // A day later nothing changed but the stamp: nothing is written, nothing uploaded.
    ASSERT_EQ(publish("2026-12-02T08:00:00Z").exitCode, 0);
    const ProgramRun second = sync();
    ASSERT_EQ(second.exitCode, 0) << second.output.toStdString();
    EXPECT_EQ(changesIn(second.output), QStringList()) << second.output.toStdString();
}

TEST_F(CalDavSync, AnEventDeletedOrChangedOnTheServerFollowsInTheFolderAtTheNextSync)
{
    writeAppointments(Appointments);
    ASSERT_EQ(publish().exitCode, 0);
    ASSERT_EQ(sync().exitCode, 0);
    const std::map<QString, QByteArray> onServer = serverEvents();
    ASSERT_EQ(onServer.size(), 3u);
    const auto bySummary = [&](const char* summary) {
        return std::find_if(onServer.begin(), onServer.end(),
                            [&](const auto& e) {
                                return propertyOf(e.second, QStringLiteral("SUMMARY")) == summary;
                            })
            ->first;
    };
    const QString deleted = bySummary("Silvester feiern");
    const QString changed = bySummary("Zahnarzt");

    EXPECT_EQ(remove(serverNameOf(deleted)), 200);
    QByteArray moved = onServer.at(changed);
    moved.replace("DTSTART;TZID=Europe/Berlin:20261214T100000",
                  "DTSTART;TZID=Europe/Berlin:20261215T113000");
    EXPECT_EQ(put(serverNameOf(changed), moved) / 100, 2);

    const ProgramRun synced = sync();
    ASSERT_EQ(synced.exitCode, 0) << synced.output.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(folder()).filePath(deleted + ".ics")));
    EXPECT_EQ(
        propertyOf(readAll(QDir(folder()).filePath(changed + ".ics")), QStringLiteral("DTSTART")),
        "TZID=Europe/Berlin:20261215T113000");
}

TEST_F(CalDavSync, EventsPutOnTheServerByAPhoneAreReadThroughTheLoadedFolder)
{
    ASSERT_EQ(put("chor.ics", phoneEvent("chor-2026@telefon",
                                         "DTSTART;TZID=Europe/Berlin:20261005T180000\r\n"
                                         "DURATION:PT2H\r\nRRULE:FREQ=WEEKLY;COUNT=5\r\n"
                                         "EXDATE;TZID=Europe/Berlin:20261019T180000\r\n"
                                         "SUMMARY:Chorprobe\r\n")) /
                  100,
              2);
    ASSERT_EQ(put("mittag.ics", phoneEvent("mittag@telefon",
                                           "DTSTART:20261015T100000Z\r\n"
                                           "SUMMARY:Mittagessen\r\n")) /
                  100,
              2);
    ASSERT_EQ(put("ferien.ics", phoneEvent("ferien@telefon",
                                           "DTSTART;VALUE=DATE:20261028\r\n"
                                           "DTEND;VALUE=DATE:20261031\r\n"
                                           "SUMMARY:Herbstferien\r\n")) /
                  100,
              2);
    ASSERT_EQ(put("abgesagt.ics", phoneEvent("abgesagt@telefon",
                                             "DTSTART;TZID=Europe/Berlin:20261020T090000\r\n"
                                             "STATUS:CANCELLED\r\nSUMMARY:Abgesagt\r\n")) /
                  100,
              2);
    writeAppointments("LOAD=" + folder().toUtf8() + "\r\n");
    ASSERT_EQ(sync().exitCode, 0);

    const auto items = [&] {
        const ProgramRun run = runProgram(
            QStringLiteral(PINDOR_CLI),
            {"--home", homeDir(), "--today", "2026-10-01", "--feasts", "0", "items"}, environment_);
        QStringList days;
        for (const QString& line : QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList columns = line.split(u'\t');
            // The built-in summer-time changes come without --feasts too; they are not the phone's.
            if (columns.size() >= 5 && !columns[4].contains(QStringLiteral("Sommerzeit")))
                days << columns[0] + u' ' + columns[1] + u' ' + columns[4].trimmed();
        }
        return days;
    };
    EXPECT_EQ(items(),
              (QStringList{"2026-10-05 18:00 Chorprobe", "2026-10-12 18:00 Chorprobe",
                           "2026-10-15 12:00 Mittagessen", "2026-10-26 18:00 Chorprobe",
                           "2026-10-28 00:00 Herbstferien", "2026-10-29 00:00 Herbstferien",
                           "2026-10-30 00:00 Herbstferien", "2026-11-02 18:00 Chorprobe"}));

    // Deleted and changed on the phone: the next sync brings both.
    EXPECT_EQ(remove("mittag.ics"), 200);
    ASSERT_EQ(put("ferien.ics", phoneEvent("ferien@telefon",
                                           "DTSTART;VALUE=DATE:20261102\r\n"
                                           "DTEND;VALUE=DATE:20261103\r\n"
                                           "SUMMARY:Herbstferien\r\n")) /
                  100,
              2);
    ASSERT_EQ(sync().exitCode, 0);
    EXPECT_EQ(items(), (QStringList{"2026-10-05 18:00 Chorprobe", "2026-10-12 18:00 Chorprobe",
                                    "2026-10-26 18:00 Chorprobe", "2026-11-02 00:00 Herbstferien",
                                    "2026-11-02 18:00 Chorprobe"}));
}
