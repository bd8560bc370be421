#pragma once

// What the tests of the order documents share: an order to print, the
// settings of a small company, and the text and word boxes of a PDF read
// back with pdftotext.

#include "core/appglobals.h"
#include "core/settings.h"
#include "core/translation.h"
#include "documents/orderdocument.h"
#include "documents/reportpages.h"
#include "orders/orderrecords.h"
#include "orders/ordertotals.h"

#include <QFile>
#include <QFontMetricsF>
#include <QProcess>
#include <QtEndian>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace OrderDocumentPdf {

// A company in Sheffield with two taxes named, footers of its own and
// classic headers: the settings the documents are printed with.
inline void useDocumentTestSettings()
{
    TSettings &s = App().Settings;
    s = TSettings();
    s = TSettings();
    s.MediumDateFormat = 1; // "dd mmm yyyy"
    s.OrderPrintoutCompanyName = QStringLiteral("Kavelund Works");
    s.CompanyAddress1 = QStringLiteral("5 Forge Street");
    s.CompanyCity = QStringLiteral("Sheffield");
    s.CompanyPostcode = QStringLiteral("S1 2BB");
    s.CompanyTel = QStringLiteral("0114 555 0199");
    s.CompanyEmail = QStringLiteral("orders@kavelund.example");
    s.TaxRate1Name = QStringLiteral("Excise");
    s.TaxRate2Name = QStringLiteral("GST");
    s.TaxNumber1 = QStringLiteral("GB999");
    s.PrintOrderPricesAndTotals = true;
    s.PrintReportFooter = true;
    s.ReportFooter = {QStringLiteral("Thank you for your business.")};
    s.QRReportFooter = {QStringLiteral("Quotes are valid for thirty days.")};
    s.ClassicReportHeaderLeft = {QStringLiteral("Left header line")};
    s.ClassicReportHeaderMiddle = {QStringLiteral("Kavelund Works")};
    App().DecimalSeparator = QLatin1Char('.');
}

// The rows of a test of the documents as a supplier reads them: English,
// German and French, the standard and the classic layout, A4 and Letter.
inline void addLanguageLayoutPaperRows()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("paper");
    const std::pair<const char *, int> languages[] = {{"English", LanguageEnglish}, {"German", 8}, {"French", 7}};
    for (const auto &[name, language] : languages)
        for (const auto &[layoutName, layout] : {std::pair{"standard", 0}, std::pair{"classic", 1}})
            for (const auto &[paperName, paper] : {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}})
                QTest::addRow("%s, %s, %s", name, layoutName, paperName) << language << layout << int(paper);
}

// A row's language, with the captions never changed in it, and layout.
inline bool useLanguageAndLayout(int language, int layout)
{
    TSettings &s = App().Settings;
    if (!SetDictionaryLanguage(language))
        return false;
    DefaultTextsToDictionary(s);
    s.OrderPrintoutTemplate = layout;
    return true;
}

// Writes the order's document as a PDF on the paper given, as the paper
// setting chooses it, and goes back to the paper chosen before.
inline bool exportOrderOnPaper(const TOrder &order, const QString &path, int paper, QString *error)
{
    const QPageSize::PageSizeId chosen = ReportFormsPaper();
    SetReportFormsPaper(QPageSize::PageSizeId(paper));
    const bool written = ExportOrderDocumentToPdf(order, path, error);
    SetReportFormsPaper(chosen);
    return written;
}

