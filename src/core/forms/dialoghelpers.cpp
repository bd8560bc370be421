/*
 * Implements the failure notices used by the form helpers, an auto-closing message window, the
 * sweep that closes dialogs over a damaged database, and the default folder for file dialogs.
 * ClosedForDamage climbs from a dialog through the windows it was opened over and queues the
 * rejection of each one. A property marks each dialog so that repeated calls queue it only once.
 * ChosenFile runs a file dialog inside a ModalDialogScope and returns the first file chosen.
 */
#include "core/forms/dialoghelpers.h"

#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/forms/kavelundshow.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

namespace DialogHelpers {

void reportCreateFailure()
{
    ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while creating the Form.")));
}

void reportShowFailure()
{
    ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while displaying the Form.")));
}

} // namespace DialogHelpers

void ShowAutoCloseMessage(const QString &message, int intervalMs, QWidget *ownerForm)
{
    TfrmKavelundShow *form = nullptr;
    CreateFormSafe(form, ownerForm);
    if (!form)
        return;
    form->lblText->setText(message);
    form->tmrAutoClose->setInterval(intervalMs);
    form->tmrAutoClose->start();
    ShowModalAndFree(form);
}

bool ClosedForDamage(QDialog *window)
{
    if (!databaseDamageMet(TdmOrders::dbKavelund()))
        return false;
    // Asked once per window, however many of its reads failed.
    static const char closing[] = "closingForDamage";
    // Each step moves to the window of the parent widget, so non-dialog windows are passed over
    // and the climb goes on above them.
    for (QWidget *w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        auto *dialog = qobject_cast<QDialog *>(w);
        if (!dialog || (dialog != window && !dialog->isVisible()) || dialog->property(closing).toBool())
            continue;
        dialog->setProperty(closing, true);
        QMetaObject::invokeMethod(
            dialog,
            [dialog] {
                // The mark is cleared before done(), so this dialog can be closed this way again
                // later.
                dialog->setProperty(closing, false);
                dialog->done(QDialog::Rejected);
            },
            Qt::QueuedConnection);
    }
    return true;
}

QString FileDialogFolder(const QString &path)
{
    return path.isEmpty() ? App().DocumentsFolder : path;
}

QString ChosenFile(QFileDialog &dialog)
{
    // A dialog still at the working folder counts as given no folder.
    if (dialog.directory() == QDir::current())
        dialog.setDirectory(FileDialogFolder());
    int result;
    {
        ModalDialogScope modal;
        result = dialog.exec();
    }
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
