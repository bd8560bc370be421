// The click rules of a progress chart: authorisation, completing and taking
// back stages, the received-items check of a purchase order's last stage and
// the stage e-mail.

#include "progresschart.h"

#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/users/userlist.h"
#include "orders/chartruleshost.h"
#include "orders/orderrecords.h"
#include "orders/orderstatus.h"
#include "platform/clock.h"
#include "platform/messageservice.h"

namespace {

// Every refusal and warning of the click rules goes through here, so each text is translated
// before it is shown as an information message.
void tell(const char *message)
{
    ShowInfoMessage(TranslateText(QString::fromUtf8(message)));
}

} // namespace

// Copies only what a click can change: each stage's completed, current and emailed flags with
// their two dates, in stage order, and the owner order's authorisation and completion fields when
// there is an owner order.
ProgressSnapshot::ProgressSnapshot(const TGraphicalStateChart &chart)
{
    for (const auto &s : chart.Stages)
        stages_.push_back({s->Completed, s->Current, s->Emailed, s->CompletedDate, s->EmailedDate});
    if (const TOrder *o = chart.OwnerOrder) {
        authorised_ = o->OrderAuthorised;
        authorisedBy_ = o->OrderAuthorisedBy;
        authorisedDate_ = o->OrderAuthorisedDate;
        completed_ = o->OrderCompleted;
        completionDate_ = o->OrderCompletionDate;
    }
}

void ProgressSnapshot::restore(TGraphicalStateChart &chart) const
{
    // Stages are put back by position up to the shorter of the snapshot and the chart, so a chart
    // that now has fewer stages is never overrun.
    for (std::size_t i = 0; i < stages_.size() && i < chart.Stages.size(); ++i) {
        TGraphicalState &s = *chart.Stages[i];
        s.Completed = stages_[i].completed;
        s.Current = stages_[i].current;
        s.Emailed = stages_[i].emailed;
        s.CompletedDate = stages_[i].completedDate;
        s.EmailedDate = stages_[i].emailedDate;
    }
    if (TOrder *o = chart.OwnerOrder) {
        o->OrderAuthorised = authorised_;
        o->OrderAuthorisedBy = authorisedBy_;
        o->OrderAuthorisedDate = authorisedDate_;
        o->OrderCompleted = completed_;
        o->OrderCompletionDate = completionDate_;
    }
}

// Returns true when the order is now authorised (in memory: the click's
// write stores it).
bool TGraphicalStateChart::Authorise(int index, ChartRulesHost &host)
{
    // One log-in is offered when nobody is logged in; the name is read again afterwards, so a
    // cancelled log-in ends in the refusal below.
    if (host.loggedInUserName().isEmpty())
        host.logIn();
    const QString userName = host.loggedInUserName();
    if (userName.isEmpty()) {
        tell("You must log in as a User with Authorisation rights before attempting to Authorise.");
        return false;
    }
    const std::optional<ChartUser> user = host.findUser(userName);
    if (!user) {
        tell("An error occurred while trying to lookup the information for the currently logged in User.");
        return false;
    }

    TOrder &order = *OwnerOrder;
    // Administrators skip the level check whatever their level. Level 2 must pass
    // WithinSpendingLimit with its own AuthorisationLevel. Levels 1 and 0, and any value outside
    // the enum (5, say), are refused, the last two as view-only.
    if (!user->Administrator) {
        switch (user->UserLevel) {
        case LevelUnrestricted:
            break;
        case LevelRestrictedSpend:
            if (!WithinSpendingLimit(order.OrderTotal, user->AuthorisationLevel)) {
                tell("You are unable to Authorise Orders/Quotes of this value.  Please contact your Administrator "
                     "for further advice.");
                return false;
            }
            break;
        case LevelAddOnly:
            tell("You can only Add Orders/Quote, not Authorise them.  Please contact your Administrator for "
                 "further advice.");
            return false;
        default:
            tell("You can only View Orders/Quotes, not Authorise them.  Please contact your Administrator for "
                 "further advice.");
            return false;
        }
    }

    // One time stamp serves the order and stage 0, so the authorised date and the stage's
    // completion date match. The stage made current is the one after the clicked index, not the
    // one after stage 0; for a click on stage 0 that is stage 1.
    const QDateTime now = Clock::now();
    order.OrderAuthorised = true;
    order.OrderAuthorisedBy = user->UserID;
    order.OrderAuthorisedDate = now;
    TGraphicalState &auth = stage(0);
    auth.Completed = true;
    auth.CompletedDate = now;
    auth.Current = false;
    if (index + 1 < count())
        stage(index + 1).Current = true;
    Redraw();
    return true;
}

