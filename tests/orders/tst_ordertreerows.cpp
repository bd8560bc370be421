// What the order tree shows for an order and its lines: row pictures, the
// selected order's colour, the cell texts and what FindFast matches.

#include "orders/ordertreemodel.h"
#include "orders/ordertotals.h"
#include "orders/ordertreepictures.h"
#include "orders/ordertreerows.h"

#include <QTest>

namespace {

const QDateTime Now(QDate(2026, 3, 1), QTime(12, 0));

// An order from a short description of its state.
std::unique_ptr<TOrder> makeOrder(const QString &flags, const QDateTime &due = Now.addDays(5))
{
    // Each flag is found by substring, so word order does not matter, unknown words are ignored
    // and an empty string leaves every flag false; the default due date is five days after Now, so
    // the order is not overdue.
    auto o = std::make_unique<TOrder>();
    o->Quote = flags.contains("quote");
    o->OrderCancelled = flags.contains("cancelled");
    o->OrderOnHold = flags.contains("hold");
    o->OrderCompleted = flags.contains("completed");
    o->OrderAuthorised = flags.contains("authorised");
    o->OrderPaid = flags.contains("paid");
    o->HasOpenMemos = flags.contains("memo");
    o->OrderDueDate = due;
    return o;
}

TOrderItem &addLine(TOrder &o, double qty, double received, const QString &description = "Hex bolts")
{
    // The line lives in the order, and the returned reference lets callers change fields such as
    // the unit label afterwards.
    TOrderItem &l = o.addItem();
    l.Quantity = qty;
    l.ItemQuantityReceived = received;
    // ItemReceived is derived from the two quantities here, so tests set only the amounts and
    // never the flag itself.
    l.ItemReceived = ItemFullyReceived(received, qty);
    l.Description = description;
    l.OrderUnitsLabel = "box";
    // With the fixed price of 2.5, three boxes total 7.50, the figure cellTexts expects after
    // CalcOrderTotals.
    l.Price = 2.5;
    return l;
}

} // namespace

class TstOrderTreeRows : public QObject
{
    Q_OBJECT

private slots:
    void orderPicture_data();
    void orderPicture();
    void linePicture_data();
    void linePicture();
    void everyPictureIsDrawn();
    void rowColour_data();
    void rowColour();
    void cellTexts();
    void userTextIsEscaped();
    void quantityInGeneralFormat_data();
    void quantityInGeneralFormat();
    void findFastMatchesVisibleText_data();
    void findFastMatchesVisibleText();
    void findFastTermsTypedOneAfterAnother_data();
    void findFastTermsTypedOneAfterAnother();
    void rowsCarryTheirOrder();
    void refreshRewritesOneOrder();
    void refreshedOrderFoundAsAfterAFill_data();
    void refreshedOrderFoundAsAfterAFill();
};

// Each row gives an order state and the picture index OrderRowPicture must return; rows that set
// several flags show which flag takes precedence, for example cancelled over on hold and on hold
// over completed.
void TstOrderTreeRows::orderPicture_data()
{
    QTest::addColumn<QString>("flags");
    // dueInDays is counted from Now: -1 means one day overdue, 5 means due later, 0 means no due
    // date at all.
    QTest::addColumn<int>("dueInDays"); // 0: no due date
    QTest::addColumn<QList<double>>("received"); // received of lines ordering 2 each
    QTest::addColumn<int>("picture");
    const QList<double> none;
    QTest::addRow("cancelled wins over on hold") << "cancelled hold completed" << -3 << none << 3;
    QTest::addRow("on hold") << "hold completed authorised" << 5 << none << 8;
    QTest::addRow("completed") << "completed" << -3 << none << 4;
    QTest::addRow("not authorised, overdue") << "" << -1 << none << 9;
    QTest::addRow("not authorised") << "" << 5 << none << 6;
    QTest::addRow("not authorised, no due date is never overdue") << "" << 0 << none << 6;
    // A part received line does not hide the overdue picture, so being overdue is checked before
    // how much has been received.
    QTest::addRow("authorised, overdue") << "authorised" << -1 << QList<double>{1, 0} << 10;
    QTest::addRow("authorised, some lines received") << "authorised" << 5 << QList<double>{2, 0} << 5;
    // Part receipt of a single line gives the same picture as some lines fully received.
    QTest::addRow("authorised, a line part received") << "authorised" << 5 << QList<double>{1, 0} << 5;
    // All received, nothing received and no lines at all share one picture.
    QTest::addRow("authorised, all received") << "authorised" << 5 << QList<double>{2, 2} << 7;
    QTest::addRow("authorised, nothing received") << "authorised" << 5 << QList<double>{0, 0} << 7;
    QTest::addRow("authorised, no lines") << "authorised" << 5 << none << 7;
    // Quotes get their own pictures, separate from those of ordinary orders in the same states.
    QTest::addRow("quote cancelled") << "quote cancelled completed" << 5 << none << 11;
    QTest::addRow("quote completed") << "quote completed" << -4 << none << 12;
    QTest::addRow("quote authorised, overdue") << "quote authorised" << -1 << none << 16;
    QTest::addRow("quote authorised") << "quote authorised" << 5 << none << 14;
    QTest::addRow("quote not authorised, overdue") << "quote" << -1 << none << 15;
    QTest::addRow("quote not authorised") << "quote" << 5 << none << 13;
}

