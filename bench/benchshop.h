#pragma once

// A shop's history as the benchmarks find it in dbKavelund: suppliers with
// their products, orders and quote requests over the years with their lines,
// each with its chart of stages as the order wizard writes them (the order's
// from the built-in stages, each line's an empty one), the sent e-mails (a
// plain and an HTML body, as the program sends them) and the memos. Written
// by SQLite itself, one statement per table, so that a decade of 100,000
// orders takes seconds.

#include "benchsupport.h"
#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "documents/mail/ordermailtemplate.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace BenchShop {

// The last day of the history: the orders run up to it.
inline QDate historyEnd()
{
    return QDate(2026, 12, 31);
}

// The size of the shop. The default is a shop's decade.
struct Shape {
    int orders = 100000;
    // On average: the orders have from two fewer to two more.
    int linesPerOrder = 5;
    // The orders are created evenly over these years up to historyEnd().
    int years = 10;
    int suppliers = 5000;
    // Each supplier has products / suppliers of them; an order's lines are
    // its supplier's.
    int products = 50000;
};

namespace Detail {

// A recursive table n(i) counting 1..last, to start a statement that has
// SQLite write many generated rows in one go.
inline QString countingTo(qint64 last)
{
    return QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ").arg(last);
}

// The stages of a new order's or quote request's chart as the program makes
// them (the built-in stages: no stages file in a new user's folders).
inline void loadBuiltInStages(TGraphicalStateChart &chart, bool quote)
{
    chart.LoadDefaultStages(QString(), quote);
}

// The program's e-mail of an order or a quote request, for a stage's text:
// the sent HTML and the logged plain body, with {PO}, {QR}, {CONTACT},
// {COMPANY} and {ACCOUNT} standing for the values SQL puts in per mail.
// False when the shipped template cannot be read.
struct Mail {
    QString html;
    QString plain;
};
inline bool programMail(bool quote, const QString &stageText, Mail &mail, QString *error)
{
    const QString path = QStringLiteral(PURVEXA_APP_DIR "/Initialisation Files/")
        + QLatin1String(quote ? OrderMailTemplate::QuoteRequestTemplate : OrderMailTemplate::PurchaseOrderTemplate);
    QStringList lines;
    if (!LoadOrderMailTemplate(path, lines)) {
        *error = QStringLiteral("cannot read the mail template ") + path;
        return false;
    }
    TOrder order;
    order.Quote = quote;
    order.PurchaseOrderNo = QStringLiteral("{PO}");
    order.QuoteNumber = QStringLiteral("{QR}");
    order.SalesContact = QStringLiteral("{CONTACT}");
    order.CompanyName = QStringLiteral("{COMPANY}");
    order.AccountNumber = QStringLiteral("{ACCOUNT}");
    TOrderMailFill fill;
    fill.BodyText = FillBodyText(stageText, order);
    fill.IncludeProcessChart = true;
    mail.html = FillSendTemplate(lines, fill, order, App().Settings);
    mail.plain = stageText;
    mail.plain.replace(QLatin1String("[SALES_CONTACT]"), QLatin1String("{CONTACT}"))
        .replace(QLatin1String("[PURCHASE_ORDER_NO]"), QLatin1String("{PO}"))
        .replace(QLatin1String("[QUOTE_REQUEST_NO]"), QLatin1String("{QR}"));
    return true;
}

// The markers of programMail filled for the mail's order o and supplier c.
inline QString filledMail(const QString &parameter)
{
    return QStringLiteral("replace(replace(replace(replace(replace(%1, '{PO}', o.po), '{QR}', o.qr),"
                          " '{CONTACT}', c.SalesContact), '{COMPANY}', c.CompanyName), '{ACCOUNT}', c.AccountNumber)")
        .arg(parameter);
}

// The insert of chart rows from source, whose rows give id, quote, done
// (the stages completed) and created: each row the stages bound by
// bindCharts for its kind, the first done of them completed (and e-mailed
// where the stage offers its e-mail) a few days apart.
inline QString statesInsert(const QString &source)
{
    QString columns, values;
    for (int n = 1; n <= MaxStoredStages; ++n) {
        const QString done = QStringLiteral("s.done >= %1").arg(n);
        const QString date = QStringLiteral("case when %1 then strftime('%Y-%m-%d %H:%M:%S', s.created, '+%2 days') end")
                                 .arg(done)
                                 .arg(3 * n - 2);
        const QString prompt = QStringLiteral("(case when s.quote then :q%1p else :o%1p end)").arg(n);
        columns += QStringLiteral("State%1Text, State%1EmailText, State%1EmailPrompt, State%1Completed,"
                                  " State%1CompletedDate, State%1Emailed, State%1EmailedDate, ")
                       .arg(n);
        values += QStringLiteral("case when s.quote then :q%1t else :o%1t end, case when s.quote then :q%1e else :o%1e"
                                 " end, %2, %3, %4, %2 and %3, case when %2 then %4 end, ")
                      .arg(n)
                      .arg(prompt, done, date);
    }
    return QStringLiteral("insert into States (StateID, %1EntryKey) select s.id, %2"
                          " (strftime('%s', s.created) * 1000) || '_' || (s.id % 9999) from (%3) s")
        .arg(columns, values, source);
}

// The stages of statesInsert: the built-in ones of an order's or a quote
// request's new chart, or none, as a line added in the order wizard has.
enum class Charts { None, BuiltIn, Empty };
inline void bindCharts(Query &q, Charts charts)
{
    for (const bool quote : {false, true}) {
        TGraphicalStateChart chart;
        if (charts == Charts::BuiltIn)
            loadBuiltInStages(chart, quote);
        for (int n = 1; n <= MaxStoredStages; ++n) {
            const bool has = n <= chart.count();
            const QString name = QStringLiteral(":%1%2").arg(QLatin1Char(quote ? 'q' : 'o')).arg(n);
            q.bind(name + QLatin1Char('t'), has ? chart.stage(n - 1).StageTitle : QString())
                .bind(name + QLatin1Char('e'), has ? chart.stage(n - 1).EmailText : QString())
                .bind(name + QLatin1Char('p'), has && chart.stage(n - 1).EmailPrompt);
        }
    }
}

} // namespace Detail

