/*
 * Makes three process-wide setup calls, creates the application, names it, and returns
 * RunPurvexa's result for the arguments after the program name.
 */
#include "core/database/connection.h"
#include "mainwindow/programrun.h"
#include "mainwindow/purvexaapplication.h"
#include "platform/clock.h"
#include "platform/heapreturns.h"

int main(int argc, char *argv[])
{
    Clock::settleLocalTimeZone();
    settleHeapReturns();
    prepareSqliteForThreads();
    PurvexaApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Purvexa"));
    QApplication::setOrganizationName(QStringLiteral("Purvexa"));
    return RunPurvexa(app, QApplication::arguments().mid(1));
}
