/*
 * Turns the user-editable order e-mail templates into the previewed HTML, the sent HTML and the
 * plain-text alternative. OrderMailTemplatePath picks the file, taking a translated template only
 * while the user's copy still matches the shipped English one. LoadOrderMailTemplate reads it as
 * lines. The fill functions join those lines, drop the plain-text section and, optionally, the
 * chart section, and then replace placeholders in one fixed order. The preview points pictures at
 * local files, while the sent mail points them at the content ids of the inline parts that
 * ordermail adds. The body text is filled separately by FillBodyText before it goes into
 * TOrderMailFill.
 */
#include "ordermailtemplate.h"

#include "core/displayformat.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orders/orderrecords.h"
#include "platform/apppaths.h"
#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <utility>
#include <vector>

namespace {

using Replacements = std::vector<std::pair<const char *, QString>>;

// Each placeholder in turn, every occurrence, case-sensitive: a value that
// holds a later placeholder is filled again, as the users' templates expect.
QString replaceAll(QString text, const Replacements &replacements)
{
    // Because the replacements run in sequence, a value inserted earlier is scanned by the later
    // placeholders. Their order is therefore part of the result.
    for (const auto &[placeholder, value] : replacements)
        text.replace(QLatin1String(placeholder), value, Qt::CaseSensitive);
    return text;
}

// A path below the data folder, each part found without regard to case.
QString dataFile(const QString &dataFolder, const QString &relative)
{
    // Each part is resolved in the folder built so far, and a slash is added between parts but not
    // after the last. "Templates/images/BlankLogo.jpg" takes three lookups.
    QString path = dataFolder;
    const QStringList parts = relative.split(u'/');
    for (int i = 0; i < parts.size(); ++i) {
        path = AppPaths::findFileNoCase(path, parts.at(i));
        if (i + 1 < parts.size())
            path = AppPaths::withSlash(path);
    }
    return path;
}

QString withBreak(const QString &prefix, const QString &value)
{
    // An empty value yields nothing, not even the break, so a blank address line leaves no empty
    // line. The prefix is escaped together with the value.
    return value.isEmpty() ? QString() : (prefix + value).toHtmlEscaped() + QStringLiteral("<BR>");
}

QString longDate(const QDateTime &date)
{
    // Only the date is shown; the time part is dropped.
    return LongDateText(date.date());
}

Replacements bodyReplacements(const TOrder &order, bool escape)
{
    // Escaping is chosen per use: on for the HTML body and off for the plain-text section.
    auto v = [escape](const QString &text) { return escape ? text.toHtmlEscaped() : text; };
    return {
        {"[TITLE]", v(order.Title)},
        {"[FIRST_NAME]", v(order.FirstName)},
        {"[LAST_NAME]", v(order.LastName)},
        {"[SALES_CONTACT]", v(order.SalesContact)},
        {"[REQUIRED_DELIVERY_DATE]", v(longDate(order.OrderDueDate))},
        {"[SUPPLIER_ORDER_NO]", v(order.SupplierOrderNo)},
        {"[PURCHASE_ORDER_NO]", v(order.PurchaseOrderNo)},
        {"[QUOTE_REQUEST_NO]", v(order.QuoteNumber)},
        {"[ACCOUNT_NUMBER]", v(order.AccountNumber)},
    };
}

QString fileUrl(const QString &path)
{
    // The fully encoded file URL is escaped again so that it can sit inside an HTML attribute.
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toHtmlEscaped();
}

QString fillTemplate(const QStringList &lines, const TOrderMailFill &fill, const TOrder &order,
                     const TSettings &s, bool forSending)
{
    QString text = JoinTemplateLines(lines);
    // The plain-text section is always cut from the HTML; ExtractPlainTextSection reads it
    // separately from the same lines.
    text = RemoveTemplateSection(text, QStringLiteral("[PLAIN_TEXT_START]"), QStringLiteral("[PLAIN_TEXT_END]"));
    // With the chart included, only the marker words are removed and the section's content stays.
    // Without it, the whole section goes.
    if (fill.IncludeProcessChart) {
        text.remove(QStringLiteral("[PROCESS_CHART_START]"));
        text.remove(QStringLiteral("[PROCESS_CHART_END]"));
    } else {
        text = RemoveTemplateSection(text, QStringLiteral("[PROCESS_CHART_START]"),
                                     QStringLiteral("[PROCESS_CHART_END]"));
    }
    // These are escaped once here, because both orderings below reuse them.
    const QString companyName = s.Company.toHtmlEscaped();
    const QString accountNumber = order.AccountNumber.toHtmlEscaped();
    // BodyText goes in unescaped: FillBodyText has already escaped the order values in it, and the
    // stage text is the user's HTML.
    Replacements r = {
        {"[BODY_TEXT]", fill.BodyText},
        {"[EMAIL_COMMENTS]", fill.AdditionalText.toHtmlEscaped()},
        {"[SUPPLIER_ORDER_NO]", order.SupplierOrderNo.toHtmlEscaped()},
        {"[PURCHASE_ORDER_NO]", order.PurchaseOrderNo.toHtmlEscaped()},
        {"[QUOTE_REQUEST_NO]", order.QuoteNumber.toHtmlEscaped()},
    };
    // The two orders differ only here; kept so that values holding the other
    // placeholder fill the same way as before.
    if (forSending) {
        r.push_back({"[ACCOUNT_NUMBER]", accountNumber});
        r.push_back({"[COMPANY_NAME]", companyName});
    } else {
        r.push_back({"[COMPANY_NAME]", companyName});
        r.push_back({"[ACCOUNT_NUMBER]", accountNumber});
    }
    // The two label settings are inserted unescaped, as the user's own HTML. The name and the
    // address lines are escaped.
    const Replacements rest = {
        {"[QUOTE_REQUEST_LABEL]", s.QuoteRequestNumberLabel},
        {"[PURCHASE_ORDER_LABEL]", s.PurchaseOrderNoLabel},
        {"[YOUR_NAME]", s.Name.toHtmlEscaped()},
        {"[YOUR_ADDRESS1]", withBreak(QString(), s.CompanyAddress1)},
        {"[YOUR_ADDRESS2]", withBreak(QString(), s.CompanyAddress2)},
        {"[YOUR_ADDRESS3]", withBreak(QString(), s.CompanyAddress3)},
        {"[YOUR_CITY]", withBreak(QString(), s.CompanyCity)},
        {"[YOUR_REGION]", withBreak(QString(), s.CompanyRegion)},
        {"[YOUR_POSTCODE]", withBreak(QString(), s.CompanyPostcode)},
        {"[YOUR_COUNTRY]", withBreak(QString(), s.CompanyCountry)},
        {"[YOUR_TEL]", withBreak(TranslateText("Tel: "), s.CompanyTel)},
        {"[YOUR_FAX]", withBreak(TranslateText("Fax: "), s.CompanyFax)},
        {"[YOUR_EMAIL]", withBreak(TranslateText("Email: "), s.CompanyEmail)},
        {"[YOUR_WEB]", withBreak(TranslateText("Web: "), s.CompanyWeb)},
    };
    r.insert(r.end(), rest.begin(), rest.end());
    if (forSending) {
        // The sent mail refers to the pictures by content id. The logo and chart ids match those
        // AddOrderMailParts gives the inline parts.
        r.push_back({"[IMG_BACKGROUND]", QStringLiteral("cid:background")});
        r.push_back({"[IMG_COMPANYLOGO]", QStringLiteral("cid:") + QLatin1String(OrderMailTemplate::LogoContentId)});
        r.push_back({"[IMG_KAVELUND_BACKGROUND]", QStringLiteral("cid:kpbackground")});
        r.push_back({"[IMG_PROCESSCHART]", QStringLiteral("cid:") + QLatin1String(OrderMailTemplate::ChartContentId)});
    } else {
        // The preview shows the same logo the mail would carry, and the chart file saved in the
        // data folder.
        r.push_back({"[IMG_COMPANYLOGO]", fileUrl(OrderMailLogoPath(s, fill.DataFolder))});
        r.push_back({"[IMG_PROCESSCHART]",
                     fileUrl(fill.DataFolder + QLatin1String(OrderMailTemplate::ChartPicture))});
    }
    return replaceAll(text, r);
}

} // namespace

