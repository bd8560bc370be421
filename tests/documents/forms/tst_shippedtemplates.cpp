// The order e-mail templates shipped beside the program, met as a new user
// meets them: after the start-up preparation the order e-mail window shows
// the template with every placeholder filled and its pictures found, and the
// mail that would be sent refers only to the pictures it carries; a German
// user meets the German template.

#include "core/appglobals.h"
#include "core/language.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/translation.h"
#include "documents/forms/orderemail.h"
#include "documents/mail/ordermailtemplate.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/apppaths.h"
#include "support/fakepdfwriter.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// A placeholder of the templates: capitals, digits and "_" in brackets.
const QRegularExpression Placeholder(QStringLiteral("\\[[A-Z][A-Z0-9_]*\\]"));

// A stage text using the personal placeholders, with a CRLF inside. The tests put it in as a
// stage's body to check that it gets filled.
const QString StageText = QStringLiteral(
    "Dear [TITLE] [FIRST_NAME] [LAST_NAME] ([SALES_CONTACT]),\r\nplease deliver by [REQUIRED_DELIVERY_DATE]. "
    "Our references: [PURCHASE_ORDER_NO] [QUOTE_REQUEST_NO] [SUPPLIER_ORDER_NO] [ACCOUNT_NUMBER].");

// Every field gets a distinct value, so each can be searched for on its own in the filled output.
// The quote flag also chooses which default stages are loaded.
void fillOrder(TOrder &o, bool quote)
{
    o.OrderID = 1;
    o.Quote = quote;
    o.Title = QStringLiteral("Ms");
    o.FirstName = QStringLiteral("Ann");
    o.LastName = QStringLiteral("Lee");
    o.SalesContact = QStringLiteral("Ann Lee, Sales");
    o.SupplierOrderNo = QStringLiteral("SUP-42");
    o.PurchaseOrderNo = QStringLiteral("PO-4711");
    o.QuoteNumber = QStringLiteral("QR-815");
    o.AccountNumber = QStringLiteral("ACC-7");
    o.CompanyName = QStringLiteral("Alder Components");
    o.EmailAddress = QStringLiteral("sales@alder.example");
    o.OrderDueDate = QDateTime(QDate(2026, 4, 30), QTime(0, 0));
    o.ProgressChart().LoadDefaultStages(QString(), quote);
}

// The user's details, each a value of its own, and the labels' defaults.
void fillSettings(TSettings &s)
{
    s.Name = QStringLiteral("Jo Buyer");
    s.Company = QStringLiteral("Harbour Tools Ltd");
    s.CompanyAddress1 = QStringLiteral("1 Quay Street");
    s.CompanyAddress2 = QStringLiteral("Unit 4");
    s.CompanyAddress3 = QStringLiteral("Dock Yard");
    s.CompanyCity = QStringLiteral("Hull");
    s.CompanyRegion = QStringLiteral("East Riding");
    s.CompanyPostcode = QStringLiteral("HU1 1AA");
    s.CompanyCountry = QStringLiteral("United Kingdom");
    s.CompanyTel = QStringLiteral("01482 100200");
    s.CompanyFax = QStringLiteral("01482 100201");
    s.CompanyEmail = QStringLiteral("buying@harbour.example");
    s.CompanyWeb = QStringLiteral("www.harbour.example");
    s.PurchaseOrderNoLabel = QStringLiteral("Purchase Order No:");
    s.QuoteRequestNumberLabel = QStringLiteral("Quote Request No:");
    // With no custom logo, the shown mail is expected to use the template's BlankLogo.jpg.
    s.UseCustomCompanyLogo = false;
}

