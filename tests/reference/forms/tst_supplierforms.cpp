// The supplier dialogs and the Suppliers window on a real database file:
// adding and editing a supplier with its details page, the notes kept as
// typed and written to the supplier's own row only, the refusals, the grid
// and deleting suppliers one and several at a time with their messages.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/displayformat.h"
#include "core/translation.h"
#include "reference/forms/managesuppliers.h"
#include "reference/forms/supplierdialogs.h"
#include "support/forms/fakereferencehost.h"
#include "support/dbrows.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/spokenlanguage.h"
#include "support/testdb.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

namespace {

using namespace DbRows;

// This question is asked at Finish when no address has been entered. The add tests and the
// edit-without-a-supplier test expect it.
const QString AddressQuestion =
    QStringLiteral("You have not entered your Supplier's address details.  Would you like to do that now?");

// Reads one column of the row with the given SupplierID as text. The placeholder returned when no
// row matches keeps a missing row from passing a check for an empty value. The column name is put
// into the SQL text, so only fixed names are passed.
QString column(int supplierID, const QString &name)
{
    Query q(db(), QStringLiteral("select %1 from Customers where SupplierID = :id").arg(name));
    q.bind(":id", supplierID);
    return q.first() ? q.text(name) : QStringLiteral("<no row>");
}

// Selects the grid rows first..last as the user would drag over them.
void selectRows(TfrmManageCustomers &form, int first, int last)
{
    // The current item is set first, clearing the old selection, then each row up to last is
    // selected. With first equal to last, exactly one row is selected.
    QTreeWidget *grid = form.sgrdCustomers;
    grid->clearSelection();
    grid->setCurrentItem(grid->topLevelItem(first), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (int row = first; row <= last; ++row)
        grid->topLevelItem(row)->setSelected(true);
}

// Grid rows are ordered by name, not by ID, so the row index is looked up from the ID stored under
// Qt::UserRole. Returns -1 when no row holds that ID.
int rowOf(TfrmManageCustomers &form, int supplierID)
{
    for (int row = 0; row < form.sgrdCustomers->topLevelItemCount(); ++row)
        if (form.sgrdCustomers->topLevelItem(row)->data(0, Qt::UserRole).toInt() == supplierID)
            return row;
    return -1;
}

} // namespace

// Each test runs on its own temporary database with empty tables, and records every message box
// instead of showing it. Answers are queued in answers and taken in order.
class TstSupplierForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyNameIsRefused_data();
    void emptyNameIsRefused();
    void notesTypedOnTheDetailsPageAreStoredWithTheNewSupplierOnly();
    void answeringYesToTheAddressQuestionOpensTheDetails();
    void detailsPageSplitsTheContact();
    void detailsPageStoresOnCloseAndEscOnly_data();
    void detailsPageStoresOnCloseAndEscOnly();
    void editDialogWritesItsOwnRow();
    void typedDiscountIsStoredAsMeant_data();
    void typedDiscountIsStoredAsMeant();
    void typedDiscountOutsideTheRangeIsRefused_data();
    void typedDiscountOutsideTheRangeIsRefused();
    void editDialogWithoutASupplierStoresNothing();
    void windowListsEverySupplierOnce();
    void unreadableListIsReported();
    void editRefreshesTheRow();
    void deleteOne_data();
    void deleteOne();
    void deleteSeveral_data();
    void deleteSeveral();
    void answeringNoDeletesNothing();
    void partsStillToComeAreDisabled();
    void reportSeamGetsTheListInOrder();
    void everyInputIsLabelled();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstSupplierForms::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    App().ModalDepth = 0;
    // The separators are fixed so that numbers shown and typed do not depend on the machine's
    // locale. The discount tests change the language through its own calls.
    App().DecimalSeparator = QLatin1Char('.');
    App().ThousandSeparator = QLatin1Char(',');
}

void TstSupplierForms::cleanup()
{
    // The message service is dropped before the database, the reverse of the order in which init
    // made them.
    messages_.reset();
    db_.reset();
}

void TstSupplierForms::emptyNameIsRefused_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addRow("add") << false;
    QTest::addRow("edit") << true;
}

