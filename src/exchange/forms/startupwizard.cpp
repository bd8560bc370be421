/*
 * A modal first-run wizard that shows its pages in a stacked widget: your details, company
 * details, taxes, supplier import, product import, mail server and completion. btnNextClick moves
 * from page to page; Skip calls the same handler. For the current page it checks the input, stores
 * the page's values into the settings, reads the next page's values and shows that page. An event
 * filter makes Enter move focus along enterOrder_, and Enter in the last field of a chain presses
 * Next. Closing before the end asks for confirmation. WizardCompleted becomes true only when the
 * completion page is passed.
 */
#include "startupwizard.h"

#include "core/appglobals.h"
#include "core/forms/formparts.h"
#include "core/forms/numberinput.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/translation.h"
#include "exchange/actlink.h"
#include "exchange/forms/actimport.h"
#include "exchange/forms/productimport.h"
#include "exchange/forms/supplierimport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using FormParts::text;
namespace Limits = StartupWizardLimits;

// A word-wrapping label, used for each block of explanatory text.
QLabel *paragraph(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Adds the edit to the form as a row with a caption label made by FormParts::labelFor, and returns
// the edit.
QLineEdit *edit(const char *name, int maxLength, QFormLayout *form, const QString &caption, QWidget *page)
{
    QLineEdit *e = FormParts::lineEdit(name, maxLength, page);
    form->addRow(FormParts::labelFor(caption, e, page), e);
    return e;
}

QCheckBox *checkBox(const char *name, const QString &caption, QWidget *page)
{
    auto *box = new QCheckBox(caption, page);
    box->setObjectName(QLatin1String(name));
    return box;
}

QRadioButton *option(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Each page is appended to the stack, so its index is the order in which the build methods run.
QWidget *newPage(const char *name, QStackedWidget *stack)
{
    auto *page = new QWidget(stack);
    page->setObjectName(QLatin1String(name));
    stack->addWidget(page);
    return page;
}

QString pageCaption(TfrmStartupWizard::Page page)
{
    // Finished and PageCount both fall through to the completion caption below the switch.
    switch (page) {
    case TfrmStartupWizard::YourDetails:
        return text("Startup Wizard:  Your Details");
    case TfrmStartupWizard::CompanyDetails:
        return text("Startup Wizard:  Your Company Details");
    case TfrmStartupWizard::Taxes:
        return text("Startup Wizard:  Your Tax Details");
    case TfrmStartupWizard::ImportSuppliers:
        return text("Startup Wizard:  Import Suppliers");
    case TfrmStartupWizard::ImportProducts:
        return text("Startup Wizard:  Import Products");
    case TfrmStartupWizard::EmailServer:
        return text("Startup Wizard:  Email Server");
    case TfrmStartupWizard::Finished:
    case TfrmStartupWizard::PageCount:
        break;
    }
    return text("Startup Wizard:  Completion");
}

} // namespace

TfrmStartupWizard::TfrmStartupWizard(TSettings &settings, const QList<TEmailAccount> &systemAccounts,
                                     ContactManagerFactory contactManager, QWidget *owner)
    : QDialog(owner), settings_(settings), contactManager_(std::move(contactManager))
{
    setObjectName(QStringLiteral("TfrmStartupWizard"));
    setWindowTitle(text("Startup Wizard"));
    // No title-bar buttons: the wizard ends through its last page.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    QWidget *header = FormParts::headerPanel(this, pageCaption(YourDetails),
                                             text("Enter and review initial settings for PROGRAM_NAME."));
    // showPage writes the page caption into this label, so the header panel has to contain a
    // QLabel named "lblTitle".
    lblTitle = header->findChild<QLabel *>(QStringLiteral("lblTitle"));

    pgcWizard = new QStackedWidget(this);
    pgcWizard->setObjectName(QStringLiteral("pgcWizard"));
    // These calls must run in the order of the Page values. page() and showPage treat a stack
    // index as a Page, and buildImports adds two pages: suppliers, then products.
    buildYourDetails();
    buildCompanyDetails();
    buildTaxes();
    buildImports();
    buildEmail();
    buildFinished();

    lblStep = new QLabel(this);
    lblStep->setObjectName(QStringLiteral("lblStep"));
    btnHelp = FormParts::button(text("Help"), "btnHelp", this);
    btnSkip = FormParts::button(text("Skip >>"), "btnSkip", this);
    btnNext = FormParts::button(text("Next >>"), "btnNext", this);
    btnNext->setDefault(true);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnNext, &QPushButton::clicked, this, &TfrmStartupWizard::btnNextClick);
    // Skip does exactly what Next does, including its checks and the storing of the page's values.
    connect(btnSkip, &QPushButton::clicked, this, &TfrmStartupWizard::btnNextClick);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblStep);
    buttons->addStretch();
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnSkip);
    buttons->addWidget(btnNext);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(pgcWizard, 1);
    layout->addLayout(buttons);

    // The name and company are shown from the settings before the first page is checked.
    edtMyName->setText(settings_.Name);
    edtMyCompany->setText(settings_.Company);
    // The mail values are worked out once, here. The mail page is filled from them when it is
    // reached.
    mailValues_ = StartupWizardMailValues(settings_, systemAccounts);
    FormParts::openAtSize(this, QSize(620, 520));
}

