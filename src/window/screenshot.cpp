/*
 * Reads environment variables to take a picture of the window or to time start-up.
 * applyScreenshotDesktop changes the palette and font before the window is built.
 * scheduleScreenshotIfRequested runs on the finished window: it queues a grab that first opens the
 * named tabs and panels, saves a PNG and exits, or else it installs a filter that ends the event
 * loop after the first paint.
 */
#include "window/screenshot.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QToolBox>
#include <QWidget>
#include <cstdio>
#include <optional>

namespace pindor {

namespace {

// Makes the tab (and within it the collapsible panel) with the given caption the shown one.
void showPage(QWidget* window, const QString& caption)
{
    // Captions are compared with the text exactly as set, so a caption with an & mnemonic must be
    // given with it. Where captions repeat, the last match becomes current.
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
    // A failed save, such as to an unwritable path, is reported on stderr.
    if (!window->grab().save(path, "PNG")) {
        std::fprintf(stderr, "pindor: cannot write the screenshot %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// "Family,points"; the family may hold commas of its own.
std::optional<QFont> fontFromDescription(const QString& description)
{
    // The last comma splits the text, so "Noto Sans, Mono,11" gives the family "Noto Sans, Mono"
    // and 11 points.
    const qsizetype comma = description.lastIndexOf(u',');
    bool ok = false;
    const double points = description.mid(comma + 1).trimmed().toDouble(&ok);
    // A missing comma (-1) makes the whole text the number, which fails to parse; a comma at 0
    // leaves no family. An unset variable is empty, so it also gives nothing and the desktop font
    // stays.
    if (comma <= 0 || !ok || points <= 0)
        return std::nullopt;
    QFont font(description.left(comma).trimmed());
    font.setPointSizeF(points);
    return font;
}

// Ends the event loop right after the next paint of the window it watches.
class EndAfterPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Posted behind the paint, so the loop ends once the paint is done.
        if (event->type() == QEvent::UpdateRequest)
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        // The event is never swallowed, so the window still paints.
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QPalette darkPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor text(0xee, 0xee, 0xee);
    // The constructor derives every role from the window colour; the lines below then override the
    // roles a dark theme needs.
    QPalette palette(window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::LinkVisited, QColor(0x82, 0x5a, 0xda));
    palette.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::Mid, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return palette;
}

void applyScreenshotDesktop()
{
    // Only the exact value "dark" switches the palette.
    if (qEnvironmentVariable(ScreenshotPaletteVariable) == u"dark")
        QApplication::setPalette(darkPalette());
    if (const auto font = fontFromDescription(qEnvironmentVariable(ScreenshotFontVariable)))
        QApplication::setFont(*font);
}

void scheduleScreenshotIfRequested(QWidget* window)
{
    const QString path = qEnvironmentVariable(ScreenshotVariable);
    if (!window)
        return;
    if (path.isEmpty()) {
        if (qEnvironmentVariableIsSet(EndWhenPaintedVariable)) {
            // The filter is parented to the window and is deleted with it. update() forces a
            // paint, so the loop ends even when the window has already been painted once.
            window->installEventFilter(new EndAfterPaint(window));
            window->update();
        }
        return;
    }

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
