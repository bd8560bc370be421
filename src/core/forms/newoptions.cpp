#include "newoptions.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/translateform.h"
#include "core/forms/windowcommandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/lock/lockfiles.h"
#include "core/lock/shareddatabase.h"
#include "core/messages.h"
#include "core/ponumbers.h"
#include "core/programimages.h"
#include "platform/apppaths.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <climits>
#include <utility>

namespace {

QString L(const char *text)
{
    return QLatin1String(text);
}

QLineEdit *lineEdit(const char *name, int maxLength, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(L(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QCheckBox *checkBox(const char *name, const char *caption, QWidget *parent)
{
    auto *box = new QCheckBox(L(caption), parent);
    box->setObjectName(L(name));
    return box;
}

QPushButton *pushButton(const char *name, const char *caption, QWidget *parent)
{
    auto *b = new QPushButton(L(caption), parent);
    b->setObjectName(L(name));
    b->setAutoDefault(false);
    return b;
}

// A row of a form: the caption bound to its input, and what follows the
// input on the same line (a unit, a browse button).
QLabel *addRow(QFormLayout *form, const char *caption, QWidget *input, QWidget *after = nullptr)
{
    auto *label = new QLabel(L(caption));
    label->setBuddy(input);
    if (!after) {
        form->addRow(label, input);
        return label;
    }
    auto *line = new QHBoxLayout;
    line->addWidget(input, 1);
    line->addWidget(after);
    form->addRow(label, line);
    return label;
}

QLabel *note(const char *text)
{
    auto *label = new QLabel(L(text));
    label->setWordWrap(true);
    return label;
}

QComboBox *decimalPlaces(const char *name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(L(name));
    combo->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    return combo;
}

QSpinBox *counterEdit(const char *name, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(L(name));
    spin->setRange(0, INT_MAX);
    return spin;
}

QDoubleSpinBox *decimalEdit(const char *name, int decimals, double maximum, QWidget *parent)
{
    auto *spin = new QDoubleSpinBox(parent);
    spin->setObjectName(L(name));
    spin->setDecimals(decimals);
    spin->setRange(0, maximum);
    return spin;
}

QPlainTextEdit *memo(const char *name, QWidget *parent)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(L(name));
    m->setTabChangesFocus(true);
    m->setMaximumHeight(90);
    return m;
}

// The alignment buttons of one setting: ids 1 left, 2 centre, 3 right.
QButtonGroup *alignmentGroup(QFormLayout *form, const char *caption, const char *prefix, QWidget *parent)
{
    auto *group = new QButtonGroup(parent);
    auto *line = new QHBoxLayout;
    const char *sides[] = {"Left", "Centre", "Right"};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(L(sides[i]), parent);
        b->setObjectName(L(prefix) + L(sides[i]));
        group->addButton(b, i + 1);
        line->addWidget(b);
    }
    line->addStretch();
    form->addRow(new QLabel(L(caption)), line);
    return group;
}

void selectAlignment(QButtonGroup *group, int value)
{
    // Another value selects none: the group must let go of its choice first.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(group->id(b) == value);
    group->setExclusive(true);
}

void storeAlignment(const QButtonGroup *group, int &setting)
{
    if (group->checkedId() >= 1)
        setting = group->checkedId();
}

QStringList memoLines(const QPlainTextEdit *m)
{
    const QString text = m->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// A small drawn picture of an order layout that selects it when clicked.
QPixmap layoutPicture(bool classic)
{
    QPixmap pm(120, 160);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, 119, 159);
    p.fillRect(classic ? QRect(10, 10, 100, 24) : QRect(10, 10, 44, 24), QColor(0x1b, 0x46, 0x86));
    for (int y = 44; y < 150; y += 10)
        p.drawLine(10, y, classic ? 110 : (y < 80 ? 60 : 110), y);
    return pm;
}

QPixmap whitePicture()
{
    QPixmap pm(200, 100);
    pm.fill(Qt::white);
    return pm;
}

} // namespace

TfrmNewOptions::TfrmNewOptions(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmNewOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlag(Qt::Tool);

    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("panHeader"));
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral("#panHeader { background: white; }"));
    auto *imgLogo = new QLabel(header);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    auto *lblTitle = new QLabel(QStringLiteral("Options"), header);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lblTitle->setFont(bold);
    auto *lblSubtitle = new QLabel(QStringLiteral("Configure your Email and Reports and change advanced settings"), header);
    auto *titles = new QVBoxLayout;
    titles->addWidget(lblTitle);
    titles->addWidget(lblSubtitle);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->addLayout(titles, 1);
    headerLayout->addWidget(imgLogo);

    pgcOptions = new QTabWidget(this);
    pgcOptions->setObjectName(QStringLiteral("pgcOptions"));
    buildGeneralTab();
    buildEmailTab();
    buildReportsTab();

    btnClose = pushButton("btnClose", "Save", this);
    btnHelp = pushButton("btnHelp", "&Help", this);
    btnCancel = pushButton("btnCancel", "Cancel", this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(pgcOptions, 1);
    layout->addLayout(buttons);

    connect(btnClose, &QPushButton::clicked, this, &TfrmNewOptions::btnCloseClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpFile(); });

    // Built from the English texts; every caption now passes through the
    // dictionary once.
    TranslateForm(this);
    resize(820, 600);
}

void TfrmNewOptions::setHost(WindowCommandHost *host)
{
    host_ = host;
    btnRemoveDatabaseLock->setEnabled(host_ != nullptr);
    elbtnModify->setEnabled(host_ && host_->optionsSeams.manageProgressCharts);
}

QTabWidget *TfrmNewOptions::innerPages(QWidget *tab, QTreeWidget *&tree, QGroupBox *&panel, const char *suffix)
{
    tree = new QTreeWidget(tab);
    tree->setObjectName(L("tree") + L(suffix));
    tree->setHeaderHidden(true);
    tree->setMaximumWidth(230);
    panel = new QGroupBox(tab);
    panel->setObjectName(L("pan") + L(suffix));
    auto *pages = new QTabWidget(panel);
    pages->setObjectName(L("pgc") + L(suffix));
    // The tree is the only way between the pages.
    pages->tabBar()->hide();
    pages->setDocumentMode(true);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(pages);
    auto *layout = new QHBoxLayout(tab);
    layout->addWidget(tree);
    layout->addWidget(panel, 1);
    connect(tree, &QTreeWidget::currentItemChanged, pages, [pages](QTreeWidgetItem *item) {
        if (item)
            pages->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
    });
    connect(pages, &QTabWidget::currentChanged, panel, [pages, panel](int index) {
        panel->setTitle(pages->tabText(index));
    });
    return pages;
}

QWidget *TfrmNewOptions::addPage(QTabWidget *pages, const char *name, const char *caption)
{
    auto *page = new QWidget;
    page->setObjectName(L(name));
    pages->addTab(page, L(caption));
    return page;
}

QTreeWidgetItem *TfrmNewOptions::addNode(QTreeWidget *tree, QTreeWidgetItem *parent, const char *text, QWidget *page)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, TranslateText(L(text)));
    auto *pages = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
    item->setData(0, Qt::UserRole, pages ? pages->indexOf(page) : 0);
    return item;
}

