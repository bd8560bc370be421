// The order e-mail templates: sections, placeholders and what is escaped,
// and the template of the chosen language while the user's is as shipped.

#include "core/settings.h"
#include "core/translation.h"
#include "documents/mail/ordermailtemplate.h"
#include "orders/orderrecords.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The last name's angle brackets and the account number's ampersand test escaping. The apostrophes
// show that quotes are left as they are.
void fillSampleOrder(TOrder &o)
{
    o.Title = QStringLiteral("Ms");
    o.FirstName = QStringLiteral("Ann");
    o.LastName = QStringLiteral("O'Neil <Sales>");
    o.SalesContact = QStringLiteral("Ann O'Neil");
    o.SupplierOrderNo = QStringLiteral("S-77");
    o.PurchaseOrderNo = QStringLiteral("PO-1001");
    o.QuoteNumber = QStringLiteral("QR-2001");
    o.AccountNumber = QStringLiteral("AC&9");
    o.OrderDueDate = QDateTime(QDate(2026, 12, 24), QTime(0, 0));
}

// The empty second address line and fax must produce no text at all. The markup in the
// order-number label must come through unescaped.
TSettings sampleSettings()
{
    TSettings s;
    s.Name = QStringLiteral("Jo Buyer");
    s.Company = QStringLiteral("Smith & Sons");
    s.CompanyAddress1 = QStringLiteral("1 High St");
    s.CompanyAddress2.clear();
    s.CompanyTel = QStringLiteral("0123");
    s.CompanyFax.clear();
    s.PurchaseOrderNoLabel = QStringLiteral("<b>PO No:</b>");
    s.QuoteRequestNumberLabel = QStringLiteral("Quote Request No:");
    return s;
}

} // namespace

class TstOrderMailTemplate : public QObject
{
    Q_OBJECT

private slots:
    void removeTemplateSection_data();
    void removeTemplateSection();
    void bodyText_data();
    void bodyText();
    void plainTextSection_data();
    void plainTextSection();
    void fillTemplate_data();
    void fillTemplate();
    void signatureInTheLanguage_data();
    void signatureInTheLanguage();
    void templateFileAndLogo();
    void templateOfTheLanguage_data();
    void templateOfTheLanguage();
};

void TstOrderMailTemplate::removeTemplateSection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("section cut") << "a[S]b[E]c" << "ac";
    // Only the first start/end pair is removed, and later sections stay.
    QTest::addRow("only the first section") << "a[S]b[E]c[S]d[E]" << "ac[S]d[E]";
    // When either marker is missing, the text is returned unchanged.
    QTest::addRow("no end marker") << "a[S]b" << "a[S]b";
    QTest::addRow("no start marker") << "ab[E]c" << "ab[E]c";
    // An end marker before the start would otherwise repeat the text between.
    QTest::addRow("end before start") << "a[E]b[S]c" << "abc";
}

void TstOrderMailTemplate::removeTemplateSection()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The markers are arguments, so the same cut serves the chart and plain-text sections.
    QCOMPARE(RemoveTemplateSection(text, "[S]", "[E]"), expected);
}

void TstOrderMailTemplate::bodyText_data()
{
    // The delivery date as the supplier reads it in the user's language.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("due");
    QTest::addRow("English") << 1 << "Thursday, 24 December 2026";
    QTest::addRow("German") << 8 << "Donnerstag, 24. Dezember 2026";
    QTest::addRow("French") << 7 << QString::fromUtf8("jeudi 24 d\u00e9cembre 2026");
}

void TstOrderMailTemplate::bodyText()
{
    QFETCH(int, language);
    QFETCH(QString, due);
    TOrder o;
    fillSampleOrder(o);
    // The template uses CRLF line ends and its own <i> markup. Both are needed to show which parts
    // FillBodyText converts and which it leaves alone.
    const QString text = "Dear [TITLE] [FIRST_NAME] [LAST_NAME] ([SALES_CONTACT]),\r\nPO [PURCHASE_ORDER_NO] "
                         "QR [QUOTE_REQUEST_NO] SO [SUPPLIER_ORDER_NO] AC [ACCOUNT_NUMBER] due "
                         "[REQUIRED_DELIVERY_DATE].\r\n<i>Thanks</i>";
    QVERIFY(SetDictionaryLanguage(language));
    const QString filled = FillBodyText(text, o);
    // The language is put back before the compare, because a failed QCOMPARE returns at once and
    // would leave the next tests in another language.
    SetDictionaryLanguage(1);
    // Each CRLF becomes "<br>" plus a newline. The order's values are HTML-escaped except for
    // apostrophes, and the template's own markup is kept.
    QCOMPARE(filled, "Dear Ms Ann O'Neil &lt;Sales&gt; (Ann O'Neil),<br>\nPO PO-1001 QR QR-2001 SO S-77 AC AC&amp;9 due "
                         + due + ".<br>\n<i>Thanks</i>");
}