void TstSupplierForms::emptyNameIsRefused()
{
    QFETCH(bool, edit);
    // One existing row gives the edit dialog something to load. In add mode it lets the count show
    // that no second row was written.
    exec("insert into Customers (SupplierID, CompanyName, SalesContact) values (1, 'Alder', 'Anna')");
    std::unique_ptr<TSupplierDialog> dialog;
    if (edit) {
        // Both dialogs are held through their common base, which gives the same fields and Finish
        // button to either case.
        auto *e = new TfrmEditACustomer(nullptr);
        e->LoadSupplier(1);
        dialog.reset(e);
    } else {
        dialog.reset(new TfrmAddACustomer(nullptr));
    }
    dialog->show();
    // The company name is cleared and the contact changed. After the refusal, the unchanged
    // SalesContact shows that even the edit dialog wrote nothing.
    dialog->edCompany->clear();
    dialog->edSalesContact->setText("Someone else");
    dialog->btnFinish->click();
    QCOMPARE(messages_->texts(), QStringList{"You must enter a Supplier Name to continue."});
    QVERIFY(dialog->isVisible());
    QCOMPARE(count("Customers"), 1);
    QCOMPARE(column(1, "SalesContact"), QStringLiteral("Anna"));
}

void TstSupplierForms::notesTypedOnTheDetailsPageAreStoredWithTheNewSupplierOnly()
{
    // A twin with the same company and contact keeps its own notes.
    exec("insert into Customers (SupplierID, CompanyName, SalesContact, Notes) "
         "values (1, 'Alder Components', 'Anna Birch', 'Twin notes')");
    // The notes contain double quotes, apostrophes, a double dash and a percent sign, all
    // characters that matter in SQL text; they must come back exactly as typed.
    const QString notes = QStringLiteral("Ask for \"Anna\"; it's O'Brien's desk -- 10% off");
    TfrmAddACustomer add(nullptr);
    add.show();
    add.edCompany->setText("Alder Components");
    add.edSalesContact->setText("Anna Birch");
    add.edAccountNumber->setText("ACC-2");
    add.edEmailAddress->setText("anna@alder.example");
    add.txtSupplierDiscount->setValue(2.5);
    QString page;
    // Registered before the click, because the details page opens modally inside it.
    TestSupport::onNextModal([&](QDialog *d) {
        page = d->objectName();
        auto *details = static_cast<TfrmExtraCustomerDetails *>(d);
        details->edAddress1->setText("1 Mill Lane");
        details->memoNotes->setPlainText(notes);
        details->btnClose->click();
    });
    add.btnSupplierDetails->click();
    QCOMPARE(page, QStringLiteral("TfrmExtraCustomerDetails"));
    // No address question follows, since Address1 was filled on the page; the empty message list
    // confirms this.
    add.btnFinish->click();

    QCOMPARE(add.result(), int(mrOk));
    // The new supplier gets ID 2 because ID 1 is the twin.
    QCOMPARE(add.NewSupplierID, 2);
    QCOMPARE(messages_->texts(), QStringList());
    QCOMPARE(column(2, "Notes"), notes);
    QCOMPARE(column(2, "Address1"), QStringLiteral("1 Mill Lane"));
    QCOMPARE(column(2, "AccountNumber"), QStringLiteral("ACC-2"));
    QCOMPARE(column(2, "Discount"), QStringLiteral("2.5"));
    // The contact was split when the page opened, and stored so.
    QCOMPARE(column(2, "FirstName") + "|" + column(2, "LastName"), QStringLiteral("Anna|Birch"));
    // The twin keeps its notes, so the save matched the new row by ID, not by company and contact.
    QCOMPARE(column(1, "Notes"), QStringLiteral("Twin notes"));
}

void TstSupplierForms::answeringYesToTheAddressQuestionOpensTheDetails()
{
    TfrmAddACustomer add(nullptr);
    add.show();
    add.edCompany->setText("Birch Office");
    // The queued Yes answers the address question raised by Finish, and that answer opens the
    // details page.
    messages_->answers << mrYes;
    TestSupport::onNextModal([](QDialog *d) {
        // Whatever is entered there, the supplier is saved afterwards.
        static_cast<TfrmExtraCustomerDetails *>(d)->edCity->setText("Ghent");
        static_cast<TfrmExtraCustomerDetails *>(d)->btnClose->click();
    });
    add.btnFinish->click();
    QCOMPARE(messages_->texts(), QStringList{AddressQuestion});
    // An information icon with Yes and No buttons.
    QCOMPARE(messages_->messages[0].icon, int(IconInformation));
    QCOMPARE(messages_->messages[0].buttons, int(ButtonYes | ButtonNo));
    QCOMPARE(add.result(), int(mrOk));
    // What was typed on the page opened by Yes is stored with the new row.
    QCOMPARE(column(add.NewSupplierID, "City"), QStringLiteral("Ghent"));
    QCOMPARE(column(add.NewSupplierID, "CompanyName"), QStringLiteral("Birch Office"));

    // No: stored at once without the address.
    TfrmAddACustomer second(nullptr);
    second.show();
    second.edCompany->setText("Cedar");
    // No stores the supplier at once. The count of 2 is Birch Office plus Cedar.
    messages_->answers << mrNo;
    second.btnFinish->click();
    QCOMPARE(second.result(), int(mrOk));
    QCOMPARE(count("Customers"), 2);
}

