#pragma once

#include <QDialog>
#include <QList>

class QPushButton;

// "Database Upgrade Warning": shown after a failed upgrade step when the
// SQLite library is older than the upgrade needs or cannot be found, with
// the pages to get a newer one from.
class TfrmDatabaseUpgradeWarning : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDatabaseUpgradeWarning(QWidget *owner = nullptr);

    // The download links, each captioned with the address it opens.
    QList<QPushButton *> links() const { return links_; }
    QPushButton *btnOK = nullptr;
    QPushButton *btnHelp = nullptr;

private:
    void openLink(const QString &address);

    QList<QPushButton *> links_;
};
