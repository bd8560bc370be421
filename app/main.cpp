#include "core/database/connection.h"
#include "mainwindow/programrun.h"
#include "mainwindow/purvexaapplication.h"
#include "platform/clock.h"

int main(int argc, char *argv[])
{
    Clock::settleLocalTimeZone();
    prepareSqliteForThreads();
    PurvexaApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Purvexa"));
    QApplication::setOrganizationName(QStringLiteral("Purvexa"));
    return RunPurvexa(app, QApplication::arguments().mid(1));
}