void TstOrderMailTemplate::plainTextSection_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("expected");
    QTest::addRow("no section") << "<p>[BODY_TEXT]</p>" << "";
    QTest::addRow("greeting") << "<p>x</p>\n[PLAIN_TEXT_START]Hello [FIRST_NAME][PLAIN_TEXT_END]" << "Hello Ann";
    // The section is the text/plain part: values as they stand, own line ends.
    QTest::addRow("lines and raw values")
        << "[PLAIN_TEXT_START]\nDear [LAST_NAME],\nAccount [ACCOUNT_NUMBER]\n[PLAIN_TEXT_END]"
        << "\r\nDear O'Neil <Sales>,\r\nAccount AC&9\r\n";
    // An empty section and one without its end marker both give an empty string.
    QTest::addRow("empty section") << "[PLAIN_TEXT_START][PLAIN_TEXT_END]" << "";
    QTest::addRow("no end marker") << "[PLAIN_TEXT_START]Hello" << "";
}

void TstOrderMailTemplate::plainTextSection()
{
    QFETCH(QString, templateText);
    QFETCH(QString, expected);
    TOrder o;
    fillSampleOrder(o);
    // The template is passed as lines, split on newlines as a loaded template would be. Inside the
    // section, lines are rejoined with CRLF.
    QCOMPARE(ExtractPlainTextSection(templateText.split('\n'), o), expected);
}

void TstOrderMailTemplate::fillTemplate_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<bool>("sending");
    QTest::addColumn<bool>("chart");
    QTest::addColumn<QString>("fax");
    QTest::addColumn<QString>("additional");
    QTest::addColumn<QString>("expected");
    const QString chartTemplate = "A[PROCESS_CHART_START]<img src=\"[IMG_PROCESSCHART]\">[PROCESS_CHART_END]B";
    // When sending with the chart on, the markers disappear and the chart placeholder becomes a
    // content-ID reference.
    QTest::addRow("chart on, sending") << chartTemplate << true << true << "" << ""
                                       << "A<img src=\"cid:kpchart\">B";
    QTest::addRow("chart off") << chartTemplate << true << false << "" << "" << "AB";
    // Without an end marker nothing is cut, just as in RemoveTemplateSection.
    QTest::addRow("chart off without end marker")
        << "A[PROCESS_CHART_START]C" << true << false << "" << "" << "A[PROCESS_CHART_START]C";
    // With the chart on, every marker is removed, even an unmatched one, and in the preview too.
    QTest::addRow("chart on removes every marker")
        << "[PROCESS_CHART_START]1[PROCESS_CHART_END][PROCESS_CHART_START]2" << false << true << "" << "" << "12";
    QTest::addRow("fax empty") << "x[YOUR_FAX]y" << true << false << "" << "" << "xy";
    // A set fax gets a label and a trailing <BR>, and its ampersand is escaped.
    QTest::addRow("fax set") << "x[YOUR_FAX]y" << true << false << "01 & 02" << "" << "xFax: 01 &amp; 02<BR>y";
    // The name gets no <BR>, the address and phone lines do, and the empty second address line
    // adds nothing.
    QTest::addRow("company details") << "[YOUR_NAME]|[YOUR_ADDRESS1][YOUR_ADDRESS2]|[YOUR_TEL]|[COMPANY_NAME]"
                                     << true << false << "" << ""
                                     << "Jo Buyer|1 High St<BR>|Tel: 0123<BR>|Smith &amp; Sons";
    // The labels are the user's markup and are inserted unescaped.
    QTest::addRow("labels are the user's markup")
        << "[PURCHASE_ORDER_LABEL] [PURCHASE_ORDER_NO] [QUOTE_REQUEST_LABEL] [QUOTE_REQUEST_NO] [SUPPLIER_ORDER_NO]"
        << true << false << "" << "" << "<b>PO No:</b> PO-1001 Quote Request No: QR-2001 S-77";
    // The additional text is escaped first, and placeholders inside it are filled afterwards, so
    // "[YOUR_NAME]" becomes "Jo Buyer".
    QTest::addRow("additional text escaped, later placeholders filled")
        << "<p>[EMAIL_COMMENTS]</p>" << true << false << "" << "<script> from [YOUR_NAME]"
        << "<p>&lt;script&gt; from Jo Buyer</p>";
    // The body text is inserted as FillBodyText left it, without being escaped a second time.
    QTest::addRow("body text as filled") << "<div>[BODY_TEXT]</div>" << true << false << "" << ""
                                         << "<div>Hi Ann<br>\n</div>";
    // The lines are joined with CRLF and everything from the start marker through the end marker
    // is removed. "a", start, "plain", end, "b" therefore leaves "a", CRLF, CRLF, "b".
    QTest::addRow("plain section never in the HTML")
        << "a\n[PLAIN_TEXT_START]\nplain\n[PLAIN_TEXT_END]\nb" << true << false << "" << "" << "a\r\n\r\nb";
    QTest::addRow("background pictures, sending")
        << "[IMG_BACKGROUND] [IMG_KAVELUND_BACKGROUND] [IMG_COMPANYLOGO]" << true << false << "" << ""
        << "cid:background cid:kpbackground cid:companylogo";
    // The preview leaves both background placeholders as written.
    QTest::addRow("background stays in the preview")
        << "[IMG_BACKGROUND] [IMG_KAVELUND_BACKGROUND]" << false << false << "" << ""
        << "[IMG_BACKGROUND] [IMG_KAVELUND_BACKGROUND]";
    // The preview also fills the account number, escaped.
    QTest::addRow("account number filled after the company in the preview")
        << "[ACCOUNT_NUMBER]" << false << false << "" << "" << "AC&amp;9";
}

