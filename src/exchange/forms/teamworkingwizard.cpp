/*
 * Runs a six-step wizard that either copies the orders database into a shared folder or joins one
 * that is already shared there, and then optionally shares PDF output and purchase order
 * numbering. The pages sit in one QStackedWidget. btnNextClick and btnBackClick dispatch on the
 * current page, and each step handler runs its TeamWorking tests on the run_ record before calling
 * showPage. run_ carries the role, the folder and any copies from step to step. busy_ blocks
 * closing while tests run, and settings reach the file only on the last page or when an unfinished
 * run is rolled back.
 */
#include "exchange/forms/teamworkingwizard.h"

#include "core/appglobals.h"
#include "core/databaseconnection.h"
#include "core/displayformat.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/windowcommandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/lock/shareddatabase.h"
#include "core/messages.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "core/startdefaults.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

using FormParts::text;
using TeamWorking::TestStatus;

namespace {

QLabel *wrapped(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setWordWrap(true);
    return label;
}

// Built on wrapped, so bold titles wrap as well.
QLabel *bold(const QString &caption, QWidget *parent)
{
    QLabel *label = wrapped(caption, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The folder fields are filled only by code: by showPage, by chooseFolder and by the clears on
// refusal.
QLineEdit *readOnlyField(const char *name, QWidget *parent)
{
    QLineEdit *edit = FormParts::lineEdit(name, 0, parent);
    edit->setReadOnly(true);
    return edit;
}

// The count is fixed at six; the role choice and both info pages all show as step 2.
QString stepText(int step)
{
    return text("Step %1 of 6").arg(step);
}

// Where the copy lies that the wizard left in the shared folder when the
// original database would not open again after it was made.
QString copyLeftText(const QString &copy)
{
    return text("PROGRAM_NAME could not open its original Database again after copying it into the Shared Folder.  "
                "The copy of your Database that the Wizard made there has been left in place:")
        + QStringLiteral("\n\n") + QDir::toNativeSeparators(copy);
}

} // namespace

TfrmTeamWorkingWizard::TfrmTeamWorkingWizard(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmTeamWorkingWizard"));
    setWindowTitle(text("Networking and Sharing Wizard"));
    // CustomizeWindowHint together with only WindowTitleHint asks for a title bar without the
    // default system buttons; Esc still reaches reject.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *header = FormParts::headerPanel(
        this, text("Networking and Sharing Wizard"),
        text("The Networking and Sharing Wizard helps you to use PROGRAM_NAME within your company."));
    lblPageNo = new QLabel(header);
    lblPageNo->setObjectName(QStringLiteral("lblPageNo"));
    // The cast assumes the header panel's layout is a box layout; index 1 places the step label
    // after its first item.
    static_cast<QBoxLayout *>(header->layout())->insertWidget(1, lblPageNo);
    layout->addWidget(header);

    pgcWizard = new QStackedWidget(this);
    pgcWizard->setObjectName(QStringLiteral("pgcWizard"));
    layout->addWidget(pgcWizard, 1);
    // Must run before the connects below, because btnBrowse and both link buttons are created in
    // buildPages.
    buildPages();

    auto *buttons = new QHBoxLayout;
    btnCancel = FormParts::button(text("Cancel"), "btnCancel", this);
    btnBack = FormParts::button(text("<< Back"), "btnBack", this);
    btnNext = FormParts::button(text("Next >>"), "btnNext", this);
    btnFinish = FormParts::button(text("Finish"), "btnFinish", this);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    buttons->addWidget(btnBack);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnFinish);
    // The fields are read-only: Enter goes on to the next step.
    btnNext->setDefault(true);
    layout->addLayout(buttons);

    connect(btnCancel, &QPushButton::clicked, this, &TfrmTeamWorkingWizard::reject);
    connect(btnBack, &QPushButton::clicked, this, &TfrmTeamWorkingWizard::btnBackClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmTeamWorkingWizard::btnNextClick);
    connect(btnFinish, &QPushButton::clicked, this, &TfrmTeamWorkingWizard::btnFinishClick);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmTeamWorkingWizard::btnBrowseClick);
    // The info pages are reached only through these links, never through Next.
    connect(lnkServerInfo, &QPushButton::clicked, this, [this] { showPage(tabServerInfo); });
    connect(lnkClientInfo, &QPushButton::clicked, this, [this] { showPage(tabClientInfo); });
    FormParts::openAtSize(this, QSize(640, 520));
    // Called again by TeamWorkingWizardClick before each reuse of the same instance.
    FormShow();
}

