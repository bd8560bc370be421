/*
 * Reads and writes whole supplier rows of the Customers table and turns a supplier into the texts,
 * HTML cells and links the supplier windows show. Both full-row reads select the same
 * SupplierColumns list and map each row through supplierFrom. New rows go through InsertSupplier,
 * and existing rows are changed by an update keyed by SupplierID inside a TransactionScope. The
 * display helpers escape the supplier's data before it enters markup. The URL helpers return an
 * invalid QUrl for anything they do not accept.
 */
#include "suppliers.h"

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/displayformat.h"
#include "core/textcontrast.h"
#include "core/translation.h"
#include "supplierrows.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QStringList>

namespace {

// Shared by both full-row reads, so supplierFrom always finds every column it reads by name; a
// column read there must also be listed here.
const QString SupplierColumns = QStringLiteral(
    "SupplierID, AccountNumber, SalesContact, CompanyName, EmailAddress, FaxNumber, MobilePhone, HomePhone, "
    "WorkExtension, WorkPhone, Country, Region, PostalCode, City, Address1, Address2, Address3, LastName, "
    "FirstName, Title, VATNumber, SupplierNumber, Notes, CreationDate, EditDate, WebSite, Discount, Valid");

// q must be positioned on a row of a select that includes SupplierColumns. The key and Valid are
// narrowed from the 64-bit integer the query returns to int.
TSupplier supplierFrom(const Query &q)
{
    TSupplier s;
    s.SupplierID = int(q.integer(QStringLiteral("SupplierID")));
    s.AccountNumber = q.text(QStringLiteral("AccountNumber"));
    s.SalesContact = q.text(QStringLiteral("SalesContact"));
    s.CompanyName = q.text(QStringLiteral("CompanyName"));
    s.EmailAddress = q.text(QStringLiteral("EmailAddress"));
    s.FaxNumber = q.text(QStringLiteral("FaxNumber"));
    s.MobilePhone = q.text(QStringLiteral("MobilePhone"));
    s.HomePhone = q.text(QStringLiteral("HomePhone"));
    s.WorkExtension = q.text(QStringLiteral("WorkExtension"));
    s.WorkPhone = q.text(QStringLiteral("WorkPhone"));
    s.Country = q.text(QStringLiteral("Country"));
    s.Region = q.text(QStringLiteral("Region"));
    s.PostalCode = q.text(QStringLiteral("PostalCode"));
    s.City = q.text(QStringLiteral("City"));
    s.Address1 = q.text(QStringLiteral("Address1"));
    s.Address2 = q.text(QStringLiteral("Address2"));
    s.Address3 = q.text(QStringLiteral("Address3"));
    s.LastName = q.text(QStringLiteral("LastName"));
    s.FirstName = q.text(QStringLiteral("FirstName"));
    s.Title = q.text(QStringLiteral("Title"));
    s.VATNumber = q.text(QStringLiteral("VATNumber"));
    s.SupplierNumber = q.text(QStringLiteral("SupplierNumber"));
    s.Notes = q.text(QStringLiteral("Notes"));
    s.CreationDate = q.date(QStringLiteral("CreationDate"));
    s.EditDate = q.date(QStringLiteral("EditDate"));
    s.WebSite = q.text(QStringLiteral("WebSite"));
    s.Discount = q.number(QStringLiteral("Discount"));
    s.Valid = int(q.integer(QStringLiteral("Valid")));
    return s;
}

// text is inserted as it is, so callers must escape it first; the colour comes from the program's
// palette through MarkupColour.
QString gray(const QString &text)
{
    return QStringLiteral("<font color=\"%1\">").arg(MarkupColour(QuietTextColour)) + text + QStringLiteral("</font>");
}

// Same contract as gray: the text must already be escaped.
QString red(const QString &text)
{
    return QStringLiteral("<font color=\"%1\">").arg(MarkupColour(AttentionTextColour)) + text
        + QStringLiteral("</font>");
}

// The value in grey, or the translated placeholder in the colour given.
QString valueOr(const QString &value, const char *placeholder, bool placeholderRed)
{
    // Both the stored value and the translated placeholder are escaped before they are wrapped in
    // colour markup.
    if (!value.isEmpty())
        return gray(value.toHtmlEscaped());
    const QString text = TranslateText(QString::fromUtf8(placeholder)).toHtmlEscaped();
    return placeholderRed ? red(text) : gray(text);
}

} // namespace

bool ReadSupplierRecords(QList<TSupplier> &suppliers, const QSqlDatabase &db)
{
    // Cleared first so that after a failure the list holds only rows read by this call.
    suppliers.clear();
    // SupplierID comes last in the sort so suppliers that share a company name and contact still
    // keep a fixed order.
    Query q(db, QStringLiteral("select %1 from Customers order by CompanyName, SalesContact, SupplierID")
                    .arg(SupplierColumns));
    // A prepare or exec failure returns before any row is read, leaving the list empty.
    if (!q.isPrepared() || !q.exec())
        return false;
    while (q.next())
        suppliers << supplierFrom(q);
    // A fetch error also ends next(), so the error state is checked after the loop to tell it from
    // the end of the rows; the rows read before it stay.
    return q.lastError().type() == QSqlError::NoError;
}