void TfrmNewOptions::buildGeneralTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabGeneral"));
    pgcOptions->addTab(tab, QStringLiteral("General"));
    QTabWidget *pages = innerPages(tab, treeGeneral, panGeneral, "General");
    pgcGeneral = pages;

    // General Settings
    QWidget *settingsPage = addPage(pages, "tabGeneral_Settings", "General Settings");
    {
        auto *form = new QFormLayout;
        chkAutoSaveOrderPDF = checkBox("chkAutoSaveOrderPDF",
                                       "Automatically save an Acrobat PDF after creating or editing a Purchase Order or Quote Request",
                                       settingsPage);
        form->addRow(chkAutoSaveOrderPDF);
        txtPurchaseOrderFileDirectory = lineEdit("txtPurchaseOrderFileDirectory", 200, settingsPage);
        txtPurchaseOrderFileDirectory->setReadOnly(true);
        txtPurchaseOrderFileDirectory->installEventFilter(this);
        sbtnPurchaseOrderFileDirectory = pushButton("sbtnPurchaseOrderFileDirectory", "...", settingsPage);
        sbtnPurchaseOrderFileDirectory->setAccessibleName(QStringLiteral("Select Purchase Order PDF Folder"));
        addRow(form, "Folder:", txtPurchaseOrderFileDirectory, sbtnPurchaseOrderFileDirectory);
        txtDeliveryPriceLabel = lineEdit("txtDeliveryPriceLabel", 200, settingsPage);
        addRow(form, "Default Delivery Label:", txtDeliveryPriceLabel);
        chkPreviewOrderPrintout = checkBox("chkPreviewOrderPrintout",
                                           "Automatically preview the Order Printout after creating or editing a Purchase Order or Quote Request",
                                           settingsPage);
        form->addRow(chkPreviewOrderPrintout);
        chkShowSampleOrders = checkBox("chkShowSampleOrders", "View Sample Orders and Quote Requests", settingsPage);
        form->addRow(chkShowSampleOrders);
        txtDeliveryDateLeadTime = new QSpinBox(settingsPage);
        txtDeliveryDateLeadTime->setObjectName(QStringLiteral("txtDeliveryDateLeadTime"));
        txtDeliveryDateLeadTime->setRange(0, 9999);
        addRow(form, "Delivery Date Lead Time:", txtDeliveryDateLeadTime, new QLabel(QStringLiteral("Days")));
        auto *layout = new QVBoxLayout(settingsPage);
        layout->addLayout(form);
        layout->addStretch();
        connect(sbtnPurchaseOrderFileDirectory, &QPushButton::clicked, this, &TfrmNewOptions::browsePurchaseOrderFolder);
    }

    // Display Settings
    QWidget *displayPage = addPage(pages, "tabGeneral_DisplaySettings", "Display Settings");
    {
        auto *form = new QFormLayout;
        cboProductPriceDP = decimalPlaces("cboProductPriceDP", displayPage);
        cboTotalsDP = decimalPlaces("cboTotalsDP", displayPage);
        cboTaxDP = decimalPlaces("cboTaxDP", displayPage);
        addRow(form, "No. of Decimal Places for Product Prices", cboProductPriceDP);
        addRow(form, "No. of Decimal Places for Total Prices", cboTotalsDP);
        addRow(form, "No. of Decimal Places for Tax Item Subtotals", cboTaxDP);
        auto *layout = new QVBoxLayout(displayPage);
        layout->addLayout(form);
        layout->addStretch();
    }

    // Order/Quote Request Numbers
    QWidget *numbersPage = addPage(pages, "tabGeneral_OrderQuotationNumbers", "Order/Quote Request Numbers");
    {
        auto *form = new QFormLayout;
        chkGeneratePurchaseOrderNo = checkBox("chkGeneratePurchaseOrderNo", "Automatically generate Purchase Order Numbers", numbersPage);
        form->addRow(chkGeneratePurchaseOrderNo);
        txtPurchaseOrderNoPrefix = lineEdit("txtPurchaseOrderNoPrefix", 200, numbersPage);
        addRow(form, "Purchase Order Number Prefix:", txtPurchaseOrderNoPrefix);
        sePurchaseOrderNo = counterEdit("sePurchaseOrderNo", numbersPage);
        addRow(form, "Next Purchase Order Number:", sePurchaseOrderNo);
        txtPurchaseOrderNumberPreview = lineEdit("txtPurchaseOrderNumberPreview", 0, numbersPage);
        txtPurchaseOrderNumberPreview->setEnabled(false);
        addRow(form, "Purchase Order Number Preview:", txtPurchaseOrderNumberPreview);
        chkGenerateQuoteNumber = checkBox("chkGenerateQuoteNumber", "Automatically generate Quote Request Numbers", numbersPage);
        form->addRow(chkGenerateQuoteNumber);
        txtQuoteNoPrefix = lineEdit("txtQuoteNoPrefix", 200, numbersPage);
        addRow(form, "Quote Request Number Prefix:", txtQuoteNoPrefix);
        seQuoteNo = counterEdit("seQuoteNo", numbersPage);
        addRow(form, "Next Quote Request Number:", seQuoteNo);
        txtQuoteNumberPreview = lineEdit("txtQuoteNumberPreview", 0, numbersPage);
        txtQuoteNumberPreview->setEnabled(false);
        addRow(form, "Quote Request Number Preview:", txtQuoteNumberPreview);
        auto *layout = new QVBoxLayout(numbersPage);
        layout->addLayout(form);
        layout->addStretch();

        connect(chkGeneratePurchaseOrderNo, &QCheckBox::clicked, this, &TfrmNewOptions::numberingChanged);
        connect(chkGenerateQuoteNumber, &QCheckBox::clicked, this, &TfrmNewOptions::numberingChanged);
        connect(txtPurchaseOrderNoPrefix, &QLineEdit::textChanged, this, [this] {
            numberingChanged();
            UpdatePurchaseOrderNumberPreview();
        });
        connect(txtQuoteNoPrefix, &QLineEdit::textChanged, this, [this] {
            numberingChanged();
            UpdateQuoteNumberPreview();
        });
        connect(sePurchaseOrderNo, &QSpinBox::valueChanged, this, [this] {
            sePurchaseOrderNoChange(sePurchaseOrderNo);
            UpdatePurchaseOrderNumberPreview();
        });
        connect(seQuoteNo, &QSpinBox::valueChanged, this, [this] {
            sePurchaseOrderNoChange(seQuoteNo);
            UpdateQuoteNumberPreview();
        });
    }

    // Web Update
    QWidget *webPage = addPage(pages, "tabGeneral_WebUpdate", "Web Update");
    {
        auto *form = new QFormLayout;
        chkWeeklyWebUpdateCheck = checkBox("chkWeeklyWebUpdateCheck", "Check for an Update once every week", webPage);
        form->addRow(chkWeeklyWebUpdateCheck);
        chkUseProxyServer = checkBox("chkUseProxyServer", "Use a Proxy Server to download Web Updates", webPage);
        form->addRow(chkUseProxyServer);
        txtProxyServer = lineEdit("txtProxyServer", 255, webPage);
        lblProxyServer = addRow(form, "Server:", txtProxyServer);
        txtProxyPort = lineEdit("txtProxyPort", 10, webPage);
        txtProxyPort->installEventFilter(this);
        lblProxyPort = addRow(form, "Port:", txtProxyPort);
        txtProxyAccountName = lineEdit("txtProxyAccountName", 255, webPage);
        lblProxyAccountName = addRow(form, "Account name:", txtProxyAccountName);
        txtProxyPassword = lineEdit("txtProxyPassword", 255, webPage);
        txtProxyPassword->setEchoMode(QLineEdit::Password);
        lblProxyPassword = addRow(form, "Password:", txtProxyPassword);
        lblProxyInfo = note("Please note that only Basic Authentication HTTP Proxy Servers are supported.");
        lblProxyInfo->setObjectName(QStringLiteral("lblProxyInfo"));
        form->addRow(lblProxyInfo);
        chkDisableWebUpdate = checkBox("chkDisableWebUpdate", "Disable Web Update", webPage);
        form->addRow(chkDisableWebUpdate);
        auto *layout = new QVBoxLayout(webPage);
        layout->addLayout(form);
        layout->addStretch();
        connect(chkUseProxyServer, &QCheckBox::toggled, this, &TfrmNewOptions::UpdateProxyControls);
        // Also while filling: a disabled web update never checks weekly.
        connect(chkDisableWebUpdate, &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                chkWeeklyWebUpdateCheck->setChecked(false);
        });
    }

    // Taxes
    QWidget *taxPage = addPage(pages, "tabGeneral_Taxes", "Taxes");
    {
        auto *form = new QFormLayout;
        chkUseTaxRate1 = checkBox("chkUseTaxRate1", "Use Tax Rate 1", taxPage);
        form->addRow(chkUseTaxRate1);
        txtTaxRate1Name = lineEdit("txtTaxRate1Name", 50, taxPage);
        addRow(form, "Tax Rate 1 Name:", txtTaxRate1Name);
        txtTaxRate1 = decimalEdit("txtTaxRate1", 3, 999.999, taxPage);
        addRow(form, "Tax Rate 1 (%):", txtTaxRate1);
        chkUseTaxRate2 = checkBox("chkUseTaxRate2", "Use Tax Rate 2", taxPage);
        form->addRow(chkUseTaxRate2);
        txtTaxRate2Name = lineEdit("txtTaxRate2Name", 50, taxPage);
        addRow(form, "Tax Rate 2 Name:", txtTaxRate2Name);
        txtTaxRate2 = decimalEdit("txtTaxRate2", 3, 999.999, taxPage);
        addRow(form, "Tax Rate 2 (%):", txtTaxRate2);
        chkCompoundTax = checkBox("chkCompoundTax",
                                  "Use Compound Tax (Tax 2 will be applied to the sum of the Order Value and Tax 1)", taxPage);
        form->addRow(chkCompoundTax);
        txtTaxNumber1 = lineEdit("txtTaxNumber1", 35, taxPage);
        addRow(form, "VAT/Tax Number 1:", txtTaxNumber1);
        txtTaxNumber2 = lineEdit("txtTaxNumber2", 35, taxPage);
        addRow(form, "VAT/Tax Number 2:", txtTaxNumber2);
        auto *layout = new QVBoxLayout(taxPage);
        layout->addLayout(form);
        layout->addStretch();
    }

    // Order Reminders
    QWidget *remindersPage = addPage(pages, "tabGeneral_OrderReminders", "Order Reminders");
    {
        auto *form = new QFormLayout;
        txtDefaultActivityDuration = lineEdit("txtDefaultActivityDuration", 5, remindersPage);
        txtDefaultActivityDuration->setValidator(new QIntValidator(0, 99999, txtDefaultActivityDuration));
        addRow(form, "Default Activity Duration", txtDefaultActivityDuration, new QLabel(QStringLiteral("Days")));
        chkEnableActivityReminderDesktopAlerts =
            checkBox("chkEnableActivityReminderDesktopAlerts", "Enable Activity Desktop Alerts", remindersPage);
        form->addRow(chkEnableActivityReminderDesktopAlerts);
        chkEnableOverdueOrderReminderAlerts =
            checkBox("chkEnableOverdueOrderReminderAlerts", "Enable Quotation/Order Reminder Desktop Alerts", remindersPage);
        form->addRow(chkEnableOverdueOrderReminderAlerts);
        auto *layout = new QVBoxLayout(remindersPage);
        layout->addLayout(form);
        layout->addStretch();
    }

    // My Company Details
    QWidget *companyPage = addPage(pages, "tabGeneral_MyCompanyDetails", "My Company Details");
    {
        auto *form = new QFormLayout;
        lblName = new QLabel(companyPage);
        lblName->setObjectName(QStringLiteral("lblName"));
        lblName->setTextFormat(Qt::PlainText);
        form->addRow(new QLabel(QStringLiteral("Name:")), lblName);
        lblCompany = new QLabel(companyPage);
        lblCompany->setObjectName(QStringLiteral("lblCompany"));
        lblCompany->setTextFormat(Qt::PlainText);
        form->addRow(new QLabel(QStringLiteral("Company")), lblCompany);
        struct Row {
            QLineEdit **edit;
            const char *name;
            const char *caption;
            int max;
        };
        const Row rows[] = {
            {&txtCompanyAddress1, "txtCompanyAddress1", "Address 1:", 28},
            {&txtCompanyAddress2, "txtCompanyAddress2", "Address 2:", 28},
            {&txtCompanyAddress3, "txtCompanyAddress3", "Address 3:", 28},
            {&txtCompanyCity, "txtCompanyCity", "City:", 35},
            {&txtCompanyRegion, "txtCompanyRegion", "State / Region:", 35},
            {&txtCompanyPostcode, "txtCompanyPostcode", "Postal Code / Zip:", 35},
            {&txtCompanyCountry, "txtCompanyCountry", "Country:", 35},
            {&txtCompanyTel, "txtCompanyTel", "Telephone:", 35},
            {&txtCompanyFax, "txtCompanyFax", "Fax:", 35},
            {&txtCompanyEmail, "txtCompanyEmail", "E-Mail:", 55},
            {&txtCompanyWeb, "txtCompanyWeb", "Web:", 55},
            {&txtCompanyRegNo, "txtCompanyRegNo", "Company Registration Number:", 35},
        };
        for (const Row &r : rows) {
            *r.edit = lineEdit(r.name, r.max, companyPage);
            addRow(form, r.caption, *r.edit);
        }
        form->addRow(note("Your Tax Numbers can be entered in the Taxes section."));
        auto *layout = new QVBoxLayout(companyPage);
        layout->addLayout(form);
        layout->addStretch();
    }

    // My Company Logo
    QWidget *logoPage = addPage(pages, "tabGeneral_MyCompanyLogo", "My Company Logo");
    {
        auto *form = new QFormLayout;
        chkUseCustomImage = checkBox("chkUseCustomImage", "Use Custom Company Logo", logoPage);
        form->addRow(chkUseCustomImage);
        txtCustomImagePath = lineEdit("txtCustomImagePath", 0, logoPage);
        btnCustomImagePath = pushButton("btnCustomImagePath", "...", logoPage);
        btnCustomImagePath->setAccessibleName(QStringLiteral("Select Company Logo"));
        addRow(form, "Logo File:", txtCustomImagePath, btnCustomImagePath);
        chkStretchCompanyLogo = checkBox("chkStretchCompanyLogo", "Stretch Company Logo to Fit", logoPage);
        form->addRow(chkStretchCompanyLogo);
        auto *frame = new QFrame(logoPage);
        frame->setObjectName(QStringLiteral("frmCompanyLogo"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFixedSize(220, 120);
        imgCompanyLogo = new QLabel(frame);
        imgCompanyLogo->setObjectName(QStringLiteral("imgCompanyLogo"));
        imgCompanyLogo->setGeometry(10, 10, 200, 100);
        imgCompanyLogo->setAlignment(Qt::AlignCenter);
        lblNoCompanyLogoSelected = new QLabel(QStringLiteral("No Company Logo Selected"), frame);
        lblNoCompanyLogoSelected->setObjectName(QStringLiteral("lblNoCompanyLogoSelected"));
        lblNoCompanyLogoSelected->setGeometry(10, 10, 200, 100);
        lblNoCompanyLogoSelected->setAlignment(Qt::AlignCenter);
        auto *layout = new QVBoxLayout(logoPage);
        layout->addLayout(form);
        layout->addWidget(frame);
        layout->addStretch();
        connect(chkUseCustomImage, &QCheckBox::clicked, this, &TfrmNewOptions::chkUseCustomImageClick);
        connect(chkStretchCompanyLogo, &QCheckBox::clicked, this, &TfrmNewOptions::chkStretchCompanyLogoClick);
        connect(btnCustomImagePath, &QPushButton::clicked, this, &TfrmNewOptions::browseLogoFile);
    }

    // Progress Charts
    QWidget *chartsPage = addPage(pages, "tabGeneral_ProgressChartTemplates", "Progress Charts");
    {
        elbtnModify = pushButton("elbtnModify", "Manage Progress Charts", chartsPage);
        elbtnModify->setEnabled(false);
        auto *layout = new QVBoxLayout(chartsPage);
        layout->addWidget(elbtnModify, 0, Qt::AlignLeft);
        layout->addStretch();
        connect(elbtnModify, &QPushButton::clicked, this, &TfrmNewOptions::elbtnModifyClick);
    }

    // Networking and Sharing Settings
    QWidget *networkPage = addPage(pages, "tabGeneral_NetworkingAndSharing", "Networking and Sharing Settings");
    {
        auto *form = new QFormLayout;
        chkAutoRefreshSharedDB = checkBox("chkAutoRefreshSharedDB",
                                          "Automatically Refresh the Orders View after another user has accessed the Database",
                                          networkPage);
        form->addRow(chkAutoRefreshSharedDB);
        seDatabaseUpdateTime = new QSpinBox(networkPage);
        seDatabaseUpdateTime->setObjectName(QStringLiteral("seDatabaseUpdateTime"));
        seDatabaseUpdateTime->setRange(1, 9999);
        addRow(form, "Check for a Database Update every", seDatabaseUpdateTime, new QLabel(QStringLiteral("minute(s)")));
        txtDatabaseLocation = lineEdit("txtDatabaseLocation", 0, networkPage);
        txtDatabaseLocation->setReadOnly(true);
        addRow(form, "Database Location:", txtDatabaseLocation);
        txtPDFFolderLocation = lineEdit("txtPDFFolderLocation", 0, networkPage);
        txtPDFFolderLocation->setReadOnly(true);
        addRow(form, "PDF Folder:", txtPDFFolderLocation);
        txtPONumberLocation = lineEdit("txtPONumberLocation", 0, networkPage);
        txtPONumberLocation->setReadOnly(true);
        addRow(form, "PO/Quote Number Folder:", txtPONumberLocation);
        txtDatabaseBackupLocation = lineEdit("txtDatabaseBackupLocation", 0, networkPage);
        txtDatabaseBackupLocation->setReadOnly(true);
        txtDatabaseBackupLocation->installEventFilter(this);
        btnDatabaseBackupLocationFolder = pushButton("btnDatabaseBackupLocationFolder", "...", networkPage);
        btnDatabaseBackupLocationFolder->setAccessibleName(QStringLiteral("Select Database Backup Folder"));
        addRow(form, "Database Backup Location:", txtDatabaseBackupLocation, btnDatabaseBackupLocationFolder);
        auto *layout = new QVBoxLayout(networkPage);
        layout->addLayout(form);
        layout->addStretch();
        connect(btnDatabaseBackupLocationFolder, &QPushButton::clicked, this, &TfrmNewOptions::browseBackupFolder);
    }

    // Database Lock
    QWidget *lockPage = addPage(pages, "tabGeneral_DatabaseLock", "Database Lock");
    {
        btnRemoveDatabaseLock = pushButton("btnRemoveDatabaseLock", "Remove Database Lock", lockPage);
        btnRemoveDatabaseLock->setEnabled(false);
        auto *layout = new QVBoxLayout(lockPage);
        layout->addWidget(btnRemoveDatabaseLock, 0, Qt::AlignLeft);
        layout->addStretch();
        connect(btnRemoveDatabaseLock, &QPushButton::clicked, this, &TfrmNewOptions::btnRemoveDatabaseLockClick);
    }

    // Troubleshooting
    QWidget *troublePage = addPage(pages, "tabGeneral_Troubleshooting", "Troubleshooting");
    {
        chkDisableDefaultPrinterCheck = checkBox(
            "chkDisableDefaultPrinterCheck",
            "Disable Default Printer check before Print, Email and Export PDF's and Report Generation", troublePage);
        auto *layout = new QVBoxLayout(troublePage);
        layout->addWidget(note("Please note that these options should not be changed unless asked to by Support."));
        layout->addWidget(chkDisableDefaultPrinterCheck);
        layout->addStretch();
    }

    QTreeWidgetItem *general = addNode(treeGeneral, nullptr, "General", settingsPage);
    addNode(treeGeneral, general, "General Settings", settingsPage);
    addNode(treeGeneral, general, "Display Settings", displayPage);
    addNode(treeGeneral, general, "Order/Quote Request Numbers", numbersPage);
    addNode(treeGeneral, general, "Web Update", webPage);
    addNode(treeGeneral, nullptr, "Taxes", taxPage);
    addNode(treeGeneral, nullptr, "Order Reminders", remindersPage);
    QTreeWidgetItem *company = addNode(treeGeneral, nullptr, "My Company Details", companyPage);
    addNode(treeGeneral, company, "My Company Logo", logoPage);
    addNode(treeGeneral, nullptr, "Progress Charts", chartsPage);
    QTreeWidgetItem *network = addNode(treeGeneral, nullptr, "Networking and Sharing", networkPage);
    addNode(treeGeneral, network, "Database Lock", lockPage);
    addNode(treeGeneral, network, "Networking and Sharing Settings", networkPage);
    addNode(treeGeneral, nullptr, "Troubleshooting", troublePage);
    treeGeneral->expandAll();
}

void TfrmNewOptions::buildEmailTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabEmail"));
    pgcOptions->addTab(tab, QStringLiteral("Email"));
    QTabWidget *pages = innerPages(tab, treeEmail, panEmail, "Email");
    pgcEmail = pages;

    QWidget *accountsPage = addPage(pages, "tabEmail_EmailAccounts", "Email Accounts");
    {
        auto *form = new QFormLayout;
        cboEmailAccounts = new QComboBox(accountsPage);
        cboEmailAccounts->setObjectName(QStringLiteral("cboEmailAccounts"));
        cboEmailAccounts->addItems({QString(), QString(), QString()});
        addRow(form, "Selected Mail Account:", cboEmailAccounts);
        txtAccountName = lineEdit("txtAccountName", 255, accountsPage);
        addRow(form, "Account Name:", txtAccountName);
        chkUseEmailAccountAsDefault = checkBox("chkUseEmailAccountAsDefault", "Use this as Default Account", accountsPage);
        form->addRow(chkUseEmailAccountAsDefault);
        txtUserEmail = lineEdit("txtUserEmail", 255, accountsPage);
        addRow(form, "My E-mail Address:", txtUserEmail);
        txtUserName = lineEdit("txtUserName", 255, accountsPage);
        addRow(form, "My Name:", txtUserName);
        auto *layout = new QVBoxLayout(accountsPage);
        layout->addLayout(form);
        layout->addStretch();
        connect(cboEmailAccounts, &QComboBox::currentIndexChanged, this, &TfrmNewOptions::cboEmailAccountsChange);
        connect(chkUseEmailAccountAsDefault, &QCheckBox::clicked, this, &TfrmNewOptions::chkUseEmailAccountAsDefaultClick);
    }

    QWidget *smtpPage = addPage(pages, "tabEmail_SMTP", "SMTP Server Settings");
    {
        auto *form = new QFormLayout;
        lblSelectedEmailAccount = new QLabel(smtpPage);
        lblSelectedEmailAccount->setObjectName(QStringLiteral("lblSelectedEmailAccount"));
        lblSelectedEmailAccount->setTextFormat(Qt::PlainText);
        form->addRow(new QLabel(QStringLiteral("Selected Mail Account:")), lblSelectedEmailAccount);
        txtSMTPServer = lineEdit("txtSMTPServer", 255, smtpPage);
        addRow(form, "SMTP Server:", txtSMTPServer);
        txtSMTPPort = lineEdit("txtSMTPPort", 10, smtpPage);
        addRow(form, "Port:", txtSMTPPort);
        chkSMTPAuthentication = checkBox("chkSMTPAuthentication", "My Server requires authentication", smtpPage);
        form->addRow(chkSMTPAuthentication);
        txtSMTPUsername = lineEdit("txtSMTPUsername", 255, smtpPage);
        addRow(form, "Account name:", txtSMTPUsername);
        txtSMTPPassword = lineEdit("txtSMTPPassword", 255, smtpPage);
        txtSMTPPassword->setEchoMode(QLineEdit::Password);
        addRow(form, "Password:", txtSMTPPassword);
        auto *layout = new QVBoxLayout(smtpPage);
        layout->addLayout(form);
        layout->addStretch();
        connect(chkSMTPAuthentication, &QCheckBox::toggled, this, &TfrmNewOptions::chkSMTPAuthenticationClick);
        connect(txtAccountName, &QLineEdit::textChanged, lblSelectedEmailAccount, &QLabel::setText);
    }

    QWidget *otherPage = addPage(pages, "tabEmail_OtherSettings", "Other Settings");
    {
        auto *form = new QFormLayout;
        txtCCEmail = lineEdit("txtCCEmail", 0, otherPage);
        addRow(form, "CC E-mail Addresses:", txtCCEmail);
        form->addRow(note("Separate multiple e-mail addresses with the ; symbol."));
        auto *layout = new QVBoxLayout(otherPage);
        layout->addLayout(form);
        layout->addStretch();
    }

    QWidget *mainSubjectsPage = addPage(pages, "tabEmail_MainEmailSubjects", "Main Email Subjects");
    {
        auto *orderGroup = new QGroupBox(QStringLiteral("Purchase Order - Default Email Subject Text"), mainSubjectsPage);
        auto *orderForm = new QFormLayout(orderGroup);
        txtEmailPurchaseOrderLabel = lineEdit("txtEmailPurchaseOrderLabel", 255, orderGroup);
        addRow(orderForm, "Purchase Order:", txtEmailPurchaseOrderLabel);
        txtEmailAccountNumberLabel = lineEdit("txtEmailAccountNumberLabel", 255, orderGroup);
        addRow(orderForm, "Account Number:", txtEmailAccountNumberLabel);
        auto *quoteGroup = new QGroupBox(QStringLiteral("Quote Request - Default Email Subject Text"), mainSubjectsPage);
        auto *quoteForm = new QFormLayout(quoteGroup);
        txtEmailQuoteRequestLabel = lineEdit("txtEmailQuoteRequestLabel", 255, quoteGroup);
        addRow(quoteForm, "Quote Request:", txtEmailQuoteRequestLabel);
        txtEmailQuoteAccountNumberLabel = lineEdit("txtEmailQuoteAccountNumberLabel", 255, quoteGroup);
        addRow(quoteForm, "Account Number:", txtEmailQuoteAccountNumberLabel);
        auto *layout = new QVBoxLayout(mainSubjectsPage);
        layout->addWidget(orderGroup);
        layout->addWidget(quoteGroup);
        layout->addStretch();
    }

    QWidget *updateSubjectsPage = addPage(pages, "tabEmail_UpdateEmailSubjects", "Update Email Subjects");
    {
        auto *orderGroup = new QGroupBox(QStringLiteral("Purchase Order - Default Email Text"), updateSubjectsPage);
        auto *orderForm = new QFormLayout(orderGroup);
        const char *orderNames[] = {"txtSupplierEmail1", "txtSupplierEmail2", "txtSupplierEmail3"};
        const char *orderCaptions[] = {"Cancel your Order:", "Order Update Request:", "Restore your Order:"};
        for (int i = 0; i < 3; ++i) {
            txtSupplierEmail[i] = lineEdit(orderNames[i], 255, orderGroup);
            addRow(orderForm, orderCaptions[i], txtSupplierEmail[i]);
        }
        txtEmailOrderUpdateRequestLabel = lineEdit("txtEmailOrderUpdateRequestLabel", 255, orderGroup);
        addRow(orderForm, "Order Update Request:", txtEmailOrderUpdateRequestLabel);
        auto *quoteGroup = new QGroupBox(QStringLiteral("Quote Requests - Default Email Text"), updateSubjectsPage);
        auto *quoteForm = new QFormLayout(quoteGroup);
        const char *quoteNames[] = {"txtSupplierQuoteEmail1", "txtSupplierQuoteEmail2", "txtSupplierQuoteEmail3"};
        const char *quoteCaptions[] = {"Cancel your Quote Request:", "Quote Request Update:", "Restore the Quote Request:"};
        for (int i = 0; i < 3; ++i) {
            txtSupplierQuoteEmail[i] = lineEdit(quoteNames[i], 255, quoteGroup);
            addRow(quoteForm, quoteCaptions[i], txtSupplierQuoteEmail[i]);
        }
        txtEmailQuoteUpdateRequestLabel = lineEdit("txtEmailQuoteUpdateRequestLabel", 255, quoteGroup);
        addRow(quoteForm, "Quote Request Update:", txtEmailQuoteUpdateRequestLabel);
        auto *layout = new QVBoxLayout(updateSubjectsPage);
        layout->addWidget(orderGroup);
        layout->addWidget(quoteGroup);
        layout->addStretch();
    }

    QTreeWidgetItem *settings = addNode(treeEmail, nullptr, "Email Settings", accountsPage);
    addNode(treeEmail, settings, "Email Accounts", accountsPage);
    addNode(treeEmail, settings, "SMTP Server Settings", smtpPage);
    addNode(treeEmail, settings, "Other Settings", otherPage);
    addNode(treeEmail, nullptr, "Main Email Subjects", mainSubjectsPage);
    addNode(treeEmail, nullptr, "Update Email Subjects", updateSubjectsPage);
    treeEmail->expandAll();
}

