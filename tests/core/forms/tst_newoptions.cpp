/*
 * Drives the options dialog TfrmNewOptions against a fixture database and a fake main window. The
 * tests check what each page shows from App().Settings, what Save stores and what it refuses. init
 * builds a fresh Fixture, points the application folders at it and resets the settings. openForm
 * then shows a dialog bound to the fixture's OptionsHost, and tests type, click or tick widgets
 * before pressing btnClose to save or btnCancel to cancel. Every message goes to the fixture's
 * recording service, and answers queued in it stand in for the user's replies to questions.
 * OptionsHost records the main window's refresh steps in the order they run, and
 * ScriptedOptionsServices lets a test offer or observe the progress-chart and sample-order hooks.
 */
#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/forms/corecommands.h"
#include "core/forms/newoptions.h"
#include "core/lock/actiontexts.h"
#include "core/ponumbers.h"
#include "core/translation.h"
#include "support/commandfixture.h"
#include "support/forms/fakewindowhost.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"
#include "support/forms/typednumber.h"
#include "support/spokenlanguage.h"
#include "support/testsupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QDoubleSpinBox>
#include <QTest>

#include <unistd.h>

// A value of the current data row, inside an expression.
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))
#include <QTreeWidget>

namespace {

// The options' services of the parts above, scripted: each is offered when
// its function is set.
class ScriptedOptionsServices : public OptionsServices
{
public:
    // Progress charts are offered only while a manage function is set. progressChartsManager
    // relies on this to see the Modify button disabled before it sets one.
    bool offersProgressCharts() const override { return bool(manage); }
    // manage is called without a check, and an empty std::function throws std::bad_function_call.
    // This hook is reached only through the Modify button, which stays disabled while manage is
    // empty.
    void manageProgressCharts(QWidget *owner) override { manage(owner); }
    // toggle is optional. refusedSmtpPortAppliesNothing sets it to count calls, adding 1 for each
    // show and 100 for each hide, so a single show gives exactly 1.
    void toggleSampleOrders(bool show) override
    {
        if (toggle)
            toggle(show);
    }
    std::function<void(QWidget *owner)> manage;
    std::function<void(bool show)> toggle;
};

// The main window as the options command sees it: the refreshing steps are
// recorded in the order they ran.
class OptionsHost : public FakeWindowHost
{
public:
    // Returns the embedded services by reference, so a function that a test assigns to
    // services.manage or services.toggle after construction is the one the dialog calls.
    OptionsServices &optionsServices() override { return services; }
    ScriptedOptionsServices services;
    // Each refresh hook appends its tag. cancelStoresNothingButReleasesTheLock compares the full
    // list of eight tags in order, and openingWhileAnotherHoldsTheLock checks only how many there
    // are.
    void buildNumberMasks() override { steps << QStringLiteral("masks"); }
    void fillFinancialsSummary() override { steps << QStringLiteral("financials"); }
    void refreshSelectedOrderSummary() override { steps << QStringLiteral("summary"); }
    void refreshEmailAccountItems() override { steps << QStringLiteral("accounts"); }
    void applyReportPaperSize() override { steps << QStringLiteral("paper"); }
    void resetViewCaptions() override { steps << QStringLiteral("captions"); }
    void fillOrderTree() override { steps << QStringLiteral("tree"); }
    void updateWebUpdateMenus() override { steps << QStringLiteral("webupdate"); }
    QStringList steps;
};

using Fixture = CommandFixtureOf<OptionsHost>;

// Finds a tree item by a path of one or two captions joined by '>', for example "General>Web
// Update": first the top-level "General", then its child "Web Update". If several items share a
// caption, the last one wins. Parts after the second are ignored, and a missing level gives
// nullptr.
QTreeWidgetItem *node(QTreeWidget *tree, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('>'));
    QTreeWidgetItem *item = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == parts.first())
            item = tree->topLevelItem(i);
    // The child is looked up only when the top level was found. A missing parent leaves item null,
    // so the caller's QVERIFY fails.
    if (item && parts.size() > 1) {
        QTreeWidgetItem *parent = item;
        item = nullptr;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i)->text(0) == parts.at(1))
                item = parent->child(i);
    }
    return item;
}

// Another user's lock with no ProcessID line, so the removal question can tell only the holder's
// name and action. The expected facts are built as text in removeDatabaseLock_data.
const QByteArray ForeignLock = "[Lock]\r\nSignature=Purvexa Database Lock\r\nVersion=180904/27\r\nUsername=Ben\r\n"
                               "LockID=1234567\r\nAction=Manage Products\r\n";

// The question of the Remove Database Lock button around what it tells of
// the holder (nothing when there is no lock to tell of).
QString removalQuestion(const QString &facts)
{
    // When facts is not empty, it is followed by a blank line. Either way the note starts after
    // one more "\r\n". With facts "X" the text is "…Lock?\r\n\r\nX\r\n\r\n\r\nPlease note…", and
    // with no facts it is "…Lock?\r\n\r\n\r\nPlease note…".
    return QStringLiteral("Do you wish to remove the Database Lock?\r\n\r\n")
        + (facts.isEmpty() ? QString() : facts + QStringLiteral("\r\n\r\n"))
        + QStringLiteral("\r\nPlease note that you may encounter errors if you remove the Database Lock while another "
                         "user is using Purvexa.");
}

// Another computer's lock file naming the process that took it: "this"
// process, "alive" (this test's parent), "ended" (a process that has run),
// "reused" (a living process id that another program had when it took the
// lock), or "none" (an older version's, naming no process).
QByteArray holderLock(const QString &user, const QString &action, const QString &process, const QString &machine)
{
    QString text = QStringLiteral("[Lock]\r\nSignature=Purvexa Database Lock\r\nVersion=180904/27\r\nUsername=") + user
        + QStringLiteral("\r\nLockID=1234567\r\nAction=") + action + QStringLiteral("\r\n");
    // pid and start stay 0 and empty for "none". That row writes no process lines at all, so these
    // values are never used for it.
    qint64 pid = 0;
    QString start;
    if (process == QLatin1String("this")) {
        pid = QCoreApplication::applicationPid();
    } else if (process == QLatin1String("alive")) {
        // The parent process is alive for as long as this test runs, so the lock names a process
        // that surely exists.
        pid = ::getppid();
    } else if (process == QLatin1String("reused")) {
        // The same living parent pid as "alive". What sets this row apart is that a ProcessStart
        // line is written, and it is written only here.
        pid = ::getppid();
        start = QStringLiteral("1");
    } else if (process == QLatin1String("ended")) {
        // Starts a shell that exits at once and waits for it to finish, so the pid written belongs
        // to a process that has ended. If the shell fails to start the pid is -1, and
        // removalQuestionTellsWhoHoldsTheLock rejects any lock text that contains "ProcessID=-1".
        QProcess p;
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
        pid = p.waitForStarted() ? p.processId() : -1;
        p.waitForFinished();
    }
    // The process, machine and boot lines are written together. BootID is always this system's
    // own, so the rows differ only in process and machine name.
    if (process != QLatin1String("none"))
        text += QStringLiteral("ProcessID=%1\r\n").arg(pid)
            + (start.isEmpty() ? QString() : QStringLiteral("ProcessStart=") + start + QStringLiteral("\r\n"))
            + QStringLiteral("Machine=") + machine + QStringLiteral("\r\nBootID=")
            + QString::fromLatin1(QSysInfo::bootUniqueId()) + QStringLiteral("\r\n");
    return text.toUtf8();
}

// Expected when a chosen logo is wider than 200 or taller than 100 pixels. logoRules gets it for
// 201×50 but not for 200×100.
const QString LogoTooLarge = QStringLiteral(
    "The Company Logo you have selected is larger than 200 pixels wide or 100 pixels high.  This may cause problems "
    "when viewing Purvexa Reports and Orders and with saving Order PDFs.\n\nPlease resize your Company Logo with a "
    "graphics editing program.");

} // namespace

