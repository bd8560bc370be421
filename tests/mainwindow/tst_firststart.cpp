// A new user's first start, as the program makes it: the user's folders
// prepared from the files shipped beside the program, the main window shown,
// the start-up wizard walked through (another mail program's account offered,
// its values reaching the settings file), the tutorial and the tip of the
// day, and the main window, loaded afterwards, naming the company entered. A
// second start with those settings shows no wizard.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/forms/selectlanguage.h"
#include "core/translation.h"
#include "exchange/productimport.h"
#include "reference/defaultrows.h"
#include "reference/forms/productdialogs.h"
#include "core/startup.h"
#include "exchange/forms/startupwizard.h"
#include "mainwindow/longlivedforms.h"
#include "mainwindow/mainwindow.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "platform/registry.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TstFirstStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // First: the last slot leaves a watch for a wizard that must not come.
    void companyOfTheChosenLanguage_data();
    void companyOfTheChosenLanguage();
    void newUserIsWalkedThroughTheWizard();

private:
    QString settingsFile() const { return App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini"); }
};

void TstFirstStart::init()
{
    TestSupport::useFolders(QDir::homePath() + "/.config/Purvexa", QDir::homePath() + "/Documents/Purvexa");
    // An empty profile: nothing but what a first start copies in.
    QDir(App().AppDataFolder).removeRecursively();
    QDir(App().DocumentsFolder).removeRecursively();
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    App().ModalDepth = 0;
    Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(9, 30)));
}

void TstFirstStart::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
    Registry::install(nullptr);
    Clock::setNow(QDateTime());
}