void TfrmNewOptions::buildReportsTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabReports"));
    pgcOptions->addTab(tab, QStringLiteral("Reports"));
    QTabWidget *pages = innerPages(tab, treeReporting, panReporting, "Reporting");
    pgcReporting = pages;

    QWidget *layoutPage = addPage(pages, "tabReporting_ReportLayout", "Report Layout");
    {
        optReportLayoutModern = new QRadioButton(QStringLiteral("Modern Layout"), layoutPage);
        optReportLayoutModern->setObjectName(QStringLiteral("optReportLayoutModern"));
        optReportLayoutClassic = new QRadioButton(QStringLiteral("Classic Layout"), layoutPage);
        optReportLayoutClassic->setObjectName(QStringLiteral("optReportLayoutClassic"));
        JvImage3 = new QLabel(layoutPage);
        JvImage3->setObjectName(QStringLiteral("JvImage3"));
        JvImage3->setPixmap(layoutPicture(false));
        JvImage3->installEventFilter(this);
        JvImage2 = new QLabel(layoutPage);
        JvImage2->setObjectName(QStringLiteral("JvImage2"));
        JvImage2->setPixmap(layoutPicture(true));
        JvImage2->installEventFilter(this);
        auto *grid = new QGridLayout;
        grid->addWidget(optReportLayoutModern, 0, 0);
        grid->addWidget(JvImage3, 1, 0);
        grid->addWidget(optReportLayoutClassic, 0, 1);
        grid->addWidget(JvImage2, 1, 1);
        auto *layout = new QVBoxLayout(layoutPage);
        layout->addLayout(grid);
        layout->addStretch();
    }

    QWidget *titlesPage = addPage(pages, "tabReporting_ReportTitles", "Report Titles");
    {
        auto *form = new QFormLayout;
        txtPurchaseOrderReportTitle = lineEdit("txtPurchaseOrderReportTitle", 30, titlesPage);
        addRow(form, "Purchase Order Printout Title:", txtPurchaseOrderReportTitle);
        txtQuoteRequestReportTitle = lineEdit("txtQuoteRequestReportTitle", 30, titlesPage);
        addRow(form, "Quote Request Title:", txtQuoteRequestReportTitle);
        chkPrintOrderPricesAndTotals = checkBox("chkPrintOrderPricesAndTotals", "Print Order Prices and Totals", titlesPage);
        form->addRow(chkPrintOrderPricesAndTotals);
        auto *layout = new QVBoxLayout(titlesPage);
        layout->addLayout(form);
        layout->addStretch();
    }

    QWidget *printoutPage = addPage(pages, "tabReporting_ReportPrintoutSettings", "Report Printout Settings");
    {
        auto *form = new QFormLayout;
        txtOrderPrintoutCompanyName = lineEdit("txtOrderPrintoutCompanyName", 50, printoutPage);
        addRow(form, "Printout Company Name:", txtOrderPrintoutCompanyName);
        txtTopReportMargin = decimalEdit("txtTopReportMargin", 2, 999.99, printoutPage);
        addRow(form, "Top Printout Margin:", txtTopReportMargin, new QLabel(QStringLiteral("mm")));
        txtBottomReportMargin = decimalEdit("txtBottomReportMargin", 2, 999.99, printoutPage);
        addRow(form, "Bottom Printout Margin:", txtBottomReportMargin, new QLabel(QStringLiteral("mm")));
        cboPageSize = new QComboBox(printoutPage);
        cboPageSize->setObjectName(QStringLiteral("cboPageSize"));
        cboPageSize->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
        addRow(form, "Page Size:", cboPageSize);
        chkPrintCompanyDetailsOnReport = checkBox(
            "chkPrintCompanyDetailsOnReport",
            "Print my Company Details on the Quote Request/Purchase Order Printouts", printoutPage);
        form->addRow(chkPrintCompanyDetailsOnReport);
        chkDisplayBlueLineSeparator = checkBox("chkDisplayBlueLineSeparator",
                                               "Display 'Blue Line' separator on Reports and Printouts.", printoutPage);
        form->addRow(chkDisplayBlueLineSeparator);
        auto *layout = new QVBoxLayout(printoutPage);
        layout->addLayout(form);
        layout->addStretch();
    }

    // The two modern-layout pages: five extra lines with their boxes, a footer
    // memo with its box, and the two alignments. Typing checks the box beside.
    auto extraInfoPage = [this](QWidget *page, bool quote) {
        auto *form = new QFormLayout;
        for (int i = 0; i < 5; ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            const QByteArray chkName = (quote ? "chkExtraQuoteInfo" : "chkExtraOrderInfo") + n;
            const QByteArray txtName = (quote ? "txtExtraQuoteInfo" : "txtExtraOrderInfo") + n;
            const QByteArray caption =
                (quote ? "Print Extra Quote Request Info " : "Print Extra Order Information ") + n + ":";
            QCheckBox *box = checkBox(chkName.constData(), caption.constData(), page);
            QLineEdit *edit = lineEdit(txtName.constData(), 125, page);
            (quote ? chkExtraQuoteInfo : chkExtraOrderInfo)[i] = box;
            (quote ? txtExtraQuoteInfo : txtExtraOrderInfo)[i] = edit;
            form->addRow(box);
            addRow(form, "Text:", edit);
            connect(edit, &QLineEdit::textEdited, box, [box] { box->setChecked(true); });
        }
        QCheckBox *footerBox = checkBox(quote ? "chkPrintQuoteFooter" : "chkPrintReportFooter",
                                        quote ? "Print Quote Request Footer (3 Lines):" : "Print Order Footer (3 Lines Only):",
                                        page);
        QPlainTextEdit *footer = memo(quote ? "memPrintQuoteFooter" : "memPrintReportFooter", page);
        (quote ? chkPrintQuoteFooter : chkPrintReportFooter) = footerBox;
        (quote ? memPrintQuoteFooter : memPrintReportFooter) = footer;
        form->addRow(footerBox);
        addRow(form, "Footer Text:", footer);
        // Filling the memo is not typing in it.
        connect(footer, &QPlainTextEdit::textChanged, footerBox, [this, footerBox] {
            if (!filling_)
                footerBox->setChecked(true);
        });
        QButtonGroup *extra = alignmentGroup(form, quote ? "Extra Quote Request Info Alignment:"
                                                         : "Extra Order Information Text Alignment:",
                                             quote ? "optExtraQuoteAlignment" : "optExtraOrderAlignment", page);
        QButtonGroup *foot = alignmentGroup(form, "Report Footer Text Alignment:",
                                            quote ? "optQuoteFooterAlignment" : "optReportFooterAlignment", page);
        (quote ? grpExtraQuoteAlignment : grpExtraOrderAlignment) = extra;
        (quote ? grpQuoteFooterAlignment : grpReportFooterAlignment) = foot;
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(form);
        layout->addStretch();
    };
    QWidget *modernOrderPage = addPage(pages, "tabReporting_ModernLayoutPurchaseOrder", "Modern Layout - Purchase Order");
    extraInfoPage(modernOrderPage, false);
    QWidget *modernQuotePage = addPage(pages, "tabReporting_ModernLayoutQuoteRequest", "Modern Layout - Quote Request");
    extraInfoPage(modernQuotePage, true);

    QWidget *labelsPage = addPage(pages, "tabReporting_ModernLayoutTextLabels", "Modern Layout - Text Labels");
    QWidget *labelsPage2 = addPage(pages, "tabReporting_ModernLayoutTextLabels2", "Modern Layout - Text Labels 2");
    {
        auto *left = new QFormLayout;
        auto *right = new QFormLayout;
        auto *second = new QFormLayout;
        int onFirst = 0;
        for (const TTextLabelEntry &e : OptionsTextLabels()) {
            QWidget *page = e.page == 1 ? labelsPage : labelsPage2;
            QLineEdit *edit = lineEdit(e.control, 30, page);
            textLabelEdits.insert(L(e.control), edit);
            QFormLayout *form = e.page == 2 ? second : (onFirst++ < 13 ? left : right);
            addRow(form, e.caption, edit);
        }
        btnResetLabelsToDefault = pushButton("btnResetLabelsToDefault", "Reset Labels to Default", labelsPage);
        btnResetLabelsToDefault2 = pushButton("btnResetLabelsToDefault2", "Reset Labels to Default", labelsPage2);
        auto *columns = new QHBoxLayout;
        columns->addLayout(left);
        columns->addLayout(right);
        auto *layout = new QVBoxLayout(labelsPage);
        layout->addLayout(columns);
        layout->addWidget(note("Please check the Modern Template Printout to ensure that custom text fits within the available area."));
        layout->addWidget(btnResetLabelsToDefault, 0, Qt::AlignLeft);
        layout->addStretch();
        auto *layout2 = new QVBoxLayout(labelsPage2);
        layout2->addLayout(second);
        layout2->addWidget(note("Please check the Modern Template Printout to ensure that custom text fits within the available area."));
        layout2->addWidget(btnResetLabelsToDefault2, 0, Qt::AlignLeft);
        layout2->addStretch();
        connect(btnResetLabelsToDefault, &QPushButton::clicked, this, [this] { resetLabels(1); });
        connect(btnResetLabelsToDefault2, &QPushButton::clicked, this, [this] { resetLabels(2); });
    }

    QWidget *classicPage = addPage(pages, "tabReporting_ClassicLayout", "Classic Layout");
    {
        auto *form = new QFormLayout;
        memClassicTemplateLeftHeader = memo("memClassicTemplateLeftHeader", classicPage);
        addRow(form, "Left-hand side Header (5 lines only):", memClassicTemplateLeftHeader);
        memClassicTemplateMiddleHeader = memo("memClassicTemplateMiddleHeader", classicPage);
        addRow(form, "Middle Header (3 lines only):", memClassicTemplateMiddleHeader);
        memClassicTemplateRightHeader = memo("memClassicTemplateRightHeader", classicPage);
        addRow(form, "Right-hand side Header (5 lines only):", memClassicTemplateRightHeader);
        auto *layout = new QVBoxLayout(classicPage);
        layout->addLayout(form);
        layout->addStretch();
    }

    addNode(treeReporting, nullptr, "Report Layout", layoutPage);
    addNode(treeReporting, nullptr, "Report Titles", titlesPage);
    addNode(treeReporting, nullptr, "Report Printout Settings", printoutPage);
    QTreeWidgetItem *modern = addNode(treeReporting, nullptr, "Modern Layout", modernOrderPage);
    addNode(treeReporting, modern, "Purchase Order", modernOrderPage);
    addNode(treeReporting, modern, "Quote Request", modernQuotePage);
    addNode(treeReporting, modern, "Text Labels", labelsPage);
    addNode(treeReporting, modern, "Text Labels 2", labelsPage2);
    addNode(treeReporting, nullptr, "Classic Layout", classicPage);
    treeReporting->expandAll();
}