void TfrmStartupWizard::buildYourDetails()
{
    tabYourDetails = newPage("tabYourDetails", pgcWizard);
    auto *layout = new QVBoxLayout(tabYourDetails);
    layout->addWidget(paragraph(text("Please enter your Name and Company below.  Please note that these details cannot "
                                     "be changed, once entered."),
                                tabYourDetails));
    auto *form = new QFormLayout;
    edtMyName = edit("edtMyName", Limits::NameLength, form, text("My Name"), tabYourDetails);
    edtMyCompany = edit("edtMyCompany", Limits::NameLength, form, text("My Company"), tabYourDetails);
    layout->addLayout(form);
    layout->addWidget(paragraph(text("If you would like to share PROGRAM_NAME with multiple users in your Network, "
                                     "please ensure that each person who installs PROGRAM_NAME enters a different "
                                     "Name."),
                                tabYourDetails));
    layout->addStretch();
    // Enter in My Name moves to My Company. There, with no next field, it presses Next.
    enterMovesTo(edtMyName, edtMyCompany);
    enterMovesTo(edtMyCompany, nullptr);
}

void TfrmStartupWizard::buildCompanyDetails()
{
    QWidget *page = tabExtraCompanyDetails = newPage("tabExtraCompanyDetails", pgcWizard);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(paragraph(text("You can also enter some additional details about your Company that will appear "
                                     "on you Purchase Orders.  You can enter this now, or later in the Options menu!"),
                                page));
    auto *form = new QFormLayout;
    edtAddress1 = edit("edtAddress1", Limits::AddressLength, form, text("Address 1:"), page);
    edtAddress2 = edit("edtAddress2", Limits::AddressLength, form, text("Address 2:"), page);
    edtAddress3 = edit("edtAddress3", Limits::AddressLength, form, text("Address 3:"), page);
    edtCity = edit("edtCity", Limits::CompanyFieldLength, form, text("City:"), page);
    edtRegion = edit("edtRegion", Limits::CompanyFieldLength, form, text("State / Region:"), page);
    edtPostcode = edit("edtPostcode", Limits::CompanyFieldLength, form, text("Postal Code / Zip:"), page);
    edtCountry = edit("edtCountry", Limits::CompanyFieldLength, form, text("Country:"), page);
    edtTelephone = edit("edtTelephone", Limits::CompanyFieldLength, form, text("Telephone:"), page);
    edtFax = edit("edtFax", Limits::CompanyFieldLength, form, text("Fax:"), page);
    edtCompanyEmail = edit("edtCompanyEmail", Limits::CompanyFieldLength, form, text("E-Mail:"), page);
    edtWeb = edit("edtWeb", Limits::CompanyFieldLength, form, text("Web:"), page);
    layout->addLayout(form);
    layout->addStretch();
    const QList<QWidget *> order{edtAddress1, edtAddress2, edtAddress3, edtCity, edtRegion, edtPostcode,
                                 edtCountry,  edtTelephone, edtFax,     edtCompanyEmail, edtWeb};
    // Each field's Enter moves to the following field. Enter in the last field, Web, presses Next.
    for (int i = 0; i < order.size(); ++i)
        enterMovesTo(order.at(i), i + 1 < order.size() ? order.at(i + 1) : nullptr);
}