// Each page gets a QVBoxLayout, which buildPages reaches through layout() with a static_cast.
// Pages are added to the stack in the order they are created, but navigation uses the page
// pointers, not indices.
QWidget *TfrmTeamWorkingWizard::newPage(const char *name)
{
    auto *page = new QWidget(pgcWizard);
    page->setObjectName(QLatin1String(name));
    new QVBoxLayout(page);
    pgcWizard->addWidget(page);
    return page;
}

// Builds one caption/status row for each caption and appends the status labels to statusLabels in
// caption order. The test index that showStatus receives is therefore the row index.
QWidget *TfrmTeamWorkingWizard::testPanel(const char *name, const QStringList &captions, QList<QLabel *> &statusLabels)
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QLatin1String(name));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < captions.size(); ++i) {
        auto *status = new QLabel(panel);
        // Status names count from 1; for example the first row of panDatabaseTest is
        // panDatabaseTestStatus1.
        status->setObjectName(QLatin1String(name) + QStringLiteral("Status%1").arg(i + 1));
        // A screen reader reads the result as the status's name, labelled by
        // the test's caption, instead of the caption twice.
        auto *caption = new QLabel(TranslateText(captions.at(i)), panel);
        caption->setBuddy(status);
        grid->addWidget(caption, i, 0);
        grid->addWidget(status, i, 1);
        statusLabels << status;
    }
    // Column 0 takes the spare width, so the statuses line up at the right edge.
    grid->setColumnStretch(0, 1);
    return panel;
}

