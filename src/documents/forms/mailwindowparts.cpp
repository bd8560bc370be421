#include "mailwindowparts.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "documents/mail/mailaccounts.h"
#include "documents/mail/ordermail.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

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
    const AttachFileResult result = AddAttachedFile(paths_, path);
    if (result != AttachFileResult::Added) {
        ShowInfoMessage(AttachFileRefusal(result));
        return;
    }
    lstAttachedFiles->addItem(QFileInfo(path).fileName());
}

void MailAttachmentList::btnAddAttachedFileClick()
{
    if (paths_.size() >= MaxOrderMailFiles) {
        ShowInfoMessage(AttachFileRefusal(AttachFileResult::TooMany));
        return;
    }
    const QString path = chooseFile ? chooseFile(window())
                                    : QFileDialog::getOpenFileName(window(), TranslateText("Attach a File to E-mail"));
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
    if (row < 0 || !lstAttachedFiles->currentItem() || !lstAttachedFiles->currentItem()->isSelected()) {
        ShowInfoMessage(TranslateText("Please select an attached file to remove."));
        return;
    }
    delete lstAttachedFiles->takeItem(row);
    paths_.removeAt(row);
}

std::function<void()> &EmailOptionsOpener()
{
    static std::function<void()> open;
    return open;
}

EmailAccountSelection &CurrentEmailAccounts()
{
    static EmailAccountSelection selection(App().Settings, [] {
        if (EmailOptionsOpener())
            EmailOptionsOpener()();
    });
    return selection;
}

QString &MailCaFile()
{
    static QString file;
    return file;
}

SmtpResult SendMailShowingProgress(const TPreparedMail &mail, Mailer mailer, QLabel *label, QProgressBar *bar)
{
    MailSendJob job(mail.Server, mail.EnvelopeFrom, mail.Recipients, mail.Message, MailProgressStep(mailer));
    if (label)
        label->show();
    if (bar) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->show();
        QObject::connect(&job, &MailSendJob::progress, bar, [bar](qint64 sent, qint64 total) {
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
