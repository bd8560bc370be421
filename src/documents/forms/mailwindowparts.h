#pragma once

#include "documents/mail/mailsequence.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// What the two mail windows share: the list of up to three attached files
// with its two buttons, and a send that runs off the window's thread.

class MailAttachmentList : public QWidget
{
    Q_OBJECT
public:
    explicit MailAttachmentList(QWidget *parent = nullptr);

    QListWidget *lstAttachedFiles;
    QPushButton *btnAddAttachedFile;
    QPushButton *btnRemoveAttachedFile;

    // The full paths, in the list's order.
    const QStringList &paths() const { return paths_; }
    void clear();
    // Adds a path as if chosen in the file dialog (messages as for the user).
    void attach(const QString &path);

    // Where the file dialog is asked; tests answer here. Empty: the dialog.
    std::function<QString(QWidget *)> chooseFile;

private:
    void btnAddAttachedFileClick();
    void btnRemoveAttachedFileClick();
    QStringList paths_;
};

// The account currently used for sending (1 to 3), kept for the run of the
// program; the windows take a copy of it when they are prepared.
class EmailAccountSelection;
EmailAccountSelection &CurrentEmailAccounts();
// How the account guard opens the options (set when the commands are installed).
std::function<void()> &EmailOptionsOpener();

// Sends a prepared mail on a worker thread while the window keeps painting;
// the label and bar show the progress. Returns the result.
SmtpResult SendMailShowingProgress(const TPreparedMail &mail, Mailer mailer, QLabel *label, QProgressBar *bar);

// Certificates a test trusts for its local server; empty: the system's.
QString &MailCaFile();
