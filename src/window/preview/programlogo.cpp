/*
 * Provides the program icon from two bundled sizes, plus a label that shows it at 48 pixels. The
 * label emits clicked on a left release inside it or on Space, Return or Enter.
 */
#include "window/preview/programlogo.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace pindor {

namespace {

constexpr int LogoSize = 48;

}  // namespace

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/pindor-48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral(":/icons/pindor-128.png"), QSize(128, 128));
    return icon;
}

ProgramLogo::ProgramLogo(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("ProgLogo"));
    setAccessibleName(QStringLiteral("Pindor"));
    setPixmap(programIcon().pixmap(LogoSize, LogoSize));
    setAlignment(Qt::AlignCenter);
    // Tab focus lets keyboard users reach the logo, which keyPressEvent needs; a mouse click does
    // not give it focus.
    setFocusPolicy(Qt::TabFocus);
}

void ProgramLogo::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the logo before release is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ProgramLogo::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit clicked();
            // The keys are consumed here and not passed on to QLabel.
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

}  // namespace pindor
