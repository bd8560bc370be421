/*
 * Edit dialogs for three kinds of lookup row: delivery addresses and methods (many contact fields
 * on three tab pages), single texts with a "Set as Default" tick, and delivery charges (currency,
 * price, description). All three share one frame (a header panel, the content and a button row),
 * take their titles, help key and table from the LookupDescriptor that setTable picks, and so need
 * setTable before anything else. Finish or Close checks the required fields, then saves to
 * RecordID in edit mode or to key -1 for a new row. It closes with mrOk unless
 * ClosedForDamage(this) holds. Cancel closes with mrCancel and writes nothing.
 */
#include "reference/forms/editlookup.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/startdefaults.h"
#include "reference/forms/lookupformparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using LookupFormParts::labelFor;
using LookupFormParts::text;
using LookupFormParts::lineEdit;

namespace {

// Longest text of each address field and of the notes; each of the 19 line edits is capped at 255
// characters.
constexpr int AddressTextLength = 255;
// Cap of the single lookup text and of a delivery charge's description.
constexpr int ShortTextLength = 50;
// Smallest cap of the price box; setValues raises it for longer formatted prices.
constexpr int PriceLength = 10;

// True for a non-null, non-empty C string; a descriptor's defaultHint counts as absent when it
// fails this test.
bool given(const char *s)
{
    return s && *s;
}

// The dialog's frame: header panel on top, the content, the button panel.
QLabel *layOutDialog(QDialog *dialog, QWidget *content, std::initializer_list<QPushButton *> rightButtons,
                     QPushButton *helpButton)
{
    // The header is built with an empty title; each dialog fills it in later through setTitle.
    QWidget *header = LookupFormParts::headerPanel(dialog, QString());
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(helpButton);
    buttons->addStretch();
    // Help sits alone on the left; the stretch pushes the given buttons, in list order, to the
    // right edge.
    for (QPushButton *b : rightButtons)
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(header);
    layout->addWidget(content, 1);
    layout->addLayout(buttons);
    // The title label is found by the object name headerPanel gives it. If no child has that name
    // this returns null, and setTitle then only sets the window title.
    return header->findChild<QLabel *>(QStringLiteral("lblTitle"));
}

// Keeps the window's caption and the header's bold title the same text.
void setTitle(QDialog *dialog, QLabel *titleLabel, const QString &title)
{
    dialog->setWindowTitle(title);
    if (titleLabel)
        titleLabel->setText(title);
}

} // namespace

// -- delivery addresses and methods -------------------------------------------

