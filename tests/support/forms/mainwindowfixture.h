#pragma once

// The pieces the main-window tests that run the order wizard set up alike:
// the user's folders, the reference rows of a wizard run, the window's
// settings and its logged-in user. Each returns false when a step failed;
// tests check with QVERIFY.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/users/passwordhash.h"
#include "platform/messageservice.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "mainwindow/mainwindow.h"
#include "orders/charttemplates.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/wizardsteps.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/testsupport.h"

#include "support/forms/modaldriver.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace TestSupport {

// The settings and data folders under the test's HOME with the test settings
// file; no dialog open; the clock at now.
inline void useHomeFolders(const QDateTime &now)
{
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    writeTestProfile(App().AppDataFolder);
    App().ModalDepth = 0;
    Clock::setNow(now);
}

// Step 2 of the wizard as a page whose "Next >>" (btnNext) only goes on,
// for a test about the steps around it.
inline std::unique_ptr<WizardStep> passingItemsStep(QWidget *owner, TOrderWizard &, const WizardModes &)
{
    auto *page = new QDialog(owner);
    page->setObjectName(QStringLiteral("items"));
    auto *next = new QPushButton(QStringLiteral("Next >>"), page);
    next->setObjectName(QStringLiteral("btnNext"));
    QObject::connect(next, &QPushButton::clicked, page, [page] { page->done(mrYes); });
    struct Page : WizardStep {
        std::unique_ptr<QDialog> d;
        int exec() override { return d->exec(); }
    };
    auto step = std::make_unique<Page>();
    step->d.reset(page);
    return step;
}

// The only user: Anna, an administrator whose password is "secret".
inline bool makeAnnaTheAdministrator()
{
    if (!DbRows::execOk("delete from Users"))
        return false;
    Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                                    "AuthorisationLevel, UserHidden) values ('Anna', :pw, 1, 3, 0, 0)"));
    q.bind(QStringLiteral(":pw"), HashPassword(QStringLiteral("secret"), 1000));
    return q.exec();
}

// Answers the administrator's log-in (d) as Anna.
inline void logInAsAdministrator(QDialog *d)
{
    auto *name = d->findChild<QComboBox *>("cboUsername");
    name->setCurrentIndex(name->findText("Anna"));
    d->findChild<QLineEdit *>("txtPassword")->setText("secret");
    d->findChild<QPushButton *>("btnOK")->click();
}

// Answers the administrator's password dialog as Anna, then hands the next
// modal dialog to next.
inline void asAdministrator(std::function<void(QDialog *)> next)
{
    onNextModal([next = std::move(next)](QDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("TfrmUserAdminLogin"));
        onNextModal(next);
        logInAsAdministrator(d);
    });
}

// Chooses path in the next file dialog, as a user types or picks it there.
inline void chooseInNextFileDialog(const QString &path)
{
    onNextModal([path](QDialog *files) {
        if (QWidget *focus = files->focusWidget())
            focus->clearFocus();
        qobject_cast<QFileDialog *>(files)->selectFile(path);
        files->accept();
    });
}

// What step 1 of the wizard needs besides suppliers: the default delivery
// address and currency, and the default chart templates.
inline bool insertWizardBasics()
{
    return DbRows::execOk("insert into ShippingAddresses (ShippingID, CompanyName, Address1, ShippingDefault) values "
                          "(1, 'Head Office', '1 High St', 1)")
        && DbRows::execOk("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 1)")
        && AddDefaultChartTemplates(TdmOrders::dbKavelund(), QString());
}

// What the items step needs: Alder Components' (supplier 2) products A-100
// and A-200, the default order unit, carrier and payment method.
inline bool insertWizardCatalogue()
{
    return DbRows::execOk("insert into Products (ProductID, SupplierID, OrderCode, Description, Price, PriceCurrency1) "
                          "values (1, 2, 'A-100', 'Hex bolts M6', 20, '$'), (2, 2, 'A-200', 'Washers M6', 10, '$')")
        && DbRows::execOk("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('unit(s)', 1)")
        && DbRows::execOk("insert into Carriers (CompanyName, ContactName, CarrierDefault) values ('Fast Freight', 'Kim', 1)")
        && DbRows::execOk("insert into PaymentMethod (PaymentMethodDescription, PaymentMethodDefault) values ('Invoice', 1)");
}

// The window's settings on the shared database at path: user Anna in Leeds,
// newest orders first, purchase order numbers from PO-00007 (written to the
// number file).
inline bool useWindowSettings(const QString &databasePath)
{
    TSettings &s = App().Settings;
    s.SharedDatabase = true;
    s.DatabaseLocation = databasePath;
    s.Name = QStringLiteral("Anna");
    s.CompanyCity = QStringLiteral("Leeds");
    s.SortOrder = 0;
    s.GeneratePurchaseOrderNo = true;
    s.PurchaseOrderPrefix = QStringLiteral("PO-");
    s.NextPurchaseOrderNo = 7;
    return SavePONumberSettings(false);
}

// Anna logged in, the commands on, the order list read and shown.
inline bool logInAndLoad(TfrmMainKavelundPurvexa &w)
{
    if (!w.userSession().LoadUsers())
        return false;
    w.userSession().LoggedInUserName = QStringLiteral("Anna");
    w.EnableCommands(true);
    w.LoadOrders();
    w.FillOrderTree();
    return true;
}

// The numbers of the orders the window has loaded, sorted.
inline QStringList listedNumbers(TfrmMainKavelundPurvexa &w)
{
    QStringList numbers;
    for (const auto &order : w.orderTree().LoadedOrders)
        numbers << (order->Quote ? order->QuoteNumber : order->PurchaseOrderNo);
    numbers.sort();
    return numbers;
}

} // namespace TestSupport