void TfrmStartupWizard::buildTaxes()
{
    QWidget *page = tabTaxes = newPage("tabTaxes", pgcWizard);
    auto *form = new QFormLayout(page);
    chkUseTaxRate1 = checkBox("chkUseTaxRate1", text("Use Tax Rate 1"), page);
    form->addRow(chkUseTaxRate1);
    edtTaxRate1Name = edit("edtTaxRate1Name", Limits::TaxNameLength, form, text("Tax Rate 1 Name:"), page);
    spnTaxRate1 = TaxRateBox("spnTaxRate1", page);
    form->addRow(FormParts::labelFor(text("Tax Rate 1 (%):"), spnTaxRate1, page), spnTaxRate1);
    chkUseTaxRate2 = checkBox("chkUseTaxRate2", text("Use Tax Rate 2"), page);
    form->addRow(chkUseTaxRate2);
    edtTaxRate2Name = edit("edtTaxRate2Name", Limits::TaxNameLength, form, text("Tax Rate 2 Name:"), page);
    spnTaxRate2 = TaxRateBox("spnTaxRate2", page);
    form->addRow(FormParts::labelFor(text("Tax Rate 2 (%):"), spnTaxRate2, page), spnTaxRate2);
    chkCompoundTax = checkBox(
        "chkCompoundTax", text("Use Compound Tax (Tax 2 will be applied to the sum of the Order Value and Tax 1)"), page);
    form->addRow(chkCompoundTax);
    cboTaxDP = new QComboBox(page);
    cboTaxDP->setObjectName(QStringLiteral("cboTaxDP"));
    // Entry i shows FirstTaxDecimalPlaces + i. taxDetails and showTaxDetails pass the entry's
    // index, not the number shown.
    for (int i = 0; i < Limits::TaxDecimalPlacesChoices; ++i)
        cboTaxDP->addItem(QString::number(Limits::FirstTaxDecimalPlaces + i));
    QLabel *places = FormParts::labelFor(text("No. of Decimal Places for Tax Item Subtotals"), cboTaxDP, page);
    places->setWordWrap(true);
    form->addRow(places, cboTaxDP);
    const QList<QWidget *> order{chkUseTaxRate1, edtTaxRate1Name, spnTaxRate1,    chkUseTaxRate2,
                                 edtTaxRate2Name, spnTaxRate2,    chkCompoundTax, cboTaxDP};
    // The same chain as on the company page, ending at the decimal places combo, where Enter
    // presses Next.
    for (int i = 0; i < order.size(); ++i)
        enterMovesTo(order.at(i), i + 1 < order.size() ? order.at(i + 1) : nullptr);
}

void TfrmStartupWizard::buildImports()
{
    tabImportSuppliers = newPage("tabImportSuppliers", pgcWizard);
    auto *suppliers = new QVBoxLayout(tabImportSuppliers);
    rbSuppliersLater = option("rbSuppliersLater", text("Leave until later"), tabImportSuppliers);
    rbSuppliersCsv = option("rbSuppliersCsv", text("Import from text or .csv file"), tabImportSuppliers);
    rbSuppliersAct = option("rbSuppliersAct", text("Import from ACT!"), tabImportSuppliers);
    // None of the options has a next field, so Enter on any of them presses Next.
    for (QRadioButton *b : {rbSuppliersLater, rbSuppliersCsv, rbSuppliersAct}) {
        suppliers->addWidget(b);
        enterMovesTo(b, nullptr);
    }
    suppliers->addStretch();
    // "Leave until later" is checked by default, so Next with no other choice goes straight on.
    rbSuppliersLater->setChecked(true);

    tabImportProducts = newPage("tabImportProducts", pgcWizard);
    auto *products = new QVBoxLayout(tabImportProducts);
    rbProductsLater = option("rbProductsLater", text("Leave until later"), tabImportProducts);
    rbProductsCsv = option("rbProductsCsv", text("Import from text or .csv file"), tabImportProducts);
    for (QRadioButton *b : {rbProductsLater, rbProductsCsv}) {
        products->addWidget(b);
        enterMovesTo(b, nullptr);
    }
    products->addStretch();
    rbProductsLater->setChecked(true);
}

