// The list and edit dialogs of the seven lookup tables on a real database
// file: adding, editing and removing a row through the windows, the filter
// that waits for the user to stop typing, the refusals and their texts, and
// the labels and captions every control needs.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/translation.h"
#include "reference/forms/editlookup.h"
#include "reference/forms/managelookup.h"
#include "support/dbrows.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// Lets LookupTable serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(LookupTable)

namespace {

// Where each table keeps its listed text.
struct StoredTable {
    // Table name, text column and key column. They are C string literals, wrapped in QLatin1String
    // wherever they build SQL.
    const char *name;
    const char *text;
    const char *key;
};

// OrderUnits breaks out to the final return, so that return covers it and any value not named in
// the switch.
StoredTable storedTable(LookupTable table)
{
    switch (table) {
    case LookupTable::DeliveryAddresses:
        return {"ShippingAddresses", "CompanyName", "ShippingID"};
    case LookupTable::DeliveryMethods:
        return {"Carriers", "CompanyName", "CarrierID"};
    case LookupTable::DepartmentCodes:
        return {"DepartmentCode", "DepartmentCode", "DepartmentCodeID"};
    case LookupTable::PaymentMethods:
        return {"PaymentMethod", "PaymentMethodDescription", "PaymentMethodID"};
    case LookupTable::DeliveryCharges:
        return {"DeliveryPrices", "DeliveryPriceDescription", "DeliveryPriceID"};
    case LookupTable::Currencies:
        return {"Currencies", "CurrencySymbol", "CurrencyID"};
    case LookupTable::OrderUnits:
        break;
    }
    return {"OrderUnits", "OrderUnitsLabel", "OrderUnitsID"};
}

// Reads the stored texts straight from the database rather than from the form, so checks see what
// was actually written. The tests compare the result as seeded + {new text}, which relies on a new
// row coming last.
QStringList stored(LookupTable table)
{
    const StoredTable t = storedTable(table);
    return DbRows::texts(QLatin1String(t.name), QLatin1String(t.text), QLatin1String(t.key));
}

// Fills only the text column; every other column takes its default. The text is bound as a
// parameter, so a value like "<b>Sales</b>" is stored unchanged. A failing QVERIFY2 returns only
// from this helper.
void addRow(LookupTable table, const QString &text)
{
    const StoredTable t = storedTable(table);
    Query q(DbRows::db(), QStringLiteral("insert into %1 (%2) values (:text)").arg(QLatin1String(t.name), QLatin1String(t.text)));
    q.bind(QStringLiteral(":text"), text);
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
}

// Position of text in form.rows(). listShowsRowsAsHtmlWithTheirKeys checks that this order matches
// the tree items. Returns -1 when the text is absent, which makes select() fail on its null item.
int indexOf(const TfrmManageLookup &form, const QString &text)
{
    for (int i = 0; i < form.rows().size(); ++i)
        if (form.rows().at(i).text == text)
            return i;
    return -1;
}

// Sets both the current item and the selection. It then confirms that the form's own selectedIndex
// agrees, so the next Edit or Remove acts on this row.
void select(TfrmManageLookup &form, int index)
{
    QTreeWidgetItem *item = form.treeList->topLevelItem(index);
    QVERIFY(item);
    form.treeList->setCurrentItem(item);
    item->setSelected(true);
    QCOMPARE(form.selectedIndex(), index);
}

// The edit field that holds the listed text of any edit dialog.
QLineEdit *mainEdit(QDialog *dialog)
{
    // The first name found wins, so a dialog with several of these edits yields the earliest in
    // this list.
    for (const char *name : {"txtCompanyName", "txtCurrencySymbol", "edDeliveryPriceDescription"})
        if (auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name)))
            return edit;
    return nullptr;
}

QPushButton *finishButton(QDialog *dialog)
{
    // The address dialogs finish with btnClose, the others with btnOk. btnClose is looked up
    // first.
    if (auto *close = dialog->findChild<QPushButton *>(QStringLiteral("btnClose")))
        return close;
    return dialog->findChild<QPushButton *>(QStringLiteral("btnOk"));
}

// Replaces the dialog's text and finishes it; what it showed goes to shown.
void finishWithText(QDialog *dialog, const QString &text, QString *shownClass, QString *shownText)
{
    *shownClass = dialog->objectName();
    // shownClass is already set at this point. So even a dialog this helper cannot finish is
    // identified before the driver rejects it.
    QLineEdit *edit = mainEdit(dialog);
    QPushButton *finish = finishButton(dialog);
    if (!edit || !finish)
        return; // the driver rejects the dialog
    *shownText = edit->text();
    edit->setText(text);
    finish->click();
}

} // namespace

class TstLookupForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addEditAndRemove_data();
    void addEditAndRemove();
    void filterWaitsForTheLastKey();
    void totalKeptWhenFilterMatchesNothing();
    void unreadableListIsReported();
    void selectFirstOnAnEmptyList_data();
    void selectFirstOnAnEmptyList();
    void defaultRowIsNotRemoved_data();
    void defaultRowIsNotRemoved();
    void answeringNoRemovesNothing();
    void rowInUseIsKept_data();
    void rowInUseIsKept();
    void defaultTickCannotBeTakenAway_data();
    void defaultTickCannotBeTakenAway();
    void editDialogsRefuseMissingText_data();
    void editDialogsRefuseMissingText();
    void addressFieldsRoundTrip_data();
    void addressFieldsRoundTrip();
    void deliveryChargePriceKeepsItsValue_data();
    void deliveryChargePriceKeepsItsValue();
    void newDeliveryChargeStartsWithTheDefaultCurrency();
    void listShowsRowsAsHtmlWithTheirKeys();
    void defaultRowMarkedInTheLanguage_data();
    void defaultRowMarkedInTheLanguage();
    void everyInputIsLabelled_data();
    void everyInputIsLabelled();

