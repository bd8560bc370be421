/*
 * Fills dbKavelund with a made-up catalogue inside one TransactionScope: suppliers go in through
 * one prepared insert bound again for each row, then a default order unit and currency, then
 * products drawn against the suppliers, and then the transaction commits. A fixed seed makes the
 * random picks the same on every run, so the timings compare like with like. Any failed supplier
 * or product insert returns false before the commit.
 */
#pragma once

// The generated supplier and product catalogue the catalogue benchmarks
// share: many suppliers with their addresses and products (one in a
// hundred of a supplier that no longer exists), a default order unit and a
// default currency, written to dbKavelund in one transaction.

#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"

#include <QRandomGenerator>
#include <QString>

#include <iterator>

namespace BenchCatalogue {

// Words for names and descriptions; Hex among them is what the benches' H, He and Hex n searches
// match.
inline const char *const Words[] = {"Hex", "Copier", "Steel", "Washer", "Cable", "Drill", "Paper", "Toner", "Bolt",
                                   "Spanner", "Glove", "Ladder", "Valve", "Pipe", "Lamp", "Screw"};
inline const char *const Towns[] = {"Leeds", "Ghent", "Lyon", "Porto", "Bergen", "Turin", "Graz", "Cork"};

inline bool generate(int suppliers, int products)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    QRandomGenerator rnd(20260301);
    {
        Query q(db, QStringLiteral("insert into Customers (CompanyName, SalesContact, AccountNumber, EmailAddress,"
                                   " Address1, City, PostalCode, Country, WorkPhone, FaxNumber, WebSite, Discount)"
                                   " values (:name, :contact, :account, :mail, :a1, :city, :pc, :country, :tel, :fax,"
                                   " :web, :discount)"));
        // Supplier i gets account ACC-00042 when i is 42, and a discount of (i % 10) / 2, from 0
        // to 4.5: i 7 gives 3.5.
        for (int i = 1; i <= suppliers; ++i) {
            const QString word = QLatin1String(Words[rnd.bounded(int(std::size(Words)))]);
            q.bind(":name", QStringLiteral("%1 Supplies %2 Ltd").arg(word).arg(i));
            q.bind(":contact", QStringLiteral("Contact %1").arg(i));
            q.bind(":account", QStringLiteral("ACC-%1").arg(i, 5, 10, QLatin1Char('0')));
            q.bind(":mail", QStringLiteral("sales%1@example.com").arg(i));
            q.bind(":a1", QStringLiteral("%1 Mill Lane").arg(1 + i % 200));
            q.bind(":city", QString::fromLatin1(Towns[i % int(std::size(Towns))]));
            q.bind(":pc", QStringLiteral("PC%1").arg(i % 97)).bind(":country", QStringLiteral("UK"));
            q.bind(":tel", QStringLiteral("0113 555 %1").arg(i, 4, 10, QLatin1Char('0')));
            q.bind(":fax", QStringLiteral("0113 556 %1").arg(i, 4, 10, QLatin1Char('0')));
            q.bind(":web", QStringLiteral("www.supplier%1.example").arg(i)).bind(":discount", double(i % 10) / 2);
            if (!q.exec())
                return false;
        }
    }
    // The products below bind OrderUnitsID 1 and the '$' symbol written here.
    Query(db, QStringLiteral("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('box', 1)")).exec();
    Query(db, QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 1)")).exec();
    {
        Query q(db, QStringLiteral("insert into Products (SupplierID, OrderCode, Description, UserDescription, Price,"
                                   " PriceCurrency1, OrderUnitsID) values (:s, :code, :d, :u, :p, '$', 1)"));
        for (int i = 1; i <= products; ++i) {
            // One in a hundred belongs to a supplier that was deleted.
            const int supplier = i % 100 == 0 ? suppliers + 1 + i : 1 + int(rnd.bounded(suppliers));
            const QString word = QLatin1String(Words[rnd.bounded(int(std::size(Words)))]);
            q.bind(":s", supplier).bind(":code", QStringLiteral("P-%1").arg(i));
            q.bind(":d", QStringLiteral("%1 number %2").arg(word).arg(i));
            // Every third product has a user description; the rest get an empty QString.
            q.bind(":u", i % 3 == 0 ? QStringLiteral("Our %1").arg(word) : QString());
            // Prices run from 1 to 97: product 196 costs 1 + 196 % 97 = 3.
            q.bind(":p", 1.0 + i % 97);
            if (!q.exec())
                return false;
        }
    }
    return tx.commit();
}

} // namespace BenchCatalogue
