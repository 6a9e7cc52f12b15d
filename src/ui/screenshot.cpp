#include "ui/screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QToolBox>
#include <QWidget>
#include <cstdio>

namespace pindor {

namespace {

// Makes the tab (and within it the collapsible panel) with the given caption the shown one.
void showPage(QWidget* window, const QString& caption)
{
    for (auto* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption)
                tabs->setCurrentIndex(i);
        }
    }
    for (auto* panels : window->findChildren<QToolBox*>()) {
        for (int i = 0; i < panels->count(); ++i) {
            if (panels->itemText(i) == caption)
                panels->setCurrentIndex(i);
        }
    }
}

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
    const QString path = qEnvironmentVariable(ScreenshotVariable);
    if (path.isEmpty() || !window)
        return;

    // Queued behind the paint and layout events of the evaluation that was just shown; dropped
    // when the window goes first.
    QTimer::singleShot(0, window, [window, path] {
        const QStringList pages =
            qEnvironmentVariable(ScreenshotPagesVariable).split(u'/', Qt::SkipEmptyParts);
        for (const QString& page : pages)
            showPage(window, page);
        if (!pages.isEmpty())
            QCoreApplication::processEvents();
        const bool saved = saveWindowPicture(window, path);
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace pindor