private:
    // The list dialog of table, shown.
    std::unique_ptr<TfrmManageLookup> open(LookupTable table);

    // An empty database for each test, so every row a test counts is one it inserted.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
};

// Fixed number formatting for every test: two decimals, '.' as the decimal separator and ',' for
// thousands. So a price of 1250 shows as "1,250.00" unless a test changes the separators.
void TstLookupForms::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    App().Settings.TotalsDP = 2;
    App().DecimalSeparator = QLatin1Char('.');
    App().ThousandSeparator = QLatin1Char(',');
    App().ModalDepth = 0;
}

// The messages go before the database, reversing init.
void TstLookupForms::cleanup()
{
    messages_.reset();
    db_.reset();
}

// The caller owns the form; it is destroyed when the returned pointer leaves the test. The table
// is set before show.
std::unique_ptr<TfrmManageLookup> TstLookupForms::open(LookupTable table)
{
    auto form = std::make_unique<TfrmManageLookup>(nullptr);
    form->setTable(table);
    form->show();
    return form;
}

// One row per table: the object names of its list and edit dialogs, the delete question, and the
// notice that follows it.
void TstLookupForms::addEditAndRemove_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<QString>("listClass");
    QTest::addColumn<QString>("editClass");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("done");
    QTest::addRow("delivery addresses")
        << LookupTable::DeliveryAddresses << "TfrmManageShippingAddresses" << "TfrmEditShippingAddresses"
        << "Do you wish to delete the currently selected Delivery Address?"
        << "The currently selected Delivery Address has been deleted.";
    QTest::addRow("delivery methods") << LookupTable::DeliveryMethods << "TfrmManageCarriers" << "TfrmEditCarriers"
                                      << "Do you wish to delete the currently selected Delivery Method?"
                                      << "The currently selected Delivery Method has been deleted.";
    QTest::addRow("department codes") << LookupTable::DepartmentCodes << "TfrmManageDepartmentCode"
                                      << "TfrmEditDepartmentCode"
                                      << "Do you wish to delete the currently selected Department Code?"
                                      << "The currently selected Department Code has been deleted.";
    QTest::addRow("payment methods") << LookupTable::PaymentMethods << "TfrmManagePaymentMethods"
                                     << "TfrmEditPaymentMethod"
                                     << "Do you wish to delete the currently selected Payment Method?"
                                     << "The currently selected Payment Method has been deleted.";
    QTest::addRow("delivery charges") << LookupTable::DeliveryCharges << "TfrmManageDeliveryPrices"
                                      << "TfrmEditDeliveryPrices"
                                      << "Do you wish to delete the currently selected Charge?"
                                      << "The currently selected Charge has been deleted.";
    QTest::addRow("currencies") << LookupTable::Currencies << "TfrmManageCurrencies" << "TfrmEditCurrencies"
                                << "Do you wish to delete the currently selected Currency?"
                                << "The currently selected Currency has been deleted.";
    QTest::addRow("order units") << LookupTable::OrderUnits << "TfrmManageOrderUnits" << "TfrmEditOrderUnits"
                                 << "Do you wish to delete the currently selected Order Unit?"
                                 << "The currently selected Order Unit has been deleted.";
}

