#include "exchange/quickbooksexport.h"

#include "core/displayformat.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "exchange/codepage.h"
#include "orders/orderrecords.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <vector>

namespace {

// The amount in cents as the window and the documents show it.
qint64 cents(double amount)
{
    return std::llround(RoundAsShown(amount, 2) * 100.0);
}

// "05.00", "1234.50", "-12.30": at least two integer digits, as QuickBooks'
// own exports write them.
QString moneyText(qint64 value)
{
    const qint64 whole = value < 0 ? -value : value;
    return QStringLiteral("%1%2.%3")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100, 2, 10, QLatin1Char('0'))
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

// The price QuickBooks multiplies by the quantity: the split's amount over
// its quantity, with as many decimals as it takes for quantity times price to
// come to the amount (3 at 04.553 is 13.659, which is 13.66), so that
// QuickBooks neither works the line out again nor refuses it. Two decimals
// where they are enough; at least two integer digits, as for money.
QString splitPriceText(qint64 amount, double quantity)
{
    if (quantity == 0)
        return moneyText(0);
    const double wanted = double(amount) / 100.0;
    QString text;
    for (int decimals = 2; decimals <= 10; ++decimals) {
        text = QString::number(wanted / quantity, 'f', decimals);
        // Well inside the cent, so that a reader rounding either way meets it.
        if (std::fabs(quantity * text.toDouble() - wanted) < 0.0025)
            break;
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype integerDigits = point - (text.startsWith(QLatin1Char('-')) ? 1 : 0);
    if (integerDigits < 2)
        text.insert(point - integerDigits, QLatin1Char('0'));
    return text;
}

// 2 gives "2", 2.5 gives "2.5"; never an exponent or a thousands separator.
QString quantityText(double quantity)
{
    return QString::number(quantity, 'f', QLocale::FloatingPointShortest);
}

QString dateText(const QDateTime &date)
{
    return date.isValid() ? date.date().toString(QStringLiteral("MM/dd/yy")) : QString();
}

// A tab or line break inside a value would start a new column or line. A
// double quote makes a reader that honours quotes read on to the next one,
// across tabs: such a value is quoted whole, its own quotes doubled.
QString field(QString value)
{
    for (QChar &c : value) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    if (value.contains(QLatin1Char('"')))
        value = QLatin1Char('"') + value.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return value;
}

// Every line, the last field included, ends with a tab before CR LF.
void addLine(QString &out, const QStringList &fields)
{
    out += fields.join(QLatin1Char('\t'));
    out += QStringLiteral("\t\r\n");
}

// The delivery charge with its taxes has a split of its own when there is one.
bool hasDeliverySplit(const TOrder &order)
{
    return cents(order.DeliveryTotal) != 0;
}

// The file's character set, as QuickBooks' Western European and US versions read it.
constexpr CodePage IifCodePage = CodePage::Windows1252;

struct Split {
    qint64 amount;
    QString memo;
    double quantity;
    QString item;
};

} // namespace

QByteArray IifOrderFile(const TOrder &order)
{
    const QString date = dateText(order.OrderCreationDate);
    std::vector<Split> splits;
    for (const auto &line : order.Items) {
        splits.push_back({cents(line->LineTotal()), field(line->Description + QLatin1Char(',') + line->OrderCode),
                          line->Quantity, field(line->OrderCode)});
    }
    // The delivery charge with its taxes: the order total holds it, so its
    // split does too.
    if (hasDeliverySplit(order)) {
        splits.push_back({cents(order.DeliveryTotal), field(order.DeliveryPriceDescription), 1.0, QString()});
    }
    // The transaction is the order's gross as shown and printed. Each split
    // is its line's total as printed, rounded by itself, so their sum may
    // miss the gross by a cent or so: that cent is a split of its own, as
    // the classic document prints it as a row, and the transaction balances.
    const qint64 total = splits.empty() ? 0 : cents(order.OrderTotal);
    qint64 sum = 0;
    for (const Split &s : splits)
        sum += s.amount;
    if (total != sum)
        splits.push_back({total - sum, field(TranslateText("Rounding")), 1.0, QString()});

    QString out;
    addLine(out, {QStringLiteral("!TRNS"), QStringLiteral("TRNSID"), QStringLiteral("TRNSTYPE"), QStringLiteral("DATE"),
                  QStringLiteral("ACCNT"), QStringLiteral("NAME"), QStringLiteral("CLASS"), QStringLiteral("AMOUNT"),
                  QStringLiteral("DOCNUM"), QStringLiteral("MEMO"), QStringLiteral("CLEAR"), QStringLiteral("TOPRINT"),
                  QStringLiteral("NAMEISTAXABLE"), QStringLiteral("ADDR1")});
    addLine(out, {QStringLiteral("!SPL"), QStringLiteral("SPLID"), QStringLiteral("TRNSTYPE"), QStringLiteral("DATE"),
                  QStringLiteral("ACCNT"), QStringLiteral("NAME"), QStringLiteral("CLASS"), QStringLiteral("AMOUNT"),
                  QStringLiteral("DOCNUM"), QStringLiteral("MEMO"), QStringLiteral("CLEAR"), QStringLiteral("QNTY"),
                  QStringLiteral("PRICE"), QStringLiteral("INVITEM")});
    addLine(out, {QStringLiteral("!ENDTRNS")});
    addLine(out, {QStringLiteral("TRNS"), QString(), QStringLiteral("PURCHORD"), date, QStringLiteral("Purchase Orders"),
                  field(order.CompanyName), QString(), moneyText(-total), field(order.PurchaseOrderNo), QString(),
                  QStringLiteral("N"), QStringLiteral("Y"), QStringLiteral("N"), QString()});
    for (const Split &s : splits) {
        addLine(out, {QStringLiteral("SPL"), QString(), QStringLiteral("PURCHORD"), date,
                      QStringLiteral("Inventory Asset"), QString(), QString(), moneyText(s.amount), QString(), s.memo,
                      QStringLiteral("N"), quantityText(s.quantity), splitPriceText(s.amount, s.quantity), s.item});
    }
    addLine(out, {QStringLiteral("ENDTRNS")});
    return EncodeCodePage(out, IifCodePage);
}

QString IifFileNameFor(const TOrder &order)
{
    return SanitiseFileName(order.PurchaseOrderNo) + QStringLiteral(".iif");
}

QList<IifReplacedValue> IifReplacedValues(const TOrder &order)
{
    QList<IifReplacedValue> replaced;
    auto check = [&replaced](const QString &what, const QString &value) {
        const QString written = DecodeCodePage(EncodeCodePage(value, IifCodePage), IifCodePage);
        if (written == value)
            return;
        const IifReplacedValue entry{what, value, written};
        if (!replaced.contains(entry))
            replaced << entry;
    };
    check(TranslateText("Supplier"), order.CompanyName);
    check(TranslateText("Purchase Order No"), order.PurchaseOrderNo);
    for (const auto &line : order.Items) {
        check(TranslateText("Description"), line->Description);
        check(TranslateText("Order Code"), line->OrderCode);
    }
    if (hasDeliverySplit(order))
        check(TranslateText("Delivery"), order.DeliveryPriceDescription);
    return replaced;
}

QString IifReplacedValuesText(const QList<IifReplacedValue> &values)
{
    // Enough to see what happens; a catalogue in another script would
    // otherwise fill the screen.
    constexpr qsizetype Shown = 10;
    QStringList lines;
    for (qsizetype i = 0; i < values.size() && i < Shown; ++i) {
        const IifReplacedValue &v = values.at(i);
        lines << TranslateText("%1 \"%2\" is written as \"%3\"").arg(v.what, v.value, v.written);
    }
    if (values.size() > Shown)
        lines << TranslateText("and %1 more values").arg(values.size() - Shown);
    return lines.join(QStringLiteral("\r\n"));
}
