/*
 * Opens a contact manager's database and imports its contacts as suppliers, through two dialogs.
 * The import dialog takes a path from its file browser, opens that database through the
 * ContactManager and fills its status, count and version labels. For a multi-user database it
 * first runs the login dialog and validates the user name and password it returns. Import then
 * runs ImportActContacts over the open database, with hooks that move the progress bar and pass
 * each duplicate question to the duplicate dialog. The database is released afterwards, wroteAny_
 * records whether anything was stored, and importing_ blocks reject for the whole run.
 */
#include "actimport.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "core/translation.h"
#include "exchange/forms/duplicatecontact.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Every caption is read as UTF-8 and passed through TranslateText, so the dialogs show the
// translated text.
QString text(const char *source)
{
    return TranslateText(QString::fromUtf8(source));
}

QString paragraphs(const QStringList &texts)
{
    // Two CR LF pairs put a blank line between the texts, so each one appears as its own paragraph
    // in the task message.
    return texts.join(QStringLiteral("\r\n\r\n"));
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Buttons that are not auto-default do not take over Return when they get focus, so only the
    // button made default with setDefault answers Return.
    b->setAutoDefault(false);
    return b;
}

// The contact manager's texts are shown as they are, never as markup.
QLabel *valueLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TfrmActDatabaseLogin::TfrmActDatabaseLogin(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmActDatabaseLogin"));
    setWindowTitle(text("ACT! Database Login"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(text("Please enter the Username and Password for your ACT! Database."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *form = new QFormLayout;
    edtUserName = new QLineEdit(this);
    edtUserName->setObjectName(QStringLiteral("edtUserName"));
    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    form->addRow(text("Username:"), edtUserName);
    form->addRow(text("Password"), edtPassword);
    // QFormLayout makes a QLabel from each row's text; making it the edit's buddy lets that
    // label's mnemonic move focus to its edit.
    for (QLineEdit *edit : {edtUserName, edtPassword})
        if (auto *label = qobject_cast<QLabel *>(form->labelForField(edit)))
            label->setBuddy(edit);
    layout->addLayout(form);
    btnOK = button(this, "btnOK", text("OK"));
    btnCancel = button(this, "btnCancel", text("Cancel"));
    // Return in the password presses OK.
    btnOK->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // The filter lets Return in the user name move to the password instead of reaching the default
    // OK button (see eventFilter).
    edtUserName->installEventFilter(this);
    connect(btnOK, &QPushButton::clicked, this, &TfrmActDatabaseLogin::okClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmActDatabaseLogin::showEvent(QShowEvent *event)
{
    // Both edits are emptied on every show, so credentials typed for one database are never
    // offered for the next one. Focus is set after the base showEvent has run.
    edtUserName->clear();
    edtPassword->clear();
    QDialog::showEvent(event);
    edtUserName->setFocus();
}

bool TfrmActDatabaseLogin::eventFilter(QObject *watched, QEvent *event)
{
    // Return in the user name goes on to the password instead of pressing OK.
    if (watched == edtUserName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edtPassword->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmActDatabaseLogin::okClick()
{
    // Only the user name is required: an empty password is accepted and passed on to ValidateUser.
    if (edtUserName->text().isEmpty()) {
        ShowInfoMessage(text("Please enter your Username to continue."));
        return;
    }
    accept();
}

// Import starts disabled. The path edit is read-only, so only chooseFile sets or clears it, and
// the textChanged connection keeps Import enabled exactly while a path is shown.
TfrmImportFromACT::TfrmImportFromACT(ContactManager *contactManager, QWidget *owner)
    : QDialog(owner), contactManager_(contactManager)
{
    setObjectName(QStringLiteral("TfrmImportFromACT"));
    setWindowTitle(text("Import Suppliers from ACT!"));
    auto *layout = new QVBoxLayout(this);

    auto *pathRow = new QHBoxLayout;
    edtDatabase = new QLineEdit(this);
    edtDatabase->setObjectName(QStringLiteral("edtDatabase"));
    edtDatabase->setReadOnly(true);
    auto *pathLabel = new QLabel(text("ACT! Database:"), this);
    pathLabel->setBuddy(edtDatabase);
    btnBrowse = button(this, "btnBrowse", QStringLiteral("..."));
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(edtDatabase, 1);
    pathRow->addWidget(btnBrowse);
    layout->addLayout(pathRow);

    auto *details = new QFormLayout;
    lblStatus = valueLabel(this, "lblStatus");
    lblSuppliersCount = valueLabel(this, "lblSuppliersCount");
    lblACTVersion = valueLabel(this, "lblACTVersion");
    lblACTOLEVersion = valueLabel(this, "lblACTOLEVersion");
    lblDatabaseVersion = valueLabel(this, "lblDatabaseVersion");
    details->addRow(text("Status"), lblStatus);
    details->addRow(text("Suppliers Count"), lblSuppliersCount);
    details->addRow(text("ACT! Version"), lblACTVersion);
    details->addRow(text("ACT! OLE Version"), lblACTOLEVersion);
    details->addRow(text("Database Version"), lblDatabaseVersion);
    layout->addLayout(details);

    prgImport = new QProgressBar(this);
    prgImport->setObjectName(QStringLiteral("prgImport"));
    prgImport->hide();
    layout->addWidget(prgImport);
    layout->addStretch();

    btnHelp = button(this, "btnHelp", text("&Help"));
    btnImport = button(this, "btnImport", text("Import"));
    btnCancel = button(this, "btnCancel", text("Cancel"));
    btnImport->setEnabled(false);
    btnImport->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnImport);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // The login and duplicate dialogs are made once as children of this dialog and reused for
    // every open and every import.
    login_ = new TfrmActDatabaseLogin(this);
    duplicate_ = new TfrmDuplicateContactFound(this);

    connect(edtDatabase, &QLineEdit::textChanged, this,
            [this](const QString &path) { btnImport->setEnabled(!path.isEmpty()); });
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmImportFromACT::browseClick);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnImport, &QPushButton::clicked, this, &TfrmImportFromACT::importClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FormParts::openAtSize(this, QSize(480, 300));
}

TfrmImportFromACT::~TfrmImportFromACT() = default;

void TfrmImportFromACT::showEvent(QShowEvent *event)
{
    // The detail labels are cleared on each show; the path edit keeps its text.
    for (QLabel *label : {lblStatus, lblSuppliersCount, lblACTVersion, lblACTOLEVersion, lblDatabaseVersion})
        label->clear();
    QDialog::showEvent(event);
}

void TfrmImportFromACT::reject()
{
    // While importing_ is set, Esc and Cancel do nothing, so the dialog cannot close halfway
    // through ImportActContacts.
    if (!importing_)
        QDialog::reject();
}

void TfrmImportFromACT::browseClick()
{
    // The browser starts in the home folder, filters for .dbf and accepts only an existing file.
    // An empty result, as when the browser is cancelled, leaves the current path and database as
    // they are.
    QFileDialog dialog(this, text("Select an ACT! database to Import"), QDir::homePath(),
                       text("ACT! Databases (*.dbf)"));
    dialog.setObjectName(QStringLiteral("dlgActDatabase"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString path = ChosenFile(dialog);
    if (!path.isEmpty())
        chooseFile(path);
}

void TfrmImportFromACT::chooseFile(const QString &path)
{
    // The path is shown before the open so it is visible during "Checking...". On failure the edit
    // is emptied, which also disables Import through textChanged.
    edtDatabase->setText(path);
    if (!openActDatabase(path))
        edtDatabase->clear();
}

void TfrmImportFromACT::failedToOpen()
{
    lblStatus->setText(text("Failed to Open"));
    // Dropping the database here means a later Import click finds no database and closes the
    // dialog instead of importing from a half-opened one.
    database_.reset();
}

bool TfrmImportFromACT::openActDatabase(const QString &path)
{
    // Each attempt first releases the previous database and zeroes the count, so a failed open
    // never leaves the last database's data behind. Without a contact manager it returns false
    // with no message.
    database_.reset();
    contactCount_ = 0;
    if (!contactManager_)
        return false;
    try {
        database_ = contactManager_->createDatabase();
        // The wait cursor is an optional built in place, so it can be removed before each modal
        // dialog or message and put back afterwards; it also ends on every return path.
        std::optional<WaitCursor> wait(std::in_place);
        lblStatus->setText(text("Checking..."));
        // Processing events lets "Checking..." be painted before Open blocks the thread.
        QApplication::processEvents();
        database_->Open(path);
        if (database_->IsMultiUser()) {
            wait.reset();
            int answer = 0;
            {
                // The modal scope is held only while the login dialog runs.
                ModalDialogScope modal;
                answer = login_->exec();
            }
            if (answer != QDialog::Accepted) {
                failedToOpen();
                ShowTaskMessage(
                    paragraphs({text("The selected ACT! Database requires a User name and Password before it can be "
                                     "imported."),
                                text("Please try to open the Database again and enter your User name and Password.")}),
                    IconWarning, ButtonOk);
                return false;
            }
            wait.emplace();
            // The credentials are read from the login dialog's public edits, and Error() is
            // checked right after validation.
            database_->ValidateUser(login_->edtUserName->text(), login_->edtPassword->text());
            if (database_->Error()) {
                wait.reset();
                failedToOpen();
                ShowTaskMessage(
                    paragraphs({text("The User name and Password provided are not valid for this ACT! Database."),
                                text("Please try to open the Database again and re-enter your User name and "
                                     "Password.")}),
                    IconWarning, ButtonOk);
                return false;
            }
        }
        // IsOpen is read after any login. The three version labels are filled whether or not the
        // database opened.
        const bool open = database_->IsOpen();
        lblACTVersion->setText(database_->ActVersion());
        lblACTOLEVersion->setText(database_->Version());
        lblDatabaseVersion->setText(database_->DatabaseVersion());
        if (open) {
            contactCount_ = database_->RecordCount();
            lblSuppliersCount->setText(QString::number(contactCount_));
            lblStatus->setText(text("Ready to Import"));
            // A non-empty OpenNotice is shown as a warning, but the open still succeeds and Import
            // stays enabled.
            if (const QString notice = database_->OpenNotice(); !notice.isEmpty()) {
                wait.reset();
                ShowTaskMessage(notice, IconWarning, ButtonOk);
            }
            return true;
        }
        wait.reset();
        QStringList message;
        // The suffix is upper-cased before comparing, so "data.dbf" and "DATA.DBF" both get the
        // list of general causes, while "data.txt" gets the wrong-extension message.
        if (QFileInfo(path).suffix().toUpper() != QLatin1String("DBF"))
            message = QStringList{text("Your selected file does not seem to be a valid ACT! database."),
                                  text("The selected file's extension is not \".dbf\""),
                                  text("Please select a different file to import.")};
        else
            message = QStringList{
                text("Your ACT! Database cannot be opened.  This may be due to:-"),
                text("Your Database may have been created using an incompatible version of ACT!."),
                text("Your Database may have been Locked by its Administrator."),
                text("Your Database may be in use by another copy of ACT!.  Please close down any copies "
                     "of ACT! that are using this Database.")};
        // What the contact manager found wrong, under the general causes.
        if (const QString reason = database_->OpenError(); !reason.isEmpty())
            message << reason;
        ShowTaskMessage(paragraphs(message), IconError, ButtonOk);
        failedToOpen();
        lblSuppliersCount->clear();
        return false;
    } catch (const ContactManagerError &) {
        // A contact manager that is missing or fails says nothing of its own.
        database_.reset();
        return false;
    }
}

void TfrmImportFromACT::importClick()
{
    // With no open database the dialog simply closes without importing.
    if (!database_) {
        accept();
        return;
    }
    importing_ = true;
    for (QPushButton *b : {btnBrowse, btnImport, btnCancel})
        b->setEnabled(false);
    // The maximum is at least 1: with 0 contacts the range is 0 to 1 rather than 0 to 0, which
    // QProgressBar would draw as a busy indicator.
    prgImport->setRange(0, std::max(contactCount_, 1));
    prgImport->setValue(0);
    prgImport->show();
    lblStatus->setText(text("Importing..."));
    ActImportHooks hooks;
    // Values above the maximum are clamped; for example, i = 120 with 100 contacts shows 100.
    // Processing events keeps the bar painted, and importing_ keeps Cancel and Esc from closing
    // the dialog during the run.
    hooks.progress = [this](int i, int) {
        prgImport->setValue(std::min(i, prgImport->maximum()));
        QApplication::processEvents();
    };
    // Each duplicate goes to the same reused dialog, and its answer is returned to the import.
    hooks.askDuplicate = [this](const DuplicateSupplier &duplicate) { return duplicate_->ask(duplicate); };
    QApplication::processEvents();
    const ActImportResult result = ImportActContacts(*database_, hooks);
    // The database is released after one run. Browse and Cancel are enabled again, but Import is
    // not.
    database_.reset();
    // The OR keeps wroteAny_ true once any run has stored something.
    wroteAny_ = wroteAny_ || result.wroteAny();
    prgImport->hide();
    btnBrowse->setEnabled(true);
    btnCancel->setEnabled(true);
    importing_ = false;
    // Only the Imported outcome gets a confirmation; every other outcome closes the dialog without
    // a message.
    if (result.outcome == ActImportOutcome::Imported)
        ShowTaskMessage(text("Your ACT! Database has now been imported."), IconInformation, ButtonOk);
    accept();
}

// Returns wroteAny even when the user cancelled, so the caller learns whether any earlier import
// in this dialog stored suppliers.
bool RunActImport(QWidget *owner, ContactManager *contactManager)
{
    if (!contactManager)
        return false;
    TfrmImportFromACT dialog(contactManager, owner);
    ModalDialogScope modal;
    dialog.exec();
    return dialog.wroteAny();
}
