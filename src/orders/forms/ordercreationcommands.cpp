/*
 * Runs the commands that create and edit orders through the four-step wizard: new orders and quote
 * requests, multiple requests, copies, conversions, edits of a stored order, and edits of its
 * supplier and chart. Each command begins a GuardedCommand with the needed right, then reads the
 * selected order again, since beginning may reload the list. It then builds a TOrderWizard, gives
 * a TOrderWizardDriver a factory or ready-made dialog for each step and runs it. Afterwards the
 * list is reloaded, the written order is selected by its key and authorisation or the first chart
 * stage is offered through ClickChartStage.
 */
#include "orders/forms/ordercreationcommands.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/transactionscope.h"
#include "core/forms/dialoghelpers.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/lock/shareddatabase.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/users/usersession.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/addmultirfq.h"
#include "orders/forms/chartcommands.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/orderdocuments.h"
#include "orders/forms/orderstatuscommands.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/stageeditor.h"
#include "orders/forms/wizarddriver.h"
#include "orders/orderloader.h"
#include "orders/stageediting.h"
#include "platform/clock.h"
#include "reference/forms/referencedialogs.h"

#include <QAction>
#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace {

// Wraps TranslateText so the message literals below can stay plain C strings.
QString text(const char *source)
{
    return TranslateText(QString::fromUtf8(source));
}

// Every wizard, loader, review and transaction in this file works on this one connection.
QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

// True only when all twelve company fields in the settings are empty; the first non-empty one ends
// the scan with false.
bool companyDetailsEmpty()
{
    const TSettings &s = App().Settings;
    for (const QString *value : {&s.CompanyAddress1, &s.CompanyAddress2, &s.CompanyAddress3, &s.CompanyCity,
                                 &s.CompanyRegion, &s.CompanyPostcode, &s.CompanyCountry, &s.CompanyTel,
                                 &s.CompanyFax, &s.CompanyEmail, &s.CompanyWeb, &s.CompanyRegNo})
        if (!value->isEmpty())
            return false;
    return true;
}

// Without any of the company's own details, the user is asked whether to
// enter them first; either answer goes on.
void askForCompanyDetails(OrderCommandHost &host, const char *question)
{
    if (!companyDetailsEmpty())
        return;
    if (ShowTaskMessage(text(question), IconWarning, ButtonYes | ButtonNo) != mrYes)
        return;
    // Triggering the action runs whatever the host bound to it; when the action is missing or
    // disabled a Yes has no effect.
    if (QAction *options = host.command(QStringLiteral("tbiOptions")); options && options->isEnabled())
        options->trigger();
}

// The right to add orders, asked before anything else, as every creation
// command does; false also when a log-in read the orders again.
bool mayAdd(OrderCommandHost &host)
{
    // The count is sampled before the check so a reload caused by a log-in inside CheckAddRight
    // shows up; e.g. 4 before and 5 after gives false even when the right was granted.
    const int reloads = host.sharedDatabase().reloadCount();
    if (!host.userSession().CheckAddRight())
        return false;
    return host.sharedDatabase().reloadCount() == reloads;
}

// Returns a factory that the driver calls with its owner, wizard and modes. The services pointer
// and the optional preset are captured by value, so the factory does not depend on this call's
// locals; the preset, when set, is pushed into each form it makes.
WizardStepFactory step1Factory(OrderCommandHost &host, const std::optional<TPresetSupplier> &supplier = {})
{
    ReferenceFormServices *services = &host.referenceServices();
    return [services, supplier](QWidget *owner, TOrderWizard &wizard,
                                const WizardModes &) -> std::unique_ptr<WizardStep> {
        auto *form = new TfrmMainAddAnOrder(owner, wizard, services);
        if (supplier)
            form->SetPresetSupplier(*supplier);
        return std::make_unique<DialogStep<TfrmMainAddAnOrder>>(form);
    };
}

