#include "calendar/contrast.h"

#include <algorithm>
#include <cmath>

namespace pindor {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    // In whole steps of eight bits, as the colour is painted.
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor withContrast(const QColor& color, const QColor& other, double ratio)
{
    if (contrastRatio(color, other) >= ratio)
        return color;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor& end = contrastRatio(black, other) >= contrastRatio(white, other) ? black : white;
    if (contrastRatio(end, other) < ratio)
        return end;
    // The smallest share of the way to the end that is enough, to keep as much of the colour.
    double low = 0;
    double high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (contrastRatio(mixed(color, end, middle), other) >= ratio ? high : low) = middle;
    }
    // Whole channel steps can fall just short: go on a step at a time.
    QColor result = mixed(color, end, high);
    while (contrastRatio(result, other) < ratio && high < 1) {
        high = std::min(high + 1.0 / 256, 1.0);
        result = mixed(color, end, high);
    }
    return result;
}

QColor textColourOn(const QColor& fill, const QColor& preferred)
{
    if (contrastRatio(preferred, fill) >= ReadableContrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, fill) >= contrastRatio(white, fill) ? black : white;
}

}  // namespace pindor
