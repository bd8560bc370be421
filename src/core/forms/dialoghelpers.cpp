#include "core/forms/dialoghelpers.h"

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

QString FileDialogFolder(const QString &path)
{
    return path.isEmpty() ? App().DocumentsFolder : path;
}

QString ChosenFile(QFileDialog &dialog)
{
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