// The text of a PDF file, laid out roughly as printed, or with "-raw" in the
// order it was drawn.
inline QString pdfText(const QString &path, const QString &mode = QStringLiteral("-layout"))
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {mode, path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + QString::fromUtf8(p.readAllStandardError());
    // As it is: a search or a copy from the file sees this text.
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A purchase order of two lines and a taxed delivery charge: net 35.00,
// delivery 12.00, tax 9.40, total 56.40.
inline void fillOrder(TOrder &o)
{
    o.OrderID = 1;
    o.PurchaseOrderNo = QStringLiteral("PO-1001");
    o.QuoteNumber = QStringLiteral("QR-2001");
    o.OrderCreationDate = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
    o.OrderDueDate = QDateTime(QDate(2024, 3, 19), QTime(0, 0));
    o.OrderName = QStringLiteral("Workshop restock");
    o.CompanyName = QStringLiteral("Alder Components Ltd");
    o.Address1 = QStringLiteral("1 Mill Lane");
    o.Address2 = QStringLiteral("Unit 4");
    o.City = QStringLiteral("Leeds");
    o.Region = QStringLiteral("Yorkshire");
    o.PostalCode = QStringLiteral("LS1 4AB");
    o.Country = QStringLiteral("United Kingdom");
    o.SalesContact = QStringLiteral("Ada Alder");
    o.WorkPhone = QStringLiteral("0113 555 0101");
    o.FaxNumber = QStringLiteral("0113 555 0102");
    o.VATNumber = QStringLiteral("GB 123 4567 89");
    o.SupplierNumber = QStringLiteral("SUP-77");
    o.AccountNumber = QStringLiteral("ACC-5150");
    o.PurchaserName = QStringLiteral("Petra Purchaser");
    o.DepartmentCode = QStringLiteral("WORKSHOP");
    o.OrderNoteEntry = QStringLiteral("Deliver to the back gate");
    o.ShippingAddressID = 5;
    o.OrderCurrency = QStringLiteral("$");
    o.PaymentMethod = QStringLiteral("Cheque");
    o.DeliveryPriceDescription = QStringLiteral("Delivery:");
    o.DeliveryCourier = QStringLiteral("Swift Freight");
    o.DeliveryCost = 12;
    o.DeliveryTax1 = 20;
    o.DeliveryTax1Used = true;
    TOrderItem &bolts = o.addItem();
    bolts.Description = QStringLiteral("Hex bolts M6");
    bolts.OrderCode = QStringLiteral("A-100");
    bolts.UserDescription = QStringLiteral("zinc plated");
    bolts.Quantity = 10;
    bolts.OrderUnitsLabel = QStringLiteral("box");
    bolts.Price = 2.5;
    bolts.Tax1Rate = 20;
    bolts.Tax1Used = true;
    TOrderItem &washers = o.addItem();
    washers.Description = QStringLiteral("Washers M6");
    washers.OrderCode = QStringLiteral("A-200");
    washers.Quantity = 2.5;
    washers.OrderUnitsLabel = QStringLiteral("kg");
    washers.Price = 4;
    washers.Tax1Rate = 20;
    washers.Tax1Used = true;
    CalcOrderTotals(o);
}

// How many glyphs the pages of a PDF file draw, from its page contents: one
// for each letter, space or mark of the texts, whatever glyph its font has
// for it. pdftotext does not read every one back: the writer maps no letter
// beyond the Basic Multilingual Plane (an emoji) to its text.
inline int pdfGlyphCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    static const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]+)>\\s*Tj"));
    int glyphs = 0;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end")
            continue;
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        // Page contents are compressed; pictures and the maps of fonts are not
        // looked into.
        const qsizetype object = pdf.lastIndexOf(" obj", at);
        const QByteArray dictionary = pdf.mid(object, at - object);
        if (!dictionary.contains("/FlateDecode") || dictionary.contains("/Subtype"))
            continue;
        // qUncompress wants the length first; it grows a buffer too short.
        QByteArray packed(4, '\0');
        qToBigEndian<quint32>(quint32(qMax<qsizetype>(1024, (end - start) * 4)), packed.data());
        packed += pdf.mid(start, end - start);
        const QByteArray content = qUncompress(packed);
        for (auto it = shown.globalMatch(QString::fromLatin1(content)); it.hasNext();)
            glyphs += int(it.next().capturedLength(1) / 4);
    }
    return glyphs;
}

// Where a text line of a page is inked: its box narrowed to the text's width
// on the side of its alignment.
inline QRectF inkBox(const PageItem &item)
{
    const double width = QFontMetricsF(item.font).horizontalAdvance(item.text);
    double left = item.rect.left();
    if (item.alignment & Qt::AlignRight)
        left = item.rect.right() - width;
    else if (item.alignment & Qt::AlignHCenter)
        left = item.rect.center().x() - width / 2;
    return QRectF(left, item.rect.top(), width, item.rect.height());
}

// Every text line of the pages that is wider than its box or runs into
// another, as "page: text / other text".
inline QStringList overlappingTexts(const ReportPages &pages)
{
    QStringList found;
    for (int page = 0; page < pages.count(); ++page) {
        QList<PageItem> texts;
        for (const PageItem &item : pages.page(page).items)
            if (item.kind == PageItem::Text)
                texts << item;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QRectF ink = inkBox(texts[i]);
            if (ink.width() > texts[i].rect.width() + 0.5)
                found << QStringLiteral("%1: %2 / wider than its box").arg(page + 1).arg(texts[i].text);
            // Boxes that only touch (one line under another) are apart.
            const QRectF inner = ink.adjusted(0.5, 0.5, -0.5, -0.5);
            for (qsizetype j = i + 1; j < texts.size(); ++j)
                if (inner.intersects(inkBox(texts[j])))
                    found << QStringLiteral("%1: %2 / %3").arg(page + 1).arg(texts[i].text, texts[j].text);
        }
    }
    return found;
}