TfrmEditLookupAddress::TfrmEditLookupAddress(QWidget *owner)
    : QDialog(owner)
{
    pgcPages = new QTabWidget(this);
    pgcPages->setObjectName(QStringLiteral("pgcPages"));

    auto *namePage = new QWidget(pgcPages);
    txtCompanyName = lineEdit("txtCompanyName", AddressTextLength, namePage);
    txtContactName = lineEdit("txtContactName", AddressTextLength, namePage);
    edAddress1 = lineEdit("edAddress1", AddressTextLength, namePage);
    edAddress2 = lineEdit("edAddress2", AddressTextLength, namePage);
    edAddress3 = lineEdit("edAddress3", AddressTextLength, namePage);
    txtAccountNo = lineEdit("txtAccountNo", AddressTextLength, namePage);
    edCity = lineEdit("edCity", AddressTextLength, namePage);
    edRegion = lineEdit("edRegion", AddressTextLength, namePage);
    edPostalCode = lineEdit("edPostalCode", AddressTextLength, namePage);
    edCountry = lineEdit("edCountry", AddressTextLength, namePage);
    chkUseAsDefault = new QCheckBox(text("Use as Default"), namePage);
    chkUseAsDefault->setObjectName(QStringLiteral("chkUseAsDefault"));
    auto *nameForm = new QFormLayout(namePage);
    nameForm->addRow(labelFor(text("Company Name"), txtCompanyName, namePage), txtCompanyName);
    nameForm->addRow(labelFor(text("Contact Name"), txtContactName, namePage), txtContactName);
    nameForm->addRow(labelFor(text("Address"), edAddress1, namePage), edAddress1);
    nameForm->addRow(labelFor(text("Address Line 2"), edAddress2, namePage), edAddress2);
    nameForm->addRow(labelFor(text("Address Line 3"), edAddress3, namePage), edAddress3);
    nameForm->addRow(labelFor(text("Account Number"), txtAccountNo, namePage), txtAccountNo);
    nameForm->addRow(labelFor(text("City"), edCity, namePage), edCity);
    nameForm->addRow(labelFor(text("State / Region"), edRegion, namePage), edRegion);
    nameForm->addRow(labelFor(text("Postal Code / Zip"), edPostalCode, namePage), edPostalCode);
    nameForm->addRow(labelFor(text("Country"), edCountry, namePage), edCountry);
    nameForm->addRow(chkUseAsDefault);
    // "&&" shows one literal ampersand on the tab, because a single "&" would mark the next letter
    // as a mnemonic.
    pgcPages->addTab(namePage, text("Name && Address"));

    auto *numbersPage = new QWidget(pgcPages);
    edWorkNumber = lineEdit("edWorkNumber", AddressTextLength, numbersPage);
    edWorkExtension = lineEdit("edWorkExtension", AddressTextLength, numbersPage);
    edFaxNumber = lineEdit("edFaxNumber", AddressTextLength, numbersPage);
    edWebSite = lineEdit("edWebSite", AddressTextLength, numbersPage);
    edMobileNumber = lineEdit("edMobileNumber", AddressTextLength, numbersPage);
    txtEmailAddress = lineEdit("txtEmailAddress", AddressTextLength, numbersPage);
    edHomeNumber = lineEdit("edHomeNumber", AddressTextLength, numbersPage);
    edVATNumber = lineEdit("edVATNumber", AddressTextLength, numbersPage);
    auto *numbersForm = new QFormLayout(numbersPage);
    numbersForm->addRow(labelFor(text("Work Phone Number"), edWorkNumber, numbersPage), edWorkNumber);
    numbersForm->addRow(labelFor(text("Work Extension"), edWorkExtension, numbersPage), edWorkExtension);
    numbersForm->addRow(labelFor(text("Work Fax Number"), edFaxNumber, numbersPage), edFaxNumber);
    numbersForm->addRow(labelFor(text("Web Site"), edWebSite, numbersPage), edWebSite);
    numbersForm->addRow(labelFor(text("Mobile Phone Number"), edMobileNumber, numbersPage), edMobileNumber);
    numbersForm->addRow(labelFor(text("Email Address"), txtEmailAddress, numbersPage), txtEmailAddress);
    numbersForm->addRow(labelFor(text("Home Phone Number"), edHomeNumber, numbersPage), edHomeNumber);
    numbersForm->addRow(labelFor(text("Tax / VAT Number"), edVATNumber, numbersPage), edVATNumber);
    pgcPages->addTab(numbersPage, text("Contact Numbers && Other Information"));

    auto *notesPage = new QWidget(pgcPages);
    memoNotes = new QPlainTextEdit(notesPage);
    memoNotes->setObjectName(QStringLiteral("memoNotes"));
    // Tab leaves the notes, as it leaves every other field of the window.
    memoNotes->setTabChangesFocus(true);
    auto *notesLayout = new QVBoxLayout(notesPage);
    notesLayout->addWidget(labelFor(text("Notes"), memoNotes, notesPage));
    notesLayout->addWidget(memoNotes);
    pgcPages->addTab(notesPage, text("Notes"));
    // The memo holds what its column holds.
    connect(memoNotes, &QPlainTextEdit::textChanged, this, [this] {
        // Notes have no length cap of their own, so each change is checked. Pasting 300 characters
        // keeps the first 255.
        const QString notes = memoNotes->toPlainText();
        if (notes.size() <= AddressTextLength)
            return;
        // Without blocking, setPlainText would emit textChanged again and re-enter this handler.
        const QSignalBlocker block(memoNotes);
        memoNotes->setPlainText(notes.left(AddressTextLength));
        // Replacing the text puts the cursor at the start; moving it to the end lets typing go on
        // where it stopped.
        memoNotes->moveCursor(QTextCursor::End);
    });

    btnHelp = LookupFormParts::button(text("&Help"), "btnHelp", this);
    btnClose = LookupFormParts::button(text("Close"), "btnClose", this);
    // Return in any field presses Close, so it saves.
    btnClose->setDefault(true);
    btnCancel = LookupFormParts::button(text("Cancel"), "btnCancel", this);
    lblTitle_ = layOutDialog(this, pgcPages, {btnClose, btnCancel}, btnHelp);

    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnClose, &QPushButton::clicked, this, &TfrmEditLookupAddress::btnCloseClick);
    // mrCancel tells the caller that nothing was written.
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TfrmEditLookupAddress::setTable(LookupTable table)
{
    // The descriptor outlives the dialog's use of it; d_ stays null until this call, and the other
    // members read it without a check.
    d_ = &Lookup(table);
    // The object name also serves as the help key: the Help button passes objectName() to
    // ShowHelpFile.
    setObjectName(QLatin1String(d_->editClass));
}

