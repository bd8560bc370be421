#pragma once

#include "core/forms/commandrunner.h"
#include "documents/forms/mailwindowparts.h"
#include "exchange/supportmail.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class WindowCommandHost;
struct TSettings;

// The problem report: the support report (program, version, the settings
// file without its secrets, the computer) under the user's description of
// the problem, mailed to support through the default account, handed to the
// desktop's mail program, or copied. Shown for an error no command handled
// (error mode: the error on top, "Exit" offered) and from "Send Info to
// Support..." (support mode). It stays open after a mail went; nothing is
// logged.
class TfrmExceptionHandler : public MailSendingDialog
{
    Q_OBJECT
public:
    // host opens the options on their Email page when the user wants to set
    // up the account now; without one the user is told it could not.
    TfrmExceptionHandler(const TSettings &settings, WindowCommandHost *host, QWidget *parent = nullptr);

    // Results: "Continue Working" and Escape give Continue, "Exit" gives Exit.
    static constexpr int Continue = 1;
    static constexpr int Exit = 3;

    QLabel *lblInformation;
    QLabel *Label1;
    QPlainTextEdit *memSupportInfo;   // the problem description
    QLabel *lblErrorReport;
    QPlainTextEdit *memErrorReport;   // the report, read-only
    QPushButton *btnCopyClipboard;
    QPushButton *ElGraphicButton2;    // "Continue Working"
    QPushButton *btnExit;
    QPushButton *btnEmailReport;
    QPushButton *btnEmailUsingNormalClient;
    QTimer *tmrDisplaySystemSetup;

    // Fills the window for the mode (the error's message in error mode) and
    // shows it modally; returns its result.
    int ShowReport(const std::optional<QString> &error, ProblemReportMode mode);
    // The filling alone, for a caller that shows the window itself.
    void FillReport(const std::optional<QString> &error, ProblemReportMode mode);

    ProblemReportMode mode() const { return mode_; }
    // The report as it was written (CR LF line ends), as it is mailed.
    QString reportText() const { return report_; }

signals:
    // "Exit" was pressed: the program is to end.
    void exitRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnCopyClipboardClick();
    void btnEmailReportClick();
    void btnEmailUsingNormalClientClick();
    void tmrDisplaySystemSetupTimer();
    // Copies the report; false when there was none to copy.
    void copyReport();

    const TSettings &settings_;
    WindowCommandHost *host_;
    ProblemReportMode mode_ = ProblemReportMode::Support;
    QString report_;
};

// The program's problem report: the one window above, made when first
// needed, owned by the main window. It is what HandleApplicationException
// shows (installed while it lives), and "Send Info to Support..." opens it.
class ProblemReportHandler : public QObject, public ApplicationErrorReport
{
    Q_OBJECT
public:
    ProblemReportHandler(const TSettings &settings, WindowCommandHost *host, QWidget *owner);
    ~ProblemReportHandler() override;

    // Installs this as the program's problem report.
    void install();

    bool ShowApplicationError(const QString &message) override;
    // "Send Info to Support...".
    void ShowSupportInformation();

    // The window, made on the first call.
    TfrmExceptionHandler &window();

private:
    int show(const std::optional<QString> &error, ProblemReportMode mode);

    const TSettings &settings_;
    WindowCommandHost *host_;
    QPointer<QWidget> owner_;
    QPointer<TfrmExceptionHandler> window_;
    int language_ = 0;
};