void TstLookupForms::addEditAndRemove()
{
    QFETCH(LookupTable, table);
    QFETCH(QString, listClass);
    QFETCH(QString, editClass);
    QFETCH(QString, question);
    QFETCH(QString, done);
    // The charges need a currency to be chosen.
    if (table == LookupTable::DeliveryCharges)
        DbRows::exec(QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('EUR', 1)"));
    addRow(table, QStringLiteral("Beta"));
    addRow(table, QStringLiteral("Alpha"));
    // Taken after seeding, so every later check compares against the database as it was before the
    // windows changed anything.
    const QStringList seeded = stored(table);

    auto form = open(table);
    QCOMPARE(form->objectName(), listClass);
    QCOMPARE(form->rows().size(), 2);
    QCOMPARE(form->treeList->topLevelItemCount(), 2);
    QCOMPARE(form->lblTotal->text(), QString("2"));
    QCOMPARE(form->lblVisible->text(), QString("2"));
    // Opening the list selects its first row.
    QCOMPARE(form->selectedIndex(), 0);
    QVERIFY(form->treeList->topLevelItem(0)->isSelected());

    // Add.
    QString shownClass, shownText;
    TestSupport::onNextModal([&](QDialog *d) { finishWithText(d, "Gamma", &shownClass, &shownText); });
    form->btnAdd->click();
    QCOMPARE(shownClass, editClass);
    QCOMPARE(shownText, QString());
    // The new row appears after the seeded ones. Once added, the selection returns to index 0
    // rather than following the new row.
    QCOMPARE(stored(table), seeded + QStringList{"Gamma"});
    QCOMPARE(form->rows().size(), 3);
    QCOMPARE(form->lblTotal->text(), QString("3"));
    QCOMPARE(form->lblVisible->text(), QString("3"));
    QCOMPARE(form->selectedIndex(), 0);

    // Edit: the dialog shows the row's text.
    select(*form, indexOf(*form, "Gamma"));
    shownClass.clear();
    TestSupport::onNextModal([&](QDialog *d) { finishWithText(d, "Delta", &shownClass, &shownText); });
    form->btnEdit->click();
    QCOMPARE(shownClass, editClass);
    QCOMPARE(shownText, QString("Gamma"));
    QCOMPARE(stored(table), seeded + QStringList{"Delta"});
    QVERIFY(indexOf(*form, "Delta") >= 0);
    QCOMPARE(form->selectedIndex(), 0);

    // Remove, once the user said yes.
    select(*form, indexOf(*form, "Delta"));
    // No answer is scripted here, and the row is deleted, so the recorded Yes/No question lets the
    // removal go ahead. The deletion notice is the second message.
    form->btnRemove->click();
    QCOMPARE(messages_->texts(), (QStringList{question, done}));
    QCOMPARE(messages_->messages[0].icon, int(IconQuestion));
    QCOMPARE(messages_->messages[0].buttons, int(ButtonYes | ButtonNo));
    QCOMPARE(stored(table), seeded);
    QCOMPARE(form->rows().size(), 2);
    QCOMPARE(form->lblTotal->text(), QString("2"));

    // Cancel writes nothing and leaves the list as it was.
    const int queries = form->listQueries();
    TestSupport::onNextModal([](QDialog *d) { d->findChild<QPushButton *>("btnCancel")->click(); });
    form->btnAdd->click();
    QCOMPARE(stored(table), seeded);
    QCOMPARE(form->listQueries(), queries);
}

// The filter runs one list query per pause in typing. Each key restarts a 650 ms timer, and the
// query runs when it fires. QTRY_ waits for that instead of sleeping a fixed time.
void TstLookupForms::filterWaitsForTheLastKey()
{
    for (const char *symbol : {"EUR", "USD", "USN", "GBP"})
        addRow(LookupTable::Currencies, symbol);
    auto form = open(LookupTable::Currencies);
    QCOMPARE(form->rows().size(), 4);
    const int before = form->listQueries();

    // Two quick keys: one query, once the user stopped typing.
    QTest::keyClicks(form->edCompanyFilter, "us");
    QCOMPARE(form->listQueries(), before);
    QVERIFY(form->tmrCompleteLookup->isActive());
    QCOMPARE(form->tmrCompleteLookup->interval(), 650);
    // "us" matches USD and USN, whose symbols start with the letters in another case: 2 of 4 rows
    // are visible, while the total still counts all 4.
    QTRY_COMPARE(form->listQueries(), before + 1);
    QCOMPARE(form->filterText(), QString("us"));
    QCOMPARE(form->rows().size(), 2);
    QCOMPARE(form->lblVisible->text(), QString("2"));
    QCOMPARE(form->lblTotal->text(), QString("4"));
    QCOMPARE(form->selectedIndex(), 0);
    // Nothing is left to come: the timer stopped with its query.
    QVERIFY(!form->tmrCompleteLookup->isActive());
    QCOMPARE(form->listQueries(), before + 1);

    // A key typed and taken back before the timer fires runs no query.
    QTest::keyClicks(form->edCompanyFilter, "d");
    QTest::keyClick(form->edCompanyFilter, Qt::Key_Backspace);
    QVERIFY(form->tmrCompleteLookup->isActive());
    QTRY_VERIFY(!form->tmrCompleteLookup->isActive());
    QCOMPARE(form->listQueries(), before + 1);
    QCOMPARE(form->rows().size(), 2);

    // Every key starts the wait again: the table changes between two keys
    // and the one query finds the change.
    form->edCompanyFilter->clear();
    addRow(LookupTable::Currencies, "EURO");
    QTest::keyClicks(form->edCompanyFilter, "e");
    // Part of the wait has passed when the next key comes...
    QTRY_VERIFY(form->tmrCompleteLookup->isActive() && form->tmrCompleteLookup->remainingTime() < 600);
    QCOMPARE(form->listQueries(), before + 1);
    QTest::keyClicks(form->edCompanyFilter, "u");
    // ...and it starts the whole wait again.
    QVERIFY(form->tmrCompleteLookup->remainingTime() > 600);
    QTRY_COMPARE(form->listQueries(), before + 2);
    QCOMPARE(form->filterText(), QString("eu"));
    // "eu" matches EUR and the new EURO, found by the single query that followed both keys.
    QCOMPARE(form->rows().size(), 2);
}

// With no match the tree is empty and nothing is selected, yet the total still counts every row.
// The match is on the start of the code: "ales" finds nothing, while "s" finds Sales and Stores, 2
// of 3.
void TstLookupForms::totalKeptWhenFilterMatchesNothing()
{
    for (const char *code : {"Sales", "Stores", "Workshop"})
        addRow(LookupTable::DepartmentCodes, code);
    auto form = open(LookupTable::DepartmentCodes);
    QCOMPARE(form->lblTotal->text(), QString("3"));
    form->edCompanyFilter->setText("zzz");
    QTRY_COMPARE(form->filterText(), QString("zzz"));
    QCOMPARE(form->treeList->topLevelItemCount(), 0);
    QCOMPARE(form->lblVisible->text(), QString("0"));
    QCOMPARE(form->lblTotal->text(), QString("3"));
    QCOMPARE(form->selectedIndex(), -1);
    // Only the start of the code counts.
    form->edCompanyFilter->setText("ales");
    QTRY_COMPARE(form->filterText(), QString("ales"));
    QCOMPARE(form->lblVisible->text(), QString("0"));
    form->edCompanyFilter->setText("s");
    QTRY_COMPARE(form->filterText(), QString("s"));
    QCOMPARE(form->lblVisible->text(), QString("2"));
    QCOMPARE(form->lblTotal->text(), QString("3"));
}

void TstLookupForms::unreadableListIsReported()
{
    // The table is gone, as with a damaged file: the list says so instead of
    // showing an empty table as if it were one.
    QSqlQuery q(TdmOrders::dbKavelund());
    QVERIFY(q.exec("drop table DepartmentCode"));
    auto form = open(LookupTable::DepartmentCodes);
    QCOMPARE(messages_->texts(),
             QStringList{"An unexpected error occurred in Purvexa:\n\nThe list could not be read from the database."});
    QCOMPARE(messages_->messages.value(0).icon, int(IconError));
    QCOMPARE(form->treeList->topLevelItemCount(), 0);
}

// For delivery methods the two refusals differ: Edit speaks of a Carrier, Remove of a Delivery
// Method.
void TstLookupForms::selectFirstOnAnEmptyList_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<QString>("forEdit");
    QTest::addColumn<QString>("forRemove");
    QTest::addRow("delivery addresses") << LookupTable::DeliveryAddresses << "Please select a Delivery Address first."
                                        << "Please select a Delivery Address first.";
    QTest::addRow("delivery methods") << LookupTable::DeliveryMethods << "Please select a Carrier first."
                                      << "Please select a Delivery Method first.";
    QTest::addRow("department codes") << LookupTable::DepartmentCodes << "Please select a Department Code first."
                                      << "Please select a Department Code first.";
    QTest::addRow("payment methods") << LookupTable::PaymentMethods << "Please select a Payment Method first."
                                     << "Please select a Payment Method first.";
    QTest::addRow("delivery charges") << LookupTable::DeliveryCharges << "Please select a Charge first."
                                      << "Please select a Charge first.";
    QTest::addRow("currencies") << LookupTable::Currencies << "Please select a Currency first."
                                << "Please select a Currency first.";
    QTest::addRow("order units") << LookupTable::OrderUnits << "Please select an Order Unit first."
                                 << "Please select an Order Unit first.";
}

