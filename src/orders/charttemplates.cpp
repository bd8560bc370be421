/*
 * Handles the OrderTemplates rows behind the progress-chart templates. It adds the two default
 * templates, reads template rows and turns them into list text or simple HTML cells, and deletes a
 * template unless it is the last of its kind. Both readers select TemplateColumns and map each
 * result row through templateRowFrom, so the column list and the field mapping must change
 * together. Adding and deleting each run inside a TransactionScope and report failures with
 * ShowAfterTransaction. DeleteOrderTemplate runs OnlyTemplateOfItsKind inside its own transaction
 * before it deletes.
 */
#include "charttemplates.h"

#include "core/appglobals.h"
#include "core/database/dbvalues.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/textcontrast.h"
#include "platform/apppaths.h"
#include "progresschart.h"

#include <QFileInfo>
#include <QSqlError>

// Returns empty when no app-data folder is set, or when the case-insensitive lookup does not give
// a regular file. The result is accepted only after QFileInfo confirms it is a file.
QString DefaultStagesFile()
{
    const QString folder = App().AppDataFolder;
    if (folder.isEmpty())
        return {};
    const QString path = AppPaths::findFileNoCase(folder, QLatin1String(DefaultStagesFileName));
    return QFileInfo(path).isFile() ? path : QString();
}

bool AddDefaultChartTemplates(const QSqlDatabase &db, const QString &stagesFile)
{
    TransactionScope tx(db);
    // If the transaction cannot begin, nothing is saved; the user sees the update error and the
    // caller gets false.
    if (!tx.begun()) {
        ShowAfterTransaction(db, TranslateText(QStringLiteral("An error occurred while updating the Template.")));
        return false;
    }
    struct Kind {
        bool isQuote;
        const char *name;
    };
    // The purchase-order template is saved first, then the quote-request one. isQuote picks both
    // the default stages that are loaded and the kind the row is saved as. If either save fails,
    // the function returns before commit.
    for (const Kind kind : {Kind{false, "Purchase Order Template"}, Kind{true, "Quote Request Template"}}) {
        TGraphicalStateChart chart;
        chart.LoadDefaultStages(stagesFile, kind.isQuote);
        // Named in the language chosen by then, like the stages; from there
        // on the name is the user's own text.
        // SaveAsTemplate reports its own failure.
        if (!chart.SaveAsTemplate(db, 0, true, TranslateText(kind.name), true, kind.isQuote))
            return false;
    }
    // Commit is reached only after both templates saved; a failed commit is reported like a failed
    // begin.
    if (!tx.commit()) {
        ShowAfterTransaction(db, TranslateText(QStringLiteral("An error occurred while updating the Template.")));
        return false;
    }
    return true;
}

// Uses whatever DefaultStagesFile finds; an empty path leaves the stage choice to
// LoadDefaultStages.
bool AddDefaultChartTemplates(const QSqlDatabase &db)
{
    return AddDefaultChartTemplates(db, DefaultStagesFile());
}

namespace {

// Reads columns by name, so the query must have selected every column in TemplateColumns.
TOrderTemplateRow templateRowFrom(const Query &q)
{
    TOrderTemplateRow row;
    row.OrderTemplatesID = int(q.integer(QStringLiteral("OrderTemplatesID")));
    row.Name = q.text(QStringLiteral("OrderTemplateName"));
    row.QuoteTemplate = q.flag(QStringLiteral("QuoteTemplate"));
    row.OrderTemplateDefault = q.flag(QStringLiteral("OrderTemplateDefault"));
    row.QuoteTemplateDefault = q.flag(QStringLiteral("QuoteTemplateDefault"));
    return row;
}

const QString TemplateColumns = QStringLiteral(
    "OrderTemplatesID, OrderTemplateName, QuoteTemplate, OrderTemplateDefault, QuoteTemplateDefault");

} // namespace

bool ReadOrderTemplates(const QString &filter, QList<TOrderTemplateRow> &rows, const QSqlDatabase &db)
{
    rows.clear();
    // The filter is matched here rather than with LIKE: what the user types
    // means only itself, and letters match without regard to case beyond
    // ASCII. Quote-request templates are listed first.
    const QString wanted = cutText(filter, 254);
    // QuoteTemplate desc puts quote templates (non-zero) before purchase-order ones. The ID breaks
    // ties between equal names, so the list order stays the same from one read to the next.
    Query q(db, QStringLiteral("select %1 from OrderTemplates order by QuoteTemplate desc, OrderTemplateName, "
                               "OrderTemplatesID")
                    .arg(TemplateColumns));
    if (!q.exec())
        return false;
    while (q.next()) {
        TOrderTemplateRow row = templateRowFrom(q);
        // Rows are filtered in C++ after the read, so every template row is fetched whatever the
        // filter is.
        if (row.Name.startsWith(wanted, Qt::CaseInsensitive))
            rows << row;
    }
    // A failure while stepping through results shows up only in lastError. Any rows collected so
    // far are dropped so the caller never gets a partial list.
    if (q.lastError().type() != QSqlError::NoError) {
        rows.clear();
        return false;
    }
    return true;
}

