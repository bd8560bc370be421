#pragma once

#include "orders/ordercommit.h"

#include <QDialog>

class ChartView;
class OrderDocuments;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// Step 4 of the order wizard ("TfrmCompleteOrder"): the order's lines with
// their totals, a preview of its progress chart and the impending changes to
// the supplier and product lists; Finish writes the order (one transaction),
// advances the number file, then has the documents save the PDF and offer
// the preview. When the write fails the user is told and the step stays
// open; Back goes to step 3 and the close box abandons the wizard. The summary is built afresh on every showing, so a
// change made after going back is what Finish writes and what is listed.
class TfrmCompleteOrder : public QDialog
{
    Q_OBJECT
public:
    TfrmCompleteOrder(QWidget *owner, TOrderWizard &wizard, const WizardModes &modes, OrderDocuments &documents);

    const TCommitSummary &summary() const { return summary_; }
    void setNextAvailable(bool) {}

    QLabel *lblFormCaption;
    QGroupBox *grpDetails;
    QTreeWidget *treePurchaseOrder;
    QGroupBox *grpPreview;
    ChartView *imgChart;
    QGroupBox *grpChanges;
    QTreeWidget *treeCustomer;
    QTreeWidget *treeProducts;
    QPushButton *btnHelp;
    QPushButton *btnCancel;
    QPushButton *btnFinish;

    void btnFinishClick();

public slots:
    // The close box and Esc abandon the wizard.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void fillTree(QTreeWidget *tree, const QList<TSummaryRow> &rows);
    void saveWrittenPdfs(const QList<int> &written);

    TOrderWizard &wizard_;
    WizardModes modes_;
    OrderDocuments &documents_;
    TCommitSummary summary_;
};
