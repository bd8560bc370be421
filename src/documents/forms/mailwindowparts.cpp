/*
 * Provides the pieces the mail windows are built from: a dialog base that runs one send at a time
 * with a cancel that works mid-send, an attachment list that keeps full paths beside the shown
 * file names, an exclusive three-item account menu, and an account bar wrapping that menu with a
 * label. The menu and bar read and change the one EmailAccountSelection that CurrentEmailAccounts
 * creates on first use from App().Settings, so every window shows the same current account.
 * sendShowingProgress hands the mail to a MailSendJob run by RunMailJob, while job_ lets cancel()
 * reach the job under way.
 */
#include "mailwindowparts.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "documents/mail/mailaccounts.h"
#include "documents/mail/ordermail.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

MailSendingDialog::MailSendingDialog(int cancelResult, QWidget *parent)
    : QDialog(parent)
    , cancelResult_(cancelResult)
{
}

void MailSendingDialog::makeEmailingProgress(QWidget *parent, QLabel *&label, QProgressBar *&bar)
{
    label = new QLabel(TranslateText("Emailing..."), parent);
    label->setObjectName(QStringLiteral("lblEmailing"));
    bar = new QProgressBar(parent);
    bar->setObjectName(QStringLiteral("prgEmailing"));
    bar->setAccessibleName(TranslateText("Emailing..."));
    label->hide();
    bar->hide();
}