bool ReadOrderTemplatesOfKind(bool quote, QList<TOrderTemplateRow> &rows, const QSqlDatabase &db)
{
    rows.clear();
    // The kind condition is one of two fixed literals, so no caller text reaches the SQL. Any
    // non-zero QuoteTemplate counts as a quote template.
    Query q(db, QStringLiteral("select %1 from OrderTemplates where %2 order by OrderTemplatesID")
                    .arg(TemplateColumns, quote ? QStringLiteral("QuoteTemplate <> 0") : QStringLiteral("QuoteTemplate = 0")));
    if (!q.exec())
        return false;
    while (q.next())
        rows << templateRowFrom(q);
    if (q.lastError().type() != QSqlError::NoError) {
        rows.clear();
        return false;
    }
    return true;
}

QString TemplateChoiceText(const TOrderTemplateRow &row)
{
    // For example, a default template named "Standard" gives "Standard (Default Template)", with
    // the suffix translated.
    return row.isDefault() ? row.Name + QLatin1Char(' ') + TranslateText(QStringLiteral("(Default Template)"))
                           : row.Name;
}

QString TemplateKindCell(const TOrderTemplateRow &row)
{
    // Quote templates use the attention colour from MarkupColour; purchase-order templates use
    // blue. A line break comes before the kind label.
    const QString kind = row.QuoteTemplate
        ? QStringLiteral("<html><font color=\"%1\"><br>").arg(MarkupColour(AttentionTextColour))
            + TranslateText(QStringLiteral("Quote Request Template"))
        : QStringLiteral("<html><font color=\"blue\"><br>") + TranslateText(QStringLiteral("Purchase Order Template"));
    // A default template gets a third, bold "(Default)" line. Both branches close the font tag
    // opened above.
    return kind
        + (row.isDefault() ? QStringLiteral("<br><strong>") + TranslateText(QStringLiteral("(Default)"))
                                 + QStringLiteral("</strong></font>")
                           : QStringLiteral("</font>"));
}

QString TemplateNameCell(const TOrderTemplateRow &row)
{
    // Escaping makes any markup in a user's template name show as plain text.
    return QStringLiteral("<html>") + row.Name.toHtmlEscaped();
}

bool OnlyTemplateOfItsKind(int templateID, const QSqlDatabase &db, bool *failed)
{
    // Set to true up front and cleared only after both reads succeed, so every early return
    // reports a failure.
    if (failed)
        *failed = true;
    Query kind(db, QStringLiteral("select QuoteTemplate from OrderTemplates where OrderTemplatesID = :p_id"));
    kind.bind(QStringLiteral(":p_id"), templateID);
    // An unknown ID returns no row and ends here with false and *failed still true.
    if (!kind.first())
        return false;
    const bool quote = kind.flag(QStringLiteral("QuoteTemplate"));
    // Releases the first query before the count query runs on the same connection.
    kind.finish();
    // Counted over the whole table, never over a filtered list: new orders
    // of each kind need a template of their kind.
    Query others(db, QStringLiteral("select count(*) as n from OrderTemplates where OrderTemplatesID <> :p_id and %1")
                         .arg(quote ? QStringLiteral("QuoteTemplate <> 0") : QStringLiteral("QuoteTemplate = 0")));
    others.bind(QStringLiteral(":p_id"), templateID);
    if (!others.first())
        return false;
    if (failed)
        *failed = false;
    // Two purchase-order templates: asking about one counts 1 other, so the answer is false and
    // deletion may go ahead.
    return others.integer(QStringLiteral("n")) == 0;
}

TemplateDeletion DeleteOrderTemplate(int templateID, const QSqlDatabase &db)
{
    // Every failure path uses this to show one message and return Failed.
    auto failed = [&db] {
        ShowAfterTransaction(db, TranslateText(QStringLiteral("An error occurred while deleting the Template")));
        return TemplateDeletion::Failed;
    };
    TransactionScope tx(db);
    if (!tx.begun())
        return failed();
    bool unknown = false;
    // The last of its kind returns before any delete or commit.
    if (OnlyTemplateOfItsKind(templateID, db, &unknown))
        return TemplateDeletion::LastOfKind;
    // Tells "not the last" apart from "could not tell". An unknown ID ends here as Failed, before
    // any delete.
    if (unknown)
        return failed();
    Query del(db, QStringLiteral("delete from OrderTemplates where OrderTemplatesID = :P_OrderTemplatesID"));
    del.bind(QStringLiteral(":P_OrderTemplatesID"), templateID);
    // Commits only after the delete ran; a failed delete or commit is reported the same way.
    if (!del.exec() || !tx.commit())
        return failed();
    return TemplateDeletion::Deleted;
}