void TfrmEditLookupAddress::showEvent(QShowEvent *event)
{
    // Only a show made by the program resets the dialog. A spontaneous show, such as a restore
    // from minimised, keeps the current page and focus. The title depends on EditMode, so EditMode
    // must be set before the dialog is shown.
    if (!event->spontaneous() && d_) {
        setTitle(this, lblTitle_, text(EditMode ? d_->editTitle : d_->newTitle));
        pgcPages->setCurrentIndex(0);
        txtCompanyName->setFocus();
    }
    QDialog::showEvent(event);
}

// Gathers every field except the default tick, which is saved as its own argument.
TDeliveryAddress TfrmEditLookupAddress::address() const
{
    TDeliveryAddress a;
    a.ContactName = txtContactName->text();
    a.AccountNumber = txtAccountNo->text();
    a.CompanyName = txtCompanyName->text();
    a.EmailAddress = txtEmailAddress->text();
    a.Notes = memoNotes->toPlainText();
    a.FaxNumber = edFaxNumber->text();
    a.MobilePhone = edMobileNumber->text();
    a.HomePhone = edHomeNumber->text();
    a.WorkExtension = edWorkExtension->text();
    a.WorkPhone = edWorkNumber->text();
    a.Country = edCountry->text();
    a.Region = edRegion->text();
    a.PostalCode = edPostalCode->text();
    a.City = edCity->text();
    a.Address1 = edAddress1->text();
    a.Address2 = edAddress2->text();
    a.Address3 = edAddress3->text();
    a.WebSite = edWebSite->text();
    a.VATNumber = edVATNumber->text();
    return a;
}

void TfrmEditLookupAddress::setAddress(const TDeliveryAddress &a)
{
    txtContactName->setText(a.ContactName);
    txtAccountNo->setText(a.AccountNumber);
    txtCompanyName->setText(a.CompanyName);
    txtEmailAddress->setText(a.EmailAddress);
    memoNotes->setPlainText(a.Notes);
    edFaxNumber->setText(a.FaxNumber);
    edMobileNumber->setText(a.MobilePhone);
    edHomeNumber->setText(a.HomePhone);
    edWorkExtension->setText(a.WorkExtension);
    edWorkNumber->setText(a.WorkPhone);
    edCountry->setText(a.Country);
    edRegion->setText(a.Region);
    edPostalCode->setText(a.PostalCode);
    edCity->setText(a.City);
    edAddress1->setText(a.Address1);
    edAddress2->setText(a.Address2);
    edAddress3->setText(a.Address3);
    edWebSite->setText(a.WebSite);
    edVATNumber->setText(a.VATNumber);
}

// Records the key first, so a later save still targets this row even when reading it fails.
void TfrmEditLookupAddress::LoadRecord(int key)
{
    RecordID = key;
    TDeliveryAddress a;
    bool isDefault = false;
    bool found = false;
    // A read error shows a message unless ClosedForDamage(this) is true; the fields then keep what
    // they held.
    if (!LoadAddressRow(d_->table, key, a, isDefault, found)) {
        if (!ClosedForDamage(this))
            ShowInfoMessage(text(d_->table == LookupTable::DeliveryAddresses
                                     ? "An error occurred while retreiving the Delivery Address Information from the Database."
                                     : "An error occurred while retreiving the Delivery Method Information from the Database."));
        return;
    }
    // A key with no row leaves the fields empty and is not reported.
    if (!found)
        return;
    setAddress(a);
    chkUseAsDefault->setChecked(isDefault);
}

void TfrmEditLookupAddress::btnCloseClick()
{
    // A name of spaces is a name.
    if (txtCompanyName->text().isEmpty()) {
        ShowInfoMessage(text("You must enter a Company Name before continuing."));
        return;
    }
    // A failed write has been reported; the list shows what is stored.
    SaveAddressRow(d_->table, EditMode ? RecordID : -1, address(), chkUseAsDefault->isChecked());
    if (!ClosedForDamage(this))
        done(mrOk);
}

// -- one text with a default tick ---------------------------------------------