class TstNewOptions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyInputIsLabelledAndSecretsAreHidden();
    void treeShowsItsPageAndCaption_data();
    void treeShowsItsPageAndCaption();
    void controlsShowAndStoreTheSettings();
    void numbering();
    void unchangedNumberingWritesNoFile();
    void numberingBoxesActOnTheirState_data();
    void numberingBoxesActOnTheirState();
    void defaultAccountIsMovedNeverRemoved();
    void defaultAccountBoxActsOnItsState();
    void refusedSmtpPortAppliesNothing();
    void proxyPortOnSave_data();
    void proxyPortOnSave();
    void disablingWebUpdateUnchecksWeeklyCheck();
    void removeDatabaseLock_data();
    void removeDatabaseLock();
    void removalQuestionTellsWhoHoldsTheLock_data();
    void removalQuestionTellsWhoHoldsTheLock();
    void removingItsOwnLockWhileTheOptionsAreOpen();
    void logoRules();
    void logoBoxesActOnTheirState();
    void textLabelsAndExtraLines();
    void progressChartsManager();
    void cancelStoresNothingButReleasesTheLock();
    void openingWhileAnotherHoldsTheLock();
    void printoutMarginsLeaveRoomOnThePage_data();
    void printoutMarginsLeaveRoomOnThePage();
    void typedRatesAndMarginsAreReadAsMeant_data();
    void typedRatesAndMarginsAreReadAsMeant();
    void typedNumberOutsideItsRangeIsRefused_data();
    void typedNumberOutsideItsRangeIsRefused();
    void taxRateTakesTheOrderWizardsRange_data();
    void taxRateTakesTheOrderWizardsRange();

private:
    // Shows a new, parentless dialog without a modal loop, bound to the fixture's host. Tests that
    // need the modal path go through tbiOptionsClick or the tbiOptions handler instead.
    std::unique_ptr<TfrmNewOptions> openForm();
    // Raw view of fixture_. It is set in init and cleared in cleanup right after fixture_ is
    // reset, so it never outlives the fixture.
    Fixture *f_ = nullptr;
    std::unique_ptr<Fixture> fixture_;
    // The documents folder inside the fixture. The numbering file is looked up there by
    // LoadPONumberSettings and LocatePONumberFile.
    QString docs_;
};

void TstNewOptions::printoutMarginsLeaveRoomOnThePage_data()
{
    // Both margins are stored with this value before the dialog opens. An empty typed text means
    // nothing is typed, and an empty told means Save must accept.
    QTest::addColumn<double>("stored");  // in the settings when the dialog opens
    QTest::addColumn<QString>("typed");  // into the top margin, over what it shows
    QTest::addColumn<double>("saved");   // the top margin stored on Save
    QTest::addColumn<QString>("told");   // the refusal, when Save refuses
    QTest::addRow("a usual margin") << 10.0 << "25" << 25.0 << "";
    QTest::addRow("the largest") << 10.0 << "50" << 50.0 << "";
    // Refused, not cut to the 30 typed on the way.
    QTest::addRow("more than a page can spare") << 10.0 << "300" << 10.0
                                                << "Please enter a number between 0 and 50.";
    // 300 is written to the settings directly, past the boxes' maximum of 50. Nothing is typed,
    // Save accepts without a message, and 50 is what gets stored.
    QTest::addRow("stored by hand, shown and kept bounded") << 300.0 << "" << 50.0 << "";
}

void TstNewOptions::printoutMarginsLeaveRoomOnThePage()
{
    QFETCH(double, stored);
    QFETCH(QString, typed);
    QFETCH(double, saved);
    QFETCH(QString, told);
    TSettings &s = App().Settings;
    s.TopReportMargin = stored;
    s.BottomReportMargin = stored;
    auto form = openForm();
    QDoubleSpinBox *top = form->printoutPage->txtTopReportMargin;
    QDoubleSpinBox *bottom = form->printoutPage->txtBottomReportMargin;
    QCOMPARE(top->maximum(), 50.0);
    QCOMPARE(bottom->maximum(), 50.0);
    if (!typed.isEmpty()) {
        // selectAll, then typed keys, replace the shown text one key at a time. "300" therefore
        // passes through "3" and "30" before its last digit arrives.
        top->selectAll();
        QTest::keyClicks(top, typed);
    }
    // btnClose is the Save button. An accepted Save sets the result to mrOk, and a refusal leaves
    // it at 0 with the dialog still open.
    form->btnClose->click();
    QCOMPARE(f_->messages.texts(), told.isEmpty() ? QStringList() : QStringList{told});
    QCOMPARE(form->result(), told.isEmpty() ? int(mrOk) : 0);
    QCOMPARE(s.TopReportMargin, saved);
    // The bottom margin was never typed into, yet it is at most 50 after Save, so a stored value
    // past the limit is bounded on both margins.
    QVERIFY(s.BottomReportMargin <= 50.0);
}

void TstNewOptions::typedRatesAndMarginsAreReadAsMeant_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("saved");
    // The same language codes the language tests use. They are local here because the data
    // functions cannot share a namespace constant with the test functions.
    const int German = 8;
    const int French = 7;
    QTest::addRow("English, its own form") << int(LanguageEnglish) << "17.5" << 17.5;
    QTest::addRow("English, a decimal comma") << int(LanguageEnglish) << "7,25" << 7.25;
    QTest::addRow("German, its own form") << German << "7,25" << 7.25;
    QTest::addRow("German, a decimal point") << German << "17.5" << 17.5;
    QTest::addRow("French, its own form") << French << "5,5" << 5.5;
    QTest::addRow("French, a decimal point") << French << "5.5" << 5.5;
}

// A tax rate and a margin are read as every typed number is, in the
// program's language and in another's form; the form the box then shows
// reads as the same number.
void TstNewOptions::typedRatesAndMarginsAreReadAsMeant()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(double, saved);
    // The number format follows the dictionary only once ApplyLanguageNumbers runs. The scope
    // guard restores English even when a failed QCOMPARE returns early.
    QVERIFY(SetDictionaryLanguage(language));
    ApplyLanguageNumbers();
    auto english = qScopeGuard([] {
        SetDictionaryLanguage(LanguageEnglish);
        ApplyLanguageNumbers();
    });
    TSettings &s = App().Settings;
    // Round 0 types the row's text. Round 1 opens a fresh dialog and types back exactly what the
    // box now shows for the saved value, so the displayed form must read as the same number.
    for (int round = 0; round < 2; ++round) {
        auto form = openForm();
        // The same text goes into a tax rate and a margin, so both settings must hold saved after
        // each round.
        for (QDoubleSpinBox *box : {form->taxesPage->txtTaxRate1, form->printoutPage->txtTopReportMargin}) {
            // First as typed, then as the box shows what was saved.
            const QString text = round == 0 ? typed : box->text();
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
        }
        form->btnClose->click();
        QCOMPARE(form->result(), int(mrOk));
        QCOMPARE(s.TaxRate1, saved);
        QCOMPARE(s.TopReportMargin, saved);
    }
}

void TstNewOptions::typedNumberOutsideItsRangeIsRefused_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("margin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    const int German = 8;
    const int French = 7;
    // A thousands separator makes 1234.5, which is past both ranges. Each row pairs a number form
    // with a language that does not use that form, except the last, which is a plain 51 in French.
    QTest::addRow("tax rate, German form") << int(LanguageEnglish) << false << "1.234,5"
                                           << "Please enter a Tax Rate that is between 0 and 100.";
    QTest::addRow("tax rate, English form in German") << German << false << "1,234.5"
                                                      << "Bitte geben Sie einen Steuersatz zwischen 0 und 100 ein.";
    QTest::addRow("margin, French form") << int(LanguageEnglish) << true << "1 234,5"
                                         << "Please enter a number between 0 and 50.";
    QTest::addRow("margin, above 50 in French") << French << true << "51"
                                                << "Veuillez saisir un nombre compris entre 0 et 50.";
}