void TstSupplierForms::detailsPageSplitsTheContact()
{
    // Row 1 has empty first and last names, so its contact is split. Row 2 already has a first
    // name, so it keeps an empty last name and is not split.
    exec("insert into Customers (SupplierID, CompanyName, SalesContact, AccountNumber, EmailAddress, FirstName, "
         "LastName) values (1, 'Alder', 'Anna van Dijk', 'ACC-1', 'anna@alder.example', '', ''), "
         "(2, 'Birch', 'Bea Lee', '', '', 'Beatrice', '')");
    QStringList shown;
    // A new dialog and a new onNextModal for each ID, since each registration handles a single
    // modal.
    for (int id : {1, 2}) {
        TfrmEditACustomer edit(nullptr);
        edit.LoadSupplier(id);
        TestSupport::onNextModal([&](QDialog *d) {
            auto *page = static_cast<TfrmExtraCustomerDetails *>(d);
            // The fields are joined as first, last, the supplier, contact, account and email
            // labels, and the tab index. For example, "Anna van Dijk" splits at its first space
            // into Anna and "van Dijk", and the page opens on tab 0.
            shown << page->edFirstName->text() + "|" + page->edLastName->text() + "|"
                    + page->lblSupplier->text() + "|" + page->lblSalesContact->text() + "|"
                    + page->lblAccountNumber->text() + "|" + page->lblEmail->text() + "|"
                    + QString::number(page->pgcDetails->currentIndex());
            page->reject();
        });
        edit.btnSupplierDetails->click();
    }
    // A record that has a first or last name is not split.
    QCOMPARE(shown, (QStringList{"Anna|van Dijk|Alder|Anna van Dijk|ACC-1|anna@alder.example|0",
                                 "Beatrice||Birch|Bea Lee|||0"}));
}

void TstSupplierForms::detailsPageStoresOnCloseAndEscOnly_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stored");
    // Close and Esc keep the typed city in the edit dialog's record; the window's close box throws
    // it away.
    QTest::addRow("Close") << "close" << true;
    QTest::addRow("Esc") << "esc" << true;
    QTest::addRow("window close box") << "box" << false;
}

void TstSupplierForms::detailsPageStoresOnCloseAndEscOnly()
{
    QFETCH(QString, how);
    QFETCH(bool, stored);
    exec("insert into Customers (SupplierID, CompanyName, SalesContact, City) values (1, 'Alder', 'Anna Birch', 'Leeds')");
    TfrmEditACustomer edit(nullptr);
    edit.LoadSupplier(1);
    TestSupport::onNextModal([&](QDialog *d) {
        auto *page = static_cast<TfrmExtraCustomerDetails *>(d);
        page->edCity->setText("York");
        if (how == "close")
            page->btnClose->click();
        else if (how == "esc")
            QTest::keyClick(page, Qt::Key_Escape);
        else
            page->close();
    });
    edit.btnSupplierDetails->click();
    // Reads the dialog's in-memory record rather than the database, since Finish is never clicked.
    QCOMPARE(edit.record().City, stored ? QStringLiteral("York") : QStringLiteral("Leeds"));
    // The name split of the opening stays in any case.
    QCOMPARE(edit.record().FirstName, QStringLiteral("Anna"));
}

