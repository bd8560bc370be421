#include "recordexport.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/forms/dialoghelpers.h"
#include "core/messages.h"
#include "core/translation.h"
#include "maintenance/recordexport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// One file of the export, with its status and the message of a database error.
struct ExportChoice {
    RecordExport which;
    QString status;
    QString databaseError;
};

namespace {

// In the order the files are written.
QList<ExportChoice> choices()
{
    return {
        {RecordExport::PurchaseOrders, TranslateText(QStringLiteral("Exporting your Purchase Orders...")),
         TranslateText(QStringLiteral("A Database Error occurred while Exporting the Purchase Orders."))},
        {RecordExport::Suppliers, TranslateText(QStringLiteral("Exporting your Suppliers...")),
         TranslateText(QStringLiteral("A Database Error occurred while Exporting the Suppliers."))},
        {RecordExport::Products, TranslateText(QStringLiteral("Exporting your Products...")),
         TranslateText(QStringLiteral("A Database Error occurred while Exporting the Products."))},
    };
}

// What went wrong, the file or the database's reason, and that the export stopped.
QString aborted(const QString &firstLine, const QString &detail)
{
    return firstLine + QStringLiteral("\n\n") + detail + QStringLiteral("\n\n")
        + TranslateText(QStringLiteral("Export Database has been aborted."));
}

} // namespace

TfrmBackupDB::TfrmBackupDB(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmBackupDB"));
    setWindowTitle(TranslateText(QStringLiteral("Export Database Records")));

    grpSelect = new QGroupBox(TranslateText(QStringLiteral("Select Database to Export")), this);
    grpSelect->setObjectName(QStringLiteral("grpSelect"));
    auto box = [this](const char *name, const QString &caption) {
        auto *check = new QCheckBox(caption, grpSelect);
        check->setObjectName(QLatin1String(name));
        check->setChecked(true);
        return check;
    };
    elcbCustomerOrders = box("elcbCustomerOrders",
                             TranslateText(QStringLiteral("Export Purchase Orders to purchaseorders_export.txt")));
    elcbCustomers = box("elcbCustomers", TranslateText(QStringLiteral("Export Suppliers to suppliers_export.txt")));
    elcbProducts = box("elcbProducts", TranslateText(QStringLiteral("Export Products to products_export.txt")));
    auto *boxes = new QVBoxLayout(grpSelect);
    boxes->addWidget(elcbCustomerOrders);
    boxes->addWidget(elcbCustomers);
    boxes->addWidget(elcbProducts);

    elbtnExportOrderInformation = new QPushButton(TranslateText(QStringLiteral("Export Database Records")), this);
    elbtnExportOrderInformation->setObjectName(QStringLiteral("elbtnExportOrderInformation"));
    prgExport = new QProgressBar(this);
    prgExport->setObjectName(QStringLiteral("prgExport"));
    prgExport->setRange(0, 1);
    prgExport->setValue(0);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    prgExport->setAccessibleName(TranslateText(QStringLiteral("Export Database Records")));

    btnHelp = new QPushButton(TranslateText(QStringLiteral("&Help")), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnClose = new QPushButton(TranslateText(QStringLiteral("Close")), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Return exports, the window's purpose; once the one export of an
    // opening has run, it closes.
    elbtnExportOrderInformation->setDefault(true);
    btnHelp->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpSelect);
    layout->addWidget(elbtnExportOrderInformation);
    layout->addWidget(prgExport);
    layout->addWidget(lblStatus);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    connect(elbtnExportOrderInformation, &QPushButton::clicked, this, &TfrmBackupDB::elbtnExportOrderInformationClick);
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

void TfrmBackupDB::setStatus(const QString &text)
{
    lblStatus->setText(text);
    lblStatus->repaint();
}

void TfrmBackupDB::reject()
{
    if (!busy_)
        QDialog::reject();
}

void TfrmBackupDB::showProgress(int position, int count)
{
    // An empty range would turn the bar into a busy indicator.
    const int steps = std::max(count, 1);
    const int value = count > 0 ? std::min(position, count) : 1;
    // A move of the bar repaints it and tells a screen reader: one for each
    // hundredth of the rows, not one for each row.
    if (prgExport->maximum() == steps && value != steps && value > prgExport->value()
        && qint64(value) * 100 / steps == qint64(prgExport->value()) * 100 / steps)
        return;
    prgExport->setRange(0, steps);
    prgExport->setValue(value);
    // The window is drawn and answers the desktop; clicks wait until the end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmBackupDB::elbtnExportOrderInformationClick()
{
    elbtnExportOrderInformation->setEnabled(false);
    btnClose->setDefault(true);
    prgExport->setRange(0, 1);
    prgExport->setValue(0);
    const QString folder = RecordExportFolder();
    if (!QDir().mkpath(folder)) {
        ShowTaskMessage(aborted(TranslateText(QStringLiteral(
                                    "PROGRAM_NAME was unable to create the folder below while Exporting your Database:")),
                                folder),
                        IconError, ButtonOk);
        setStatus(TranslateText(QStringLiteral("Export Aborted!")));
        return;
    }
    const QCheckBox *checks[] = {elcbCustomerOrders, elcbCustomers, elcbProducts};
    const QList<ExportChoice> all = choices();
    busy_ = true;
    btnClose->setEnabled(false);
    bool written = true;
    for (int i = 0; written && i < all.size(); ++i)
        if (checks[i]->isChecked())
            written = exportOne(all.at(i), folder);
    busy_ = false;
    btnClose->setEnabled(true);
    if (!written) {
        // Damage in the file is named once, by the export's command, as soon
        // as this window, and the one it was opened from, have closed.
        if (ClosedForDamage(this))
            reject();
        return;
    }
    setStatus(TranslateText(QStringLiteral("Export Complete!")));
    ShowInfoMessage(TranslateText(QStringLiteral("Export Complete!")) + QStringLiteral("\r\n\r\n")
                    + TranslateText(QStringLiteral("You can find your Exported Files in the folder:"))
                    + QStringLiteral("\r\n") + folder);
}

bool TfrmBackupDB::exportOne(const ExportChoice &choice, const QString &folder)
{
    setStatus(choice.status);
    const QString path = folder + QLatin1Char('/') + RecordExportFileName(choice.which);
    QString reason;
    const ExportOutcome outcome = ExportRecordsTo(
        choice.which, path, [this](int position, int count) { showProgress(position, count); }, &reason);
    switch (outcome) {
    case ExportOutcome::Written:
        return true;
    case ExportOutcome::DatabaseError:
        if (databaseDamageMet(TdmOrders::dbKavelund()))
            return false;
        // Rows that could not be read stop the export like a file that could
        // not be written: the previous file stays, and nothing says "complete".
        ShowTaskMessage(aborted(choice.databaseError, reason), IconError, ButtonOk);
        setStatus(TranslateText(QStringLiteral("Export Aborted!")));
        return false;
    case ExportOutcome::WriteError:
        break;
    }
    ShowTaskMessage(aborted(TranslateText(QStringLiteral(
                                "PROGRAM_NAME was unable to write the file below while Exporting your Database:")),
                            path),
                    IconError, ButtonOk);
    setStatus(TranslateText(QStringLiteral("Export Aborted!")));
    return false;
}

void ShowRecordExport(QWidget *owner)
{
    TfrmBackupDB window(owner);
    ModalDialogScope modal;
    window.exec();
}
