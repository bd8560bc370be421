#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

// "Archive Database": the day up to which finished orders move into an
// archive database, and the archive's file. The run itself is the engine's
// (DatabaseArchiveRun); the dialog closes once it completed.
class TfrmArchiveDatabase : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmArchiveDatabase(QWidget *owner = nullptr);

    QDateEdit *dtpArchiveDate = nullptr;
    QLineEdit *txtArchiveDatabaseLocation = nullptr;
    QToolButton *sbtnArchiveDatabaseLocation = nullptr;
    QProgressBar *prgArchiveStatus = nullptr;
    QPushButton *btnArchive = nullptr;
    QPushButton *tbiCancel = nullptr;
    QPushButton *btnHelp = nullptr;

    // The date a month back and the default archive for it.
    void FormShow();
    // The proposed archive follows the day chosen, until the user chose a file.
    void dtpArchiveDateChange();
    void sbtnArchiveDatabaseLocationClick();
    void btnArchiveClick();

    // True once a run completed (the live database lost its archived orders).
    bool archived() const { return archived_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setLocation(const QString &path);
    // Asks whether the archive already at location may make way for the
    // new one, naming where it will be kept.
    bool overwriteAgreed(const QString &location);

    bool archived_ = false;
    // The location is the one proposed for the day shown.
    bool namedForDate_ = false;
    bool shown_ = false;
};

// Runs the dialog over owner; true when an archive run completed.
bool ShowArchiveDatabase(QWidget *owner);
