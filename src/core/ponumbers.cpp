/*
 * Keeps the automatic Purchase Order and Quote Request numbering. Six settings live in a number
 * file, either in a shared folder used by several computers or in the data folder, and
 * LocatePONumberFile picks the file for every load and save. Saving to a shared file first moves
 * its counters past numbers already stored in SupplierOrders. FormatOrderNumber and
 * OrderNumberCounter mirror each other, so only numbers in the exact padded form count as taken.
 * MoveLegacyNumbering carries the settings over from the main settings file when it finds them
 * there.
 */
#include "ponumbers.h"

#include "appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/messages.h"
#include "settings.h"
#include "translation.h"
#include "platform/apppaths.h"
#include "platform/inifile.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace {

// The same section name serves both the number file and the legacy keys in the main settings file.
const QLatin1String Section("Order Settings");

// The counters of the automatic numbers that stored orders of the kind hold
// (a quote request's also as the base of a multiple-quote run's numbers,
// "QR-00012-1"); false when the orders cannot be read.
bool storedOrderCounters(const QSqlDatabase &db, bool quote, const QString &prefix, QList<int> &counters)
{
    // One read of the kind's numbers that begin with the prefix.
    Query q(db, quote ? QStringLiteral("select QuoteNumber as Number from SupplierOrders where Quote <> 0 and "
                                       "substr(QuoteNumber, 1, :length) = :prefix collate nocase")
                      : QStringLiteral("select PurchaseOrderNo as Number from SupplierOrders where Quote = 0 and "
                                       "substr(PurchaseOrderNo, 1, :length) = :prefix collate nocase"));
    // Binding the prefix length makes substr cut exactly the prefix's characters, and collate
    // nocase pairs with the case-free prefix test of OrderNumberCounter.
    q.bind(QStringLiteral(":length"), prefix.size()).bind(QStringLiteral(":prefix"), prefix);
    if (!q.exec())
        return false;
    while (q.next()) {
        const QString number = q.text(QStringLiteral("Number"));
        int taken = OrderNumberCounter(prefix, number);
        const qsizetype dash = number.lastIndexOf(QLatin1Char('-'));
        // A multiple-quote number carries a place suffix. "QR-00012-1" fails as a whole, but its
        // last dash at 8 lies past the prefix "QR-" and "1" is a number, so "QR-00012" gives 12.
        // Requiring the dash beyond the prefix keeps the prefix's own dash from being cut.
        if (taken < 0 && quote && dash > prefix.size()) {
            bool place = false;
            number.mid(dash + 1).toInt(&place);
            if (place)
                taken = OrderNumberCounter(prefix, number.left(dash));
        }
        if (taken >= 0)
            counters << taken;
    }
    // A query error part-way through the rows makes the whole read count as failed.
    return !q.lastError().isValid();
}

// A shared number file written for a database that already holds orders
// starts after them; the user learns the next numbers when a counter moved.
void startAfterStoredOrders(TSettings &s, const QSqlDatabase &orders)
{
    const int orderCounter = CounterAfterStoredOrders(orders, false, s.PurchaseOrderPrefix);
    const int quoteCounter = CounterAfterStoredOrders(orders, true, s.QuotePrefix);
    // -1 marks an unreadable table. The warning is shown but the save goes on, and -1 then moves
    // no counter of 0 or more.
    if (orderCounter < 0 || quoteCounter < 0) {
        // The counters are written as they are; the users of the shared file
        // must hear that they may hand out numbers the Database already holds.
        ShowTaskMessage(TranslateText(QStringLiteral(
                            "PROGRAM_NAME could not read the Purchase Order and Quote Request Numbers already in the "
                            "Database, so the shared numbering could not be moved on past them: the next Purchase Order "
                            "Number %1 and the next Quote Request Number %2 may repeat numbers already used.  Please "
                            "check them in Tools->Options->General->Order/Quote Request Numbers and set them after the "
                            "highest numbers in use."))
                            .arg(FormatOrderNumber(s.PurchaseOrderPrefix, s.NextPurchaseOrderNo),
                                 FormatOrderNumber(s.QuotePrefix, s.NextQuoteNo)),
                        IconWarning, ButtonOk);
    }
    // Example: with the next order number 5 and stored numbers up to "P-00009", the stored count
    // gives 10, so the next order number becomes 10. A counter already past the stored numbers
    // stays as it is.
    const bool orderMoved = orderCounter > s.NextPurchaseOrderNo;
    const bool quoteMoved = quoteCounter > s.NextQuoteNo;
    if (!orderMoved && !quoteMoved)
        return;
    s.NextPurchaseOrderNo = std::max(s.NextPurchaseOrderNo, orderCounter);
    s.NextQuoteNo = std::max(s.NextQuoteNo, quoteCounter);
    ShowInfoMessage(TranslateText(QStringLiteral("The Database already holds Purchase Orders or Quote Requests with "
                                                 "the shared numbers' prefixes, so the shared numbering starts after "
                                                 "them: the next Purchase Order Number is %1 and the next Quote "
                                                 "Request Number is %2."))
                        .arg(FormatOrderNumber(s.PurchaseOrderPrefix, s.NextPurchaseOrderNo),
                             FormatOrderNumber(s.QuotePrefix, s.NextQuoteNo)));
}

} // namespace

