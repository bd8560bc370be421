/*
 * Builds the dialog that names who holds the database lock and what they are doing, and shows it
 * modally. ShowDatabaseInUse creates the form through ShowFormModal and sets Username and Action
 * before exec. The show handler then copies them into the labels, so values changed while the
 * window is open appear only when it is shown again. OK ends the dialog with mrOk, and Help opens
 * the help page named by the dialog's object name.
 */
#include "databaseinuse.h"

#include "core/forms/dialoghelpers.h"
#include "core/programimages.h"
#include "core/translation.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The text goes through TranslateText here, so callers pass the untranslated source string.
QLabel *textLabel(const char *text, QWidget *parent)
{
    auto *label = new QLabel(TranslateText(QLatin1String(text)), parent);
    label->setWordWrap(true);
    // A wrapped label's height follows its width: a fixed width lets the
    // layout give each its full height.
    label->setFixedWidth(420);
    return label;
}
}

TfrmDatabaseInUse::TfrmDatabaseInUse(QWidget *owner)
    : QDialog(owner)
{
    // The Help button passes this name to ShowHelpFile as the page to open.
    setObjectName(QStringLiteral("TfrmDatabaseInUse"));
    setWindowTitle(TranslateText(QStringLiteral("Orders Database currently in use")));
    imgLogo = new QLabel(this);
    lblUsername = new QLabel(this);
    lblUsername->setObjectName(QStringLiteral("lblUsername"));
    // Both come from a file another computer wrote: shown as plain text.
    lblUsername->setTextFormat(Qt::PlainText);
    lblAction = new QLabel(this);
    lblAction->setObjectName(QStringLiteral("lblAction"));
    lblAction->setTextFormat(Qt::PlainText);
    btnHelp = new QPushButton(TranslateText(QStringLiteral("&Help")), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnOK = new QPushButton(TranslateText(QStringLiteral("OK")), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(imgLogo);
    layout->addWidget(textLabel("Sorry, the PROGRAM_NAME Orders Database is currently being accessed by another "
                                "PROGRAM_NAME user!",
                                this));
    auto *holder = new QFormLayout;
    holder->addRow(TranslateText(QStringLiteral("Name:")), lblUsername);
    holder->addRow(TranslateText(QStringLiteral("Action:")), lblAction);
    layout->addLayout(holder);
    layout->addWidget(textLabel("You will not be able to make changes to the PROGRAM_NAME database until that user "
                                "has finished their task.",
                                this));
    layout->addWidget(textLabel("If you are sure that nobody else is using PROGRAM_NAME, you can use the 'Remove "
                                "Database Lock' function in the Networking and Sharing section of the "
                                "Tools->Options window to remove the Lock on the PROGRAM_NAME Database. ",
                                this));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);

    // SetFixedSize sizes the dialog to its layout's hint, so the fixed-width labels set its width
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

void TfrmDatabaseInUse::showEvent(QShowEvent *event)
{
    // FormShow runs before the base show handling, so the labels are filled before the dialog is
    // first painted.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmDatabaseInUse::FormShow()
{
    imgLogo->setPixmap(ProgramResourceImage(QStringLiteral("LOGO_SMALL_SIZE")));
    lblUsername->setText(Username);
    lblAction->setText(Action);
}

void ShowDatabaseInUse(const QString &userName, const QString &action, QWidget *owner)
{
    // The setup lambda captures the arguments by reference, which is sound because ShowFormModal
    // calls it before it returns.
    ShowFormModal<TfrmDatabaseInUse>(owner, [&](TfrmDatabaseInUse &form) {
        form.Username = userName;
        form.Action = action;
    });
}
