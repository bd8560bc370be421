#pragma once

// The largest top or bottom printout margin, in millimetres: the two
// together leave the shortest page (Letter or A4 turned to landscape) room
// for a report's header, footer and rows.
inline constexpr double MaxReportMarginMm = 50.0;

// A printout margin as the reports apply it: a settings file edited by hand
// may hold more than the Options dialog allows.
inline double BoundedReportMargin(double mm)
{
    return mm > MaxReportMarginMm ? MaxReportMarginMm : (mm > 0 ? mm : 0.0);
}