// A factory set in wizardSetup wins; otherwise the default one is built from setup.itemsData,
// which must then be non-null.
WizardStepFactory itemsStep(OrderCommandHost &host)
{
    const OrderWizardSetup &setup = host.wizardSetup;
    return setup.itemsStep ? setup.itemsStep : ItemsStepFactory(*setup.itemsData);
}

// Same choice for the summary step, defaulting to one built on the host's order documents.
WizardStepFactory summaryStep(OrderCommandHost &host)
{
    const OrderWizardSetup &setup = host.wizardSetup;
    return setup.summaryStep ? setup.summaryStep : SummaryStepFactory(host.orderDocuments());
}

// Template selection serves new orders, multiple requests and conversions; copies and whole edits
// set up the stages with setupStagesFactory instead.
WizardStepFactory selectTemplateFactory()
{
    return [](QWidget *owner, TOrderWizard &wizard, const WizardModes &modes) -> std::unique_ptr<WizardStep> {
        return std::make_unique<DialogStep<TfrmSelectOrderTemplate>>(new TfrmSelectOrderTemplate(owner, wizard, modes));
    };
}

WizardStepFactory setupStagesFactory()
{
    return [](QWidget *owner, TOrderWizard &wizard, const WizardModes &modes) -> std::unique_ptr<WizardStep> {
        return std::make_unique<DialogStep<TfrmSetupProcessChartStages>>(
            new TfrmSetupProcessChartStages(owner, wizard, modes));
    };
}

// Step 1 of a copy or a conversion, made before the wizard runs: it shows the
// order loaded into the working order, whose supplier stays.
std::unique_ptr<WizardStep> loadedStep1(OrderCommandHost &host, TOrderWizard &wizard)
{
    // Built at once rather than through a factory, because it must show the order already loaded
    // into the wizard; the driver takes it through setMadeStep.
    auto *form = new TfrmMainAddAnOrder(host.hostWindow(), wizard, &host.referenceServices());
    form->ShowLoadedOrder();
    form->LockSupplierChoice();
    return std::make_unique<DialogStep<TfrmMainAddAnOrder>>(form);
}

// Builds the flags each step sees; e.g. a copy of a quote request is modes(true, true, true,
// false).
WizardModes modes(bool existing, bool copy, bool quote, bool convert)
{
    WizardModes m;
    m.ExistingOrder = existing;
    m.CopyMode = copy;
    m.QuoteMode = quote;
    m.ConvertMode = convert;
    return m;
}

// Reads the list again and selects the order the wizard wrote, found by its
// key. False when nothing was written or the order is not listed (hidden by
// the tab, the hide items or a search).
bool selectNewOrder(OrderCommandHost &host, const TOrderWizard &wizard, bool forgetSelection)
{
    const int newID = wizard.order().OrderID;
    // A key of zero or below means nothing was stored; a key equal to SourceOrderID is still the
    // order the wizard was loaded from, not a new one.
    if (newID <= 0 || newID == wizard.SourceOrderID)
        return false;
    if (forgetSelection)
        host.orderTree().ForgetSelection();
    host.reloadOrders();
    // The result is false when the reloaded tree does not list the key.
    return host.orderTree().SelectOrderByID(newID);
}

