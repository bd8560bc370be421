#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/forms/newoptions.h"
#include "core/forms/optionstextlabelspage.h"
#include "core/optionsrules.h"
#include "core/settings.h"
#include "core/translation.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "support/orderdocumentpdf.h"
#include "support/testdb.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Tools > Options... in the main window: the command is bound, the orders
// part gives the dialog its chart templates, the window follows the stored
// options once the dialog is closed and they outlive a restart; the sample
// orders of a first start and their button; the text labels, saved
// untouched or reset, stay whole in every language and print whole.
class TstMainWindowOptions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void optionsCommandRefreshesTheWindow();
    void optionKeptAfterRestart();
    void sampleOrdersOnAFreshProfile();
    void labelsStayWholeThroughASave_data();
    void labelsStayWholeThroughASave();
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
    // An offer to set up an e-mail account after the options is declined.
    messages.answers = {mrNo, mrNo, mrNo};
    TfrmMainKavelundPurvexa w;
    App().Settings.DisableWebUpdate = false;
    App().Settings.ProductPriceDP = 2;
    w.UpdateWebUpdateMenus();
    QAction *options = w.command(QStringLiteral("tbiOptions"));
    QVERIFY(options);
    QVERIFY(w.commandAvailable(QStringLiteral("tbiOptions")));
    QVERIFY(w.optionsServices().offersProgressCharts());
    QVERIFY(w.command(QStringLiteral("tbiWebUpdate"))->isVisible());
    const QString priceMask = w.PriceMask;

    bool chartsEnabled = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = qobject_cast<TfrmNewOptions *>(d);
        QVERIFY(form);
        chartsEnabled = form->progressChartsPage->elbtnModify->isEnabled();
        form->webUpdatePage->chkDisableWebUpdate->setChecked(true);
        form->displayPage->cboProductPriceDP->setCurrentIndex(2);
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

void TstMainWindowOptions::optionKeptAfterRestart()
{
    RecordingMessageService messages;
    // An offer to set up an e-mail account after the options is declined.
    messages.answers = {mrNo, mrNo, mrNo};
    {
        TfrmMainKavelundPurvexa w;
        QCOMPARE(App().Settings.CompanyCity, QString());
        TestSupport::onNextModal([](QDialog *d) {
            auto *form = qobject_cast<TfrmNewOptions *>(d);
            QVERIFY(form);
            form->companyDetailsPage->txtCompanyCity->setText(QStringLiteral("Lindholm"));
            form->displayPage->cboTotalsDP->setCurrentIndex(1);
            form->btnClose->click();
        });
        QAction *options = w.command(QStringLiteral("tbiOptions"));
        options->setEnabled(true);
        options->trigger();
        QCOMPARE(App().Settings.CompanyCity, QStringLiteral("Lindholm"));
        w.close();
    }
    // The next start reads the settings file afresh.
    App().Settings = TSettings();
    TfrmMainKavelundPurvexa again;
    QCOMPARE(App().Settings.CompanyCity, QStringLiteral("Lindholm"));
    QCOMPARE(App().Settings.TotalsDP, 3);
}

