#pragma once

#include "core/appglobals.h"
#include "core/messages.h"

#include <QDialog>
#include <exception>
#include <memory>

class QFileDialog;
class QWidget;

// Creating, showing and freeing the program's dialogs. Each step that fails
// tells the user which one did.

namespace DialogHelpers {
void reportCreateFailure();
void reportShowFailure();
}

// Creates a form of class T owned by owner into formRef. On failure the
// reference is left as it was and the user is told.
template <class T>
int CreateFormSafe(T *&formRef, QWidget *owner)
{
    try {
        formRef = new T(owner);
    } catch (const std::exception &) {
        DialogHelpers::reportCreateFailure();
    }
    return 0;
}

// Shows an already created form modally, frees it and clears the reference.
// Returns the modal result, or 0 when showing failed (the form is kept then).
template <class T>
int ShowModalAndFree(T *&formRef)
{
    if (!formRef)
        return 0;
    int result = 0;
    try {
        ModalDialogScope modal;
        result = formRef->exec();
    } catch (const std::exception &) {
        DialogHelpers::reportShowFailure();
        return 0;
    }
    delete formRef;
    formRef = nullptr;
    return result;
}

// Creates a form of class T owned by owner, lets setup fill it, shows it
// modally and frees it. Returns the modal result; 0 when the form could not be
// created or shown (the user has been told).
template <class T, class Setup>
int ShowFormModal(QWidget *owner, Setup setup)
{
    T *form = nullptr;
    CreateFormSafe(form, owner);
    if (!form)
        return 0;
    setup(*form);
    const int result = ShowModalAndFree(form);
    delete form; // left behind only when showing failed
    return result;
}

// Creates a form of class T without an owner and shows it modally; the form
// stays in formRef (the caller's pointer frees it). Returns the modal result,
// or 0 when creating or showing failed.
template <class T>
int CreateAndShowModal(std::unique_ptr<T> &formRef, QWidget * /*owner*/ = nullptr)
{
    try {
        formRef = std::make_unique<T>(nullptr);
    } catch (const std::exception &) {
        DialogHelpers::reportCreateFailure();
        return 0;
    }
    try {
        ModalDialogScope modal;
        return formRef->exec();
    } catch (const std::exception &) {
        DialogHelpers::reportShowFailure();
        return 0;
    }
}

// SQLite has found the database file damaged (databaseDamageMet), by this
// window's own reading or writing or before it: the window says nothing of
// its own about the failure and shows nothing it read in part. It closes,
// with the result Rejected, as soon as events are handled (so also when this
// is called from its constructor or showEvent, before exec() waits), and so
// does every dialog it was opened over. The command that opened them names
// the damage once, with the offer of a backup, after they have closed. True
// when the file is known damaged (the caller then stops); false, doing
// nothing, otherwise.
bool ClosedForDamage(QDialog *window);

// Shows a message in a small stay-on-top window that presses its own OK
// button after intervalMs.
void ShowAutoCloseMessage(const QString &message, int intervalMs, QWidget *ownerForm = nullptr);

// Where a file dialog opens: path, or the data folder when path is empty.
// A dialog given no folder would open in the folder the program was started
// from, which holds nothing of the user's.
QString FileDialogFolder(const QString &path = QString());

// Runs a file dialog modally: the first file chosen, or empty when it was
// cancelled. A dialog given no folder opens in the data folder.
QString ChosenFile(QFileDialog &dialog);
