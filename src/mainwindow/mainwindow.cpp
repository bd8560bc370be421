/*
 * Main window of the purchase-order program: it builds its panels, timers and command table,
 * applies the stored settings, language and window position, and on its first showing checks the
 * profile, runs the first-run wizard when needed and starts the start-up load. Menus and toolbars
 * are built from flat MainCommand tables. Each entry becomes one named QAction held in commands_
 * and commandStates_, and the subsystems later attach each handler by name through bindCommand.
 * refreshCommandStates enables each action from its conditions together with commandsEnabled_,
 * ArchiveMode and ReadOnlyDatabase. Order loading starts when startupLoadDue is emitted, and
 * reloadOrders stops as soon as it meets database damage. While programChecks_ is above zero,
 * check marks set by code run no command.
 */
#include "mainwindow.h"
#include "webupdatehost.h"

#include "maincommands.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/displayformat.h"
#include "core/forms/commandrunner.h"
#include "core/forms/corecommands.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/selectlanguage.h"
#include "core/forms/translateform.h"
#include "core/programimages.h"
#include "core/settings.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/reportcommands.h"
#include "exchange/forms/exchangeservices.h"
#include "maintenance/autobackup.h"
#include "maintenance/forms/backupcommands.h"
#include "orders/chartruleshost.h"
#include "orders/forms/ordercommands.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/ordertreeview.h"
#include "orders/forms/overduealerts.h"
#include "orders/forms/sampleordercommands.h"
#include "orders/orderpdf.h"
#include "orders/orderrelist.h"
#include "orders/ordertreerows.h"
#include "orders/progresschart.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "platform/singleinstance.h"
#include "platform/windowplacement.h"
#include "reference/forms/activityreminders.h"
#include "reference/forms/referencecommands.h"
#include "reference/forms/referenceservices.h"
#include "reference/forms/suppliercommands.h"
#include "reference/forms/supplierpane.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

// The order of the calls matters: buildCommands uses widgets made by buildPanels, such as
// tbOrdersList, treePurchaseOrders and supplierPane_. FormCreate then dereferences the actions
// that buildCommands registered, through command(...) in applyViewMenuState.
TfrmMainKavelundPurvexa::TfrmMainKavelundPurvexa(QWidget *parent, const QStringList &arguments)
    : QMainWindow(parent)
    , arguments_(arguments)
    , contactManagerFactory_(ConfiguredContactManager)
{
    setObjectName(QStringLiteral("TfrmMainKavelundPurvexa"));
    buildPanels();
    buildTimers();
    buildCommands();
    FormCreate();
}

TfrmMainKavelundPurvexa::~TfrmMainKavelundPurvexa() = default;

void TfrmMainKavelundPurvexa::buildTimers()
{
    // Every timer gets this window as its parent, so it is deleted with the window. Intervals are
    // in milliseconds, and single-shot timers stop after one timeout.
    auto makeTimer = [this](const char *name, int interval, bool single) {
        auto *t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(interval);
        t->setSingleShot(single);
        return t;
    };
    // The start-up load waits 10 ms after FormShow starts it, so it runs once control is back in
    // the event loop. The date check runs every five minutes, the update poll every 15 minutes
    // until startUpdatePoll sets another interval, and the activity alert every minute. The
    // one-second order request is restarted while a dialog is open.
    tmrLoadOrders = makeTimer("tmrLoadOrders", 10, true);
    tmrTodayUpdate = makeTimer("tmrTodayUpdate", 300000, false);
    tmrDBUpdateCheck = makeTimer("tmrDBUpdateCheck", 15 * 60000, false);
    tmrActivityDesktopAlert = makeTimer("tmrActivityDesktopAlert", 60000, false);
    tmrNewOrderFromACT = makeTimer("tmrNewOrderFromACT", 1000, true);
    connect(tmrLoadOrders, &QTimer::timeout, this, &TfrmMainKavelundPurvexa::tmrLoadOrdersTimer);
    connect(tmrActivityDesktopAlert, &QTimer::timeout, this, [this] { ReferenceServices::ActivityDesktopAlertTimer(this); });
    connect(tmrTodayUpdate, &QTimer::timeout, this, &TfrmMainKavelundPurvexa::tmrTodayUpdateTimer);
    connect(tmrNewOrderFromACT, &QTimer::timeout, this, &TfrmMainKavelundPurvexa::tmrNewOrderFromACTTimer);
    connect(tmrDBUpdateCheck, &QTimer::timeout, this, [this] { shared_.tmrDBUpdateCheckTimer(); });
}

// Returns a null pointer for a name that no table registered. Several callers dereference the
// result without checking, so those names must be present in the command tables.
QAction *TfrmMainKavelundPurvexa::command(const QString &name) const
{
    return commands_.value(name);
}

// Shows a numbered box only in debug mode. Numbers 1 to 7 mark the steps of FormCreate and 8 to 14
// those of FormShow, so the last number seen shows how far the start-up got.
void TfrmMainKavelundPurvexa::debugCheckpoint(int number)
{
    if (App().Settings.KavelundDebugMode)
        ShowInfoMessage(TranslateText("PROGRAM_NAME Debug Checkpoint - #%1").arg(number));
}