// What a reader of the mail sees of the order and the user.
QStringList visibleValues(const TOrder &o, const TSettings &s)
{
    // The greeting is what StageText's first line becomes for this order. The delivery date is
    // expected in the system locale's long format, and the contact lines carry their "Tel: ",
    // "Fax: ", "Email: " and "Web: " prefixes.
    return {o.PurchaseOrderNo, o.QuoteNumber, o.SupplierOrderNo, o.AccountNumber,
            QStringLiteral("Dear Ms Ann Lee (Ann Lee, Sales)"),
            QLocale::system().toString(o.OrderDueDate.date(), QLocale::LongFormat),
            s.PurchaseOrderNoLabel, s.QuoteRequestNumberLabel, s.Name, s.Company, s.CompanyAddress1,
            s.CompanyAddress2, s.CompanyAddress3, s.CompanyCity, s.CompanyRegion, s.CompanyPostcode,
            s.CompanyCountry, "Tel: " + s.CompanyTel, "Fax: " + s.CompanyFax, "Email: " + s.CompanyEmail,
            "Web: " + s.CompanyWeb};
}

// The pictures a shown document refers to, in order.
QStringList imageNames(const QTextDocument &document)
{
    QStringList names;
    // Walks every fragment of every block. An image is a fragment with an image format, and its
    // name is the URL it was loaded from.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

bool loadsAsPicture(const QVariant &resource)
{
    // A resource may arrive as a QImage or as raw bytes. Either counts if it decodes to a non-null
    // image.
    if (resource.canConvert<QImage>() && !resource.value<QImage>().isNull())
        return true;
    return !QImage::fromData(resource.toByteArray()).isNull();
}

QSet<QString> pictureSources(const QString &html)
{
    // Collects the value of every src attribute as a set, so repeats collapse and order does not
    // matter.
    static const QRegularExpression src(QStringLiteral("src=\"([^\"]*)\""));
    QSet<QString> out;
    for (auto it = src.globalMatch(html); it.hasNext();)
        out.insert(it.next().captured(1));
    return out;
}

} // namespace

class TstShippedTemplates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void templateCarriesEveryPlaceholder_data();
    void templateCarriesEveryPlaceholder();
    void windowShowsTheFilledTemplate_data();
    void windowShowsTheFilledTemplate();
    void sentMailIsFilled_data();
    void sentMailIsFilled();
    void germanUserMeetsTheGermanTemplate();

private:
    // The user's documents folder; file names are appended to it directly, e.g. data_ +
    // "Templates/PODefault.html".
    QString data_;
};

void TstShippedTemplates::initTestCase()
{
    // A new user (the test's own HOME), prepared from the program folder as
    // the build makes it: the test runs beside the program.
    const QString settings = AppPaths::GetAppDataFolder();
    data_ = AppPaths::GetDocumentsFolder();
    RecordingMessageService messages;
    // Copies the shipped files from the program folder into the new user's folders. Any message
    // raised here fails the test.
    PrepareUserFolders(QCoreApplication::applicationDirPath() + "/", settings, data_);
    QCOMPARE(messages.texts(), QStringList{});
    // Set once for the whole case, so every test reads templates and writes the chart under data_.
    TestSupport::useFolders(settings, data_);
    fillSettings(App().Settings);
}

void TstShippedTemplates::templateCarriesEveryPlaceholder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addRow("purchase order") << "Templates/PODefault.html";
    QTest::addRow("quote request") << "Templates/QRDefault.html";
}

