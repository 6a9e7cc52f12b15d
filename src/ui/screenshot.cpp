#include "ui/screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace pindor {

namespace {

bool saveWindowPicture(QWidget* window, const QString& path)
{
    if (!window->grab().save(path, "PNG")) {
        std::fprintf(stderr, "pindor: cannot write the screenshot %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

void scheduleScreenshotIfRequested(QWidget* window)
{
    static bool scheduled = false;
    const QString path = qEnvironmentVariable(ScreenshotVariable);
    if (scheduled || path.isEmpty() || !window)
        return;
    scheduled = true;

    // Queued behind the paint and layout events of the activation that called us; dropped when
    // the window goes first.
    QTimer::singleShot(0, window, [window, path] {
        const bool saved = saveWindowPicture(window, path);
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace pindor
