#pragma once

// What the benchmarks share: messages printed instead of waiting for a click,
// the settings file of the tests that asks nothing at start, and the median of
// a run.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/database/transactionscope.h"
#include "platform/messageservice.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

class PrintedMessages : public MessageService
{
public:
    int show(const TaskMessage &message) override
    {
        QTextStream(stdout) << "message: " << message.text << Qt::endl;
        return mrOk;
    }
};

// A recursive table n(i) counting 1..last, to start a statement that has
// SQLite write many generated rows in one go.
inline QString countingTo(qint64 last)
{
    return QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ").arg(last);
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A new database of the current layout in a temporary folder, opened as
// dbKavelund, with the program's settings and data folders beside it.
struct BenchDatabase {
    QTemporaryDir dir;
    TdmOrders dm;
    QString path = dir.path() + QStringLiteral("/KavelundPurvexa.mdb");
    QString error;

    // False, with error set, when the database could not be made or opened.
    // With a file given, a copy of it (which the benchmark may change)
    // instead of a new one.
    bool open(const QString &copyOf = QString())
    {
        App().AppDataFolder = dir.path() + QStringLiteral("/config/");
        App().DocumentsFolder = dir.path() + QStringLiteral("/data/");
        if (copyOf.isEmpty() ? !createEmptyDatabase(path, &error) : !QFile::copy(copyOf, path)) {
            if (!copyOf.isEmpty())
                error = QStringLiteral("cannot copy ") + copyOf;
            return false;
        }
        return dm.open(path, &error);
    }

    // The settings file of the tests, which asks nothing at the window's
    // creation.
    static void writeQuietProfile()
    {
        QDir().mkpath(App().AppDataFolder);
        QDir().mkpath(App().DocumentsFolder);
        TestSupport::writeQuietProfile(App().AppDataFolder, QStringLiteral("Bench"));
    }
};

// A business's order history written into dbKavelund by SQLite itself, one
// statement per table, counting 1..orders: 500 suppliers; orders created
// 3,000 seconds apart from 2015-01-01 09:00, each with its chart, three
// lines and a sent e-mail, nine in ten completed, every fifth a quote
// request, every seventh with a memo.
inline bool GenerateOrderHistory(int orders)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    const QString count = countingTo(orders);
    const QString created = QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S.000', '2015-01-01 09:00', '+' || (i * 3000) || ' seconds')");
    const QStringList statements{
        count + QStringLiteral("insert into Customers (CompanyName, SalesContact, City, EmailAddress)"
                               " select 'Supplier ' || i || ' Ltd', 'Contact ' || i, 'City ' || (i % 40),"
                               " 'sales' || i || '@example.com' from n where i <= 500"),
        count + QStringLiteral("insert into States (State1Text, State1Completed, State1CompletedDate, State2Text,"
                               " State3Text, State4Text, State5Text, State6Text, State7Text, EntryKey)"
                               " select 'Order Placed', 1, %1, 'Order Acknowledged', 'Goods Despatched',"
                               " 'Goods Received', 'Invoice Received', 'Invoice Paid', 'Order Complete', 'K' || i from n")
            .arg(created),
        count + QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderName, MasterStatesID,"
                               " ItemsCount, OrderCreationDate, OrderDueDate, OrderCompleted, OrderPaid, Quote,"
                               " QuoteNumber, OrderCurrency, OrderAuthorised, OrderNoteEntry)"
                               " select 1 + i % 500, 'PO-' || i, 'Order ' || i, i, 3, %1, %1, i % 10 <> 0, i % 3 <> 0,"
                               " i % 5 = 0, case when i % 5 = 0 then 'QR-' || i else '' end, '$', 1,"
                               " 'Deliver to the goods entrance before noon.' from n")
            .arg(created),
        countingTo(qint64(orders) * 3)
            + QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity, Tax1Rate, Tax1Used,"
                             " ItemQuantityReceived) select 1 + (i - 1) / 3, 1 + i % 5000, 2.5 + i % 3, 1 + i % 7, 20,"
                             " 1, i % 3 = 0 from n"),
        count + QStringLiteral("insert into EmailStore (\"To\", \"From\", Title, Body, HTMLBody, DateSent, OrderID,"
                               " SupplierID) select 'sales' || (1 + i % 500) || '@example.com', 'buyer@example.com',"
                               " 'Purchase order PO-' || i, 'Please find our order attached. Kind regards, the buying"
                               " office.', '<html><body><p>Dear supplier,</p><p>please find our purchase order PO-' || i"
                               " || ' attached.</p><p>Kind regards,<br>the buying office</p></body></html>', %1, i,"
                               " 1 + i % 500 from n")
            .arg(created),
        count + QStringLiteral("insert into Tasks (OrderID, TaskShort, TaskLong, CreatedDate, Completed) select i,"
                               " 'Chase', 'Telephone the supplier about the delivery date.', %1, i % 14 = 0 from n"
                               " where i % 7 = 0")
            .arg(created),
    };
    for (const QString &sql : statements)
        if (!Query(db, sql).exec())
            return false;
    return tx.commit();
}
