#pragma once

#include <QDialog>

class QLabel;

// The window shown while the program starts.
class TfrmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner = nullptr);

    QLabel *lblVersion;
    QLabel *lblBuild;
    QLabel *imgLogo;

protected:
    void showEvent(QShowEvent *event) override;
};
