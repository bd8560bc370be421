#pragma once

// Makes every ChartView known to screen readers as a list whose items are
// its stages, each with its title as name and its state as description.
// Installing more than once does nothing further.
void InstallChartAccessibility();