// With no row selected, Edit and Remove only raise a message each, in that order.
void TstLookupForms::selectFirstOnAnEmptyList()
{
    QFETCH(LookupTable, table);
    QFETCH(QString, forEdit);
    QFETCH(QString, forRemove);
    auto form = open(table);
    QCOMPARE(form->treeList->topLevelItemCount(), 0);
    QCOMPARE(form->lblTotal->text(), QString("0"));
    QCOMPARE(form->selectedIndex(), -1);
    // No edit dialog may open.
    TestSupport::ShownWindows shown;
    form->btnEdit->click();
    form->btnRemove->click();
    QCOMPARE(shown.names(), QStringList());
    QCOMPARE(messages_->texts(), (QStringList{forEdit, forRemove}));
}

// An empty refusal means the table lets its default row go; the test then expects the usual
// question and the deletion.
void TstLookupForms::defaultRowIsNotRemoved_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<QString>("refusal");
    QTest::addRow("currencies") << LookupTable::Currencies
                                << "You cannot delete the Default Currency.  Please make another Currency the Default "
                                   "Currency before attempting to delete this one.";
    QTest::addRow("order units") << LookupTable::OrderUnits
                                 << "You cannot delete the Default Order Unit.  Please make another Order Unit the "
                                    "Default Order Unit before attempting to delete this one.";
    // The other defaults may go.
    QTest::addRow("department codes") << LookupTable::DepartmentCodes << "";
    QTest::addRow("payment methods") << LookupTable::PaymentMethods << "";
}

void TstLookupForms::defaultRowIsNotRemoved()
{
    QFETCH(LookupTable, table);
    QFETCH(QString, refusal);
    addRow(table, "Alpha");
    const StoredTable t = storedTable(table);
    // Picks the default flag column from the table name. The chain's last branch covers
    // Currencies' neighbour, OrderUnits.
    const QString flag = QLatin1String(t.name) == QLatin1String("PaymentMethod")    ? "PaymentMethodDefault"
                         : QLatin1String(t.name) == QLatin1String("DepartmentCode") ? "DepartmentCodeDefault"
                         : QLatin1String(t.name) == QLatin1String("Currencies")     ? "CurrencyDefault"
                                                                                    : "OrderUnitsDefault";
    // There is only one row, so the update without a where clause makes Alpha the default.
    DbRows::exec(QStringLiteral("update %1 set %2 = 1").arg(QLatin1String(t.name), flag));
    auto form = open(table);
    QVERIFY(form->rows().value(0).isDefault);
    form->btnRemove->click();
    // A refused removal raises only the refusal, with no question, and keeps the row. Otherwise
    // the first message is the question, and the table ends up empty.
    if (!refusal.isEmpty()) {
        QCOMPARE(messages_->texts(), QStringList{refusal});
        QCOMPARE(stored(table), QStringList{"Alpha"});
    } else {
        QCOMPARE(messages_->messages.value(0).icon, int(IconQuestion));
        QCOMPARE(stored(table), QStringList());
    }
}

void TstLookupForms::answeringNoRemovesNothing()
{
    addRow(LookupTable::PaymentMethods, "Cash");
    auto form = open(LookupTable::PaymentMethods);
    const int queries = form->listQueries();
    // The scripted mrNo answers the delete question. The row stays, and the list query count is
    // unchanged because the list is not re-read.
    messages_->answers = {mrNo};
    form->btnRemove->click();
    QCOMPARE(messages_->texts(), QStringList{"Do you wish to delete the currently selected Payment Method?"});
    QCOMPARE(stored(LookupTable::PaymentMethods), QStringList{"Cash"});
    QCOMPARE(form->listQueries(), queries);
}

