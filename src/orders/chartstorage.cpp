// Reading and writing progress charts: States rows (an order's or an item's
// chart with its progress) and OrderTemplates rows (stage definitions only).

#include "progresschart.h"

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "orderrecords.h"
#include "platform/clock.h"

namespace {

// Builds a States or OrderTemplates column name from a stage number and suffix, e.g. col(3,
// "EmailText") gives "State3EmailText".
QString col(int n, const char *suffix)
{
    return QStringLiteral("State%1%2").arg(n).arg(QLatin1String(suffix));
}

// Told once the transaction, the caller's as well, has ended.
void report(const QSqlDatabase &db, const char *message)
{
    ShowAfterTransaction(db, TranslateText(QString::fromUtf8(message)));
}

// The stored stages of a chart in stored order (the authorisation stage is
// not stored), up to the seventh; the chart ends at its first empty title.
QList<const TGraphicalState *> storedDefinitions(const TGraphicalStateChart &chart)
{
    QList<const TGraphicalState *> stages;
    // The limit counts collected stages, not chart indexes, so an authorisation stage does not use
    // up one of the stored places.
    for (int k = chart.HasAuthorisationStage() ? 1 : 0; k < chart.count() && stages.size() < MaxStoredStages; ++k) {
        const TGraphicalState &s = chart.stage(k);
        if (s.StageTitle.isEmpty())
            break;
        stages << &s;
    }
    return stages;
}

} // namespace

// Returns whether the query ran, not whether a row was found: a missing row still gives true, with
// only the authorisation stage when there is an owner order.
bool TGraphicalStateChart::LoadFromStates(const QSqlDatabase &db, int stateID, const QDateTime &dueDate)
{
    ClearStages();
    StateID = stateID;

    Query q(db, QStringLiteral("select * from States where StateID = :p_s"));
    q.bind(QStringLiteral(":p_s"), stateID);
    const bool read = q.exec();
    const bool hasRow = read && q.next();

    if (OwnerOrder) {
        const TOrder &o = *OwnerOrder;
        // The authorisation stage is built from the order, not from the row: it never prompts for
        // an e-mail, is never overdue, and its completion date is the order's authorised date.
        AddState(TranslateText(o.Quote ? QuoteAuthorisedTitle : OrderAuthorisedTitle), o.OrderAuthorised,
                 false, false, false, true, QString(), QDateTime(), o.OrderAuthorisedDate)
            .IsAuthorisation = true;
    }

    if (hasRow) {
        // "No date" is never overdue.
        const bool overdue = dueDate.isValid() && Clock::now() > dueDate;
        bool previousCompleted = false;
        for (int n = 1; n <= MaxStoredStages; ++n) {
            const QString title = q.text(col(n, "Text"));
            if (title.isEmpty())
                break;
            const bool completed = q.flag(col(n, "Completed"));
            // A stage is current when it is not completed and is the first or follows a completed
            // one: flags 1, 0, 1, 0 make stages 2 and 4 current. Every stage gets the same overdue
            // flag.
            AddState(title, completed, q.flag(col(n, "EmailPrompt")), q.flag(col(n, "Emailed")), overdue,
                     !completed && (n == 1 || previousCompleted), q.text(col(n, "EmailText")),
                     q.date(col(n, "EmailedDate")), q.date(col(n, "CompletedDate")));
            previousCompleted = completed;
        }
    }
    // The last stage, whether stored or the authorisation stage alone, is marked as the chart's
    // end.
    if (!Stages.empty())
        Stages.back()->IsLast = true;
    return read;
}

bool TGraphicalStateChart::LoadFromTemplate(const QSqlDatabase &db, int templateID)
{
    ClearStages();
    // A template has no States row, so StateID is -1; its stages load pending and without dates,
    // the first current, and no authorisation stage is added.
    StateID = -1;

    Query q(db, QStringLiteral("select * from OrderTemplates where OrderTemplatesID = :p_OrderTemplatesID"));
    q.bind(QStringLiteral(":p_OrderTemplatesID"), templateID);
    const bool read = q.exec();
    if (read && q.next()) {
        for (int n = 1; n <= MaxStoredStages; ++n) {
            const QString title = q.text(col(n, "Text"));
            if (title.isEmpty())
                break;
            AddState(title, false, q.flag(col(n, "EmailPrompt")), false, false, n == 1, q.text(col(n, "EmailText")),
                     QDateTime(), QDateTime());
        }
    }
    if (!Stages.empty())
        Stages.back()->IsLast = true;
    return read;
}