void TstFirstStart::newUserIsWalkedThroughTheWizard()
{
    RecordingMessageService messages;
    PrepareUserFolders(AppPaths::programFolder(), App().AppDataFolder, App().DocumentsFolder);
    QVERIFY2(QFileInfo::exists(settingsFile()), "the first start copied no settings file");

    // Another mail program's account, offered where the settings have no
    // address and server.
    MemoryRegistry registry;
    const QString account = "Software\\Microsoft\\Office\\Outlook\\OMI Account Manager\\Accounts\\00000001";
    registry.addKey(RegistryRoot::CurrentUser, "Software\\Microsoft\\Office\\Outlook\\OMI Account Manager\\Accounts");
    registry.setString(RegistryRoot::CurrentUser, account, "Account Name", "Office");
    registry.setString(RegistryRoot::CurrentUser, account, "SMTP Email Address", "anna@office.example");
    registry.setString(RegistryRoot::CurrentUser, account, "SMTP Server", "smtp.office.example");
    registry.setString(RegistryRoot::CurrentUser, account, "SMTP Port", "587");
    Registry::install(&registry);
    QStringList offered;

    // The very first start offers the languages first.
    bool languageOffered = false;
    TestSupport::onNextModalNamed(QStringLiteral("TfrmSelectLanguage"), [&](QDialog *d) {
        languageOffered = true;
        d->accept();
    });
    QStringList pages;
    bool importSawDatabase = false;
    TestSupport::onNextModalNamed(QStringLiteral("TfrmStartupWizard"), [&](QDialog *d) {
        auto *w = qobject_cast<TfrmStartupWizard *>(d);
        QVERIFY2(w, qPrintable(d->objectName()));
        w->edtMyName->setText(QStringLiteral("Anna Berg"));
        w->edtMyCompany->setText(QStringLiteral("Birch Joinery"));
        while (w->isVisible() && pages.size() < 10) {
            pages << w->lblTitle->text();
            if (w->page() == TfrmStartupWizard::CompanyDetails)
                w->edtCity->setText(QStringLiteral("Ghent"));
            // The supplier import runs before the start-up load, on the
            // database the load will use.
            if (w->page() == TfrmStartupWizard::ImportSuppliers) {
                w->rbSuppliersCsv->setChecked(true);
                TestSupport::onNextModalNamed(QStringLiteral("TfrmCustomerImport"), [&](QDialog *) {
                    importSawDatabase = TdmOrders::dbKavelund().isOpen();
                });
                w->btnNext->click();
                QCOMPARE(w->page(), TfrmStartupWizard::ImportSuppliers);
                w->rbSuppliersLater->setChecked(true);
            }
            if (w->page() == TfrmStartupWizard::EmailServer) {
                offered = {w->edtEmailAddress->text(), w->edtSmtpServer->text(), w->edtSmtpPort->text()};
                w->edtEmailAddress->setText(QStringLiteral("anna@birch.example"));
                w->edtSmtpServer->setText(QStringLiteral("mail.birch.example"));
                w->edtSmtpPort->setText(QStringLiteral("587"));
            }
            w->btnNext->click();
        }
    });
    // After the wizard a new user meets the tutorial and the tip of the day;
    // clearing their boxes keeps them from the next start.
    bool tutorialShown = false;
    bool tipsShown = false;
    TestSupport::onNextModalNamed(
        QStringLiteral("TfrmTutorial"),
        [&](QDialog *d) {
            tutorialShown = true;
            d->findChild<QCheckBox *>(QStringLiteral("chkShowTutorial"))->setChecked(false);
        },
        120000);
    TestSupport::onNextModalNamed(
        QStringLiteral("TfrmTips"),
        [&](QDialog *d) {
            tipsShown = true;
            d->findChild<QCheckBox *>(QStringLiteral("chkShowTips"))->setChecked(false);
        },
        120000);
    {
        LongLivedForms forms;
        forms.create({});
        forms.main->show();
        QVERIFY(languageOffered);
        QVERIFY(tutorialShown);
        QVERIFY(tipsShown);
        // The settings' port (25 unless set) wins over the account's.
        QCOMPARE(offered, (QStringList{"anna@office.example", "smtp.office.example", "25"}));
        QCOMPARE(pages.size(), 7);
        QVERIFY(importSawDatabase);
        QCOMPARE(pages.constFirst(), QStringLiteral("Startup Wizard:  Your Details"));
        QCOMPARE(pages.constLast(), QStringLiteral("Startup Wizard:  Completion"));
        auto *company = forms.main->findChild<QLabel *>(QStringLiteral("imgTopLeft"));
        QVERIFY(company);
        QTRY_COMPARE_WITH_TIMEOUT(company->text(), QStringLiteral("Birch Joinery"), 20000);
        QVERIFY2(!messages.texts().contains(QStringLiteral("You must enter a Name and Company to continue.")),
                 qPrintable(messages.texts().join(" | ")));
        forms.main->close();
    }

    const IniFile ini(settingsFile());
    QCOMPARE(ini.readString("Registration", "Name"), QStringLiteral("Anna Berg"));
    QCOMPARE(ini.readString("Registration", "Company"), QStringLiteral("Birch Joinery"));
    QCOMPARE(ini.readString("Preferences", "CompanyCity"), QStringLiteral("Ghent"));
    QCOMPARE(ini.readString("E-mail", "YourEmail1"), QStringLiteral("anna@birch.example"));
    QCOMPARE(ini.readString("E-mail", "UserName1"), QStringLiteral("Anna Berg"));
    QCOMPARE(ini.readString("E-mail", "SMTPServer1"), QStringLiteral("mail.birch.example"));
    QCOMPARE(ini.readString("E-mail", "SMTPPort1"), QStringLiteral("587"));
    QCOMPARE(ini.readString("Preferences", "OrderPrintoutCompanyName"), QStringLiteral("Birch Joinery"));

    // The next start asks nothing.
    bool wizardShown = false;
    // A wizard shown would be shown during show(), while this watch runs.
    TestSupport::onNextModalNamed(QStringLiteral("TfrmStartupWizard"), [&](QDialog *) { wizardShown = true; });
    {
        LongLivedForms forms;
        forms.create({});
        forms.main->show();
        auto *company = forms.main->findChild<QLabel *>(QStringLiteral("imgTopLeft"));
        QTRY_COMPARE_WITH_TIMEOUT(company->text(), QStringLiteral("Birch Joinery"), 20000);
        forms.main->close();
    }
    QVERIFY(!wizardShown);
}

