#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// A small stay-on-top message window that can close itself.
class TfrmKavelundShow : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmKavelundShow(QWidget *owner);

    QLabel *imgLogo;
    QLabel *lblText;
    QPushButton *btnHelp;
    QPushButton *btnYes;
    QPushButton *btnOK;
    QTimer *tmrAutoClose;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tmrAutoCloseTimer();
};
