#include "window/controls/interfacefont.h"

#include <QApplication>
#include <QFontInfo>
#include <algorithm>

namespace pindor {

namespace {

// A font given in pixels has no point size of its own: the size it is shown at counts.
qreal pointSizeOf(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

}  // namespace

QFont interfaceFont()
{
    QFont font = QApplication::font();
    if (pointSizeOf(font) < DesignPointSize)
        font.setPointSizeF(DesignPointSize);
    return font;
}

qreal interfacePointSize(qreal designSize)
{
    const qreal larger = pointSizeOf(interfaceFont()) - DesignPointSize;
    return std::max<qreal>(1, designSize + larger);
}

}  // namespace pindor