QString OrderMailTemplatePath(const QString &dataFolder, bool quote)
{
    // This is the user's own template. It is returned whenever no language code is known, no
    // translated file exists or either file cannot be read.
    const QString own = dataFile(dataFolder, QLatin1String(quote ? OrderMailTemplate::QuoteRequestTemplate
                                                                 : OrderMailTemplate::PurchaseOrderTemplate));
    const auto &languages = DictionaryLanguages();
    const int language = CurrentDictionaryLanguage();
    // A language index outside the dictionary list gives an empty code.
    const QString code =
        language >= 0 && language < int(languages.size()) ? QString::fromLatin1(languages[size_t(language)].code) : QString();
    if (code.isEmpty())
        return own;
    const QString name = QFileInfo(own).fileName();
    const QString folder = QFileInfo(own).path() + QLatin1Char('/');
    // The translated copy sits in a subfolder named by the code next to the user's template. For
    // example, with code "de", ".../Templates/PODefault.html" leads to
    // ".../Templates/de/PODefault.html".
    const QString translated = dataFile(folder, code + QLatin1Char('/') + name);
    if (!QFileInfo(translated).isFile())
        return own;
    QByteArray ownText, shippedText;
    // The translation is used only if the user's file is byte for byte equal to "en/" of the same
    // name, which shows the user has not edited it.
    if (!ReadWholeFile(own, ownText) || !ReadWholeFile(dataFile(folder, QStringLiteral("en/") + name), shippedText)
        || ownText != shippedText)
        return own;
    return translated;
}