void TstOrderTreeRows::orderPicture()
{
    QFETCH(QString, flags);
    QFETCH(int, dueInDays);
    QFETCH(QList<double>, received);
    QFETCH(int, picture);
    // A zero day count becomes a null QDateTime, which the "no due date" row expects never to
    // count as overdue.
    auto o = makeOrder(flags, dueInDays == 0 ? QDateTime() : Now.addDays(dueInDays));
    for (double r : received)
        addLine(*o, 2, r);
    // Now is passed in, so overdue is judged against the fixed clock rather than the system time.
    QCOMPARE(OrderRowPicture(*o, Now), picture);
}

void TstOrderTreeRows::linePicture_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("received");
    QTest::addColumn<int>("picture");
    QTest::addRow("nothing received") << false << 4.0 << 0.0 << 0;
    QTest::addRow("part received") << false << 4.0 << 1.5 << 1;
    QTest::addRow("all received") << false << 4.0 << 4.0 << 2;
    // Receiving more than was ordered counts as fully received, and so does ordering nothing.
    QTest::addRow("more than ordered") << false << 4.0 << 6.0 << 2;
    QTest::addRow("nothing ordered counts as received") << false << 0.0 << 0.0 << 2;
    // A line of a quote request has no picture, shown by -1.
    QTest::addRow("line of a quote request") << true << 4.0 << 4.0 << -1;
}

void TstOrderTreeRows::linePicture()
{
    QFETCH(bool, quote);
    QFETCH(double, quantity);
    QFETCH(double, received);
    QFETCH(int, picture);
    auto o = makeOrder(quote ? "quote" : "");
    // addLine's reference to the order's own line goes straight to ItemRowPicture.
    QCOMPARE(ItemRowPicture(*o, addLine(*o, quantity, received)), picture);
}

void TstOrderTreeRows::everyPictureIsDrawn()
{
    // Holds the raw pixel bytes of each picture drawn so far, so two pictures with identical
    // pixels fail the test.
    QSet<QByteArray> seen;
    for (int i = 0; i < OrderRowPictureCount; ++i) {
        const QImage &img = OrderTreeRowPicture(i);
        QCOMPARE(img.size(), QSize(24, 24));
        // The copy covers sizeInBytes, which includes any padding at the end of each scan line.
        const QByteArray bytes(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
        QVERIFY2(!seen.contains(bytes), qPrintable(QString("picture %1 looks like another").arg(i)));
        seen.insert(bytes);
    }
    // Indices outside the range of row pictures are expected to give a null image rather than
    // fail.
    QVERIFY(OrderTreeRowPicture(17).isNull());
    QVERIFY(OrderTreeRowPicture(-1).isNull());
    // Column pictures are looked up by name and are 16 by 16, smaller than the 24 by 24 row
    // pictures; an unknown name gives a null image.
    for (const char *name : {PicOutstanding, PicOutstandingDisabled, PicUnpaid, PicUnpaidDisabled})
        QCOMPARE(OrderTreeColumnPicture(name).size(), QSize(16, 16));
    QVERIFY(OrderTreeColumnPicture("Other").isNull());
    // One drawing, shared by every row.
    QCOMPARE(OrderTreeRowPicture(5).constBits(), OrderTreeRowPicture(5).constBits());
}

void TstOrderTreeRows::rowColour_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<uint>("colour");
    // The first flag listed wins: a quote request takes its own colour even when on hold and
    // cancelled, and a cancelled order takes the open order's colour rather than the on hold one.
    QTest::addRow("quote request") << "quote hold cancelled" << 0xFFCCE7CCu;
    QTest::addRow("cancelled order") << "cancelled hold" << 0xFFDAE2F4u;
    QTest::addRow("order on hold") << "hold" << 0xFFFBDCBCu;
    QTest::addRow("open order") << "authorised" << 0xFFDAE2F4u;
}