PONumberFileLocation LocatePONumberFile(TSettings &s, const QString &dataFolder)
{
    // The folder is normalised in s itself before it is tested, so the caller's settings keep the
    // slash.
    s.SharedPONumbersLocation = AppPaths::withSlash(s.SharedPONumbersLocation);
    const QLatin1String name(SettingsFiles::PONumberFileName);
    PONumberFileLocation where;
    // The file is shared only when sharing is on and the folder exists. Otherwise the data
    // folder's file is used, and sharedFolderMissing tells the caller that sharing was wanted.
    if (s.UseSharedPONumbers && QFileInfo(s.SharedPONumbersLocation).isDir()) {
        where.shared = true;
        where.fileName = AppPaths::findFileNoCase(s.SharedPONumbersLocation, name);
        return where;
    }
    where.sharedFolderMissing = s.UseSharedPONumbers;
    where.fileName = AppPaths::findFileNoCase(dataFolder, name);
    return where;
}

void LoadPONumberSettings(TSettings &s, const QString &dataFolder)
{
    const PONumberFileLocation where = LocatePONumberFile(s, dataFolder);
    // After the message the load still goes on, from the data folder's file.
    if (where.sharedFolderMissing)
        ShowInfoMessage(TranslateText(QStringLiteral("PROGRAM_NAME was unable to locate the Purchase Order INI File at "))
                            + s.SharedPONumbersLocation);
    const IniFile ini(where.fileName);
    s.GeneratePurchaseOrderNo = ini.readBool(Section, QStringLiteral("GeneratePurchaseOrderNo"), true);
    s.NextPurchaseOrderNo = ini.readInteger(Section, QStringLiteral("NextPurchaseOrderNo"), 1);
    s.PurchaseOrderPrefix = ini.readString(Section, QStringLiteral("PurchaseOrderPrefix"), QStringLiteral("P-"));
    s.GenerateQuoteNo = ini.readBool(Section, QStringLiteral("GenerateQuoteNo"), true);
    s.NextQuoteNo = ini.readInteger(Section, QStringLiteral("NextQuoteNo"), 1);
    s.QuotePrefix = ini.readString(Section, QStringLiteral("QuotePrefix"), QStringLiteral("QR-"));
}

bool SavePONumberSettings(TSettings &s, const QString &dataFolder, bool askOverwrite, const QSqlDatabase &orders)
{
    const PONumberFileLocation where = LocatePONumberFile(s, dataFolder);
    // The question comes only for an existing shared file when askOverwrite is set. Any answer but
    // Yes loads the settings already in that file and returns true without writing.
    if (where.shared && askOverwrite && QFileInfo::exists(where.fileName)) {
        const int answer = ShowTaskMessage(
            TranslateText(QStringLiteral("The folder you selected already contains Quote Request and Purchase Order Number "
                                         "settings.  Do you wish to overwrite those?"))
                + QStringLiteral("\r\n\r\n")
                + TranslateText(QStringLiteral("If you would like to use Quote Request and Purchase Order Number settings "
                                               "that have been previously shared to this location, select 'No'.")),
            IconQuestion, ButtonYes | ButtonNo);
        if (answer != mrYes) {
            LoadPONumberSettings(s, dataFolder);
            return true;
        }
    }
    // Only a shared file is moved past stored orders, and only with a valid connection. The
    // counters change in s before they are written.
    if (where.shared && orders.isValid())
        startAfterStoredOrders(s, orders);
    IniFile ini(where.fileName);
    ini.writeBool(Section, QStringLiteral("GeneratePurchaseOrderNo"), s.GeneratePurchaseOrderNo);
    ini.writeInteger(Section, QStringLiteral("NextPurchaseOrderNo"), s.NextPurchaseOrderNo);
    ini.writeString(Section, QStringLiteral("PurchaseOrderPrefix"), s.PurchaseOrderPrefix);
    ini.writeBool(Section, QStringLiteral("GenerateQuoteNo"), s.GenerateQuoteNo);
    ini.writeInteger(Section, QStringLiteral("NextQuoteNo"), s.NextQuoteNo);
    ini.writeString(Section, QStringLiteral("QuotePrefix"), s.QuotePrefix);
    return ini.save();
}