void TfrmStartupWizard::buildEmail()
{
    QWidget *page = tabEmail = newPage("tabEmail", pgcWizard);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(paragraph(text("PROGRAM_NAME sends your e-mails through your office's outgoing (SMTP) mail "
                                     "server.  Where the settings of an e-mail account could be found in another "
                                     "e-mail program on this computer, they have been filled in below."),
                                page));
    layout->addWidget(paragraph(text("If your mail server asks you to log in, you can set this up afterwards in the "
                                     "E-mail settings of Options in the Tools menu."),
                                page));
    auto *form = new QFormLayout;
    edtEmailAddress = edit("edtEmailAddress", Limits::EmailAddressLength, form, text("Your E-mail Address"), page);
    edtSmtpServer = edit("edtSmtpServer", Limits::SmtpServerLength, form, text("SMTP Server (in the Office)"), page);
    edtSmtpPort = edit("edtSmtpPort", Limits::SmtpPortLength, form, text("SMTP Port"), page);
    layout->addLayout(form);
    layout->addStretch();
    enterMovesTo(edtEmailAddress, edtSmtpServer);
    enterMovesTo(edtSmtpServer, edtSmtpPort);
    enterMovesTo(edtSmtpPort, nullptr);
}

void TfrmStartupWizard::buildFinished()
{
    QWidget *page = tabFinished = newPage("tabFinished", pgcWizard);
    auto *layout = new QVBoxLayout(page);
    QLabel *congratulations = paragraph(text("Congratulations!"), page);
    QFont bold = congratulations->font();
    bold.setBold(true);
    congratulations->setFont(bold);
    layout->addWidget(congratulations);
    layout->addWidget(paragraph(text("You are now ready to start using PROGRAM_NAME."), page));
    layout->addWidget(paragraph(
        text("To help you explore how PROGRAM_NAME works, some sample orders will also be created for you."), page));
    layout->addWidget(paragraph(text("To review or change some of the selections you have made (and more!) you can go "
                                     "to Options in the Tools menu within PROGRAM_NAME."),
                                page));
    layout->addStretch();
}

TfrmStartupWizard::Page TfrmStartupWizard::page() const
{
    // Relies on the stack indices matching the Page values.
    return Page(pgcWizard->currentIndex());
}

void TfrmStartupWizard::showPage(Page page)
{
    pgcWizard->setCurrentIndex(page);
    lblTitle->setText(pageCaption(page));
}

void TfrmStartupWizard::UpdateStepCaption()
{
    // The index is zero-based, so the Taxes page (index 2) shows "Step 3 of" followed by the
    // PageCount value.
    lblStep->setText(text("Step %1 of %2").arg(page() + 1).arg(int(PageCount)));
}

// One entry per field; a repeated call for the same field replaces its next field. The filter
// sends the field's key presses to eventFilter.
void TfrmStartupWizard::enterMovesTo(QWidget *field, QWidget *next)
{
    enterOrder_.insert(field, next);
    field->installEventFilter(this);
}

// Only key presses in fields registered through enterMovesTo are handled. Every other event goes
// on to QDialog.
bool TfrmStartupWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && enterOrder_.contains(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (QWidget *next = enterOrder_.value(watched))
                next->setFocus(Qt::TabFocusReason);
            else if (btnNext->isEnabled())
                btnNext->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmStartupWizard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    raise();
    activateWindow();
    // The window is raised and activated on every show. The first page, the step caption, the
    // focus and WizardCompleted are set only on the first show.
    if (prepared_)
        return;
    prepared_ = true;
    showPage(YourDetails);
    UpdateStepCaption();
    edtMyName->setFocus();
    WizardCompleted = false;
}

StartupCompanyDetails TfrmStartupWizard::companyDetails() const
{
    return {edtAddress1->text(), edtAddress2->text(),  edtAddress3->text(), edtCity->text(),
            edtRegion->text(),   edtPostcode->text(),  edtCountry->text(),  edtTelephone->text(),
            edtFax->text(),      edtCompanyEmail->text(), edtWeb->text()};
}