void TfrmNewOptions::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmNewOptions::FormShow()
{
    if (auto *logo = findChild<QLabel *>(QStringLiteral("imgLogo")))
        logo->setPixmap(ProgramResourceImage(QStringLiteral("LOGO_SMALL_SIZE")));
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // Each tab opens on its first page, with the caption above it.
    for (QTreeWidget *tree : {treeGeneral, treeEmail, treeReporting})
        tree->setCurrentItem(tree->topLevelItem(0));
    for (auto [pages, panel] : {std::pair{pgcGeneral, panGeneral}, std::pair{pgcEmail, panEmail},
                                std::pair{pgcReporting, panReporting}})
        panel->setTitle(pages->tabText(pages->currentIndex()));
    pgcOptions->setCurrentIndex(qBound(0, StartPage, pgcOptions->count() - 1));
    fillControls();
    numberingChanged_ = false;
}

void TfrmNewOptions::fillControls()
{
    const TSettings &s = App().Settings;
    chkAutoSaveOrderPDF->setChecked(s.AutoSaveOrderPDF);
    txtPurchaseOrderFileDirectory->setText(s.PurchaseOrderFileDirectory);
    txtDeliveryPriceLabel->setText(s.DeliveryPriceDescription);
    chkPreviewOrderPrintout->setChecked(s.PreviewOrderPrintout);
    chkShowSampleOrders->setChecked(s.DemoEntryAdded);
    txtDeliveryDateLeadTime->setValue(s.DefaultLeadTimeDays);
    cboProductPriceDP->setCurrentIndex(qBound(0, s.ProductPriceDP - 2, 2));
    cboTotalsDP->setCurrentIndex(qBound(0, s.TotalsDP - 2, 2));
    cboTaxDP->setCurrentIndex(qBound(0, s.TaxDP - 2, 2));

    chkGeneratePurchaseOrderNo->setChecked(s.GeneratePurchaseOrderNo);
    txtPurchaseOrderNoPrefix->setText(s.PurchaseOrderPrefix);
    sePurchaseOrderNo->setValue(s.NextPurchaseOrderNo);
    sePurchaseOrderNoChange(sePurchaseOrderNo);   // a counter of 0 shows as 1
    chkGenerateQuoteNumber->setChecked(s.GenerateQuoteNo);
    txtQuoteNoPrefix->setText(s.QuotePrefix);
    seQuoteNo->setValue(s.NextQuoteNo);
    sePurchaseOrderNoChange(seQuoteNo);
    UpdatePurchaseOrderNumberPreview();
    UpdateQuoteNumberPreview();

    chkWeeklyWebUpdateCheck->setChecked(s.WeeklyCheck);
    chkDisableWebUpdate->setChecked(s.DisableWebUpdate);

    chkUseTaxRate1->setChecked(s.UseTaxRate1);
    txtTaxRate1Name->setText(s.TaxRate1Name);
    txtTaxRate1->setValue(s.TaxRate1);
    chkUseTaxRate2->setChecked(s.UseTaxRate2);
    txtTaxRate2Name->setText(s.TaxRate2Name);
    txtTaxRate2->setValue(s.TaxRate2);
    chkCompoundTax->setChecked(s.CompoundTax);
    txtTaxNumber1->setText(s.TaxNumber1);
    txtTaxNumber2->setText(s.TaxNumber2);

    txtDefaultActivityDuration->setText(s.DefaultActivityDuration == 0 ? QString()
                                                                       : QString::number(s.DefaultActivityDuration));
    chkEnableActivityReminderDesktopAlerts->setChecked(s.EnableActivityReminderDesktopAlerts);
    chkEnableOverdueOrderReminderAlerts->setChecked(s.EnableOverdueOrderReminderAlerts);

    lblName->setText(s.Name);
    lblCompany->setText(s.Company);
    txtCompanyAddress1->setText(s.CompanyAddress1);
    txtCompanyAddress2->setText(s.CompanyAddress2);
    txtCompanyAddress3->setText(s.CompanyAddress3);
    txtCompanyCity->setText(s.CompanyCity);
    txtCompanyRegion->setText(s.CompanyRegion);
    txtCompanyPostcode->setText(s.CompanyPostcode);
    txtCompanyCountry->setText(s.CompanyCountry);
    txtCompanyTel->setText(s.CompanyTel);
    txtCompanyFax->setText(s.CompanyFax);
    txtCompanyRegNo->setText(s.CompanyRegNo);
    txtCompanyEmail->setText(s.CompanyEmail);
    txtCompanyWeb->setText(s.CompanyWeb);

    chkAutoRefreshSharedDB->setChecked(s.AutoRefreshSharedDB);
    seDatabaseUpdateTime->setValue(s.DatabaseUpdateTime);
    txtDatabaseLocation->setText(s.DatabaseLocation);
    txtPDFFolderLocation->setText(s.PurchaseOrderFileDirectory);
    txtPONumberLocation->setText(s.UseSharedPONumbers ? s.SharedPONumbersLocation
                                                      : TranslateText(QStringLiteral("Not Shared")));
    if (s.SharedDatabaseBackup)
        txtDatabaseBackupLocation->setText(s.DatabaseBackupLocation);
    else
        txtDatabaseBackupLocation->setText(App().DocumentsFolder + QLatin1String(OptionsDefaults::BackupFileName));
    btnDatabaseBackupLocationFolder->setEnabled(s.SharedDatabaseBackup);
    chkDisableDefaultPrinterCheck->setChecked(s.DisableDefaultPrinterCheck);

    txtCCEmail->setText(s.UserCC);
    txtEmailPurchaseOrderLabel->setText(s.EmailPurchaseOrderLabel);
    txtEmailAccountNumberLabel->setText(s.EmailAccountNumberLabel);
    txtEmailQuoteRequestLabel->setText(s.EmailQuoteRequestLabel);
    txtEmailQuoteAccountNumberLabel->setText(s.EmailQuoteAccountNumberLabel);
    for (int i = 0; i < 3; ++i) {
        txtSupplierEmail[i]->setText(s.SupplierEmail[size_t(i)]);
        txtSupplierQuoteEmail[i]->setText(s.SupplierQuoteEmail[size_t(i)]);
    }
    txtEmailOrderUpdateRequestLabel->setText(s.EmailOrderUpdateRequestLabel);
    txtEmailQuoteUpdateRequestLabel->setText(s.EmailQuoteUpdateRequestLabel);

    (s.OrderPrintoutTemplate != 0 ? optReportLayoutClassic : optReportLayoutModern)->setChecked(true);
    txtPurchaseOrderReportTitle->setText(s.SupplierOrderReportTitle);
    txtQuoteRequestReportTitle->setText(s.QuoteRequestReportTitle);
    chkPrintOrderPricesAndTotals->setChecked(s.PrintOrderPricesAndTotals);
    txtOrderPrintoutCompanyName->setText(s.OrderPrintoutCompanyName);
    txtTopReportMargin->setValue(s.TopReportMargin);
    txtBottomReportMargin->setValue(s.BottomReportMargin);
    cboPageSize->setCurrentIndex(qBound(0, s.Size, 1));
    chkPrintCompanyDetailsOnReport->setChecked(s.PrintCompanyDetailsOnReport);
    chkDisplayBlueLineSeparator->setChecked(s.DisplayBlueLineSeparator);
    {
        const QScopedValueRollback guard(filling_, true);
        for (int i = 0; i < 5; ++i) {
            chkExtraOrderInfo[i]->setChecked(s.PrintExtraOrderInfo[size_t(i)]);
            txtExtraOrderInfo[i]->setText(s.ExtraOrderInfo[size_t(i)]);
            chkExtraQuoteInfo[i]->setChecked(s.PrintExtraQuoteInfo[size_t(i)]);
            txtExtraQuoteInfo[i]->setText(s.ExtraQuoteInfo[size_t(i)]);
        }
        memPrintReportFooter->setPlainText(s.ReportFooter.join(QLatin1Char('\n')));
        memPrintQuoteFooter->setPlainText(s.QRReportFooter.join(QLatin1Char('\n')));
        chkPrintReportFooter->setChecked(s.PrintReportFooter);
        chkPrintQuoteFooter->setChecked(s.PrintQuoteFooter);
    }
    selectAlignment(grpExtraOrderAlignment, s.ExtraOrderInfoTextAlignment);
    selectAlignment(grpReportFooterAlignment, s.ReportFooterTextAlignment);
    selectAlignment(grpExtraQuoteAlignment, s.ExtraQuoteInfoTextAlignment);
    selectAlignment(grpQuoteFooterAlignment, s.QuoteFooterTextAlignment);
    for (const TTextLabelEntry &e : OptionsTextLabels())
        textLabelEdits.value(L(e.control))->setText(s.*(e.field));
    memClassicTemplateLeftHeader->setPlainText(s.ClassicReportHeaderLeft.join(QLatin1Char('\n')));
    memClassicTemplateMiddleHeader->setPlainText(s.ClassicReportHeaderMiddle.join(QLatin1Char('\n')));
    memClassicTemplateRightHeader->setPlainText(s.ClassicReportHeaderRight.join(QLatin1Char('\n')));

    // The accounts: the first default one keeps the mark; account 1 is shown.
    accounts_ = TEmailAccountsWorkingCopy(s.EmailAccounts);
    {
        const QScopedValueRollback guard(filling_, true);
        cboEmailAccounts->setCurrentIndex(0);
    }
    currentAccount_ = 1;
    RefreshEmailAccountList();
    ShowEmailAccount(1);

    fillLogoControls();

    txtProxyServer->setText(s.ProxyServer);
    txtProxyPort->setText(QString::number(s.ProxyPort));
    txtProxyAccountName->setText(s.ProxyUsername);
    txtProxyPassword->setText(s.ProxyPassword);
    chkUseProxyServer->setChecked(s.UseProxyServer);
    UpdateProxyControls();
}