// Each use statement adds a row in another table that refers to Alpha, by symbol for a currency
// and by key 1 otherwise. In an empty table Alpha is the first row, so its key is 1. For rows with
// IconNone the test only demands that no warning icon is used.
void TstLookupForms::rowInUseIsKept_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addRow("currency of a delivery charge")
        << LookupTable::Currencies
        << "insert into DeliveryPrices (DeliveryPriceDescription, DeliveryPriceCurrency) values ('Post', 'Alpha')"
        << "The currently selected Currency is being used by a Product, Delivery Price or Order.  Please remove any "
           "of the above that refer to the Currency before deleting."
        << int(IconNone) << int(ButtonOk);
    QTest::addRow("order unit of a product")
        << LookupTable::OrderUnits << "insert into Products (OrderCode, OrderUnitsID) values ('P-1', 1)"
        << "The currently selected Order Unit is being used by a Product or Order.  Please remove any of the above "
           "that refer to the Order Unit before deleting."
        << int(IconNone) << int(ButtonOk);
    QTest::addRow("delivery address of an order")
        << LookupTable::DeliveryAddresses << "insert into SupplierOrders (ShippingAddressID) values (1)"
        << "This Delivery Address is being used for one or more Order(s) and cannot be deleted.\n\nTo delete this "
           "Delivery Address, please remove any Orders  to which the Delivery Address is allocated first."
        << int(IconWarning) << int(ButtonOk);
    QTest::addRow("delivery method of an order")
        << LookupTable::DeliveryMethods << "insert into SupplierOrders (CarrierID) values (1)"
        << "This Delivery Method is being used for one or more Order(s) or Products(s) and cannot be deleted.\n\nTo "
           "delete this Delivery Method, please remove any Orders or Products to which the Delivery Method is "
           "allocated first."
        << int(IconWarning) << int(ButtonOk);
}

void TstLookupForms::rowInUseIsKept()
{
    QFETCH(LookupTable, table);
    QFETCH(QString, use);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    addRow(table, "Alpha");
    DbRows::exec(use);
    auto form = open(table);
    form->btnRemove->click();
    // Two messages: first the delete question, then the refusal that keeps the row.
    QCOMPARE(messages_->texts().size(), 2);
    QCOMPARE(messages_->texts().value(1), message);
    QCOMPARE(messages_->messages[1].buttons, buttons);
    if (icon == int(IconWarning))
        QCOMPARE(messages_->messages[1].icon, icon);
    else
        QVERIFY(messages_->messages[1].icon != int(IconWarning));
    QCOMPARE(stored(table), QStringList{"Alpha"});
    QCOMPARE(form->rows().size(), 1);
}

void TstLookupForms::defaultTickCannotBeTakenAway_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("hint");
    QTest::addRow("currencies") << LookupTable::Currencies << "CurrencyDefault"
                                << "To select a new Default Currency, please Edit the Currency you would like to set as "
                                   "default and select the 'Set as Default' option.";
    QTest::addRow("order units") << LookupTable::OrderUnits << "OrderUnitsDefault"
                                 << "To select a new Default Order Unit, please Edit the Order Unit you would like to "
                                    "set as default and select the 'Set as Default' option.";
}

// Alpha, key 1, starts as the default. defaults() returns every row's text with a '*' on the
// default one, as in "Alpha*".
void TstLookupForms::defaultTickCannotBeTakenAway()
{
    QFETCH(LookupTable, table);
    QFETCH(QString, flag);
    QFETCH(QString, hint);
    const StoredTable t = storedTable(table);
    addRow(table, "Alpha");
    addRow(table, "Beta");
    DbRows::exec(QStringLiteral("update %1 set %2 = 1 where %3 = 1").arg(QLatin1String(t.name), flag, QLatin1String(t.key)));
    const auto defaults = [&] {
        return DbRows::rows(QLatin1String(t.name), QLatin1String(t.text), flag, QLatin1String(t.key));
    };

    {
        // The dialog is driven without exec. LoadRecord(1) fills it from Alpha, and OK saves it
        // directly.
        TfrmEditLookupText dialog(nullptr);
        dialog.setTable(table);
        dialog.EditMode = true;
        dialog.LoadRecord(1);
        QCOMPARE(dialog.txtText->text(), QString("Alpha"));
        QVERIFY(dialog.chkSetAsDefault->isChecked());
        // Unticking the default only shows the hint, and the box stays ticked. Saving therefore
        // leaves Alpha as the default.
        dialog.chkSetAsDefault->click();
        QCOMPARE(messages_->texts(), QStringList{hint});
        QVERIFY(dialog.chkSetAsDefault->isChecked());
        dialog.btnOk->click();
        QCOMPARE(defaults(), (QStringList{"Alpha*", "Beta"}));
    }

    // Ticking another row moves the default; unticking a row that is not
    // the default is no question.
    messages_->messages.clear();
    {
        TfrmEditLookupText dialog(nullptr);
        dialog.setTable(table);
        dialog.EditMode = true;
        dialog.LoadRecord(2);
        QVERIFY(!dialog.chkSetAsDefault->isChecked());
        // Tick, untick, tick. Unticking a row that is not the default raises no message. Saving
        // Beta ticked makes it the default, and Alpha loses the flag, so exactly one row is
        // marked.
        dialog.chkSetAsDefault->click();
        dialog.chkSetAsDefault->click();
        dialog.chkSetAsDefault->click();
        QVERIFY(dialog.chkSetAsDefault->isChecked());
        dialog.btnOk->click();
    }
    QVERIFY(messages_->messages.isEmpty());
    QCOMPARE(defaults(), (QStringList{"Alpha", "Beta*"}));
}

// An empty message means the dialog accepts the text and stores it as typed.
void TstLookupForms::editDialogsRefuseMissingText_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addRow("delivery address without a company")
        << LookupTable::DeliveryAddresses << "" << "You must enter a Company Name before continuing.";
    QTest::addRow("delivery method without a company")
        << LookupTable::DeliveryMethods << "" << "You must enter a Company Name before continuing.";
    QTest::addRow("payment method without a description")
        << LookupTable::PaymentMethods << "" << "Please enter a Payment Method Description before continuing.";
    QTest::addRow("currency without a symbol")
        << LookupTable::Currencies << "" << "Please enter a Currency Symbol continuing.";
    QTest::addRow("order unit without a label") << LookupTable::OrderUnits << "" << "Please enter an Order Unit continuing.";
    QTest::addRow("delivery charge without a currency")
        << LookupTable::DeliveryCharges << "Post" << "Please select a Currency before continuing.";
    QTest::addRow("delivery charge without a description")
        << LookupTable::DeliveryCharges << "" << "Please enter a Description before continuing.";
    // An empty code and a company name of spaces are accepted.
    QTest::addRow("department code may be empty") << LookupTable::DepartmentCodes << "" << "";
    QTest::addRow("company name of spaces") << LookupTable::DeliveryAddresses << "   " << "";
}