void pause(int ms)
{
    // Zero or negative delays skip the wait. The local loop still handles timers and painting but
    // not user input, so the tree can repaint before the stage click without the user acting
    // meanwhile.
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// After a new order, quote request or conversion: authorisation (within the
// user's limit, as the chart's rules check), then the first stage.
void offerAuthorisation(OrderCommandHost &host, bool quote)
{
    // A No skips both stages and the panel refresh.
    if (ShowTaskMessage(quote ? text("Would you like to Authorise the quote request?")
                              : text("Would you like to Authorise the order?"),
                        IconWarning, ButtonYes | ButtonNo)
        != mrYes)
        return;
    pause(host.wizardSetup.stageClickDelayMs);
    // Stage 0 is clicked through the chart's rules, which may refuse it.
    ClickChartStage(host, 0);
    // A click that was refused leaves nothing further to complete.
    const TOrder *order = host.selectedOrder();
    // The order is read after the click; the second stage is offered only when the order is now
    // authorised and its chart has at least two stages, so a one-stage chart ends here.
    if (order && order->OrderAuthorised && order->ProgressChart().count() > 1) {
        const QString title = order->ProgressChart().stage(1).StageTitle;
        if (ShowTaskMessage((quote ? text("Would you like to automatically complete the %1 Stage of your quote request?")
                                   : text("Would you like to automatically complete the %1 Stage of your order?"))
                                .arg(title),
                            IconWarning, ButtonYes | ButtonNo)
            == mrYes)
            ClickChartStage(host, 1);
    }
    // Reached also when the second stage was declined, so the panels show the authorisation.
    host.refreshSummaryPanels();
}

// After a new order for a supplier chosen beforehand: the first stage of
// the order's chart, without the authorisation question.
void offerFirstStage(OrderCommandHost &host)
{
    const TOrder *order = host.selectedOrder();
    // No selection or an empty chart means nothing is offered.
    if (!order || order->ProgressChart().count() == 0)
        return;
    if (ShowTaskMessage(text("Would you like to automatically complete the %1 Stage of your order?")
                            .arg(order->ProgressChart().stage(0).StageTitle),
                        IconWarning, ButtonYes | ButtonNo)
        != mrYes)
        return;
    // The same delay as after the authorisation question lets the window settle before the click.
    pause(host.wizardSetup.stageClickDelayMs);
    ClickChartStage(host, 0);
}

// The wizard for a new purchase order or quote request, or for a purchase
// order whose supplier is chosen beforehand (choosePreset, run under the
// lock), which asks neither for the company's details nor for the
// authorisation, only for the first stage.
void newOrder(OrderCommandHost &host, bool quote, const std::function<TPresetSupplier()> &choosePreset)
{
    // referenceData is dereferenced when the wizard is built, so wizardSetup must have it set.
    OrderReferenceData *data = host.wizardSetup.referenceData;
    GuardedCommand cmd(host, Right::Add, QLatin1String(quote ? Actions::AddQuoteRequest : Actions::AddOrder));
    // A guard that cannot begin, e.g. for a user without the add right, ends the command before
    // any dialog.
    if (!cmd.begun())
        return;
    TOrderTreeController &tree = host.orderTree();
    // A new quote request is not listed under the Orders tab, nor a new order under Quote
    // Requests, so the tree switches to All; otherwise selectNewOrder could not find it.
    if (tree.currentTab() == (quote ? TabOrders : TabQuoteRequests))
        tree.showTab(TabAll);
    std::optional<TPresetSupplier> preset;
    // With a chooser, its supplier replaces the company-details question and is captured by step
    // 1's factory.
    if (choosePreset)
        preset = choosePreset();
    else
        askForCompanyDetails(host, quote ? "It is preferable to enter your own company's details prior to adding a "
                                           "new Quote Request.  Would you like to do this now ?"
                                         : "It is preferable to enter your own company's details prior to adding a "
                                           "new Purchase Order.  Would you like to do this now ?");
    // The wizard ran: the others are told however it ends.
    cmd.changed(false);

    // The scope lives until the function returns, across the wizard and the questions after it.
    ModalDialogScope modal;
    TOrderWizard wizard(*data, db());
    wizard.Modes.QuoteMode = quote;
    const WizardModes flags = modes(false, false, quote, false);
    {
        // The driver sits in its own block, so it is destroyed before the list is reloaded and the
        // new order selected.
        TOrderWizardDriver driver(host.hostWindow(), wizard);
        driver.setStep(1, step1Factory(host, preset), flags);
        driver.setStep(2, itemsStep(host), flags);
        driver.setStep(3, selectTemplateFactory(), flags);
        driver.setStep(4, summaryStep(host), flags);
        // A run that did not finish returns with nothing selected or offered.
        if (!driver.run())
            return;
    }
    const int sort = App().Settings.SortOrder;
    // The selection is dropped before the reload for quote requests and for the two sorts that put
    // the newest or most overdue order at the top; with other sorts it is kept.
    const bool forget = quote || sort == int(OrderSort::MostRecentEntryAtTop)
        || sort == int(OrderSort::MostOverdueOrderAtTop);
    // Nothing more is offered when the new order is hidden by the tab, a hide item or a search.
    if (!selectNewOrder(host, wizard, forget))
        return;
    // A preset supplier gets only the first-stage offer; otherwise authorisation is asked first.
    if (preset)
        offerFirstStage(host);
    else
        offerAuthorisation(host, quote);
}

} // namespace