void TstFirstStart::companyOfTheChosenLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("currency"); // empty: the system's
    QTest::addColumn<double>("taxRate");
    const QString euro = QStringLiteral("\u20AC");
    QTest::addRow("en") << LanguageEnglish << QString() << 17.5;
    QTest::addRow("de") << 8 << euro << 19.0;
    QTest::addRow("fr") << 7 << euro << 20.0;
}

// A German or French company starts in euros with its country's tax rate:
// the database made after the choice, the sample orders and their products,
// a new and an imported product, and the wizard's tax proposal.
void TstFirstStart::companyOfTheChosenLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, currency);
    QFETCH(double, taxRate);
    if (currency.isEmpty())
        currency = SystemCurrencySymbol();
    RecordingMessageService messages;
    PrepareUserFolders(AppPaths::programFolder(), App().AppDataFolder, App().DocumentsFolder);

    TestSupport::onNextModalNamed(QStringLiteral("TfrmSelectLanguage"), [&](QDialog *d) {
        qobject_cast<TfrmSelectLanguage *>(d)->setSelectedLanguage(language);
        d->accept();
    });
    double proposedRate = -1;
    TestSupport::onNextModalNamed(QStringLiteral("TfrmStartupWizard"), [&](QDialog *d) {
        auto *w = qobject_cast<TfrmStartupWizard *>(d);
        w->edtMyName->setText(QStringLiteral("Anna Berg"));
        w->edtMyCompany->setText(QStringLiteral("Birch Joinery"));
        for (int pages = 0; w->isVisible() && pages < 10; ++pages) {
            if (w->page() == TfrmStartupWizard::Taxes)
                proposedRate = w->spnTaxRate1->value();
            w->btnNext->click();
        }
    });
    TestSupport::onNextModalNamed(QStringLiteral("TfrmTutorial"), [](QDialog *) {}, 120000);
    TestSupport::onNextModalNamed(QStringLiteral("TfrmTips"), [](QDialog *) {}, 120000);

    LongLivedForms forms;
    forms.create({});
    forms.main->show();
    auto *company = forms.main->findChild<QLabel *>(QStringLiteral("imgTopLeft"));
    QTRY_COMPARE_WITH_TIMEOUT(company->text(), QStringLiteral("Birch Joinery"), 20000);
    QCOMPARE(CurrentDictionaryLanguage(), language);
    QCOMPARE(proposedRate, taxRate);

    const QSqlDatabase db = TdmOrders::dbKavelund();
    auto texts = [&db](const char *sql) {
        QStringList out;
        Query q(db, QString::fromLatin1(sql));
        if (!q.exec())
            return QStringList{q.errorText()};
        while (q.next())
            out << q.text(QStringLiteral("v"));
        return out;
    };
    QCOMPARE(texts("select CurrencySymbol as v from Currencies where CurrencyDefault <> 0"), QStringList{currency});
    QCOMPARE(texts("select distinct OrderCurrency as v from SupplierOrders"), QStringList{currency});
    QCOMPARE(texts("select distinct PriceCurrency1 as v from Products"), QStringList{currency});
    // Their lines carry the rate the wizard stored.
    QCOMPARE(texts("select distinct cast(round(Tax1Rate * 10) as integer) as v from OrderItems"),
             QStringList{QString::number(qRound(taxRate * 10))});
    // The built-in delivery charges can be chosen for an order in it.
    QCOMPARE(texts("select distinct DeliveryPriceCurrency as v from DeliveryPrices"), QStringList{currency});
    {
        TfrmAddAProduct add(forms.main.get());
        QCOMPARE(add.cboCurrencySymbol1->currentText(), currency);
    }
    TProductImportRun run;
    for (const char *target : {"OrderCode", "Description", "Price"})
        run.columns << ImportColumn{QString::fromLatin1(target), QString::fromLatin1(target), int(run.columns.size())};
    run.oneSupplierForAll = true;
    run.supplierID = 1;
    QCOMPARE(ImportProducts({{"IMP-1", "Imported relay", "2.50"}}, run).written, 1);
    QCOMPARE(texts("select PriceCurrency1 as v from Products where OrderCode = 'IMP-1'"), QStringList{currency});
    forms.main->close();
}

QTEST_MAIN(TstFirstStart)
#include "tst_firststart.moc"
