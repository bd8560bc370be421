/*
 * Measures text contrast: the text is laid over the background by its alpha, both colours become
 * relative luminances, and their ratio is taken.
 */
#include "core/textcontrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double TextContrast(const QColor &text, const QColor &background)
{
    const double a = text.alphaF();
    // Alpha blend per channel: black text at alpha 0.5 on white shows as grey 0.5.
    const QColor shown = QColor::fromRgbF(float(a * text.redF() + (1 - a) * background.redF()),
                                          float(a * text.greenF() + (1 - a) * background.greenF()),
                                          float(a * text.blueF() + (1 - a) * background.blueF()));
    const double l1 = luminance(shown);
    const double l2 = luminance(background);
    // Lighter over darker, so which colour is the text does not change the ratio.
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}