void NewOrderClick(OrderCommandHost &host, bool quote)
{
    // An empty chooser makes newOrder ask about the company details and offer authorisation.
    newOrder(host, quote, {});
}

void NewOrderForSupplierClick(OrderCommandHost &host, const std::function<TPresetSupplier()> &chooseSupplier)
{
    // Always a purchase order; the chooser runs only after the guard has begun.
    newOrder(host, false, chooseSupplier);
}

// Like newOrder for a quote request, but step 1 is TfrmAddMultiRFQ and MultiQuoteMode is set both
// on the wizard and on the step modes.
void RequestMultipleQuoteClick(OrderCommandHost &host)
{
    OrderReferenceData *data = host.wizardSetup.referenceData;
    GuardedCommand cmd(host, Right::Add, QLatin1String(Actions::AddQuoteRequest));
    if (!cmd.begun())
        return;
    TOrderTreeController &tree = host.orderTree();
    // Only the Orders tab hides quote requests, so only it is switched to All.
    if (tree.currentTab() == TabOrders)
        tree.showTab(TabAll);
    askForCompanyDetails(host, "It is preferable to enter your own company's details prior to adding a new Quote "
                               "Request.  Would you like to do this now ?");
    // From here the others are told of a change however the wizard ends.
    cmd.changed(false);

    ModalDialogScope modal;
    TOrderWizard wizard(*data, db());
    wizard.Modes.QuoteMode = true;
    wizard.Modes.MultiQuoteMode = true;
    WizardModes flags = modes(false, false, true, false);
    flags.MultiQuoteMode = true;
    {
        TOrderWizardDriver driver(host.hostWindow(), wizard);
        driver.setStep(1,
                       [](QWidget *owner, TOrderWizard &w, const WizardModes &) -> std::unique_ptr<WizardStep> {
                           return std::make_unique<DialogStep<TfrmAddMultiRFQ>>(new TfrmAddMultiRFQ(owner, w));
                       },
                       flags);
        driver.setStep(2, itemsStep(host), flags);
        driver.setStep(3, selectTemplateFactory(), flags);
        driver.setStep(4, summaryStep(host), flags);
        if (!driver.run())
            return;
    }
    // The last request written is selected; no authorisation is offered.
    selectNewOrder(host, wizard, true);
}

