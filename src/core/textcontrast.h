#pragma once

#include <QColor>

// How well a text can be read on its background, as the WCAG measure it: the
// ratio of the two colours' relative luminances (each plus 0.05), from 1 (the
// same colour) to 21 (black on white). A text colour with transparency is
// first laid over the background, as the painter draws it.
double TextContrast(const QColor &text, const QColor &background);

// The least ratio at which ordinary text counts as readable (level AA).
inline constexpr double ReadableTextContrast = 4.5;