void TstLookupForms::editDialogsRefuseMissingText()
{
    QFETCH(LookupTable, table);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // For the missing-currency case no currency row exists, so the charge dialog has none to
    // choose.
    const bool currencyMissing = message == QLatin1String("Please select a Currency before continuing.");
    if (table == LookupTable::DeliveryCharges && !currencyMissing)
        DbRows::exec(QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('EUR', 1)"));
    auto form = open(table);
    bool stayedOpen = false;
    QString shownClass, shownText;
    TestSupport::onNextModal([&](QDialog *d) {
        finishWithText(d, text, &shownClass, &shownText);
        // Read right after the finish click: a refusal keeps the dialog visible, and Cancel then
        // ends it so that exec can return.
        stayedOpen = d->isVisible();
        if (stayedOpen)
            d->findChild<QPushButton *>("btnCancel")->click();
    });
    form->btnAdd->click();
    QVERIFY(!shownClass.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(!stayedOpen);
        QVERIFY(messages_->messages.isEmpty());
        // The accepted text is stored exactly as typed, an empty string or three spaces included.
        QCOMPARE(stored(table), QStringList{text});
    } else {
        QVERIFY(stayedOpen);
        QCOMPARE(messages_->texts(), QStringList{message});
        QCOMPARE(stored(table), QStringList());
    }
}

void TstLookupForms::addressFieldsRoundTrip_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("newTitle");
    QTest::addColumn<QString>("editTitle");
    QTest::addRow("delivery addresses") << LookupTable::DeliveryAddresses << "ShippingDefault"
                                        << "New Delivery Address Details" << "Edit Delivery Address Details";
    QTest::addRow("delivery methods") << LookupTable::DeliveryMethods << "CarrierDefault" << "New Delivery Method Details"
                                      << "Edit Delivery Method Details";
}

// Each of the 18 line edits gets "v-" plus its own name. So a field saved to or loaded from the
// wrong column shows up as a mismatch in the compared lists.
void TstLookupForms::addressFieldsRoundTrip()
{
    QFETCH(LookupTable, table);
    QFETCH(QString, flag);
    QFETCH(QString, newTitle);
    QFETCH(QString, editTitle);
    const StoredTable t = storedTable(table);
    addRow(table, "Old Default");
    DbRows::exec(QStringLiteral("update %1 set %2 = 1").arg(QLatin1String(t.name), flag));
    const QStringList names = {"txtCompanyName", "txtContactName", "edAddress1",     "edAddress2",      "edAddress3",
                               "txtAccountNo",   "edCity",         "edRegion",       "edPostalCode",    "edCountry",
                               "edWorkNumber",   "edWorkExtension", "edFaxNumber",   "edWebSite",       "edMobileNumber",
                               "txtEmailAddress", "edHomeNumber",  "edVATNumber"};
    auto form = open(table);

    QString title;
    TestSupport::onNextModal([&](QDialog *d) {
        title = d->windowTitle();
        for (const QString &name : names)
            d->findChild<QLineEdit *>(name)->setText("v-" + name);
        // 300 characters are typed, but the reloaded notes hold 255, so only the first 255 are
        // kept.
        d->findChild<QPlainTextEdit *>("memoNotes")->setPlainText(QString(300, 'n'));
        d->findChild<QCheckBox *>("chkUseAsDefault")->setChecked(true);
        d->findChild<QPushButton *>("btnClose")->click();
    });
    form->btnAdd->click();
    QCOMPARE(title, newTitle);
    // The new row is the one default.
    QCOMPARE(DbRows::rows(QLatin1String(t.name), QLatin1String(t.text), flag, QLatin1String(t.key)),
             (QStringList{"Old Default", "v-txtCompanyName*"}));

    select(*form, indexOf(*form, "v-txtCompanyName"));
    QStringList loaded;
    QString notes;
    bool ticked = false;
    TestSupport::onNextModal([&](QDialog *d) {
        title = d->windowTitle();
        for (const QString &name : names)
            loaded << d->findChild<QLineEdit *>(name)->text();
        notes = d->findChild<QPlainTextEdit *>("memoNotes")->toPlainText();
        ticked = d->findChild<QCheckBox *>("chkUseAsDefault")->isChecked();
        // Unticking the default leaves the table without one.
        d->findChild<QCheckBox *>("chkUseAsDefault")->setChecked(false);
        d->findChild<QPushButton *>("btnClose")->click();
    });
    form->btnEdit->click();
    QCOMPARE(title, editTitle);
    QStringList expected;
    for (const QString &name : names)
        expected << "v-" + name;
    QCOMPARE(loaded, expected);
    // The notes come back cut to their first 255 characters.
    QCOMPARE(notes, QString(255, 'n'));
    QVERIFY(ticked);
    QCOMPARE(DbRows::rows(QLatin1String(t.name), QLatin1String(t.text), flag, QLatin1String(t.key)),
             (QStringList{"Old Default", "v-txtCompanyName"}));
}