void TfrmStartupWizard::showCompanyDetails(const StartupCompanyDetails &d)
{
    edtAddress1->setText(d.Address1);
    edtAddress2->setText(d.Address2);
    edtAddress3->setText(d.Address3);
    edtCity->setText(d.City);
    edtRegion->setText(d.Region);
    edtPostcode->setText(d.Postcode);
    edtCountry->setText(d.Country);
    edtTelephone->setText(d.Tel);
    edtFax->setText(d.Fax);
    edtCompanyEmail->setText(d.Email);
    edtWeb->setText(d.Web);
}

StartupTaxDetails TfrmStartupWizard::taxDetails() const
{
    // Turns text typed but not yet confirmed into the spin boxes' values before value() is read.
    spnTaxRate1->interpretText();
    spnTaxRate2->interpretText();
    return {chkUseTaxRate1->isChecked(), edtTaxRate1Name->text(), spnTaxRate1->value(),
            chkUseTaxRate2->isChecked(), edtTaxRate2Name->text(), spnTaxRate2->value(),
            chkCompoundTax->isChecked(), cboTaxDP->currentIndex()};
}

void TfrmStartupWizard::showTaxDetails(const StartupTaxDetails &d)
{
    chkUseTaxRate1->setChecked(d.UseTaxRate1);
    edtTaxRate1Name->setText(d.TaxRate1Name);
    spnTaxRate1->setValue(d.TaxRate1);
    chkUseTaxRate2->setChecked(d.UseTaxRate2);
    edtTaxRate2Name->setText(d.TaxRate2Name);
    spnTaxRate2->setValue(d.TaxRate2);
    chkCompoundTax->setChecked(d.CompoundTax);
    cboTaxDP->setCurrentIndex(d.DecimalPlacesChoice);
}

void TfrmStartupWizard::btnNextClick()
{
    switch (page()) {
    case YourDetails: {
        const QString name = edtMyName->text().trimmed();
        const QString company = edtMyCompany->text().trimmed();
        // Both values are trimmed first, so a name of spaces only counts as empty.
        if (!StartupDetailsComplete(name, company)) {
            ShowInfoMessage(StartupDetailsMissingMessage());
            break;
        }
        // The Yes/No question comes after the completeness check. Answering anything but Yes stays
        // on this page, and nothing is stored.
        if (ShowTaskMessage(StartupDetailsFinalQuestion(), IconQuestion, ButtonYes | ButtonNo) != mrYes)
            break;
        showPage(CompanyDetails);
        name_ = name;
        company_ = company;
        StoreStartupDetails(settings_, name_, company_);
        // Name and company are stored first, then the company fields are filled from the settings.
        showCompanyDetails(ReadStartupCompanyDetails(settings_));
        edtAddress1->setFocus();
        break;
    }
    case CompanyDetails:
        showPage(Taxes);
        // The company page is stored as it is, without checks, and the tax page is filled from the
        // settings.
        StoreStartupCompanyDetails(settings_, companyDetails());
        showTaxDetails(ReadStartupTaxDetails(settings_));
        chkUseTaxRate1->setFocus();
        break;
    case Taxes:
        // When the typed numbers are not accepted, the wizard stays on the tax page and nothing is
        // stored.
        if (!TakeTypedNumbers(tabTaxes))
            break;
        StoreStartupTaxDetails(settings_, taxDetails());
        showPage(ImportSuppliers);
        rbSuppliersLater->setFocus();
        break;
    case ImportSuppliers:
        // runSupplierImport moves on to the products page only when its import was accepted or
        // none was chosen.
        runSupplierImport();
        break;
    case ImportProducts:
        // The product import's result is not checked: the mail page always follows.
        runProductImport();
        showPage(EmailServer);
        // The mail fields are filled from the values found when the wizard was made.
        edtSmtpPort->setText(OfferedSmtpPort(mailValues_.SmtpPort));
        edtEmailAddress->setText(mailValues_.EmailAddress);
        edtSmtpServer->setText(mailValues_.SmtpServer);
        edtEmailAddress->setFocus();
        break;
    case EmailServer: {
        int port = 0;
        // An invalid port keeps the wizard on this page, with the port text selected for retyping.
        if (!ParseSmtpPort(edtSmtpPort->text(), port)) {
            ShowInfoMessage(SmtpPortInvalidMessage());
            edtSmtpPort->setFocus();
            edtSmtpPort->selectAll();
            break;
        }
        // name_ is the name stored from the first page.
        StoreStartupMailValues(settings_, name_, {edtEmailAddress->text(), edtSmtpServer->text(), port});
        showPage(Finished);
        btnNext->setText(text("Finish"));
        btnNext->setEnabled(true);
        btnNext->setFocus();
        // On the completion page Skip is disabled and Next reads "Finish", so the only way forward
        // is to finish.
        btnSkip->setEnabled(false);
        break;
    }
    case Finished:
    case PageCount:
        WizardCompleted = true;
        // Returns at once, so the step caption is not refreshed after accept.
        accept();
        return;
    }
    // Also runs when a check kept the wizard on the same page, which just rewrites the same
    // caption.
    UpdateStepCaption();
}