bool ReadSupplier(int supplierID, TSupplier &supplier, bool &found, const QSqlDatabase &db)
{
    // Reset first so found is false on every failure path as well as when no row matches.
    found = false;
    Query q(db, QStringLiteral("select %1 from Customers where SupplierID = :p_SupplierID").arg(SupplierColumns));
    q.bind(QStringLiteral(":p_SupplierID"), supplierID);
    if (!q.isPrepared() || !q.exec())
        return false;
    // Only the first row is read.
    if (q.next()) {
        supplier = supplierFrom(q);
        found = true;
    }
    return q.lastError().type() == QSqlError::NoError;
}

bool ReadSupplierNames(QList<TSupplierName> &names, const QSqlDatabase &db)
{
    names.clear();
    Query q(db, QStringLiteral("select SupplierID, CompanyName from Customers order by CompanyName, SupplierID"));
    if (!q.isPrepared() || !q.exec())
        return false;
    while (q.next())
        names << TSupplierName{int(q.integer(QStringLiteral("SupplierID"))), q.text(QStringLiteral("CompanyName"))};
    // Unlike ReadSupplierRecords, a fetch error empties the list, so a caller never works with a
    // partial set of names.
    if (q.lastError().type() != QSqlError::NoError) {
        names.clear();
        return false;
    }
    return true;
}

int AddSupplier(const TSupplier &s, const QSqlDatabase &db)
{
    TNewSupplier n;
    // Slicing copies only the shared TSupplierFields. Discount lives outside that base in both
    // types, so it is copied by itself. SupplierID, the dates and Valid are not passed on:
    // InsertSupplier stamps the dates itself.
    static_cast<TSupplierFields &>(n) = s;
    n.Discount = s.Discount;
    return InsertSupplier(n, db);
}

bool UpdateSupplier(const TSupplier &s, const QSqlDatabase &db)
{
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    // CreationDate, EditDate and Valid are not in the set list, so an update keeps them. Each
    // placeholder must match its bind below exactly, case included.
    Query q(db, QStringLiteral(
                    "update Customers set SalesContact = :p_SalesContact, AccountNumber = :p_AccountNumber, "
                    "CompanyName = :p_companyname, EmailAddress = :p_emailaddress, Discount = :p_discount, "
                    "Title = :p_title, FirstName = :p_firstname, LastName = :p_lastname, Address1 = :p_address1, "
                    "Address2 = :p_address2, Address3 = :p_address3, Country = :p_country, Region = :p_region, "
                    "City = :p_city, PostalCode = :p_postalcode, WorkPhone = :p_workphone, "
                    "WorkExtension = :p_workextension, HomePhone = :p_homephone, MobilePhone = :p_mobilephone, "
                    "WebSite = :p_website, VATNumber = :p_vatnumber, SupplierNumber = :p_SupplierNumber, "
                    "FaxNumber = :p_faxnumber, Notes = :p_notes where SupplierID = :p_cid"));
    q.bind(QStringLiteral(":p_SalesContact"), s.SalesContact)
        .bind(QStringLiteral(":p_AccountNumber"), s.AccountNumber)
        .bind(QStringLiteral(":p_companyname"), s.CompanyName)
        .bind(QStringLiteral(":p_emailaddress"), s.EmailAddress)
        .bind(QStringLiteral(":p_discount"), s.Discount)
        .bind(QStringLiteral(":p_title"), s.Title)
        .bind(QStringLiteral(":p_firstname"), s.FirstName)
        .bind(QStringLiteral(":p_lastname"), s.LastName)
        .bind(QStringLiteral(":p_address1"), s.Address1)
        .bind(QStringLiteral(":p_address2"), s.Address2)
        .bind(QStringLiteral(":p_address3"), s.Address3)
        .bind(QStringLiteral(":p_country"), s.Country)
        .bind(QStringLiteral(":p_region"), s.Region)
        .bind(QStringLiteral(":p_city"), s.City)
        .bind(QStringLiteral(":p_postalcode"), s.PostalCode)
        .bind(QStringLiteral(":p_workphone"), s.WorkPhone)
        .bind(QStringLiteral(":p_workextension"), s.WorkExtension)
        .bind(QStringLiteral(":p_homephone"), s.HomePhone)
        .bind(QStringLiteral(":p_mobilephone"), s.MobilePhone)
        .bind(QStringLiteral(":p_website"), s.WebSite)
        .bind(QStringLiteral(":p_vatnumber"), s.VATNumber)
        .bind(QStringLiteral(":p_SupplierNumber"), s.SupplierNumber)
        .bind(QStringLiteral(":p_faxnumber"), s.FaxNumber)
        .bind(QStringLiteral(":p_notes"), s.Notes)
        .bind(QStringLiteral(":p_cid"), s.SupplierID);
    // Short-circuit order matters: the commit is attempted only after exec succeeded and changed a
    // row. When no row has that SupplierID, rowsAffected is 0 and the transaction is left
    // uncommitted.
    return q.isPrepared() && q.exec() && q.rowsAffected() > 0 && tx.commit();
}

