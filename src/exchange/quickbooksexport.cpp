#include "exchange/quickbooksexport.h"

#include "core/displayformat.h"
#include "core/numbertext.h"
#include "exchange/codepage.h"
#include "orders/orderrecords.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <cstdlib>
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

// A unit price keeps the decimals it has beyond the cents (0.125 stays 0.125).
QString priceText(double price)
{
    if (std::fabs(price * 100.0 - double(cents(price))) < 1e-6)
        return moneyText(cents(price));
    QString text = QString::number(price, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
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

struct Split {
    qint64 amount;
    QString memo;
    QString quantity;
    QString price;
    QString item;
};

} // namespace

QByteArray IifOrderFile(const TOrder &order)
{
    const QString date = dateText(order.OrderCreationDate);
    std::vector<Split> splits;
    for (const auto &line : order.Items) {
        splits.push_back({cents(line->LineTotal), field(line->Description + QLatin1Char(',') + line->OrderCode),
                          quantityText(line->Quantity), priceText(line->Price), field(line->OrderCode)});
    }
    // The delivery charge with its taxes: the order total holds it, so its
    // split does too.
    if (cents(order.DeliveryTotal) != 0) {
        splits.push_back({cents(order.DeliveryTotal), field(order.DeliveryPriceDescription), QStringLiteral("1"),
                          priceText(order.DeliveryCost), QString()});
    }
    // The transaction is the order's gross as shown and printed. Each split
    // is rounded by itself, so their sum may miss it by a cent or so: the
    // largest split takes the difference and the transaction balances.
    qint64 total = cents(order.OrderTotal);
    if (splits.empty()) {
        total = 0;
    } else {
        qint64 sum = 0;
        auto largest = splits.begin();
        for (auto it = splits.begin(); it != splits.end(); ++it) {
            sum += it->amount;
            if (std::llabs(it->amount) > std::llabs(largest->amount))
                largest = it;
        }
        largest->amount += total - sum;
    }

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
                      QStringLiteral("N"), s.quantity, s.price, s.item});
    }
    addLine(out, {QStringLiteral("ENDTRNS")});
    // QuickBooks' Western European and US versions read Windows-1252.
    return EncodeCodePage(out, CodePage::Windows1252);
}

QString IifFileNameFor(const TOrder &order)
{
    return SanitiseFileName(order.PurchaseOrderNo) + QStringLiteral(".iif");
}