void CopyOrderClick(OrderCommandHost &host)
{
    OrderReferenceData *data = host.wizardSetup.referenceData;
    // The add right is checked before the selection, because the guard below begins with
    // Right::None.
    if (!mayAdd(host))
        return;
    const TOrder *selected = RequireSelectedOrder(host);
    if (!selected)
        return;
    // The action text is built from the pointer read before the guard; that pointer is not used
    // after the guard begins.
    GuardedCommand cmd(host, Right::None,
                       selected->Quote ? ActionText(Actions::CopyQuoteRequest, selected->QuoteNumber)
                                       : ActionText(Actions::CopyOrder, selected->PurchaseOrderNo));
    if (!cmd.begun())
        return;
    // The selection is read again here and a vanished one ends the command silently.
    const TOrder *source = host.selectedOrder();
    if (!source)
        return;
    const bool quote = source->Quote;
    const QDateTime now = Clock::now();
    TOrderWizard wizard(*data, db());
    wizard.Modes = modes(true, true, quote, false);
    // Loaded with its second argument false, unlike a conversion; both this call and PrepareCopy
    // get the same timestamp.
    wizard.LoadExistingOrder(*source, false, now);
    wizard.PrepareCopy(now);
    // The list may be read again from here on (the options dialog).
    source = nullptr;
    askForCompanyDetails(host, "It is preferable to enter your own company's details prior to copying.  Would you "
                               "like to do this now ?");
    cmd.changed(false);

    ModalDialogScope modal;
    {
        TOrderWizardDriver driver(host.hostWindow(), wizard);
        driver.setMadeStep(1, loadedStep1(host, wizard));
        // The mode flags differ per step: steps 2 and 3 see ExistingOrder set, the summary does
        // not, e.g. a quote copy's summary gets (false, true, true, false).
        driver.setStep(2, itemsStep(host), modes(true, true, quote, false));
        driver.setStep(3, setupStagesFactory(), modes(true, true, quote, false));
        driver.setStep(4, summaryStep(host), modes(false, true, quote, false));
        if (!driver.run())
            return;
    }
    if (!selectNewOrder(host, wizard, true))
        return;
    // Its first stage is its own authorisation, within the user's limits.
    const TOrder *copy = host.selectedOrder();
    // A copy gets no separate authorisation question; one with an empty chart ends here.
    if (!copy || copy->ProgressChart().count() == 0)
        return;
    if (ShowTaskMessage(text("Would you like to automatically complete the %1 Stage?")
                            .arg(copy->ProgressChart().stage(0).StageTitle),
                        IconWarning, ButtonYes | ButtonNo)
        == mrYes) {
        pause(host.wizardSetup.stageClickDelayMs);
        ClickChartStage(host, 0);
    }
}

void ConvertQuoteToOrderClick(OrderCommandHost &host)
{
    OrderReferenceData *data = host.wizardSetup.referenceData;
    if (!mayAdd(host))
        return;
    const TOrder *selected = RequireSelectedOrder(host);
    if (!selected)
        return;
    // A quick refusal on the pointer from before the guard; the re-read below checks Quote again.
    if (!selected->Quote) {
        ShowInfoMessage(text("You have selected an Order which does not require conversion."));
        return;
    }
    GuardedCommand cmd(host, Right::None, ActionText(Actions::ConvertQuoteToOrder, selected->QuoteNumber));
    if (!cmd.begun())
        return;
    const TOrder *quote = host.selectedOrder();
    if (!quote || !quote->Quote)
        return;
    // A quote request that already carries a purchase order number was converted before; only a
    // Yes makes another order from it.
    if (!quote->PurchaseOrderNo.isEmpty()
        && ShowTaskMessage(text("This Quote Request has already been converted to Purchase Order %1.  Would you like "
                                "to make another Purchase Order from it?")
                               .arg(quote->PurchaseOrderNo),
                           IconQuestion, ButtonYes | ButtonNo)
               != mrYes)
        return;
    const QDateTime now = Clock::now();
    TOrderWizard wizard(*data, db());
    wizard.Modes = modes(true, true, false, true);
    // Loaded with its second argument true, unlike a copy; PrepareConversion also takes the
    // settings.
    wizard.LoadExistingOrder(*quote, true, now);
    wizard.PrepareConversion(now, App().Settings);
    // The key is kept because the pointer is dropped next; after the wizard it tells the new order
    // from the quote and is passed to RecordConversion.
    const int quoteID = quote->OrderID;
    // The tab switch reads the list again.
    quote = nullptr;
    cmd.changed(false);
    TOrderTreeController &tree = host.orderTree();
    // The new purchase order would not be listed under the Quote Requests tab.
    if (tree.currentTab() == TabQuoteRequests)
        tree.showTab(TabAll);
    askForCompanyDetails(host, "It is preferable to enter your own company's details prior to converting a Quote "
                               "Request to a Purchase Order.  Would you like to do this now ?");

    ModalDialogScope modal;
    {
        TOrderWizardDriver driver(host.hostWindow(), wizard);
        driver.setMadeStep(1, loadedStep1(host, wizard));
        driver.setStep(2, itemsStep(host), modes(true, true, false, true));
        // Only step 2 sees ExistingOrder set; steps 3 and 4 get (false, true, false, true).
        driver.setStep(3, selectTemplateFactory(), modes(false, true, false, true));
        driver.setStep(4, summaryStep(host), modes(false, true, false, true));
        if (!driver.run())
            return;
    }
    const TOrder &made = wizard.order();
    // Nothing new written, or the quote's own key came back: no conversion is recorded.
    if (made.OrderID <= 0 || made.OrderID == quoteID)
        return;
    // Records the quote's key against the order just made, stamped with the current time, after
    // the wizard has finished.
    RecordConversion(db(), quoteID, made, Clock::now());
    // Authorisation is offered as for a new purchase order, only when the new order is listed.
    if (selectNewOrder(host, wizard, true))
        offerAuthorisation(host, false);
}