void TfrmNewOptions::fillLogoControls()
{
    const TSettings &s = App().Settings;
    // As a click would: a box that becomes checked runs its rule.
    chkUseCustomImage->setChecked(s.UseCustomCompanyLogo);
    if (s.UseCustomCompanyLogo)
        chkUseCustomImageClick();
    txtCustomImagePath->setText(s.CustomCompanyLogoPath);
    chkStretchCompanyLogo->setChecked(s.StretchCompanyLogo);
    if (s.StretchCompanyLogo)
        chkStretchCompanyLogoClick();
    imgCompanyLogo->setScaledContents(s.StretchCompanyLogo);

    if (chkUseCustomImage->isChecked() && !QFileInfo::exists(txtCustomImagePath->text())) {
        ShowInfoMessage(TranslateText(QStringLiteral("Cannot find image file - ")) + txtCustomImagePath->text()
                        + QStringLiteral("\r\n\r\n") + TranslateText(QStringLiteral("Resetting to default.")));
        chkUseCustomImage->setChecked(false);
        chkUseCustomImageClick();
        txtCustomImagePath->clear();
    }
    if (chkUseCustomImage->isChecked()) {
        LoadLogoImage(txtCustomImagePath->text());
        imgCompanyLogo->show();
        lblNoCompanyLogoSelected->hide();
    } else {
        imgCompanyLogo->hide();
        lblNoCompanyLogoSelected->show();
        imgCompanyLogo->setPixmap(whitePicture());
    }
}

