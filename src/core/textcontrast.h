#pragma once

#include <QColor>

// How well a text can be read on its background, as the WCAG measure it: the
// ratio of the two colours' relative luminances (each plus 0.05), from 1 (the
// same colour) to 21 (black on white). A text colour with transparency is
// first laid over the background, as the painter draws it.
double TextContrast(const QColor &text, const QColor &background);

// The least ratio at which ordinary text counts as readable (level AA).
inline constexpr double ReadableTextContrast = 4.5;

// Red for what wants attention and grey for what is done or secondary, in
// shades that stay readable on white and on the window's own colour (the red
// also on the progress chart's default backgrounds).
inline constexpr QRgb AttentionTextColour = 0xFFC00000;
inline constexpr QRgb QuietTextColour = 0xFF666666;

// A colour as rich-text markup and style sheets name it ("#rrggbb").
inline QString MarkupColour(QRgb colour)
{
    return QColor::fromRgb(colour).name();
}
