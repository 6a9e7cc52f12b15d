/*
 * Builds the status bar from two StatusPanel widgets: the left one for status texts and the right
 * one, centred, for the date. Each panel gets a fixed width and a list of its widest texts. Texts
 * reach the panels through three setters that differ only in the panel they fill and in whether it
 * repaints at once or waits for the next update. A double click on the bar or on either panel is
 * caught by one event filter and becomes the doubleClicked signal.
 */
#include "window/windowstatusbar.h"

#include "messages/messages.h"
#include "preview/previewmodel.h"
#include "window/statuspanel.h"

#include <QEvent>

namespace pindor {

namespace {

constexpr int Panel0Width = 272;
constexpr int Panel1Width = 250;

}  // namespace

WindowStatusBar::WindowStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("SBar"));
    setSizeGripEnabled(false);
    setToolTip(
        QStringLiteral("Status & Systemdatum. Doppelklick setzt Pindor auf das angezeigte Datum"));
    setCursor(Qt::PointingHandCursor);
    panel0_ = new StatusPanel(QStringLiteral("Bereit"), Panel0Width);
    panel0_->setObjectName(QStringLiteral("SBarPanel0"));
    panel0_->setWidestTexts(widestStatusTexts() << loadMessage(u"HXSortieren"));
    panel1_ = new StatusPanel(QStringLiteral("Aktuelles Datum"), Panel1Width);
    panel1_->setObjectName(QStringLiteral("SBarPanel1"));
    panel1_->setWidestTexts(statusDateTexts());
    panel1_->setAlignment(Qt::AlignCenter);
    addWidget(panel0_);
    addWidget(panel1_);
    // The panels are child widgets and get their own mouse events, so the filter sits on them as
    // well as on the bar; otherwise a double click on a panel would never reach the bar.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(panel0_),
                       static_cast<QWidget*>(panel1_)})
        w->installEventFilter(this);
}

void WindowStatusBar::setStatus(const QString& text)
{
    panel0_->showText(text);
    panel0_->repaint();
}

void WindowStatusBar::showStatus(const QString& text)
{
    panel0_->showText(text);
    panel0_->update();
}

void WindowStatusBar::setStatusDate(const QString& text)
{
    panel1_->showText(text);
    panel1_->repaint();
}

bool WindowStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the double click, so neither the bar nor a panel handles it further.
    if (event->type() == QEvent::MouseButtonDblClick) {
        emit doubleClicked();
        return true;
    }
    return QStatusBar::eventFilter(watched, event);
}

}  // namespace pindor
