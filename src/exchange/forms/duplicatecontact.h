#pragma once

#include "exchange/supplierimport.h"

#include <QDialog>

class QLabel;
class QPushButton;

// "Duplicate Supplier Found": asked by the imports when a record's company is
// stored already. Only its four buttons close it, so an answer is always one
// the user chose; DuplicateResult holds it (0 until one is chosen).
class TfrmDuplicateContactFound : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDuplicateContactFound(QWidget *owner = nullptr);

    QLabel *lblExistingCompany = nullptr;
    QLabel *lblExistingSalesContact = nullptr;
    QLabel *lblExistingEmailAddress = nullptr;
    QLabel *lblNewCompany = nullptr;
    QLabel *lblNewSalesContact = nullptr;
    QLabel *lblNewEmailAddress = nullptr;
    QPushButton *btnReplace = nullptr;
    QPushButton *btnCreateNew = nullptr;
    QPushButton *btnAlwaysReplace = nullptr;
    QPushButton *btnAlwaysCreateNew = nullptr;

    int DuplicateResult = DuplicateSkip;

    // Shows the two suppliers modally; returns the chosen DuplicateResult.
    int ask(const DuplicateSupplier &duplicate);

    // Neither Esc nor the window's close box answers the question.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;
};