// Worked cases: with '.' as the decimal separator, "2,500.75" is stored as 2500.75 and "abc" as 0.
// With ',' as the decimal separator, "12,5" is stored as 12.5. An untouched field keeps 1250, even
// though it shows the grouped "1,250.00" or "1.250,00".
void TstLookupForms::deliveryChargePriceKeepsItsValue_data()
{
    QTest::addColumn<QString>("separators"); // decimal, then thousands
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("price");
    QTest::addRow("untouched grouped price") << ".," << "" << "1,250.00" << 1250.0;
    QTest::addRow("letters") << ".," << "abc" << "1,250.00" << 0.0;
    QTest::addRow("typed price") << ".," << "17.5" << "1,250.00" << 17.5;
    QTest::addRow("typed with grouping") << ".," << "2,500.75" << "1,250.00" << 2500.75;
    QTest::addRow("comma decimals, untouched") << ",." << "" << "1.250,00" << 1250.0;
    QTest::addRow("comma decimals, typed") << ",." << "12,5" << "1.250,00" << 12.5;
}

void TstLookupForms::deliveryChargePriceKeepsItsValue()
{
    QFETCH(QString, separators);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, price);
    // at(0) is the decimal separator and at(1) the thousands separator, matching the column's
    // order.
    App().DecimalSeparator = separators.at(0);
    App().ThousandSeparator = separators.at(1);
    DbRows::exec("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('EUR', 1)");
    DbRows::exec("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('GBP', 0)");
    // The charge uses GBP, which is not the default, so the dialog must show the stored currency
    // rather than the default EUR.
    DbRows::exec("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, DeliveryPriceCurrency) "
                 "values (1250, 'Pallet', 'GBP')");
    auto form = open(LookupTable::DeliveryCharges);
    QString shownPrice, shownCurrency, shownDescription;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *edit = d->findChild<QLineEdit *>("edDeliveryPrice");
        shownPrice = edit->text();
        shownCurrency = d->findChild<QComboBox *>("cboCurrencySymbol")->currentText();
        shownDescription = d->findChild<QLineEdit *>("edDeliveryPriceDescription")->text();
        if (!typed.isEmpty())
            edit->setText(typed);
        d->findChild<QPushButton *>("btnOk")->click();
    });
    form->btnEdit->click();
    QCOMPARE(shownPrice, shown);
    QCOMPARE(shownCurrency, QString("GBP"));
    QCOMPARE(shownDescription, QString("Pallet"));
    QVERIFY(messages_->messages.isEmpty());
    Query q(DbRows::db(), "select DeliveryPrice, DeliveryPriceCurrency from DeliveryPrices");
    QVERIFY(q.first());
    QCOMPARE(q.value("DeliveryPrice").toDouble(), price);
    QCOMPARE(q.text("DeliveryPriceCurrency"), QString("GBP"));
}

// A new charge starts at 0.00 with two decimals, from TotalsDP set in init. The default currency
// EUR is preselected and listed first, though USD was inserted first.
void TstLookupForms::newDeliveryChargeStartsWithTheDefaultCurrency()
{
    DbRows::exec("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('USD', 0)");
    DbRows::exec("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('EUR', 1)");
    auto form = open(LookupTable::DeliveryCharges);
    QString price, currency;
    QStringList symbols;
    TestSupport::onNextModal([&](QDialog *d) {
        price = d->findChild<QLineEdit *>("edDeliveryPrice")->text();
        auto *box = d->findChild<QComboBox *>("cboCurrencySymbol");
        currency = box->currentText();
        for (int i = 0; i < box->count(); ++i)
            symbols << box->itemText(i);
        d->findChild<QLineEdit *>("edDeliveryPriceDescription")->setText("Courier");
        d->findChild<QPushButton *>("btnOk")->click();
    });
    form->btnAdd->click();
    QCOMPARE(price, QString("0.00"));
    QCOMPARE(currency, QString("EUR"));
    QCOMPARE(symbols, (QStringList{"EUR", "USD"}));
    Query q(DbRows::db(), "select DeliveryPrice, DeliveryPriceDescription, DeliveryPriceCurrency from DeliveryPrices");
    QVERIFY(q.first());
    QCOMPARE(q.value("DeliveryPrice").toDouble(), 0.0);
    QCOMPARE(q.text("DeliveryPriceDescription"), QString("Courier"));
    QCOMPARE(q.text("DeliveryPriceCurrency"), QString("EUR"));
}

// Each item carries its row's key under Qt::UserRole, and its text is HTML. "<b>Sales</b>" was
// inserted second, so its key is 2. Its tags are shown as text, not applied.
void TstLookupForms::listShowsRowsAsHtmlWithTheirKeys()
{
    addRow(LookupTable::DepartmentCodes, "Stores");
    addRow(LookupTable::DepartmentCodes, "<b>Sales</b>");
    auto form = open(LookupTable::DepartmentCodes);
    QTreeWidget *tree = form->treeList;
    QCOMPARE(tree->objectName(), QString("treePrices"));
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->columnCount(), 2);
    QCOMPARE(tree->selectionMode(), QAbstractItemView::SingleSelection);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        QCOMPARE(item->data(0, Qt::UserRole).toInt(), form->rows().at(i).key);
        QVERIFY(item->text(0).startsWith("<html>"));
        // Fixed rows of 40 pixels.
        QCOMPARE(tree->visualItemRect(item).height(), 40);
    }
    // The user's text is shown, not obeyed.
    const int sales = indexOf(*form, "<b>Sales</b>");
    QCOMPARE(form->rows().at(sales).key, 2);
    QVERIFY(!tree->topLevelItem(sales)->text(0).contains("<b>"));

    // The gradient runs from left to right behind the rows.
    form->resize(865, 487);
    QTRY_COMPARE(form->size(), QSize(865, 487));
    const QImage shot = tree->viewport()->grab().toImage();
    const int y = shot.height() - 5;
    QCOMPARE(QColor(shot.pixel(1, y)).name(), QColor(216, 228, 248).name());
    const QColor right = shot.pixel(shot.width() - 2, y);
    QVERIFY2(qAbs(right.red() - 157) <= 3 && qAbs(right.green() - 185) <= 3 && qAbs(right.blue() - 235) <= 3,
             qPrintable(right.name()));
}