void EditOrderSupplierClick(OrderCommandHost &host)
{
    const TOrder *selected = host.selectedOrder();
    if (!selected)
        return;
    GuardedCommand cmd(host, Right::Edit, ActionText(Actions::EditOrderNumbered, OrderDisplayNumber(*selected)));
    if (!cmd.begun())
        return;
    // Beginning may have read the orders again: take the selection anew.
    const TOrder *order = host.selectedOrder();
    if (!order)
        return;
    // Cancelled orders are refused with the menu path that restores them, as the host names it in
    // the current language.
    if (order->OrderCancelled) {
        ShowInfoMessage(text("You cannot edit orders that have been Cancelled.  Please restore this order first by "
                             "selecting the \"%1\" menu option.")
                            .arg(RestoreOrderMenuPath(host)));
        return;
    }
    // The key is kept before the supplier dialog runs; after it the order is read from the
    // database by that key rather than through the pointer.
    const int orderID = order->OrderID;
    if (!ReferenceDialogs::editSupplier(host.hostWindow(), order->SupplierID))
        return;
    // The order's PDF names the supplier: it is written again, as stored now.
    TOrder stored;
    // The PDF is written only when the order still loads under the same key; a failed read skips
    // it, but the others are still told of the change.
    if (TOrderLoader(db()).LoadOrderByID(orderID, stored) && stored.OrderID == orderID)
        host.orderDocuments().saveOrderPdf(stored);
    cmd.changed();
}

void ManageOrderTemplatesClick(OrderCommandHost &host)
{
    // Only the Administrator right opens the manager, the same form the options dialog opens, with
    // nothing set up beforehand.
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(Actions::ManageTemplates));
    if (!cmd.begun())
        return;
    ShowFormModal<TfrmManageOrderTemplates>(host.hostWindow(), [](TfrmManageOrderTemplates &) {});
}