void TfrmMainKavelundPurvexa::FormCreate()
{
    App().ModalDepth = 0;
    AlertsPending = true;
    // Settings are loaded first because the number masks, the date formats and the view menu state
    // below are all derived from them.
    LoadSettings();
    BuildNumberMasks();
    debugCheckpoint(1);
    App().SystemDecimalSeparator = DisplayLocale::of(QLocale::system()).decimalSeparator;
    debugCheckpoint(2);
    TSettings &settings = App().Settings;
    // The date order comes from the system's short date format before the dashed format is derived
    // from the medium format setting.
    ResolveDateOrder(settings, QLocale::system().dateFormat(QLocale::ShortFormat));
    DashedDateFormat = DashedDateFormatFor(settings.MediumDateFormat);
    debugCheckpoint(3);
    // Needs the commands from buildCommands, since it sets their check marks and visibility.
    applyViewMenuState();
    restorePosition();
    debugCheckpoint(4);
    ApplyLanguageAtStart(this);
    // Also when no language was chosen: the numbers follow the English then.
    ApplyLanguageNumbers();
    // The medium date writes the day as the chosen language does.
    MediumDateFormatText = MediumDateFormatFor(settings.MediumDateFormat);
    // The window is built from English texts; now that the language is
    // known they are translated, keeping the English for a later change.
    TranslateForm(this);
    debugCheckpoint(5);
    OptionsStartPage = 0;
    ChartsReady = false;
    ArchiveMode = false;
    debugCheckpoint(6);
    // The version is appended after TranslateForm, so it follows the translated title. The same
    // text also becomes the application display name.
    const QString caption = windowTitle() + QLatin1Char(' ') + QLatin1String(Product::Version);
    setWindowTitle(caption);
    QApplication::setApplicationDisplayName(caption);
    debugCheckpoint(7);
}

void TfrmMainKavelundPurvexa::applyViewMenuState()
{
    // The counter is raised rather than set, so nested quiet sections still run no command. It
    // drops back when the scope ends, even on an early return.
    const QScopedValueRollback quiet(programChecks_, programChecks_ + 1);
    const TViewMenuState view = ViewMenuStateFor(App().Settings);
    // Sort item i takes its tick from view.SortItemChecked[i], so both lists must run in the same
    // order and have the same length.
    for (size_t i = 0; i < ViewMenu::SortItems.size(); ++i)
        command(QLatin1String(ViewMenu::SortItems[i]))->setChecked(view.SortItemChecked[i]);
    command(QStringLiteral("tbiShowCompletedOrders"))->setChecked(view.HideCompletedChecked);
    command(QStringLiteral("tbiShowCancelledOrders"))->setChecked(view.HideCancelledChecked);
    command(QStringLiteral("tbiShowSampleOrders"))->setVisible(view.ShowSampleOrdersVisible);
}

void TfrmMainKavelundPurvexa::showEvent(QShowEvent *event)
{
    // Qt sends a show event each time the window is shown; FormShow's guard keeps its work to the
    // first one.
    QMainWindow::showEvent(event);
    FormShow();
}

void TfrmMainKavelundPurvexa::FormShow()
{
    // Qt shows a window again after it was minimised or hidden; the work of
    // the first showing runs once.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    TSettings &settings = App().Settings;
    debugCheckpoint(8);
    OrderTreeTabs->setCurrentIndex(0);
    LastTabIndex = 0;
    pgcInfo->setCurrentWidget(tabCustomerList);
    pgcOrderSummary->setCurrentWidget(tabOrderSummary);

    // An unwritable profile ends the start. The exit with code 1 is queued to the event loop
    // instead of being called inside the show event, and the return skips everything below, so no
    // timer is ever started.
    if (!CheckProfileWritable()) {
        ReportProfileNotWritable(App().AppDataFolder);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
        return;
    }
    debugCheckpoint(9);

    txtSearchTerm->clear();
    updateRestoreMenuCaptions();
    ReferenceServices::ClearSupplierDetails(this);
    DocumentServices::InitOrderSentEmailGrid(this);
    DocumentServices::InitAllSentEmailGrid(this);

    const QString settingsFile = App().AppDataFolder + QLatin1String(Product::SettingsFileName);
    // A missing settings file only brings the message. The re-entry it announces comes from the
    // first-run check below, which runs the wizard when the name or company is empty.
    if (!QFileInfo::exists(settingsFile))
        ShowTaskMessage(TranslateText("Error in configuration data.#1\n\nThe PROGRAM_NAME INI file could not be found.  "
                                      "You will now be asked to re-enter your personal information."),
                        IconError, ButtonOk);
    debugCheckpoint(10);

    FirstRunFlag = false;
    const QString marker = App().AppDataFolder + QLatin1String(Product::FirstRunMarker);
    // A start counts as a first run when the marker file exists or the name or company is missing.
    // The marker is removed so the next start is not one. The wizard runs only for missing details
    // or the FirstRun setting, so a marker alone with complete details just sets the flag. The
    // settings are saved and then read back, so memory holds what the file now holds.
    if (QFileInfo::exists(marker) || settings.Name.isEmpty() || settings.Company.isEmpty()) {
        FirstRunFlag = true;
        QFile::remove(marker);
        if (settings.Name.isEmpty() || settings.Company.isEmpty() || settings.FirstRun)
            RunFirstRunWizard();
        SaveSettings();
        LoadSettings();
    }
    debugCheckpoint(11);

    // FormCreate cleared ChartsReady, so this set-up runs once. The second LayoutMainPanels call
    // below lays the panels out again after the date is shown.
    if (!ChartsReady) {
        tabOrderSummary->setWindowTitle(TranslateText(QStringLiteral("Summary")));
        TintOrderPanels(NoOrderColour);
        createProgressCharts();
        DocumentServices::InstallEmailAccountMenu(btnEmailSelect, imgTopEmail);
        DocumentServices::RefreshEmailAccountItems(this, true);
        treePurchaseOrders->setHeaderHidden(true);
        LayoutMainPanels();
        DocumentServices::ApplyReportPaperSize();
        ChartsReady = true;
    }
    debugCheckpoint(12);
    if (!settings.GeneratedDefaultClassicTemplateHeaders)
        WriteDefaultClassicHeaders();
    ShowTodayDate();
    LayoutMainPanels();
    ResizeProgressCharts(true);
    QAction *sample = command(QStringLiteral("tbiShowSampleOrders"));
    // Set quietly so that matching the tick to the setting does not run the sample toggle command.
    setCheckedQuietly(sample, settings.DemoEntryAdded);
    sample->setVisible(settings.SampleOrdersCheckbox);
    debugCheckpoint(13);
    if (settings.ShowTutorial)
        ExchangeServices::ShowTutorial(this);
    if (settings.ShowTips)
        ExchangeServices::ShowTips(this);
    ExchangeServices::RunWeeklyWebUpdateCheck(this, webUpdateHost_.get());
    // After 10 ms tmrLoadOrdersTimer emits startupLoadDue, and whatever is connected to it does
    // the load.
    tmrLoadOrders->start();
    // QStringList::value returns an empty string when there is no argument, so a start with no
    // arguments leaves the flag alone.
    if (arguments_.value(0) == QLatin1String("actorder"))
        ActOrderFlag = true;
    // Commands that need a loaded database or change data stay disabled, along with the order
    // panels, until EnableCommands(true) is called.
    EnableCommands(false);
    tmrActivityDesktopAlert->start();
    debugCheckpoint(14);
    // The archive keeps the newest PDF of every order of the database, so it
    // waits until the start-up load has opened it.
    archivePdfsAfterLoad_ = settings.ArchivePDFsOnStartup;
    RememberedOrder = -1;
    UpdateWebUpdateMenus();
    App().ModalDepth = 0;
}

