/*
 * Builds the supplier add and edit dialogs and the details page they open. The base dialog holds
 * one TSupplier record_; its five fields are read into it by readEdits and shown from it by
 * showRecord. The details page edits the rest of that same record through a pointer and writes
 * back when it closes with Close or Esc. Finish takes the typed numbers, requires a name and
 * offers the details page when Address1 is empty. Then save runs: the add form inserts and keeps
 * the new key, and the edit form updates the row of its SupplierID.
 */
#include "reference/forms/supplierdialogs.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/numberinput.h"
#include "core/messages.h"
#include "reference/forms/lookupformparts.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using LookupFormParts::labelFor;
using LookupFormParts::text;

namespace {

// The field length shared by every text field here and by the notes limit.
constexpr int TextLength = 255;

QLineEdit *lineEdit(const char *name, QWidget *parent)
{
    return FormParts::lineEdit(name, TextLength, parent);
}

// Header on top, the content, the buttons at the bottom (help on the left).
void layOut(QDialog *dialog, const QString &title, QWidget *content, QPushButton *help,
            std::initializer_list<QPushButton *> right)
{
    // Buttons passed in right follow the stretch in the order given, so they sit at the right
    // edge.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    for (QPushButton *b : right)
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(LookupFormParts::headerPanel(dialog, title));
    layout->addWidget(content, 1);
    layout->addLayout(buttons);
    dialog->setWindowTitle(title);
}

} // namespace

// -- the details page -------------------------------------------------------------