TfrmEditLookupText::TfrmEditLookupText(QWidget *owner)
    : QDialog(owner)
{
    auto *content = new QWidget(this);
    txtText = lineEdit("txtText", ShortTextLength, content);
    // The caption stays empty until setTable gives it the table's textLabel.
    lblText = labelFor(QString(), txtText, content);
    lblText->setObjectName(QStringLiteral("lblText"));
    chkSetAsDefault = new QCheckBox(text("Set as Default"), content);
    chkSetAsDefault->setObjectName(QStringLiteral("chkSetAsDefault"));
    auto *form = new QFormLayout(content);
    form->addRow(lblText, txtText);
    form->addRow(chkSetAsDefault);

    btnHelp = LookupFormParts::button(text("&Help"), "btnHelp", this);
    btnOk = LookupFormParts::button(text("Finish"), "btnOk", this);
    btnOk->setDefault(true);
    btnCancel = LookupFormParts::button(text("Cancel"), "btnCancel", this);
    lblTitle_ = layOutDialog(this, content, {btnOk, btnCancel}, btnHelp);

    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnOk, &QPushButton::clicked, this, &TfrmEditLookupText::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(chkSetAsDefault, &QCheckBox::toggled, this, &TfrmEditLookupText::setAsDefaultToggled);
}

void TfrmEditLookupText::setTable(LookupTable table)
{
    d_ = &Lookup(table);
    setObjectName(QLatin1String(d_->editClass));
    // The one title serves new and changed rows alike.
    setTitle(this, lblTitle_, text(d_->editTitle));
    lblText->setText(text(d_->textLabel));
    // The text box takes one of two object names, chosen by how the table's rows are edited.
    txtText->setObjectName(d_->editKind == LookupEditKind::LoadedText ? QStringLiteral("txtCurrencySymbol")
                                                                      : QStringLiteral("edDeliveryPriceDescription"));
}

void TfrmEditLookupText::setRow(int key, const QString &rowText, bool isDefault)
{
    // setRow is the only member here that switches to edit mode; LoadRecord only sets the key and
    // the fields.
    EditMode = true;
    RecordID = key;
    txtText->setText(rowText);
    chkSetAsDefault->setChecked(isDefault);
}

void TfrmEditLookupText::LoadRecord(int key)
{
    RecordID = key;
    QString stored;
    bool isDefault = false;
    if (!LoadTextRow(d_->table, key, stored, isDefault)) {
        if (!ClosedForDamage(this))
            ShowInfoMessage(text(d_->table == LookupTable::Currencies
                                     ? "An error occurred while retrieving the Currency Symbol."
                                     : "An error occurred while retrieving the Order Unit."));
        return;
    }
    txtText->setText(stored);
    chkSetAsDefault->setChecked(isDefault);
    // Only a loaded row can be locked as the default; rows passed in through setRow leave
    // loadedDefault_ false.
    loadedDefault_ = isDefault;
}

void TfrmEditLookupText::setAsDefaultToggled(bool checked)
{
    // Nothing is done when the box is ticked, when the loaded row was not the default, or when the
    // table has no hint.
    if (checked || !loadedDefault_ || !d_ || !given(d_->defaultHint))
        return;
    ShowInfoMessage(text(d_->defaultHint));
    // Re-ticking emits toggled(true), which returns at the first test above, so it does not loop.
    chkSetAsDefault->setChecked(true);
}

void TfrmEditLookupText::btnOkClick()
{
    if (txtText->text().isEmpty()) {
        const char *missing = nullptr;
        // Only payment methods, currencies and order units refuse an empty text; every other table
        // saves it.
        switch (d_->table) {
        case LookupTable::PaymentMethods:
            missing = "Please enter a Payment Method Description before continuing.";
            break;
        case LookupTable::Currencies:
            missing = "Please enter a Currency Symbol continuing.";
            break;
        case LookupTable::OrderUnits:
            missing = "Please enter an Order Unit continuing.";
            break;
        default:
            // An empty department code is a code.
            break;
        }
        if (missing) {
            ShowInfoMessage(text(missing));
            return;
        }
    }
    // An empty text reaches here only for tables without a message above.
    SaveTextRow(d_->table, EditMode ? RecordID : -1, txtText->text(), chkSetAsDefault->isChecked());
    if (!ClosedForDamage(this))
        done(mrOk);
}

// -- delivery charges ---------------------------------------------------------

QString DeliveryPriceText(double price)
{
    // With the program's separators, which the price box is read back with.
    const DisplayLocale locale = DisplayLocale::program();
    // The number of decimals comes from the totals setting; with 2 decimals, 12.5 becomes "12.50".
    return FormatFloat(NumberMaskFor(App().Settings.TotalsDP), price, locale);
}

