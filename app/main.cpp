#include "mainwindow/programrun.h"
#include "mainwindow/purvexaapplication.h"

int main(int argc, char *argv[])
{
    PurvexaApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Purvexa"));
    QApplication::setOrganizationName(QStringLiteral("Purvexa"));
    return RunPurvexa(app, QApplication::arguments().mid(1));
}