TfrmExtraCustomerDetails::TfrmExtraCustomerDetails(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmExtraCustomerDetails"));
    auto *content = new QWidget(this);

    grpSupplierInformation = new QGroupBox(text("Supplier Information"), content);
    // The labels show their text plainly, so a stored value with markup characters appears as
    // typed.
    auto info = [this](const char *name) {
        auto *l = new QLabel(grpSupplierInformation);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    lblSalesContact = info("lblSalesContact");
    lblSupplier = info("lblSupplier");
    lblAccountNumber = info("lblAccountNumber");
    lblEmail = info("lblEmail");
    auto *infoForm = new QFormLayout(grpSupplierInformation);
    infoForm->addRow(text("Supplier:"), lblSupplier);
    infoForm->addRow(text("Sales Contact:"), lblSalesContact);
    infoForm->addRow(text("Account Number:"), lblAccountNumber);
    infoForm->addRow(text("Email Address:"), lblEmail);

    pgcDetails = new QTabWidget(content);
    pgcDetails->setObjectName(QStringLiteral("pgcDetails"));
    auto *namePage = new QWidget(pgcDetails);
    edTitle = lineEdit("edTitle", namePage);
    edFirstName = lineEdit("edFirstName", namePage);
    edLastName = lineEdit("edLastName", namePage);
    edAddress1 = lineEdit("edAddress1", namePage);
    edAddress2 = lineEdit("edAddress2", namePage);
    edAddress3 = lineEdit("edAddress3", namePage);
    edCity = lineEdit("edCity", namePage);
    edRegion = lineEdit("edRegion", namePage);
    edPostalCode = lineEdit("edPostalCode", namePage);
    edCountry = lineEdit("edCountry", namePage);
    auto *nameForm = new QFormLayout(namePage);
    nameForm->addRow(labelFor(text("Title"), edTitle, namePage), edTitle);
    nameForm->addRow(labelFor(text("First Name"), edFirstName, namePage), edFirstName);
    nameForm->addRow(labelFor(text("Last Name"), edLastName, namePage), edLastName);
    nameForm->addRow(labelFor(text("Address"), edAddress1, namePage), edAddress1);
    nameForm->addRow(labelFor(text("Address Line 2"), edAddress2, namePage), edAddress2);
    nameForm->addRow(labelFor(text("Address Line 3"), edAddress3, namePage), edAddress3);
    nameForm->addRow(labelFor(text("City"), edCity, namePage), edCity);
    nameForm->addRow(labelFor(text("State / Region"), edRegion, namePage), edRegion);
    nameForm->addRow(labelFor(text("Postal Code / Zip"), edPostalCode, namePage), edPostalCode);
    nameForm->addRow(labelFor(text("Country"), edCountry, namePage), edCountry);
    // "&&" shows a single ampersand in the tab title rather than marking a shortcut.
    pgcDetails->addTab(namePage, text("Name && Address"));

    auto *numbersPage = new QWidget(pgcDetails);
    edWorkNumber = lineEdit("edWorkNumber", numbersPage);
    edWorkExtension = lineEdit("edWorkExtension", numbersPage);
    edHomeNumber = lineEdit("edHomeNumber", numbersPage);
    edMobileNumber = lineEdit("edMobileNumber", numbersPage);
    edFaxNumber = lineEdit("edFaxNumber", numbersPage);
    edWebSite = lineEdit("edWebSite", numbersPage);
    edVATNumber = lineEdit("edVATNumber", numbersPage);
    edSupplierNumber = lineEdit("edSupplierNumber", numbersPage);
    auto *numbersForm = new QFormLayout(numbersPage);
    numbersForm->addRow(labelFor(text("Work Phone Number"), edWorkNumber, numbersPage), edWorkNumber);
    numbersForm->addRow(labelFor(text("Work Extension"), edWorkExtension, numbersPage), edWorkExtension);
    numbersForm->addRow(labelFor(text("Home Phone Number"), edHomeNumber, numbersPage), edHomeNumber);
    numbersForm->addRow(labelFor(text("Mobile Phone Number"), edMobileNumber, numbersPage), edMobileNumber);
    numbersForm->addRow(labelFor(text("Work Fax Number"), edFaxNumber, numbersPage), edFaxNumber);
    numbersForm->addRow(labelFor(text("Web Site"), edWebSite, numbersPage), edWebSite);
    numbersForm->addRow(labelFor(text("Tax / VAT Number"), edVATNumber, numbersPage), edVATNumber);
    numbersForm->addRow(labelFor(text("Supplier Number"), edSupplierNumber, numbersPage), edSupplierNumber);
    pgcDetails->addTab(numbersPage, text("Contact Numbers && Other Information"));

    auto *notesPage = new QWidget(pgcDetails);
    memoNotes = new QPlainTextEdit(notesPage);
    memoNotes->setObjectName(QStringLiteral("memoNotes"));
    // Tab leaves the notes, as it leaves every other field of the window.
    memoNotes->setTabChangesFocus(true);
    // The vertical scroll bar is always shown.
    memoNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *notesLayout = new QVBoxLayout(notesPage);
    notesLayout->addWidget(labelFor(text("Notes"), memoNotes, notesPage));
    notesLayout->addWidget(memoNotes);
    pgcDetails->addTab(notesPage, text("Notes"));
    // The memo holds what its column holds.
    connect(memoNotes, &QPlainTextEdit::textChanged, this, [this] {
        const QString notes = memoNotes->toPlainText();
        // Example: pasting 300 characters keeps the first 255.
        if (notes.size() <= TextLength)
            return;
        // The blocker stops setPlainText from firing textChanged back into this handler.
        const QSignalBlocker block(memoNotes);
        memoNotes->setPlainText(notes.left(TextLength));
        // setPlainText puts the cursor at the start, so it is moved back to the end where typing
        // went on.
        memoNotes->moveCursor(QTextCursor::End);
    });

    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(grpSupplierInformation);
    contentLayout->addWidget(pgcDetails, 1);

    btnHelp = LookupFormParts::button(text("&Help"), "btnHelp", this);
    btnClose = LookupFormParts::button(text("Close"), "btnClose", this);
    btnClose->setDefault(true);
    // The same title goes to the header panel and to the window title.
    layOut(this, text("Address & Other Details"), content, btnHelp, {btnClose});

    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnClose, &QPushButton::clicked, this, &TfrmExtraCustomerDetails::btnCloseClick);
}

void TfrmExtraCustomerDetails::LoadSupplierDetails(TSupplier &record)
{
    // The page keeps a pointer to the caller's record and writes into it later, so that record
    // must outlive the page; the base dialog passes its own record_.
    record_ = &record;
    // Called before any field is filled, so the fields show the record as that call leaves it.
    SplitContactName(record);
    edTitle->setText(record.Title);
    edFirstName->setText(record.FirstName);
    edLastName->setText(record.LastName);
    edAddress1->setText(record.Address1);
    edAddress2->setText(record.Address2);
    edAddress3->setText(record.Address3);
    edCity->setText(record.City);
    edRegion->setText(record.Region);
    edPostalCode->setText(record.PostalCode);
    edCountry->setText(record.Country);
    edWorkNumber->setText(record.WorkPhone);
    edWorkExtension->setText(record.WorkExtension);
    edHomeNumber->setText(record.HomePhone);
    edMobileNumber->setText(record.MobilePhone);
    edFaxNumber->setText(record.FaxNumber);
    edWebSite->setText(record.WebSite);
    edVATNumber->setText(record.VATNumber);
    edSupplierNumber->setText(record.SupplierNumber);
    memoNotes->setPlainText(record.Notes);
    lblSalesContact->setText(record.SalesContact);
    lblSupplier->setText(record.CompanyName);
    lblAccountNumber->setText(record.AccountNumber);
    lblEmail->setText(record.EmailAddress);
    // The page always opens on the name and address tab.
    pgcDetails->setCurrentIndex(0);
}