void MailSendingDialog::addSendButtons(QBoxLayout *row, QPushButton *&send, QPushButton *&cancelButton,
                                       QPushButton *&help)
{
    send = new QPushButton(TranslateText("Send"), this);
    send->setObjectName(QStringLiteral("btnSend"));
    // Return outside the message sends; the message field keeps its own
    // Return for new lines.
    send->setDefault(true);
    cancelButton = new QPushButton(TranslateText("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("btnCancel"));
    // Only Send may be the default, so Return never triggers Cancel or Help.
    cancelButton->setAutoDefault(false);
    help = new QPushButton(TranslateText("&Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    help->setAutoDefault(false);
    row->addWidget(send);
    row->addWidget(cancelButton);
    row->addWidget(help);
    connect(cancelButton, &QPushButton::clicked, this, &MailSendingDialog::cancel);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

void MailSendingDialog::cancel()
{
    // When idle, Cancel ends the window with the result given to the constructor; while a send
    // runs it only flags the cancel and, once the job exists, asks the job to stop, so
    // sendShowingProgress can report it.
    if (!sending_) {
        done(cancelResult_);
        return;
    }
    cancelAsked_ = true;
    if (job_)
        job_->cancel();
}

void MailSendingDialog::sendAndClose(const std::function<bool()> &send)
{
    // A second Send while one runs is ignored; cancelAsked_ is cleared so a stale flag cannot
    // cancel the new send before it starts.
    if (sending_)
        return;
    cancelAsked_ = false;
    // When send returns false the window stays open, for example after a refused address or a
    // failed send.
    if (send())
        done(6);
}

void MailSendingDialog::closeEvent(QCloseEvent *event)
{
    // Closing the window mid-send is refused and turned into a cancel; the window stays until the
    // send returns.
    if (sending_) {
        event->ignore();
        cancel();
        return;
    }
    QDialog::closeEvent(event);
}

void MailSendingDialog::reject()
{
    // Escape and other rejects go through cancel(), so an idle window ends with the cancel result
    // rather than QDialog's own.
    cancel();
}

MailAttachmentList::MailAttachmentList(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lstAttachedFiles = new QListWidget(this);
    lstAttachedFiles->setObjectName(QStringLiteral("lstAttachedFiles"));
    lstAttachedFiles->setAccessibleName(TranslateText("Attached Files"));
    lstAttachedFiles->setMaximumHeight(64);
    btnAddAttachedFile = new QPushButton(TranslateText("Attach a File"), this);
    btnAddAttachedFile->setObjectName(QStringLiteral("btnAddAttachedFile"));
    btnRemoveAttachedFile = new QPushButton(TranslateText("Remove an Attached File"), this);
    btnRemoveAttachedFile->setObjectName(QStringLiteral("btnRemoveAttachedFile"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnAddAttachedFile);
    buttons->addWidget(btnRemoveAttachedFile);
    buttons->addStretch();
    layout->addWidget(lstAttachedFiles, 1);
    layout->addLayout(buttons);
    connect(btnAddAttachedFile, &QPushButton::clicked, this, &MailAttachmentList::btnAddAttachedFileClick);
    connect(btnRemoveAttachedFile, &QPushButton::clicked, this, &MailAttachmentList::btnRemoveAttachedFileClick);
}

void MailAttachmentList::clear()
{
    paths_.clear();
    lstAttachedFiles->clear();
}

void MailAttachmentList::attach(const QString &path)
{
    // AddAttachedFile decides and adds to paths_; only an Added path gets a row, so the rows and
    // paths_ match index for index.
    const AttachFileResult result = AddAttachedFile(paths_, path);
    if (result != AttachFileResult::Added) {
        ShowInfoMessage(AttachFileRefusal(result));
        return;
    }
    lstAttachedFiles->addItem(QFileInfo(path).fileName());
}

void MailAttachmentList::btnAddAttachedFileClick()
{
    // The limit is checked before the dialog, so the user is not asked for a file that would be
    // refused.
    if (paths_.size() >= MaxOrderMailFiles) {
        ShowInfoMessage(AttachFileRefusal(AttachFileResult::TooMany));
        return;
    }
    const QString path = chooseFile ? chooseFile(window())
                                    : QFileDialog::getOpenFileName(window(), TranslateText("Attach a File to E-mail"),
                                                                      FileDialogFolder());
    if (!path.isEmpty())
        attach(path);
}

void MailAttachmentList::btnRemoveAttachedFileClick()
{
    if (paths_.isEmpty()) {
        ShowInfoMessage(TranslateText("There are no attached files to remove."));
        return;
    }
    const int row = lstAttachedFiles->currentRow();
    // A current row can exist without a selection, so the item must also be selected.
    if (row < 0 || !lstAttachedFiles->currentItem() || !lstAttachedFiles->currentItem()->isSelected()) {
        ShowInfoMessage(TranslateText("Please select an attached file to remove."));
        return;
    }
    // The same row index removes the list item and its path, which relies on both lists keeping
    // the same order.
    delete lstAttachedFiles->takeItem(row);
    paths_.removeAt(row);
}

EmailAccountMenu::EmailAccountMenu(QToolButton *button, const QString &menuName, const QString &hint)
    : QObject(button)
    , menu(new QMenu(button))
{
    menu->setObjectName(menuName);
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    for (int n = 1; n <= 3; ++n) {
        QAction *item = menu->addAction(QString());
        item->setObjectName(QStringLiteral("tbiEmailAccount%1").arg(n));
        item->setCheckable(true);
        group->addAction(item);
        // Account n, from 1 to 3, lives at index n - 1.
        items[size_t(n - 1)] = item;
        // The account whose item becomes checked, however it was checked.
        connect(item, &QAction::toggled, this, [this, n](bool on) {
            if (on)
                itemClick(n);
        });
    }
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setMenu(menu);
    // The menu opens under the button's lower left corner.
    button->setPopupMode(QToolButton::InstantPopup);
    sync();
}

void EmailAccountMenu::sync()
{
    const int current = CurrentEmailAccounts().current();
    for (int n = 1; n <= 3; ++n) {
        QAction *item = items[size_t(n - 1)];
        item->setText(FormParts::typedCaption(EmailAccountCaption(App().Settings, n)));
        // Showing the current account chooses nothing.
        const QSignalBlocker quiet(item);
        item->setChecked(n == current);
    }
}

QString EmailAccountMenu::currentCaption()
{
    return EmailAccountCaption(App().Settings, CurrentEmailAccounts().current());
}

void EmailAccountMenu::itemClick(int account)
{
    EmailAccountSelection &selection = CurrentEmailAccounts();
    // Choosing the current account again changes nothing; sync runs either way, so when the
    // selection refuses an account the check returns to the current one.
    if (account != selection.current())
        selection.SelectEmailAccount(account, false);
    sync();
    emit chosen();
}

MailAccountBar::MailAccountBar(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    elsb_EmailAccount = new QToolButton(this);
    elsb_EmailAccount->setObjectName(QStringLiteral("elsb_EmailAccount"));
    elsb_EmailAccount->setText(TranslateText("E-mail Account"));
    accountMenu = new EmailAccountMenu(elsb_EmailAccount, QStringLiteral("popupmenuEmailAccount"),
                                       TranslateText("E-mail Account"));
    lblAccountName = new QLabel(this);
    lblAccountName->setObjectName(QStringLiteral("lblAccountName"));
    QFont bold = lblAccountName->font();
    bold.setBold(true);
    lblAccountName->setFont(bold);
    btnHelp = new QPushButton(TranslateText("&Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setAutoDefault(false);
    layout->addWidget(elsb_EmailAccount);
    layout->addWidget(lblAccountName, 1);
    layout->addWidget(btnHelp);
    // After a choice the label is set again along with the menu.
    connect(accountMenu, &EmailAccountMenu::chosen, this, &MailAccountBar::SyncEmailAccountMenus);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(window()->objectName()); });
    SyncEmailAccountMenus();
}

void MailAccountBar::SyncEmailAccountMenus()
{
    accountMenu->sync();
    lblAccountName->setText(EmailAccountMenu::currentCaption());
}

EmailAccountSelection &CurrentEmailAccounts()
{
    // Made on the first call from App().Settings, which must be ready by then, and kept until the
    // program ends.
    static EmailAccountSelection selection(App().Settings);
    return selection;
}

QString &MailCaFile()
{
    static QString file;
    return file;
}

SmtpResult MailSendingDialog::sendShowingProgress(const TPreparedMail &mail, Mailer mailer, QLabel *label,
                                                  QProgressBar *bar)
{
    // A cancel counts for this send only.
    const auto once = qScopeGuard([this] { cancelAsked_ = false; });
    if (cancelAsked_) {
        // Cancelled while the mail was being made: the server was not asked.
        SmtpResult cancelled;
        cancelled.failedStep = SmtpStep::Connect;
        cancelled.cancelled = true;
        return cancelled;
    }
    MailSendJob job(mail.Server, mail.EnvelopeFrom, mail.Recipients, mail.Message, MailProgressStep(mailer));
    // job_ points at this stack object only while it lives; forget clears it on every return, so a
    // later cancel() never reaches a destroyed job.
    job_ = &job;
    const auto forget = qScopeGuard([this] { job_ = nullptr; });
    if (label)
        label->show();
    if (bar) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->show();
        QObject::connect(&job, &MailSendJob::progress, bar, [bar](qint64 sent, qint64 total) {
            // Percent of bytes sent, computed in 64 bits before dividing: 512 of 2048 gives 25; a
            // total of 0 shows 0.
            bar->setValue(total > 0 ? int(sent * 100 / total) : 0);
        });
    }
    const SmtpResult result = RunMailJob(job);
    if (label)
        label->hide();
    if (bar)
        bar->hide();
    return result;
}
