// The supplier list report on its prepared pages: the title with the user
// and the time it was made, every supplier in list order with its fields and
// address, the region line, the separators and margins of the settings, and
// the pages a long list takes, and every caption whole and apart from its
// neighbours in English, German and French.

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "documents/supplierlistreport.h"
#include "platform/clock.h"
#include "reference/suppliers.h"
#include "support/dbrows.h"
#include "support/reportfit.h"
#include "support/testdb.h"

#include <QTest>

namespace {

// Builds a supplier with only the company name set, leaving every other field at its default so
// each test fills in just the fields it checks.
TSupplier supplier(const QString &company)
{
    TSupplier s;
    s.CompanyName = company;
    return s;
}

// Counts the rectangle items on a prepared page and skips every other item kind; the tests use the
// count to see whether the separators were drawn.
int rectangles(const ReportPage &page)
{
    int n = 0;
    for (const PageItem &item : page.items)
        n += item.kind == PageItem::Rectangle ? 1 : 0;
    return n;
}

// Returns the top of the first text item whose text matches exactly, or -1 when none does, so a
// caption missing from the page makes a later position comparison fail instead of crashing.
double topOf(const ReportPage &page, const QString &text)
{
    for (const PageItem &item : page.items)
        if (item.kind == PageItem::Text && item.text == text)
            return item.rect.top();
    return -1;
}

} // namespace

// Each test runs between init and cleanup, which pin the shared application settings, the decimal
// separator and the clock so the prepared pages come out the same on every machine and every run.
class TstSupplierListReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void titleAndSuppliersInListOrder();
    void regionLine_data();
    void regionLine();
    void settingsShapeEachRun();
    void longListTakesPages();
    void fitsThePaper_data();
    void fitsThePaper();
    void captionsStandWholeAndApart_data();
    void captionsStandWholeAndApart();

private:
    // The global settings as they stood before each test; cleanup puts them back because the tests
    // change the shared settings freely.
    TSettings saved_;
};

void TstSupplierListReport::init()
{
    // Copied before any change, so cleanup restores the settings the run started with rather than
    // those of an earlier test.
    saved_ = App().Settings;
    App().Settings.Name = QStringLiteral("Anna Birch");
    App().Settings.Company = QStringLiteral("Birch Office");
    App().Settings.MediumDateFormat = 1;
    App().Settings.DisplayBlueLineSeparator = true;
    App().Settings.TopReportMargin = 10;
    App().Settings.BottomReportMargin = 10;
    // Paper-size setting 0; the paper checks below expect A4 for 0 and Letter for 1.
    App().Settings.Size = 0;
    // A point as decimal separator fixes the expected discount text as "2.5%" whatever the
    // machine's locale.
    App().DecimalSeparator = QLatin1Char('.');
    // A fixed time makes the "Report Created:" value predictable; cleanup sets a null time again.
    Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(14, 5)));
}

void TstSupplierListReport::cleanup()
{
    // The language is reset here because a failing check in captionsStandWholeAndApart returns
    // early and would otherwise leave the dictionary switched for later tests.
    SetDictionaryLanguage(LanguageEnglish);
    Clock::setNow(QDateTime());
    App().Settings = saved_;
}

