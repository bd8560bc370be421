#include "core/appglobals.h"
#include "core/forms/newoptions.h"
#include "mainwindow/mainwindow.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

// Tools > Options... in the main window: the command is bound, the orders
// part gives the dialog its chart templates, and the window follows the
// stored options once the dialog is closed.
class TstMainWindowOptions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void optionsCommandRefreshesTheWindow();
};

void TstMainWindowOptions::init()
{
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    QFile::remove(App().AppDataFolder + "KavelundPurvexa.ini");
    TestSupport::writeTestProfile(App().AppDataFolder);
    App().ModalDepth = 0;
}

void TstMainWindowOptions::optionsCommandRefreshesTheWindow()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    App().Settings.DisableWebUpdate = false;
    App().Settings.ProductPriceDP = 2;
    w.UpdateWebUpdateMenus();
    QAction *options = w.command(QStringLiteral("tbiOptions"));
    QVERIFY(options);
    QVERIFY(w.commandAvailable(QStringLiteral("tbiOptions")));
    QVERIFY(bool(w.optionsSeams.manageProgressCharts));
    QVERIFY(w.command(QStringLiteral("tbiWebUpdate"))->isVisible());
    const QString priceMask = w.PriceMask;

    bool chartsEnabled = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = qobject_cast<TfrmNewOptions *>(d);
        QVERIFY(form);
        chartsEnabled = form->elbtnModify->isEnabled();
        form->chkDisableWebUpdate->setChecked(true);
        form->cboProductPriceDP->setCurrentIndex(2);
        form->btnClose->click();
    });
    options->setEnabled(true);
    options->trigger();
    QVERIFY(chartsEnabled);
    QVERIFY(App().Settings.DisableWebUpdate);
    QCOMPARE(App().Settings.ProductPriceDP, 4);
    QVERIFY(!w.command(QStringLiteral("tbiWebUpdate"))->isVisible());
    QVERIFY(w.PriceMask != priceMask);
    QVERIFY(!ModalDialogOpen());
}

QTEST_MAIN(TstMainWindowOptions)
#include "tst_mainwindowoptions.moc"
