/*
 * Numbers the quote requests of a multiple-quote run and checks their numbers before Next.
 * NumberQuoteRequests writes every number from one base formatted from the prefix and counter.
 * QuoteRequestsProblem walks the list in order and returns the first message it finds. It checks
 * each request for an empty number, then for a number already given earlier in the list, then for
 * a number a stored quote request already uses.
 */
#include "orders/multiquote.h"

#include "core/database/query.h"
#include "core/ponumbers.h"
#include "core/translation.h"

#include <QHash>

void NumberQuoteRequests(QList<TQuoteRequestTarget> &requests, const QString &prefix, int nextNumber)
{
    const QString base = FormatOrderNumber(prefix, nextNumber);
    for (int i = 0; i < requests.size(); ++i)
        requests[i].QuoteNumber = requests.size() == 1 ? base : base + QLatin1Char('-') + QString::number(i + 1);
}

QString QuoteRequestsProblem(const QSqlDatabase &db, const QList<TQuoteRequestTarget> &requests)
{
    // Numbers are compared as the database compares them: without regard to case.
    QHash<QString, int> typed;
    for (const TQuoteRequestTarget &r : requests) {
        const QString number = r.QuoteNumber.trimmed();
        if (number.isEmpty())
            return TranslateText("Please enter a valid Quote Request No. for Supplier: %1").arg(r.SupplierText);
        // The case-folded form is the key, so "q-1" typed after "Q-1" counts as the same number;
        // only the keys matter.
        if (typed.contains(number.toCaseFolded()))
            return TranslateText("The Quote Request No. %1 is given to more than one Supplier.  Please enter a different "
                                 "Quote Request No. for Supplier: %2")
                .arg(number, r.SupplierText);
        typed.insert(number.toCaseFolded(), 1);
        // Only rows with Quote <> 0 count, so a purchase order that shares the number passes. The
        // trimmed number is what gets compared.
        Query q(db, QStringLiteral("select OrderCreationDate from SupplierOrders where QuoteNumber = :p_internal and "
                                   "Quote <> 0"));
        q.bind(QStringLiteral(":p_internal"), number);
        // A failed read stops the check with its own message; the requests do not pass by default.
        if (!q.exec())
            return TranslateText("The Quote Requests could not be read.");
        if (q.next())
            return TranslateText("PROGRAM_NAME has detected that the Quote Request No. you have entered for Supplier: %1 has "
                                 "been used for another Quote Request.  Please enter a different Quote Request Number, "
                                 "or if \"Automatically generate Quote Request Numbers\" is enabled you should select a "
                                 "different starting number in Tools in the Options menu.")
                .arg(r.SupplierText);
    }
    return QString();
}