// A rate or margin typed outside its range is refused at Save, never cut to
// the number that was valid on the way ("1.234,5" is not 1.234 %): nothing
// is saved, and the box's page comes forward with the text and the focus.
void TstNewOptions::typedNumberOutsideItsRangeIsRefused()
{
    QFETCH(int, language);
    QFETCH(bool, margin);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    // Kept for the whole test. Its chosen flag must be true before anything is typed, because the
    // refusal text is expected in that language.
    const SpokenLanguage speaking(language);
    QVERIFY(speaking.chosen);
    TSettings &s = App().Settings;
    s.TaxRate1 = 17.5;
    s.TopReportMargin = 10;
    auto form = openForm();
    // The window must be active for the later box->hasFocus() check, because keyboard focus
    // belongs to the active window.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QDoubleSpinBox *box = margin ? form->printoutPage->txtTopReportMargin : form->taxesPage->txtTaxRate1;
    QTabWidget *pages = margin ? form->pgcReporting : form->pgcGeneral;
    QTreeWidget *tree = margin ? form->treeReporting : form->treeGeneral;
    QTabWidget *tab = form->pgcOptions;
    // Tab 2 is the reporting tab and tab 0 the general one. Choosing the first tree item there
    // leaves a page other than the box's page on show, so the dialog has to bring the box's page
    // forward after the refusal.
    tab->setCurrentIndex(margin ? 2 : 0);
    tree->setCurrentItem(tree->topLevelItem(0));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Another page is open when Save is pressed.
    tab->setCurrentIndex(1);
    form->btnClose->click();

    QCOMPARE(f_->messages.texts(), QStringList{told});
    QVERIFY(form->isVisible());
    QCOMPARE(form->result(), 0);
    QCOMPARE(s.TaxRate1, 17.5);
    QCOMPARE(s.TopReportMargin, 10.0);
    QCOMPARE(tab->currentIndex(), margin ? 2 : 0);
    QCOMPARE(pages->currentWidget(), margin ? static_cast<QWidget *>(form->printoutPage) : form->taxesPage);
    // Each tree item carries its page index in UserRole, and the tree selection must follow the
    // page the refusal brought forward.
    QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toInt(), pages->currentIndex());
    // The refused text stays exactly as typed. It is not replaced by a bounded or reformatted
    // number.
    QCOMPARE(box->text(), typed);
    QVERIFY(box->hasFocus());

    // Mended in place, it is saved.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12"));
    form->btnClose->click();
    QCOMPARE(form->result(), int(mrOk));
    QCOMPARE(margin ? s.TopReportMargin : s.TaxRate1, 12.0);
}

void TstNewOptions::taxRateTakesTheOrderWizardsRange_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how"); // "Return", "Tab" or "Save"
    QTest::addColumn<QString>("told"); // empty: taken
    const int German = 8;
    const std::pair<const char *, int> languages[] = {{"English", int(LanguageEnglish)}, {"German", German}};
    for (const auto &[name, language] : languages) {
        const QString refused = language == German ? QStringLiteral("Bitte geben Sie einen Steuersatz zwischen 0 und 100 ein.")
                                                   : QStringLiteral("Please enter a Tax Rate that is between 0 and 100.");
        for (const char *how : {"Return", "Tab", "Save"})
            QTest::addRow("%s, 150, %s", name, how) << language << "150" << how << refused;
        QTest::addRow("%s, 100", name) << language << "100" << "Save" << "";
        QTest::addRow("%s, 0", name) << language << "0" << "Save" << "";
    }
}

// A default tax rate is a rate an order line takes: 150 (a slip for 15,0) is
// refused as the order wizard refuses it for a line, in its words, by Return,
// Tab or Save alike; 0 and 100 are taken.
void TstNewOptions::taxRateTakesTheOrderWizardsRange()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, told);
    const SpokenLanguage speaking(language);
    QVERIFY(speaking.chosen);
    TSettings &s = App().Settings;
    s.TaxRate1 = 19;
    s.TaxRate2 = 7;
    auto form = openForm();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The second top-level item of the general tree opens the taxes page, as the next check
    // confirms.
    form->treeGeneral->setCurrentItem(form->treeGeneral->topLevelItem(1));
    QCOMPARE(form->pgcGeneral->currentWidget(), static_cast<QWidget *>(form->taxesPage));
    // Both rate boxes carry the 0 to 100 range themselves, the same range the refusal message
    // names.
    for (QDoubleSpinBox *box : {form->taxesPage->txtTaxRate1, form->taxesPage->txtTaxRate2}) {
        QCOMPARE(box->minimum(), 0.0);
        QCOMPARE(box->maximum(), 100.0);
    }
    QDoubleSpinBox *box = form->taxesPage->txtTaxRate1;
    TestSupport::typeNumber(box, typed, how, form->btnClose);
    // QTRY_COMPARE keeps processing events until the messages match or the timeout passes, so a
    // message shown after typeNumber returns is still caught.
    QTRY_COMPARE(f_->messages.texts(), told.isEmpty() ? QStringList() : QStringList{told});
    if (told.isEmpty()) {
        QCOMPARE(form->result(), int(mrOk));
        QCOMPARE(s.TaxRate1, typed.toDouble());
        return;
    }
    // After a refusal, focus returns to the box, the typed text is kept and the dialog stays open.
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->text(), typed);
    QVERIFY(form->isVisible());
    // Save after the refusal is refused too: nothing is stored.
    form->btnClose->click();
    QCOMPARE(form->result(), 0);
    QCOMPARE(s.TaxRate1, 19.0);
}

void TstNewOptions::init()
{
    fixture_ = std::make_unique<Fixture>();
    f_ = fixture_.get();
    // A fixture database that failed to set up stops the test here and shows its error text.
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    docs_ = f_->file(QStringLiteral("docs/"));
    QVERIFY(QDir().mkpath(docs_));
    // The database folder serves as the data folder, and docs_ as the documents folder.
    TestSupport::useFolders(f_->db.folder(), docs_);
    App().Settings = TSettings();
    // These values reach the company details page, where controlsShowAndStoreTheSettings reads the
    // name back from lblName.
    App().Settings.Name = QStringLiteral("Anna Berg");
    App().Settings.Company = QStringLiteral("Berg Tools");
    App().Settings.DatabaseLocation = f_->db.path();
    // ModalDepth starts at 0, so ModalDialogOpen() reports no dialog until the options themselves
    // raise it.
    App().ModalDepth = 0;
}

void TstNewOptions::cleanup()
{
    // The fixture goes first and f_ is cleared straight after, so no test can reach the destroyed
    // fixture through f_.
    fixture_.reset();
    f_ = nullptr;
    App().Settings = TSettings();
}

std::unique_ptr<TfrmNewOptions> TstNewOptions::openForm()
{
    auto form = std::make_unique<TfrmNewOptions>(nullptr);
    form->setHost(&f_->host);
    form->show();
    return form;
}