void TfrmTeamWorkingWizard::buildPages()
{
    // Step 1.
    tabIntroduction = newPage("tabIntroduction");
    auto *intro = static_cast<QVBoxLayout *>(tabIntroduction->layout());
    intro->addWidget(bold(text("Welcome to the Networking and Sharing Wizard"), tabIntroduction));
    intro->addWidget(wrapped(text("This Wizard lets the people in your team work with one PROGRAM_NAME Orders Database "
                                  "kept in a Shared Folder on your network.  It tests that the Folder can be used, "
                                  "moves or connects your Database to it and can share your Purchase Order PDF's and "
                                  "your Purchase Order/Quote Request Numbers there too."),
                             tabIntroduction));
    intro->addWidget(wrapped(text("The Shared Folder must be on a reliable network file system that every computer "
                                  "reaches under a stable path.  PROGRAM_NAME's own lock file in that Folder guards "
                                  "every change, so that only one computer changes the Orders at a time and the "
                                  "others are told to update."),
                             tabIntroduction));
    intro->addStretch();

    // Step 2.
    tabServerClient = newPage("tabServerClient");
    auto *choice = static_cast<QVBoxLayout *>(tabServerClient->layout());
    choice->addWidget(bold(text("How would you like to use PROGRAM_NAME?"), tabServerClient));
    optServer = new QRadioButton(
        text("I use PROGRAM_NAME on my computer and I would like others to be able to work with my Orders."),
        tabServerClient);
    optServer->setObjectName(QStringLiteral("optServer"));
    // The info page behind each link has no Next button; Back returns to this choice.
    lnkServerInfo = FormParts::linkButton(text("Tell me more.."), tabServerClient);
    lnkServerInfo->setObjectName(QStringLiteral("lnkServerInfo"));
    lnkServerInfo->setAccessibleName(text("Tell me more about sharing my Orders"));
    optClient = new QRadioButton(text("A colleague has already shared their Orders."), tabServerClient);
    optClient->setObjectName(QStringLiteral("optClient"));
    lnkClientInfo = FormParts::linkButton(text("Tell me more.."), tabServerClient);
    lnkClientInfo->setObjectName(QStringLiteral("lnkClientInfo"));
    lnkClientInfo->setAccessibleName(text("Tell me more about joining shared Orders"));
    choice->addWidget(optServer);
    choice->addWidget(lnkServerInfo);
    choice->addWidget(optClient);
    choice->addWidget(lnkClientInfo);
    choice->addStretch();

    tabServerInfo = newPage("tabServerInfo");
    auto *serverInfo = static_cast<QVBoxLayout *>(tabServerInfo->layout());
    serverInfo->addWidget(bold(text("Sharing your Orders"), tabServerInfo));
    serverInfo->addWidget(wrapped(text("PROGRAM_NAME copies your Orders Database into the Shared Folder you choose and "
                                       "from then on works with that copy.  Your colleagues then run this Wizard on "
                                       "their computers and choose that they join Orders already shared."),
                                  tabServerInfo));
    serverInfo->addWidget(wrapped(text("The Shared Folder must be on a reliable network file system that every "
                                       "computer reaches under a stable path.  PROGRAM_NAME's own lock file in that "
                                       "Folder guards every change, so that only one computer changes the Orders at a "
                                       "time and the others are told to update."),
                                  tabServerInfo));
    serverInfo->addStretch();

    tabClientInfo = newPage("tabClientInfo");
    auto *clientInfo = static_cast<QVBoxLayout *>(tabClientInfo->layout());
    clientInfo->addWidget(bold(text("Joining shared Orders"), tabClientInfo));
    clientInfo->addWidget(wrapped(text("Choose the Shared Folder in which a colleague's PROGRAM_NAME Orders Database "
                                       "already lies.  PROGRAM_NAME tests that it can work with it and then uses it "
                                       "instead of the Database on your computer, which stays as it is."),
                                  tabClientInfo));
    clientInfo->addStretch();

    // Step 3.
    tabDatabaseSelection = newPage("tabDatabaseSelection");
    auto *selection = static_cast<QVBoxLayout *>(tabDatabaseSelection->layout());
    // Empty here; showSelectionTexts fills the title and text once the role is known.
    lblSelectionTitle = bold(QString(), tabDatabaseSelection);
    lblSelectionTitle->setObjectName(QStringLiteral("lblSelectionTitle"));
    lblSelectionText = wrapped(QString(), tabDatabaseSelection);
    lblSelectionText->setObjectName(QStringLiteral("lblSelectionText"));
    selection->addWidget(lblSelectionTitle);
    selection->addWidget(lblSelectionText);
    txtCurrentDatabaseFolder = readOnlyField("txtCurrentDatabaseFolder", tabDatabaseSelection);
    selection->addWidget(FormParts::labelFor(text("Current Database Folder:"), txtCurrentDatabaseFolder,
                                             tabDatabaseSelection));
    selection->addWidget(txtCurrentDatabaseFolder);
    txtDatabaseFolderName = readOnlyField("txtDatabaseFolderName", tabDatabaseSelection);
    selection->addWidget(FormParts::labelFor(text("Shared Database Folder:"), txtDatabaseFolderName,
                                             tabDatabaseSelection));
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(txtDatabaseFolderName, 1);
    btnBrowse = FormParts::button(QStringLiteral("..."), "btnBrowse", tabDatabaseSelection);
    btnBrowse->setAccessibleName(text("Select Database Shared Folder"));
    btnBrowse->setToolTip(btnBrowse->accessibleName());
    folderRow->addWidget(btnBrowse);
    selection->addLayout(folderRow);
    // Fills databaseTestStatus with one label per test caption.
    panDatabaseTest = testPanel("panDatabaseTest", TeamWorking::DatabaseTestCaptions(), databaseTestStatus);
    selection->addWidget(panDatabaseTest);
    selection->addStretch();

    // Step 4.
    tabPDFFolder = newPage("tabPDFFolder");
    auto *pdf = static_cast<QVBoxLayout *>(tabPDFFolder->layout());
    pdf->addWidget(bold(text("Share your Purchase Order PDF's"), tabPDFFolder));
    txtCurrentPdfFolder = readOnlyField("txtCurrentPdfFolder", tabPDFFolder);
    pdf->addWidget(FormParts::labelFor(text("Current Purchase Order PDF Folder:"), txtCurrentPdfFolder, tabPDFFolder));
    pdf->addWidget(txtCurrentPdfFolder);
    optSharedPDF = new QRadioButton(text("Yes, I would like to let others see my PDF Purchase Orders by saving them to "
                                         "the Shared Database Folder."),
                                    tabPDFFolder);
    optSharedPDF->setObjectName(QStringLiteral("optSharedPDF"));
    // Preselected only at construction. FormShow does not reset these options, so on the reused
    // instance they keep the user's last choice.
    optSharedPDF->setChecked(true);
    optLocalPDF = new QRadioButton(text("No, please keep my PDF Purchase Order Folder settings the same as they are "
                                        "currently."),
                                   tabPDFFolder);
    optLocalPDF->setObjectName(QStringLiteral("optLocalPDF"));
    chkTransferOrderPDF =
        new QCheckBox(text("I would also like to transfer my existing Order PDF's to the Shared Database Folder."),
                      tabPDFFolder);
    chkTransferOrderPDF->setObjectName(QStringLiteral("chkTransferOrderPDF"));
    chkTransferOrderPDF->setChecked(true);
    pdf->addWidget(optSharedPDF);
    pdf->addWidget(optLocalPDF);
    pdf->addWidget(chkTransferOrderPDF);
    panPDFFolderTests = testPanel("panPDFFolderTests", TeamWorking::PdfTestCaptions(), pdfTestStatus);
    pdf->addWidget(panPDFFolderTests);
    pdf->addStretch();

    // Step 5.
    tabAutonumber = newPage("tabAutonumber");
    auto *numbers = static_cast<QVBoxLayout *>(tabAutonumber->layout());
    numbers->addWidget(bold(text("Share your Purchase Order/Quote Request Numbers"), tabAutonumber));
    txtCurrentNumbersFolder = readOnlyField("txtCurrentNumbersFolder", tabAutonumber);
    numbers->addWidget(FormParts::labelFor(text("Current Purchase Order/Quote Request Numbers Folder:"),
                                           txtCurrentNumbersFolder, tabAutonumber));
    numbers->addWidget(txtCurrentNumbersFolder);
    optPOServer = new QRadioButton(
        text("Yes, I would like to share my Purchase Order/Quote Request Number settings with my team."),
        tabAutonumber);
    optPOServer->setObjectName(QStringLiteral("optPOServer"));
    // Like the PDF options, this choice survives between runs of the same wizard.
    optPOServer->setChecked(true);
    optPOClient = new QRadioButton(
        text("No, I would like to keep my Purchase Order/Quote Request Number settings separate."), tabAutonumber);
    optPOClient->setObjectName(QStringLiteral("optPOClient"));
    numbers->addWidget(optPOServer);
    numbers->addWidget(optPOClient);
    numbers->addStretch();

    // Step 6.
    tabComplete = newPage("tabComplete");
    auto *complete = static_cast<QVBoxLayout *>(tabComplete->layout());
    complete->addWidget(bold(text("Congratulations!"), tabComplete));
    complete->addWidget(wrapped(text("You have completed the Networking and Sharing Wizard successfully."), tabComplete));
    complete->addWidget(wrapped(text("Please press 'Finish' to return to Purvexa."), tabComplete));
    complete->addStretch();
}