void TstSupplierForms::editDialogWritesItsOwnRow()
{
    // Two rows with the same company and contact but different notes, addresses and discounts, so
    // a write that matched by name would show up.
    exec("insert into Customers (SupplierID, CompanyName, SalesContact, Notes, Address1, Discount) values "
         "(1, 'Alder', 'Anna', 'First twin', '1 Mill Lane', 0), (2, 'Alder', 'Anna', 'Second twin', '2 Mill Lane', 5)");
    TfrmEditACustomer edit(nullptr);
    // Loading row 2 shows its own discount of 5, not the twin's 0.
    edit.LoadSupplier(2);
    edit.show();
    QCOMPARE(edit.edCompany->text(), QStringLiteral("Alder"));
    QCOMPARE(edit.txtSupplierDiscount->value(), 5.0);
    // The edit dialog labels the name "Supplier", where the add dialog says "Supplier Name".
    QCOMPARE(edit.lblCompany->text(), QStringLiteral("Supplier"));
    TestSupport::onNextModal([](QDialog *d) {
        static_cast<TfrmExtraCustomerDetails *>(d)->memoNotes->setPlainText("Changed \"quoted\" 'notes'");
        static_cast<TfrmExtraCustomerDetails *>(d)->btnClose->click();
    });
    edit.btnSupplierDetails->click();
    // The email is changed after the details page has closed, so both the page's edits and the
    // dialog's own fields reach the one row.
    edit.edEmailAddress->setText("sales@alder.example");
    edit.btnFinish->click();
    QCOMPARE(edit.result(), int(mrOk));
    QCOMPARE(messages_->texts(), QStringList());
    QCOMPARE(column(2, "Notes"), QStringLiteral("Changed \"quoted\" 'notes'"));
    QCOMPARE(column(2, "EmailAddress"), QStringLiteral("sales@alder.example"));
    // Row 1 keeps its notes and an empty email.
    QCOMPARE(column(1, "Notes"), QStringLiteral("First twin"));
    QCOMPARE(column(1, "EmailAddress"), QString());
}

void TstSupplierForms::typedDiscountIsStoredAsMeant_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const int German = 8;
    const int French = 7;
    // A decimal comma and a decimal point are each accepted in every language. The stored text
    // always uses a point: German "7,25" becomes 7.25, and so does English "7,25".
    QTest::addRow("English, its own form") << int(LanguageEnglish) << "12.75" << "12.75";
    QTest::addRow("English, a decimal comma") << int(LanguageEnglish) << "7,25" << "7.25";
    QTest::addRow("German, its own form") << German << "7,25" << "7.25";
    QTest::addRow("German, a decimal point") << German << "12.75" << "12.75";
    QTest::addRow("French, its own form") << French << "2,5" << "2.5";
    QTest::addRow("French, a decimal point") << French << "2.5" << "2.5";
}

// The discount box reads what is typed as every number of the program is
// read, and the form it shows again as the same discount.
void TstSupplierForms::typedDiscountIsStoredAsMeant()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Language and number format are switched together. The scope guard restores English even when
    // a failed QCOMPARE returns early, so later tests are not affected.
    QVERIFY(SetDictionaryLanguage(language));
    ApplyLanguageNumbers();
    auto english = qScopeGuard([] {
        SetDictionaryLanguage(LanguageEnglish);
        ApplyLanguageNumbers();
    });
    TfrmAddACustomer add(nullptr);
    add.show();
    add.edCompany->setText("Alder Components");
    // Focus plus select-all makes the typed text replace the box's value instead of adding to it.
    add.txtSupplierDiscount->setFocus();
    add.txtSupplierDiscount->selectAll();
    QTest::keyClicks(add.txtSupplierDiscount, typed);
    // No address is given, so Finish asks the address question, and this No lets it store.
    messages_->answers << mrNo;
    add.btnFinish->click();
    QCOMPARE(add.result(), int(mrOk));
    QCOMPARE(column(add.NewSupplierID, "Discount"), stored);

    TfrmEditACustomer edit(nullptr);
    edit.LoadSupplier(add.NewSupplierID);
    edit.show();
    // The text the edit dialog shows is typed back in unchanged. It must store the same value, so
    // the shown form reads back as the same discount.
    const QString shown = edit.txtSupplierDiscount->text();
    edit.txtSupplierDiscount->setFocus();
    edit.txtSupplierDiscount->selectAll();
    QTest::keyClicks(edit.txtSupplierDiscount, shown);
    // The edit dialog asks the address question too, since the row has no address.
    messages_->answers << mrNo;
    edit.btnFinish->click();
    QCOMPARE(edit.result(), int(mrOk));
    QCOMPARE(column(add.NewSupplierID, "Discount"), stored);
}

void TstSupplierForms::typedDiscountOutsideTheRangeIsRefused_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    const int German = 8;
    const int French = 7;
    const QString english = QStringLiteral("Please enter a number between 0 and 100.");
    // Every row is above 100 once read. The English rows show that both grouped forms are refused
    // in English, and the German and French rows expect the message in that language.
    QTest::addRow("English, German form") << int(LanguageEnglish) << "1.234,5" << english;
    QTest::addRow("English, its own form") << int(LanguageEnglish) << "1,234.5" << english;
    QTest::addRow("English, above 100") << int(LanguageEnglish) << "150" << english;
    QTest::addRow("German, its own form") << German << "1.234,5"
                                          << QStringLiteral("Bitte geben Sie eine Zahl zwischen 0 und 100 ein.");
    QTest::addRow("French, its own form") << French << "1 234,5"
                                          << QStringLiteral("Veuillez saisir un nombre compris entre 0 et 100.");
}

