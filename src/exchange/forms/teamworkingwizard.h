#pragma once

#include "exchange/teamworking.h"

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class WindowCommandHost;

// "Networking and Sharing Wizard": moves the database into a shared folder
// (server) or joins the one already there (client), after the access tests;
// then offers the shared PDF folder and the shared order numbering.
class TfrmTeamWorkingWizard : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmTeamWorkingWizard(QWidget *owner = nullptr);

    QStackedWidget *pgcWizard = nullptr;
    QWidget *tabIntroduction = nullptr;
    QWidget *tabServerClient = nullptr;
    QWidget *tabServerInfo = nullptr;
    QWidget *tabClientInfo = nullptr;
    QWidget *tabDatabaseSelection = nullptr;
    QWidget *tabPDFFolder = nullptr;
    QWidget *tabAutonumber = nullptr;
    QWidget *tabComplete = nullptr;

    QLabel *lblPageNo = nullptr;
    QRadioButton *optServer = nullptr;
    QRadioButton *optClient = nullptr;
    QPushButton *lnkServerInfo = nullptr;
    QPushButton *lnkClientInfo = nullptr;

    QLabel *lblSelectionTitle = nullptr;
    QLabel *lblSelectionText = nullptr;
    QLineEdit *txtCurrentDatabaseFolder = nullptr;
    QLineEdit *txtDatabaseFolderName = nullptr;
    QPushButton *btnBrowse = nullptr;
    QWidget *panDatabaseTest = nullptr;
    QList<QLabel *> databaseTestStatus;

    QLineEdit *txtCurrentPdfFolder = nullptr;
    QRadioButton *optSharedPDF = nullptr;
    QRadioButton *optLocalPDF = nullptr;
    QCheckBox *chkTransferOrderPDF = nullptr;
    QWidget *panPDFFolderTests = nullptr;
    QList<QLabel *> pdfTestStatus;

    QLineEdit *txtCurrentNumbersFolder = nullptr;
    QRadioButton *optPOServer = nullptr;
    QRadioButton *optPOClient = nullptr;

    QPushButton *btnBack = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnFinish = nullptr;

    // Back to the first page with nothing chosen (each showing starts so).
    void FormShow();
    // The folder as the browse dialog chose it.
    void chooseFolder(const QString &folder);
    // Runs on "Finish" before the wizard closes.
    std::function<void()> onFinish;

    bool completed() const { return completed_; }
    bool busy() const { return busy_; }
    const TeamWorking::SharingRun &run() const { return run_; }

public slots:
    void reject() override;

private:
    void buildPages();
    QWidget *newPage(const char *name);
    QWidget *testPanel(const char *name, const QStringList &captions, QList<QLabel *> &statusLabels);
    void showPage(QWidget *page);
    void showStatus(const QList<QLabel *> &labels, int test, TeamWorking::TestStatus status);
    void btnNextClick();
    void btnBackClick();
    void btnBrowseClick();
    void btnFinishClick();
    void serverClientNext();
    // Step 3's title and explanation for the chosen option.
    void showSelectionTexts();
    // A server's folder that already holds a database: the user joins it
    // (the wizard goes on as a client) or chooses another folder (false). It
    // is never replaced.
    bool joinInsteadOfSharing(const QString &folder);
    void databaseSelectionNext();
    void pdfFolderNext();
    void autonumberNext();
    // After the database or PDF tests: the numbering page when a number is
    // generated, else the last page.
    void goToNumberingOrEnd();
    void afterDatabaseTests();
    // Closed before the last page once the database tests ran: the program
    // goes on with the database it started with, and the user is told so.
    void leaveUnfinished();
    bool transferPdfs(const QString &source, const QString &destination);

    TeamWorking::SharingRun run_;
    bool completed_ = false;
    bool busy_ = false;
    bool testsRan_ = false;
};

// "Networking and Sharing Wizard...": stops the poll, asks first when sharing
// is already on, shows the wizard and starts the poll again.
void TeamWorkingWizardClick(WindowCommandHost &host);
// Binds it to "tbiTeamWorkingWizard".
void InstallTeamWorkingCommands(WindowCommandHost &host);