void MoveLegacyNumbering(TSettings &s, const IniFile &settingsFile, const QString &dataFolder)
{
    const QString keys[] = {QStringLiteral("GeneratePurchaseOrderNo"), QStringLiteral("NextPurchaseOrderNo"),
                            QStringLiteral("PurchaseOrderPrefix"),     QStringLiteral("GenerateQuoteNo"),
                            QStringLiteral("NextQuoteNo"),             QStringLiteral("QuotePrefix")};
    // Nothing happens unless at least one of the six keys is present. Then all six are taken, a
    // missing one getting the same default the number-file load uses.
    if (std::none_of(std::begin(keys), std::end(keys),
                     [&](const QString &key) { return settingsFile.valueExists(Section, key); }))
        return;
    s.GeneratePurchaseOrderNo = settingsFile.readBool(Section, keys[0], true);
    s.NextPurchaseOrderNo = settingsFile.readInteger(Section, keys[1], 1);
    s.PurchaseOrderPrefix = settingsFile.readString(Section, keys[2], QStringLiteral("P-"));
    s.GenerateQuoteNo = settingsFile.readBool(Section, keys[3], true);
    s.NextQuoteNo = settingsFile.readInteger(Section, keys[4], 1);
    s.QuotePrefix = settingsFile.readString(Section, keys[5], QStringLiteral("QR-"));
    // A number file already in place (kept from before, or shared with other
    // computers) may have counted further: numbers are never handed out twice.
    const PONumberFileLocation where = LocatePONumberFile(s, dataFolder);
    if (QFileInfo::exists(where.fileName)) {
        const IniFile numbers(where.fileName);
        // Example: a legacy next order number of 40 against 52 in the file gives 52. The higher
        // value wins for each counter, while prefixes and switches come from the legacy keys.
        s.NextPurchaseOrderNo = std::max(s.NextPurchaseOrderNo, numbers.readInteger(Section, keys[1], 1));
        s.NextQuoteNo = std::max(s.NextQuoteNo, numbers.readInteger(Section, keys[4], 1));
    }
    // askOverwrite is false, so the moved values are written without a question.
    SavePONumberSettings(s, dataFolder, false);
}

void LoadPONumberSettings()
{
    LoadPONumberSettings(App().Settings, App().DocumentsFolder);
}

bool SavePONumberSettings(bool askOverwrite)
{
    return SavePONumberSettings(App().Settings, App().DocumentsFolder, askOverwrite, TdmOrders::dbKavelund());
}

QString FormatOrderNumber(const QString &prefix, int counter)
{
    // Pads to at least five digits: 12 gives "P-00012", and 123456 gives "P-123456".
    return prefix + QStringLiteral("%1").arg(counter, 5, 10, QLatin1Char('0'));
}

int OrderNumberCounter(const QString &prefix, const QString &number)
{
    if (!number.startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    const QString digits = number.mid(prefix.size());
    bool ok = false;
    // The digits must reformat to themselves. "p-00012" with prefix "P-" gives 12, while "P-+0012"
    // and "P-0012" give -1.
    const int counter = digits.toInt(&ok);
    // Only the form the numbering writes: "P-7" is no automatic number.
    if (!ok || counter < 0 || FormatOrderNumber(QString(), counter) != digits)
        return -1;
    return counter;
}

int NextUnusedOrderCounter(const QSqlDatabase &db, bool quote, const QString &prefix, int counter)
{
    QList<int> taken;
    if (!storedOrderCounters(db, quote, prefix, taken))
        return counter;
    const QSet<int> used(taken.cbegin(), taken.cend());
    // Skips each taken counter from the start value upward: taken {5, 6, 8} and counter 5 give 7.
    // On a failed read the counter comes back unchanged.
    while (used.contains(counter))
        ++counter;
    return counter;
}

int CounterAfterStoredOrders(const QSqlDatabase &db, bool quote, const QString &prefix)
{
    QList<int> taken;
    if (!storedOrderCounters(db, quote, prefix, taken))
        return -1;
    // Returns -1 for a failed read, 1 when no stored number has the form, and otherwise the
    // highest counter plus one.
    return taken.isEmpty() ? 1 : *std::max_element(taken.cbegin(), taken.cend()) + 1;
}