// A discount typed outside 0 to 100 is refused at Finish, never stored as the
// number that was valid on the way ("1.234,5" is not 1.23 %); the box keeps
// the text, with the focus, to be corrected in place.
void TstSupplierForms::typedDiscountOutsideTheRangeIsRefused()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    // The test goes on only when the language was actually chosen.
    const SpokenLanguage speaking(language);
    QVERIFY(speaking.chosen);
    exec("insert into Customers (SupplierID, CompanyName, Address1, Discount) values (1, 'Alder', '1 Mill Lane', 5)");
    const int id = 1;

    TfrmEditACustomer edit(nullptr);
    edit.LoadSupplier(id);
    edit.show();
    // The window must be active for setFocus to take effect and for hasFocus to be checked at the
    // end.
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QDoubleSpinBox *box = edit.txtSupplierDiscount;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    edit.btnFinish->click();
    QCOMPARE(messages_->texts(), QStringList{told});
    QVERIFY(edit.isVisible());
    // A result of 0 means the dialog was neither accepted nor closed.
    QCOMPARE(edit.result(), 0);
    QCOMPARE(column(id, "Discount"), QStringLiteral("5"));
    QCOMPARE(box->text(), typed);
    QVERIFY(box->hasFocus());

    // Mended in place, it is stored.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12"));
    edit.btnFinish->click();
    QCOMPARE(edit.result(), int(mrOk));
    QCOMPARE(column(id, "Discount"), QStringLiteral("12"));
    // Still just the one refusal: the row has Address1, so the second Finish asked nothing.
    QCOMPARE(messages_->texts(), QStringList{told});
}

void TstSupplierForms::editDialogWithoutASupplierStoresNothing()
{
    // No supplier is loaded. Finish still asks the address question, then stores nothing and keeps
    // the dialog open.
    TfrmEditACustomer edit(nullptr);
    edit.show();
    edit.edCompany->setText("Nobody");
    messages_->answers << mrNo;
    edit.btnFinish->click();
    QVERIFY(edit.isVisible());
    QCOMPARE(messages_->texts(), QStringList{AddressQuestion});
    QCOMPARE(count("Customers"), 0);
}

void TstSupplierForms::windowListsEverySupplierOnce()
{
    // Cedar has ID 1 and Alder ID 2. The grid orders by name, so row 0 holds ID 2.
    exec("insert into Customers (SupplierID, CompanyName, SalesContact) values (1, 'Cedar', 'Cy'), (2, 'Alder', 'Al')");
    TfrmManageCustomers form(nullptr);
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Manage Suppliers"));
    QCOMPARE(form.sgrdCustomers->topLevelItemCount(), 2);
    QCOMPARE(form.tblnkTotalCustomers->text(), QStringLiteral("2 Total Suppliers"));
    QCOMPARE(form.sgrdCustomers->headerItem()->text(0), QStringLiteral("Supplier"));
    QCOMPARE(form.sgrdCustomers->headerItem()->text(1), QStringLiteral("Details"));
    QCOMPARE(form.sgrdCustomers->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 2);
    // The cell is HTML: the name in bold, with the contact and the account placeholder in grey on
    // their own lines.
    QCOMPARE(form.sgrdCustomers->topLevelItem(0)->text(0),
             QStringLiteral("<html><b>Alder</b><br><font color=\"#666666\">Al</font><br>"
                            "<font color=\"#666666\">No Account Number entered</font></html>"));
    // changedData stays false until something is stored through the window.
    QVERIFY(!form.changedData());

    // The No is queued before the trigger and used by the add dialog's address question while that
    // dialog is open.
    messages_->answers << mrNo; // no address now
    TestSupport::onNextModal([](QDialog *d) {
        auto *add = static_cast<TfrmAddACustomer *>(d);
        add->edCompany->setText("Birch");
        add->btnFinish->click();
    });
    form.tbiAddCustomer->trigger();
    QCOMPARE(form.sgrdCustomers->topLevelItemCount(), 3);
    QCOMPARE(form.tblnkTotalCustomers->text(), QStringLiteral("3 Total Suppliers"));
    QStringList ids;
    for (int row = 0; row < 3; ++row)
        ids << form.sgrdCustomers->topLevelItem(row)->data(0, Qt::UserRole).toString();
    // Birch gets ID 3 and sits between Alder and Cedar by name.
    QCOMPARE(ids, (QStringList{"2", "3", "1"}));
    QCOMPARE(form.suppliers().size(), 3);
    QVERIFY(form.changedData());

    // Cancel stores nothing and reads nothing again.
    TestSupport::onNextModal([](QDialog *d) { d->findChild<QPushButton *>("btnCancel")->click(); });
    form.tbiAddCustomer->trigger();
    QCOMPARE(count("Customers"), 3);
    QCOMPARE(form.sgrdCustomers->topLevelItemCount(), 3);
}

