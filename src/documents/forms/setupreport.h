#pragma once

#include "documents/reportcriteria.h"
#include "documents/reportpurchaseorders.h"
#include "orders/orderrecords.h"

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QStackedWidget;

// The "Setup Report" wizard of the Reports menu: the period and, for a
// supplier or department report, the supplier or department code; then it
// loads the orders and previews the listing or the overview. The command
// sets the selectors of Criteria, the heading and the two seams before it
// shows the wizard; Next fills the rest of Criteria from the controls, and
// the reports read that record.
class TfrmSetupReport : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSetupReport(QWidget *owner);

    // The selectors on entry; the whole choice once Next was pressed.
    TReportCriteria Criteria;
    // Fills the report order list of the overview for the criteria; false
    // when it failed.
    std::function<bool(const TReportCriteria &)> loadReportOrders;
    // The report order list that loadReportOrders fills.
    TOrderList *reportOrders = nullptr;
    // Fills the listing's orders for the criteria; false when it failed. Reads
    // the database's (LoadListingOrders) unless replaced. The listing lets go
    // of its orders as it lays them out.
    std::function<bool(const TReportCriteria &, TListingOrders &)> loadListingOrders = LoadListingOrders;

    void FormShow();
    void cboReportDateSelectionChange();
    void btnDatesOKClick();
    // The controls as a criteria record (the selectors kept).
    TReportCriteria criteriaFromControls() const;

    QLabel *lblFormCaption;
    QStackedWidget *pgcSetupReport;
    QComboBox *cboReportDateSelection;
    QDateEdit *dtpStartDate;
    QDateEdit *dtpEndDate;
    QLabel *lblSupplierReport;
    QComboBox *cboSuppliers;
    QCheckBox *chkDisplayOrderItemInformation;
    QPushButton *btnDatesOK;
    QPushButton *ElGraphicButton1;
    QLabel *lblPleaseWait;
    QLabel *lblReportDisplayed;
    QPushButton *btnGenerateFinish;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the report of the criteria over the loaded orders.
    void previewReport(TListingOrders &listing);
    // Ends the wizard from its own show (a list could not be read).
    void closeLater();

    QList<TReportSupplierChoice> suppliers_;
    bool shown_ = false;
};
