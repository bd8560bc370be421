#pragma once

#include "core/optionsrules.h"

#include <QDialog>
#include <QHash>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class WindowCommandHost;

// The Options dialog: edits the per-user settings in App().Settings and the
// numbering of the number file. The controls are filled from the settings
// on the first showing and written back on Save; the settings file itself
// is written at the main window's next save point. Only the number file is
// written here, and only when a numbering control changed.
class TfrmNewOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNewOptions(QWidget *owner);

    // The window whose lock, seams and start page the dialog uses; without
    // one the lock and chart buttons stay disabled.
    void setHost(WindowCommandHost *host);
    // The tab of pgcOptions shown first (0 General, 1 Email, 2 Reports).
    int StartPage = 0;

    // -- handlers a file or folder chooser ends in (tests call them directly) --

    // A folder chosen for the order PDFs.
    void purchaseOrderFolderChosen(const QString &folder);
    // A folder chosen for the shared backups.
    void backupFolderChosen(const QString &folder);
    // A logo file chosen in the path edit's file dialog.
    void txtCustomImagePathDialogExecute(const QString &fileName);

    // -- the form's own operations ---------------------------------------------

    void UpdatePurchaseOrderNumberPreview();
    void UpdateQuoteNumberPreview();
    void ShowEmailAccount(int n);
    bool StoreEmailAccount(int n);
    void RefreshEmailAccountList();
    // Loads a bitmap into the preview; an unreadable file leaves it as it was.
    bool LoadLogoImage(const QString &fileName);
    void UpdateProxyControls();
    // The account whose values the account controls show (1 to 3).
    int currentAccount() const { return currentAccount_; }
    // The working copy of the three accounts.
    const TEmailAccountsWorkingCopy &workingAccounts() const { return accounts_; }
    // The picture the logo preview holds.
    QPixmap logoPicture() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGeneralTab();
    void buildEmailTab();
    void buildReportsTab();
    QTabWidget *innerPages(QWidget *tab, QTreeWidget *&tree, QGroupBox *&panel, const char *suffix);
    QWidget *addPage(QTabWidget *pages, const char *name, const char *caption);
    QTreeWidgetItem *addNode(QTreeWidget *tree, QTreeWidgetItem *parent, const char *text, QWidget *page);

    void FormShow();
    void fillControls();
    void fillLogoControls();
    void btnCloseClick();
    void btnRemoveDatabaseLockClick();
    void elbtnModifyClick();
    void cboEmailAccountsChange(int index);
    void chkUseEmailAccountAsDefaultClick(bool checked);
    void chkSMTPAuthenticationClick();
    void chkUseCustomImageClick();
    void chkStretchCompanyLogoClick();
    void logoSizeCheck();
    void txtProxyPortKeyPress();
    void sePurchaseOrderNoChange(QSpinBox *edit);
    void resetLabels(int button);
    void browsePurchaseOrderFolder();
    void browseBackupFolder();
    void browseLogoFile();
    void numberingChanged();

    WindowCommandHost *host_ = nullptr;
    TEmailAccountsWorkingCopy accounts_;
    int currentAccount_ = 1;
    bool filling_ = false;
    bool numberingChanged_ = false;
    bool shownOnce_ = false;

