// Texts in colour are readable on what they are drawn on: the progress
// chart's stage titles, caption and status line, the order summary's values,
// a completed memo, the red and grey of the lists and grids, and the colours
// the lists' markup names, each against its real background.
#include "core/textcontrast.h"
#include "orders/chartpainting.h"
#include "orders/charttemplates.h"
#include "orders/ordermemos.h"
#include "orders/orderrecords.h"
#include "orders/ordersummary.h"
#include "orders/ordertreerows.h"
#include "orders/progresschart.h"
#include "orders/stagestatus.h"
#include "reference/suppliers.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QTest>

// Each _data slot fills a table of rows, and QTest runs the slot of the same name without the
// suffix once per row, fetching that row's columns.
class TstTextContrast : public QObject
{
    Q_OBJECT

private slots:
    // These rows pin TextContrast itself with fixed colour pairs and the ratio expected for each.
    // The other pair of slots then uses the same measure on the program's real colours.
    void measure_data();
    void measure();
    // Gathers text and background pairs from the program's own colour sources. Every pair must
    // then reach ReadableTextContrast, so a new colour that fails breaks its own named row.
    void textsAreReadable_data();
    void textsAreReadable();
};

void TstTextContrast::measure_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    // The same ratio in both orders means the measure does not depend on which of the two colours
    // is the text.
    QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::addRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Two identical colours must give exactly 1, the lowest ratio any row expects.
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
    // The check allows 0.01 either way, so the expected values also pin the rounding. The failure
    // message computes the ratio a second time only to print the measured number.
    QVERIFY2(qAbs(TextContrast(text, background) - ratio) < 0.01, qPrintable(QString::number(TextContrast(text, background))));
}

namespace {

// Builds the state part of a row name, where completed outranks current. For example, completed,
// current and overdue together give "completed, overdue".
QString stateName(bool completed, bool current, bool overdue)
{
    return QString(completed ? "completed" : current ? "current" : "pending") + (overdue ? ", overdue" : "");
}

// The colours a cell's markup names, as the list draws them.
QList<QColor> markupColours(const QString &html)
{
    // Captures the value of a font tag's color attribute, quoted or not, as a name or a hex code.
    // It is static so the pattern is built once.
    static const QRegularExpression colour(QStringLiteral("<font[^>]* color=\"?([#a-zA-Z0-9]+)"));
    QList<QColor> colours;
    for (auto it = colour.globalMatch(html); it.hasNext();) {
        // A name QColor cannot read yields an invalid colour, which is kept like any other.
        const QColor c = QColor::fromString(it.next().captured(1));
        // Only distinct colours are collected, so a colour used in several tags gives one row.
        if (!colours.contains(c))
            colours << c;
    }
    return colours;
}

} // namespace