void TstNewOptions::everyInputIsLabelledAndSecretsAreHidden()
{
    App().Settings.ProxyPassword = QStringLiteral("proxy-secret");
    // The first e-mail account's SMTP password. Like the proxy password, it must show only in a
    // password-mode field.
    App().Settings.EmailAccounts[0].SMTPAuthenticatePassword = QStringLiteral("smtp-secret");
    auto form = openForm();
    TestSupport::verifyLabelled(form.get());
    QCOMPARE(form->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(form->webUpdatePage->txtProxyPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(form->smtpPage->txtSMTPPassword->echoMode(), QLineEdit::Password);
    // The secrets appear nowhere else in the dialog.
    for (QLabel *label : form->findChildren<QLabel *>())
        QVERIFY(!label->text().contains(QStringLiteral("secret")));
    // The text-label pages expose their edits in a map keyed by object name, and
    // textLabelsAndExtraLines looks them up that way.
    QCOMPARE(form->textLabelsPage->textLabelEdits.size(), 32);
}

void TstNewOptions::treeShowsItsPageAndCaption_data()
{
    // Tab 0 is General, 1 is Email and 2 is Reporting. node is a path for node(), page is the
    // object name of the page widget, and caption is the panel title.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addRow("general top") << 0 << "General" << "tabGeneral_Settings" << "General Settings";
    QTest::addRow("web update") << 0 << "General>Web Update" << "tabGeneral_WebUpdate" << "Web Update";
    QTest::addRow("numbers") << 0 << "General>Order/Quote Request Numbers" << "tabGeneral_OrderQuotationNumbers"
                             << "Order/Quote Request Numbers";
    QTest::addRow("logo") << 0 << "My Company Details>My Company Logo" << "tabGeneral_MyCompanyLogo" << "My Company Logo";
    QTest::addRow("network top") << 0 << "Networking and Sharing" << "tabGeneral_NetworkingAndSharing"
                                 << "Networking and Sharing Settings";
    QTest::addRow("lock") << 0 << "Networking and Sharing>Database Lock" << "tabGeneral_DatabaseLock" << "Database Lock";
    QTest::addRow("troubleshooting") << 0 << "Troubleshooting" << "tabGeneral_Troubleshooting" << "Troubleshooting";
    QTest::addRow("smtp") << 1 << "Email Settings>SMTP Server Settings" << "tabEmail_SMTP" << "SMTP Server Settings";
    QTest::addRow("update subjects") << 1 << "Update Email Subjects" << "tabEmail_UpdateEmailSubjects"
                                     << "Update Email Subjects";
    QTest::addRow("modern top") << 2 << "Modern Layout" << "tabReporting_ModernLayoutPurchaseOrder"
                                << "Modern Layout - Purchase Order";
    QTest::addRow("labels 2") << 2 << "Modern Layout>Text Labels 2" << "tabReporting_ModernLayoutTextLabels2"
                              << "Modern Layout - Text Labels 2";
    QTest::addRow("classic") << 2 << "Classic Layout" << "tabReporting_ClassicLayout" << "Classic Layout";
}

void TstNewOptions::treeShowsItsPageAndCaption()
{
    QFETCH(int, tab);
    auto form = openForm();
    // The three arrays are parallel and indexed by tab.
    QTreeWidget *trees[] = {form->treeGeneral, form->treeEmail, form->treeReporting};
    QTabWidget *pages[] = {form->pgcGeneral, form->pgcEmail, form->pgcReporting};
    QGroupBox *panels[] = {form->panGeneral, form->panEmail, form->panReporting};
    // Each tab opens on its first page, captioned.
    QCOMPARE(panels[tab]->title(), pages[tab]->tabText(0));
    // Go elsewhere first, so the node's page is a change.
    trees[tab]->setCurrentItem(trees[tab]->topLevelItem(trees[tab]->topLevelItemCount() - 1));
    QTreeWidgetItem *item = node(trees[tab], FETCHED(QString, node));
    QVERIFY(item);
    trees[tab]->setCurrentItem(item);
    QCOMPARE(pages[tab]->currentWidget()->objectName(), FETCHED(QString, page));
    QCOMPARE(panels[tab]->title(), FETCHED(QString, caption));
    // The inner tab bar is hidden, so pages are reached only through the tree.
    QVERIFY(pages[tab]->tabBar()->isHidden());
}

void TstNewOptions::controlsShowAndStoreTheSettings()
{
    TSettings &s = App().Settings;
    s.ProductPriceDP = 1;   // below 2 shows as "2"
    s.TotalsDP = 4;
    s.OrderPrintoutTemplate = 3;
    s.ExtraOrderInfoTextAlignment = 7;   // selects none, kept on Save
    s.ReportFooterTextAlignment = 3;
    s.DefaultActivityDuration = 0;
    // Stored page size 1 appears in the combo box as "Letter".
    s.Size = 1;
    s.ClassicReportHeaderLeft = {QStringLiteral("Berg Tools"), QStringLiteral("Main Street 1")};
    s.DatabaseUpdateTime = 5;
    s.SharedDatabaseBackup = false;
    // Backups are not shared, so the box shows docs_ plus the backup file name instead of this
    // folder, and the folder button stays disabled.
    s.DatabaseBackupLocation = QStringLiteral("/elsewhere/");
    // With shared numbers off, the location box shows "Not Shared" instead of a path.
    s.UseSharedPONumbers = false;
    auto form = openForm();
    QCOMPARE(form->displayPage->cboProductPriceDP->currentText(), QStringLiteral("2"));
    QCOMPARE(form->displayPage->cboTotalsDP->currentText(), QStringLiteral("4"));
    QVERIFY(form->reportLayoutPage->optReportLayoutClassic->isChecked());
    QCOMPARE(form->modernOrderPage->grpExtraAlignment->checkedId(), -1);
    QCOMPARE(form->modernOrderPage->grpFooterAlignment->checkedId(), 3);
    QCOMPARE(form->remindersPage->txtDefaultActivityDuration->text(), QString());
    QCOMPARE(form->printoutPage->cboPageSize->currentText(), QStringLiteral("Letter"));
    QCOMPARE(form->companyDetailsPage->lblName->text(), QStringLiteral("Anna Berg"));
    QCOMPARE(form->networkingPage->txtPONumberLocation->text(), QStringLiteral("Not Shared"));
    QCOMPARE(form->networkingPage->txtDatabaseBackupLocation->text(), docs_ + QStringLiteral("KavelundPurvexa-Backup.mdb"));
    QVERIFY(!form->networkingPage->btnDatabaseBackupLocationFolder->isEnabled());
    QCOMPARE(form->classicLayoutPage->memClassicTemplateLeftHeader->toPlainText(), QStringLiteral("Berg Tools\nMain Street 1"));

    // Clicking the modern picture selects the modern layout.
    QTest::mouseClick(form->reportLayoutPage->JvImage3, Qt::LeftButton);
    QVERIFY(form->reportLayoutPage->optReportLayoutModern->isChecked());
    // Index 2 of the tax decimals box is stored as TaxDP 4, as checked below.
    form->displayPage->cboTaxDP->setCurrentIndex(2);
    form->remindersPage->txtDefaultActivityDuration->setText(QStringLiteral("3"));
    form->classicLayoutPage->memClassicTemplateMiddleHeader->setPlainText(QStringLiteral("One\nTwo\nThree"));
    form->generalSettingsPage->purchaseOrderFolderChosen(QStringLiteral("/srv/pdf"));
    form->networkingPage->backupFolderChosen(QStringLiteral("/srv/backup"));   // ignored: backups are not kept apart
    form->btnClose->click();
    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(mrOk));
    QCOMPARE(s.ProductPriceDP, 2);
    QCOMPARE(s.TaxDP, 4);
    // Choosing the modern layout stores template 0 in place of the classic 3.
    QCOMPARE(s.OrderPrintoutTemplate, 0);
    QCOMPARE(s.ExtraOrderInfoTextAlignment, 7);
    QCOMPARE(s.DefaultActivityDuration, 3);
    QCOMPARE(s.ClassicReportHeaderMiddle, (QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
    // The chosen folder is stored with a trailing slash added.
    QCOMPARE(s.PurchaseOrderFileDirectory, QStringLiteral("/srv/pdf/"));
    // The stored backup location and the untouched update time and page size come back exactly as
    // they were.
    QCOMPARE(s.DatabaseBackupLocation, QStringLiteral("/elsewhere/"));
    QCOMPARE(s.DatabaseUpdateTime, 5);
    QCOMPARE(s.Size, 1);
    QVERIFY(f_->messages.texts().isEmpty());
}

void TstNewOptions::numbering()
{
    App().Settings.PurchaseOrderPrefix.clear();
    App().Settings.NextPurchaseOrderNo = 0;   // shows as 1
    auto form = openForm();
    QCOMPARE(form->numbersPage->sePurchaseOrderNo->value(), 1);
    // The preview pads the number to five digits after the prefix: 1 gives "00001".
    QCOMPARE(form->numbersPage->txtPurchaseOrderNumberPreview->text(), QStringLiteral("00001"));

    form->numbersPage->sePurchaseOrderNo->selectAll();
    // A typed 0 is not taken, and the value stays 1.
    QTest::keyClicks(form->numbersPage->sePurchaseOrderNo, QStringLiteral("0"));
    QCOMPARE(form->numbersPage->sePurchaseOrderNo->value(), 1);
    QTest::keyClicks(form->numbersPage->txtPurchaseOrderNoPrefix, QStringLiteral("PO"));
    form->numbersPage->sePurchaseOrderNo->selectAll();
    QTest::keyClicks(form->numbersPage->sePurchaseOrderNo, QStringLiteral("42"));
    // Prefix "PO" plus 42 padded to five digits.
    QCOMPARE(form->numbersPage->txtPurchaseOrderNumberPreview->text(), QStringLiteral("PO00042"));
    form->numbersPage->txtQuoteNoPrefix->setText(QStringLiteral("QR-"));
    form->numbersPage->seQuoteNo->setValue(123456);
    // A number longer than five digits is shown in full and never cut: "QR-" plus 123456.
    QCOMPARE(form->numbersPage->txtQuoteNumberPreview->text(), QStringLiteral("QR-123456"));
    form->btnClose->click();

    // The number file was written at once.
    TSettings read;
    // The settings are read back from the numbering file in docs_ and not from App().Settings, so
    // this checks that the file was written.
    LoadPONumberSettings(read, docs_);
    QCOMPARE(read.PurchaseOrderPrefix, QStringLiteral("PO"));
    QCOMPARE(read.NextPurchaseOrderNo, 42);
    QCOMPARE(read.QuotePrefix, QStringLiteral("QR-"));
    QCOMPARE(read.NextQuoteNo, 123456);
}

void TstNewOptions::unchangedNumberingWritesNoFile()
{
    App().Settings.NextPurchaseOrderNo = 7;
    App().Settings.NextQuoteNo = 3;
    auto form = openForm();
    form->companyDetailsPage->txtCompanyCity->setText(QStringLiteral("Malmo"));
    form->btnClose->click();
    QCOMPARE(App().Settings.CompanyCity, QStringLiteral("Malmo"));
    // Only a company field changed, so Save must not create the numbering file at all.
    QVERIFY(!QFileInfo::exists(LocatePONumberFile(App().Settings, docs_).fileName));
}

void TstNewOptions::numberingBoxesActOnTheirState_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addRow("purchase order numbers") << false;
    QTest::addRow("quote request numbers") << true;
}

void TstNewOptions::numberingBoxesActOnTheirState()
{
    QFETCH(bool, quote);
    auto form = openForm();
    QCheckBox *box = quote ? form->numbersPage->chkGenerateQuoteNumber : form->numbersPage->chkGeneratePurchaseOrderNo;
    QVERIFY(box->isChecked());
    // Unticked as a screen reader or a script would: no click.
    box->setChecked(false);
    form->btnClose->click();
    TSettings read;
    LoadPONumberSettings(read, docs_);
    QCOMPARE(read.GeneratePurchaseOrderNo, quote);
    QCOMPARE(read.GenerateQuoteNo, !quote);
}

void TstNewOptions::defaultAccountIsMovedNeverRemoved()
{
    TSettings &s = App().Settings;
    s.EmailAccounts[0].AccountName = QStringLiteral("Office");
    s.EmailAccounts[0].AccountAsDefault = true;
    s.EmailAccounts[1].AccountName = QStringLiteral("Home");
    s.EmailAccounts[1].SMTPPort = 587;
    s.EmailAccounts[2].AccountAsDefault = true;   // a second default is dropped
    auto form = openForm();
    // Each item reads "Account N - name", with " (Default)" after the single default account.
    QCOMPARE(form->emailAccountsPage->cboEmailAccounts->itemText(0), QStringLiteral("Account 1 - Office (Default)"));
    // An account with an empty name still gets its number and separator.
    QCOMPARE(form->emailAccountsPage->cboEmailAccounts->itemText(2), QStringLiteral("Account 3 - "));
    QVERIFY(form->emailAccountsPage->chkUseEmailAccountAsDefault->isChecked());

    // Unchecking is undone.
    form->emailAccountsPage->chkUseEmailAccountAsDefault->click();
    QVERIFY(form->emailAccountsPage->chkUseEmailAccountAsDefault->isChecked());
    QCOMPARE(form->emailAccountsPage->cboEmailAccounts->itemText(0), QStringLiteral("Account 1 - Office (Default)"));

    // Account 2 becomes the default: the mark moves.
    form->emailAccountsPage->cboEmailAccounts->setCurrentIndex(1);
    // currentAccount counts from 1, so combo index 1 is account 2.
    QCOMPARE(form->emailAccountsPage->currentAccount(), 2);
    // The SMTP page follows the selected account's port and name.
    QCOMPARE(form->smtpPage->txtSMTPPort->text(), QStringLiteral("587"));
    QCOMPARE(form->smtpPage->lblSelectedEmailAccount->text(), QStringLiteral("Home"));
    QVERIFY(!form->emailAccountsPage->chkUseEmailAccountAsDefault->isChecked());
    form->emailAccountsPage->chkUseEmailAccountAsDefault->click();
    QCOMPARE(form->emailAccountsPage->cboEmailAccounts->itemText(0), QStringLiteral("Account 1 - Office"));
    QCOMPARE(form->emailAccountsPage->cboEmailAccounts->itemText(1), QStringLiteral("Account 2 - Home (Default)"));
    QCOMPARE(form->emailAccountsPage->cboEmailAccounts->currentIndex(), 1);
    // The typed text is added to the stored "Home", and the SMTP page's label follows at once.
    QTest::keyClicks(form->emailAccountsPage->txtAccountName, QStringLiteral(" PC"));
    QCOMPARE(form->smtpPage->lblSelectedEmailAccount->text(), QStringLiteral("Home PC"));

    form->btnClose->click();
    QVERIFY(!s.EmailAccounts[0].AccountAsDefault);
    QVERIFY(s.EmailAccounts[1].AccountAsDefault);
    // The third account's stored second default is cleared by Save too, so exactly one default
    // remains.
    QVERIFY(!s.EmailAccounts[2].AccountAsDefault);
    QCOMPARE(s.EmailAccounts[1].AccountName, QStringLiteral("Home PC"));
}

void TstNewOptions::defaultAccountBoxActsOnItsState()
{
    TSettings &s = App().Settings;
    s.EmailAccounts[0].AccountName = QStringLiteral("Office");
    s.EmailAccounts[0].AccountAsDefault = true;
    s.EmailAccounts[1].AccountName = QStringLiteral("Home");
    auto form = openForm();
    form->emailAccountsPage->cboEmailAccounts->setCurrentIndex(1);
    // Ticked without a click: the mark moves all the same.
    form->emailAccountsPage->chkUseEmailAccountAsDefault->setChecked(true);
    QCOMPARE(form->emailAccountsPage->cboEmailAccounts->itemText(1), QStringLiteral("Account 2 - Home (Default)"));
    // Unticked without a click: undone, as a click is.
    form->emailAccountsPage->chkUseEmailAccountAsDefault->setChecked(false);
    QVERIFY(form->emailAccountsPage->chkUseEmailAccountAsDefault->isChecked());
    form->btnClose->click();
    QVERIFY(!s.EmailAccounts[0].AccountAsDefault);
    QVERIFY(s.EmailAccounts[1].AccountAsDefault);
}

void TstNewOptions::refusedSmtpPortAppliesNothing()
{
    int toggled = 0;
    // Counts each toggle call: 1 for a show and 100 for a hide. A total of exactly 1 means one
    // show and no hide.
    f_->host.services.toggle = [&toggled](bool show) { toggled += show ? 1 : 100; };
    TSettings &s = App().Settings;
    s.UserCC = QStringLiteral("old@example.com");
    s.EmailAccounts[0].SMTPPort = 465;
    auto form = openForm();
    form->companyDetailsPage->txtCompanyAddress1->setText(QStringLiteral("Main Street 1"));
    form->taxesPage->txtTaxNumber1->setText(QStringLiteral("SE123"));
    form->webUpdatePage->chkUseProxyServer->setChecked(true);
    form->webUpdatePage->txtProxyServer->setText(QStringLiteral("proxy.local"));
    form->numbersPage->txtPurchaseOrderNoPrefix->setText(QStringLiteral("PO"));
    form->generalSettingsPage->chkShowSampleOrders->setChecked(true);
    form->emailOtherPage->txtCCEmail->setText(QStringLiteral("new@example.com"));
    form->smtpPage->txtSMTPServer->setText(QStringLiteral("mail.example.com"));
    // Not a number. Save asks whether to take the default port, and the queued No below refuses.
    form->smtpPage->txtSMTPPort->setText(QStringLiteral("abc"));

    f_->messages.answers << mrNo;
    form->btnClose->click();
    QVERIFY(form->isVisible());
    QCOMPARE(f_->messages.texts(), QStringList{QStringLiteral(
                                       "You have entered an invalid SMTP Port.\r\n\r\nDo you wish to accept the default Port of 25?")});
    // Every tab is checked before anything is applied: nothing is stored,
    // the sample orders are not touched and no number file is written.
    QCOMPARE(s.CompanyAddress1, QString());
    QCOMPARE(s.TaxNumber1, QString());
    QVERIFY(!s.UseProxyServer);
    QCOMPARE(s.ProxyServer, QString());
    QCOMPARE(toggled, 0);
    {
        TSettings read;
        LoadPONumberSettings(read, docs_);
        QVERIFY(read.PurchaseOrderPrefix != QStringLiteral("PO"));
    }
    QCOMPARE(s.UserCC, QStringLiteral("old@example.com"));
    QCOMPARE(s.EmailAccounts[0].SMTPPort, 465);
    // The server typed on the SMTP page is not stored either, even though the port was what Save
    // refused.
    QCOMPARE(s.EmailAccounts[0].SMTPServer, QString());

    // With a valid port, the second Save applies every change made before the first one.
    form->smtpPage->txtSMTPPort->setText(QStringLiteral("2525"));
    form->btnClose->click();
    QVERIFY(!form->isVisible());
    QCOMPARE(s.UserCC, QStringLiteral("new@example.com"));
    QCOMPARE(s.EmailAccounts[0].SMTPPort, 2525);
    QCOMPARE(s.EmailAccounts[0].SMTPServer, QStringLiteral("mail.example.com"));
    QCOMPARE(s.CompanyAddress1, QStringLiteral("Main Street 1"));
    QVERIFY(s.UseProxyServer);
    // Sample orders were shown once, by the second Save only.
    QCOMPARE(toggled, 1);
    TSettings read;
    LoadPONumberSettings(read, docs_);
    QCOMPARE(read.PurchaseOrderPrefix, QStringLiteral("PO"));
    // Only the first Save asked anything. The second found nothing to question.
    QCOMPARE(f_->messages.messages.size(), 1);
}

void TstNewOptions::proxyPortOnSave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("questions");
    // An empty box and a Yes to the question both store 3128. A No keeps the dialog open, leaves
    // the stored 1 and clears the box.
    QTest::addRow("empty") << "" << QList<int>{} << true << 3128 << 0;
    QTest::addRow("number") << "8080" << QList<int>{} << true << 8080 << 0;
    QTest::addRow("text, Yes") << "80x" << QList<int>{mrYes} << true << 3128 << 1;
    QTest::addRow("text, No") << "80x" << QList<int>{mrNo} << false << 1 << 1;
}

void TstNewOptions::proxyPortOnSave()
{
    App().Settings.ProxyPort = 1;
    auto form = openForm();
    form->webUpdatePage->txtProxyServer->setText(QStringLiteral("proxy.local"));
    // The current row is read with FETCHED inside expressions instead of through QFETCH locals.
    form->webUpdatePage->txtProxyPort->setText(FETCHED(QString, typed));
    f_->messages.answers = FETCHED(QList<int>, answers);
    form->btnClose->click();
    const bool closed = FETCHED(bool, closed);
    QCOMPARE(!form->isVisible(), closed);
    QCOMPARE(App().Settings.ProxyPort, FETCHED(int, stored));
    // The proxy server is stored only on a Save that closes the dialog, so a refusal stores
    // nothing from any page.
    QCOMPARE(App().Settings.ProxyServer, closed ? QStringLiteral("proxy.local") : QString());
    QCOMPARE(f_->messages.messages.size(), FETCHED(int, questions));
    if (!closed)
        QCOMPARE(form->webUpdatePage->txtProxyPort->text(), QString());
}

void TstNewOptions::disablingWebUpdateUnchecksWeeklyCheck()
{
    App().Settings.WeeklyCheck = true;
    App().Settings.UseProxyServer = false;
    auto form = openForm();
    QVERIFY(form->webUpdatePage->chkWeeklyWebUpdateCheck->isChecked());
    // The proxy server and the proxy info stay disabled until the proxy box is ticked.
    QVERIFY(!form->webUpdatePage->txtProxyServer->isEnabled());
    QVERIFY(!form->webUpdatePage->lblProxyInfo->isEnabled());
    form->webUpdatePage->chkUseProxyServer->click();
    QVERIFY(form->webUpdatePage->txtProxyServer->isEnabled());
    QVERIFY(form->webUpdatePage->lblProxyPort->isEnabled());
    // Disabling web updates unticks the weekly check right away, before Save.
    form->webUpdatePage->chkDisableWebUpdate->click();
    QVERIFY(!form->webUpdatePage->chkWeeklyWebUpdateCheck->isChecked());
    form->btnClose->click();
    QVERIFY(App().Settings.DisableWebUpdate);
    QVERIFY(!App().Settings.WeeklyCheck);

    // Stored both on (an edited file): the dialog opens with the weekly check off.
    App().Settings.WeeklyCheck = true;
    auto again = openForm();
    QVERIFY(!again->webUpdatePage->chkWeeklyWebUpdateCheck->isChecked());
}

void TstNewOptions::removeDatabaseLock_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("lockFile");
    // answer is what the user replies to the removal question. result is the second message, or
    // empty when there is none. fileAfter tells whether the lock file must survive.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("fileAfter");
    QTest::addColumn<QString>("facts");
    const QString ben = QStringLiteral("The Database Lock is held by Ben for \"Manage Products\".\r\nWhether its program "
                                       "is still running cannot be told.");
    // Without sharing, Yes still reports success, yet the lock file is left intact and no facts
    // are given.
    QTest::addRow("not shared: nothing touched") << false << true << int(mrYes)
                                                 << "Database Lock released successfully." << true << QString();
    QTest::addRow("shared, another's lock") << true << true << int(mrYes) << "Database Lock released successfully."
                                            << false << ben;
    // With no lock file, nothing can be told and the result is that the lock could not be found.
    QTest::addRow("shared, no lock") << true << false << int(mrYes) << "The Database Lock could not be found." << false
                                     << QString();
    QTest::addRow("answered No") << true << true << int(mrNo) << "" << true << ben;
}

