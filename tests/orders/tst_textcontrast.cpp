// Texts in colour are readable on what they are drawn on: the progress
// chart's stage titles and caption, the order summary's values and a
// completed memo, each against its real background.
#include "core/textcontrast.h"
#include "orders/chartpainting.h"
#include "orders/ordermemos.h"
#include "orders/orderrecords.h"
#include "orders/ordersummary.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

class TstTextContrast : public QObject
{
    Q_OBJECT

private slots:
    void measure_data();
    void measure();
    void textsAreReadable_data();
    void textsAreReadable();
};

void TstTextContrast::measure_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::addRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::addRow("same colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::addRow("grey on white") << QColor(128, 128, 128) << QColor(Qt::white) << 3.95;
    QTest::addRow("pure red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
    // Half-transparent black over white shows as mid grey.
    QTest::addRow("transparent text") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 4.0;
}

void TstTextContrast::measure()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(TextContrast(text, background) - ratio) < 0.01, qPrintable(QString::number(TextContrast(text, background))));
}

namespace {

QString stateName(bool completed, bool current, bool overdue)
{
    return QString(completed ? "completed" : current ? "current" : "pending") + (overdue ? ", overdue" : "");
}

} // namespace

void TstTextContrast::textsAreReadable_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");

    for (bool completed : {false, true})
        for (bool current : {false, true})
            for (bool overdue : {false, true}) {
                const QString state = stateName(completed, current, overdue);
                for (bool compact : {false, true}) {
                    const StageTitleColours c = StageTitleColoursOf(completed, current, overdue, compact);
                    QTest::addRow("stage title, %s%s", qPrintable(state), compact ? ", compact" : "")
                        << QColor::fromRgba(c.text) << QColor::fromRgba(c.fill);
                }
                QTest::addRow("stage title under the mouse, %s", qPrintable(state))
                    << QColor::fromRgba(ChartColours::Text)
                    << QColor::fromRgba(StageFillColour(completed, current, overdue));
            }
    for (QRgb background : {ChartColours::DefaultBackground, ChartColours::EditorBackground})
        QTest::addRow("chart caption on %08x", background)
            << QColor::fromRgba(ChartColours::HeaderCaption) << QColor::fromRgba(background);

    // The summary's values stand on the window's own colour.
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    struct Case {
        const char *name;
        bool invoiced, paid, memos, notes, cancelled;
    };
    const Case cases[] = {{"open order", false, false, false, false, false},
                          {"invoiced, not paid", true, false, true, true, false},
                          {"paid, not invoiced", false, true, false, false, false},
                          {"invoiced and paid", true, true, false, false, false},
                          {"cancelled", false, false, false, false, true}};
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 0));
    for (const Case &c : cases) {
        TOrder o;
        o.PurchaseOrderNo = QStringLiteral("PO-7");
        o.OrderCurrency = QStringLiteral("$");
        o.OrderCreationDate = now.addDays(-3);
        o.OrderDueDate = now.addDays(-1);
        o.OrderInvoiced = c.invoiced;
        o.OrderPaid = c.paid;
        o.HasOpenMemos = c.memos;
        o.OrderNoteEntry = c.notes ? QStringLiteral("Ring first") : QString();
        o.OrderCancelled = c.cancelled;
        o.addItem();
        const TOrderSummaryView v = OrderSummaryOf(&o, now, OrderSummaryFormats{},
                                                   [](const TOrder &, OrderPdfKind) { return QString(); });
        const SummaryText *values[] = {&v.purchaseOrderNumber, &v.accountNumber, &v.dueDate, &v.created,
                                       &v.grossOrderValue, &v.advancePayment, &v.grossOutstanding,
                                       &v.quoteRequestNo, &v.notes, &v.invoiced, &v.paid, &v.memos};
        for (const SummaryText *t : values)
            if (!t->text.isEmpty())
                QTest::addRow("%s: \"%s\"", c.name, qPrintable(t->text)) << t->colour << window;
    }

    QTest::addRow("completed memo") << CompletedMemoColour << QGuiApplication::palette().color(QPalette::Base);
}

void TstTextContrast::textsAreReadable()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    const double ratio = TextContrast(text, background);
    QVERIFY2(ratio >= ReadableTextContrast,
             qPrintable(QStringLiteral("%1 on %2: %3 to 1").arg(text.name(QColor::HexArgb), background.name()).arg(ratio)));
}

QTEST_MAIN(TstTextContrast)
#include "tst_textcontrast.moc"
