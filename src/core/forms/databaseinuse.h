#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Tells the user that another computer holds the database lock, and who.
class TfrmDatabaseInUse : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDatabaseInUse(QWidget *owner);

    // The holder, copied into the labels when the window is shown.
    QString Username;
    QString Action;

    QLabel *imgLogo;
    QLabel *lblUsername;
    QLabel *lblAction;
    QPushButton *btnHelp;
    QPushButton *btnOK;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};

// Shows the window modally for the given holder.
void ShowDatabaseInUse(const QString &userName, const QString &action, QWidget *owner);
