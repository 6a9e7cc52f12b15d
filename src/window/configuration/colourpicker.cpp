/*
 * A push button that paints its stored 0x00BBGGRR colour as a framed swatch icon and, on a click,
 * opens a non-blocking colour dialog whose chosen colour is converted back and repainted through
 * setColour.
 */
#include "window/configuration/colourpicker.h"

#include "calendar/tcolor.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace pindor {

namespace {

constexpr QSize SwatchSize(48, 14);

}  // namespace

ColourPicker::ColourPicker(const QString& title, QWidget* parent)
    : QPushButton(parent), title_(title)
{
    setIconSize(SwatchSize);
    setColour(0);
    connect(this, &QPushButton::clicked, this, &ColourPicker::chooseColour);
}

void ColourPicker::setColour(std::uint32_t colour)
{
    colour_ = colour;
    QPixmap swatch(SwatchSize);
    swatch.fill(colorFromTColor(colour));
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::WindowText));
    // Shrinking by one pixel keeps the right and bottom edges of the frame inside the 48×14
    // pixmap.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    setIcon(QIcon(swatch));
}

void ColourPicker::chooseColour()
{
    auto* dialog = new QColorDialog(colorFromTColor(colour_), this);
    dialog->setObjectName(QStringLiteral("ColourDialog"));
    dialog->setWindowTitle(title_);
    // The dialog deletes itself once closed, so every click creates a fresh one without piling up
    // dialogs.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this,
            [this](const QColor& chosen) { setColour(tcolorFromColor(chosen)); });
    dialog->open();
}

}  // namespace pindor