void EditOrderProgressChartClick(OrderCommandHost &host)
{
    const TOrder *selected = host.selectedOrder();
    if (!selected)
        return;
    GuardedCommand cmd(host, Right::Edit, ActionText(Actions::EditOrderNumbered, OrderDisplayNumber(*selected)));
    if (!cmd.begun())
        return;
    TOrder *order = host.selectedOrder();
    if (!order)
        return;
    if (order->OrderCancelled) {
        ShowInfoMessage(text("You cannot edit orders that have been Cancelled.  Please restore this order first by "
                             "selecting the \"%1\" menu option.")
                            .arg(RestoreOrderMenuPath(host)));
        return;
    }
    // The chart is read on demand from the order's states key and due date; ChartLoaded marks the
    // order in memory so later callers skip this read.
    if (!order->ChartLoaded) {
        order->ChartLoaded = true;
        order->ProgressChart().LoadFromStates(db(), order->MasterStatesID, order->OrderDueDate);
    }
    // The order's chart is only read from here on; edits land in the separate edited chart.
    const int stateID = order->MasterStatesID;
    TGraphicalStateChart edited;
    bool finished = false;
    // The set-up lambda loads the order's chart into the form and, on accept, copies EditChart out
    // while the form still exists.
    ShowFormModal<TfrmEditProcessChart>(host.hostWindow(), [&](TfrmEditProcessChart &form) {
        form.LoadChart(order->ProgressChart());
        QObject::connect(&form, &QDialog::accepted, &form, [&] {
            edited.CopyFrom(form.EditChart);
            finished = true;
        });
    });
    // Cancel leaves finished false and nothing is stored.
    if (!finished)
        return;

    // Stages are positional: a stage the user renamed keeps the completion
    // of its position unless the user clears it.
    TStageProgressReview review;
    // Fills review with Stale stages, reset without asking, and Retitled completed stages, asked
    // about one by one.
    if (!ReviewStageProgress(db(), stateID, edited, review)) {
        ShowInfoMessage(text("An error occurred while saving the Progress Chart."));
        return;
    }
    QList<int> reset = review.Stale;
    // Each renamed completed stage gets its own question; e.g. with Stale {3} and a Yes for stage
    // 5, stages 3 and 5 are reset.
    for (const TRetitledStage &stage : review.Retitled)
        if (ShowTaskMessage(text("The completed Stage \"%1\" is now called \"%2\".  Would you like to clear its "
                                 "completion, so that \"%2\" starts as not completed?")
                                .arg(stage.OldTitle, stage.NewTitle),
                            IconQuestion, ButtonYes | ButtonNo)
            == mrYes)
            reset << stage.Number;

    TransactionScope tx(db());
    // Definitions and resets are written in one transaction; a failure at begin, save or commit
    // shows the message through ShowAfterTransaction and cmd.changed() is skipped.
    if (!tx.begun() || !TGraphicalStateChart::SaveStageDefinitions(db(), edited, stateID, reset) || !tx.commit()) {
        ShowAfterTransaction(db(), text("An error occurred while saving the Progress Chart."));
        return;
    }
    cmd.changed();
}

namespace {

// Which part of a stored order the wizard edits; Items has no step 1 and loads the order straight
// into the wizard.
enum class EditPart { Whole, Basics, Supplier, Items };

// One run of the wizard over a stored order: all four steps, or one part
// with the summary, whose Finish writes the order back over its row in one
// transaction (lines removed, added and changed, the supplier by its
// SupplierID). The selected order is never changed in memory: once written
// it is read again from the database.
void editOrder(OrderCommandHost &host, EditPart part)
{
    OrderReferenceData *data = host.wizardSetup.referenceData;
    const TOrder *selected = host.selectedOrder();
    if (!selected)
        return;
    // A whole edit uses the plain action text; a partial edit names the order's number.
    GuardedCommand cmd(host, Right::Edit,
                       part == EditPart::Whole ? QLatin1String(Actions::EditOrder)
                                               : ActionText(Actions::EditOrderNumbered, OrderDisplayNumber(*selected)));
    if (!cmd.begun())
        return;
    const TOrder *order = host.selectedOrder();
    if (!order)
        return;
    if (order->OrderCancelled) {
        ShowInfoMessage(text("You cannot edit orders that have been Cancelled.  Please restore this order first by "
                             "selecting the \"%1\" menu option.")
                            .arg(RestoreOrderMenuPath(host)));
        return;
    }
    const int orderID = order->OrderID;
    const bool quote = order->Quote;
    // Read before the run, so a written order that lost its authorisation can be reported
    // afterwards.
    const bool wasAuthorised = order->OrderAuthorised;
    const WizardModes flags = modes(true, false, quote, false);
    TOrderWizard wizard(*data, db());
    wizard.Modes = flags;
    // The reference dialogs of step 1 may store suppliers, addresses or
    // codes on the way: the others are told however the run ends.
    cmd.changed(false);

    bool written = false;
    {
        TOrderWizardDriver driver(host.hostWindow(), wizard);
        // Items loads the order into the wizard here; the other parts let the step 1 form load it,
        // either for the supplier or for the basics.
        if (part == EditPart::Items) {
            wizard.LoadExistingOrder(*order, false, Clock::now());
        } else {
            auto *form = new TfrmMainAddAnOrder(host.hostWindow(), wizard, &host.referenceServices());
            if (part == EditPart::Supplier)
                form->PrepareEditSupplier(*order);
            else
                form->PrepareEditBasics(*order);
            driver.setMadeStep(1, std::make_unique<DialogStep<TfrmMainAddAnOrder>>(form));
        }
        // The list may be read again from here on (the reference dialogs).
        order = nullptr;
        // Steps present per part: Whole 1 to 4, Basics and Supplier 1 and 4, Items 2 and 4.
        if (part == EditPart::Whole || part == EditPart::Items)
            driver.setStep(2, itemsStep(host), flags);
        if (part == EditPart::Whole)
            driver.setStep(3, setupStagesFactory(), flags);
        driver.setStep(4, summaryStep(host), flags);
        // Here the modal scope covers only the run, not the refresh and message after it.
        ModalDialogScope modal;
        written = driver.run();
    }
    // The order is refreshed and selected again by its key whether or not the run wrote anything.
    host.refreshOrder(orderID);
    host.orderTree().SelectOrderByID(orderID);
    host.refreshSummaryPanels();
    // Only an order that was authorised, was written and came back unauthorised gets the message.
    if (written && wasAuthorised && !wizard.order().OrderAuthorised)
        ShowInfoMessage(quote ? text("The total of this Quote Request has been raised, so it must be Authorised "
                                     "again.")
                              : text("The total of this Order has been raised, so it must be Authorised again."));
}

} // namespace