bool LoadOrderMailTemplate(const QString &path, QStringList &lines)
{
    // The list is cleared first, so a failed read leaves it empty.
    lines.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(f.readAll());
    // CR LF is reduced first. Turning each lone CR into LF before that would split every CR LF
    // into two line ends and add empty lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    lines = text.split(u'\n');
    // A final line end opens no further line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

QString JoinTemplateLines(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

QString RemoveTemplateSection(const QString &text, const QString &startMarker, const QString &endMarker)
{
    // Both markers are searched from the start of the text, and only their first occurrences
    // count. For example, "a[S]b[E]c" gives "ac".
    const qsizetype p = text.indexOf(startMarker);
    const qsizetype q = text.indexOf(endMarker);
    if (p < 0 || q < 0)
        return text;
    // An end marker before the start: both cut out, the text between kept.
    if (q < p)
        return text.left(q) + text.mid(q + endMarker.size(), p - q - endMarker.size())
               + text.mid(p + startMarker.size());
    return text.left(p) + text.mid(q + endMarker.size());
}

QString FillBodyText(const QString &text, const TOrder &order)
{
    QString filled = replaceAll(text, bodyReplacements(order, true));
    // Every CR becomes "<br>", including any CR inside an inserted order value.
    filled.replace(u'\r', QStringLiteral("<br>"));
    return filled;
}

QString ExtractPlainTextSection(const QStringList &lines, const TOrder &order)
{
    static const QString start = QStringLiteral("[PLAIN_TEXT_START]");
    static const QString end = QStringLiteral("[PLAIN_TEXT_END]");
    const QString text = JoinTemplateLines(lines);
    // The end marker is searched only after the start marker, unlike in RemoveTemplateSection.
    const qsizetype p = text.indexOf(start);
    if (p < 0)
        return QString();
    const QString rest = text.mid(p + start.size());
    const qsizetype q = rest.indexOf(end);
    // An end marker right after the start, with an empty section, also gives an empty result.
    if (q <= 0)
        return QString();
    // The section keeps the CR LF that follows the start marker. Values are inserted unescaped,
    // because this is text/plain.
    return replaceAll(rest.left(q), bodyReplacements(order, false));
}

QString FillPreviewTemplate(const QStringList &lines, const TOrderMailFill &fill, const TOrder &order,
                            const TSettings &settings)
{
    // The only difference from FillSendTemplate is the forSending flag, which sets the picture
    // references and the placeholder order.
    return fillTemplate(lines, fill, order, settings, false);
}

QString FillSendTemplate(const QStringList &lines, const TOrderMailFill &fill, const TOrder &order,
                         const TSettings &settings)
{
    return fillTemplate(lines, fill, order, settings, true);
}

QString OrderMailLogoPath(const TSettings &settings, const QString &dataFolder)
{
    // The custom logo needs the flag set, a path given and the file present; otherwise the blank
    // logo of the data folder is used.
    if (settings.UseCustomCompanyLogo && !settings.CustomCompanyLogoPath.isEmpty()
        && QFileInfo::exists(settings.CustomCompanyLogoPath))
        return settings.CustomCompanyLogoPath;
    return dataFile(dataFolder, QLatin1String(OrderMailTemplate::BlankLogo));
}
