/*
 * Defines the DocumentServices hooks; each returns at once without using its arguments.
 */
#include "mainwindowservices.h"

namespace DocumentServices {

void ApplyReportPaperSize()
{
}

void RefreshEmailAccountItems(QWidget *, bool)
{
}

void InitOrderSentEmailGrid(QWidget *)
{
}

void InitAllSentEmailGrid(QWidget *)
{
}

} // namespace DocumentServices
