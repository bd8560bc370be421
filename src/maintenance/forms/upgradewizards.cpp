/*
 * Runs one database upgrade as a modal wizard. The constructor builds run_ from the upgrade, path,
 * archive flag and middle steps, and shows one label per caption of run_.labels() above an error
 * log. Start Conversion passes the dialog itself to run_.run. The run reports back through
 * stepStarted, stepFinished and failureLogged, which restyle step labels, record the failed step
 * and fill the log. On success the wizard closes with mrOk. On failure Close is enabled, and the
 * library warning dialog may be shown first. RunDatabaseUpgradeWizard gets the steps for an
 * upgrade and returns the exec result.
 */
#include "upgradewizards.h"

#include "core/forms/formparts.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "upgradewarning.h"
#include "core/translation.h"
#include "platform/messageservice.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The object name also names the help page that Help opens. An upgrade value outside the switch
// gets an empty name.
QString formName(DatabaseUpgrade upgrade)
{
    switch (upgrade) {
    case DatabaseUpgrade::Upgrade210to211: return QStringLiteral("TfrmDBUpgrade210to211");
    case DatabaseUpgrade::Upgrade300to310: return QStringLiteral("TfrmDBUpgrade300to310");
    case DatabaseUpgrade::Upgrade310to400: return QStringLiteral("TfrmDBUpgrade310to400");
    }
    return QString();
}

} // namespace

TfrmDBUpgrade::TfrmDBUpgrade(DatabaseUpgrade upgrade, const QString &databasePath, bool isArchivedDatabase,
                             QList<UpgradeStep> middleSteps, QWidget *owner, SqliteVersionProvider sqliteVersion)
    : QDialog(owner)
    , upgrade_(upgrade)
    , run_(upgrade, databasePath, isArchivedDatabase, std::move(middleSteps))
    , sqliteVersion_(std::move(sqliteVersion))
{
    setObjectName(formName(upgrade));
    setWindowTitle(DatabaseUpgradeTitle(upgrade));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FormParts::headerPanel(this, DatabaseUpgradeTitle(upgrade)));
    // Labels are added in the order of run_.labels(), so stepLabels_ index i is the label of step
    // i in every later call.
    for (const QString &caption : run_.labels()) {
        auto *label = new QLabel(caption, this);
        stepLabels_ << label;
        layout->addWidget(label);
    }
    lblSuccess =
        new QLabel(TranslateText(QStringLiteral("The Database Upgrade has been successfully completed.")), this);
    lblSuccess->setObjectName(QStringLiteral("lblSuccess"));
    lblSuccess->hide();
    layout->addWidget(lblSuccess);

    auto *logTitle = new QLabel(TranslateText(QStringLiteral("Error Log")), this);
    lbLog = new QListWidget(this);
    lbLog->setObjectName(QStringLiteral("lbLog"));
    logTitle->setBuddy(lbLog);
    layout->addWidget(logTitle);
    layout->addWidget(lbLog);

    btnHelp = new QPushButton(TranslateText(QStringLiteral("&Help")), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnStartConversion = new QPushButton(TranslateText(QStringLiteral("Start Conversion")), this);
    btnStartConversion->setObjectName(QStringLiteral("btnStartConversion"));
    btnStartConversion->setDefault(true);
    btnClose = new QPushButton(TranslateText(QStringLiteral("Close")), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Close is enabled only after a run has ended, whether it succeeded or failed.
    btnClose->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnStartConversion);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    connect(btnStartConversion, &QPushButton::clicked, this, &TfrmDBUpgrade::btnStartConversionClick);
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

void TfrmDBUpgrade::btnStartConversionClick()
{
    // One run per wizard: a failed one is tried again by a new wizard.
    btnStartConversion->setEnabled(false);
    lbLog->clear();
    // Draws the disabled button and the cleared log before the version message or the long run can
    // hold up the event loop.
    QApplication::processEvents();

    // An empty warning means the library needs no comment. A non-empty one is only shown, and the
    // run still goes ahead.
    const QString warning = SqliteVersionWarning(sqliteVersion_);
    if (!warning.isEmpty())
        ShowInfoMessage(warning);

    // -1 means no step has failed. stepFinished overwrites it with the index of any step that
    // fails.
    failedStep_ = -1;
    bool ok = false;
    {
        // The longest run (it also goes through the order PDFs) shows the
        // hourglass.
        std::optional<WaitCursor> busy;
        // The optional lets the WaitCursor exist only for this upgrade. It ends with the block,
        // before any message that follows.
        if (upgrade_ == DatabaseUpgrade::Upgrade310to400)
            busy.emplace();
        ok = run_.run(*this);
    }
    btnClose->setEnabled(true);
    if (!ok) {
        // The library warning is shown only for a failed schema step when the version check also
        // complains; any other failure just leaves the log for the user to read.
        if (warnsAboutLibrary(failedStep_)) {
            TfrmDatabaseUpgradeWarning warning(this);
            warning.exec();
        }
        return;
    }
    lblSuccess->show();
    ShowInfoMessage(TranslateText(QStringLiteral("The Database Conversion is complete!")));
    done(mrOk);
}

bool TfrmDBUpgrade::warnsAboutLibrary(int failedStep) const
{
    // Steps 2 to 5 are the schema work that an old library may refuse; the
    // copies, the order PDFs and the copy back are not.
    if (failedStep < 1 || failedStep > 4 || failedStep >= stepLabels_.size() - 1)
        return false;
    return !SqliteVersionWarning(sqliteVersion_).isEmpty();
}

void TfrmDBUpgrade::setLabelLook(int index, bool bold, const QString &colour)
{
    // An index with no label is ignored, so a report about a step outside run_.labels() changes
    // nothing.
    if (index < 0 || index >= stepLabels_.size())
        return;
    QLabel *label = stepLabels_.at(index);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    // An empty colour clears the style sheet, which brings back the default text colour.
    label->setStyleSheet(colour.isEmpty() ? QString() : QStringLiteral("color: %1;").arg(colour));
}

void TfrmDBUpgrade::stepStarted(int index)
{
    setLabelLook(index, true, QString());
    QApplication::processEvents();
}

void TfrmDBUpgrade::stepFinished(int index, bool ok, bool marked)
{
    // A later successful step does not reset failedStep_; only a failing step changes it.
    if (!ok)
        failedStep_ = index;
    if (ok)
        setLabelLook(index, false, QStringLiteral("rgb(0, 128, 0)"));
    else
        setLabelLook(index, true, marked ? QStringLiteral("rgb(255, 0, 0)") : QString());
    QApplication::processEvents();
}

void TfrmDBUpgrade::failureLogged(const QString &text)
{
    lbLog->addItem(text);
}

// When the upgrade has no steps, no wizard is built and mrCancel is returned straight away.
int RunDatabaseUpgradeWizard(DatabaseUpgrade upgrade, const QString &databasePath, bool isArchivedDatabase,
                             QWidget *owner)
{
    QList<UpgradeStep> steps = DatabaseUpgradeSteps(upgrade);
    if (steps.isEmpty())
        return mrCancel;
    TfrmDBUpgrade wizard(upgrade, databasePath, isArchivedDatabase, std::move(steps), owner);
    return wizard.exec();
}