void TstNewOptions::removeDatabaseLock()
{
    // The host's settings decide sharing here, not App().Settings.
    f_->host.settings.SharedDatabase = FETCHED(bool, shared);
    const QByteArray lock = ForeignLock;
    if (FETCHED(bool, lockFile))
        TestSupport::writeFile(f_->lockPath(), lock);
    auto form = openForm();
    f_->messages.answers << FETCHED(int, answer);
    form->databaseLockPage->btnRemoveDatabaseLock->click();
    const QStringList texts = f_->messages.texts();
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.first(), removalQuestion(FETCHED(QString, facts)));
    const QString result = FETCHED(QString, result);
    // A No gives only the question. Otherwise the result follows as a second message.
    QCOMPARE(texts.size(), result.isEmpty() ? 1 : 2);
    if (!result.isEmpty())
        QCOMPARE(texts.at(1), result);
    QCOMPARE(QFileInfo::exists(f_->lockPath()), FETCHED(bool, fileAfter));
    // A lock file that survives must match byte for byte, so it was never rewritten.
    if (QFileInfo::exists(f_->lockPath()))
        QCOMPARE(TestSupport::readFile(f_->lockPath()), lock);
}

void TstNewOptions::removalQuestionTellsWhoHoldsTheLock_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QString>("facts");
    // The real host name stands for this computer in the lock files, so only the "far-away-host"
    // row names another machine.
    const QString here = QSysInfo::machineHostName();
    const QString held = QStringLiteral("The Database Lock is held by Ben for \"Check-off Received Items - PO-1\".\r\n");
    const QString action = QStringLiteral("Check-off Received Items - PO-1");
    QTest::addRow("its program still running") << holderLock("Ben", action, "alive", here)
                                               << held + "Its program is still running on this computer.";
    QTest::addRow("its program has ended") << holderLock("Ben", action, "ended", here)
                                           << held + "Its program is no longer running, so the lock was left behind.";
    QTest::addRow("its process id now another program's")
        << holderLock("Ben", action, "reused", here)
        << held + "Its program is no longer running, so the lock was left behind.";
    QTest::addRow("another machine") << holderLock("Ben", action, "alive", "far-away-host")
                                     << held + "It was taken on the computer \"far-away-host\": whether its program is "
                                               "still running cannot be told from here.";
    QTest::addRow("this program") << holderLock("Ben", action, "this", here)
                                  << held + "It was taken by this program itself.";
    QTest::addRow("an older version's") << holderLock("Ben", action, "none", here)
                                        << held + "Whether its program is still running cannot be told.";
    QTest::addRow("no name, no action") << holderLock("", "", "alive", here)
                                        << "The Database Lock is held by Another User.\r\nIts program is still "
                                           "running on this computer.";
    // A lock with a different signature tells nothing: the question comes with no facts paragraph.
    QTest::addRow("corrupt: nothing to tell") << QByteArray("[Lock]\r\nSignature=Something else\r\n") << QString();
}

