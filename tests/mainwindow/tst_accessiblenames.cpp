// The program's windows as a screen reader meets them: the main window and
// the dialogs its commands open (the reference lists and their edit dialogs,
// the user manager, reminders, the report set-up, the language and log-in
// dialogs) are walked through their accessibility trees; each control a user
// can reach or work must have a name, and each dialog a default button (or,
// run from its toolbar, a default command) so that Return completes it.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/users/passwordhash.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/forms/orderemail.h"
#include "exchange/forms/exchangeservices.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/productchoice.h"
#include "support/forms/shownwindows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <map>

namespace {

const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

// The controls a user works with; a focusable control of another kind counts
// too.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::SpinBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::Chart:
        return true;
    default:
        return false;
    }
}

// Parts named by what they show, or only by their parts.
bool namedByItsParts(QAccessible::Role role)
{
    return role == QAccessible::PageTabList || role == QAccessible::MenuBar || role == QAccessible::ScrollBar
        || role == QAccessible::ToolBar || role == QAccessible::StaticText || role == QAccessible::Link;
}

// A combo box on this desktop reports its current entry as its name: only
// its own name or a label tells what it is for.
bool hasName(QAccessibleInterface *control)
{
    auto *w = qobject_cast<QWidget *>(control->object());
    if (w && !w->accessibleName().trimmed().isEmpty())
        return true;
    for (const auto &relation : control->relations(QAccessible::Label))
        if (relation.first && !relation.first->text(QAccessible::Name).trimmed().isEmpty())
            return true;
    if (control->role() == QAccessible::ComboBox)
        return false;
    return !control->text(QAccessible::Name).trimmed().isEmpty();
}

