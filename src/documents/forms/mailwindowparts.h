#pragma once

#include "documents/mail/mailsequence.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QBoxLayout;
class QCloseEvent;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;

// What the mail windows share: the list of up to three attached files with
// its two buttons, and a send that runs off the window's thread.

// A mail window that stays open while its mail is on the way: closing,
// Escape and its Cancel button (cancel()) end it with cancelResult when no
// send runs, and cancel the send while one runs (the window then stays open
// and says whether the mail may have gone).
class MailSendingDialog : public QDialog
{
    Q_OBJECT
public:
    MailSendingDialog(int cancelResult, QWidget *parent);

    bool sending() const { return sending_; }
    void cancel();
    // The Send button's action: the window closes with 6 when send says the
    // mail went. Cancel stays usable while send runs.
    void sendAndClose(const std::function<bool()> &send);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

    // Sends a prepared mail on a worker thread while the window keeps
    // painting; label and bar (either may be null) show the progress. A
    // cancel asked for before (while the window made the mail) or during the
    // send ends it; the result says so.
    SmtpResult sendShowingProgress(const TPreparedMail &mail, Mailer mailer, QLabel *label, QProgressBar *bar);

    // The hidden "Emailing..." label and bar that sendShowingProgress
    // fills, made as children of parent.
    void makeEmailingProgress(QWidget *parent, QLabel *&label, QProgressBar *&bar);
    // Send (the default button), Cancel (ends through cancel()) and Help
    // (the window's help page), added to row; the caller connects Send.
    void addSendButtons(QBoxLayout *row, QPushButton *&send, QPushButton *&cancelButton, QPushButton *&help);

    bool sending_ = false;

private:
    int cancelResult_;
    bool cancelAsked_ = false;
    MailSendJob *job_ = nullptr;   // the send under way
};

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

// The three accounts as radio items of a menu that opens under button (at
// its lower left corner). Captions and the check mark follow the settings and
// the current account; choosing another account makes it current when it is
// configured, else asks whether to open the options and the check goes back.
class EmailAccountMenu : public QObject
{
    Q_OBJECT
public:
    EmailAccountMenu(QToolButton *button, const QString &menuName, const QString &hint);

    QMenu *menu;
    std::array<QAction *, 3> items{};

    // Captions from the settings, the check on the current account.
    void sync();
    // The caption of the current account, for the account labels.
    static QString currentCaption();

signals:
    // After a choice in this menu, made or refused.
    void chosen();

private:
    void itemClick(int account);
};

// The account row of the mail windows: the account menu's button
// (elsb_EmailAccount), the bold name of the current account (lblAccountName)
// and the help button.
class MailAccountBar : public QWidget
{
    Q_OBJECT
public:
    explicit MailAccountBar(QWidget *parent = nullptr);

    QToolButton *elsb_EmailAccount;
    EmailAccountMenu *accountMenu;
    QLabel *lblAccountName;
    QPushButton *btnHelp;

    // The menu's captions and check mark and the label, from the main
    // window's account choice.
    void SyncEmailAccountMenus();
};

// The account currently used for sending (1 to 3), kept for the run of the
// program; the windows take a copy of it when they are prepared. The main
// window's mail commands open the options when it asks for them.
class EmailAccountSelection;
EmailAccountSelection &CurrentEmailAccounts();

// Certificates a test trusts for its local server; empty: the system's.
QString &MailCaFile();