// Starts a fresh run. It removes a copy left by a killed run, clears the flags, and takes a new
// SharingRun whose original link is read from the current settings before any step changes them.
// It then clears the folder and the role choice and shows step 1.
void TfrmTeamWorkingWizard::FormShow()
{
    // What a run of this wizard killed while it copied left in its folder.
    TeamWorking::RemoveAbandonedSharingCopy();
    completed_ = false;
    busy_ = false;
    testsRan_ = false;
    run_ = TeamWorking::SharingRun();
    run_.original = TeamWorking::OriginalLinkOf(App().Settings);
    txtDatabaseFolderName->clear();
    // Radio buttons of one group cannot all be cleared while exclusive.
    for (QRadioButton *option : {optServer, optClient}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    // The test panels stay hidden until their tests start.
    panDatabaseTest->hide();
    panPDFFolderTests->hide();
    showPage(tabIntroduction);
}

// Shows a page and sets up the buttons for it. Back is hidden on the first and last pages and
// disabled on the PDF and numbering steps. Next is hidden on the info pages and the last page, and
// only the last page shows Finish instead of Cancel. Some pages then get their current values
// filled in.
void TfrmTeamWorkingWizard::showPage(QWidget *page)
{
    pgcWizard->setCurrentWidget(page);
    const bool last = page == tabComplete;
    btnBack->setVisible(page != tabIntroduction && !last);
    btnBack->setEnabled(page != tabPDFFolder && page != tabAutonumber);
    btnNext->setVisible(!last && page != tabServerInfo && page != tabClientInfo);
    btnNext->setEnabled(true);
    btnNext->setDefault(!last);
    btnCancel->setVisible(!last);
    btnFinish->setVisible(last);
    // Pages not matched below, namely the role choice and the two info pages, count as step 2.
    int step = 2;
    if (page == tabIntroduction)
        step = 1;
    else if (page == tabDatabaseSelection)
        step = 3;
    else if (page == tabPDFFolder)
        step = 4;
    else if (page == tabAutonumber)
        step = 5;
    else if (page == tabComplete)
        step = 6;
    lblPageNo->setText(stepText(step));

    if (page == tabDatabaseSelection) {
        txtCurrentDatabaseFolder->setText(QDir::toNativeSeparators(App().Settings.DatabaseLocation));
        // Next starts enabled only when a folder is already named and still exists, as when the
        // user comes back to this page after choosing one.
        btnNext->setEnabled(!txtDatabaseFolderName->text().isEmpty()
                            && QFileInfo(QDir::fromNativeSeparators(txtDatabaseFolderName->text())).isDir());
        panDatabaseTest->hide();
    } else if (page == tabPDFFolder) {
        txtCurrentPdfFolder->setText(QDir::toNativeSeparators(App().Settings.PurchaseOrderFileDirectory));
    } else if (page == tabAutonumber) {
        const TSettings &s = App().Settings;
        // With unshared numbering the field reads "Not Shared" instead of a path.
        txtCurrentNumbersFolder->setText(s.UseSharedPONumbers ? QDir::toNativeSeparators(s.SharedPONumbersLocation)
                                                              : text("Not Shared"));
    } else if (page == tabComplete) {
        // Once completed_ is set, reject closes without asking and without rolling back.
        completed_ = true;
        // showPage cleared Next's default above, so Enter now presses Finish.
        btnFinish->setDefault(true);
        // The whole set-up has succeeded: only now does the settings file
        // name the shared database, so that a run killed before starts again
        // on the original one.
        SaveSettings();
    }
}

// A test index with no label in the list gives null from QList::value and is ignored. Passed is
// shown in dark green, Failed in red, and any other status in the application's normal text
// colour.
void TfrmTeamWorkingWizard::showStatus(const QList<QLabel *> &labels, int test, TestStatus status)
{
    QLabel *label = labels.value(test);
    if (!label)
        return;
    label->setText(TranslateText(TeamWorking::TestStatusText(status)));
    QPalette palette = label->palette();
    const QColor colour = status == TestStatus::Passed ? QColor(Qt::darkGreen)
        : status == TestStatus::Failed                 ? QColor(Qt::red)
                                                       : QApplication::palette().color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // The tests run synchronously, so this repaints the new status; user input is excluded, so no
    // button can be pressed halfway through.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// On the info pages and the last page Next is hidden, so no branch is needed for them.
void TfrmTeamWorkingWizard::btnNextClick()
{
    QWidget *page = pgcWizard->currentWidget();
    if (page == tabIntroduction)
        showPage(tabServerClient);
    else if (page == tabServerClient)
        serverClientNext();
    else if (page == tabDatabaseSelection)
        databaseSelectionNext();
    else if (page == tabPDFFolder)
        pdfFolderNext();
    else if (page == tabAutonumber)
        autonumberNext();
}

// The PDF and numbering steps have no branch because showPage disables Back there.
void TfrmTeamWorkingWizard::btnBackClick()
{
    QWidget *page = pgcWizard->currentWidget();
    if (page == tabServerClient)
        showPage(tabIntroduction);
    else if (page == tabServerInfo || page == tabClientInfo || page == tabDatabaseSelection)
        showPage(tabServerClient);
}

void TfrmTeamWorkingWizard::serverClientNext()
{
    // Both options can be unchecked, because FormShow clears them at the start of each run.
    if (!optServer->isChecked() && !optClient->isChecked()) {
        ShowInfoMessage(text("Please make a selection before preceeding with the Wizard."));
        return;
    }
    // The role chosen here can still be changed to joining by joinInsteadOfSharing.
    run_.server = optServer->isChecked();
    showSelectionTexts();
    showPage(tabDatabaseSelection);
}

void TfrmTeamWorkingWizard::showSelectionTexts()
{
    lblSelectionTitle->setText(text("Select the Database Shared Folder"));
    const QString second = text("When you have selected your Folder, PROGRAM_NAME will test it to ensure that it can "
                                "access it correctly and will then set the Database Location to that Folder.");
    lblSelectionText->setText(
        (run_.server ? text("Please select the Shared Folder you wish to copy the PROGRAM_NAME Database to.")
                     : text("Please select the Shared Folder that the PROGRAM_NAME Database is located in."))
        + QStringLiteral("\n\n") + second);
}

// Returns true when the folder may be used as chosen: always when joining, and also when the
// folder holds no database. When sharing into a folder that already holds one, it refuses an
// unreadable file; otherwise it asks whether to join. Yes switches the run to joining and brings
// the radio choice and the page texts into line; No returns false.
bool TfrmTeamWorkingWizard::joinInsteadOfSharing(const QString &folder)
{
    const QString existing = TeamWorking::DatabaseInFolder(folder);
    if (!run_.server || existing.isEmpty())
        return true;
    const TeamWorking::ExistingDatabase found = TeamWorking::DescribeDatabase(existing);
    if (!found.readable) {
        ShowInfoMessage(text("The Folder you have selected already holds a file named \"KavelundPurvexa.mdb\" that "
                             "PROGRAM_NAME cannot read as an Orders Database.  PROGRAM_NAME will not replace it.  "
                             "Please choose a different Folder for the Shared Folder."));
        return false;
    }
    // The last change is formatted with the user's medium date format followed by a time pattern.
    const QString changed =
        FormatDateTime(MediumDateFormatFor(App().Settings.MediumDateFormat) + QStringLiteral(" hh:nn"),
                       found.lastChanged);
    const int answer = ShowTaskMessage(
        text("The Folder you have selected already holds a PROGRAM_NAME Orders Database (Orders: %1, last changed: "
             "%2).  PROGRAM_NAME will not replace it.\n\nWould you like to join this Database instead?  Choose 'No' "
             "to select a different Folder.")
            .arg(found.orders)
            .arg(changed),
        IconQuestion, ButtonYes | ButtonNo);
    if (answer != mrYes)
        return false;
    // From here on this computer joins the shared database.
    run_.server = false;
    // Keeps the radio choice in step with run_.server, so that going back shows the role that is
    // now in use.
    optClient->setChecked(true);
    showSelectionTexts();
    return true;
}

void TfrmTeamWorkingWizard::btnBrowseClick()
{
    // Opens at the folder already named, or at the home folder when none is; an empty result
    // changes nothing.
    QFileDialog dialog(this, text("Select Database Shared Folder"));
    dialog.setObjectName(QStringLiteral("odlgSharedFolder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    const QString current = QDir::fromNativeSeparators(txtDatabaseFolderName->text());
    dialog.setDirectory(current.isEmpty() ? QDir::homePath() : current);
    const QString chosen = ChosenFile(dialog);
    if (!chosen.isEmpty())
        chooseFolder(chosen);
}

// Shows the chosen folder with a final slash, then checks it in order. The same folder as the
// current database is refused when sharing and only noted when joining. Next comes an existing
// database (joinInsteadOfSharing), then, when joining, that a database is present, and finally
// that the folder exists. Each refusal clears the field and disables Next.
void TfrmTeamWorkingWizard::chooseFolder(const QString &chosen)
{
    const QString folder = TeamWorking::WithFinalSlash(QDir::fromNativeSeparators(chosen));
    txtDatabaseFolderName->setText(QDir::toNativeSeparators(folder));
    const QString current = App().Settings.DatabaseLocation;
    // Comparing canonical paths makes links and different spellings of one folder count as the
    // same folder.
    const bool sameFolder = !current.isEmpty()
        && QFileInfo(QFileInfo(current).absolutePath()).canonicalFilePath() == QFileInfo(folder).canonicalFilePath();
    auto refuse = [this](const QString &message) {
        ShowInfoMessage(message);
        txtDatabaseFolderName->clear();
        btnNext->setEnabled(false);
    };
    if (sameFolder) {
        if (run_.server) {
            refuse(text("You have selected the same Folder that your PROGRAM_NAME Database is currently located in.  "
                        "Please choose a different Folder for the Shared Folder."));
            return;
        }
        ShowInfoMessage(text("You have selected the same Folder that your PROGRAM_NAME Database is currently located "
                             "in.  Your Shared Folder will not be changed."));
    }
    // Runs after the same-folder notice, so a joining user who picked the current folder is told
    // about it first.
    if (!joinInsteadOfSharing(folder)) {
        txtDatabaseFolderName->clear();
        btnNext->setEnabled(false);
        return;
    }
    // Reads run_.server after joinInsteadOfSharing, which may just have switched the run to
    // joining.
    if (!run_.server && TeamWorking::DatabaseInFolder(folder).isEmpty()) {
        refuse(text("PROGRAM_NAME was unable to find an Orders Database in the Folder you have selected.  Please check "
                    "the Shared Folder location of the Database you wish to use."));
        return;
    }
    // A folder that has gone away since it was chosen clears the field and leaves Next disabled.
    const bool exists = QFileInfo(folder).isDir();
    if (!exists)
        txtDatabaseFolderName->clear();
    btnNext->setEnabled(exists);
}

// Checks the folder again at the moment Next is pressed, then runs the database tests with Next
// and Back disabled and busy_ set. On success the settings mark the database as shared and
// LoadPONumberSettings runs before the next step. On failure any copy left is reported once and
// the user stays on this step to try again.
void TfrmTeamWorkingWizard::databaseSelectionNext()
{
    run_.folder = TeamWorking::WithFinalSlash(QDir::fromNativeSeparators(txtDatabaseFolderName->text()));
    // Nothing happens when the folder comes back empty.
    if (run_.folder.isEmpty())
        return;
    auto chooseAgain = [this] {
        txtDatabaseFolderName->clear();
        btnNext->setEnabled(false);
    };
    // The folder was there when it was chosen; a network share may have gone since.
    if (!QFileInfo(run_.folder).isDir()) {
        ShowInfoMessage(text("PROGRAM_NAME cannot find the Folder \"%1\".  Please check that it can still be reached, "
                             "or select a different Folder.")
                            .arg(QDir::toNativeSeparators(run_.folder)));
        chooseAgain();
        return;
    }
    // Another computer may have shared its database there since.
    if (!joinInsteadOfSharing(run_.folder)) {
        chooseAgain();
        return;
    }
    btnNext->setEnabled(false);
    btnBack->setEnabled(false);
    busy_ = true;
    // From here on a cancel rolls back through leaveUnfinished, even if these tests fail.
    testsRan_ = true;
    panDatabaseTest->show();
    TSettings &settings = App().Settings;
    // The tests run synchronously; each status change goes to showStatus, which repaints it.
    const bool passed = TeamWorking::RunDatabaseAccessTests(run_, settings, [this](int test, TestStatus status) {
        showStatus(databaseTestStatus, test, status);
    });
    // The results stay in view while their message is read.
    if (passed) {
        settings.SharedDatabase = true;
        ShowInfoMessage(text("The Database Access Tests have completed successfully!"));
        LoadPONumberSettings();
    } else {
        if (!run_.copyLeft.isEmpty())
            ShowTaskMessage(copyLeftText(std::exchange(run_.copyLeft, QString())), IconError, ButtonOk);
        ShowInfoMessage(text("A problem occurred while attempting the Database Access Tests.  Please check the "
                             "Permissions on your Shared Database Folder and ensure that it can be accessed normally.  "
                             "Press 'Next' again to reattempt the tests."));
    }
    busy_ = false;
    btnNext->setEnabled(true);
    btnBack->setEnabled(true);
    panDatabaseTest->hide();
    // Moves on only after the buttons and busy_ are restored, so the next page starts out normal.
    if (passed)
        afterDatabaseTests();
}

// The PDF step is offered only when PDFs are saved automatically; otherwise the wizard goes on to
// numbering or to the end.
void TfrmTeamWorkingWizard::afterDatabaseTests()
{
    if (App().Settings.AutoSaveOrderPDF) {
        panPDFFolderTests->hide();
        showPage(tabPDFFolder);
        return;
    }
    goToNumberingOrEnd();
}

// The numbering step is skipped when neither order numbers nor quote numbers are generated.
void TfrmTeamWorkingWizard::goToNumberingOrEnd()
{
    const TSettings &s = App().Settings;
    showPage(s.GeneratePurchaseOrderNo || s.GenerateQuoteNo ? tabAutonumber : tabComplete);
}

// Shows a window-modal progress dialog that appears at once and has no cancel button, because the
// cancel text is empty. The range 0..0 shows it as busy until the copy callback sets a real
// maximum and value. Returns what CopyFolderFiles returns.
bool TfrmTeamWorkingWizard::transferPdfs(const QString &source, const QString &destination)
{
    QProgressDialog progress(text("Transferring Order PDF's - Please Wait..."), QString(), 0, 0, this);
    progress.setObjectName(QStringLiteral("dlgTransferOrderPdfs"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    ModalDialogScope modal;
    return TeamWorking::CopyFolderFiles(source, destination, [&progress](int done, int count) {
        progress.setMaximum(count);
        progress.setValue(done);
    });
}

void TfrmTeamWorkingWizard::pdfFolderNext()
{
    if (!optSharedPDF->isChecked() && !optLocalPDF->isChecked()) {
        ShowInfoMessage(text("Please select an Option before continuing."));
        return;
    }
    // Keeping local PDFs skips the tests but still runs LoadPONumberSettings, as both success
    // paths do, before moving on.
    if (optLocalPDF->isChecked()) {
        LoadPONumberSettings();
        goToNumberingOrEnd();
        return;
    }
    btnNext->setEnabled(false);
    busy_ = true;
    panPDFFolderTests->show();
    // The transfer checkbox is read once here; any transfer then shows its progress through
    // transferPdfs.
    const bool passed = TeamWorking::RunPdfFolderTests(
        run_, App().Settings, chkTransferOrderPDF->isChecked(),
        [this](int test, TestStatus status) { showStatus(pdfTestStatus, test, status); },
        [this](const QString &source, const QString &destination) { return transferPdfs(source, destination); });
    // The results stay in view while their message is read.
    if (passed) {
        ShowInfoMessage(text("The Shared Purchase Order PDF Folder Tests have completed successfully!"));
        LoadPONumberSettings();
    } else {
        ShowInfoMessage(text("A problem occurred while attempting the Shared Purchase Order PDF Folder Tests.  Please "
                             "check the Permissions on your Shared Database Folder and ensure that it and all "
                             "Subfolders can be accessed normally.  Press 'Next' again to reattempt the tests."));
    }
    busy_ = false;
    btnNext->setEnabled(true);
    panPDFFolderTests->hide();
    if (passed)
        goToNumberingOrEnd();
}

// Stores the numbering choice and finishes. Shared numbers point at the shared database's folder:
// a new database at //server/share/Orders gives //server/share/.
void TfrmTeamWorkingWizard::autonumberNext()
{
    if (!optPOServer->isChecked() && !optPOClient->isChecked()) {
        ShowInfoMessage(text("Please make a selection before continuing."));
        return;
    }
    TSettings &settings = App().Settings;
    settings.UseSharedPONumbers = optPOServer->isChecked();
    if (settings.UseSharedPONumbers)
        settings.SharedPONumbersLocation = QFileInfo(run_.newDatabasePath).absolutePath() + QLatin1Char('/');
    SavePONumberSettings(true);
    showPage(tabComplete);
}

void TfrmTeamWorkingWizard::btnFinishClick()
{
    // onFinish is set by TeamWorkingWizardClick only for the duration of one run; when it is unset
    // it is skipped.
    if (onFinish)
        onFinish();
    accept();
}

// Handles Cancel, Esc and close requests. After completion it closes at once, and while tests run
// it ignores the request. Otherwise it asks first, and when tests have run it rolls the connection
// back before closing.
void TfrmTeamWorkingWizard::reject()
{
    if (completed_) {
        QDialog::reject();
        return;
    }
    if (busy_)
        return;
    if (ShowTaskMessage(text("Are you sure you want to close the Networking and Sharing Wizard?"), IconQuestion,
                        ButtonYes | ButtonNo)
        != mrYes)
        return;
    if (testsRan_)
        leaveUnfinished();
    QDialog::reject();
}

// Restores the original link and saves the settings whatever the result. If the restore fails, the
// user is told to restart, together with any copy left in place. If it works, the message names
// the original database and, when run_.copyMade is set, the copy still in the shared folder.
void TfrmTeamWorkingWizard::leaveUnfinished()
{
    TSettings &settings = App().Settings;
    const bool reopened = TeamWorking::RestoreOriginalLink(run_, settings);
    // The settings in memory named the shared database meanwhile.
    SaveSettings();
    if (!reopened) {
        QString message = text("An error occurred while updating the PROGRAM_NAME ADO Link that PROGRAM_NAME was "
                               "unable to recover from.  Please restart PROGRAM_NAME and if problems occur contact "
                               "Support.");
        if (!run_.copyLeft.isEmpty())
            message += QStringLiteral("\n\n") + copyLeftText(std::exchange(run_.copyLeft, QString()));
        ShowInfoMessage(message);
        return;
    }
    QString message = text("The Networking and Sharing set-up did not complete.  PROGRAM_NAME goes on working with "
                           "its original Database:")
        + QStringLiteral("\n\n") + QDir::toNativeSeparators(settings.DatabaseLocation);
    if (!run_.copyMade.isEmpty())
        message += QStringLiteral("\n\n")
            + text("The copy of your Database that the Wizard made in the Shared Folder is still there, because "
                   "another computer is working in that Folder.  Please make sure that nobody joins it, and delete "
                   "it once it is no longer in use:")
            + QStringLiteral("\n\n") + QDir::toNativeSeparators(run_.copyMade);
    ShowInfoMessage(message);
}

void TeamWorkingWizardClick(WindowCommandHost &host)
{
    // The command stops the poll and starts it again when it ends.
    GuardedCommand cmd(host, Right::None, QLatin1String(Actions::NetworkingAndSharingWizard));
    // When the guarded command cannot begin, nothing is shown.
    if (!cmd.begun())
        return;
    // When the database is already shared, the wizard only runs if the user confirms the set-up
    // again.
    if (App().Settings.SharedDatabase
        && ShowTaskMessage(text("You have already setup your Networking and Sharing settings for PROGRAM_NAME.  Would "
                                "you like to change your Networking and Sharing settings again?"),
                           IconQuestion, ButtonYes | ButtonNo)
            != mrYes)
        return;
    // One wizard for the program's life: its PDF and numbering options keep
    // their last state between runs.
    static QPointer<TfrmTeamWorkingWizard> wizard;
    // QPointer becomes null when the wizard is deleted, so a new one is made in that case.
    if (!wizard)
        wizard = new TfrmTeamWorkingWizard(host.hostWindow());
    // host is captured by reference; onFinish is cleared after exec, so the callback never
    // outlives this call.
    wizard->onFinish = [&host] { host.restartStartupLoad(); };
    // Resets the reused wizard's run state before each show.
    wizard->FormShow();
    // Compared after the run to decide whether the window has to show a new connection.
    const QString before = App().Settings.DatabaseLocation;
    {
        ModalDialogScope modal;
        wizard->exec();
    }
    wizard->onFinish = nullptr;
    // The connection moved: the window shows it, and the orders are read
    // from it even when the wizard was left before its last page.
    const QString now = App().Settings.DatabaseLocation;
    if (now != before) {
        host.showDatabaseConnection(DatabaseOnText(now), now);
        host.restartStartupLoad();
    }
}

void InstallTeamWorkingCommands(WindowCommandHost &host)
{
    // host is captured by reference, so it must outlive the command bound here.
    host.bindCommand(QStringLiteral("tbiTeamWorkingWizard"), [&host] { TeamWorkingWizardClick(host); });
    // The hints are set only when the host has an action for this command.
    if (QAction *action = host.command(QStringLiteral("tbiTeamWorkingWizard"))) {
        const QString hint = text("Use the Network and Sharing Wizard to share the Purvexa Orders Database throughout "
                                  "your Team.");
        action->setStatusTip(hint);
        action->setToolTip(hint);
    }
}