// The controls of one part without a name, as "window: objectName (class)".
// A stacked widget shows one page at a time to the accessibility tree;
// each of its pages is walked, as the user reaches each in turn.
void collectUnnamed(QAccessibleInterface *part, const QString &window, QStringList &unnamed, bool root = false)
{
    if (!part || !part->isValid())
        return;
    auto *w = qobject_cast<QWidget *>(part->object());
    // Qt's own parts (a toolbar's overflow button) are named by Qt.
    if (w && !root && (w->isHidden() || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_"))))
        return;
    const QAccessible::Role role = part->role();
    // A tab widget is reached through its tab bar and its pages.
    const bool control = isControl(role)
        || (part->state().focusable && !namedByItsParts(role) && !qobject_cast<QTabWidget *>(w));
    if (control && w && !root && !hasName(part))
        unnamed << window + QStringLiteral(": ") + w->objectName() + QStringLiteral(" (")
                       + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
    if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
        for (int i = 0; i < stack->count(); ++i)
            collectUnnamed(QAccessible::queryAccessibleInterface(stack->widget(i)), window, unnamed, true);
        return;
    }
    // A control's own parts (rows, cells, a combo box's list, a spin box's
    // editor) are named by the control.
    if (control && !root)
        return;
    for (int i = 0; i < part->childCount(); ++i)
        collectUnnamed(part->child(i), window, unnamed);
}

QString windowName(QWidget *window)
{
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

// Clicks a window's button, or triggers its toolbar's command, by object name.
void click(QWidget *window, const char *name)
{
    if (auto *b = window->findChild<QAbstractButton *>(QLatin1String(name)))
        b->click();
    else if (auto *a = window->findChild<QAction *>(QLatin1String(name)))
        a->trigger();
}

// Walks each window as it is shown, then lets the row's handler drive it on
// (by the window's object name); a window without a handler is closed. The
// administrator's password dialog is answered.
class WindowWalk : public TestSupport::WindowShowWatch
{
public:
    using Handler = std::function<void(QWidget *)>;
    std::map<QString, Handler> handlers;
    QStringList walked;
    QStringList unnamed;
    QStringList withoutDefault;
    // Windows that stayed open when asked to close (Escape, the close box):
    // closed all the same, so that the walk goes on.
    QStringList stayedOpen;

protected:
    void windowShown(QWidget *window) override
    {
        if (!TestSupport::isOwnWindow(window))
            return;
        // The default button as the dialog set it, before Qt picks the
        // first button in the focus chain for a dialog that has none.
        // A dialog run from its toolbar has a default command instead.
        bool toolbarOnly = false;
        if (auto *dialog = qobject_cast<QDialog *>(window)) {
            bool hasButton = false;
            bool hasDefault = false;
            for (auto *b : dialog->findChildren<QPushButton *>()) {
                if (b->window() != dialog || b->isHidden())
                    continue;
                hasButton = true;
                hasDefault = hasDefault || b->isDefault();
            }
            if (hasButton && !hasDefault)
                withoutDefault << windowName(window);
            toolbarOnly = !hasButton;
        }
        QPointer<QWidget> shown(window);
        QMetaObject::invokeMethod(
            window,
            [this, shown, toolbarOnly] {
                if (!shown || !shown->isVisible())
                    return;
                // A window shown again (a wizard step come back to) has been
                // walked and driven already: it is only closed.
                if (driven_.contains(shown)) {
                    close(shown);
                    return;
                }
                driven_ << shown;
                const QString name = windowName(shown);
                walked << name;
                collectUnnamed(QAccessible::queryAccessibleInterface(shown), name, unnamed, true);
                // The report preview only shows pages: Return has no one
                // meaning there, and each of its commands has its own key.
                if (toolbarOnly && name != QLatin1String("TCustomQRPreview") && !returnRunsACommand(shown))
                    withoutDefault << name;
                if (!shown || !shown->isVisible())
                    return;
                drive(shown);
            },
            Qt::QueuedConnection);
    }

private:
    // Return that no control took, reaching the window, runs one of its
    // toolbar's commands, as a default button would.
    static bool returnRunsACommand(QWidget *window)
    {
        int ran = 0;
        QList<QMetaObject::Connection> watches;
        for (QAction *a : window->findChildren<QAction *>())
            watches << QObject::connect(a, &QAction::triggered, [&ran] { ++ran; });
        QTest::keyClick(window, Qt::Key_Return);
        for (const QMetaObject::Connection &c : std::as_const(watches))
            QObject::disconnect(c);
        return ran > 0;
    }

    void drive(QWidget *window)
    {
        const QString name = windowName(window);
        if (auto handler = handlers.find(name); handler != handlers.end()) {
            handler->second(window);
        } else if (name == QLatin1String("TfrmUserAdminLogin")) {
            auto *user = window->findChild<QComboBox *>("cboUsername");
            user->setCurrentIndex(user->findText("Anna"));
            window->findChild<QLineEdit *>("txtPassword")->setText("secret");
            click(window, "btnOK");
        }
        close(window);
    }

    void close(QWidget *window)
    {
        if (!window->isVisible())
            return;
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
        if (!window->isVisible())
            return;
        stayedOpen << windowName(window);
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->QDialog::done(QDialog::Rejected);
        else
            window->hide();
    }

    QList<QPointer<QWidget>> driven_;
};

} // namespace

class TstAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyControlIsNamedAndEveryDialogHasADefault_data();
    void everyControlIsNamedAndEveryDialogHasADefault();
    void returnInAFieldCompletesTheDialog_data();
    void returnInAFieldCompletesTheDialog();
    void returnInAListsFilterKeepsTheList_data();
    void returnInAListsFilterKeepsTheList();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

using Opener = std::function<void(TfrmMainKavelundPurvexa &, WindowWalk &)>;
Q_DECLARE_METATYPE(Opener)

void TstAccessibleNames::init()
{
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    QVERIFY(TestSupport::makeAnnaTheAdministrator());
    QVERIFY(DbRows::execOk("insert into ShippingAddresses (ShippingID, CompanyName, Address1, ShippingDefault) values "
                           "(1, 'Head Office', '1 High St', 1)"));
    QVERIFY(AddDefaultChartTemplates(TdmOrders::dbKavelund(), QString()));
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
}

void TstAccessibleNames::cleanup()
{
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

void TstAccessibleNames::everyControlIsNamedAndEveryDialogHasADefault_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("windows");

    auto command = [](const char *name) {
        return Opener([name](TfrmMainKavelundPurvexa &w, WindowWalk &) { w.command(name)->trigger(); });
    };
    // A list whose Add (and then Close) button opens its edit dialog.
    auto listWithAdd = [](const char *name, const char *list, const char *add = "btnNewCustomer") {
        return Opener([=](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
            walk.handlers[list] = [add](QWidget *d) { click(d, add); };
            w.command(name)->trigger();
        });
    };
    QTest::addRow("main window") << Opener([](TfrmMainKavelundPurvexa &, WindowWalk &) {})
                                 << QStringList{"TfrmMainKavelundPurvexa"};
    QTest::addRow("multiple quote requests") << command("tbiRequestMultipleQuote") << QStringList{"TfrmAddMultiRFQ"};
    QTest::addRow("suppliers") << listWithAdd("tbiManageCustomers", "TfrmManageCustomers", "tbiAddCustomer")
                               << QStringList{"TfrmManageCustomers", "TfrmAddACustomer"};
    QTest::addRow("products") << listWithAdd("tbiManageProducts", "TfrmManageProducts", "btnAddNewProduct")
                              << QStringList{"TfrmManageProducts", "TfrmAddAProduct"};
    QTest::addRow("currencies") << listWithAdd("tbiManageCurrencies", "TfrmManageCurrencies")
                                << QStringList{"TfrmUserAdminLogin", "TfrmManageCurrencies", "TfrmEditCurrencies"};
    QTest::addRow("delivery addresses") << listWithAdd("tbiShippingAddresses", "TfrmManageShippingAddresses")
                                        << QStringList{"TfrmUserAdminLogin", "TfrmManageShippingAddresses",
                                                       "TfrmEditShippingAddresses"};
    QTest::addRow("delivery charges") << listWithAdd("tbiManageDeliveryCharges", "TfrmManageDeliveryPrices", "btnNewPrice")
                                      << QStringList{"TfrmUserAdminLogin", "TfrmManageDeliveryPrices",
                                                     "TfrmEditDeliveryPrices"};
    QTest::addRow("delivery methods") << listWithAdd("tbiManageCarriers", "TfrmManageCarriers", "btnNewPrice")
                                      << QStringList{"TfrmUserAdminLogin", "TfrmManageCarriers", "TfrmEditCarriers"};
    QTest::addRow("department codes") << listWithAdd("tbiManageDepartmentCode", "TfrmManageDepartmentCode")
                                      << QStringList{"TfrmUserAdminLogin", "TfrmManageDepartmentCode",
                                                     "TfrmEditDepartmentCode"};
    QTest::addRow("order units") << listWithAdd("tbiManageOrderUnits", "TfrmManageOrderUnits")
                                 << QStringList{"TfrmUserAdminLogin", "TfrmManageOrderUnits", "TfrmEditOrderUnits"};
    QTest::addRow("payment methods") << listWithAdd("tbiManagePaymentMethods", "TfrmManagePaymentMethods", "btnNewPrice")
                                     << QStringList{"TfrmUserAdminLogin", "TfrmManagePaymentMethods",
                                                    "TfrmEditPaymentMethod"};
    QTest::addRow("users") << command("tbiManageUsers") << QStringList{"TfrmUserAdminLogin", "TfrmUserManager"};
    QTest::addRow("archive database") << command("tbiArchiveDatabase")
                                      << QStringList{"TfrmUserAdminLogin", "TfrmArchiveDatabase"};
    QTest::addRow("record export") << command("tbiDatabaseExport")
                                   << QStringList{"TfrmUserAdminLogin", "TfrmBackupDB"};
    QTest::addRow("supplier import") << command("tbiImport")
                                     << QStringList{"TfrmUserAdminLogin", "TfrmCustomerImport"};
    QTest::addRow("product import") << command("tbiImportProducts")
                                    << QStringList{"TfrmUserAdminLogin", "TfrmProductsImport"};
    QTest::addRow("contact manager import") << command("tbiImportSuppliersFromACT")
                                            << QStringList{"TfrmUserAdminLogin", "TfrmImportFromACT"};
    QTest::addRow("networking wizard") << command("tbiTeamWorkingWizard") << QStringList{"TfrmTeamWorkingWizard"};
    QTest::addRow("start-up wizard") << Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &) {
        ExchangeServices::RunStartupWizard(&w, {});
    }) << QStringList{"TfrmStartupWizard"};
    QTest::addRow("add reminder") << command("tbiAddActivity") << QStringList{"frmAddActivity"};
    QTest::addRow("reminders") << command("tbiManageActivities") << QStringList{"frmManageActivities"};
    QTest::addRow("report set-up") << command("tbiPurchaseOrderReport") << QStringList{"frmSetupReport"};
    // The open purchase order PO-1001, authorised, selected in the list.
    auto onOrder = [](const char *name) {
        return Opener([name](TfrmMainKavelundPurvexa &w, WindowWalk &) {
            QVERIFY(DbRows::execOk("update SupplierOrders set OrderAuthorised = 1 where OrderID = 1"));
            w.LoadOrders();
            w.FillOrderTree();
            QVERIFY(w.orderTree().SelectOrderByID(1));
            w.command(name)->trigger();
        });
    };
    QTest::addRow("order wizard") << Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
        QVERIFY(DbRows::execOk("insert into Carriers (CompanyName, ContactName, CarrierDefault) values "
                               "('Fast Freight', 'Kim', 1)"));
        QVERIFY(DbRows::execOk("insert into PaymentMethod (PaymentMethodDescription, PaymentMethodDefault) values "
                               "('Invoice', 1)"));
        walk.handlers["TfrmMainAddAnOrder"] = [](QWidget *d) {
            auto *suppliers = d->findChild<QTreeWidget *>("treeContactList");
            for (int i = 0; i < suppliers->topLevelItemCount(); ++i)
                if (suppliers->topLevelItem(i)->text(0).contains("Alder"))
                    suppliers->setCurrentItem(suppliers->topLevelItem(i));
            d->findChild<QLineEdit *>("edOrderName")->setText("Bolts");
            click(d, "btnNext");
        };
        walk.handlers["TfrmAddASubItem"] = [](QWidget *d) {
            auto *items = qobject_cast<TfrmAddASubItem *>(d);
            if (!TestSupport::chooseProduct(*items, 1))
                return;
            items->edProductQuantity->setText("3");
            items->elbtnAddNewSubitem->click();
            click(d, "btnNext");
        };
        walk.handlers["TfrmSelectOrderTemplate"] = [](QWidget *d) { click(d, "btnNext"); };
        w.command("tbiAddOrder")->trigger();
    }) << QStringList{"TfrmMainAddAnOrder", "TfrmAddASubItem", "TfrmSelectOrderTemplate", "TfrmCompleteOrder"};
    QTest::addRow("options") << command("tbiOptions") << QStringList{"TfrmNewOptions"};
    QTest::addRow("chart templates") << listWithAdd("tbiManageOrderTemplates", "TfrmManageOrderTemplates", "ElURLLabel1")
                                     << QStringList{"TfrmManageOrderTemplates", "TfrmEditProcessChart"};
    QTest::addRow("progress chart") << onOrder("tbiEditCustomerOrderProgressChart2")
                                    << QStringList{"TfrmEditProcessChart"};
    // An e-mail account set up, else the e-mail commands open the Options.
    auto withMailAccount = [](Opener open) {
        return Opener([open](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
            TEmailAccountSettings &account = App().Settings.EmailAccounts[0];
            account.AccountName = QStringLiteral("Office");
            account.SMTPServer = QStringLiteral("127.0.0.1");
            account.YourEmail = QStringLiteral("buyer@example.test");
            account.UserName = QStringLiteral("Buyer");
            CurrentEmailAccounts().SelectEmailAccount(1, true);
            open(w, walk);
        });
    };
    QTest::addRow("database to support") << withMailAccount(command("tbiEmailOrdersDatabase"))
                                         << QStringList{"TfrmEmailDatabase"};
    QTest::addRow("problem report") << command("tbiSupportInformation") << QStringList{"TfrmExceptionHandler"};
    QTest::addRow("ideas") << withMailAccount(command("tbiMenuIdeas")) << QStringList{"TfrmFeatureRequest"};
    QTest::addRow("supplier e-mail") << withMailAccount(onOrder("tbiContactsEmailSupplier"))
                                     << QStringList{"TfrmSendMail"};
    QTest::addRow("update request") << withMailAccount(onOrder("tbiOrderStatusEmail"))
                                    << QStringList{"TfrmSendMail"};
    QTest::addRow("stage e-mail") << withMailAccount(Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &) {
        QVERIFY(w.orderTree().SelectOrderByID(1));
        TOrder *order = w.orderTree().selectedOrder();
        QVERIFY(order && order->ProgressChart.count() > 1);
        ComposeOrderEmail(w, *order, order->ProgressChart.stage(1), true, order->ProgressChart.stage(1).StageTitle);
    })) << QStringList{"TfrmEmailDisplay"};
    QTest::addRow("order's sent e-mails") << onOrder("tbiSentEmailLog") << QStringList{"frmSentEmailLog"};
    QTest::addRow("all sent e-mails") << command("TBItem2") << QStringList{"frmAllSentEmails"};
    QTest::addRow("check-off received items") << onOrder("tbiEditReceivedOrderItems")
                                              << QStringList{"frmEditReceivedOrderItems"};
    QTest::addRow("report preview") << Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
        // An order of this month, for the report to show.
        QVERIFY(DbRows::execOk("update SupplierOrders set OrderCreationDate = '2025-06-02 09:00:00' where OrderID = 1"));
        walk.handlers["frmSetupReport"] = [](QWidget *d) {
            auto *period = d->findChild<QComboBox *>("cboReportDateSelection");
            period->setCurrentIndex(period->findText("This Month"));
            click(d, "btnDatesOK");
            click(d, "btnGenerateFinish");
        };
        w.command("tbiPurchaseOrderReport")->trigger();
    }) << QStringList{"frmSetupReport", "TCustomQRPreview"};
    QTest::addRow("users' quick entry") << listWithAdd("tbiManageUsers", "TfrmUserManager", "tbiQuickEntry")
                                        << QStringList{"TfrmUserAdminLogin", "TfrmUserManager",
                                                       "TfrmUserManagerQuickEntry"};
    QTest::addRow("add and edit reminder") << Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
        walk.handlers["frmManageActivities"] = [&walk](QWidget *d) {
            walk.handlers["frmAddActivity"] = [](QWidget *add) {
                if (auto *subject = add->findChild<QLineEdit *>("txtSubject"))
                    subject->setText("Bolts");
                click(add, "tbiSaveNew");
            };
            click(d, "tbiAddActivity");
            walk.handlers.erase("frmAddActivity");
            click(d, "tbiEditActivity");
        };
        w.command("tbiManageActivities")->trigger();
    }) << QStringList{"frmManageActivities", "frmAddActivity"};
    QTest::addRow("language") << command("tbiSelectLanguage") << QStringList{"TfrmSelectLanguage"};
    QTest::addRow("web update") << Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &) {
        // Only this computer is ever asked, and nothing listens there.
        App().Settings.DisableWebUpdate = false;
        App().Settings.UpdateServerURL1 = QStringLiteral("http://127.0.0.1:9/check");
        App().Settings.UpdateServerURL2 = QStringLiteral("http://127.0.0.1:9/check2");
        w.command("tbiWebUpdate")->trigger();
    }) << QStringList{"TfrmWebUpdate2"};
    QTest::addRow("log in") << command("tbiLogIn") << QStringList{"TfrmUserLogin"};
    QTest::addRow("about and copyright notices")
        << listWithAdd("tbiAbout", "TAboutBox", "btnCopyrightNotices") << QStringList{"TAboutBox", "TfrmCopyright"};
    QTest::addRow("tip of the day") << command("tbiTipOfTheDay") << QStringList{"TfrmTips"};
    QTest::addRow("tutorial") << command("tbiTutorial") << QStringList{"TfrmTutorial"};
}