bool TGraphicalStateChart::SaveStageProgress(const QSqlDatabase &db, const TGraphicalState &stage, int n)
{
    // Stage numbers outside 1 to MaxStoredStages are refused before any query, as they would name
    // columns that do not exist.
    if (n < 1 || n > MaxStoredStages)
        return false;
    // Column names come from the stage number alone; the values are bound.
    Query q(db, QStringLiteral("update States set %1 = :completed, %2 = :completedDate, %3 = :emailed, "
                               "%4 = :emailedDate where StateID = :P_StateID")
                    .arg(col(n, "Completed"), col(n, "CompletedDate"), col(n, "Emailed"), col(n, "EmailedDate")));
    q.bind(QStringLiteral(":completed"), stage.Completed)
        .bind(QStringLiteral(":completedDate"), stage.CompletedDate)
        .bind(QStringLiteral(":emailed"), stage.Emailed)
        .bind(QStringLiteral(":emailedDate"), stage.EmailedDate)
        .bind(QStringLiteral(":P_StateID"), StateID);
    // The row is gone when another computer deleted the order meanwhile.
    return q.execOne();
}

bool TGraphicalStateChart::SaveProgress(const QSqlDatabase &db)
{
    TransactionScope tx(db);
    if (!tx.begun()) {
        report(db, "An error occurred while saving the Progress Chart.");
        return false;
    }

    // The authorisation columns are written only when the chart has both an owner order and an
    // authorisation stage; otherwise chart index 0 is itself a stored stage.
    const bool withAuthorisation = OwnerOrder && HasAuthorisationStage();
    if (withAuthorisation) {
        const TOrder &o = *OwnerOrder;
        Query q(db, QStringLiteral("update SupplierOrders set OrderAuthorised = :p_OrderAuthorised, "
                                   "OrderAuthorisedBy = :p_OrderAuthorisedBy, "
                                   "OrderAuthorisedDate = :p_OrderAuthorisedDate where OrderID = :p_oid"));
        q.bind(QStringLiteral(":p_OrderAuthorised"), o.OrderAuthorised)
            .bind(QStringLiteral(":p_OrderAuthorisedBy"), o.OrderAuthorisedBy)
            .bind(QStringLiteral(":p_OrderAuthorisedDate"), o.OrderAuthorisedDate)
            .bind(QStringLiteral(":p_oid"), o.OrderID);
        if (!q.execOne()) {
            report(db, "Unable to update Authorisation details.");
            return false;
        }
    }

    // Each chart index is mapped to its stored number; the loop stops at the first number past
    // MaxStoredStages, so stages beyond it are never written.
    for (int k = withAuthorisation ? 1 : 0; k < count(); ++k) {
        const int n = StoredStageNumber(k);
        if (n > MaxStoredStages)
            break;
        // A failure is reported and ends the function before the commit, so the stages written
        // before it are not committed by this scope.
        if (!SaveStageProgress(db, stage(k), n)) {
            report(db, "An error occurred while saving the Progress Chart.");
            return false;
        }
    }

    if (!tx.commit()) {
        report(db, "An error occurred while saving the Progress Chart.");
        return false;
    }
    return true;
}

bool TGraphicalStateChart::SaveStageDefinitions(const QSqlDatabase &db, const TGraphicalStateChart &chart,
                                                int stateID, const QList<int> &resetProgress)
{
    // A stateID of 0 or less means there is no States row to update; this counts as success with
    // nothing written.
    if (stateID <= 0)
        return true;
    const QList<const TGraphicalState *> stages = storedDefinitions(chart);

    // Every group is written: those after the chart's end empty and without
    // progress, so that no stage written earlier comes back when the chart
    // grows again.
    QStringList sets;
    for (int n = 1; n <= MaxStoredStages; ++n) {
        sets << QStringLiteral("%1 = :t%2, %3 = :e%2, %4 = :p%2")
                    .arg(col(n, "Text"))
                    .arg(n)
                    .arg(col(n, "EmailText"), col(n, "EmailPrompt"));
        // With three stored stages and resetProgress {2}, groups 1 to MaxStoredStages get title,
        // e-mail text and prompt, while groups 2 and 4 onwards also lose their progress.
        if (n > stages.size() || resetProgress.contains(n))
            sets << QStringLiteral("%1 = 0, %2 = NULL, %3 = 0, %4 = NULL")
                        .arg(col(n, "Completed"), col(n, "CompletedDate"), col(n, "Emailed"), col(n, "EmailedDate"));
    }
    Query q(db, QStringLiteral("update States set ") + sets.join(QStringLiteral(", "))
                    + QStringLiteral(" where StateID = :p_sid"));
    // Both loops run over every stored number, so each placeholder the SQL names has a bound
    // value.
    for (int n = 1; n <= MaxStoredStages; ++n) {
        const TGraphicalState *s = n <= stages.size() ? stages.at(n - 1) : nullptr;
        q.bind(QStringLiteral(":t%1").arg(n), s ? s->StageTitle : QString())
            .bind(QStringLiteral(":e%1").arg(n), s ? s->EmailText : QString())
            .bind(QStringLiteral(":p%1").arg(n), s && s->EmailPrompt);
    }
    q.bind(QStringLiteral(":p_sid"), stateID);
    return q.execOne();
}