void TstSupplierListReport::titleAndSuppliersInListOrder()
{
    TSupplier alder = supplier("Alder Components");
    alder.SalesContact = "Anna";
    alder.AccountNumber = "ACC-1";
    alder.EmailAddress = "anna@alder.example";
    alder.Discount = 2.5;
    alder.WorkPhone = "555 1";
    alder.FaxNumber = "555 2";
    alder.MobilePhone = "555 3";
    alder.HomePhone = "555 4";
    alder.WorkExtension = "12";
    alder.WebSite = "www.alder.example";
    alder.VATNumber = "GB1";
    alder.Notes = "Ring first";
    alder.Address1 = "1 Mill Lane";
    alder.City = "Leeds";
    alder.PostalCode = "LS1";
    alder.Country = "UK";
    // Cedar is passed before Alder Components although it sorts after it, so the order check below
    // can tell list order apart from alphabetical order.
    TfrmCustomerReport report({supplier("Cedar"), alder});
    const ReportPages pages = report.qrptCustomerReport.prepare();
    QCOMPARE(pages.reportTitle, QStringLiteral("Supplier List"));
    // With two suppliers the whole list fits on one page.
    QCOMPARE(pages.count(), 1);
    const QStringList texts = pages.texts(0);
    for (const char *expected : {"Supplier List", "Name:", "Anna Birch", "Company:", "Birch Office", "Report Created:",
                                 "Anna", "ACC-1", "anna@alder.example", "2.5%", "555 1", "555 2", "555 3", "555 4",
                                 "12", "www.alder.example", "GB1", "Ring first", "1 Mill Lane", "Leeds", "LS1", "UK",
                                 "Sales Contact:", "Account Number:", "Email Address:", "Supplier Discount:",
                                 "Work Phone Number:", "Work Fax Number:", "Mobile Fax Number:", "Home Phone Number:",
                                 "Work Extension:", "Web Site:", "VAT/Tax Number:", "Notes:", "Address:", "Page 1"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    // Either order of day and month is accepted for the fixed time; on failure every text of the
    // page is printed, joined by bars.
    QVERIFY2(texts.contains("04 Mar 2026 14:05") || texts.contains("Mar 04 2026 14:05"), qPrintable(texts.join("|")));
    // In the order of the list: Cedar first.
    QVERIFY(texts.indexOf("Cedar") < texts.indexOf("Alder Components"));
    // The paper-size setting 0 from init gives A4.
    QCOMPARE(pages.paper, QPageSize::A4);
}

void TstSupplierListReport::regionLine_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("postalCode");
    QTest::addColumn<QString>("line");
    // Region and postal code are joined by a comma and a space only when both are present;
    // otherwise the one that is set stands alone, and neither gives an empty line.
    QTest::addRow("both") << "Yorkshire" << "LS1" << "Yorkshire, LS1";
    QTest::addRow("postal code alone") << "" << "9000" << "9000";
    QTest::addRow("region alone") << "Flanders" << "" << "Flanders";
    QTest::addRow("neither") << "" << "" << "";
}

void TstSupplierListReport::regionLine()
{
    QFETCH(QString, region);
    QFETCH(QString, postalCode);
    QFETCH(QString, line);
    TSupplier s;
    s.Region = region;
    s.PostalCode = postalCode;
    // RegionLine is static, so it is checked without making a report.
    QCOMPARE(TfrmCustomerReport::RegionLine(s), line);
}

void TstSupplierListReport::settingsShapeEachRun()
{
    TfrmCustomerReport report({supplier("Alder")});
    ReportPages pages = report.qrptCustomerReport.prepare();
    // With the blue line separator on, the page for one supplier holds two rectangles.
    QCOMPARE(rectangles(pages.page(0)), 2);
    // The title's top under the 10 mm top margin, kept for comparison with the Letter report made
    // with a larger margin.
    const double top = topOf(pages.page(0), "Supplier List");

    // Separators: as set when the report runs; each run starts with the
    // first supplier again.
    App().Settings.DisplayBlueLineSeparator = false;
    // The same report object prepared again reads the separator setting anew.
    pages = report.qrptCustomerReport.prepare();
    QCOMPARE(rectangles(pages.page(0)), 0);
    QCOMPARE(pages.texts(0).count("Alder"), 2);

    // Paper and margins: as set when the report is made.
    App().Settings.TopReportMargin = 30;
    // Size 1 selects Letter; paper and margins are taken when the report is made, so a new report
    // is needed to see them.
    App().Settings.Size = 1;
    TfrmCustomerReport letter({supplier("Alder")});
    pages = letter.qrptCustomerReport.prepare();
    QCOMPARE(pages.paper, QPageSize::Letter);
    // The top margin rose from 10 to 30, so the title moves down by 20 mm, converted into report
    // units by ReportUnitsPerMm.
    QCOMPARE(topOf(pages.page(0), "Supplier List"), top + 20 * ReportUnitsPerMm);
}

void TstSupplierListReport::longListTakesPages()
{
    QList<TSupplier> suppliers;
    // Names are zero-padded to two digits, "Supplier 01" to "Supplier 40", so each is exactly 11
    // characters long.
    for (int i = 1; i <= 40; ++i)
        suppliers << supplier(QStringLiteral("Supplier %1").arg(i, 2, 10, QLatin1Char('0')));
    TfrmCustomerReport report(suppliers);
    const ReportPages pages = report.qrptCustomerReport.prepare();
    // Forty suppliers run past five pages.
    QVERIFY(pages.count() > 5);
    int listed = 0;
    for (int p = 0; p < pages.count(); ++p) {
        // Each page carries its own number, counting from 1.
        QVERIFY(pages.texts(p).contains(QStringLiteral("Page %1").arg(p + 1)));
        for (const QString &t : pages.texts(p))
            listed += t.startsWith("Supplier ") && t.size() == 11 ? 1 : 0;
    }
    // The name and the first address line of each.
    QCOMPARE(listed, 80);
    QVERIFY(pages.texts(0).contains("Supplier List"));
    // The title stands on the first page only.
    QVERIFY(!pages.texts(1).contains("Supplier List"));
}

void TstSupplierListReport::fitsThePaper_data()
{
    QTest::addColumn<int>("size"); // the paper-size setting
    QTest::addRow("A4") << 0;
    QTest::addRow("Letter") << 1;
}

void TstSupplierListReport::fitsThePaper()
{
    QFETCH(int, size);
    App().Settings.Size = size;
    // A long company name, an unbroken run of 40 letters in the notes and a long email address are
    // the widest texts the report must keep inside its margins.
    TSupplier s = supplier(QStringLiteral("Birke Präzisionsbauteile und Maschinenbau GmbH & Co. KG"));
    s.Notes = QString(40, QLatin1Char('x')) + QStringLiteral(" Lieferung nur werktags an das Zentrallager Nord.");
    s.EmailAddress = QStringLiteral("einkauf.zentrallager-nord@birke-praezisionsbauteile.example");
    // Three copies of the same supplier, so the long texts also fall beyond the first record's
    // position.
    TfrmCustomerReport report({s, s, s});
    const ReportPages pages = report.qrptCustomerReport.prepare();
    QCOMPARE(pages.paper, size == 1 ? QPageSize::Letter : QPageSize::A4);
    // Every item of the prepared pages is checked against the paper's margins, then every word of
    // the report; each list names the offenders and is printed on failure.
    const QStringList out = ReportFit::itemsOutsideTheMargins(report.qrptCustomerReport, pages);
    QVERIFY2(out.isEmpty(), qPrintable(out.join('\n')));
    const QStringList wordsOut = ReportFit::wordsOutsideTheMargins(report.qrptCustomerReport);
    QVERIFY2(wordsOut.isEmpty(), qPrintable(wordsOut.join('\n')));
}

void TstSupplierListReport::captionsStandWholeAndApart_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("size"); // the paper-size setting
    // Dictionary numbers are given directly for German and French; three languages by two paper
    // sizes make six rows.
    const std::pair<const char *, int> languages[] = {{"English", LanguageEnglish}, {"German", 8}, {"French", 7}};
    for (const auto &[name, language] : languages) {
        QTest::addRow("%s, A4", name) << language << 0;
        QTest::addRow("%s, Letter", name) << language << 1;
    }
}

