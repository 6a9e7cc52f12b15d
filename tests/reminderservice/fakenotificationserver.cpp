// A notification server for the end-to-end test: owns org.freedesktop.Notifications on the
// session bus, writes every Notify and CloseNotification call as one JSON line to the file named
// by its argument, and invokes an action or closes a notification when the test asks it to
// (InvokeAction, Dismiss).
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

// The class info makes the exported slots and signals appear under the notification interface
// name. lastId_ is increased before each use, so the first id handed out is 1.
class FakeServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    explicit FakeServer(const QString& recordFile) : record_(recordFile) {}

  public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout)
    {
        const uint id = ++lastId_;
        // A missing resident hint reads as false.
        write({{"call", "Notify"},
               {"id", int(id)},
               {"app", appName},
               {"replaces", int(replacesId)},
               {"icon", appIcon},
               {"summary", summary},
               {"body", body},
               {"actions", QJsonArray::fromStringList(actions)},
               {"resident", hints.value(QStringLiteral("resident")).toBool()},
               {"timeout", timeout},
               {"received", QDateTime::currentDateTime().toString(Qt::ISODateWithMs)}});
        return id;
    }
    void CloseNotification(uint id)
    {
        write({{"call", "CloseNotification"}, {"id", int(id)}});
        // The reason sent here differs from the 2 that Dismiss sends. This lets the client tell a
        // close it requested apart from one the test causes in place of the user.
        emit NotificationClosed(id, 3);
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }
    // The test's hands: a click on an action, a click on the close button.
    void InvokeAction(uint id, const QString& actionKey) { emit ActionInvoked(id, actionKey); }
    void Dismiss(uint id) { emit NotificationClosed(id, 2); }

  signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

  private:
    // The file is reopened in append mode for every call and closed when the function returns, so
    // each line is on disk before the D-Bus reply is sent. If opening fails, that call is not
    // recorded.
    void write(const QJsonObject& line)
    {
        QFile file(record_);
        if (file.open(QIODevice::Append)) {
            file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        }
    }

    QString record_;
    uint lastId_ = 0;
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: fake_notification_server RECORD-FILE\n", stderr);
        return 2;
    }
    FakeServer server(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is registered before the name is claimed, so any client that sees the name
    // already finds the object at that path.
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fputs("fake_notification_server: cannot own the name\n", stderr);
        return 1;
    }
    // "ready" is printed and flushed only after both registrations succeed, so the test can wait
    // for this line before it starts the service. The server exits with 2 for wrong usage and with
    // 1 when it cannot own the name.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}

#include "fakenotificationserver.moc"