void TfrmExtraCustomerDetails::StoreSupplierDetails()
{
    // Without a record loaded, closing stores nothing.
    if (!record_)
        return;
    TSupplier &r = *record_;
    r.Title = edTitle->text();
    r.FirstName = edFirstName->text();
    r.LastName = edLastName->text();
    r.Address1 = edAddress1->text();
    r.Address2 = edAddress2->text();
    r.Address3 = edAddress3->text();
    r.City = edCity->text();
    r.Region = edRegion->text();
    r.PostalCode = edPostalCode->text();
    r.Country = edCountry->text();
    r.WorkPhone = edWorkNumber->text();
    r.WorkExtension = edWorkExtension->text();
    r.HomePhone = edHomeNumber->text();
    r.MobilePhone = edMobileNumber->text();
    r.FaxNumber = edFaxNumber->text();
    r.WebSite = edWebSite->text();
    r.VATNumber = edVATNumber->text();
    r.SupplierNumber = edSupplierNumber->text();
    // Truncated again, so the stored notes never exceed TextLength even when set without typing.
    r.Notes = memoNotes->toPlainText().left(TextLength);
}

void TfrmExtraCustomerDetails::btnCloseClick()
{
    // Close always stores the fields into the record, then ends with OK.
    StoreSupplierDetails();
    done(mrOk);
}

void TfrmExtraCustomerDetails::keyPressEvent(QKeyEvent *event)
{
    // Esc is the Close button here; only the window's close box stores nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only Esc without modifiers is taken; other keys and combinations go to QDialog.
        btnCloseClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// -- the add and edit dialogs ------------------------------------------------------

TSupplierDialog::TSupplierDialog(QWidget *owner, const QString &title, const QString &companyLabel)
    : QDialog(owner)
{
    auto *content = new QWidget(this);
    edCompany = lineEdit("edCompany", content);
    edAccountNumber = lineEdit("edAccountNumber", content);
    edSalesContact = lineEdit("edSalesContact", content);
    edEmailAddress = lineEdit("edEmailAddress", content);
    // Two decimals between 0 and 100, starting at 0.
    txtSupplierDiscount = new NumberSpinBox(content);
    txtSupplierDiscount->setObjectName(QStringLiteral("txtSupplierDiscount"));
    txtSupplierDiscount->setDecimals(2);
    txtSupplierDiscount->setRange(0.0, 100.0);
    txtSupplierDiscount->setValue(0.0);
    // Without arrows the value is typed only.
    txtSupplierDiscount->setButtonSymbols(QAbstractSpinBox::NoButtons);
    txtSupplierDiscount->setAccessibleName(text("Supplier Discount (%)"));
    // The caption of this row differs between the add and edit forms.
    lblCompany = labelFor(companyLabel, edCompany, content);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    auto *discount = new QHBoxLayout;
    discount->addWidget(txtSupplierDiscount);
    // The unit beside the box; the box's name says it too.
    discount->addWidget(new QLabel(QStringLiteral("%"), content));
    discount->addStretch();
    auto *form = new QFormLayout(content);
    form->addRow(lblCompany, edCompany);
    form->addRow(labelFor(text("Account Number"), edAccountNumber, content), edAccountNumber);
    form->addRow(labelFor(text("Sales Contact"), edSalesContact, content), edSalesContact);
    form->addRow(labelFor(text("Email Address"), edEmailAddress, content), edEmailAddress);
    form->addRow(labelFor(text("Supplier Discount"), txtSupplierDiscount, content), discount);

    btnHelp = LookupFormParts::button(text("&Help"), "btnHelp", this);
    btnSupplierDetails = LookupFormParts::button(text("Supplier Details..."), "btnSupplierDetails", this);
    btnFinish = LookupFormParts::button(text("Finish"), "btnFinish", this);
    btnFinish->setDefault(true);
    btnCancel = LookupFormParts::button(text("Cancel"), "btnCancel", this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnSupplierDetails);
    buttons->addStretch();
    buttons->addWidget(btnFinish);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LookupFormParts::headerPanel(this, title));
    layout->addWidget(content, 1);
    layout->addLayout(buttons);
    setWindowTitle(title);

    // objectName is read when the button is clicked, so it is the subclass's name.
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnSupplierDetails, &QPushButton::clicked, this, &TSupplierDialog::btnSupplierDetailsClick);
    connect(btnFinish, &QPushButton::clicked, this, &TSupplierDialog::btnFinishClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// Only these five fields are copied; every other field of record_ keeps what the details page or
// the loaded row gave it.
void TSupplierDialog::readEdits()
{
    record_.CompanyName = edCompany->text();
    record_.AccountNumber = edAccountNumber->text();
    record_.SalesContact = edSalesContact->text();
    record_.EmailAddress = edEmailAddress->text();
    record_.Discount = txtSupplierDiscount->value();
}

void TSupplierDialog::showRecord()
{
    edCompany->setText(record_.CompanyName);
    edAccountNumber->setText(record_.AccountNumber);
    edSalesContact->setText(record_.SalesContact);
    edEmailAddress->setText(record_.EmailAddress);
    txtSupplierDiscount->setValue(record_.Discount);
}

void TSupplierDialog::btnSupplierDetailsClick()
{
    // The page names the supplier as the dialog shows it now.
    readEdits();
    ShowFormModal<TfrmExtraCustomerDetails>(this, [this](TfrmExtraCustomerDetails &page) {
        // The page writes its fields straight into record_ when it closes with Close or Esc.
        page.LoadSupplierDetails(record_);
    });
}

void TSupplierDialog::btnFinishClick()
{
    // Finish stops when TakeTypedNumbers returns false.
    if (!TakeTypedNumbers(this))
        return;
    if (edCompany->text().isEmpty()) {
        ShowInfoMessage(text("You must enter a Supplier Name to continue."));
        return;
    }
    readEdits();
    // Asked only when Address1 is empty; Yes opens the details page before saving, and No saves at
    // once.
    if (record_.Address1.isEmpty()
        && ShowTaskMessage(text("You have not entered your Supplier's address details.  Would you like to do that now?"),
                           IconInformation, ButtonYes | ButtonNo)
            == mrYes)
        btnSupplierDetailsClick();
    // Read again after the page may have run, so the five fields in record_ are as typed whichever
    // way this went.
    readEdits();
    // OK closes the dialog only when save succeeds; otherwise ClosedForDamage is consulted.
    if (save())
        done(mrOk);
    else
        ClosedForDamage(this);
}

TfrmAddACustomer::TfrmAddACustomer(QWidget *owner)
    : TSupplierDialog(owner, text("Add a new Supplier"), text("Supplier Name"))
{
    setObjectName(QStringLiteral("TfrmAddACustomer"));
}

void TfrmAddACustomer::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        edCompany->setFocus();
    TSupplierDialog::showEvent(event);
}