QPixmap TfrmNewOptions::logoPicture() const
{
    return imgCompanyLogo->pixmap();
}

bool TfrmNewOptions::LoadLogoImage(const QString &fileName)
{
    QImage image;
    if (fileName.isEmpty() || !image.load(fileName, "BMP"))
        return false;
    imgCompanyLogo->setPixmap(QPixmap::fromImage(image));
    return true;
}

void TfrmNewOptions::logoSizeCheck()
{
    const QPixmap logo = imgCompanyLogo->pixmap();
    if (logo.isNull())
        return;
    if (logo.width() > 200 || logo.height() > 100)
        ShowInfoMessage(TranslateText(QStringLiteral(
                            "The Company Logo you have selected is larger than 200 pixels wide or 100 pixels high.  This "
                            "may cause problems when viewing PROGRAM_NAME Reports and Orders and with saving Order PDFs."))
                        + QStringLiteral("\n\n")
                        + TranslateText(QStringLiteral("Please resize your Company Logo with a graphics editing program.")));
}

void TfrmNewOptions::chkUseCustomImageClick()
{
    if (chkUseCustomImage->isChecked()) {
        imgCompanyLogo->show();
        lblNoCompanyLogoSelected->hide();
        const QString path = txtCustomImagePath->text();
        if (!path.isEmpty() && QFileInfo::exists(path) && LoadLogoImage(path))
            logoSizeCheck();
    } else {
        // The built-in company logo of the reports.
        imgCompanyLogo->setPixmap(ProgramResourceImage(QStringLiteral("REPORT_LOGO")));
        imgCompanyLogo->hide();
        lblNoCompanyLogoSelected->show();
    }
}