void TstNewOptions::removalQuestionTellsWhoHoldsTheLock()
{
    QFETCH(QByteArray, lock);
    QFETCH(QString, facts);
    // Rejects an "ended" row whose shell could not start, since that row would name pid -1 instead
    // of an ended process.
    QVERIFY(!lock.contains("ProcessID=-1"));
    f_->host.settings.SharedDatabase = true;
    TestSupport::writeFile(f_->lockPath(), lock);
    auto form = openForm();
    // Answering No must leave the lock file exactly as written.
    f_->messages.answers << int(mrNo);
    form->databaseLockPage->btnRemoveDatabaseLock->click();
    QCOMPARE(f_->messages.texts(), QStringList{removalQuestion(facts)});
    QCOMPARE(TestSupport::readFile(f_->lockPath()), lock);
}

void TstNewOptions::removingItsOwnLockWhileTheOptionsAreOpen()
{
    // The options hold the lock themselves; removing it leaves them working
    // on without one, as when they opened under another computer's lock.
    f_->host.settings.SharedDatabase = true;
    bool opened = false;
    // The callback runs while the options are open as a modal dialog, and tbiOptionsClick returns
    // only after it clicks Close.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = qobject_cast<TfrmNewOptions *>(d);
        QVERIFY(form);
        opened = true;
        // The Yes is queued before the click, because the recording service answers questions from
        // its queue.
        f_->messages.answers << int(mrYes);
        form->databaseLockPage->btnRemoveDatabaseLock->click();
        // The lock is gone while the dialog is still open, and closing it must not bring it back.
        QVERIFY(!QFileInfo::exists(f_->lockPath()));
        form->btnClose->click();
    });
    tbiOptionsClick(f_->host);
    QVERIFY(opened);
    QCOMPARE(f_->messages.texts(),
             (QStringList{removalQuestion(QStringLiteral("The Database Lock is held by Anna for \"Options\".\r\nIt was "
                                                         "taken by this program itself.")),
                          QStringLiteral("Database Lock released successfully.")}));
    QVERIFY(!QFileInfo::exists(f_->lockPath()));
}