void TstSupplierForms::unreadableListIsReported()
{
    // The table is gone, which is no damage of the file: the window says so
    // itself and stays open.
    exec("drop table Customers");
    TfrmManageCustomers form(nullptr);
    form.show();
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while processing your Suppliers' Details."});
    QVERIFY(form.isVisible());
    // With nothing read, the total shows 0.
    QCOMPARE(form.tblnkTotalCustomers->text(), QStringLiteral("0 Total Suppliers"));
}

void TstSupplierForms::editRefreshesTheRow()
{
    exec("insert into Customers (SupplierID, CompanyName, SalesContact, Address1) values (1, 'Alder', 'Al', 'x'), "
         "(2, 'Birch', 'Bea', 'y')");
    TfrmManageCustomers form(nullptr);
    form.show();
    // Row 1 is Birch (ID 2).
    selectRows(form, 1, 1);
    QString shown;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *edit = static_cast<TfrmEditACustomer *>(d);
        shown = edit->edCompany->text();
        // A contact containing markup, to check that the HTML cell escapes it.
        edit->edSalesContact->setText("Beatrice <b>Lee</b>");
        edit->btnFinish->click();
    });
    form.tbiEditCustomer->trigger();
    QCOMPARE(shown, QStringLiteral("Birch"));
    QCOMPARE(column(2, "SalesContact"), QStringLiteral("Beatrice <b>Lee</b>"));
    // The window's own list of suppliers is updated in place, in the same position.
    QCOMPARE(form.suppliers().at(1).SalesContact, QStringLiteral("Beatrice <b>Lee</b>"));
    // The tags appear escaped, so the cell shows them as text rather than as bold.
    QVERIFY2(form.sgrdCustomers->topLevelItem(1)->text(0).contains("Beatrice &lt;b&gt;Lee&lt;/b&gt;"),
             qPrintable(form.sgrdCustomers->topLevelItem(1)->text(0)));
    QVERIFY(form.changedData());
}

void TstSupplierForms::deleteOne_data()
{
    QTest::addColumn<int>("supplierID");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("rowsLeft");
    // The question comes first; then either the in-use warning or the confirmation.
    const QString question = QStringLiteral("Do you wish to delete the currently selected Supplier?");
    const QString inUse = QStringLiteral(
        "This Supplier is being used for one or more Order(s) or Product(s) and cannot be deleted.\n\n"
        "To delete this Supplier, please remove any Orders or Products to which the Supplier is allocated first.");
    // Supplier 1 has an order, 2 has a product and 3 has neither. Three rows left means the
    // supplier was kept.
    QTest::addRow("used by an order") << 1 << QStringList{question, inUse} << 3;
    QTest::addRow("used by a product") << 2 << QStringList{question, inUse} << 3;
    QTest::addRow("free") << 3 << QStringList{question, "The currently selected Supplier has been deleted."} << 2;
}

void TstSupplierForms::deleteOne()
{
    QFETCH(int, supplierID);
    QFETCH(QStringList, messages);
    QFETCH(int, rowsLeft);
    exec("insert into Customers (SupplierID, CompanyName) values (1, 'Alder'), (2, 'Birch'), (3, 'Cedar')");
    exec("insert into SupplierOrders (SupplierID, PurchaseOrderNo) values (1, 'PO-1')");
    exec("insert into Products (SupplierID, Description) values (2, 'Paper')");
    TfrmManageCustomers form(nullptr);
    form.show();
    // rowOf turns the ID into its grid row, so exactly that supplier is selected.
    selectRows(form, rowOf(form, supplierID), rowOf(form, supplierID));
    form.tbiDeleteCustomers->trigger();
    QCOMPARE(messages_->texts(), messages);
    QCOMPARE(messages_->messages[0].icon, int(IconQuestion));
    QCOMPARE(messages_->messages[0].buttons, int(ButtonYes | ButtonNo));
    // The warning icon is checked only when the supplier was kept.
    if (rowsLeft == 3)
        QCOMPARE(messages_->messages[1].icon, int(IconWarning));
    QCOMPARE(count("Customers"), rowsLeft);
    QCOMPARE(form.sgrdCustomers->topLevelItemCount(), rowsLeft);
    QCOMPARE(form.tblnkTotalCustomers->text(), QString::number(rowsLeft) + " Total Suppliers");
    // The window counts as changed only when a row was really deleted.
    QCOMPARE(form.changedData(), rowsLeft == 2);
}