bool TfrmAddACustomer::save()
{
    // The notes travel with the new row: no other supplier's row is touched.
    const int id = AddSupplier(record_);
    if (id <= 0)
        return false; // told by the insert; the dialog stays open
    // Both keys are set only after a positive key came back from the insert.
    NewSupplierID = id;
    record_.SupplierID = id;
    return true;
}

TfrmEditACustomer::TfrmEditACustomer(QWidget *owner)
    : TSupplierDialog(owner, text("Edit an existing Supplier"), text("Supplier"))
{
    setObjectName(QStringLiteral("TfrmEditACustomer"));
}

void TfrmEditACustomer::LoadSupplier(int supplierID)
{
    // SupplierID is set before the read, so it holds the key even when the read fails or finds
    // nothing.
    SupplierID = supplierID;
    TSupplier stored;
    bool found = false;
    if (!ReadSupplier(supplierID, stored, found)) {
        if (!ClosedForDamage(this))
            ShowInfoMessage(text("An error occurred while retrieving the Supplier Information."));
        return;
    }
    if (!found)
        return;
    // The whole row replaces record_, so the details page and the update see every stored column.
    record_ = stored;
    showRecord();
}

void TfrmEditACustomer::showEvent(QShowEvent *event)
{
    // The edit form starts at Sales Contact, not at the company name.
    if (!event->spontaneous())
        edSalesContact->setFocus();
    TSupplierDialog::showEvent(event);
}

bool TfrmEditACustomer::save()
{
    // 0 means no key was ever loaded; save refuses, so Finish does not close with OK.
    if (SupplierID == 0)
        return false;
    record_.SupplierID = SupplierID;
    if (!UpdateSupplier(record_)) {
        if (!ClosedForDamage(this))
            ShowInfoMessage(text("An error occurred while Editing the Supplier Details."));
        return false;
    }
    return true;
}
