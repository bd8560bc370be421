#pragma once

// Rows for chart tests, written from readable values, and a stand-in layout
// so that clicks can hit stage boxes without the painter.

#include "core/database/query.h"
#include "orders/chartruleshost.h"
#include "orders/orderrecords.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace ChartFixture {

struct StageRow {
    StageRow(const QString &text = {}, bool completed = false, const QDateTime &completedDate = {},
             bool emailPrompt = false, bool emailed = false, const QDateTime &emailedDate = {},
             const QString &emailText = {})
        : text(text), completed(completed), completedDate(completedDate), emailPrompt(emailPrompt),
          emailed(emailed), emailedDate(emailedDate), emailText(emailText)
    {
    }
    QString text;
    bool completed;
    QDateTime completedDate;
    bool emailPrompt;
    bool emailed;
    QDateTime emailedDate;
    QString emailText;
};

// Inserts a States row holding the stages; returns its StateID.
inline int addStatesRow(const QSqlDatabase &db, const QList<StageRow> &stages)
{
    QStringList cols = {QStringLiteral("EntryKey")};
    for (int n = 1; n <= stages.size(); ++n)
        for (const char *suffix : {"Text", "EmailText", "EmailPrompt", "Completed", "CompletedDate", "Emailed",
                                   "EmailedDate"})
            cols << QStringLiteral("State%1%2").arg(n).arg(QLatin1String(suffix));
    QStringList params;
    for (int i = 0; i < cols.size(); ++i)
        params << QStringLiteral(":v%1").arg(i);
    Query q(db, QStringLiteral("insert into States (%1) values (%2)")
                    .arg(cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    int i = 0;
    q.bind(params[i++], QStringLiteral("test"));
    for (const StageRow &s : stages) {
        q.bind(params[i++], s.text);
        q.bind(params[i++], s.emailText);
        q.bind(params[i++], s.emailPrompt);
        q.bind(params[i++], s.completed);
        q.bind(params[i++], s.completedDate);
        q.bind(params[i++], s.emailed);
        q.bind(params[i++], s.emailedDate);
    }
    if (!q.exec())
        qFatal("cannot insert States row: %s", qPrintable(q.errorText()));
    return int(q.lastInsertId());
}

// All columns of a row, by name.
inline QVariantMap row(const QSqlDatabase &db, const QString &table, const QString &key, int id)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select * from %1 where %2 = :id").arg(table, key));
    q.bindValue(QStringLiteral(":id"), id);
    QVariantMap out;
    if (q.exec() && q.next())
        for (int c = 0; c < q.record().count(); ++c)
            out.insert(q.record().fieldName(c), q.value(c));
    return out;
}

inline QVariantMap statesRow(const QSqlDatabase &db, int stateID)
{
    return row(db, QStringLiteral("States"), QStringLiteral("StateID"), stateID);
}

struct OrderRow {
    QString purchaseOrderNo = QStringLiteral("PO-1");
    bool quote = false;
    bool authorised = false;
    int authorisedBy = 0;
    QDateTime authorisedDate;
    int statesID = 0;
};

// Inserts an order row and fills the record from it the way the loaders do.
inline void addOrder(const QSqlDatabase &db, const OrderRow &r, TOrder &order)
{
    Query q(db, QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo, Quote, OrderAuthorised, "
                               "OrderAuthorisedBy, OrderAuthorisedDate, MasterStatesID) "
                               "values (1, :po, :quote, :auth, :by, :date, :states)"));
    q.bind(QStringLiteral(":po"), r.purchaseOrderNo)
        .bind(QStringLiteral(":quote"), r.quote)
        .bind(QStringLiteral(":auth"), r.authorised)
        .bind(QStringLiteral(":by"), r.authorisedBy)
        .bind(QStringLiteral(":date"), r.authorisedDate)
        .bind(QStringLiteral(":states"), r.statesID);
    if (!q.exec())
        qFatal("cannot insert order: %s", qPrintable(q.errorText()));
    order.OrderID = int(q.lastInsertId());
    order.PurchaseOrderNo = r.purchaseOrderNo;
    order.Quote = r.quote;
    order.OrderAuthorised = r.authorised;
    order.OrderAuthorisedBy = r.authorisedBy;
    order.OrderAuthorisedDate = r.authorisedDate;
    order.MasterStatesID = r.statesID;
}

