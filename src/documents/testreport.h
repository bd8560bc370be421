#pragma once

#include "documents/reportengine.h"

// The test page: a fixed one-page report (a title and a picture) that is
// exported as a PDF file to test that a folder takes the program's PDF files,
// and that can be previewed. It has no data. Report forms are plain objects
// here: the band engine draws the report they hold.
class TfrmTestReport
{
public:
    TfrmTestReport();

    BandReport qrptTestReport;

    // The picture of the title band, 275 x 51.
    static QImage TestPicture();
};