void TstAccessibleNames::everyControlIsNamedAndEveryDialogHasADefault()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, windows);
    WindowWalk walk;
    if (windows == QStringList{"TfrmMainKavelundPurvexa"}) {
        walk.walked << windowName(w_.get());
        collectUnnamed(QAccessible::queryAccessibleInterface(w_.get()), windowName(w_.get()), walk.unnamed, true);
    }
    open(*w_, walk);
    QCoreApplication::processEvents();
    for (const QString &window : windows)
        QVERIFY2(walk.walked.contains(window), qPrintable(window + " not among " + walk.walked.join(", ") + "; told: "
                                                          + messages_->texts().join(" | ")));
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable("\n" + walk.unnamed.join("\n")));
    QVERIFY2(walk.withoutDefault.isEmpty(), qPrintable(walk.withoutDefault.join(", ")));
    QVERIFY2(walk.stayedOpen.isEmpty(), qPrintable(walk.stayedOpen.join(", ")));
}

void TstAccessibleNames::returnInAFieldCompletesTheDialog_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addRow("supplier") << "tbiManageCustomers" << "TfrmManageCustomers" << "tbiAddCustomer"
                              << "TfrmAddACustomer" << "edCompany" << "Customers" << "CompanyName";
    QTest::addRow("order unit") << "tbiManageOrderUnits" << "TfrmManageOrderUnits" << "btnNewCustomer"
                                << "TfrmEditOrderUnits" << "txtCurrencySymbol" << "OrderUnits" << "OrderUnitsLabel";
    QTest::addRow("payment method") << "tbiManagePaymentMethods" << "TfrmManagePaymentMethods" << "btnNewPrice"
                                    << "TfrmEditPaymentMethod" << "edDeliveryPriceDescription" << "PaymentMethod"
                                    << "PaymentMethodDescription";
}