void TGraphicalStateChart::OfferStageEmail(int index, ChartRulesHost &host)
{
    TGraphicalState &s = stage(index);
    // The first stored stage (placing the order or the request) goes out with
    // the order attached unless the user unticks it.
    const int result = host.composeStageEmail(*OwnerOrder, s, StoredStageNumber(index) == 1, s.StageTitle);
    // mrYes sets the flag and stamps the date; mrNo clears the flag but keeps the former
    // EmailedDate; any other result leaves the stage untouched.
    if (result == mrYes) {
        s.Emailed = true;
        s.EmailedDate = Clock::now();
    } else if (result == mrNo) {
        s.Emailed = false;
    }
}

// Returns ApplyClick's result, or 0 without an owner order. The snapshot is taken before the click
// is applied, so a failed write can put the chart and the order back as they were loaded.
int TGraphicalStateChart::ClickStage(const QSqlDatabase &db, int x, int y, ChartRulesHost &host, bool *saved)
{
    // Cleared first, so every early return reports that nothing was written.
    if (saved)
        *saved = false;
    if (!OwnerOrder)
        return 0;
    const ProgressSnapshot before(*this);
    const ClickOutcome click = ApplyClick(db, x, y, host);
    if (!click.changed)
        return click.result;

    Redraw();
    if (!SaveClick(db)) {
        // The screen shows what is stored.
        before.restore(*this);
        Redraw();
        return click.result;
    }
    if (saved)
        *saved = true;
    // The PDF is saved again only after the write succeeded and only for a click that authorised,
    // so the file never shows an authorisation that was not stored.
    if (click.authorised)
        host.saveOrderPdf(*OwnerOrder);
    return click.result;
}

