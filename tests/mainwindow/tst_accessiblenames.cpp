// The program's windows as a screen reader meets them: the main window and
// the dialogs its commands open (the reference lists and their edit dialogs,
// the user manager, reminders, the report set-up, the language and log-in
// dialogs) are walked through their accessibility trees; each control a user
// can reach or work must have a name, and each dialog with buttons a default
// button so that Return completes it.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/users/passwordhash.h"
#include "mainwindow/mainwindow.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/shownwindows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAbstractButton>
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

protected:
    void windowShown(QWidget *window) override
    {
        if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog)
            return;
        // The default button as the dialog set it, before Qt picks the
        // first button in the focus chain for a dialog that has none.
        // A dialog run from its toolbar has no button to press.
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
        }
        QPointer<QWidget> shown(window);
        QMetaObject::invokeMethod(
            window,
            [this, shown] {
                if (!shown || !shown->isVisible())
                    return;
                const QString name = windowName(shown);
                walked << name;
                collectUnnamed(QAccessible::queryAccessibleInterface(shown), name, unnamed, true);
                drive(shown);
            },
            Qt::QueuedConnection);
    }

private:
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
        if (!window->isVisible())
            return;
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }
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
    QVERIFY(DbRows::execOk("delete from Users"));
    Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                                    "AuthorisationLevel, UserHidden) values ('Anna', :pw, 1, 3, 0, 0)"));
    q.bind(QStringLiteral(":pw"), HashPassword(QStringLiteral("secret"), 1000));
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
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
    QTest::addRow("delivery methods") << listWithAdd("tbiManageCarriers", "TfrmManageCarriers")
                                      << QStringList{"TfrmUserAdminLogin", "TfrmManageCarriers"};
    QTest::addRow("department codes") << listWithAdd("tbiManageDepartmentCode", "TfrmManageDepartmentCode")
                                      << QStringList{"TfrmUserAdminLogin", "TfrmManageDepartmentCode",
                                                     "TfrmEditDepartmentCode"};
    QTest::addRow("order units") << listWithAdd("tbiManageOrderUnits", "TfrmManageOrderUnits")
                                 << QStringList{"TfrmUserAdminLogin", "TfrmManageOrderUnits", "TfrmEditOrderUnits"};
    QTest::addRow("payment methods") << listWithAdd("tbiManagePaymentMethods", "TfrmManagePaymentMethods")
                                     << QStringList{"TfrmUserAdminLogin", "TfrmManagePaymentMethods"};
    QTest::addRow("users") << command("tbiManageUsers") << QStringList{"TfrmUserAdminLogin", "TfrmUserManager"};
    QTest::addRow("add reminder") << command("tbiAddActivity") << QStringList{"frmAddActivity"};
    QTest::addRow("reminders") << command("tbiManageActivities") << QStringList{"frmManageActivities"};
    QTest::addRow("report set-up") << command("tbiPurchaseOrderReport") << QStringList{"frmSetupReport"};
    QTest::addRow("language") << command("tbiSelectLanguage") << QStringList{"TfrmSelectLanguage"};
    QTest::addRow("log in") << command("tbiLogIn") << QStringList{"TfrmUserLogin"};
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
        QVERIFY2(walk.walked.contains(window), qPrintable(window + " not among " + walk.walked.join(", ")));
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable("\n" + walk.unnamed.join("\n")));
    QVERIFY2(walk.withoutDefault.isEmpty(), qPrintable(walk.withoutDefault.join(", ")));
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

QTEST_MAIN(TstAccessibleNames)
#include "tst_accessiblenames.moc"