void TstOrderTreeRows::rowColour()
{
    QFETCH(QString, flags);
    QFETCH(uint, colour);
    // Every order here is thirty days overdue, so the expected colours must hold for overdue
    // orders too.
    QCOMPARE(uint(OrderRowColour(*makeOrder(flags, Now.addDays(-30)))), colour);
}

void TstOrderTreeRows::cellTexts()
{
    // Default format; the order total shows two decimals and the line total three.
    TOrderRowFormat f;
    auto o = makeOrder("authorised memo");
    o->OrderName = "Bolts";
    o->CompanyName = "Alder";
    o->PurchaseOrderNo = "PO-7";
    o->OrderCurrency = "$";
    addLine(*o, 3, 0);
    // The totals must be calculated before the texts, since the order text shows the total ($7.50
    // = 3 x 2.5).
    CalcOrderTotals(*o);
    QCOMPARE(OrderRowMainText(*o), QString("<html>Bolts<br><font color=\"#666666\">Alder</font>"));
    QCOMPARE(OrderRowOrderText(*o, f),
             QString("<html><font color=\"navy\">PO-7</font><br><font color=\"#666666\">$7.50</font>"));
    QCOMPARE(ItemRowMainText(*o->Items[0], f), QString("<html>3 box x Hex bolts"));
    QCOMPARE(ItemRowOrderText(*o, *o->Items[0], f), QString("<html><font color=\"#666666\">$7.500</font>"));
    QCOMPARE(OrderRowUnpaidText(*o), PictureMarkup("Unpaid"));
    QCOMPARE(OrderRowMemoText(*o), PictureMarkup("Outstanding"));
    QCOMPARE(PictureMarkup("Unpaid"), QString("<html><img src=\"Unpaid\" width=\"16\" height=\"16\"></html>"));

    // Turning the order into a quote changes four cells at once: the quote number replaces the
    // purchase order number and total, the line's order cell becomes empty, and the unpaid and
    // memo pictures switch to their disabled forms.
    o->Quote = true;
    o->QuoteNumber = "QR-9";
    o->HasOpenMemos = false;
    QCOMPARE(OrderRowOrderText(*o, f), QString("<html><font color=\"navy\">QR-9</font>"));
    QVERIFY(ItemRowOrderText(*o, *o->Items[0], f).isEmpty());
    QCOMPARE(OrderRowUnpaidText(*o), PictureMarkup("UnpaidDisabled"));
    QCOMPARE(OrderRowMemoText(*o), PictureMarkup("OutstandingDisabled"));
}

void TstOrderTreeRows::userTextIsEscaped()
{
    auto o = makeOrder("");
    // User text goes into rich text cells, so <, > and & must come out as entities and never as
    // live markup.
    o->OrderName = "<b>Nuts & bolts</b>";
    o->CompanyName = "A<B";
    QCOMPARE(OrderRowMainText(*o),
             QString("<html>&lt;b&gt;Nuts &amp; bolts&lt;/b&gt;<br><font color=\"#666666\">A&lt;B</font>"));
    TOrderItem &l = addLine(*o, 1, 0, "<img src=x>");
    // An empty format is enough here, because the quantity 1 shows the same in any format.
    QCOMPARE(ItemRowMainText(l, {}), QString("<html>1 box x &lt;img src=x&gt;"));
}