public:
    // The controls, by the names the program and its tests find them.
    QTabWidget *pgcOptions = nullptr;
    QTreeWidget *treeGeneral = nullptr, *treeEmail = nullptr, *treeReporting = nullptr;
    QGroupBox *panGeneral = nullptr, *panEmail = nullptr, *panReporting = nullptr;
    QTabWidget *pgcGeneral = nullptr, *pgcEmail = nullptr, *pgcReporting = nullptr;
    QPushButton *btnClose = nullptr, *btnHelp = nullptr, *btnCancel = nullptr;

    // General
    QCheckBox *chkAutoSaveOrderPDF = nullptr, *chkPreviewOrderPrintout = nullptr, *chkShowSampleOrders = nullptr;
    QLineEdit *txtPurchaseOrderFileDirectory = nullptr, *txtDeliveryPriceLabel = nullptr;
    QPushButton *sbtnPurchaseOrderFileDirectory = nullptr;
    QSpinBox *txtDeliveryDateLeadTime = nullptr;
    QComboBox *cboProductPriceDP = nullptr, *cboTotalsDP = nullptr, *cboTaxDP = nullptr;
    QCheckBox *chkGeneratePurchaseOrderNo = nullptr, *chkGenerateQuoteNumber = nullptr;
    QLineEdit *txtPurchaseOrderNoPrefix = nullptr, *txtQuoteNoPrefix = nullptr;
    QSpinBox *sePurchaseOrderNo = nullptr, *seQuoteNo = nullptr;
    QLineEdit *txtPurchaseOrderNumberPreview = nullptr, *txtQuoteNumberPreview = nullptr;
    QCheckBox *chkWeeklyWebUpdateCheck = nullptr, *chkUseProxyServer = nullptr, *chkDisableWebUpdate = nullptr;
    QLineEdit *txtProxyServer = nullptr, *txtProxyPort = nullptr, *txtProxyAccountName = nullptr,
              *txtProxyPassword = nullptr;
    QLabel *lblProxyServer = nullptr, *lblProxyPort = nullptr, *lblProxyAccountName = nullptr,
           *lblProxyPassword = nullptr, *lblProxyInfo = nullptr;
    QCheckBox *chkUseTaxRate1 = nullptr, *chkUseTaxRate2 = nullptr, *chkCompoundTax = nullptr;
    QLineEdit *txtTaxRate1Name = nullptr, *txtTaxRate2Name = nullptr, *txtTaxNumber1 = nullptr, *txtTaxNumber2 = nullptr;
    QDoubleSpinBox *txtTaxRate1 = nullptr, *txtTaxRate2 = nullptr;
    QLineEdit *txtDefaultActivityDuration = nullptr;
    QCheckBox *chkEnableActivityReminderDesktopAlerts = nullptr, *chkEnableOverdueOrderReminderAlerts = nullptr;
    QLabel *lblName = nullptr, *lblCompany = nullptr;
    QLineEdit *txtCompanyAddress1 = nullptr, *txtCompanyAddress2 = nullptr, *txtCompanyAddress3 = nullptr,
              *txtCompanyCity = nullptr, *txtCompanyRegion = nullptr, *txtCompanyPostcode = nullptr,
              *txtCompanyCountry = nullptr, *txtCompanyTel = nullptr, *txtCompanyFax = nullptr,
              *txtCompanyRegNo = nullptr, *txtCompanyEmail = nullptr, *txtCompanyWeb = nullptr;
    QCheckBox *chkUseCustomImage = nullptr, *chkStretchCompanyLogo = nullptr;
    QLineEdit *txtCustomImagePath = nullptr;
    QPushButton *btnCustomImagePath = nullptr;
    QLabel *imgCompanyLogo = nullptr, *lblNoCompanyLogoSelected = nullptr;
    QPushButton *elbtnModify = nullptr;
    QCheckBox *chkAutoRefreshSharedDB = nullptr;
    QSpinBox *seDatabaseUpdateTime = nullptr;
    QLineEdit *txtDatabaseLocation = nullptr, *txtPDFFolderLocation = nullptr, *txtPONumberLocation = nullptr,
              *txtDatabaseBackupLocation = nullptr;
    QPushButton *btnDatabaseBackupLocationFolder = nullptr;
    QPushButton *btnRemoveDatabaseLock = nullptr;
    QCheckBox *chkDisableDefaultPrinterCheck = nullptr;

    // Email
    QComboBox *cboEmailAccounts = nullptr;
    QLineEdit *txtAccountName = nullptr, *txtUserEmail = nullptr, *txtUserName = nullptr;
    QCheckBox *chkUseEmailAccountAsDefault = nullptr;
    QLabel *lblSelectedEmailAccount = nullptr;
    QLineEdit *txtSMTPServer = nullptr, *txtSMTPPort = nullptr, *txtSMTPUsername = nullptr, *txtSMTPPassword = nullptr;
    QCheckBox *chkSMTPAuthentication = nullptr;
    QLineEdit *txtCCEmail = nullptr;
    QLineEdit *txtEmailPurchaseOrderLabel = nullptr, *txtEmailAccountNumberLabel = nullptr,
              *txtEmailQuoteRequestLabel = nullptr, *txtEmailQuoteAccountNumberLabel = nullptr;
    QLineEdit *txtSupplierEmail[3] = {}, *txtSupplierQuoteEmail[3] = {};
    QLineEdit *txtEmailOrderUpdateRequestLabel = nullptr, *txtEmailQuoteUpdateRequestLabel = nullptr;

    // Reports
    QRadioButton *optReportLayoutModern = nullptr, *optReportLayoutClassic = nullptr;
    QLabel *JvImage3 = nullptr, *JvImage2 = nullptr;
    QLineEdit *txtPurchaseOrderReportTitle = nullptr, *txtQuoteRequestReportTitle = nullptr;
    QCheckBox *chkPrintOrderPricesAndTotals = nullptr;
    QLineEdit *txtOrderPrintoutCompanyName = nullptr;
    QDoubleSpinBox *txtTopReportMargin = nullptr, *txtBottomReportMargin = nullptr;
    QComboBox *cboPageSize = nullptr;
    QCheckBox *chkPrintCompanyDetailsOnReport = nullptr, *chkDisplayBlueLineSeparator = nullptr;
    QCheckBox *chkExtraOrderInfo[5] = {}, *chkExtraQuoteInfo[5] = {};
    QLineEdit *txtExtraOrderInfo[5] = {}, *txtExtraQuoteInfo[5] = {};
    QCheckBox *chkPrintReportFooter = nullptr, *chkPrintQuoteFooter = nullptr;
    QPlainTextEdit *memPrintReportFooter = nullptr, *memPrintQuoteFooter = nullptr;
    // Left, centre, right; ids 1, 2, 3 as the alignment settings count.
    QButtonGroup *grpExtraOrderAlignment = nullptr, *grpReportFooterAlignment = nullptr,
                 *grpExtraQuoteAlignment = nullptr, *grpQuoteFooterAlignment = nullptr;
    QHash<QString, QLineEdit *> textLabelEdits;   // by control name
    QPushButton *btnResetLabelsToDefault = nullptr, *btnResetLabelsToDefault2 = nullptr;
    QPlainTextEdit *memClassicTemplateLeftHeader = nullptr, *memClassicTemplateMiddleHeader = nullptr,
                   *memClassicTemplateRightHeader = nullptr;
};

// The Options command: opens the dialog under the shared-database lock and
// brings the main window up to date afterwards, whichever button closed it.
void tbiOptionsClick(WindowCommandHost &host);