void TstSupplierForms::deleteSeveral_data()
{
    // Alder, Birch, Cedar, Dogwood, Elm and Fir; Birch has an order, Dogwood
    // a product.
    QTest::addColumn<int>("ordered"); // a supplier given an order besides (0: none)
    QTest::addColumn<int>("first");   // the rows selected
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("left");
    const QString kept = "These Suppliers are being used for one or more Order(s) or Product(s) and have been kept:\n";
    const QString advice = "To delete them, please remove any Orders or Products to which they are allocated first.";
    // Rows 1 to 3 are Birch, Cedar and Dogwood. Only Cedar is free, so it is listed as deleted,
    // then the two kept ones, then the advice.
    QTest::addRow("some in use") << 0 << 1 << 3
                                 << "These Suppliers have been deleted:\nCedar\n\n" + kept + "Birch\nDogwood\n\n"
                                        + advice
                                 << QStringList{"Alder", "Birch", "Dogwood", "Elm", "Fir"};
    // Giving Cedar an order as well means none of the three goes, so the message opens with
    // "None".
    QTest::addRow("all in use") << 3 << 1 << 3
                                << "None of the selected Suppliers has been deleted.\n\n" + kept
                                       + "Birch\nCedar\nDogwood\n\n" + advice
                                << QStringList{"Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir"};
    // Rows 4 and 5 are Elm and Fir, neither used, so only the short confirmation is given.
    QTest::addRow("none in use") << 0 << 4 << 5 << "The selected Suppliers have been deleted."
                                 << QStringList{"Alder", "Birch", "Cedar", "Dogwood"};
}

void TstSupplierForms::deleteSeveral()
{
    QFETCH(int, ordered);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, told);
    QFETCH(QStringList, left);
    exec("insert into Customers (SupplierID, CompanyName) values (1, 'Alder'), (2, 'Birch'), (3, 'Cedar'), "
         "(4, 'Dogwood'), (5, 'Elm'), (6, 'Fir')");
    exec("insert into SupplierOrders (SupplierID, PurchaseOrderNo) values (2, 'PO-1')");
    exec("insert into Products (SupplierID, Description) values (4, 'Paper')");
    // A value of 0 adds no extra order.
    if (ordered)
        exec(QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo) values (%1, 'PO-2')").arg(ordered));
    TfrmManageCustomers form(nullptr);
    form.show();
    selectRows(form, first, last);
    form.tbiDeleteCustomers->trigger();
    // Asked once, told once: what went, what stayed and why.
    QCOMPARE(messages_->texts(),
             (QStringList{QStringLiteral("Do you wish to delete the %1 selected Suppliers?").arg(last - first + 1), told}));
    // More than four left means something was kept, and only then is the warning icon expected.
    if (left.size() > 4)
        QCOMPARE(messages_->messages[1].icon, int(IconWarning));
    QCOMPARE(texts("Customers", "CompanyName", "SupplierID"), left);
    QCOMPARE(form.sgrdCustomers->topLevelItemCount(), left.size());
    QCOMPARE(form.tblnkTotalCustomers->text(), QString::number(left.size()) + " Total Suppliers");
    // The window counts as changed when fewer than the six rows remain.
    QCOMPARE(form.changedData(), left.size() < 6);
}

void TstSupplierForms::answeringNoDeletesNothing()
{
    exec("insert into Customers (SupplierID, CompanyName) values (1, 'Alder'), (2, 'Birch')");
    TfrmManageCustomers form(nullptr);
    form.show();
    selectRows(form, 0, 1);
    // This No answers the delete question, so both rows stay.
    messages_->answers << mrNo;
    form.tbiDeleteCustomers->trigger();
    QCOMPARE(messages_->texts(), QStringList{"Do you wish to delete the 2 selected Suppliers?"});
    QCOMPARE(count("Customers"), 2);
    // Nothing selected: nothing to do, nothing asked.
    form.sgrdCustomers->clearSelection();
    form.tbiDeleteCustomers->trigger();
    form.tbiEditCustomer->trigger();
    QCOMPARE(messages_->messages.size(), 1);
}