void TstTextContrast::textsAreReadable_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");

    // The three flags cover all eight stage states. Each state gives a normal and a compact title
    // row plus a hover row, so 24 stage rows in all.
    for (bool completed : {false, true})
        for (bool current : {false, true})
            for (bool overdue : {false, true}) {
                const QString state = stateName(completed, current, overdue);
                for (bool compact : {false, true}) {
                    const StageTitleColours c = StageTitleColoursOf(completed, current, overdue, compact);
                    QTest::addRow("stage title, %s%s", qPrintable(state), compact ? ", compact" : "")
                        << QColor::fromRgba(c.text) << QColor::fromRgba(c.fill);
                }
                // Under the mouse, the title uses the chart's plain text colour on the state's
                // fill, not the title's own pair.
                QTest::addRow("stage title under the mouse, %s", qPrintable(state))
                    << QColor::fromRgba(ChartColours::Text)
                    << QColor::fromRgba(StageFillColour(completed, current, overdue));
            }
    // The caption is checked on both chart backgrounds. The %08x format prints the full QRgb,
    // alpha included, so the two row names differ.
    for (QRgb background : {ChartColours::DefaultBackground, ChartColours::EditorBackground})
        QTest::addRow("chart caption on %08x", background)
            << QColor::fromRgba(ChartColours::HeaderCaption) << QColor::fromRgba(background);

    // The summary's values stand on the window's own colour.
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    struct Case {
        const char *name;
        bool invoiced, paid, memos, notes, cancelled;
    };
    // Five orders, each chosen so the summary draws its values in a different combination of
    // states.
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
        // Every order is due one day before now, so each summary is built for an order past its
        // due date.
        o.OrderDueDate = now.addDays(-1);
        o.OrderInvoiced = c.invoiced;
        o.OrderPaid = c.paid;
        o.HasOpenMemos = c.memos;
        o.OrderNoteEntry = c.notes ? QStringLiteral("Ring first") : QString();
        o.OrderCancelled = c.cancelled;
        o.addItem();
        // The callback for the order's PDF paths returns an empty string for every kind.
        const TOrderSummaryView v = OrderSummaryOf(&o, now, OrderSummaryFormats{},
                                                   [](const TOrder &, OrderPdfKind) { return QString(); });
        const SummaryText *values[] = {&v.purchaseOrderNumber, &v.accountNumber, &v.dueDate, &v.created,
                                       &v.grossOrderValue, &v.advancePayment, &v.grossOutstanding,
                                       &v.quoteRequestNo, &v.notes, &v.invoiced, &v.paid, &v.memos};
        // An empty value gets no row. Each remaining row is named after the order and the value's
        // own text.
        for (const SummaryText *t : values)
            if (!t->text.isEmpty())
                QTest::addRow("%s: \"%s\"", c.name, qPrintable(t->text)) << t->colour << window;
    }

    // The palette's Base colour is what the memo and the lists are checked against.
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    QTest::addRow("completed memo") << CompletedMemoColour << base;

    // Grids mark lines in red (nothing received, a reminder due) or grey (a
    // line done); labels beside them (the search term, missing details) too.
    for (const auto &[name, background] : {std::pair{"white", base}, std::pair{"the window", window}}) {
        // QColor::fromRgb with a QRgb sets full opacity, so the colour is measured as opaque
        // whatever alpha it holds.
        QTest::addRow("attention red on %s", name) << QColor::fromRgb(AttentionTextColour) << background;
        QTest::addRow("quiet grey on %s", name) << QColor::fromRgb(QuietTextColour) << background;
    }

    // The status line under the chart: done, overdue, in progress.
    TOrder order;
    TGraphicalStateChart &chart = order.ProgressChart();
    // Three stages are added, but only the first two are measured below; the third stays as the
    // stage that follows them.
    chart.AddState(QStringLiteral("One"), true, false, false, false, false, QString(), {}, now);
    chart.AddState(QStringLiteral("Two"), false, false, false, true, true, QString(), {}, {});
    chart.AddState(QStringLiteral("Three"), false, false, false, false, false, QString(), {}, {});
    for (int stage = 0; stage < 2; ++stage) {
        const StageStatusLine line = StageStatusText(chart, stage, QStringLiteral("dd mmm yyyy"));
        // A failed QVERIFY in a _data slot aborts the whole data table, so an empty status line
        // fails the test rather than adding a nameless row.
        QVERIFY(!line.text.isEmpty());
        for (QRgb background : {ChartColours::DefaultBackground, ChartColours::EditorBackground})
            QTest::addRow("status \"%s\" on %08x", qPrintable(line.text), background)
                << QColor::fromRgba(line.colour) << QColor::fromRgba(background);
    }

    // The colours the lists' markup names, on the list's white.
    TOrder listed;
    listed.OrderName = QStringLiteral("Desks");
    listed.CompanyName = QStringLiteral("Alder");
    listed.PurchaseOrderNo = QStringLiteral("PO-7");
    TOrderTemplateRow quoteTemplate;
    quoteTemplate.QuoteTemplate = true;
    TOrderTemplateRow orderTemplate;
    TSupplier bare;
    bare.CompanyName = QStringLiteral("Birch");
    // Each cell function returns markup. A template row left at its defaults is the purchase-order
    // variant, and a supplier with only a name is the one with missing details.
    const std::pair<const char *, QString> cells[] = {
        {"order list, name", OrderRowMainText(listed)},
        {"order list, number", OrderRowOrderText(listed, TOrderRowFormat{})},
        {"quote request template", TemplateKindCell(quoteTemplate)},
        {"purchase order template", TemplateKindCell(orderTemplate)},
        {"supplier without details", SupplierNameCell(bare)},
        {"supplier details missing", SupplierDetailsCell(bare)},
    };
    for (const auto &[name, html] : cells) {
        const QList<QColor> colours = markupColours(html);
        // A cell whose markup names no colour fails the data slot, instead of silently testing
        // nothing.
        QVERIFY2(!colours.isEmpty(), name);
        for (const QColor &c : colours)
            QTest::addRow("%s: %s", name, qPrintable(c.name())) << c << base;
    }
}

void TstTextContrast::textsAreReadable()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    // The message prints the text in #AARRGGBB so its alpha shows, then the background as RGB,
    // then the measured ratio.
    const double ratio = TextContrast(text, background);
    QVERIFY2(ratio >= ReadableTextContrast,
             qPrintable(QStringLiteral("%1 on %2: %3 to 1").arg(text.name(QColor::HexArgb), background.name()).arg(ratio)));
}

// This is QTEST_MAIN rather than the GUI-less form, because the rows read
// QGuiApplication::palette, which needs a GUI application object.
QTEST_MAIN(TstTextContrast)
#include "tst_textcontrast.moc"