void TfrmStartupWizard::runSupplierImport()
{
    // Starts as Accepted so that "Leave until later" moves straight on to the products page.
    int result = QDialog::Accepted;
    if (rbSuppliersAct->isChecked()) {
        const std::unique_ptr<ContactManager> manager = MakeContactManager(contactManager_);
        // With no contact manager, the user is told ACT! is not installed and the wizard stays on
        // this page.
        if (!manager) {
            ShowInfoMessage(ActNotInstalledMessage());
            return;
        }
        StartupImportDatabase database;
        // Each import first checks StartupImportDatabase. When it is not ready, a message is shown
        // and the wizard stays on this page.
        if (!database.ready()) {
            ShowInfoMessage(StartupImportDatabaseMissingMessage());
            return;
        }
        TfrmImportFromACT dialog(manager.get(), this);
        ModalDialogScope modal;
        result = dialog.exec();
    } else if (rbSuppliersCsv->isChecked()) {
        // The import wizard always ends with Cancel: the user goes on with
        // "Leave until later".
        StartupImportDatabase database;
        if (!database.ready()) {
            ShowInfoMessage(StartupImportDatabaseMissingMessage());
            return;
        }
        TfrmCustomerImport wizard(this);
        ModalDialogScope modal;
        result = wizard.exec();
    }
    // Any result other than Accepted keeps the supplier page, so the user can pick another option.
    if (result != QDialog::Accepted)
        return;
    showPage(ImportProducts);
    rbProductsLater->setFocus();
}

void TfrmStartupWizard::runProductImport()
{
    // "Leave until later" does nothing here, and the caller goes on to the mail page.
    if (!rbProductsCsv->isChecked())
        return;
    StartupImportDatabase database;
    if (!database.ready()) {
        ShowInfoMessage(StartupImportDatabaseMissingMessage());
        return;
    }
    TfrmProductsImport wizard(this);
    ModalDialogScope modal;
    wizard.exec();
}

bool TfrmStartupWizard::confirmClose()
{
    // Once the wizard has finished, closing needs no question.
    if (WizardCompleted)
        return true;
    return ShowTaskMessage(text("Closing the Startup Wizard before it is complete will cause problems with "
                                "PROGRAM_NAME and may stop it from running.  Do you wish to close the Startup "
                                "Wizard?"),
                           IconInformation, ButtonYes | ButtonNo)
        == mrYes;
}

// Escape and closing the window both end up here, so the confirmation covers both.
void TfrmStartupWizard::reject()
{
    if (confirmClose())
        QDialog::reject();
}

int RunStartupWizardDialog(QWidget *owner, const ContactManagerFactory &contactManager)
{
    QList<TEmailAccount> accounts;
    // The mail accounts found on this computer are gathered before the wizard is made, because its
    // constructor works out the mail page's values from them.
    FindSystemEmailAccounts(accounts);
    TfrmStartupWizard wizard(App().Settings, accounts, contactManager, owner);
    ModalDialogScope modal;
    return wizard.exec();
}