bool TGraphicalStateChart::SaveAsTemplate(const QSqlDatabase &db, int templateID, bool setDefault,
                                          const QString &name, bool insert, bool isQuote, int *newTemplateID) const
{
    // An update needs a real template ID; an insert ignores templateID.
    if (templateID <= 0 && !insert)
        return false;

    TransactionScope tx(db);
    if (!tx.begun()) {
        report(db, "An error occurred while updating the Template.");
        return false;
    }

    // Clearing runs inside the same transaction as the write below, so when a later step fails the
    // function returns before the commit.
    if (setDefault) {
        // One default per kind: clear the flag everywhere before setting it here.
        Query clear(db, isQuote ? QStringLiteral("update OrderTemplates set QuoteTemplateDefault = 0 "
                                                 "where OrderTemplatesID >= 0")
                                : QStringLiteral("update OrderTemplates set OrderTemplateDefault = 0 "
                                                 "where OrderTemplatesID >= 0"));
        if (!clear.exec()) {
            report(db, "An error occurred while updating the Template.");
            return false;
        }
    }

    // The update below runs through exec, which does not report a missing row, so the template's
    // existence is checked first.
    if (!insert) {
        Query exists(db, QStringLiteral("select OrderTemplatesID from OrderTemplates where OrderTemplatesID = :p_sid"));
        exists.bind(QStringLiteral(":p_sid"), templateID);
        if (!exists.first()) {
            report(db, "An error occurred while updating the Template.");
            return false;
        }
    }

    // Every group is written, those after the chart's end empty: an updated
    // template never keeps stages of its former self.
    const QList<const TGraphicalState *> stages = storedDefinitions(*this);
    // With MaxStoredStages stages, 4 + 3 × MaxStoredStages columns, each with its own :vN
    // placeholder in the same position.
    QStringList columns = {QStringLiteral("OrderTemplateName"), QStringLiteral("QuoteTemplate"),
                           QStringLiteral("QuoteTemplateDefault"), QStringLiteral("OrderTemplateDefault")};
    for (int k = 1; k <= MaxStoredStages; ++k)
        columns << col(k, "Text") << col(k, "EmailText") << col(k, "EmailPrompt");

    QStringList params;
    for (int i = 0; i < columns.size(); ++i)
        params << QStringLiteral(":v%1").arg(i);

    QString sql;
    if (insert) {
        sql = QStringLiteral("insert into OrderTemplates (") + columns.join(QStringLiteral(", "))
            + QStringLiteral(") values (") + params.join(QStringLiteral(", ")) + QStringLiteral(")");
    } else {
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i)
            sets << columns[i] + QStringLiteral(" = ") + params[i];
        sql = QStringLiteral("update OrderTemplates set ") + sets.join(QStringLiteral(", "))
            + QStringLiteral(" where OrderTemplatesID = :p_sid");
    }

    Query q(db, sql);
    int next = 0;
    // Placeholders are handed out in column order, so the binds below must stay in the order of
    // columns: name, the quote flag, the two default flags, then each stage's text, e-mail text
    // and prompt.
    auto param = [&] { return params[next++]; };
    q.bind(param(), name);
    q.bind(param(), isQuote);
    q.bind(param(), isQuote && setDefault);
    q.bind(param(), !isQuote && setDefault);
    for (int k = 1; k <= MaxStoredStages; ++k) {
        const TGraphicalState *s = k <= stages.size() ? stages.at(k - 1) : nullptr;
        q.bind(param(), s ? s->StageTitle : QString());
        q.bind(param(), s ? s->EmailText : QString());
        q.bind(param(), s && s->EmailPrompt);
    }
    if (!insert)
        q.bind(QStringLiteral(":p_sid"), templateID);
    if (!q.exec()) {
        report(db, "An error occurred while updating the Template.");
        return false;
    }
    // The new ID is read before the commit, while the insert's query is still at hand; it is
    // handed back only after the commit succeeds.
    const int id = insert ? int(q.lastInsertId()) : templateID;
    if (!tx.commit()) {
        report(db, "An error occurred while updating the Template.");
        return false;
    }
    if (newTemplateID)
        *newTemplateID = id;
    return true;
}

int TGraphicalStateChart::ReceivedStatus(const QSqlDatabase &db) const
{
    // Without an owner order, or when the query fails, 2 is returned, so both cases block
    // completion wherever a nonzero status does.
    if (!OwnerOrder)
        return 2;
    // Read afresh: the received-items dialog may just have changed the lines.
    // The quantities decide, as they do for the loaded lines.
    Query q(db, QStringLiteral("select ItemQuantityReceived, Quantity from OrderItems "
                               "where CustomerOrdersID = :P_OrderID"));
    q.bind(QStringLiteral(":P_OrderID"), OwnerOrder->OrderID);
    if (!q.exec())
        return 2;
    ReceiptTally tally;
    while (q.next())
        tally.add(q.number(QStringLiteral("ItemQuantityReceived")), q.number(QStringLiteral("Quantity")));
    return tally.status();
}
