#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

// "Audit Log": the rows of the audit trail, oldest first, in a grid that
// cannot be edited, and their export to a tab-separated text file.
class TfrmAuditLog : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAuditLog(QWidget *owner = nullptr);

    QTableWidget *dbgrdAuditLog = nullptr;
    QPushButton *btnExportAuditLog = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnHelp = nullptr;

    // Reads the rows again.
    void FormShow();
    void btnExportAuditLogClick();

protected:
    void showEvent(QShowEvent *event) override;
};

// "Show Audit Log..." of the Administration menu.
void ShowAuditLog(QWidget *owner);
