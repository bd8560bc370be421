/*
 * Sets up the main window, registers it as the application's main window, and brings it forward
 * when a second start of the program hands over a known word.
 */
#include "mainwindow.h"

#include "core/appglobals.h"
#include "core/translation.h"
#include "platform/singleinstance.h"

TfrmMainKavelundPurvexa::TfrmMainKavelundPurvexa(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TfrmMainKavelundPurvexa"));
    setWindowTitle(TranslateText(QStringLiteral("PROGRAM_NAME")));
    resize(1024, 700);
    App().MainWindow = this;
}

TfrmMainKavelundPurvexa::~TfrmMainKavelundPurvexa()
{
    // Cleared only while it still points here, so another window's registration is left in place.
    if (App().MainWindow == this)
        App().MainWindow = nullptr;
}

int TfrmMainKavelundPurvexa::WMCopyData(const QString &word)
{
    if (ModalDialogOpen())
        return 0;
    if (word == QLatin1String("showkavelund") || word == QLatin1String("actorder")
        || word == QLatin1String(SingleInstance::ShowYourself)) {
        show();
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    }
    return 22;
}