// A user who edits a template finds every name the program fills, and the
// two sections, in the template they start from.
void TstShippedTemplates::templateCarriesEveryPlaceholder()
{
    QFETCH(QString, file);
    // Reads the raw template file, before any filling, which is what a user editing it would see.
    const QString html = QString::fromUtf8(TestSupport::readFile(data_ + file));
    const QStringList names{
        "[PLAIN_TEXT_START]", "[PLAIN_TEXT_END]", "[PROCESS_CHART_START]", "[PROCESS_CHART_END]", "[BODY_TEXT]",
        "[EMAIL_COMMENTS]", "[SUPPLIER_ORDER_NO]", "[PURCHASE_ORDER_NO]", "[QUOTE_REQUEST_NO]", "[COMPANY_NAME]",
        "[ACCOUNT_NUMBER]", "[QUOTE_REQUEST_LABEL]", "[PURCHASE_ORDER_LABEL]", "[YOUR_NAME]", "[YOUR_ADDRESS1]",
        "[YOUR_ADDRESS2]", "[YOUR_ADDRESS3]", "[YOUR_CITY]", "[YOUR_REGION]", "[YOUR_POSTCODE]", "[YOUR_COUNTRY]",
        "[YOUR_TEL]", "[YOUR_FAX]", "[YOUR_EMAIL]", "[YOUR_WEB]", "[IMG_COMPANYLOGO]", "[IMG_PROCESSCHART]",
        "[IMG_BACKGROUND]", "[IMG_KAVELUND_BACKGROUND]", "[TITLE]", "[FIRST_NAME]", "[LAST_NAME]", "[SALES_CONTACT]",
        "[REQUIRED_DELIVERY_DATE]"};
    for (const QString &name : names)
        QVERIFY2(html.contains(name), qPrintable(name));
}

void TstShippedTemplates::windowShowsTheFilledTemplate_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<bool>("chart");
    QTest::addRow("purchase order") << false << false;
    QTest::addRow("purchase order with its chart") << false << true;
    QTest::addRow("quote request") << true << false;
    QTest::addRow("quote request with its chart") << true << true;
}

void TstShippedTemplates::windowShowsTheFilledTemplate()
{
    QFETCH(bool, quote);
    QFETCH(bool, chart);
    TOrder order;
    fillOrder(order, quote);
    // Stage 0's text is replaced by StageText so its personal placeholders are filled into the
    // shown body.
    TGraphicalState &stage = order.ProgressChart().stage(0);
    stage.EmailText = StageText;
    FakePdfWriter pdfs;
    RecordingMessageService messages;
    TfrmEmailDisplay window(order, App().Settings, QSqlDatabase(), pdfs);
    window.PrepareOrderEmail(stage.StageTitle, stage, true);
    QCOMPARE(messages.texts(), QStringList{});

    window.memAdditionalComments->setText(QStringLiteral("Please ring before delivery."));
    window.elcb_IncludeProcessChart->setChecked(chart);
    // Shown again with the edits as they are now.
    window.chkRequestReadReceipt->toggle();

    const QString shown = window.WebBrowser1->toPlainText();
    QStringList values = visibleValues(order, App().Settings);
    values << QStringLiteral("Please ring before delivery.");
    for (const QString &value : values)
        QVERIFY2(shown.contains(value), qPrintable(value));
    // The regular expression finds any bracketed capital name left unfilled anywhere in the shown
    // HTML.
    QVERIFY2(!window.WebBrowser1->toHtml().contains(Placeholder), qPrintable(window.WebBrowser1->toHtml()));
    // The plain-text version is no part of what is shown.
    QVERIFY(!shown.contains("written in HTML"));

    QTextDocument *document = window.WebBrowser1->document();
    const QStringList images = imageNames(*document);
    // Expected order of pictures: the logo first, then the saved chart, but only when the chart is
    // included.
    QStringList expected{data_ + "Templates/images/BlankLogo.jpg"};
    if (chart)
        expected << data_ + "chart-saved.jpg";
    QStringList files;
    for (const QString &name : images) {
        // Image names are file URLs; they are compared as local paths, and each must load as a
        // real picture.
        files << QUrl(name).toLocalFile();
        QVERIFY2(loadsAsPicture(document->resource(QTextDocument::ImageResource, QUrl(name))), qPrintable(name));
    }
    QCOMPARE(files, expected);
}

void TstShippedTemplates::sentMailIsFilled_data()
{
    // Reuses the four quote and chart combinations of the window test.
    windowShowsTheFilledTemplate_data();
}