void TfrmMainKavelundPurvexa::RunFirstRunWizard()
{
    TSettings &settings = App().Settings;
    // Cleared and saved before the defaults are applied, so the next start runs the wizard only if
    // the name or company is still empty.
    settings.FirstRun = false;
    ExchangeServices::RunStartupWizard(this, contactManagerFactory_);
    // The defaults take the system locale's currency symbol.
    ApplyFirstRunDefaults(settings, QLocale::system().currencySymbol());
    SaveSettings();
    // The start-up load then adds the default purchasers and payment methods.
    settings.AddPurchasersAndPurchaseMethods = false;
}

void TfrmMainKavelundPurvexa::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMainKavelundPurvexa::FormClose()
{
    // The polling timers are stopped first so neither fires while the window is closing.
    tmrDBUpdateCheck->stop();
    tmrActivityDesktopAlert->stop();
    // With no data folder there is no settings file to write; savePosition makes the same check.
    if (!App().AppDataFolder.isEmpty())
        SaveSettings();
    savePosition();
}

void TfrmMainKavelundPurvexa::restorePosition()
{
    // The window opens maximised; what comes back is the rectangle it takes
    // when the user restores it to its normal size.
    const IniFile ini(App().AppDataFolder + QLatin1String(Product::SettingsFileName));
    const StoredWindowPlacement stored = ReadWindowPlacement(ini, QStringLiteral("Position"));
    // A read error is reported, but any placement that was still read is applied.
    if (stored.Error)
        ShowInfoMessage(TranslateText(QStringLiteral("An Error occurred while trying to restore the PROGRAM_NAME Position information.")));
    if (stored.placement)
        setGeometry(stored.placement->NormalRect);
    // Maximising after setGeometry makes the stored rectangle the normal geometry the window
    // returns to.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMainKavelundPurvexa::savePosition()
{
    if (App().AppDataFolder.isEmpty())
        return;
    IniFile ini(App().AppDataFolder + QLatin1String(Product::SettingsFileName));
    WindowPlacement placement;
    // Minimised is checked first, so a window that is both minimised and maximised is stored as
    // minimised.
    placement.ShowCmd = isMinimized() ? WindowPlacement::ShowMinimised
                                      : (isMaximized() ? WindowPlacement::ShowMaximised : WindowPlacement::ShowNormal);
    placement.PixelsPerInch = logicalDpiY();
    // When the normal geometry is not valid, the current geometry is stored instead.
    placement.NormalRect = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.write(ini, QStringLiteral("Position"));
    // The settings file is written readable and writable by its owner only.
    ini.save(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TfrmMainKavelundPurvexa::BuildNumberMasks()
{
    // The price mask depends on both the product price and the totals decimal places; tax and
    // totals each use their own count.
    PriceMask = PriceMaskFor(App().Settings.ProductPriceDP, App().Settings.TotalsDP);
    TaxMask = NumberMaskFor(App().Settings.TaxDP);
    TotalsMask = NumberMaskFor(App().Settings.TotalsDP);
}

void TfrmMainKavelundPurvexa::ShowTodayDate()
{
    DisplayedDay = Clock::now();
    lblCurrentDay->setText(FormatDateTime(MediumDateFormatText, DisplayedDay));
    // start() restarts the timer, so the five-minute checks count from this update.
    tmrTodayUpdate->start();
}

void TfrmMainKavelundPurvexa::tmrTodayUpdateTimer()
{
    // Only the date part is compared. For example, a day shown at 23:58 is replaced at the first
    // check after midnight, at most five minutes later.
    if (DisplayedDay.date() < Clock::today())
        ShowTodayDate();
}

void TfrmMainKavelundPurvexa::UpdateWebUpdateMenus()
{
    const bool visible = !App().Settings.DisableWebUpdate;
    command(QStringLiteral("tbiWebUpdate"))->setVisible(visible);
    command(QStringLiteral("tbiMenuWebUpdate"))->setVisible(visible);
}

void TfrmMainKavelundPurvexa::WriteDefaultClassicHeaders()
{
    SetDefaultClassicHeaders(App().Settings);
    SaveSettings();
}

QPixmap TfrmMainKavelundPurvexa::LoadCompanyLogo()
{
    const TSettings &s = App().Settings;
    QPixmap logo;
    if (s.UseCustomCompanyLogo && QFileInfo::exists(s.CustomCompanyLogoPath))
        logo.load(s.CustomCompanyLogoPath);
    else
        logo = ProgramResourceImage(QStringLiteral("REPORT_LOGO"));
    if (logo.isNull())
        ShowInfoMessage(TranslateText("An error occurred while accessing the Company Logo.\n\nPlease contact Tormwell Ltd "
                                      "for support."));
    return logo;
}

void TfrmMainKavelundPurvexa::bringToFront()
{
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

int TfrmMainKavelundPurvexa::WMCopyData(const QString &word)
{
    // An empty word is ignored with 0. Every other word, known or not, gets 22.
    if (word.isEmpty())
        return 0;
    if (word == QLatin1String("actorder")) {
        // One request waits for a command's dialog to close; a later one
        // while it waits is the same request.
        ActOrderFlag = true;
        if (!ModalDialogOpen())
            bringToFront();
        // start() on a running timer restarts it, so repeated requests only push the wizard one
        // second further out.
        tmrNewOrderFromACT->start();
    } else if (word == QLatin1String("showkavelund") || word == QLatin1String(SingleInstance::ShowYourself)) {
        if (!ModalDialogOpen())
            bringToFront();
    }
    return 22;
}

void TfrmMainKavelundPurvexa::tmrLoadOrdersTimer()
{
    // The single-shot timer has already stopped; stopping it again keeps a direct call from
    // leaving it pending.
    tmrLoadOrders->stop();
    Q_EMIT startupLoadDue();
}

void TfrmMainKavelundPurvexa::restartStartupLoad()
{
    tmrLoadOrders->start();
}

void TfrmMainKavelundPurvexa::databaseDamaged()
{
    // Not on the timer: no other command may begin on the file before the
    // user has chosen.
    loadAsAtStart();
}

void TfrmMainKavelundPurvexa::loadAsAtStart()
{
    // Stopping the timer keeps a pending start-up load from being emitted a second time.
    tmrLoadOrders->stop();
    Q_EMIT startupLoadDue();
}

// Returns true when no orders are put away. Otherwise it loads as at start and returns true only
// if that load brought the orders back.
bool TfrmMainKavelundPurvexa::loadOrdersPutAway()
{
    if (!ordersPutAway())
        return true;
    loadAsAtStart();
    return !ordersPutAway();
}

void TfrmMainKavelundPurvexa::tmrNewOrderFromACTTimer()
{
    // The wizard never opens over a command's dialog: the request is tried
    // again until that dialog has closed.
    if (ModalDialogOpen()) {
        // Restarting the single-shot timer tries again one second later.
        tmrNewOrderFromACT->start();
        return;
    }
    tmrNewOrderFromACT->stop();
    // The flag is cleared before the wizard opens, so a request that arrives while it is open sets
    // it again.
    ActOrderFlag = false;
    ExchangeServices::NewOrderFromAct(*this, contactManagerFactory_);
}

void TfrmMainKavelundPurvexa::tbiRefreshDatabaseClick()
{
    // A file known damaged is not read again: the user is told so, with the
    // offer of a backup, as at start. Orders put away are loaded as at start
    // too: another file may lie in its place now.
    if (databaseDamageMet(TdmOrders::dbKavelund()) || ordersPutAway()) {
        loadAsAtStart();
        return;
    }
    reloadOrders();
}

SharedDatabaseSettings TfrmMainKavelundPurvexa::sharedDatabaseSettings() const
{
    return SharedDatabaseSettingsFrom(App().Settings, App().AppDataFolder, App().DocumentsFolder);
}

void TfrmMainKavelundPurvexa::reloadOrders()
{
    // A file restored in the database's place is read, not the one it replaced.
    QSqlDatabase db = TdmOrders::dbKavelund();
    reopenReplacedDatabaseFile(db);
    // A list read from a file found damaged would only add its own failures
    // to the one message that names the damage.
    if (databaseDamageMet(db))
        return;
    // Failures are collected instead of shown at once, so that a read which met damage shows none
    // of them.
    QStringList failures;
    orderTree_->LoadOrders([&failures](const QString &text) { failures << text; });
    if (databaseDamageMet(db)) {
        // Found by this read: named now, unless a command is running, whose
        // guard names it once it has let go of the lock.
        if (!shared_.commandRunning())
            databaseDamaged();
        return;
    }
    // Failures are shown only when the read met no damage, and the tree is filled after them.
    for (const QString &text : failures)
        ShowInfoMessage(text);
    FillOrderTree();
}

namespace {

// Records the order list stamp and a mark of added rows when it is created. When rowsOnlyAdded is
// called, and AddedRowsAreNamed does not confirm the rows for that mark, it asks the loaded orders
// to keep themselves through the span from the creation stamp to the current one. It holds a
// reference, so it must not outlive the TLoadedOrders it was given.
class KeepLoadedOrders : public LoadedOrdersKeeper
{
public:
    explicit KeepLoadedOrders(TLoadedOrders &orders)
        : orders_(orders)
        , from_(OrderListStamp(TdmOrders::dbKavelund()))
        , mark_(MarkAddedRows(TdmOrders::dbKavelund()))
    {
    }
    void rowsOnlyAdded() override
    {
        const QSqlDatabase db = TdmOrders::dbKavelund();
        if (!AddedRowsAreNamed(db, mark_))
            orders_.keepThrough(from_, OrderListStamp(db));
    }

private:
    TLoadedOrders &orders_;
    const TOrderListStamp from_;
    const TAddedRowsMark mark_;
};

} // namespace

std::unique_ptr<LoadedOrdersKeeper> TfrmMainKavelundPurvexa::keepLoadedOrders()
{
    // Returns null when the order tree does not exist yet, so callers must check before use.
    if (!orderTree_)
        return nullptr;
    return std::make_unique<KeepLoadedOrders>(orderTree_->LoadedOrders);
}

QStringList TfrmMainKavelundPurvexa::loadOrders(bool holdFailures)
{
    // What the hidden Connect button did: the header texts, then the orders.
    imgTopLeft->setText(App().Settings.Company);
    imgTopLeft->setToolTip(App().Settings.Company);
    // Lets the header texts repaint before the long read without letting clicks or keys through.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The start reads the file again: orders put away with a damaged file
    // that a backup or another file replaced are shown again.
    orderTree_->putAway(false);
    // Without holding, reloadOrders shows its own failures and the function returns an empty list.
    // With holding, the first failure list goes back to the caller while the tree stays hidden
    // behind the loading panel, and the PDF archive step is not reached.
    if (!holdFailures) {
        reloadOrders();
    } else {
        QStringList failures;
        QSqlDatabase db = TdmOrders::dbKavelund();
        reopenReplacedDatabaseFile(db);
        orderTree_->LoadOrders([&failures](const QString &text) { failures << text; });
        if (!failures.isEmpty()) {
            // Not a list of orders without their lines: the start decides
            // what the user reads first.
            treePurchaseOrders->hide();
            panDatabaseLoading->show();
            return failures;
        }
        FillOrderTree();
    }
    panDatabaseLoading->hide();
    treePurchaseOrders->show();
    // Runs at most once: both the flag and the setting are cleared, and the settings are saved
    // even when there was nothing to archive.
    if (archivePdfsAfterLoad_) {
        archivePdfsAfterLoad_ = false;
        App().Settings.ArchivePDFsOnStartup = false;
        // A new profile has no PDF yet: no boxes about an archive of nothing.
        if (OrderPdfFolderHoldsPdfs()) {
            ShowInfoMessage(TranslateText(QStringLiteral("Your old Quote Request and Purchase Order PDF's will now be Archived.  This may take a minute.")));
            runCommand(QStringLiteral("tbiArchiveOrderPDf"));
        }
        SaveSettings();
    }
    return {};
}

void TfrmMainKavelundPurvexa::showSampleOrders()
{
    // Toggles only when the samples are not added yet, so a second call never removes them. The
    // tick then follows the setting.
    if (!App().Settings.DemoEntryAdded)
        ToggleSampleOrders(*this);
    setCheckedQuietly(command(QStringLiteral("tbiShowSampleOrders")), App().Settings.DemoEntryAdded);
}

void TfrmMainKavelundPurvexa::setCheckedQuietly(QAction *action, bool checked)
{
    const QScopedValueRollback quiet(programChecks_, programChecks_ + 1);
    action->setChecked(checked);
}

void TfrmMainKavelundPurvexa::startNewOrderFromAct()
{
    tmrNewOrderFromACT->start();
}

void TfrmMainKavelundPurvexa::showOverdueAlerts()
{
    overdueAlerts_->ShowOverdueAlerts();
}

void TfrmMainKavelundPurvexa::updateRestoreMenuCaptions()
{
    // The dates of the files a restore would take.
    const RestoreMenuCaptions captions = CurrentRestoreMenuCaptions();
    // Each caption is set only if its command exists, since command() returns null for unknown
    // names.
    if (QAction *manual = command(QStringLiteral("tbiDatabaseRestore")))
        manual->setText(captions.manual);
    if (QAction *automatic = command(QStringLiteral("tbiRestoreLastDatabaseBackup")))
        automatic->setText(captions.automatic);
}

void TfrmMainKavelundPurvexa::startUpdatePoll(int intervalMs)
{
    // start(int) replaces the timer's interval, so the 15-minute default no longer applies
    // afterwards.
    tmrDBUpdateCheck->start(intervalMs);
}

void TfrmMainKavelundPurvexa::stopUpdatePoll()
{
    tmrDBUpdateCheck->stop();
}

void TfrmMainKavelundPurvexa::saveSettings()
{
    SaveSettings();
}

void TfrmMainKavelundPurvexa::refreshEmailAccountItems()
{
    DocumentServices::RefreshEmailAccountItems(this, false);
}

void TfrmMainKavelundPurvexa::applyReportPaperSize()
{
    DocumentServices::ApplyReportPaperSize();
}

QAction *TfrmMainKavelundPurvexa::addCommand(const MainCommand &c, QWidget *parent)
{
    const QString name = QLatin1String(c.name);
    // Names are unique: a command listed in several tables shares one QAction, and the first
    // listing's caption, shortcut, conditions and forward target are kept.
    if (QAction *existing = commands_.value(name))
        return existing;
    auto *action = new QAction(QLatin1String(c.caption), parent);
    action->setObjectName(name);
    action->setCheckable(c.checkable);
    if (c.shortcut)
        action->setShortcut(QKeySequence(QLatin1String(c.shortcut), QKeySequence::PortableText));
    commands_.insert(name, action);
    CommandState state;
    state.action = action;
    state.conditions = c.conditions;
    // A forwarding command runs another command's handler, and its availability follows that
    // command.
    state.forwardsTo = c.forwardsTo ? QLatin1String(c.forwardsTo) : QString();
    commandStates_.insert(name, state);
    if (c.checkable) {
        // A check item acts on its new state however it changed: a click, a
        // key or a screen reader's toggle (which emits no triggered). A click
        // emits toggled too, so triggered is left alone. Check marks set by
        // the window or by a running command run nothing.
        connect(action, &QAction::toggled, this, [this, name, action] {
            // The action must also be enabled, so a toggle on a disabled item runs nothing.
            if (programChecks_ == 0 && action->isEnabled())
                runCommand(name);
        });
    } else {
        connect(action, &QAction::triggered, this, [this, name] { runCommand(name); });
    }
    return action;
}

// Reads the flat table from index i, shared by reference with the caller. It returns with i on the
// EndSubmenu that closes the current level, and the caller's loop steps past it.
void TfrmMainKavelundPurvexa::buildMenu(QWidget *target, const std::vector<MainCommand> &table, size_t &i)
{
    auto addTo = [target](QAction *a) {
        if (auto *bar = qobject_cast<QMenuBar *>(target))
            bar->addAction(a);
        else
            target->addAction(a);
    };
    for (; i < table.size(); ++i) {
        const MainCommand &c = table[i];
        switch (c.kind) {
        case MainCommand::EndSubmenu:
            return;
        case MainCommand::Separator:
            // Separators are added only inside menus; on the menu bar they are dropped.
            if (auto *m = qobject_cast<QMenu *>(target))
                m->addSeparator();
            break;
        case MainCommand::Submenu: {
            const QString name = QLatin1String(c.name);
            QMenu *m = menus_.value(name);
            const bool fresh = !m;
            // A submenu is built and registered once. Its menu action goes into commands_ so
            // command(name) finds it, and commandAvailable treats it as available because it is in
            // menus_.
            if (fresh) {
                m = new QMenu(QLatin1String(c.caption), this);
                m->setObjectName(name);
                menus_.insert(name, m);
                commands_.insert(name, m->menuAction());
                CommandState state;
                state.action = m->menuAction();
                state.conditions = c.conditions;
                commandStates_.insert(name, state);
            }
            addTo(m->menuAction());
            ++i;
            if (fresh) {
                buildMenu(m, table, i);
            } else {
                // The same submenu placed a second time: skip its items.
                int depth = 1;
                for (; i < table.size() && depth > 0; ++i) {
                    if (table[i].kind == MainCommand::Submenu)
                        ++depth;
                    else if (table[i].kind == MainCommand::EndSubmenu)
                        --depth;
                }
                --i;
            }
            break;
        }
        case MainCommand::Item:
            addTo(addCommand(c, this));
            break;
        }
    }
}

void TfrmMainKavelundPurvexa::buildCommands()
{
    // The index is reset before each table, because buildMenu advances it.
    size_t i = 0;
    buildMenu(menuBar(), MainMenuCommands(), i);

    // The pop-up of the toolbar's Edit button and of the order tree.
    auto *editPopup = new QMenu(this);
    editPopup->setObjectName(QStringLiteral("popupmenuEditButton"));
    menus_.insert(editPopup->objectName(), editPopup);
    i = 0;
    buildMenu(editPopup, EditButtonPopupCommands(), i);
    auto *treePopup = new QMenu(this);
    treePopup->setObjectName(QStringLiteral("popupmenuCustomerTree"));
    menus_.insert(treePopup->objectName(), treePopup);
    i = 0;
    buildMenu(treePopup, OrderTreePopupCommands(), i);
    auto *contactsPopup = new QMenu(this);
    contactsPopup->setObjectName(QStringLiteral("popupmenuContactsList"));
    menus_.insert(contactsPopup->objectName(), contactsPopup);
    i = 0;
    buildMenu(contactsPopup, SupplierListPopupCommands(), i);
    auto *activitiesPopup = new QMenu(this);
    activitiesPopup->setObjectName(QStringLiteral("popupmenuActivities"));
    menus_.insert(activitiesPopup->objectName(), activitiesPopup);
    i = 0;
    buildMenu(activitiesPopup, ActivitiesButtonPopupCommands(), i);
    // The supplier list uses the contacts pop-up; the order tree opens its own pop-up where it is
    // clicked, mapped from viewport to screen coordinates.
    supplierPane_->setContextMenu(contactsPopup);
    treePurchaseOrders->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(treePurchaseOrders, &QWidget::customContextMenuRequested, this,
            [this, treePopup](const QPoint &p) { treePopup->popup(treePurchaseOrders->viewport()->mapToGlobal(p)); });

    auto *toolbar = addToolBar(QStringLiteral("Orders"));
    toolbar->setObjectName(QStringLiteral("tbMain"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Small pictures: with large ones the German and French captions would
    // not fit a 1280 pixel wide screen.
    toolbar->setIconSize(QSize(16, 16));
    // Each entry's picture: the desktop theme's, else the style's own.
    static const QHash<QString, std::pair<const char *, QStyle::StandardPixmap>> pictures = {
        {QStringLiteral("tbiMenuNewOrder"), {"document-new", QStyle::SP_FileIcon}},
        {QStringLiteral("tbiNewQuote"), {"mail-message-new", QStyle::SP_FileDialogInfoView}},
        {QStringLiteral("tbiToolbarRequestMultipleQuote"), {"mail-send", QStyle::SP_FileDialogListView}},
        {QStringLiteral("tbsMenuEditOrder"), {"document-properties", QStyle::SP_FileDialogDetailedView}},
        {QStringLiteral("tbiMenuViewOrder"), {"document-print-preview", QStyle::SP_FileDialogContentsView}},
        {QStringLiteral("tbiToolbarPrintOrder"), {"document-print", QStyle::SP_ComputerIcon}},
        {QStringLiteral("tbiOrderUpdateRequest"), {"mail-forward", QStyle::SP_ArrowForward}},
        {QStringLiteral("tbsToolbarReports"), {"x-office-spreadsheet", QStyle::SP_FileDialogStart}},
        {QStringLiteral("tbsToolbarManage"), {"preferences-system", QStyle::SP_DriveHDIcon}},
        {QStringLiteral("tbsActivities"), {"appointment-new", QStyle::SP_MessageBoxInformation}},
        {QStringLiteral("tbiMenuWebUpdate"), {"system-software-update", QStyle::SP_BrowserReload}},
        {QStringLiteral("tbiArchivedDatabaseOpen"), {"document-open", QStyle::SP_DialogOpenButton}},
    };
    for (const MainCommand &c : MainToolbarCommands()) {
        if (c.kind == MainCommand::Separator) {
            toolbar->addSeparator();
            continue;
        }
        QAction *a = addCommand(c, this);
        // The archive's indicator sits in the header, beside the database's
        // place: the toolbar has no room left for it in every language.
        if (QLatin1String(c.name) != QLatin1String("tbiArchivedDatabaseOpen"))
            toolbar->addAction(a);
        // Names not in the table get an empty theme name and the style's file icon.
        const auto picture = pictures.value(QLatin1String(c.name), {"", QStyle::SP_FileIcon});
        a->setIcon(FormParts::themeIcon(this, picture.first, picture.second));
        // Drop-down buttons show a menu of the window.
        const QString name = QLatin1String(c.name);
        QMenu *dropDown = nullptr;
        if (name == QLatin1String("tbsMenuEditOrder"))
            dropDown = editPopup;
        else if (name == QLatin1String("tbsToolbarReports"))
            dropDown = menus_.value(QStringLiteral("tbsReports"));
        else if (name == QLatin1String("tbsToolbarManage"))
            dropDown = menus_.value(QStringLiteral("tbsManage"));
        else if (name == QLatin1String("tbsActivities"))
            dropDown = menus_.value(QStringLiteral("popupmenuActivities"));
        if (dropDown) {
            a->setMenu(dropDown);
            // Only actions added to the toolbar have a button. Activities runs its own command on
            // a click and shows its menu from the arrow; the other drop-downs open the menu on any
            // click.
            if (auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(a)))
                button->setPopupMode(name == QLatin1String("tbsActivities") ? QToolButton::MenuButtonPopup
                                                                           : QToolButton::InstantPopup);
        }
    }
    // Shown, bold and ticked, only while an archive is open; a click closes it.
    QAction *archiveItem = command(QStringLiteral("tbiArchivedDatabaseOpen"));
    archiveItem->setVisible(false);
    archiveItem->setCheckable(true);
    QFont bold = archiveItem->font();
    bold.setBold(true);
    archiveItem->setFont(bold);
    // A close that was not confirmed leaves it ticked.
    connect(archiveItem, &QAction::triggered, this, [this, archiveItem] { archiveItem->setChecked(ArchiveMode); });
    btnArchivedDatabase->setDefaultAction(archiveItem);
    btnArchivedDatabase->setFont(archiveItem->font());
    // The header button keeps the visibility of the archive item, which setArchiveMode changes.
    connect(archiveItem, &QAction::visibleChanged, btnArchivedDatabase,
            [this, archiveItem] { btnArchivedDatabase->setVisible(archiveItem->isVisible()); });

    // The filters on the first row, sorting and the samples on the second.
    QToolBar *row = tbOrdersList;
    // The first separator only moves the rest of the items to the sort row; later separators are
    // added as separators. Items that the sort submenu already holds, or that no table registered,
    // are skipped.
    for (const MainCommand &c : OrderListToolbarCommands()) {
        if (c.kind == MainCommand::Separator) {
            if (row == tbOrdersList)
                row = tbOrdersListSort;
            else
                row->addSeparator();
        } else if (c.kind == MainCommand::Submenu) {
            row->addAction(menus_.value(QLatin1String(c.name))->menuAction());
        } else if (c.kind == MainCommand::Item && commands_.contains(QLatin1String(c.name))
                   && !menus_.value(QStringLiteral("tbsMenuSort"))->actions().contains(commands_.value(QLatin1String(c.name)))) {
            row->addAction(commands_.value(QLatin1String(c.name)));
        }
    }
    QAction *sortMenu = menus_.value(QStringLiteral("tbsMenuSort"))->menuAction();
    // The sort submenu's button opens its menu on any click.
    if (auto *b = qobject_cast<QToolButton *>(tbOrdersListSort->widgetForAction(sortMenu)))
        b->setPopupMode(QToolButton::InstantPopup);
    FormParts::showPictures(tbOrdersList, {
        {command(QStringLiteral("tbiShowCompletedOrders")), "view-filter", QStyle::SP_DialogApplyButton},
        {command(QStringLiteral("tbiShowCancelledOrders")), "process-stop", QStyle::SP_DialogCancelButton},
    });
    FormParts::showPictures(tbOrdersListSort, {
        {sortMenu, "view-sort-ascending", QStyle::SP_ArrowDown},
        {command(QStringLiteral("tbiShowSampleOrders")), "folder-templates", QStyle::SP_DirIcon},
    });
    for (QToolBar *bar : {toolbar, tbOrdersList, tbOrdersListSort, tbSearchOrdersList})
        FormParts::nameToolbarOverflow(bar);

    buildOrderTree();
    // The web update host must exist before installCommands passes it to the exchange commands.
    webUpdateHost_ = std::make_unique<ProgramWebUpdateHost>(*this);
    installCommands();
    // Run once more after all the bindings, so that each action's enabled state reflects its
    // handler.
    refreshCommandStates();
}

void TfrmMainKavelundPurvexa::installCommands()
{
    // The frame's own commands; every subsystem binds the rest of the table.
    bindCommand(QStringLiteral("TBItem1"), [this] { close(); });
    bindCommand(QStringLiteral("tbiRefreshDatabase"), [this] { tbiRefreshDatabaseClick(); });
    // bindCommand refreshes every state at each binding, so the states stay correct between these
    // calls too.
    InstallCoreCommands(*this);
    InstallOrderCommands(*this);
    InstallDocumentCommands(*this);
    InstallExchangeCommands(*this, [this] { return MakeContactManager(contactManagerFactory_); }, webUpdateHost_.get());
    InstallMaintenanceCommands(*this);
    InstallReferenceCommands(*this);
    InstallSampleOrderCommands(*this);
    InstallSupplierCommands(*this, supplierPane_);
    InstallReminderCommands(*this);
    InstallReportCommands(*this);
}

void TfrmMainKavelundPurvexa::bindCommand(const QString &name, std::function<void()> handler)
{
    auto it = commandStates_.find(name);
    // A name that no table registered is ignored without notice.
    if (it == commandStates_.end())
        return;
    it->handler = std::move(handler);
    refreshCommandStates();
}

bool TfrmMainKavelundPurvexa::commandAvailable(const QString &name) const
{
    const auto it = commandStates_.constFind(name);
    if (it == commandStates_.cend())
        return false;
    // Menus and actions with a menu are always available. A forwarded command is as available as
    // its target, and any other command only once it has a handler.
    if (menus_.contains(name) || it->action->menu())
        return true;
    if (!it->forwardsTo.isEmpty())
        return commandAvailable(it->forwardsTo);
    return bool(it->handler);
}

void TfrmMainKavelundPurvexa::runCommand(const QString &name)
{
    const auto it = commandStates_.constFind(name);
    if (it == commandStates_.cend())
        return;
    // A forwarded command runs under its target's conditions, not its own.
    if (!it->forwardsTo.isEmpty()) {
        runCommand(it->forwardsTo);
        return;
    }
    // A command that needs a selected order stops here when RequireSelectedOrder fails.
    if ((it->conditions & MainCommand::NeedsSelectedOrder) && !RequireSelectedOrder(*this))
        return;
    // A command's own check marks (the one sort item ticked) are no clicks.
    const QScopedValueRollback quiet(programChecks_, programChecks_ + 1);
    RunCommand(it->handler);
    // A command that only read (a report, a list) met damage outside any
    // guard: named as a guarded command's would be. A file whose damage was
    // named already is closed until the user has chosen.
    if (TdmOrders::dbKavelund().isOpen() && databaseDamageMet(TdmOrders::dbKavelund()) && !ModalDialogOpen())
        databaseDamaged();
}

void TfrmMainKavelundPurvexa::refreshCommandStates()
{
    for (auto it = commandStates_.cbegin(); it != commandStates_.cend(); ++it) {
        // For example, a ChangesData command with a handler, while commands are enabled and an
        // archive is open, is disabled. A NeedsArchive command is enabled only while an archive is
        // open.
        bool on = commandAvailable(it.key());
        if (it->conditions & (MainCommand::NeedsLoadedDatabase | MainCommand::ChangesData))
            on = on && commandsEnabled_;
        if (it->conditions & MainCommand::ChangesData)
            on = on && !ArchiveMode && !ReadOnlyDatabase;
        if (it->conditions & MainCommand::NeedsArchive)
            on = on && ArchiveMode;
        it->action->setEnabled(on);
    }
}

void TfrmMainKavelundPurvexa::setArchiveMode(bool on)
{
    ArchiveMode = on;
    QAction *archiveItem = command(QStringLiteral("tbiArchivedDatabaseOpen"));
    // The tick and the header indicator both follow the mode. EnableCommands(true) then turns the
    // commands on again under the new ArchiveMode.
    archiveItem->setChecked(on);
    archiveItem->setVisible(on);
    EnableCommands(true);
}

void TfrmMainKavelundPurvexa::setDatabaseReadOnly(bool readOnly)
{
    // Only the command states are refreshed; the widgets keep their enabled state.
    ReadOnlyDatabase = readOnly;
    refreshCommandStates();
}

void TfrmMainKavelundPurvexa::EnableCommands(bool enabled)
{
    commandsEnabled_ = enabled;
    refreshCommandStates();
    // Besides the commands, the task list, contact list, order tabs, the three order list toolbars
    // and both info page controls are enabled or disabled together.
    for (QWidget *w : {static_cast<QWidget *>(edTasks), static_cast<QWidget *>(treeTasklist),
                       static_cast<QWidget *>(treeContactList), static_cast<QWidget *>(OrderTreeTabs),
                       static_cast<QWidget *>(tbOrdersList), static_cast<QWidget *>(tbOrdersListSort),
                       static_cast<QWidget *>(tbSearchOrdersList),
                       static_cast<QWidget *>(pgcInfo), static_cast<QWidget *>(pgcOrderSummary)})
        w->setEnabled(enabled);
}