void TfrmNewOptions::chkStretchCompanyLogoClick()
{
    imgCompanyLogo->setScaledContents(chkStretchCompanyLogo->isChecked());
    chkUseCustomImageClick();
}

void TfrmNewOptions::txtCustomImagePathDialogExecute(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    txtCustomImagePath->setText(fileName);
    chkUseCustomImage->setChecked(true);
    if (LoadLogoImage(fileName))
        logoSizeCheck();
    imgCompanyLogo->show();
    lblNoCompanyLogoSelected->hide();
}

void TfrmNewOptions::browseLogoFile()
{
    const QString file = QFileDialog::getOpenFileName(this, TranslateText(QStringLiteral("Select Company Logo")),
                                                      QFileInfo(txtCustomImagePath->text()).absolutePath(),
                                                      QStringLiteral("Bitmap (*.bmp)"));
    txtCustomImagePathDialogExecute(file);
}

void TfrmNewOptions::browsePurchaseOrderFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, TranslateText(QStringLiteral("Select Purchase Order PDF Folder")), txtPurchaseOrderFileDirectory->text());
    purchaseOrderFolderChosen(folder);
}

void TfrmNewOptions::purchaseOrderFolderChosen(const QString &folder)
{
    if (!folder.isEmpty())
        txtPurchaseOrderFileDirectory->setText(AppPaths::withSlash(folder));
}

void TfrmNewOptions::browseBackupFolder()
{
    if (!App().Settings.SharedDatabaseBackup)
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, TranslateText(QStringLiteral("Select Database Backup Folder")), txtDatabaseBackupLocation->text());
    backupFolderChosen(folder);
}

void TfrmNewOptions::backupFolderChosen(const QString &folder)
{
    if (!folder.isEmpty() && App().Settings.SharedDatabaseBackup)
        txtDatabaseBackupLocation->setText(AppPaths::withSlash(folder));
}

bool TfrmNewOptions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == txtPurchaseOrderFileDirectory)
            browsePurchaseOrderFolder();
        else if (watched == txtDatabaseBackupLocation)
            browseBackupFolder();
        else if (watched == JvImage3)
            optReportLayoutModern->setChecked(true);
        else if (watched == JvImage2)
            optReportLayoutClassic->setChecked(true);
    } else if (event->type() == QEvent::KeyPress && watched == txtProxyPort) {
        // The text before the key is checked; the key then goes in as typed.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty())
            txtProxyPortKeyPress();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmNewOptions::txtProxyPortKeyPress()
{
    QString text = txtProxyPort->text();
    if (text.isEmpty())
        return;
    ConfirmProxyPortText(text);
    if (text != txtProxyPort->text())
        txtProxyPort->setText(text);
}

void TfrmNewOptions::UpdateProxyControls()
{
    const bool on = chkUseProxyServer->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{txtProxyServer, txtProxyPort, txtProxyAccountName,
                                                       txtProxyPassword, lblProxyServer, lblProxyPort,
                                                       lblProxyAccountName, lblProxyPassword, lblProxyInfo})
        w->setEnabled(on);
}

void TfrmNewOptions::numberingChanged()
{
    numberingChanged_ = true;
}

void TfrmNewOptions::sePurchaseOrderNoChange(QSpinBox *edit)
{
    if (edit->value() == 0) {
        edit->setValue(1);
        edit->selectAll();
    }
    numberingChanged();
}

void TfrmNewOptions::UpdatePurchaseOrderNumberPreview()
{
    txtPurchaseOrderNumberPreview->setText(FormatOrderNumber(txtPurchaseOrderNoPrefix->text(), sePurchaseOrderNo->value()));
}

void TfrmNewOptions::UpdateQuoteNumberPreview()
{
    txtQuoteNumberPreview->setText(FormatOrderNumber(txtQuoteNoPrefix->text(), seQuoteNo->value()));
}

void TfrmNewOptions::ShowEmailAccount(int n)
{
    const QScopedValueRollback guard(filling_, true);
    const TEmailAccountSettings &a = accounts_.account(n);
    txtAccountName->setText(a.AccountName);
    lblSelectedEmailAccount->setText(a.AccountName);
    chkUseEmailAccountAsDefault->setChecked(a.AccountAsDefault);
    txtSMTPServer->setText(a.SMTPServer);
    txtSMTPPort->setText(QString::number(a.SMTPPort));
    txtUserEmail->setText(a.YourEmail);
    txtUserName->setText(a.UserName);
    chkSMTPAuthentication->setChecked(a.SMTPAuthenticate);
    chkSMTPAuthenticationClick();
    txtSMTPUsername->setText(a.SMTPAuthenticateUsername);
    txtSMTPPassword->setText(a.SMTPAuthenticatePassword);
}

bool TfrmNewOptions::StoreEmailAccount(int n)
{
    const QScopedValueRollback guard(filling_, true);
    TEmailAccountSettings shown;
    shown.AccountName = txtAccountName->text();
    shown.AccountAsDefault = chkUseEmailAccountAsDefault->isChecked();
    shown.SMTPServer = txtSMTPServer->text();
    shown.YourEmail = txtUserEmail->text();
    shown.UserName = txtUserName->text();
    shown.SMTPAuthenticate = chkSMTPAuthentication->isChecked();
    shown.SMTPAuthenticateUsername = txtSMTPUsername->text();
    shown.SMTPAuthenticatePassword = txtSMTPPassword->text();
    return StoreEmailAccountFields(accounts_.account(n), shown, txtSMTPPort->text());
}

void TfrmNewOptions::RefreshEmailAccountList()
{
    const QScopedValueRollback guard(filling_, true);
    const int index = cboEmailAccounts->currentIndex();
    const QStringList items = accounts_.ItemTexts();
    for (int i = 0; i < 3; ++i)
        cboEmailAccounts->setItemText(i, items.at(i));
    cboEmailAccounts->setCurrentIndex(index);
}

void TfrmNewOptions::cboEmailAccountsChange(int index)
{
    if (filling_ || index < 0)
        return;
    const int chosen = index + 1;
    // A refused port keeps the earlier one; the switch still takes place.
    StoreEmailAccount(currentAccount_);
    ShowEmailAccount(chosen);
    currentAccount_ = chosen;
    RefreshEmailAccountList();
}

void TfrmNewOptions::chkUseEmailAccountAsDefaultClick(bool checked)
{
    if (filling_)
        return;
    accounts_.MakeDefault(cboEmailAccounts->currentIndex() + 1);
    // The default can be moved, never removed.
    if (!checked) {
        const QScopedValueRollback guard(filling_, true);
        chkUseEmailAccountAsDefault->setChecked(true);
    }
    RefreshEmailAccountList();
}

void TfrmNewOptions::chkSMTPAuthenticationClick()
{
    const bool on = chkSMTPAuthentication->isChecked();
    for (QLineEdit *edit : {txtSMTPUsername, txtSMTPPassword}) {
        edit->setEnabled(on);
        QPalette p = edit->palette();
        const QColor colour = on ? palette().color(QPalette::WindowText) : QColor(192, 192, 192);
        p.setColor(QPalette::Active, QPalette::Text, colour);
        p.setColor(QPalette::Inactive, QPalette::Text, colour);
        p.setColor(QPalette::Disabled, QPalette::Text, colour);
        edit->setPalette(p);
    }
}

void TfrmNewOptions::resetLabels(int button)
{
    if (ShowTaskMessage(TranslateText(QStringLiteral("Are you sure you want to reset the labels to the Default text?")),
                        IconWarning, ButtonYes | ButtonNo)
        != mrYes)
        return;
    for (const TTextLabelEntry &e : OptionsTextLabels())
        if (e.resetBy == button)
            textLabelEdits.value(L(e.control))->setText(L(e.resetText));
}

void TfrmNewOptions::elbtnModifyClick()
{
    if (!host_ || !host_->optionsSeams.manageProgressCharts)
        return;
    // The template manager shows modally over this dialog.
    ModalDialogScope modal;
    host_->optionsSeams.manageProgressCharts(this);
}

void TfrmNewOptions::btnRemoveDatabaseLockClick()
{
    if (!host_)
        return;
    if (ShowTaskMessage(QStringLiteral("Do you wish to remove the Database Lock?\r\n\r\n\r\n")
                            + TranslateText(QStringLiteral("Please note that you may encounter errors if you remove the "
                                                           "Database Lock while another user is using PROGRAM_NAME.")),
                        IconInformation, ButtonYes | ButtonNo)
        != mrYes)
        return;
    switch (host_->sharedDatabase().RemoveDatabaseLock()) {
    case LockReleased:
        ShowTaskMessage(TranslateText(QStringLiteral("Database Lock released successfully.")), IconInformation, ButtonOk);
        break;
    case LockNotFound:
        ShowTaskMessage(TranslateText(QStringLiteral("The Database Lock could not be found.")), IconInformation, ButtonOk);
        break;
    default:
        ShowTaskMessage(TranslateText(QStringLiteral("Database Lock could not be released.  Please restart PROGRAM_NAME "
                                                     "and try again.  If the problem continues please contact Support.")),
                        IconError, ButtonOk);
        break;
    }
}

