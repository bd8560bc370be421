/*
 * A two-page report wizard: page 0 takes the period, a supplier or department code and the item
 * option, and page 1 shows while orders are loaded and the report is previewed. On first show,
 * FormShow sets the period to last month and fills the chooser according to the Criteria flags.
 * Next copies the controls into Criteria through criteriaFromControls. It then loads orders
 * through loadReportOrders or loadListingOrders and hands them to the modal preview before
 * accepting. Criteria and the load callbacks must therefore be set before the wizard is shown.
 */
#include "documents/forms/setupreport.h"

#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/forms/dateinput.h"
#include "core/forms/formparts.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "documents/forms/reportpreview.h"
#include "documents/reportinvoicingsummary.h"
#include "documents/reportpurchaseorders.h"
#include "platform/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *boldLabel(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

TfrmSetupReport::TfrmSetupReport(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSetupReport"));
    setWindowTitle(TranslateText("Setup Report"));
    setMinimumWidth(529);

    QWidget *header = FormParts::headerPanel(this, QString());
    // findChild needs headerPanel to have named its title label "lblTitle"; the result is used
    // unchecked on the next line.
    lblFormCaption = header->findChild<QLabel *>(QStringLiteral("lblTitle"));
    lblFormCaption->setObjectName(QStringLiteral("lblFormCaption"));

    pgcSetupReport = new QStackedWidget(this);
    pgcSetupReport->setObjectName(QStringLiteral("pgcSetupReport"));

    // Page 1: the period and the supplier or department.
    auto *period = new QWidget(pgcSetupReport);
    period->setObjectName(QStringLiteral("tabReportingPeriod"));
    cboReportDateSelection = new QComboBox(period);
    cboReportDateSelection->setObjectName(QStringLiteral("cboReportDateSelection"));
    cboReportDateSelection->addItems(ReportPeriodNames());
    dtpStartDate = new QDateEdit(period);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    calendarDateInput(dtpStartDate);
    dtpEndDate = new QDateEdit(period);
    dtpEndDate->setObjectName(QStringLiteral("dtpEndDate"));
    calendarDateInput(dtpEndDate);
    cboSuppliers = new QComboBox(period);
    cboSuppliers->setObjectName(QStringLiteral("cboSuppliers"));
    // Named while hidden too: a screen reader finds it in the window.
    cboSuppliers->setAccessibleName(TranslateText("Supplier"));
    lblSupplierReport = boldLabel(QString(), period);
    lblSupplierReport->setObjectName(QStringLiteral("lblSupplierReport"));
    lblSupplierReport->setWordWrap(true);
    // Alt with the label's mnemonic goes to the chooser whether it lists suppliers or department
    // codes.
    lblSupplierReport->setBuddy(cboSuppliers);
    chkDisplayOrderItemInformation =
        new QCheckBox(TranslateText("Display Order Item Information for each Order on the Report"), period);
    chkDisplayOrderItemInformation->setObjectName(QStringLiteral("chkDisplayOrderItemInformation"));
    chkDisplayOrderItemInformation->setChecked(true);
    btnDatesOK = FormParts::button(TranslateText("Next >>"), "btnDatesOK", period);
    // Return on the first page means Next; btnDatesOKClick moves the default to Finish.
    btnDatesOK->setDefault(true);
    ElGraphicButton1 = FormParts::button(TranslateText("Cancel"), "ElGraphicButton1", period);

    auto *dates = new QGridLayout;
    dates->addWidget(FormParts::labelFor(TranslateText("Inclusive Date Range:"), cboReportDateSelection, period), 0, 0);
    dates->addWidget(cboReportDateSelection, 0, 1);
    dates->addWidget(FormParts::labelFor(TranslateText("Report Start Date"), dtpStartDate, period), 1, 0);
    dates->addWidget(dtpStartDate, 1, 1);
    dates->addWidget(FormParts::labelFor(TranslateText("Report End Date"), dtpEndDate, period), 2, 0);
    dates->addWidget(dtpEndDate, 2, 1);
    auto *periodButtons = new QHBoxLayout;
    periodButtons->addStretch();
    periodButtons->addWidget(btnDatesOK);
    periodButtons->addWidget(ElGraphicButton1);
    auto *periodLayout = new QVBoxLayout(period);
    periodLayout->addWidget(boldLabel(TranslateText("Please select the Reporting Period."), period));
    periodLayout->addLayout(dates);
    periodLayout->addWidget(lblSupplierReport);
    periodLayout->addWidget(cboSuppliers);
    periodLayout->addWidget(chkDisplayOrderItemInformation);
    periodLayout->addStretch();
    periodLayout->addLayout(periodButtons);

    // Page 2: while the report is made.
    auto *generate = new QWidget(pgcSetupReport);
    generate->setObjectName(QStringLiteral("tabGenerateReport"));
    lblPleaseWait = new QLabel(TranslateText("Please wait while your Report is prepared..."), generate);
    lblReportDisplayed = new QLabel(TranslateText("Your report will now be displayed."), generate);
    lblReportDisplayed->setObjectName(QStringLiteral("lblReportDisplayed"));
    lblReportDisplayed->hide();
    btnGenerateFinish = FormParts::button(TranslateText("Finish"), "btnGenerateFinish", generate);
    btnGenerateFinish->setEnabled(false);
    auto *generateLayout = new QVBoxLayout(generate);
    generateLayout->addWidget(lblPleaseWait);
    generateLayout->addWidget(lblReportDisplayed);
    generateLayout->addStretch();
    auto *finishRow = new QHBoxLayout;
    finishRow->addStretch();
    finishRow->addWidget(btnGenerateFinish);
    generateLayout->addLayout(finishRow);

    pgcSetupReport->addWidget(period);
    pgcSetupReport->addWidget(generate);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(pgcSetupReport);

    // Each period change refills or unlocks the date fields.
    connect(cboReportDateSelection, &QComboBox::currentIndexChanged, this, [this] { cboReportDateSelectionChange(); });
    connect(btnDatesOK, &QPushButton::clicked, this, [this] { btnDatesOKClick(); });
    connect(ElGraphicButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnGenerateFinish, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSetupReport::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first show alone runs FormShow, so hiding and showing again keeps the user's choices.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmSetupReport::closeLater()
{
    // Queued with a zero delay so the reject runs after the show in progress, not inside showEvent
    // where FormShow was called.
    QTimer::singleShot(0, this, &QDialog::reject);
}

void TfrmSetupReport::FormShow()
{
    pgcSetupReport->setCurrentIndex(0);
    // The period change runs even when "Last Month" is already selected.
    cboReportDateSelection->setCurrentIndex(int(ReportPeriod::LastMonth));
    cboReportDateSelectionChange();

    // The combo and suppliers_ stay parallel: combo index i is suppliers_[i], which
    // criteriaFromControls relies on.
    cboSuppliers->clear();
    suppliers_.clear();
    if (Criteria.SupplierReport) {
        lblSupplierReport->setText(TranslateText("Please select which Supplier you would like to report on."));
        cboSuppliers->setEditable(false);
        cboSuppliers->setAccessibleName(TranslateText("Supplier"));
        // On a load failure the message is shown and the wizard closes itself without a report.
        if (!LoadReportSupplierChoices(TdmOrders::dbKavelund(), suppliers_)) {
            ShowInfoMessage(TranslateText("An error occurred while creating the Suppliers List.  Please contact support for "
                               "assistance."));
            closeLater();
            return;
        }
        for (const TReportSupplierChoice &choice : suppliers_)
            cboSuppliers->addItem(choice.Caption);
        // No supplier is preselected; btnDatesOKClick refuses Next until one is picked.
        cboSuppliers->setCurrentIndex(-1);
    } else if (Criteria.DepartmentReport) {
        lblSupplierReport->setText(TranslateText("Please select which Department Code you would like to report on."));
        // A code may be picked or part of one typed.
        cboSuppliers->setEditable(true);
        // The text field inside the box has no label of its own.
        cboSuppliers->setAccessibleName(TranslateText("Department/Project Code"));
        cboSuppliers->lineEdit()->setAccessibleName(cboSuppliers->accessibleName());
        QStringList codes;
        if (!LoadReportDepartmentCodes(TdmOrders::dbKavelund(), codes)) {
            ShowInfoMessage(TranslateText("An error occurred while creating the Department Code List.  Please contact support "
                               "for assistance."));
            closeLater();
            return;
        }
        cboSuppliers->addItems(codes);
        cboSuppliers->setCurrentIndex(-1);
        // The department box starts blank; Next does not require a code, so an empty text goes
        // through as DepartmentCode.
        cboSuppliers->setEditText(QString());
    }
    // Without either flag the chooser and its label are hidden and the report covers all orders.
    const bool chooses = Criteria.SupplierReport || Criteria.DepartmentReport;
    lblSupplierReport->setVisible(chooses);
    cboSuppliers->setVisible(chooses);
}

void TfrmSetupReport::cboReportDateSelectionChange()
{
    // The combo's index is taken as a ReportPeriod, so ReportPeriodNames must list the periods in
    // the enum's order.
    const auto period = ReportPeriod(cboReportDateSelection->currentIndex());
    QDate start, end;
    // A preset period such as LastMonth returns true with its dates filled in from the clock;
    // otherwise the fields keep their dates and are unlocked for typing.
    const bool preset = ReportPeriodDates(period, Clock::now(), start, end);
    if (preset) {
        dtpStartDate->setDate(start);
        dtpEndDate->setDate(end);
    }
    dtpStartDate->setEnabled(!preset);
    dtpEndDate->setEnabled(!preset);
}

TReportCriteria TfrmSetupReport::criteriaFromControls() const
{
    // Starting from Criteria keeps the report flags; the supplier and department fields are reset
    // so nothing from an earlier call lingers.
    TReportCriteria c = Criteria;
    c.StartDate = dtpStartDate->date();
    c.EndDate = dtpEndDate->date();
    c.DisplayOrderItemInformation = chkDisplayOrderItemInformation->isChecked();
    c.SupplierID = -1;
    c.SupplierText.clear();
    c.DepartmentCode.clear();
    if (c.SupplierReport) {
        const int index = cboSuppliers->currentIndex();
        // Index -1 or one past the list leaves SupplierID at -1.
        if (index >= 0 && index < suppliers_.size()) {
            c.SupplierID = suppliers_[index].SupplierID;
            c.SupplierText = suppliers_[index].ReportText;
        }
    } else if (c.DepartmentReport) {
        c.DepartmentCode = cboSuppliers->currentText();
    }
    return c;
}

void TfrmSetupReport::btnDatesOKClick()
{
    // Only a supplier report demands a choice here; a department report may go on with any text.
    if (Criteria.SupplierReport && cboSuppliers->currentIndex() < 0) {
        ShowInfoMessage(TranslateText("Please choose a Supplier before continuing."));
        return;
    }
    Criteria = criteriaFromControls();
    pgcSetupReport->setCurrentIndex(1);
    // Return on this page finishes the report, no longer the page before's Next.
    btnGenerateFinish->setDefault(true);
    bool loaded;
    bool empty = true;
    TListingOrders listing;
    {
        WaitCursor wait;
        // Repaints at once so page 1 and its wait text are seen before the load blocks the window.
        repaint();
        if (Criteria.OverviewReport) {
            // A missing callback or orders list counts as a failed load; for the overview an
            // unloaded result also counts as empty.
            loaded = loadReportOrders && reportOrders && loadReportOrders(Criteria);
            empty = !loaded || reportOrders->empty();
        } else {
            loaded = loadListingOrders && loadListingOrders(Criteria, listing);
            empty = listing.empty();
        }
    }
    // Database damage takes precedence over both the error and the no-orders message.
    if (databaseDamageMet(TdmOrders::dbKavelund())) {
        // Nothing of a file read in part: the report's command names the
        // damage once the wizard has closed.
    } else if (!loaded) {
        ShowInfoMessage(TranslateText("An error occurred while generating your Report."));
    } else {
        lblReportDisplayed->show();
        // Nothing matched: a message instead of a preview.
        if (empty)
            ShowInfoMessage(NoMatchingOrdersMessage(Criteria));
        else
            previewReport(listing);
    }
    btnGenerateFinish->setEnabled(true);
    // The wizard is accepted on every path here, after the modal preview (if any) has closed, so
    // errors and damage also end with Accepted.
    accept();
}

// The report objects are locals; PreviewReport waits until its window closes, so they outlive the
// preview.
void TfrmSetupReport::previewReport(TListingOrders &listing)
{
    if (Criteria.OverviewReport) {
        TfrmReportInvoicingSummary overview(*reportOrders, Criteria);
        PreviewReport(overview.qrptReportInvoicingSummary, this);
    } else {
        // The listing is moved into the report, so the caller's listing is left without its
        // orders.
        TfrmReportPurchaseOrders report(std::move(listing), Criteria);
        report.releaseOrdersAsLaidOut();
        PreviewReport(report.qrptReportPurchaseOrders, this);
    }
}