// The shop written into dbKavelund, which must hold no suppliers or orders
// yet, in one transaction. Keys are given outright: supplier, product and
// order n have the key n, order n's chart the key n and line k's chart
// orders + k. Every fifth order is a quote request; the first nine tenths
// (the older ones) are completed, invoiced and paid, except one in 37 that is
// cancelled; a few recent ones are on hold. The supplier of an order is
// spread over all of them by a fixed hash (so that FindFast's "supplier 12"
// matches the orders of 111 suppliers), the currency is mostly "$", now and
// then "€" or "£". Every order's request was e-mailed when it was made, and
// every third completed order's goods received as well; every seventh order
// has a memo, every second of those done. False, with error set, on failure.
inline bool generate(const Shape &shape = {}, QString *error = nullptr)
{
    QString reason;
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (shape.orders < 1 || shape.suppliers < 1 || shape.products < 1 || shape.years < 1 || shape.linesPerOrder < 0)
        return fail(QStringLiteral("the shop has no orders, suppliers, products or years"));
    const QSqlDatabase db = TdmOrders::dbKavelund();
    TransactionScope tx(db);
    if (!tx.begun())
        return fail(QStringLiteral("cannot begin the transaction"));
    {
        Query used(db, QStringLiteral("select (select count(*) from Customers) + (select count(*) from Products)"
                                      " + (select count(*) from SupplierOrders) + (select count(*) from States) as n"));
        if (!used.first() || used.integer(QStringLiteral("n")) != 0)
            return fail(QStringLiteral("the database holds suppliers, products or orders already"));
    }
    Detail::Mail placed, requested, received;
    TGraphicalStateChart orderChart, quoteChart;
    Detail::loadBuiltInStages(orderChart, false);
    Detail::loadBuiltInStages(quoteChart, true);
    // The stage that tells the supplier the goods came: the order chart's
    // third, "Goods Received".
    const int receivedStage = std::min(3, orderChart.count());
    if (orderChart.count() == 0 || quoteChart.count() == 0
        || !Detail::programMail(false, orderChart.stage(0).EmailText, placed, &reason)
        || !Detail::programMail(true, quoteChart.stage(0).EmailText, requested, &reason)
        || !Detail::programMail(false, orderChart.stage(receivedStage - 1).EmailText, received, &reason))
        return fail(reason.isEmpty() ? QStringLiteral("the program has no built-in stages") : reason);

    const int spread = std::min(2, std::max(0, shape.linesPerOrder - 1));
    const int perSupplier = std::max(1, shape.products / shape.suppliers);
    const QDateTime first(historyEnd().addYears(-shape.years).addDays(1), QTime(8, 0));
    const qint64 step = first.secsTo(QDateTime(historyEnd(), QTime(18, 0))) / shape.orders;
    const QString created = QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', '%1', '+' || (i * %2) || ' seconds')")
                                .arg(first.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                .arg(step);
    // A fixed hash of x, spread evenly over 0 .. 2^24 - 1.
    auto hash = [](const QString &x) { return QStringLiteral("(((%1) * 2654435761) % 4294967296) / 256").arg(x); };
    const QString openFrom = QString::number(qint64(shape.orders) * 9 / 10);
    const QString count = Detail::countingTo(shape.orders);

    struct Statement {
        QString sql;
        Detail::Charts charts = Detail::Charts::None;
        const Detail::Mail *mail = nullptr;
        const Detail::Mail *quoteMail = nullptr;
    };
    const QList<Statement> statements{
        {QStringLiteral("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('box', 0), ('Metres', 0),"
                        " ('unit(s)', 1)")},
        {QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 1), ('€', 0), ('£', 0)")},
        {Detail::countingTo(shape.suppliers)
         + QStringLiteral("insert into Customers (SupplierID, CompanyName, SalesContact, AccountNumber, Address1, City,"
                          " PostalCode, Country, WorkPhone, EmailAddress, Notes, Valid, CreationDate) select i,"
                          " 'Supplier ' || i || ' Ltd', 'Contact ' || i, 'ACC-' || i, (1 + i % 180) || ' Mill Lane',"
                          " 'City ' || (i % 40), 'AB' || (1 + i % 90) || ' ' || (1 + i % 9) || 'CD', 'United Kingdom',"
                          " '0113 555 ' || (1000 + i % 9000), 'sales' || i || '@example.com', case when i % 3 = 0"
                          " then 'Deliveries to the back door.' else '' end, 1, '%1' from n")
               .arg(first.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
        {Detail::countingTo(shape.products)
         + QStringLiteral("insert into Products (ProductID, SupplierID, OrderCode, Description, Price, Price2, Price3,"
                          " OrderUnitsID, PriceCurrency1) select i, 1 + (i - 1) % %1, 'P-' || i, case i % 8"
                          " when 0 then 'Hexagon bolts M' || (4 + i % 9) || ', zinc plated, box of 100'"
                          " when 1 then 'Copy paper A4, 80 g, ream of 500 sheets'"
                          " when 2 then 'Cable ties ' || (100 + i % 300) || ' mm, black, bag of 100'"
                          " when 3 then 'Safety gloves, nitrile, size ' || (7 + i % 4)"
                          " when 4 then 'Corrugated boxes ' || (200 + i % 400) || ' x 300 x 200 mm'"
                          " when 5 then 'Stainless steel sheet, ' || (1 + i % 3) || ' mm, 1000 x 2000 mm'"
                          " when 6 then 'Printer toner, black, ' || (2000 + i % 8000) || ' pages'"
                          " else 'Hydraulic hose ' || (6 + i % 20) || ' mm, per metre' end || ' (' || i || ')',"
                          " round(2.5 + (i % 200) * 0.75, 2), round(2.4 + (i % 200) * 0.7, 2),"
                          " round(2.3 + (i % 200) * 0.65, 2), 1 + i % 3, '$' from n")
               .arg(shape.suppliers)},
        // What the other statements share about each order.
        {QStringLiteral("create temp table ShopOrders (i integer primary key, supplier, lines, quote, completed,"
                        " cancelled, done, created, po, qr)")},
        {count
         + QStringLiteral("insert into temp.ShopOrders select i, supplier, %1 - %2 + (i + i / 5) % (2 * %2 + 1), quote,"
                          " completed, cancelled, case when completed then stages when cancelled then 1 else 1 +"
                          " i % max(1, stages - 1) end, created, case when quote then '' else 'PO-' || i end,"
                          " case when quote then 'QR-' || i else '' end from (select i, 1 + %3 % %4 as supplier,"
                          " i % 5 = 0 as quote, i <= %5 and i % 37 <> 0 as completed, i % 37 = 0 as cancelled,"
                          " case when i % 5 = 0 then %6 else %7 end as stages, %8 as created from n)")
               .arg(shape.linesPerOrder)
               .arg(spread)
               .arg(hash(QStringLiteral("i")))
               .arg(shape.suppliers)
               .arg(openFrom)
               .arg(quoteChart.count())
               .arg(orderChart.count())
               .arg(created)},
        {QStringLiteral("create temp table ShopLines (k integer primary key, o, product)")},
        {QStringLiteral("with recursive m(j) as (select 1 union all select j + 1 from m where j < %1)"
                        " insert into temp.ShopLines (o, product) select o.i, 1 + ((o.supplier - 1) + %2 * (%3 % %4))"
                        " % %5 from temp.ShopOrders o join m on m.j <= o.lines order by o.i, m.j")
             .arg(shape.linesPerOrder + spread)
             .arg(shape.suppliers)
             .arg(hash(QStringLiteral("o.i * 16 + m.j")))
             .arg(perSupplier)
             .arg(shape.products)},
        {Detail::statesInsert(QStringLiteral("select i as id, quote, done, created from temp.ShopOrders")),
         Detail::Charts::BuiltIn},
        {Detail::statesInsert(QStringLiteral("select %1 + l.k as id, o.quote, 0 as done, o.created from temp.ShopLines l"
                                             " join temp.ShopOrders o on o.i = l.o")
                                  .arg(shape.orders)),
         Detail::Charts::Empty},
        {QStringLiteral("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, SupplierOrderNo, OrderName,"
                        " MasterStatesID, ItemsCount, OrderCreationDate, OrderDueDate, OrderAcknowledged, OrderAckDate,"
                        " OrderCompleted, OrderCompletionDate, OrderInvoiced, OrderInvoicedDate, OrderPaid,"
                        " OrderPaidDate, OrderCancelled, OrderCancelledDate, OrderOnHold, DeliveryCost,"
                        " DeliveryPriceDescription, DeliveryTax1, DeliveryTax1Used, OrderCurrency, PaymentMethod,"
                        " OrderNoteEntry, PurchaserName, DepartmentCode, Quote, QuoteNumber, QuoteDate,"
                        " PurchaseOrderDate, OrderAuthorised, OrderAuthorisedDate)"
                        " select i, supplier, po, case when done >= 2 and not quote then 'SO-' || (10000 + i) else ''"
                        " end, case i % 6 when 0 then 'Workshop stock' when 1 then 'Office supplies' when 2 then"
                        " 'Spare parts' when 3 then 'Packaging' when 4 then 'Tools' else 'Raw material' end || ' '"
                        " || strftime('%m/%Y', created), i, lines, created, strftime('%Y-%m-%d %H:%M:%S', created,"
                        " '+' || (14 + i % 21) || ' days'), done >= 2, case when done >= 2 then"
                        " strftime('%Y-%m-%d %H:%M:%S', created, '+1 days') end, completed, case when completed then"
                        " strftime('%Y-%m-%d %H:%M:%S', created, '+20 days') end, completed and not quote, case when"
                        " completed and not quote then strftime('%Y-%m-%d %H:%M:%S', created, '+22 days') end,"
                        " completed and not quote, case when completed and not quote then"
                        " strftime('%Y-%m-%d %H:%M:%S', created, '+40 days') end, cancelled, case when cancelled then"
                        " strftime('%Y-%m-%d %H:%M:%S', created, '+3 days') end, not completed and not cancelled and"
                        " i % 97 = 0, case when i % 2 = 0 then 12.5 else 0 end, 'Carriage', 20, 1, case when i % 13"
                        " = 0 then '€' when i % 17 = 0 then '£' else '$' end, 'Account', case when i % 4 = 0 then"
                        " 'Deliver to the goods entrance before noon.' else '' end, 'Anna Berg', case i % 3 when 0"
                        " then 'Workshop' when 1 then 'Office' else 'Stores' end, quote, qr, case when quote then"
                        " created end, case when not quote then created end, 1, created from temp.ShopOrders")},
        {QStringLiteral("insert into OrderItems (OrderItemsID, CustomerOrdersID, ProductID, StatesID, Price, Quantity,"
                        " Tax1Rate, Tax1Used, ItemQuantityReceived, ItemReceived) select l.k, l.o, l.product, %1 + l.k,"
                        " p.Price, 1 + (l.k * 7) % 12, 20, 1, case when o.completed or l.k % 3 = 0 then"
                        " 1 + (l.k * 7) % 12 else 0 end, o.completed or l.k % 3 = 0 from temp.ShopLines l join"
                        " temp.ShopOrders o on o.i = l.o join Products p on p.ProductID = l.product")
             .arg(shape.orders)},
        {QStringLiteral("insert into EmailStore (\"To\", \"From\", Title, Body, HTMLBody, DateSent, OrderID, SupplierID,"
                        " FileAttachments) select c.EmailAddress, 'buying@example.com', case when o.quote then"
                        " 'Quote Request ' || o.qr else 'Purchase Order ' || o.po end, case when o.quote then %1 else"
                        " %2 end, case when o.quote then %3 else %4 end, strftime('%Y-%m-%d %H:%M:%S', o.created,"
                        " '+10 minutes'), o.i, o.supplier, case when o.quote then o.qr else o.po end || '.pdf' from"
                        " temp.ShopOrders o join Customers c on c.SupplierID = o.supplier")
             .arg(Detail::filledMail(QStringLiteral(":qplain")), Detail::filledMail(QStringLiteral(":plain")),
                  Detail::filledMail(QStringLiteral(":qhtml")), Detail::filledMail(QStringLiteral(":html"))),
         Detail::Charts::None, &placed, &requested},
        {QStringLiteral("insert into EmailStore (\"To\", \"From\", Title, Body, HTMLBody, DateSent, OrderID, SupplierID,"
                        " FileAttachments) select c.EmailAddress, 'buying@example.com', 'Purchase Order ' || o.po ||"
                        " ': goods received', %1, %2, strftime('%Y-%m-%d %H:%M:%S', o.created, '+%3 days'), o.i,"
                        " o.supplier, '' from temp.ShopOrders o join Customers c on c.SupplierID = o.supplier where"
                        " o.completed and not o.quote and o.i % 3 = 0")
             .arg(Detail::filledMail(QStringLiteral(":plain")), Detail::filledMail(QStringLiteral(":html")))
             .arg(3 * receivedStage - 2),
         Detail::Charts::None, &received},
        {QStringLiteral("insert into Tasks (OrderID, TaskShort, TaskLong, CreatedDate, Completed, CompletedDate)"
                        " select i, case (i / 7) % 4 when 0 then 'Chase delivery' when 1 then 'Price query' when 2"
                        " then 'Part delivery' else 'Invoice differs' end, case (i / 7) % 4 when 0 then 'Telephone"
                        " the supplier about the delivery date.' || char(13, 10) || 'They promised to call back by"
                        " Friday.' when 1 then 'The price on the acknowledgement is higher than ordered.' || char(13,"
                        " 10) || 'Ask for the quoted price.' when 2 then 'Half the goods came; the rest follows next"
                        " week.' else 'The invoice shows a delivery charge we did not agree.' || char(13, 10) || 'Hold"
                        " the payment until a credit note comes.' end, strftime('%Y-%m-%d %H:%M:%S', created,"
                        " '+2 days'), i % 14 = 0, case when i % 14 = 0 then strftime('%Y-%m-%d %H:%M:%S', created,"
                        " '+9 days') end from temp.ShopOrders where i % 7 = 0")},
        {QStringLiteral("drop table temp.ShopLines")},
        {QStringLiteral("drop table temp.ShopOrders")},
    };
    for (const Statement &s : statements) {
        Query q(db, s.sql);
        if (s.charts != Detail::Charts::None)
            Detail::bindCharts(q, s.charts);
        if (s.mail)
            q.bindLong(QStringLiteral(":plain"), s.mail->plain).bindLong(QStringLiteral(":html"), s.mail->html);
        if (s.quoteMail)
            q.bindLong(QStringLiteral(":qplain"), s.quoteMail->plain)
                .bindLong(QStringLiteral(":qhtml"), s.quoteMail->html);
        if (!q.exec())
            return fail(q.errorText() + QStringLiteral(" in: ") + s.sql.left(200));
    }
    if (!tx.commit())
        return fail(QStringLiteral("cannot commit the shop"));
    return true;
}

} // namespace BenchShop
