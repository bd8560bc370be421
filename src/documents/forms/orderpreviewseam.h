#pragma once

// Gives the order wizard's summary step the print preview of the order it
// has just written (the document of the layout the settings choose).
void InstallOrderPreviewSeam();