void TstOrderTreeRows::quantityInGeneralFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    // General format writes no thousands separator and no trailing zeros, uses the given decimal
    // separator, and cuts 1/3 to fifteen significant digits.
    QTest::addRow("whole") << 12000.0 << "." << "12000";
    QTest::addRow("fraction") << 2.5 << "." << "2.5";
    QTest::addRow("comma locale") << 2.25 << "," << "2,25";
    QTest::addRow("fifteen digits") << 1.0 / 3.0 << "." << "0.333333333333333";
}

void TstOrderTreeRows::quantityInGeneralFormat()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    // Only the first character of the separator column is passed.
    QCOMPARE(GeneralNumberText(value, separator.at(0)), text);
}

namespace {
// The rows a FindFast term leaves shown: each order's name and its lines.
QStringList findFastRows(TOrderTreeModel &model, const QString &term)
{
    // Only rows matching the term stay in the model; the term is cleared again before returning,
    // so each call starts from the full tree.
    model.setFindFastTerm(term);
    QStringList shown;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex order = model.index(r, 0);
        // A child row's PositionRole is the line's index in the order's Items, which maps a
        // filtered child row back to its line.
        shown << model.orderAt(order)->OrderName;
        for (int c = 0; c < model.rowCount(order); ++c)
            shown << "  " + model.orderAt(order)->Items[std::size_t(model.index(c, 0, order).data(TOrderTreeModel::PositionRole).toInt())]->Description;
    }
    model.setFindFastTerm(QString());
    return shown;
}
} // namespace

void TstOrderTreeRows::findFastMatchesVisibleText_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("rows"); // shown rows: order name, then "  " + line description
    // A term of only spaces counts as empty and shows every row.
    QTest::addRow("empty term shows all") << "  " << QStringList{"Bolts", "  Hex bolts", "  Steel cable", "Paper", "  Copier paper"};
    // Matching ignores case.
    QTest::addRow("order name") << "PAPER" << QStringList{"Paper", "  Copier paper"};
    // The supplier matches on the order row only, so the order's lines are hidden.
    QTest::addRow("supplier name") << "alder" << QStringList{"Bolts"};
    // A line that matches keeps its order visible even when the order's own text does not match.
    QTest::addRow("line only: its order stays") << "steel" << QStringList{"Bolts", "  Steel cable"};
    QTest::addRow("unit label") << "metres" << QStringList{"Bolts", "  Steel cable"};
    // Only the text a user sees is searched, so colour values and tag names in the markup never
    // match.
    QTest::addRow("markup is not text") << "666666" << QStringList{};
    QTest::addRow("tags are not text") << "font" << QStringList{};
    // The ampersand is searched unescaped, as it appears on screen.
    QTest::addRow("escaped characters match as shown") << "& co" << QStringList{"Paper"};
    QTest::addRow("capitals beyond A to Z") << QString::fromUtf8("MÜLLER") << QStringList{"Paper"};
    // The capital sigma matches the final sigma in the supplier's lower-case text.
    QTest::addRow("final sigma matches its capital") << QString::fromUtf8("ΟΔΟΣ") << QStringList{"Bolts"};
    // One line's quantity, unit and description are searched as one text, "10 box x Hex bolts".
    QTest::addRow("across quantity, unit and description") << "10 BOX x hex" << QStringList{"Bolts", "  Hex bolts"};
    QTest::addRow("across unit and description") << "metres x s" << QStringList{"Bolts", "  Steel cable"};
    // A newline in the term matches the break between order name and supplier, but a term never
    // spans an order row and a line row.
    QTest::addRow("across name and supplier") << "bolts\nalder" << QStringList{"Bolts"};
    QTest::addRow("not across two lines") << "bolts 5" << QStringList{};
}