void SplitContactName(TSupplier &s)
{
    // Leaves the supplier untouched when either name is already set or when there is no contact to
    // split.
    if (!s.FirstName.isEmpty() || !s.LastName.isEmpty() || s.SalesContact.isEmpty())
        return;
    // Only a space counts as a blank. "A B C" gives first name "A" and last name "B C"; " X" gives
    // an empty first name and last name "X".
    const qsizetype blank = s.SalesContact.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        s.LastName = s.SalesContact;
        return;
    }
    s.FirstName = s.SalesContact.left(blank);
    s.LastName = s.SalesContact.mid(blank + 1);
}

QString SupplierAddress(const TSupplier &s)
{
    QStringList parts;
    // Empty parts are skipped, so no doubled separators appear. Address1 "1 High St" and City
    // "Leeds" with the rest empty give "1 High St, Leeds"; all empty gives "".
    for (const QString *part : {&s.Address1, &s.Address2, &s.Address3, &s.City, &s.Region, &s.PostalCode, &s.Country})
        if (!part->isEmpty())
            parts << *part;
    return parts.join(QStringLiteral(", "));
}

QString SupplierDiscountText(double discount)
{
    // The program's display locale decides the decimal separator.
    const DisplayLocale locale = DisplayLocale::program();
    return FormatFloat(QLatin1String(PercentMask), discount, locale);
}

QString SupplierNameCell(const TSupplier &s)
{
    // The company name is bold. A missing contact is named in red, a missing account number in
    // grey.
    return QStringLiteral("<html><b>") + s.CompanyName.toHtmlEscaped() + QStringLiteral("</b><br>")
        + valueOr(s.SalesContact, "No Sales Contact entered", true) + QStringLiteral("<br>")
        + valueOr(s.AccountNumber, "No Account Number entered", false) + QStringLiteral("</html>");
}

QString SupplierDetailsCell(const TSupplier &s)
{
    // The translated pattern is filled before escaping, so the whole sentence is escaped once;
    // with the untranslated text, 2.5 gives "2.5% Discount".
    return QStringLiteral("<html>") + valueOr(s.EmailAddress, "No Email Address entered", true)
        + QStringLiteral("<br>") + valueOr(SupplierAddress(s), "No Address entered", true) + QStringLiteral("<br>")
        + gray(TranslateText(QStringLiteral("%1% Discount")).arg(SupplierDiscountText(s.Discount)).toHtmlEscaped())
        + QStringLiteral("</html>");
}

QUrl SupplierWebSiteUrl(const QString &webSite)
{
    const QString text = webSite.trimmed();
    // Blank or whitespace-only input gives an empty, invalid QUrl.
    if (text.isEmpty())
        return {};
    // "scheme://..." names its scheme; "name:" followed by anything but a
    // port number (javascript:, mailto:, C:\) is a scheme without an
    // authority, which a web site never has. The rest is a host.
    static const QRegularExpression withAuthority(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    // The look-ahead lets a host with a port through: "example.com:8080/x" does not match here and
    // is treated as a host. "mailto:x" matches and is refused.
    static const QRegularExpression otherScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9]+(/|$))"));
    QString address = text;
    const QRegularExpressionMatch scheme = withAuthority.match(text);
    if (scheme.hasMatch()) {
        const QString name = scheme.captured(1).toLower();
        if (name != QLatin1String("http") && name != QLatin1String("https"))
            return {};
    } else if (otherScheme.match(text).hasMatch()) {
        return {};
    } else {
        // A text without a scheme is taken as a host and opened as http.
        address = QStringLiteral("http://") + text;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    return url;
}

QUrl SupplierMailUrl(const QString &emailAddress)
{
    const QString address = emailAddress.trimmed();
    if (address.isEmpty())
        return {};
    // Everything but the letters, digits and "@" is encoded: a "?" or "&" in
    // the field is part of the address, never a header of the mail.
    const QByteArray encoded = QUrl::toPercentEncoding(address, QByteArrayLiteral("@"));
    // fromEncoded takes the bytes as already encoded, so the percent-encoding is not applied
    // twice; "a?b@c" becomes "mailto:a%3Fb@c".
    return QUrl::fromEncoded(QByteArrayLiteral("mailto:") + encoded, QUrl::StrictMode);
}