void TstSupplierForms::partsStillToComeAreDisabled()
{
    TfrmManageCustomers form(nullptr);
    form.show();
    // Without services, the import, TBXItem1, print and preview actions are disabled, while adding
    // still works.
    for (QAction *a : {form.tbiImportCustomers, form.TBXItem1, form.tbiPrintCustomerList, form.tbiPreviewCustomerList})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(form.tbiAddCustomer->isEnabled());

    int imports = 0, exports = 0;
    // The services are set before show, and the import action is enabled then. The import callback
    // gets a real owner widget and writes a row.
    FakeReferenceServices services;
    services.import = [&](QWidget *owner) {
        ++imports;
        QVERIFY(owner);
        exec("insert into Customers (CompanyName) values ('Imported')");
    };
    services.exportRecords_ = [&](QWidget *) { ++exports; };
    TfrmManageCustomers withSeams(nullptr);
    withSeams.setServices(services);
    withSeams.show();
    QVERIFY(withSeams.tbiImportCustomers->isEnabled());
    withSeams.tbiImportCustomers->trigger();
    // TBXItem1 reaches the export callback.
    withSeams.TBXItem1->trigger();
    QCOMPARE(imports, 1);
    QCOMPARE(exports, 1);
    // What the import stored is listed.
    QCOMPARE(withSeams.sgrdCustomers->topLevelItemCount(), 1);
    QVERIFY(withSeams.changedData());
}

void TstSupplierForms::reportSeamGetsTheListInOrder()
{
    QStringList printed;
    FakeReferenceServices services;
    // Records each call as a line naming the mode and the company names in the order received.
    services.supplierList = [&](QWidget *, const QList<TSupplier> &suppliers, bool preview) {
        QStringList names;
        for (const TSupplier &s : suppliers)
            names << s.CompanyName;
        printed << (preview ? "preview: " : "print: ") + names.join(", ");
    };
    {
        TfrmManageCustomers empty(nullptr);
        empty.setServices(services);
        empty.show();
        empty.tbiPrintCustomerList->trigger();
        QCOMPARE(messages_->texts(), QStringList{"Please enter at least one Supplier before attempting to Print or Preview."});
        QVERIFY(printed.isEmpty());
    }
    // Inserted as Cedar then Alder without IDs; the service gets them ordered by name.
    exec("insert into Customers (CompanyName) values ('Cedar'), ('Alder')");
    TfrmManageCustomers form(nullptr);
    form.setServices(services);
    form.show();
    form.tbiPreviewCustomerList->trigger();
    form.tbiPrintCustomerList->trigger();
    QCOMPARE(printed, (QStringList{"preview: Alder, Cedar", "print: Alder, Cedar"}));
}

void TstSupplierForms::everyInputIsLabelled()
{
    TfrmAddACustomer add(nullptr);
    add.show();
    TestSupport::verifyLabelled(&add);
    QCOMPARE(add.windowTitle(), QStringLiteral("Add a new Supplier"));
    QCOMPARE(add.lblCompany->text(), QStringLiteral("Supplier Name"));
    // Two decimals and a minimum of 0; values above 100 are handled in
    // typedDiscountOutsideTheRangeIsRefused.
    QCOMPARE(add.txtSupplierDiscount->decimals(), 2);
    QCOMPARE(add.txtSupplierDiscount->minimum(), 0.0);
    TfrmEditACustomer edit(nullptr);
    edit.show();
    TestSupport::verifyLabelled(&edit);
    QCOMPARE(edit.windowTitle(), QStringLiteral("Edit an existing Supplier"));
    TfrmExtraCustomerDetails details(nullptr);
    details.show();
    TestSupport::verifyLabelled(&details);
    QCOMPARE(details.windowTitle(), QStringLiteral("Address & Other Details"));
    // Every line edit on the details page is limited to 255 characters.
    for (QLineEdit *e : details.findChildren<QLineEdit *>())
        QCOMPARE(e->maxLength(), 255);
    TfrmManageCustomers form(nullptr);
    form.show();
    // Each toolbar action is either a separator or has text, and each push button has text.
    for (QAction *a : form.tbCustomers->actions())
        QVERIFY(a->isSeparator() || !a->text().isEmpty());
    for (auto *b : form.findChildren<QPushButton *>())
        QVERIFY(!b->text().isEmpty());
}

QTEST_MAIN(TstSupplierForms)
#include "tst_supplierforms.moc"
