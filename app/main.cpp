#include "core/mainwindow/programrun.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Purvexa"));
    QApplication::setOrganizationName(QStringLiteral("Purvexa"));
    return RunPurvexa(app, QApplication::arguments().mid(1));
}