void EditOrderClick(OrderCommandHost &host)
{
    editOrder(host, EditPart::Whole);
}

void EditOrderBasicsClick(OrderCommandHost &host)
{
    editOrder(host, EditPart::Basics);
}

void EditOrderSelectSupplierClick(OrderCommandHost &host)
{
    editOrder(host, EditPart::Supplier);
}

void EditOrderItemsClick(OrderCommandHost &host)
{
    editOrder(host, EditPart::Items);
}

void InstallOrderCreationCommands(OrderCommandHost &host)
{
    // Each lambda holds the host by reference, so the host must outlive the bindings; the status
    // commands are installed last.
    host.bindCommand(QStringLiteral("tbiAddOrder"), [&host] { NewOrderClick(host, false); });
    host.bindCommand(QStringLiteral("tbiNewQuote"), [&host] { NewOrderClick(host, true); });
    host.bindCommand(QStringLiteral("tbiRequestMultipleQuote"), [&host] { RequestMultipleQuoteClick(host); });
    host.bindCommand(QStringLiteral("tbiCopyOrder"), [&host] { CopyOrderClick(host); });
    host.bindCommand(QStringLiteral("tbiConvertQuoteToOrder"), [&host] { ConvertQuoteToOrderClick(host); });
    host.bindCommand(QStringLiteral("tbiManageOrderTemplates"), [&host] { ManageOrderTemplatesClick(host); });
    host.bindCommand(QStringLiteral("tbiEditCustomerOrderProgressChart2"), [&host] { EditOrderProgressChartClick(host); });
    host.bindCommand(QStringLiteral("tbiEditOrder"), [&host] { EditOrderClick(host); });
    host.bindCommand(QStringLiteral("tbiCustomer"), [&host] { EditOrderSupplierClick(host); });
    host.bindCommand(QStringLiteral("tbiEditCustomerOrderBasics2"), [&host] { EditOrderBasicsClick(host); });
    host.bindCommand(QStringLiteral("tbiEditCustomerOrderSelectCustomer2"), [&host] { EditOrderSelectSupplierClick(host); });
    host.bindCommand(QStringLiteral("tbiEditCustomerOrderOrderItems2"), [&host] { EditOrderItemsClick(host); });
    InstallOrderStatusCommands(host);
}