void TstMainWindowOptions::sampleOrdersOnAFreshProfile()
{
    RecordingMessageService messages;
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    Clock::setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    auto resetClock = qScopeGuard([] { Clock::setNow(QDateTime()); });
    TfrmMainKavelundPurvexa w;
    TSettings &s = App().Settings;
    s.SampleOrdersCheckbox = true;
    s.DemoEntryAdded = false;
    s.ShowCompletedOrders = false;
    w.FirstRunFlag = true;
    w.EnableCommands(true);
    // The user logged in, as the start-up load restores it.
    Query user(TdmOrders::dbKavelund(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator, "
                                                       "UserLevel, AuthorisationLevel, UserHidden) values ('Anna', "
                                                       "'', 1, 3, 0, 0)"));
    QVERIFY(user.exec());
    QVERIFY(w.userSession().LoadUsers());
    w.userSession().LoggedInUserName = QStringLiteral("Anna");
    // What the start-up load runs on a first start.
    w.showSampleOrders();
    QVERIFY(s.DemoEntryAdded);
    QStringList numbers;
    for (const auto &order : w.orderTree().LoadedOrders)
        numbers << (order->Quote ? order->QuoteNumber : order->PurchaseOrderNo);
    numbers.sort();
    QCOMPARE(numbers, (QStringList{"P-Sample01", "QR-Sample01"}));
    QVERIFY(w.command(QStringLiteral("tbiShowSampleOrders"))->isChecked());

    // While they are shown, completed orders cannot be hidden.
    w.command(QStringLiteral("tbiShowCompletedOrders"))->trigger();
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(messages.texts().value(0).startsWith("You cannot hide Completed Orders while you are displaying Sample Orders."));
    QVERIFY(s.ShowCompletedOrders);

    // The button removes them once and hides itself.
    messages.messages.clear();
    QAction *button = w.command(QStringLiteral("tbiShowSampleOrders"));
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    button->trigger();
    QVERIFY(!s.DemoEntryAdded);
    QVERIFY(!s.SampleOrdersCheckbox);
    QVERIFY(!button->isVisible());
    QVERIFY(w.orderTree().LoadedOrders.empty());
    QCOMPARE(messages.texts(), QStringList{"This Sample Orders button will now be hidden.  To show or hide the sample "
                                           "orders again use the View Sample Orders checkbox in Options on the Tools "
                                           "menu."});
    Query left(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from SupplierOrders"));
    QVERIFY(left.first());
    QCOMPARE(left.integer(QStringLiteral("n")), 0);

    // Now Hide Completed works.
    messages.messages.clear();
    w.command(QStringLiteral("tbiShowCompletedOrders"))->trigger();
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(!s.ShowCompletedOrders);
    w.close();
}

void TstMainWindowOptions::labelsStayWholeThroughASave_data()
{
    QTest::addColumn<int>("language");
    QTest::addRow("English") << int(LanguageEnglish);
    QTest::addRow("German") << 8;
    QTest::addRow("French") << 7;
}

// A fresh profile in each complete language: Options saved without a touch
// keeps every label as given, longer than its box or not ("Netto-
// Zwischensumme der Positionen:"); the settings file keeps the defaults as
// defaults and the order prints them whole. After the reset buttons, each
// label holds its default whole as well, in place of a shorter one typed.
void TstMainWindowOptions::labelsStayWholeThroughASave()
{
    QFETCH(int, language);
    RecordingMessageService messages;
    const QString iniPath = App().AppDataFolder + "KavelundPurvexa.ini";
    {
        IniFile ini(iniPath);
        ini.writeInteger(QStringLiteral("Language"), QStringLiteral("LanguageCode"), language);
        QVERIFY(ini.save());
    }
    auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    TSettings &s = App().Settings;
    s = TSettings();
    const auto labels = [&s] {
        QStringList texts;
        for (const TTextLabelEntry &e : OptionsTextLabels())
            texts << s.*(e.field);
        return texts;
    };
    // Saves the options as the command opens them, after the reset buttons
    // when asked; returns what the label boxes showed.
    const auto saveOptions = [&messages](TfrmMainKavelundPurvexa &w, bool reset) {
        QStringList shown;
        // Yes to the resets; the offer of an e-mail account declined.
        messages.answers = reset ? QList<int>{mrYes, mrYes, mrNo, mrNo, mrNo} : QList<int>{mrNo, mrNo, mrNo};
        TestSupport::onNextModal([&](QDialog *d) {
            auto *form = qobject_cast<TfrmNewOptions *>(d);
            QVERIFY(form);
            if (reset) {
                form->textLabelsPage->btnResetLabelsToDefault->click();
                form->textLabelsPage2->btnResetLabelsToDefault->click();
            }
            for (const TTextLabelEntry &e : OptionsTextLabels())
                shown << form->textLabelsPage->textLabelEdits.value(QLatin1String(e.control))->text();
            form->btnClose->click();
        });
        QAction *options = w.command(QStringLiteral("tbiOptions"));
        options->setEnabled(true);
        options->trigger();
        return shown;
    };

    QStringList given;
    {
        TfrmMainKavelundPurvexa w;
        QCOMPARE(CurrentDictionaryLanguage(), language);
        given = labels();
        QCOMPARE(s.TotalValueLabel, TranslateText("Net Item(s) Subtotal:"));
        QCOMPARE(saveOptions(w, false), given);
        QCOMPARE(labels(), given);
        w.close();
    }
    // The file holds each label's default as the English the next start
    // speaks again in its language.
    IniFile ini(iniPath);
    for (const SettingsTable::Entry &entry : SettingsTable::entries()) {
        if (!entry.followsLanguage)
            continue;
        TSettings probe;
        for (const TTextLabelEntry &e : OptionsTextLabels())
            if (std::get<QString *>(entry.field(probe)) == &(probe.*(e.field)))
                QCOMPARE(ini.readString(entry.section, entry.key), std::get<QString>(entry.defaultValue));
    }
    QCOMPARE(ini.readString(QStringLiteral("Preferences"), QStringLiteral("TotalValueLabel")),
             QStringLiteral("Net Item(s) Subtotal:"));

    // The order prints the label whole, as before the save.
    QTemporaryDir folder;
    TOrder order;
    OrderDocumentPdf::fillOrder(order);
    const QString pdf = folder.filePath(QStringLiteral("order.pdf"));
    QString error;
    QVERIFY2(ExportOrderDocumentToPdf(order, pdf, &error), qPrintable(error));
    const QString printed = OrderDocumentPdf::pdfText(pdf).simplified();
    QVERIFY2(printed.contains(TranslateText("Net Item(s) Subtotal:")), qPrintable(printed));

    // Started again with a label of the user's own, shorter than the box,
    // the labels reset to their defaults: each whole.
    ini.writeString(QStringLiteral("Preferences"), QStringLiteral("TotalValueLabel"), QStringLiteral("Net:"));
    QVERIFY(ini.save());
    TfrmMainKavelundPurvexa again;
    QCOMPARE(s.TotalValueLabel, QStringLiteral("Net:"));
    QStringList defaults;
    for (const TTextLabelEntry &e : OptionsTextLabels())
        defaults << (e.resetBy != 0 ? TranslateText(e.resetText) : s.*(e.field));
    QCOMPARE(saveOptions(again, true), defaults);
    QCOMPARE(labels(), defaults);
    again.close();
}

QTEST_MAIN(TstMainWindowOptions)
#include "tst_mainwindowoptions.moc"
