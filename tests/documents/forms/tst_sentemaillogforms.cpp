// The two sent-mail log windows, shown offscreen over a real database.

#include "core/database/dmorders.h"
#include "core/settings.h"
#include "documents/forms/sentemaillog.h"
#include "documents/mail/sentmaillog.h"
#include "orders/orderrecords.h"
#include "platform/clock.h"
#include "support/testdb.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// Builds a mail row with a fixed recipient in angle brackets and one attachment, so each test can
// check that markup characters reach the cells escaped. An orderId of 0 marks mail about no order.
TSentEmailRow mail(int orderId, int supplierId, const QString &title)
{
    TSentEmailRow r;
    r.To = QStringLiteral("<sales@supplier.test>");
    r.Title = title;
    r.OrderID = orderId;
    r.SupplierID = supplierId;
    r.FileAttachments = QStringLiteral("PO-1001-1.pdf");
    return r;
}

} // namespace

class TstSentEmailLogForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void orderLogWindow();
    void allMailsWindow();
    void cellsReadAsTheirWords_data();
    void cellsReadAsTheirWords();

private:
    // Recreated in init and dropped in cleanup, so every test starts from the same four mails;
    // cellsReadAsTheirWords adds a fifth only for its own run.
    std::unique_ptr<TestDb::TempDatabase> db_;
    TSettings settings_;
};

void TstSentEmailLogForms::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // The first three mails are stamped 1 March and the quote mail 2 March, which gives
    // allMailsWindow its newest-first order.
    Clock::setNow(QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
    const QSqlDatabase db = TdmOrders::dbKavelund();
    // Order 1 has mails to two suppliers. Only this one, supplier 1, matches the order window,
    // which is why orderLogWindow expects exactly one row. The title's angle brackets test
    // escaping.
    QVERIFY(InsertSentEmailRow(db, mail(1, 1, "Order <placed>")));
    QVERIFY(InsertSentEmailRow(db, mail(1, 2, "to the former supplier")));
    QVERIFY(InsertSentEmailRow(db, mail(0, 1, "supplier mail")));
    Clock::setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    QVERIFY(InsertSentEmailRow(db, mail(3, 1, "quote mail")));
}

void TstSentEmailLogForms::cleanup()
{
    // Resets the clock fixed in init before the database goes, so later tests do not start from a
    // fixed time.
    Clock::setNow(QDateTime());
    db_.reset();
}

void TstSentEmailLogForms::orderLogWindow()
{
    TOrder order;
    order.OrderID = 1;
    order.SupplierID = 1;
    order.PurchaseOrderNo = QStringLiteral("PO-1001");
    // The window is scoped to order 1 and supplier 1. Of the four mails, only the first has both,
    // hence a row count of 1.
    TfrmSentEmailLog window(order, settings_, TdmOrders::dbKavelund());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Sent Email Log"));
    QCOMPARE(window.lblSupplierName->text(), QStringLiteral("PO-1001"));
    QAbstractItemModel *model = window.tvSentEmails->model();
    QCOMPARE(model->rowCount(), 1);
    // Cells hold rich text: "<html>" is prefixed and "<" and ">" are escaped, so the recipient's
    // brackets show literally instead of being read as a tag.
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("<html>&lt;sales@supplier.test&gt;"));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("<html>Order &lt;placed&gt;"));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("File Attachments"));
    QVERIFY(!window.btnHelp->text().isEmpty());
    QTest::mouseClick(window.btnClose, Qt::LeftButton);
    // A result of 1 is QDialog::Accepted, so Close accepts the dialog rather than rejecting it.
    QCOMPARE(window.result(), 1);
}

void TstSentEmailLogForms::allMailsWindow()
{
    TfrmAllSentEmails window(settings_, TdmOrders::dbKavelund());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAbstractItemModel *model = window.tvSentEmails->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Purchase Order/Quote Request"));
    QStringList numbers;
    // NumberRole gives the plain order number. Order 1 appears twice, once for each supplier,
    // while the order 0 mail yields no row.
    for (int r = 0; r < model->rowCount(); ++r)
        numbers << model->index(r, 0).data(SentEmailLogModel::NumberRole).toString();
    // Newest first; the mail about no order is not listed.
    QCOMPARE(numbers, QStringList({"QR-2001", "PO-1001", "PO-1001"}));
    QTest::mouseClick(window.btnClose, Qt::LeftButton);
    QCOMPARE(window.result(), 1);
}

void TstSentEmailLogForms::cellsReadAsTheirWords_data()
{
    QTest::addColumn<bool>("allMails");
    QTest::addRow("Sent Email Log") << false;
    QTest::addRow("All Sent Emails Log") << true;
}

void TstSentEmailLogForms::cellsReadAsTheirWords()
{
    // The same checks run against both windows, one data row each.
    QFETCH(bool, allMails);
    // A mail without attachments: its cell shows nothing.
    TSentEmailRow bare = mail(1, 1, "Delivery date?");
    // With its attachments cleared, this mail supplies the empty attachments cell checked at the
    // end.
    bare.FileAttachments.clear();
    QVERIFY(InsertSentEmailRow(TdmOrders::dbKavelund(), bare));
    TOrder order;
    order.OrderID = 1;
    order.SupplierID = 1;
    order.PurchaseOrderNo = QStringLiteral("PO-1001");
    // A single owner for whichever dialog is built. The view is kept separately because each
    // window type exposes its own tvSentEmails.
    std::unique_ptr<QDialog> window;
    QTreeView *view = nullptr;
    if (allMails) {
        auto *all = new TfrmAllSentEmails(settings_, TdmOrders::dbKavelund());
        view = all->tvSentEmails;
        window.reset(all);
    } else {
        auto *one = new TfrmSentEmailLog(order, settings_, TdmOrders::dbKavelund());
        view = one->tvSentEmails;
        window.reset(one);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    // A table interface is required so that the children enumerated below are the view's cells.
    QVERIFY(list && list->tableInterface());
    QStringList cells;
    // Only Cell and TreeItem children are collected, so header entries and other parts of the view
    // do not count as cells.
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface *child = list->child(i);
            child && (child->role() == QAccessible::Cell || child->role() == QAccessible::TreeItem))
            cells << child->text(QAccessible::Name);
    for (const QString &cell : std::as_const(cells))
        QVERIFY2(!cell.contains("<html") && !cell.contains("&lt;") && !cell.contains("<font"), qPrintable(cell));
    for (const char *words : {"<sales@supplier.test>", "Order <placed>", "Delivery date?", "PO-1001-1.pdf"})
        QVERIFY2(cells.contains(QString::fromUtf8(words)), qPrintable(cells.join(" | ")));
    // The empty attachments cell reads as empty, as it shows.
    QVERIFY2(cells.contains(QString()), qPrintable(cells.join(" | ")));
}

QTEST_MAIN(TstSentEmailLogForms)
#include "tst_sentemaillogforms.moc"
