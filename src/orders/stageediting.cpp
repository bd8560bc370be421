/*
 * Applies the stage editor's rules to a progress chart: how many stages it shows, how they are
 * closed off when the editor is left, where merge-field placeholders go in an e-mail text, and
 * what writing the edited titles would do to progress already stored. The first two change the
 * chart in place; ReviewStageProgress only reads the States row and reports.
 */
#include "stageediting.h"

#include "core/database/query.h"
#include "progresschart.h"

void SetStageCount(TGraphicalStateChart &chart, int count)
{
    // Clamped to 1..MaxEditorStages, so 0 becomes 1 and 9 becomes 7; stages are only ever appended
    // here, never removed.
    count = qBound(1, count, MaxEditorStages);
    while (chart.count() < count)
        chart.AddState(QString(), false, true, false, false, true, QString(), QDateTime(), QDateTime());
    chart.MaxStates = count;
}

void EndStagesAt(TGraphicalStateChart &chart, int count)
{
    // A negative count starts at 0, so every stage is cleared.
    for (int i = qMax(0, count); i < chart.count(); ++i) {
        TGraphicalState &s = chart.stage(i);
        s.StageTitle.clear();
        s.EmailText.clear();
        s.TitleLines.clear();
    }
}

const std::array<TMergeField, 5> &CustomerMergeFields()
{
    static const std::array<TMergeField, 5> fields = {{
        {"miTitle", "Title (e.g. Mr., or Dr.)", "[TITLE]"},
        {"miFirstName", "First Name", "[FIRST_NAME]"},
        {"miLastName", "Last Name", "[LAST_NAME]"},
        {"miFullName", "Sales Contact", "[SALES_CONTACT]"},
        {"miAccountNumber", "Account Number", "[ACCOUNT_NUMBER]"},
    }};
    return fields;
}

const std::array<TMergeField, 3> &OrderMergeFields()
{
    static const std::array<TMergeField, 3> fields = {{
        {"miOrderDueDate", "Required Delivery Date", "[REQUIRED_DELIVERY_DATE]"},
        {"miPurchaseOrderNo", "Purchase Order No.", "[PURCHASE_ORDER_NO]"},
        {"miQuoteRequestNo", "Quote Request No.", "[QUOTE_REQUEST_NO]"},
    }};
    return fields;
}

int InsertMergeField(QString &text, int caret, const QString &placeholder)
{
    // A caret past the end is clamped: in a 5-character text, caret 99 inserts at 5 and returns 5
    // plus the placeholder's length.
    caret = qBound(0, caret, int(text.size()));
    text.insert(caret, placeholder);
    return caret + int(placeholder.size());
}

bool ReviewStageProgress(const QSqlDatabase &db, int stateID, const TGraphicalStateChart &chart,
                         TStageProgressReview &review)
{
    review = TStageProgressReview();
    Query q(db, QStringLiteral("select * from States where StateID = :p_sid"));
    q.bind(QStringLiteral(":p_sid"), stateID);
    if (!q.exec())
        return false;
    // With no States row nothing is stored, so the empty review stands and the call succeeds.
    if (!q.next())
        return true;
    // With an authorisation stage, chart index 0 has no stored group, so stored stage n is chart
    // index n; without one, it is index n - 1.
    const bool skipFirst = chart.HasAuthorisationStage();
    bool storedEnded = false;
    for (int n = 1; n <= MaxStoredStages; ++n) {
        const int index = skipFirst ? n : n - 1;
        if (index >= chart.count())
            break;
        const QString now = chart.stage(index).StageTitle;
        if (now.isEmpty())
            break;
        const QString was = q.text(QStringLiteral("State%1Text").arg(n));
        // Once a stored title is empty the stored chart has ended, so every later stage with
        // progress counts as stale, whatever its title.
        storedEnded = storedEnded || was.isEmpty();
        const bool progress = q.flag(QStringLiteral("State%1Completed").arg(n))
            || q.flag(QStringLiteral("State%1Emailed").arg(n));
        if (!progress)
            continue;
        if (storedEnded)
            review.Stale << n;
        else if (was != now)
            review.Retitled << TRetitledStage{n, was, now};
    }
    return true;
}