void TstNewOptions::logoRules()
{
    const QString big = f_->file(QStringLiteral("big.bmp"));
    const QString fits = f_->file(QStringLiteral("fits.bmp"));
    // One pixel wider than 200, so it is too large even though its height fits.
    QImage image(201, 50, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(big, "BMP"));
    // Exactly 200×100 brings no message, so the limits include their bounds.
    QImage small(200, 100, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QVERIFY(small.save(fits, "BMP"));
    App().Settings.StretchCompanyLogo = false;

    {
        auto form = openForm();
        QVERIFY(!form->companyLogoPage->chkUseCustomImage->isChecked());
        QVERIFY(!form->companyLogoPage->lblNoCompanyLogoSelected->isHidden());
        QVERIFY(form->companyLogoPage->imgCompanyLogo->isHidden());
        // Stands in for choosing a file in the picker: the logo is checked for size and shown.
        form->companyLogoPage->txtCustomImagePathDialogExecute(fits);
        QVERIFY(f_->messages.texts().isEmpty());
        form->companyLogoPage->txtCustomImagePathDialogExecute(big);
        QCOMPARE(f_->messages.texts(), QStringList{LogoTooLarge});
        // A logo that is too large is still taken: the warning is shown, the box is ticked and the
        // picture keeps its 201×50 size.
        QVERIFY(form->companyLogoPage->chkUseCustomImage->isChecked());
        QVERIFY(!form->companyLogoPage->imgCompanyLogo->isHidden());
        QCOMPARE(form->companyLogoPage->logoPicture().size(), QSize(201, 50));
        form->companyLogoPage->chkStretchCompanyLogo->click();
        form->btnClose->click();
        QVERIFY(App().Settings.UseCustomCompanyLogo);
        QVERIFY(App().Settings.StretchCompanyLogo);
        QCOMPARE(App().Settings.CustomCompanyLogoPath, big);
    }

    // Both on: the size message again when the dialog opens.
    f_->messages.messages.clear();
    {
        auto form = openForm();
        QCOMPARE(f_->messages.texts(), QStringList{LogoTooLarge});
        QVERIFY(form->companyLogoPage->chkUseCustomImage->isChecked());
        // Scaled contents show the stretch setting that was stored by the first dialog.
        QVERIFY(form->companyLogoPage->imgCompanyLogo->hasScaledContents());
    }

    // A missing file is reported and the logo reset.
    f_->messages.messages.clear();
    App().Settings.CustomCompanyLogoPath = f_->file(QStringLiteral("gone.bmp"));
    App().Settings.StretchCompanyLogo = false;
    {
        auto form = openForm();
        QCOMPARE(f_->messages.texts(), QStringList{QStringLiteral("Cannot find image file - ")
                                                   + f_->file(QStringLiteral("gone.bmp"))
                                                   + QStringLiteral("\r\n\r\nResetting to default.")});
        QVERIFY(!form->companyLogoPage->chkUseCustomImage->isChecked());
        QCOMPARE(form->companyLogoPage->txtCustomImagePath->text(), QString());
        QVERIFY(!form->companyLogoPage->lblNoCompanyLogoSelected->isHidden());
        form->btnClose->click();
        QVERIFY(!App().Settings.UseCustomCompanyLogo);
    }
}

void TstNewOptions::logoBoxesActOnTheirState()
{
    const QString fits = f_->file(QStringLiteral("fits.bmp"));
    QImage small(200, 100, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QVERIFY(small.save(fits, "BMP"));
    App().Settings.CustomCompanyLogoPath = fits;
    auto form = openForm();
    OptionsCompanyLogoPage *page = form->companyLogoPage;
    // A stored path alone shows nothing while the box is unticked.
    QVERIFY(page->imgCompanyLogo->isHidden());
    // Ticked without a click: the chosen file is shown, then stretched.
    page->chkUseCustomImage->setChecked(true);
    QVERIFY(!page->imgCompanyLogo->isHidden());
    QVERIFY(page->lblNoCompanyLogoSelected->isHidden());
    QCOMPARE(page->logoPicture().size(), QSize(200, 100));
    page->chkStretchCompanyLogo->setChecked(true);
    QVERIFY(page->imgCompanyLogo->hasScaledContents());
    page->chkUseCustomImage->setChecked(false);
    QVERIFY(page->imgCompanyLogo->isHidden());
    // Showing, stretching and hiding a logo that fits brings no message at all.
    QVERIFY(f_->messages.texts().isEmpty());
}

void TstNewOptions::textLabelsAndExtraLines()
{
    App().Settings.ReportFooter = {QStringLiteral("Thank you")};
    // A stored footer with printing turned off. Filling the box on open must not tick it.
    App().Settings.PrintReportFooter = false;
    auto form = openForm();
    // Filling is not typing: the footer box stays as stored.
    QVERIFY(!form->modernOrderPage->chkPrintFooter->isChecked());
    QLineEdit *total = form->textLabelsPage->textLabelEdits.value(QStringLiteral("txtTotalValueLabel"));
    QLineEdit *delivery = form->textLabelsPage->textLabelEdits.value(QStringLiteral("txtRequiredDeliveryDateLabel"));
    QLineEdit *tax = form->textLabelsPage->textLabelEdits.value(QStringLiteral("txtTotalTaxLabel"));
    // The label as stored differs from the default that Reset restores below, so the reset is
    // visible.
    QCOMPARE(total->text(), QStringLiteral("Net Item(s) Subtotal:"));
    for (QLineEdit *e : {total, delivery, tax})
        e->setText(QStringLiteral("x"));

    // A No to the reset question leaves every label as typed.
    f_->messages.answers << mrNo;
    form->textLabelsPage->btnResetLabelsToDefault->click();
    QCOMPARE(total->text(), QStringLiteral("x"));
    QCOMPARE(f_->messages.texts().last(), QStringLiteral("Are you sure you want to reset the labels to the Default text?"));

    f_->messages.answers << mrYes;
    // The second page's Reset resets only its own labels: the tax label returns to its default
    // while the delivery label keeps "x".
    form->textLabelsPage2->btnResetLabelsToDefault->click();
    QCOMPARE(tax->text(), QStringLiteral("Total"));
    QCOMPARE(delivery->text(), QStringLiteral("x"));
    f_->messages.answers << mrYes;
    // The first page's Reset restores both the total and the delivery label.
    form->textLabelsPage->btnResetLabelsToDefault->click();
    QCOMPARE(total->text(), QStringLiteral("Net Item Subtotal:"));
    QCOMPARE(delivery->text(), QStringLiteral("Required Delivery Date:"));

    // Typing into the third quote extra line ticks only that line's box. The second stays
    // unticked.
    QTest::keyClicks(form->modernQuotePage->txtExtraInfo[2], QStringLiteral("Ref"));
    QVERIFY(form->modernQuotePage->chkExtraInfo[2]->isChecked());
    QVERIFY(!form->modernQuotePage->chkExtraInfo[1]->isChecked());
    form->modernOrderPage->memPrintFooter->setFocus();
    // Typing into the footer ticks its print box. The footer remains one stored line.
    QTest::keyClicks(form->modernOrderPage->memPrintFooter, QStringLiteral("!"));
    QVERIFY(form->modernOrderPage->chkPrintFooter->isChecked());
    form->btnClose->click();
    QCOMPARE(App().Settings.TotalValueLabel, QStringLiteral("Net Item Subtotal:"));
    QCOMPARE(App().Settings.ExtraQuoteInfo[2], QStringLiteral("Ref"));
    QVERIFY(App().Settings.PrintExtraQuoteInfo[2]);
    QVERIFY(App().Settings.PrintReportFooter);
    QCOMPARE(App().Settings.ReportFooter.size(), 1);
}

void TstNewOptions::progressChartsManager()
{
    {
        auto form = openForm();
        // No manage function is set, so progress charts are not offered and Modify stays disabled.
        QVERIFY(!form->progressChartsPage->elbtnModify->isEnabled());
    }
    bool modalWhileOpen = false;
    QWidget *owner = nullptr;
    f_->host.services.manage = [&](QWidget *o) {
        owner = o;
        // The manager runs while the options count as a modal dialog. The flag is read inside the
        // call and checked again once the dialog is done.
        modalWhileOpen = ModalDialogOpen();
    };
    auto form = openForm();
    QVERIFY(form->progressChartsPage->elbtnModify->isEnabled());
    form->progressChartsPage->elbtnModify->click();
    // The options dialog is passed as the owner of the manager.
    QCOMPARE(owner, form.get());
    QVERIFY(modalWhileOpen);
    QVERIFY(!ModalDialogOpen());
}

void TstNewOptions::cancelStoresNothingButReleasesTheLock()
{
    f_->host.settings.SharedDatabase = true;
    // The options open on tab 1, which the callback records.
    f_->host.OptionsStartPage = 1;
    // Registers the command handlers on the host, including the tbiOptions handler called below.
    InstallCoreCommands(f_->host);
    QVERIFY(f_->host.handlers.contains(QStringLiteral("tbiOptions")));
    // A copy of every setting, compared whole after Cancel.
    const TSettings before = App().Settings;
    bool lockedWhileOpen = false;
    int startTab = -1;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = qobject_cast<TfrmNewOptions *>(d);
        QVERIFY(form);
        // The lock file exists while the dialog is open, taken on a shared database.
        lockedWhileOpen = QFileInfo::exists(f_->lockPath());
        startTab = form->pgcOptions->currentIndex();
        form->companyDetailsPage->txtCompanyAddress1->setText(QStringLiteral("Changed"));
        form->numbersPage->txtPurchaseOrderNoPrefix->setText(QStringLiteral("ZZ"));
        form->btnCancel->click();
    });
    // Runs the command, which shows the dialog and returns after the callback cancels it.
    f_->host.handlers.value(QStringLiteral("tbiOptions"))();
    QVERIFY(lockedWhileOpen);
    QCOMPARE(startTab, 1);
    // Cancel stores nothing: the settings equal the copy, the edited prefix writes no numbering
    // file and the lock is released.
    QVERIFY(App().Settings == before);
    QVERIFY(!QFileInfo::exists(f_->lockPath()));
    QVERIFY(!QFileInfo::exists(LocatePONumberFile(App().Settings, docs_).fileName));
    // The main window is refreshed even after Cancel, in this fixed order of eight steps.
    QCOMPARE(f_->host.steps, (QStringList{QStringLiteral("masks"), QStringLiteral("financials"), QStringLiteral("summary"),
                                          QStringLiteral("accounts"), QStringLiteral("paper"), QStringLiteral("captions"),
                                          QStringLiteral("tree"), QStringLiteral("webupdate")}));
    // Host polling is running again afterwards, and no modal dialog is still counted.
    QVERIFY(f_->host.pollRunning);
    QVERIFY(!ModalDialogOpen());
}

void TstNewOptions::openingWhileAnotherHoldsTheLock()
{
    f_->host.settings.SharedDatabase = true;
    const QByteArray lock = ForeignLock;
    TestSupport::writeFile(f_->lockPath(), lock);
    bool opened = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = qobject_cast<TfrmNewOptions *>(d);
        QVERIFY(form);
        opened = true;
        form->btnClose->click();
    });
    tbiOptionsClick(f_->host);
    QVERIFY(opened);
    // The holder of the foreign lock is shown to the user as "name: action".
    QCOMPARE(f_->host.inUseShown, QStringList{QStringLiteral("Ben: Manage Products")});
    // The foreign lock is left exactly as it was, while the dialog still opens and all eight
    // refresh steps run.
    QCOMPARE(TestSupport::readFile(f_->lockPath()), lock);
    QCOMPARE(f_->host.steps.size(), 8);
}

QTEST_MAIN(TstNewOptions)
#include "tst_newoptions.moc"