TfrmEditDeliveryCharge::TfrmEditDeliveryCharge(QWidget *owner)
    : QDialog(owner)
{
    auto *content = new QWidget(this);
    cboCurrencySymbol = new QComboBox(content);
    cboCurrencySymbol->setObjectName(QStringLiteral("cboCurrencySymbol"));
    cboCurrencySymbol->setEditable(false);
    edDeliveryPrice = lineEdit("edDeliveryPrice", PriceLength, content);
    edDeliveryPrice->setAlignment(Qt::AlignRight);
    edDeliveryPriceDescription = lineEdit("edDeliveryPriceDescription", ShortTextLength, content);
    auto *price = new QHBoxLayout;
    price->addWidget(cboCurrencySymbol);
    price->addWidget(labelFor(text("Price"), edDeliveryPrice, content));
    price->addWidget(edDeliveryPrice, 1);
    auto *form = new QFormLayout(content);
    form->addRow(labelFor(text("Currency"), cboCurrencySymbol, content), price);
    form->addRow(labelFor(text("Description"), edDeliveryPriceDescription, content), edDeliveryPriceDescription);

    btnHelp = LookupFormParts::button(text("&Help"), "btnHelp", this);
    btnOk = LookupFormParts::button(text("Finish"), "btnOk", this);
    btnOk->setDefault(true);
    btnCancel = LookupFormParts::button(text("Cancel"), "btnCancel", this);
    lblTitle_ = layOutDialog(this, content, {btnOk, btnCancel}, btnHelp);

    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnOk, &QPushButton::clicked, this, &TfrmEditDeliveryCharge::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    // The list is filled once, before setTable and before any setValues call, so setValues can
    // look up a symbol straight away.
    FillCurrencyList();
}

void TfrmEditDeliveryCharge::setTable(LookupTable table)
{
    d_ = &Lookup(table);
    setObjectName(QLatin1String(d_->editClass));
    setTitle(this, lblTitle_, text(d_->editTitle));
}

void TfrmEditDeliveryCharge::FillCurrencyList()
{
    cboCurrencySymbol->clear();
    QStringList symbols;
    int defaultIndex = -1;
    // On a read error the list stays empty, so btnOkClick refuses to save until a currency is
    // selected.
    if (!LoadCurrencySymbols(symbols, defaultIndex)) {
        if (!ClosedForDamage(this))
            ShowInfoMessage(text("An error occurred while obtaining the Currency List."));
        return;
    }
    cboCurrencySymbol->addItems(symbols);
    // The loader chooses the selected row; -1 leaves no currency selected.
    cboCurrencySymbol->setCurrentIndex(defaultIndex);
    EditMode = false;
}

void TfrmEditDeliveryCharge::setValues(const QString &description, double value, const QString &currency)
{
    // A price of 1234567.89 with 2 decimals and comma grouping becomes "1,234,567.89", 12
    // characters, so the cap rises from 10 to 12.
    const QString priceText = DeliveryPriceText(value);
    // Large prices with their separators must not be cut.
    edDeliveryPrice->setMaxLength(std::max(PriceLength, int(priceText.size())));
    edDeliveryPrice->setText(priceText);
    edDeliveryPriceDescription->setText(description);
    // Outside edit mode the default currency chosen by FillCurrencyList stays selected.
    if (!EditMode)
        return;
    // An exact, case-sensitive match is tried first; MatchFixedString alone is case-insensitive,
    // so "eur" still finds "EUR" in the second try.
    int index = cboCurrencySymbol->findText(currency, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        index = cboCurrencySymbol->findText(currency, Qt::MatchFixedString);
    // No match gives -1 and clears the selection, which btnOkClick then refuses.
    cboCurrencySymbol->setCurrentIndex(index);
}

double TfrmEditDeliveryCharge::price() const
{
    // A text that is no number is the price 0, without a word.
    double value = 0.0;
    // The return value of ParseAmount is not read; value keeps its 0 unless the parse writes it.
    ParseAmount(edDeliveryPrice->text(), value);
    return value;
}

void TfrmEditDeliveryCharge::btnOkClick()
{
    // Checked before the description, so a dialog missing both reports the currency first.
    if (cboCurrencySymbol->currentIndex() < 0) {
        ShowInfoMessage(text("Please select a Currency before continuing."));
        return;
    }
    if (edDeliveryPriceDescription->text().isEmpty()) {
        ShowInfoMessage(text("Please enter a Description before continuing."));
        return;
    }
    // Saves the symbol's text, not its position in the list.
    SaveDeliveryCharge(EditMode ? RecordID : -1, edDeliveryPriceDescription->text(), cboCurrencySymbol->currentText(),
                       price());
    if (!ClosedForDamage(this))
        done(mrOk);
}