// Takes the first stage whose box, then whose icon, holds the point. out.changed tells ClickStage
// whether to write; out.result is 1 only once the received-items dialog has been shown.
TGraphicalStateChart::ClickOutcome TGraphicalStateChart::ApplyClick(const QSqlDatabase &db, int x, int y,
                                                                    ChartRulesHost &host)
{
    ClickOutcome out;
    const QPoint p(x, y);
    for (int i = 0; i < count(); ++i) {
        if (stage(i).BoxRect.contains(p)) {
            // Nothing can be completed before the order is authorised.
            if (HasAuthorisationStage() && !stage(0).Completed && !stage(i).Completed) {
                // A refused authorisation ends the click with nothing changed; an accepted one
                // goes on, so a single click both authorises and toggles the clicked stage.
                if (!Authorise(i, host))
                    return out;
                out.changed = out.authorised = true;
            }
            // A click on the first box ends here, so that stage is never toggled by this routine.
            if (i == 0)
                return out;

            TOrder &order = *OwnerOrder;
            // A nonzero status means the items are not all received. The check runs when taking
            // the last stage back as well as when completing it, and the status is read again
            // after the dialog because the dialog writes its own changes.
            if (i == count() - 1 && !order.Quote && ReceivedStatus(db) != 0) {
                const RefusedWrites refused(db);
                host.showReceivedItems(order);
                out.result = 1;
                // Another computer changed the order: the user has been told, and
                // the stage stays as it is.
                if (refused.any())
                    return out;
                if (ReceivedStatus(db) != 0) {
                    tell("You have not specified if all the Order Items have been fully received.  Please enter "
                         "this information before attempting to Complete the Order again.");
                    return out;
                }
            }

            const QDateTime now = Clock::now();
            TGraphicalState &s = stage(i);
            // Completing stage 3 of auth, 1, 2, 3, 4 with only 1 done also completes 2 with the
            // same time stamp and makes 4 current; taking 3 back makes 3 current and uncompletes 4
            // onwards.
            s.Completed = !s.Completed;
            if (s.Completed) {
                s.CompletedDate = now;
                s.Current = false;
                if (i + 1 < count())
                    stage(i + 1).Current = true;
                for (int k = 0; k < i; ++k) {
                    TGraphicalState &earlier = stage(k);
                    // Authorisation only ever comes through the rights check above.
                    if (k == 0 && HasAuthorisationStage())
                        continue;
                    if (!earlier.Completed) {
                        earlier.Completed = true;
                        earlier.CompletedDate = now;
                        // As loading the row again would show it.
                        earlier.Current = false;
                    }
                }
            } else {
                // Taking back keeps the later stages' dates: only completions are undone.
                s.Current = true;
                for (int k = i + 1; k < count(); ++k)
                    stage(k).Completed = false;
                if (i + 1 < count())
                    stage(i + 1).Current = false;
            }
            // From two past the clicked stage on, no stage stays current, so after this click only
            // stage i or i+1 can be current.
            for (int k = i + 2; k < count(); ++k)
                stage(k).Current = false;
            out.changed = true;
            // Redrawn before the e-mail offer, so the chart shows the new state while the e-mail
            // dialog is open.
            Redraw();

            // Offered only when the stage has just been completed, asks for an e-mail and has none
            // sent; the e-mail's result goes into the same write, as out.changed is already set.
            if (s.Completed && s.EmailPrompt && !s.Emailed)
                OfferStageEmail(i, host);
            return out;
        }

        if (stage(i).IconRect.contains(p)) {
            TGraphicalState &s = stage(i);
            if (s.Completed && s.Emailed) {
                tell("You have already sent an email to the Supplier for this Order Stage.");
                return out;
            }
            const bool wasEmailed = s.Emailed;
            const QDateTime wasEmailedDate = s.EmailedDate;
            OfferStageEmail(i, host);
            // A write follows only when the dialog changed the flag or the date; a dismissed
            // dialog, or mrNo on a stage never emailed, writes nothing.
            out.changed = s.Emailed != wasEmailed || s.EmailedDate != wasEmailedDate;
            return out;
        }
    }
    return out;
}

void TGraphicalStateChart::UpdateOrderCompletion(const QSqlDatabase &db)
{
    TOrder &order = *OwnerOrder;
    // OrderCompleted follows the stages and the received items on every save, so taking a stage
    // back also takes the order's completion back.
    if (AllStagesComplete(db)) {
        // Completed when it became so, not again on later clicks.
        if (!order.OrderCompleted)
            order.OrderCompletionDate = Clock::now();
        order.OrderCompleted = true;
    } else {
        // The last completion date stays for the record.
        order.OrderCompleted = false;
    }
}

bool TGraphicalStateChart::SaveClick(const QSqlDatabase &db)
{
    // The progress and the order status are written inside this one scope; any step that returns
    // false ends the function before the commit.
    TransactionScope tx(db);
    if (!tx.begun()) {
        ShowAfterTransaction(db, TranslateText(QStringLiteral("An error occurred while saving the Progress Chart.")));
        return false;
    }
    // Each step tells the user what failed.
    if (!SaveProgress(db))
        return false;
    // Worked out after the progress write and before the status write, so the stored
    // OrderCompleted and its date come from the stage flags this click just set.
    UpdateOrderCompletion(db);
    if (!SaveOrderStatus(*OwnerOrder, db, OwnerOrder->OrderCancelled))
        return false;
    if (!tx.commit()) {
        ShowAfterTransaction(db, TranslateText(QStringLiteral("An error occurred while saving the Progress Chart.")));
        return false;
    }
    return true;
}

bool TGraphicalStateChart::AllStagesComplete(const QSqlDatabase &db) const
{
    // Stages with an empty title are not counted, while the authorisation stage is. An order, but
    // not a quote or a chart without an owner order, also needs every item received.
    for (const auto &s : Stages)
        if (!s->StageTitle.isEmpty() && !s->Completed)
            return false;
    if (OwnerOrder && !OwnerOrder->Quote)
        return ReceivedStatus(db) == 0;
    return true;
}