void TstSupplierListReport::captionsStandWholeAndApart()
{
    QFETCH(int, language);
    QFETCH(int, size);
    QVERIFY(SetDictionaryLanguage(language));
    App().Settings.Size = size;
    // Format 0 is used again below, through MediumDateFormatFor(0), to build the expected creation
    // time.
    App().Settings.MediumDateFormat = 0; // "mmm dd yyyy"
    // Suppliers as the Manage Suppliers window reads them.
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    // The first row fills every field with long values and the second leaves most empty, so both
    // full and sparse records are laid out.
    QVERIFY(DbRows::execOk(
        "insert into Customers (CompanyName, SalesContact, AccountNumber, EmailAddress, Discount, WorkPhone,"
        " FaxNumber, MobilePhone, HomePhone, WorkExtension, WebSite, VATNumber, Notes, Address1, City, PostalCode,"
        " Country) values"
        " ('Birke Pr\u00e4zisionsbauteile und Maschinenbau GmbH & Co. KG', 'Dr. Hans-J\u00fcrgen M\u00fcller',"
        " 'KTO-2026-0004711', 'einkauf@birke.example', 12.5, '+49 711 5550101', '+49 711 5550102',"
        " '+49 170 5550103', '+49 711 5550104', '4711', 'www.birke.example', 'DE 123 456 789',"
        " 'Lieferung nur werktags an das Zentrallager Nord.', 'Industriestra\u00dfe 12', 'Stuttgart', '70565',"
        " 'Deutschland'),"
        " ('Alder Components', 'Ada Alder', 'ACC-1', 'ada@alder.example', 0, '0113 555 0101', '', '', '', '', '',"
        " '', '', '1 Mill Lane', 'Leeds', 'LS1 4AB', 'United Kingdom')"));
    QList<TSupplier> suppliers;
    QVERIFY(ReadSupplierRecords(suppliers));
    // Both inserted rows must come back before the report is made from them.
    QCOMPARE(suppliers.size(), 2);
    TfrmCustomerReport report(suppliers);
    const ReportPages pages = report.qrptCustomerReport.prepare();
    QCOMPARE(pages.paper, size == 1 ? QPageSize::Letter : QPageSize::A4);

    // Captions are translated into the row's language; the supplier values added below stay as
    // stored, since they are data.
    QStringList captions{TranslateText("Supplier List")};
    for (const char *caption : {"Name:", "Company:", "Report Created:", "Sales Contact:", "Account Number:",
                                "Email Address:", "Supplier Discount:", "Work Phone Number:", "Work Fax Number:",
                                "Mobile Fax Number:", "Home Phone Number:", "Work Extension:", "Web Site:",
                                "VAT/Tax Number:", "Notes:", "Address:"})
        captions << TranslateText(caption);
    for (const TSupplier &s : std::as_const(suppliers))
        captions << s.CompanyName << s.SalesContact << s.EmailAddress << s.WorkPhone << s.Address1;
    // Read on the prepared pages and in the PDF, with the time the list was
    // made apart from its caption.
    QString pdf;
    // captionFaults checks each listed text on the pages and in the rendered PDF, whose text it
    // writes into pdf.
    const QStringList faults = ReportFit::captionFaults(report.qrptCustomerReport, pages, captions, &pdf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    const QString created = FormatDateTime(MediumDateFormatFor(0) + QStringLiteral(" hh:nn"), Clock::now());
    // The creation time must follow its translated caption after exactly one space.
    QVERIFY2(pdf.contains(TranslateText("Report Created:") + ' ' + created), qPrintable(pdf));
}

QTEST_MAIN(TstSupplierListReport)
#include "tst_supplierlistreport.moc"