// The second column of the default row shows the marker in the current dictionary language. For
// currencies the marker is HTML set on a new line under the text.
void TstLookupForms::defaultRowMarkedInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<QString>("marker");
    QTest::addRow("English") << LanguageEnglish << LookupTable::DepartmentCodes << "Default";
    QTest::addRow("German") << 8 << LookupTable::DepartmentCodes << "Standard";
    QTest::addRow("German, under the text") << 8 << LookupTable::Currencies
                                            << "<html><br><font color=\"blue\"><strong>Standard</strong></font>";
    QTest::addRow("French") << 7 << LookupTable::DepartmentCodes << QString::fromUtf8("Par d\u00e9faut");
}

void TstLookupForms::defaultRowMarkedInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(LookupTable, table);
    QFETCH(QString, marker);
    addRow(table, "Alpha");
    const StoredTable t = storedTable(table);
    DbRows::exec(QStringLiteral("update %1 set %2 = 1")
                     .arg(QLatin1String(t.name), table == LookupTable::Currencies ? "CurrencyDefault" : "DepartmentCodeDefault"));
    // The language is switched before the form is built. It is set back before the QCOMPARE,
    // because a failing compare returns at once and would leave the language changed for later
    // tests.
    QVERIFY(SetDictionaryLanguage(language));
    auto form = open(table);
    // Guarded so that an empty tree gives an empty string instead of reading through a null item.
    const QString shown = form->treeList->topLevelItemCount() ? form->treeList->topLevelItem(0)->text(1) : QString();
    SetDictionaryLanguage(LanguageEnglish);
    QCOMPARE(shown, marker);
}

void TstLookupForms::everyInputIsLabelled_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addRow("delivery addresses") << LookupTable::DeliveryAddresses;
    QTest::addRow("delivery methods") << LookupTable::DeliveryMethods;
    QTest::addRow("department codes") << LookupTable::DepartmentCodes;
    QTest::addRow("payment methods") << LookupTable::PaymentMethods;
    QTest::addRow("delivery charges") << LookupTable::DeliveryCharges;
    QTest::addRow("currencies") << LookupTable::Currencies;
    QTest::addRow("order units") << LookupTable::OrderUnits;
}

// The descriptor returned by Lookup(table) supplies the caption, the edit dialog kind, its object
// name and its text label. Each Help click must raise exactly one message: the list form's makes
// one, the edit dialog's a second.
void TstLookupForms::everyInputIsLabelled()
{
    QFETCH(LookupTable, table);
    const LookupDescriptor &d = Lookup(table);
    auto form = open(table);
    TestSupport::verifyLabelled(form.get());
    QCOMPARE(form->lblFilter->buddy(), form->edCompanyFilter);
    QCOMPARE(form->edCompanyFilter->maxLength(), 254);
    QCOMPARE(form->windowTitle(), QString::fromUtf8(d.caption));
    QCOMPARE(form->findChild<QLabel *>("lblTitle")->text(), QString::fromUtf8(d.caption));
    QVERIFY(!form->findChild<QLabel *>("imgLogo")->pixmap().isNull());
    QCOMPARE(form->btnHelp->text(), QString("&Help"));
    QCOMPARE(form->btnClose->text(), QString("Close"));
    // Help opens the help file, or says why it cannot.
    form->btnHelp->click();
    QCOMPARE(messages_->messages.size(), 1);

    // The edit dialog is built directly for its kind, without going through the list.
    // TextAndDefault and LoadedText share the text dialog.
    std::unique_ptr<QDialog> edit;
    switch (d.editKind) {
    case LookupEditKind::Address: {
        auto dialog = std::make_unique<TfrmEditLookupAddress>(nullptr);
        dialog->setTable(table);
        edit = std::move(dialog);
        break;
    }
    case LookupEditKind::DeliveryCharge: {
        auto dialog = std::make_unique<TfrmEditDeliveryCharge>(nullptr);
        dialog->setTable(table);
        QCOMPARE(dialog->edDeliveryPrice->maxLength(), 10);
        QCOMPARE(dialog->edDeliveryPriceDescription->maxLength(), 50);
        edit = std::move(dialog);
        break;
    }
    case LookupEditKind::TextAndDefault:
    case LookupEditKind::LoadedText: {
        auto dialog = std::make_unique<TfrmEditLookupText>(nullptr);
        dialog->setTable(table);
        QCOMPARE(dialog->txtText->maxLength(), 50);
        QCOMPARE(dialog->lblText->text(), QString::fromUtf8(d.textLabel));
        edit = std::move(dialog);
        break;
    }
    }
    edit->show();
    QCOMPARE(edit->objectName(), QString::fromUtf8(d.editClass));
    TestSupport::verifyLabelled(edit.get());
    auto *help = edit->findChild<QPushButton *>("btnHelp");
    QCOMPARE(help->text(), QString("&Help"));
    help->click();
    QCOMPARE(messages_->messages.size(), 2);
    // Every line edit named txt… or ed… in any edit dialog accepts at most 255 characters.
    for (auto *e : edit->findChildren<QLineEdit *>())
        if (e->objectName().startsWith("txt") || e->objectName().startsWith("ed"))
            QVERIFY2(e->maxLength() <= 255, qPrintable(e->objectName()));
}

QTEST_MAIN(TstLookupForms)
#include "tst_lookupforms.moc"