void TstAccessibleNames::returnInAFieldCompletesTheDialog()
{
    QFETCH(QString, command);
    QFETCH(QString, list);
    QFETCH(QString, add);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, table);
    QFETCH(QString, column);
    WindowWalk walk;
    walk.handlers[list] = [add](QWidget *d) { click(d, qPrintable(add)); };
    bool closedByReturn = false;
    walk.handlers[dialog] = [&](QWidget *d) {
        auto *edit = d->findChild<QLineEdit *>(field);
        if (!edit)
            return;
        edit->setText(QStringLiteral("Elm Fixings"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        closedByReturn = !d->isVisible() && qobject_cast<QDialog *>(d)->result() == QDialog::Accepted;
    };
    w_->command(command)->trigger();
    QCoreApplication::processEvents();
    QVERIFY2(walk.walked.contains(dialog), qPrintable(walk.walked.join(", ")));
    QVERIFY(closedByReturn);
    QVERIFY2(DbRows::texts(table, column, column).contains("Elm Fixings"),
             qPrintable(DbRows::texts(table, column, column).join(", ")));
}

void TstAccessibleNames::returnInAListsFilterKeepsTheList_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("filter");
    QTest::addRow("products") << "tbiManageProducts" << "TfrmManageProducts" << "edProdTypeFilter";
    QTest::addRow("order units") << "tbiManageOrderUnits" << "TfrmManageOrderUnits" << "edCompanyFilter";
    QTest::addRow("payment methods") << "tbiManagePaymentMethods" << "TfrmManagePaymentMethods" << "edCompanyFilter";
    QTest::addRow("chart templates") << "tbiManageOrderTemplates" << "TfrmManageOrderTemplates" << "edCompanyFilter";
}

