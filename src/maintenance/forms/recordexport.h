#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
struct ExportChoice;

// "Export Database Records": the orders, suppliers and products chosen by
// the three boxes written as text files into ExportedDatabase of the data
// folder. One export per opening: the button stays disabled until the
// window is closed.
class TfrmBackupDB : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBackupDB(QWidget *owner = nullptr);

    QGroupBox *grpSelect = nullptr;
    QCheckBox *elcbCustomerOrders = nullptr;
    QCheckBox *elcbCustomers = nullptr;
    QCheckBox *elcbProducts = nullptr;
    QPushButton *elbtnExportOrderInformation = nullptr;
    QProgressBar *prgExport = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnHelp = nullptr;

    void elbtnExportOrderInformationClick();
    // While the files are written the window cannot be closed.
    void reject() override;

private:
    // False when the export must stop (rows not read, or the file not written).
    bool exportOne(const ExportChoice &choice, const QString &folder);
    void setStatus(const QString &text);
    void showProgress(int position, int count);

    bool busy_ = false;
};

// Runs the dialog modally over owner.
void ShowRecordExport(QWidget *owner);