inline void addItem(const QSqlDatabase &db, int orderID, double quantity, double received, bool receivedFlag)
{
    Query q(db, QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, StatesID, Price, Quantity, "
                               "ItemQuantityReceived, ItemReceived) values (:o, 1, 0, 1.0, :q, :r, :f)"));
    q.bind(QStringLiteral(":o"), orderID)
        .bind(QStringLiteral(":q"), quantity)
        .bind(QStringLiteral(":r"), received)
        .bind(QStringLiteral(":f"), receivedFlag);
    if (!q.exec())
        qFatal("cannot insert item: %s", qPrintable(q.errorText()));
}

// What the received-items dialog does when the user ticks every line.
inline void receiveAllItems(const QSqlDatabase &db, int orderID)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("update OrderItems set ItemQuantityReceived = Quantity, ItemReceived = 1 "
                             "where CustomerOrdersID = :o"));
    q.bindValue(QStringLiteral(":o"), orderID);
    if (!q.exec())
        qFatal("cannot receive the items");
}

// Makes every write to the table fail, as a full disk or a lost share would.
inline void breakWrites(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("create trigger fail_%1 before update on %1 begin select raise(abort, 'write "
                               "refused'); end")
                    .arg(table)))
        qFatal("cannot create trigger");
}

// Boxes 30 high with 20 between them; e-mail icons right of the boxes.
inline QRect boxOf(int i) { return QRect(12, 12 + i * 50, 150, 30); }
inline QRect iconOf(int i) { return QRect(182, 20 + i * 50, 18, 15); }
inline QPoint inBox(int i) { return boxOf(i).center(); }
inline QPoint inIcon(int i) { return iconOf(i).center(); }

inline void layOut(TGraphicalStateChart &chart)
{
    for (int i = 0; i < chart.count(); ++i) {
        chart.stage(i).BoxRect = boxOf(i);
        chart.stage(i).IconRect = chart.stage(i).EmailPrompt ? iconOf(i) : QRect();
    }
}

// The five stages a purchase order starts with.
inline QList<StageRow> purchaseOrderStages()
{
    return {
        {QStringLiteral("Order Placed"), false, {}, true, false, {}, QStringLiteral("Please accept our order.")},
        {QStringLiteral("Order Acknowledged")},
        {QStringLiteral("Goods Received"), false, {}, true, false, {}, QStringLiteral("Received, thanks.")},
        {QStringLiteral("Goods Checked")},
        {QStringLiteral("OK to Pay")},
    };
}

// Answers the chart rules' questions from plain values and records what it
// was asked. Each question may also run a check of the test (onQuestion):
// the rules must ask everything before they write.
class FakeRules : public ChartRulesHost
{
public:
    QString loggedIn;
    QString nameAfterLogIn; // who logs in when the dialog is shown
    QList<ChartUser> users;
    int emailResult = 6;
    std::function<void(TOrder &)> onReceivedItems;
    std::function<void()> onQuestion;

    int logInShown = 0;
    int receivedItemsShown = 0;
    int pdfSaved = 0;
    struct Email {
        QString title;
        bool attach;
    };
    QList<Email> emails;

    QString loggedInUserName() override { return loggedIn; }
    void logIn() override
    {
        asked();
        ++logInShown;
        loggedIn = nameAfterLogIn;
    }
    std::optional<ChartUser> findUser(const QString &name) override
    {
        for (const ChartUser &u : users)
            if (u.UserName.compare(name, Qt::CaseInsensitive) == 0)
                return u;
        return std::nullopt;
    }
    void showReceivedItems(TOrder &order) override
    {
        asked();
        ++receivedItemsShown;
        if (onReceivedItems)
            onReceivedItems(order);
    }
    int composeStageEmail(TOrder &, TGraphicalState &, bool attach, const QString &title) override
    {
        asked();
        emails << Email{title, attach};
        return emailResult;
    }
    void saveOrderPdf(TOrder &) override { ++pdfSaved; }

private:
    void asked()
    {
        if (onQuestion)
            onQuestion();
    }
};

// Makes every write of one column of the table fail (an update that sets the
// column), leaving the table's other writes working.
inline void breakColumnWrites(const QSqlDatabase &db, const QString &table, const QString &column)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("create trigger fail_%1_%2 before update of %2 on %1 begin select raise(abort, "
                               "'write refused'); end")
                    .arg(table, column)))
        qFatal("cannot create trigger");
}

} // namespace ChartFixture
