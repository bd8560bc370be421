#pragma once

#include "documents/mail/mailaccounts.h"
#include "exchange/contactmanager.h"
#include "exchange/startupwizard.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
struct TSettings;

// "Startup Wizard": the first settings of a new user, seven pages in a row
// (details, company details, taxes, supplier import, product import, e-mail
// server, completion). Each "Next >>" stores its page's values into the
// settings given, so a wizard closed early keeps what was stored; the caller
// saves them. It ends through its last page; closing it before asks first.
class TfrmStartupWizard : public QDialog
{
    Q_OBJECT

public:
    enum Page { YourDetails, CompanyDetails, Taxes, ImportSuppliers, ImportProducts, EmailServer, Finished, PageCount };

    // systemAccounts: the accounts other mail programs left, offered where
    // the settings have no mail values. contactManager makes the contact
    // manager the supplier import from ACT! reads.
    TfrmStartupWizard(TSettings &settings, const QList<TEmailAccount> &systemAccounts,
                      ContactManagerFactory contactManager = {}, QWidget *owner = nullptr);

    QLabel *lblTitle = nullptr;
    QLabel *lblStep = nullptr;
    QStackedWidget *pgcWizard = nullptr;
    QWidget *tabYourDetails = nullptr;
    QWidget *tabExtraCompanyDetails = nullptr;
    QWidget *tabTaxes = nullptr;
    QWidget *tabImportSuppliers = nullptr;
    QWidget *tabImportProducts = nullptr;
    QWidget *tabEmail = nullptr;
    QWidget *tabFinished = nullptr;

    QLineEdit *edtMyName = nullptr;
    QLineEdit *edtMyCompany = nullptr;

    QLineEdit *edtAddress1 = nullptr;
    QLineEdit *edtAddress2 = nullptr;
    QLineEdit *edtAddress3 = nullptr;
    QLineEdit *edtCity = nullptr;
    QLineEdit *edtRegion = nullptr;
    QLineEdit *edtPostcode = nullptr;
    QLineEdit *edtCountry = nullptr;
    QLineEdit *edtTelephone = nullptr;
    QLineEdit *edtFax = nullptr;
    QLineEdit *edtCompanyEmail = nullptr;
    QLineEdit *edtWeb = nullptr;

    QCheckBox *chkUseTaxRate1 = nullptr;
    QLineEdit *edtTaxRate1Name = nullptr;
    QDoubleSpinBox *spnTaxRate1 = nullptr;
    QCheckBox *chkUseTaxRate2 = nullptr;
    QLineEdit *edtTaxRate2Name = nullptr;
    QDoubleSpinBox *spnTaxRate2 = nullptr;
    QCheckBox *chkCompoundTax = nullptr;
    QComboBox *cboTaxDP = nullptr;

    QRadioButton *rbSuppliersLater = nullptr;
    QRadioButton *rbSuppliersCsv = nullptr;
    QRadioButton *rbSuppliersAct = nullptr;
    QRadioButton *rbProductsLater = nullptr;
    QRadioButton *rbProductsCsv = nullptr;

    QLineEdit *edtEmailAddress = nullptr;
    QLineEdit *edtSmtpServer = nullptr;
    QLineEdit *edtSmtpPort = nullptr;

    QPushButton *btnHelp = nullptr;
    QPushButton *btnSkip = nullptr;
    QPushButton *btnNext = nullptr;

    Page page() const;
    bool wizardCompleted() const { return WizardCompleted; }
    // The mail values the e-mail page offers.
    const StartupMailValues &wizardMailValues() const { return mailValues_; }

    // "Next >>" and "Skip >>" alike.
    void btnNextClick();
    // Esc and closing the window: only once the user agreed, unless the
    // wizard is complete.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildYourDetails();
    void buildCompanyDetails();
    void buildTaxes();
    void buildImports();
    void buildEmail();
    void buildFinished();
    void showPage(Page page);
    void UpdateStepCaption();
    // Enter in field moves to next, or presses "Next >>" when next is null.
    void enterMovesTo(QWidget *field, QWidget *next);
    void runSupplierImport();
    void runProductImport();
    bool confirmClose();

    StartupCompanyDetails companyDetails() const;
    void showCompanyDetails(const StartupCompanyDetails &details);
    StartupTaxDetails taxDetails() const;
    void showTaxDetails(const StartupTaxDetails &details);

    TSettings &settings_;
    ContactManagerFactory contactManager_;
    StartupMailValues mailValues_;
    QString name_;
    QString company_;
    QHash<QObject *, QWidget *> enterOrder_;
    bool prepared_ = false;
    bool WizardCompleted = false;
};

// Shows the wizard modally on the program's settings, with the mail accounts
// found on this computer; returns its modal result.
int RunStartupWizardDialog(QWidget *owner, const ContactManagerFactory &contactManager);
