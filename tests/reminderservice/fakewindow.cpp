// A window for the end-to-end test, started by the service as it starts pindor: it writes its
// start (with its arguments) and every ShowDay it is asked as one line to the file named by
// FAKE_WINDOW_RECORD, takes the window's name on the session bus a moment after its start, as a
// window does once it is built, and ends by itself after a while.
#include "system/windowbusnames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QTimer>

class FakeWindow : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.pindor.Window")

  public:
    static void record(const QByteArray& line)
    {
        QFile file(qEnvironmentVariable("FAKE_WINDOW_RECORD"));
        if (file.open(QIODevice::Append))
            file.write(line + '\n');
    }

  public slots:
    Q_SCRIPTABLE void ShowDay(const QString& isoDate) { record("ShowDay " + isoDate.toUtf8()); }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    FakeWindow::record("start " + app.arguments().mid(1).join(u' ').toUtf8());
    FakeWindow window;
    QTimer::singleShot(1500, &app, [&window] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.registerObject(pindor::windowBusPath(), &window,
                                QDBusConnection::ExportScriptableSlots) ||
            !bus.registerService(pindor::windowBusService()))
            QCoreApplication::exit(1);
    });
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    return app.exec();
}

#include "fakewindow.moc"
