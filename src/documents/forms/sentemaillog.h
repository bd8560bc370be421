#pragma once

#include "documents/mail/sentmaillogmodel.h"

#include <QDialog>
#include <QSqlDatabase>

class QLabel;
class QPushButton;
class QTreeView;
class TOrder;
struct TSettings;

// "Sent Email Log": the mails of one order (those logged with its supplier
// and order), filled when shown. "Close" ends it with result 1.
class TfrmSentEmailLog : public QDialog
{
    Q_OBJECT
public:
    TfrmSentEmailLog(const TOrder &order, const TSettings &settings, const QSqlDatabase &db, QWidget *parent = nullptr);

    QLabel *lblSupplierName;
    QTreeView *tvSentEmails;
    QPushButton *btnHelp;
    QPushButton *btnClose;
    SentEmailLogModel *model() const { return model_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    const TSettings &settings_;
    QSqlDatabase db_;
    int supplierId_ = 0;
    int orderId_ = 0;
    SentEmailLogModel *model_;
};

// "All Sent Emails Log": the mails of every order, newest first.
class TfrmAllSentEmails : public QDialog
{
    Q_OBJECT
public:
    TfrmAllSentEmails(const TSettings &settings, const QSqlDatabase &db, QWidget *parent = nullptr);

    QTreeView *tvSentEmails;
    QPushButton *btnHelp;
    QPushButton *btnClose;
    SentEmailLogModel *model() const { return model_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    const TSettings &settings_;
    QSqlDatabase db_;
    SentEmailLogModel *model_;
};