void TstShippedTemplates::sentMailIsFilled()
{
    QFETCH(bool, quote);
    QFETCH(bool, chart);
    TOrder order;
    fillOrder(order, quote);
    QStringList lines;
    QVERIFY(LoadOrderMailTemplate(OrderMailTemplatePath(data_, quote), lines));
    TOrderMailFill fill;
    // FillBodyText fills StageText's placeholders from the order before it becomes the body of the
    // template.
    fill.BodyText = FillBodyText(StageText, order);
    fill.AdditionalText = QStringLiteral("Please ring before delivery.");
    fill.IncludeProcessChart = chart;
    fill.DataFolder = data_;

    const QString sent = FillSendTemplate(lines, fill, order, App().Settings);
    QVERIFY2(!sent.contains(Placeholder), qPrintable(sent));
    // The sent HTML may refer only to attached pictures, by cid. Equality with this set means no
    // src in the filled mail refers to any picture besides the logo and the chart.
    QSet<QString> pictures{"cid:companylogo"};
    if (chart)
        pictures.insert("cid:kpchart");
    QCOMPARE(pictureSources(sent), pictures);

    // The plain-text alternative must also be fully filled. Having no "<" at all shows it carries
    // no HTML.
    const QString plain = ExtractPlainTextSection(lines, order);
    QVERIFY2(!plain.contains(Placeholder), qPrintable(plain));
    for (const QString &value : {order.PurchaseOrderNo, order.QuoteNumber, order.SupplierOrderNo, order.AccountNumber,
                                 order.SalesContact, QStringLiteral("Ms Ann Lee")})
        QVERIFY2(plain.contains(value), qPrintable(value));
    QVERIFY(!plain.contains(u'<'));
}

void TstShippedTemplates::germanUserMeetsTheGermanTemplate()
{
    const TSettings saved = App().Settings;
    // The guard restores English and the saved settings even when a failed check returns early
    // from the test.
    const auto restore = qScopeGuard([&saved] {
        ApplyLanguageChoice(LanguageEnglish);
        App().Settings = saved;
    });
    ApplyLanguageChoice(8); // German
    TOrder order;
    fillOrder(order, false);
    TGraphicalState &stage = order.ProgressChart().stage(0);
    FakePdfWriter pdfs;
    RecordingMessageService messages;
    TfrmEmailDisplay window(order, App().Settings, QSqlDatabase(), pdfs);
    window.PrepareOrderEmail(stage.StageTitle, stage, true);
    QCOMPARE(messages.texts(), QStringList{});
    // The subject is built from the translated order word, the order number and the German title
    // of the first stage.
    QCOMPARE(window.txtEmailSubject->text(), QStringLiteral("Bestellung: PO-4711 - Bestellung aufgegeben"));
    const QString shown = window.WebBrowser1->toPlainText();
    for (const char *german : {"Ihre Referenz:", "Unsere Kundennr.:", "Bestellnummer:", "Angebotsanfrage-Nr.:",
                               "Bitte nehmen Sie unsere Bestellung PO-4711 an."})
        QVERIFY2(shown.contains(QString::fromUtf8(german)), qPrintable(QString::fromUtf8(german) + "\n" + shown));
    // None of the English labels may remain once the German template is in use.
    for (const char *english : {"Your Reference", "Our Account No", "Purchase Order", "Please accept"})
        QVERIFY2(!shown.contains(QLatin1String(english)), english);

    QStringList lines;
    // The same call as for an English user; with German chosen, the text extracted here must be
    // the German plain-text section.
    QVERIFY(LoadOrderMailTemplate(OrderMailTemplatePath(data_, false), lines));
    const QString plain = ExtractPlainTextSection(lines, order);
    for (const char *german : {"Bestellung PO-4711", "Zu H\u00e4nden: Ms Ann Lee", "Angebotsanfrage: QR-815",
                               "Diese E-Mail ist in HTML geschrieben."})
        QVERIFY2(plain.contains(QString::fromUtf8(german)), qPrintable(QString::fromUtf8(german) + "\n" + plain));
}

QTEST_MAIN(TstShippedTemplates)
#include "tst_shippedtemplates.moc"