void TstOrderTreeRows::findFastMatchesVisibleText()
{
    QFETCH(QString, term);
    QFETCH(QStringList, rows);
    TOrderList list;
    list.push_back(makeOrder(""));
    list.back()->OrderName = "Bolts";
    list.back()->CompanyName = QString::fromUtf8("Alder, Odos Street (οδος)");
    addLine(*list.back(), 10, 0, "Hex bolts");
    // The unit label of this line is changed through the returned reference, for the unit label
    // rows.
    addLine(*list.back(), 5, 0, "Steel cable").OrderUnitsLabel = "Metres";
    list.push_back(makeOrder(""));
    list.back()->OrderName = "Paper";
    list.back()->CompanyName = QString::fromUtf8("Birch & Co, Müller Str.");
    addLine(*list.back(), 1, 0, "Copier paper");

    TOrderTreeModel model;
    // Rows are added between beginFill and endFill, each with its position in the list.
    model.beginFill();
    for (int i = 0; i < int(list.size()); ++i)
        model.AddOrderRow(*list[std::size_t(i)], i);
    model.endFill();
    QCOMPARE(findFastRows(model, term), rows);
}

void TstOrderTreeRows::findFastTermsTypedOneAfterAnother_data()
{
    QTest::addColumn<bool>("beside");
    // The separator the texts were begun with while the orders loaded; none:
    // not begun then.
    QTest::addColumn<QChar>("whileLoading");
    // beside picks whether prepareBeside runs during the fill.
    QTest::addRow("texts prepared when first asked for") << false << QChar();
    QTest::addRow("texts prepared beside the fill") << true << QChar();
    QTest::addRow("texts begun while the orders loaded") << true << QChar(',');
    // The texts are begun with '.' while the model is later set to ',', so texts started in an
    // earlier format must still end up matching the ',' texts.
    QTest::addRow("begun while loading in another format") << true << QChar('.');
}

void TstOrderTreeRows::findFastTermsTypedOneAfterAnother()
{
    QFETCH(bool, beside);
    QFETCH(QChar, whileLoading);
    // As the loader gives them: every line of a product shares its texts,
    // every order of a supplier the supplier's name.
    const QStringList companies{"Alder Ltd", "birch & co", QString::fromUtf8("MÜLLER GmbH")};
    // ASCII capitals, and others that fold as Qt folds them (a capital
    // sigma, a text whose capital comes after its first non-ASCII letter).
    const QStringList descriptions{"Hex bolts", "Steel cable 12 m", QString::fromUtf8("Ärmel"), "x",
                                   QString::fromUtf8("ΣΚΑΛΑ Steps"), QString::fromUtf8("Straße BOLTS")};
    const QStringList units{"box", "Metres", ""};
    TOrderList list;
    // Sixty orders: every fifth name gets " bolts", suppliers repeat every three orders and orders
    // have 0 to 3 lines; quantities are 1, 1.5 or 2 (n=1, j=0 gives 1 + 1 x 0.5 = 1.5), and the
    // unit index (n*j)%3 makes the first line always "box".
    for (int n = 0; n < 60; ++n) {
        list.push_back(makeOrder(""));
        list.back()->OrderName = QString("Order %1%2").arg(n).arg(n % 5 == 0 ? " bolts" : "");
        list.back()->CompanyName = companies[n % companies.size()];
        for (int j = 0; j < n % 4; ++j) {
            TOrderItem &line = addLine(*list.back(), 1 + (n + j) % 3 * 0.5, 0, descriptions[(n + j) % descriptions.size()]);
            line.OrderUnitsLabel = units[(n * j) % units.size()];
        }
    }
    TOrderTreeModel model;
    TOrderRowFormat format;
    // With ',' as separator, 1.5 shows as "1,5", which the "1,5" terms below rely on.
    format.Locale.decimalSeparator = ',';
    if (!whileLoading.isNull()) {
        TOrderRowFormat then = format;
        then.Locale.decimalSeparator = whileLoading;
        // A copy of the format with the separator used while loading, so only the separator
        // differs.
        model.prepareTextsBeside(list, then);
    }
    model.setFormat(format);
    model.beginFill();
    if (beside)
        model.prepareBeside(list);
    for (int i = 0; i < int(list.size()); ++i)
        model.AddOrderRow(*list[std::size_t(i)], i);
    model.endFill();
    // The texts prepared beside the fill are taken in after endFill, before any term is set.
    model.takeFindFastBeside();
    // The columns are sized to the same texts either way.
    TOrderTreeModel plain;
    plain.setFormat(format);
    plain.beginFill();
    for (int i = 0; i < int(list.size()); ++i)
        plain.AddOrderRow(*list[std::size_t(i)], i);
    plain.endFill();
    QCOMPARE(model.orderColumnWidthTexts(), plain.orderColumnWidthTexts());
    QCOMPARE(model.nameColumnWidthTexts().orders, plain.nameColumnWidthTexts().orders);
    QCOMPARE(model.nameColumnWidthTexts().lines, plain.nameColumnWidthTexts().lines);
    // Each longer term looks only at what the one before left; shorter and
    // other terms at every row again.
    const QStringList terms{"b", "bo", "bol", "bolts", "bol", "", "1", "1,5", "1,5 box x h", "s x", "x",
                            QString::fromUtf8("müller"), QString::fromUtf8("ÄRM"), "order 1", "order 12", "zz", "e",
                            QString::fromUtf8("σκαλα s"), QString::fromUtf8("STRASSE"), QString::fromUtf8("ße bo")};
    // The expected rows come from the visible texts with Qt's case-insensitive contains: a line is
    // kept if it matches, an order if the term is empty, one of its lines matches or its own text
    // matches, and only matching lines are listed.
    for (const QString &term : terms) {
        QStringList expected;
        for (const auto &order : list) {
            QStringList lines;
            for (const auto &line : order->Items)
                if (term.isEmpty() || ItemRowVisibleText(*line, format).contains(term, Qt::CaseInsensitive))
                    lines << ItemRowVisibleText(*line, format);
            if (term.isEmpty() || !lines.isEmpty() || OrderRowVisibleText(*order).contains(term, Qt::CaseInsensitive))
                expected << OrderRowVisibleText(*order) << lines;
        }
        // Terms are applied one after another on the same model, so narrowing, widening and
        // clearing must each give the same rows as a fresh search.
        model.setFindFastTerm(term);
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QModelIndex order = model.index(r, 0);
            shown << order.data(TOrderTreeModel::PlainTextRole).toString();
            for (int c = 0; c < model.rowCount(order); ++c)
                shown << model.index(c, 0, order).data(TOrderTreeModel::PlainTextRole).toString();
        }
        QCOMPARE(shown, expected);
    }
}