void TstOrderMailTemplate::fillTemplate()
{
    QFETCH(QString, templateText);
    QFETCH(bool, sending);
    QFETCH(bool, chart);
    QFETCH(QString, fax);
    QFETCH(QString, additional);
    QFETCH(QString, expected);
    TSettings s = sampleSettings();
    s.CompanyFax = fax;
    TOrder o;
    fillSampleOrder(o);
    TOrderMailFill fill;
    // This gives "Hi Ann<br>" plus a newline, the text that "body text as filled" expects.
    fill.BodyText = FillBodyText("Hi [FIRST_NAME]\r\n", o);
    fill.AdditionalText = additional;
    fill.IncludeProcessChart = chart;
    // DataFolder is the base for the logo path in the preview.
    fill.DataFolder = "/data/";
    const QStringList lines = templateText.split('\n');
    const QString html = sending ? FillSendTemplate(lines, fill, o, s) : FillPreviewTemplate(lines, fill, o, s);
    QCOMPARE(html, expected);
}

void TstOrderMailTemplate::signatureInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
    // The labels and their spacing follow the dictionary language. Every line, fax included, ends
    // in <BR>.
    QTest::addRow("English") << 1 << "Tel: 0123<BR>Fax: 01 &amp; 02<BR>Email: jo@smith.test<BR>Web: smith.test<BR>";
    QTest::addRow("German") << 8 << "Tel.: 0123<BR>Fax: 01 &amp; 02<BR>E-Mail: jo@smith.test<BR>Web: smith.test<BR>";
    QTest::addRow("French") << 7
                            << "T\u00e9l. : 0123<BR>Fax : 01 &amp; 02<BR>E-mail : jo@smith.test<BR>Web : smith.test<BR>";
}

void TstOrderMailTemplate::signatureInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, expected);
    TSettings s = sampleSettings();
    s.CompanyFax = QStringLiteral("01 & 02");
    s.CompanyEmail = QStringLiteral("jo@smith.test");
    s.CompanyWeb = QStringLiteral("smith.test");
    TOrder o;
    fillSampleOrder(o);
    TOrderMailFill fill;
    QVERIFY(SetDictionaryLanguage(language));
    const QString html = FillSendTemplate({QStringLiteral("[YOUR_TEL][YOUR_FAX][YOUR_EMAIL][YOUR_WEB]")}, fill, o, s);
    // The language is restored before the compare for the same reason as in bodyText.
    SetDictionaryLanguage(1);
    QCOMPARE(html, expected);
}

