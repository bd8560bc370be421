/*
 * The Audit Log dialog: each time it is shown it refills a read-only, three-column grid from the
 * qryAuditLog query. Its export button writes the log through ExportAuditLog to a text file the
 * user names. After reading and after a failed export, ClosedForDamage is consulted: when it
 * reports damage, the grid is emptied and the export's own error message is not shown.
 */
#include "auditlog.h"

#include "core/database/dmorders.h"
#include "core/database/dbvalues.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "core/translation.h"
#include "maintenance/auditlogexport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmAuditLog::TfrmAuditLog(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmAuditLog"));
    setWindowTitle(TranslateText(QStringLiteral("Audit Log")));

    // Starts with no rows; FormShow adds one row per query record.
    dbgrdAuditLog = new QTableWidget(0, 3, this);
    dbgrdAuditLog->setObjectName(QStringLiteral("dbgrdAuditLog"));
    dbgrdAuditLog->setHorizontalHeaderLabels({TranslateText(QStringLiteral("Date/Time")),
                                              TranslateText(QStringLiteral("Name")),
                                              TranslateText(QStringLiteral("Information"))});
    dbgrdAuditLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgrdAuditLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgrdAuditLog->verticalHeader()->hide();
    dbgrdAuditLog->horizontalHeader()->setStretchLastSection(true);
    // Tab moves focus out of the grid instead of between its cells.
    dbgrdAuditLog->setTabKeyNavigation(false);
    // A grid is not named by its label: a screen reader needs its own name.
    dbgrdAuditLog->setAccessibleName(TranslateText(QStringLiteral("Audit Log")));
    auto *gridLabel = new QLabel(TranslateText(QStringLiteral("Audit Log")), this);
    gridLabel->setBuddy(dbgrdAuditLog);

    btnHelp = new QPushButton(TranslateText(QStringLiteral("&Help")), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnExportAuditLog = new QPushButton(TranslateText(QStringLiteral("Export Audit Log")), this);
    btnExportAuditLog->setObjectName(QStringLiteral("btnExportAuditLog"));
    btnClose = new QPushButton(TranslateText(QStringLiteral("Close")), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gridLabel);
    layout->addWidget(dbgrdAuditLog);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnExportAuditLog);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    FormParts::openAtSize(this, QSize(760, 480));

    connect(btnExportAuditLog, &QPushButton::clicked, this, &TfrmAuditLog::btnExportAuditLogClick);
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

void TfrmAuditLog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every show, so each opening reads the log again.
    FormShow();
}

void TfrmAuditLog::FormShow()
{
    // Cleared first, so a repeated show does not append to the rows of the last one.
    dbgrdAuditLog->setRowCount(0);
    Query q = TdmOrders::query(QStringLiteral("qryAuditLog"));
    // When exec fails, the loop never runs and the grid stays empty. The damage check below still
    // runs.
    const bool read = q.exec();
    const QLocale locale;
    while (read && q.next()) {
        const int row = dbgrdAuditLog->rowCount();
        dbgrdAuditLog->insertRow(row);
        const QDateTime when = q.date(QStringLiteral("AuditDate"));
        // A date that is not valid gives an empty cell; any other date is shown in the locale's
        // short format.
        const QStringList cells{when.isValid() ? locale.toString(when, QLocale::ShortFormat) : QString(),
                                q.text(QStringLiteral("Name")), q.text(QStringLiteral("Detail"))};
        for (int column = 0; column < cells.size(); ++column)
            dbgrdAuditLog->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    // What a damaged file gave is not shown as the log.
    if (ClosedForDamage(this)) {
        dbgrdAuditLog->setRowCount(0);
        return;
    }
    // Only the date column is sized to its contents; the last column stretches to the rest of the
    // width.
    dbgrdAuditLog->resizeColumnToContents(0);
}

void TfrmAuditLog::btnExportAuditLogClick()
{
    QFileDialog dialog(this, TranslateText(QStringLiteral("Export Audit Log")));
    dialog.setObjectName(QStringLiteral("sdlgExportAuditLog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(TranslateText(QStringLiteral("Tab Separated Values (*.txt)")));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // Proposed file name; the folder is left to the dialog.
    dialog.selectFile(QStringLiteral("AuditLogExport.txt"));
    QString path = ChosenFile(dialog);
    if (path.isEmpty())
        return;
    // A name typed without an extension gets ".txt", so "Log" becomes "Log.txt".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    if (!ExportAuditLog(TdmOrders::dbKavelund(), path)) {
        // When the file turned out damaged, the damage handling speaks instead of this message.
        if (!ClosedForDamage(this))
            ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while exporting the Audit Log.")));
        return;
    }
    ShowInfoMessage(TranslateText(QStringLiteral("The Audit Log has been successfully exported.")));
}

void ShowAuditLog(QWidget *owner)
{
    TfrmAuditLog window(owner);
    // The modal scope lasts until the function returns, after exec has ended.
    ModalDialogScope modal;
    window.exec();
}