void TstOrderTreeRows::rowsCarryTheirOrder()
{
    TOrderList list;
    for (int id : {41, 42}) {
        list.push_back(makeOrder("authorised"));
        // Orders get IDs 41 and 42 so lookups by ID can be told apart from lookups by position.
        list.back()->OrderID = id;
        addLine(*list.back(), 1, 0);
    }
    TOrderTreeModel model;
    model.beginFill();
    for (int i = 0; i < 2; ++i)
        model.AddOrderRow(*list[std::size_t(i)], i);
    model.endFill();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), int(OrderTreeColumnCount));
    const QModelIndex second = model.index(1, 0);
    QCOMPARE(second.data(TOrderTreeModel::OrderIDRole).toInt(), 42);
    // The order row's PositionRole is its index in the list, and AddOrderRow also records it on
    // the order as TreeIndex.
    QCOMPARE(model.index(1, 0).data(TOrderTreeModel::PositionRole).toInt(), 1);
    QCOMPARE(list[1]->TreeIndex, 1);
    const QModelIndex line = model.index(0, 0, second);
    // A line row reports its order's ID; IsItemRowRole tells it apart from the order row.
    QCOMPARE(line.data(TOrderTreeModel::OrderIDRole).toInt(), 42);
    QVERIFY(line.data(TOrderTreeModel::IsItemRowRole).toBool());
    QCOMPARE(model.orderAt(line), list[1].get());
    QCOMPARE(model.parent(line), second);
    QCOMPARE(model.indexOfOrder(42), second);
    // An ID not in the model gives an invalid index.
    QVERIFY(!model.indexOfOrder(7).isValid());
    QCOMPARE(qvariant_cast<QImage>(second.data(Qt::DecorationRole)).size(), QSize(24, 24));
    // The unpaid column shows picture markup on order rows and is empty on line rows.
    QCOMPARE(model.index(1, ColUnpaidImage).data().toString(), PictureMarkup("Unpaid"));
    QVERIFY(model.index(0, ColUnpaidImage, second).data().toString().isEmpty());

    // clear removes every row.
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