// A user who types a filter and presses Return goes on in the list the
// filter narrowed, with the window still open.
void TstAccessibleNames::returnInAListsFilterKeepsTheList()
{
    QFETCH(QString, command);
    QFETCH(QString, list);
    QFETCH(QString, filter);
    WindowWalk walk;
    bool openAfterReturn = false;
    QString focusAfterReturn;
    walk.handlers[list] = [&](QWidget *d) {
        auto *edit = d->findChild<QLineEdit *>(filter);
        if (!edit)
            return;
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("A"));
        QTest::keyClick(edit, Qt::Key_Return);
        openAfterReturn = d->isVisible();
        if (QWidget *focus = d->focusWidget())
            focusAfterReturn = QString::fromLatin1(focus->metaObject()->className());
        if (qobject_cast<QAbstractItemView *>(d->focusWidget()))
            focusAfterReturn = QStringLiteral("the list");
    };
    w_->command(command)->trigger();
    QCoreApplication::processEvents();
    QVERIFY2(walk.walked.contains(list), qPrintable(walk.walked.join(", ")));
    QVERIFY(openAfterReturn);
    QCOMPARE(focusAfterReturn, QStringLiteral("the list"));
}

QTEST_MAIN(TstAccessibleNames)
#include "tst_accessiblenames.moc"
