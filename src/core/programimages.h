#pragma once

#include <QPixmap>
#include <QString>

// Bitmaps the program carries, by resource name ("LOGO_SMALL_SIZE",
// "REPORT_LOGO", "TOP_EMAIL"). A null pixmap for an unknown name.
QPixmap ProgramResourceImage(const QString &name);