void TstOrderMailTemplate::templateFileAndLogo()
{
    QTemporaryDir dir;
    const QString data = dir.path() + '/';
    // Copied from Windows: the folder and file names in other cases.
    TestSupport::writeFile(data + "templates/podefault.HTML", "<p>[YOUR_NAME]</p>\r\n<p>[IMG_COMPANYLOGO]</p>\r\n");
    TestSupport::writeFile(data + "templates/Images/blanklogo.JPG", "jpeg");
    QStringList lines;
    // The file is found even though the folder, name and extension differ in case. Its CRLF ends
    // are stripped from the lines.
    QVERIFY(LoadOrderMailTemplate(OrderMailTemplatePath(data, false), lines));
    // The final line end leaves no empty line behind.
    QCOMPARE(lines, QStringList({"<p>[YOUR_NAME]</p>", "<p>[IMG_COMPANYLOGO]</p>"}));
    // The path for true names no file written here, so loading fails.
    QVERIFY(!LoadOrderMailTemplate(OrderMailTemplatePath(data, true), lines));

    TSettings s = sampleSettings();
    TOrderMailFill fill;
    fill.DataFolder = data;
    // Preview: the blank logo while no custom logo exists, then the custom one.
    QVERIFY(FillPreviewTemplate({"[IMG_COMPANYLOGO]"}, fill, TOrder(), s).endsWith("/templates/Images/blanklogo.JPG"));
    s.UseCustomCompanyLogo = true;
    // The custom logo is switched on but its file does not exist, so the blank logo is used
    // instead.
    s.CustomCompanyLogoPath = data + "missing.jpg";
    QCOMPARE(OrderMailLogoPath(s, data), data + "templates/Images/blanklogo.JPG");
    // The space and the "#" in this name must be percent-encoded in the preview's file URL.
    TestSupport::writeFile(data + "my logo#1.jpg", "jpeg");
    s.CustomCompanyLogoPath = data + "my logo#1.jpg";
    QCOMPARE(OrderMailLogoPath(s, data), s.CustomCompanyLogoPath);
    const QString preview = FillPreviewTemplate({"<img src=\"[IMG_COMPANYLOGO]\">"}, fill, TOrder(), s);
    // The preview inserts the custom logo as a fully encoded file URL, not as a plain path.
    QCOMPARE(preview, "<img src=\"" + QUrl::fromLocalFile(s.CustomCompanyLogoPath).toString(QUrl::FullyEncoded) + "\">");
}

void TstOrderMailTemplate::templateOfTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("own");          // the user's PODefault.html
    QTest::addColumn<bool>("germanShipped");
    QTest::addColumn<QString>("expected");     // the file used, below Templates/
    const int English = 1, German = 8, Spanish = 21;
    // The German template is chosen only while the user's file matches the shipped English one.
    // Changing it, choosing a language with no folder of its own, or lacking the German file all
    // fall back to Templates/PODefault.html.
    QTest::addRow("German, as shipped") << German << "shipped" << true << "de/PODefault.html";
    QTest::addRow("German, changed by the user") << German << "mine" << true << "PODefault.html";
    QTest::addRow("English") << English << "shipped" << true << "PODefault.html";
    QTest::addRow("no template of the language") << Spanish << "shipped" << true << "PODefault.html";
    QTest::addRow("German not shipped") << German << "shipped" << false << "PODefault.html";
}

void TstOrderMailTemplate::templateOfTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, own);
    QFETCH(bool, germanShipped);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString data = dir.path() + '/';
    // en/PODefault.html holds the shipped text. The "own" column gives the user's file either that
    // text or a changed one.
    TestSupport::writeFile(data + "Templates/en/PODefault.html", "shipped");
    TestSupport::writeFile(data + "Templates/PODefault.html", own.toUtf8());
    if (germanShipped)
        TestSupport::writeFile(data + "Templates/de/PODefault.html", "ausgeliefert");
    QVERIFY(SetDictionaryLanguage(language));
    const QString path = OrderMailTemplatePath(data, false);
    // The language is restored before the compare, so a failing row leaves no other language set.
    SetDictionaryLanguage(1);
    QCOMPARE(path, data + "Templates/" + expected);
}

QTEST_GUILESS_MAIN(TstOrderMailTemplate)
#include "tst_ordermailtemplate.moc"