// A long German order with large amounts: a 130-character description,
// hyphenated names, a telephone number with spaces, prices of three
// decimals over a thousand and totals of six digits.
inline void fillLongOrder(TOrder &o)
{
    fillOrder(o);
    o.OrderCurrency = QStringLiteral("\u20ac");
    o.OrderName = QStringLiteral("Fr\u00e4steile und Rohmaterial f\u00fcr die Fertigungslinie Nord, einschlie\u00dflich "
                                 "Pr\u00fcfprotokollen, Verpackung und Lieferung an das Zentrallager");
    o.SalesContact = QStringLiteral("Dr. Hans-J\u00fcrgen M\u00fcller-L\u00fcdenscheidt");
    o.WorkPhone = QStringLiteral("+49 711 5550101");
    o.FaxNumber = QStringLiteral("+49 711 5550102");
    o.CompanyName = QStringLiteral("Birke Pr\u00e4zisionsbauteile und Maschinenbau GmbH & Co. KG");
    o.PurchaserName = QStringLiteral("Katharina Schm\u00f6lzer-Wiedenbrink");
    o.DepartmentCode = QStringLiteral("Lebenszyklus-Testbestellung");
    o.AccountNumber = QStringLiteral("KTO-2026-0004711-SUED");
    o.SupplierNumber = QStringLiteral("LIEF-000077-BAYERN");
    o.DeliveryCost = 1250;
    o.Items[0]->Description = QStringLiteral("Lebenszyklus-Testbestellung Fr\u00e4steil Geh\u00e4use");
    o.Items[0]->Price = 1203.638;
    o.Items[0]->Quantity = 95;
    o.Items[1]->Description = QStringLiteral("Rohmaterial Aluminiumblock");
    o.Items[1]->Price = 4321.125;
    o.Items[1]->Quantity = 110;
    TOrderItem &third = o.addItem();
    third.Description = QStringLiteral("Pr\u00fcfprotokoll");
    third.OrderCode = QStringLiteral("P-300");
    third.Quantity = 1;
    third.OrderUnitsLabel = QStringLiteral("Stk");
    third.Price = 950.5;
    third.Tax1Rate = 20;
    third.Tax1Used = true;
    CalcOrderTotals(o);
}

// A word of a PDF as pdftotext -bbox places it, in points.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};

struct PdfWords {
    QSizeF pageSize;
    QList<PdfWord> words;
};

inline PdfWords pdfWords(const QString &path)
{
    PdfWords out;
    const QString html = pdfText(path, QStringLiteral("-bbox"));
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
        "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int page = -1;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++page;
            out.pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        QString text = m.captured(7);
        text.replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&quot;"), QLatin1String("\""));
        out.words << PdfWord{page, QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                                          QPointF(m.captured(5).toDouble(), m.captured(6).toDouble())),
                             text};
    }
    return out;
}

// Every word of the PDF that leaves its page or runs into another, as
// "page: word / other word".
inline QStringList wordsOutOfPlace(const PdfWords &pdf)
{
    QStringList found;
    const QRectF page(QPointF(0, 0), pdf.pageSize);
    for (qsizetype i = 0; i < pdf.words.size(); ++i) {
        const PdfWord &w = pdf.words[i];
        if (!page.contains(w.box))
            found << QStringLiteral("%1: %2 / off its page").arg(w.page + 1).arg(w.text);
        // The boxes of a font's lines touch: only ink over ink counts.
        const QRectF inner = w.box.adjusted(0.5, 1, -0.5, -1);
        for (qsizetype j = i + 1; j < pdf.words.size(); ++j)
            if (pdf.words[j].page == w.page && inner.intersects(pdf.words[j].box))
                found << QStringLiteral("%1: %2 / %3").arg(w.page + 1).arg(w.text, pdf.words[j].text);
    }
    return found;
}

// The first word of the PDF that reads text, and the box of its line.
inline const PdfWord *findWord(const PdfWords &pdf, const QString &text, int fromPage = 0)
{
    for (const PdfWord &w : pdf.words)
        if (w.page >= fromPage && w.text == text)
            return &w;
    return nullptr;
}

} // namespace OrderDocumentPdf