void TfrmNewOptions::btnCloseClick()
{
    TSettings &s = App().Settings;

    // Every value that can be refused is checked first, so that a refusal
    // leaves all settings as they were: the proxy port, then the port of
    // the account shown (into a copy of the accounts).
    QString proxyPort = txtProxyPort->text();
    const bool portAccepted = ConfirmProxyPortText(proxyPort);
    txtProxyPort->setText(proxyPort);
    if (!portAccepted)
        return;
    const TEmailAccountsWorkingCopy accountsBefore = accounts_;
    if (!StoreEmailAccount(cboEmailAccounts->currentIndex() + 1)) {
        accounts_ = accountsBefore;
        return;
    }

    // Then everything is applied. 1-2: the proxy and web update.
    s.UseProxyServer = chkUseProxyServer->isChecked();
    s.ProxyServer = txtProxyServer->text();
    s.ProxyPort = ProxyPortFromText(proxyPort);
    s.ProxyUsername = txtProxyAccountName->text();
    s.ProxyPassword = txtProxyPassword->text();
    s.DisableWebUpdate = chkDisableWebUpdate->isChecked();

    // 3: the numbering, and the number file when it changed.
    s.GeneratePurchaseOrderNo = chkGeneratePurchaseOrderNo->isChecked();
    s.PurchaseOrderPrefix = txtPurchaseOrderNoPrefix->text();
    s.NextPurchaseOrderNo = sePurchaseOrderNo->value();
    s.GenerateQuoteNo = chkGenerateQuoteNumber->isChecked();
    s.QuotePrefix = txtQuoteNoPrefix->text();
    s.NextQuoteNo = seQuoteNo->value();
    if (numberingChanged_ && SavePONumberSettings(false))
        numberingChanged_ = false;

    // 4: company, taxes, sharing, display and reminders.
    s.WeeklyCheck = chkWeeklyWebUpdateCheck->isChecked();
    s.CompanyAddress1 = txtCompanyAddress1->text();
    s.CompanyAddress2 = txtCompanyAddress2->text();
    s.CompanyAddress3 = txtCompanyAddress3->text();
    s.CompanyCity = txtCompanyCity->text();
    s.CompanyRegion = txtCompanyRegion->text();
    s.CompanyPostcode = txtCompanyPostcode->text();
    s.CompanyCountry = txtCompanyCountry->text();
    s.CompanyTel = txtCompanyTel->text();
    s.CompanyFax = txtCompanyFax->text();
    s.PreviewOrderPrintout = chkPreviewOrderPrintout->isChecked();
    s.AutoSaveOrderPDF = chkAutoSaveOrderPDF->isChecked();
    s.PurchaseOrderFileDirectory = txtPurchaseOrderFileDirectory->text();
    s.CompanyEmail = txtCompanyEmail->text();
    s.CompanyWeb = txtCompanyWeb->text();
    s.CompanyRegNo = txtCompanyRegNo->text();
    s.TaxNumber1 = txtTaxNumber1->text();
    s.TaxNumber2 = txtTaxNumber2->text();
    s.UseTaxRate1 = chkUseTaxRate1->isChecked();
    s.TaxRate1Name = txtTaxRate1Name->text();
    s.TaxRate1 = txtTaxRate1->value();
    s.UseTaxRate2 = chkUseTaxRate2->isChecked();
    s.TaxRate2Name = txtTaxRate2Name->text();
    s.TaxRate2 = txtTaxRate2->value();
    s.CompoundTax = chkCompoundTax->isChecked();
    s.AutoRefreshSharedDB = chkAutoRefreshSharedDB->isChecked();
    s.DatabaseUpdateTime = seDatabaseUpdateTime->value();
    s.DisableDefaultPrinterCheck = chkDisableDefaultPrinterCheck->isChecked();
    s.DeliveryPriceDescription = txtDeliveryPriceLabel->text();
    s.ProductPriceDP = cboProductPriceDP->currentIndex() + 2;
    s.TotalsDP = cboTotalsDP->currentIndex() + 2;
    s.TaxDP = cboTaxDP->currentIndex() + 2;
    s.DefaultActivityDuration = txtDefaultActivityDuration->text().toInt();
    s.EnableActivityReminderDesktopAlerts = chkEnableActivityReminderDesktopAlerts->isChecked();
    s.EnableOverdueOrderReminderAlerts = chkEnableOverdueOrderReminderAlerts->isChecked();

    // 5: the sample orders follow their box.
    if (chkShowSampleOrders->isChecked() != s.DemoEntryAdded && host_ && host_->optionsSeams.toggleSampleOrders)
        host_->optionsSeams.toggleSampleOrders(chkShowSampleOrders->isChecked());

    // 6-7: the accounts (the shown one stored above) and the rest.
    s.EmailAccounts = accounts_.accounts();
    s.EmailPurchaseOrderLabel = txtEmailPurchaseOrderLabel->text();
    s.EmailAccountNumberLabel = txtEmailAccountNumberLabel->text();
    s.EmailOrderUpdateRequestLabel = txtEmailOrderUpdateRequestLabel->text();
    s.UserCC = txtCCEmail->text();
    for (int i = 0; i < 3; ++i) {
        s.SupplierEmail[size_t(i)] = txtSupplierEmail[i]->text();
        s.SupplierQuoteEmail[size_t(i)] = txtSupplierQuoteEmail[i]->text();
    }
    s.EmailQuoteRequestLabel = txtEmailQuoteRequestLabel->text();
    s.EmailQuoteAccountNumberLabel = txtEmailQuoteAccountNumberLabel->text();
    s.EmailQuoteUpdateRequestLabel = txtEmailQuoteUpdateRequestLabel->text();
    s.UseCustomCompanyLogo = chkUseCustomImage->isChecked();
    s.CustomCompanyLogoPath = txtCustomImagePath->text();
    s.StretchCompanyLogo = chkStretchCompanyLogo->isChecked();
    for (int i = 0; i < 5; ++i) {
        s.ExtraOrderInfo[size_t(i)] = txtExtraOrderInfo[i]->text();
        s.PrintExtraOrderInfo[size_t(i)] = chkExtraOrderInfo[i]->isChecked();
    }
    s.PrintReportFooter = chkPrintReportFooter->isChecked();
    s.ReportFooter = memoLines(memPrintReportFooter);
    s.ClassicReportHeaderLeft = memoLines(memClassicTemplateLeftHeader);
    s.ClassicReportHeaderMiddle = memoLines(memClassicTemplateMiddleHeader);
    s.ClassicReportHeaderRight = memoLines(memClassicTemplateRightHeader);
    s.SupplierOrderReportTitle = txtPurchaseOrderReportTitle->text();
    s.PrintOrderPricesAndTotals = chkPrintOrderPricesAndTotals->isChecked();
    s.OrderPrintoutCompanyName = txtOrderPrintoutCompanyName->text();
    for (const TTextLabelEntry &e : OptionsTextLabels())
        s.*(e.field) = textLabelEdits.value(L(e.control))->text();
    s.PrintCompanyDetailsOnReport = chkPrintCompanyDetailsOnReport->isChecked();
    storeAlignment(grpExtraOrderAlignment, s.ExtraOrderInfoTextAlignment);
    storeAlignment(grpReportFooterAlignment, s.ReportFooterTextAlignment);
    for (int i = 0; i < 5; ++i) {
        s.PrintExtraQuoteInfo[size_t(i)] = chkExtraQuoteInfo[i]->isChecked();
        s.ExtraQuoteInfo[size_t(i)] = txtExtraQuoteInfo[i]->text();
    }
    s.PrintQuoteFooter = chkPrintQuoteFooter->isChecked();
    s.QRReportFooter = memoLines(memPrintQuoteFooter);
    storeAlignment(grpExtraQuoteAlignment, s.ExtraQuoteInfoTextAlignment);
    storeAlignment(grpQuoteFooterAlignment, s.QuoteFooterTextAlignment);
    s.TopReportMargin = txtTopReportMargin->value();
    s.BottomReportMargin = txtBottomReportMargin->value();
    s.OrderPrintoutTemplate = optReportLayoutModern->isChecked() ? 0 : 1;
    s.Size = cboPageSize->currentIndex();
    s.QuoteRequestReportTitle = txtQuoteRequestReportTitle->text();
    s.DisplayBlueLineSeparator = chkDisplayBlueLineSeparator->isChecked();
    s.DefaultLeadTimeDays = txtDeliveryDateLeadTime->value();
    if (s.SharedDatabaseBackup)
        s.DatabaseBackupLocation = txtDatabaseBackupLocation->text();

    // 8.
    done(mrOk);
}

void tbiOptionsClick(WindowCommandHost &host)
{
    SharedDatabase &shared = host.sharedDatabase();
    if (shared.ReloadIfChangedByOther())
        return;
    {
        // The dialog opens with or without the lock: the lock messages send
        // the user to its Database Lock page. The lock is released on every
        // way out, the window's refresh runs whichever button closed it.
        DatabaseLockScope lock(shared, QLatin1String(Actions::Options));
        LoadPONumberSettings();
        ShowFormModal<TfrmNewOptions>(host.hostWindow(), [&host](TfrmNewOptions &form) {
            form.setHost(&host);
            form.StartPage = host.OptionsStartPage;
        });
        host.buildNumberMasks();
        host.fillFinancialsSummary();
        try {
            host.refreshSelectedOrderSummary();
        } catch (const std::exception &) {
            // A summary that cannot be drawn leaves the rest of the refresh to run.
        }
        host.refreshEmailAccountItems();
        host.applyReportPaperSize();
        host.resetViewCaptions();
    }
    host.fillOrderTree();
    shared.RestartUpdatePoll();
    host.updateWebUpdateMenus();
}