void TstOrderTreeRows::refreshRewritesOneOrder()
{
    TOrderList list;
    list.push_back(makeOrder(""));
    list.back()->OrderName = "Before";
    addLine(*list.back(), 1, 0);
    TOrderTreeModel model;
    model.beginFill();
    model.AddOrderRow(*list[0], 0);
    model.endFill();

    TOrder &o = *list[0];
    o.OrderName = "After";
    // The lines are replaced outright, so the refresh has to rebuild the child rows (one before,
    // two after).
    o.Items.clear();
    addLine(o, 1, 0, "First");
    addLine(o, 2, 0, "Second");
    o.OrderPaid = true;
    // RefreshOrderRow returns true when the order has a row in the model.
    QVERIFY(model.RefreshOrderRow(o));
    const QModelIndex row = model.index(0, 0);
    QVERIFY(row.data().toString().contains("After"));
    QCOMPARE(model.rowCount(row), 2);
    QVERIFY(model.index(1, 0, row).data().toString().contains("Second"));
    // The pictures of the row change only through UpdateOrderRowIcons.
    QCOMPARE(model.index(0, ColUnpaidImage).data().toString(), PictureMarkup("Unpaid"));
    model.UpdateOrderRowIcons(o);
    QCOMPARE(model.index(0, ColUnpaidImage).data().toString(), PictureMarkup("UnpaidDisabled"));

    TOrder stranger;
    // An order never added to the model is not refreshed, and the call returns false.
    QVERIFY(!model.RefreshOrderRow(stranger));
}

void TstOrderTreeRows::refreshedOrderFoundAsAfterAFill_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("preparedBefore");
    // The refreshed order keeps or changes its number of lines; FindFast's
    // texts were prepared for every order, for some or for none.
    QTest::addRow("same lines, all prepared") << 2 << 3;
    QTest::addRow("one line more, all prepared") << 3 << 3;
    // Refreshing to no lines leaves the order with no child rows.
    QTest::addRow("no lines, all prepared") << 0 << 3;
    QTest::addRow("same lines, partly prepared") << 2 << 1;
    QTest::addRow("same lines, none prepared") << 2 << 0;
}

void TstOrderTreeRows::refreshedOrderFoundAsAfterAFill()
{
    QFETCH(int, lines);
    QFETCH(int, preparedBefore);
    TOrderList list;
    for (const char *name : {"Bolts", "Cable", "Paper"}) {
        list.push_back(makeOrder(""));
        list.back()->OrderName = name;
        list.back()->CompanyName = QStringLiteral("Alder Supplies");
        addLine(*list.back(), 1, 0, "Hex bolts");
        addLine(*list.back(), 2, 0, QStringLiteral("%1 rolls").arg(name));
    }
    TOrderTreeModel model;
    model.beginFill();
    for (int i = 0; i < int(list.size()); ++i)
        model.AddOrderRow(*list[std::size_t(i)], i);
    model.endFill();
    if (preparedBefore > 0)
        QCOMPARE(model.prepareFindFastTexts(std::size_t(preparedBefore)), preparedBefore == int(list.size()));

    // Read again as a command leaves it: new texts throughout.
    TOrder &cable = *list[1];
    // The order keeps its place in the list, but its name, supplier and lines all change.
    cable.OrderName = "Wire";
    cable.CompanyName = "Birch & Co";
    cable.Items.clear();
    for (int j = 0; j < lines; ++j)
        addLine(cable, 4 + j, 0, j == 0 ? "Copper wire" : "Hex nuts");
    QVERIFY(model.RefreshOrderRow(cable));

    // A model filled fresh from the changed list is the reference; the refreshed model must show
    // the same rows for every term.
    TOrderTreeModel filled;
    filled.beginFill();
    for (int i = 0; i < int(list.size()); ++i)
        filled.AddOrderRow(*list[std::size_t(i)], i);
    filled.endFill();
    for (const char *term : {"bolts", "cable", "wire", "birch", "alder", "hex", "nuts", "4 copper", "o"})
        QCOMPARE(findFastRows(model, term), findFastRows(filled, term));
}

QTEST_MAIN(TstOrderTreeRows)
#include "tst_ordertreerows.moc"
