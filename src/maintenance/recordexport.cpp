#include "maintenance/recordexport.h"

#include "core/appglobals.h"
#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/displayformat.h"
#include "core/startdefaults.h"
#include "platform/clock.h"
#include "platform/wholefile.h"

#include <QHash>
#include <QLocale>
#include <QSqlRecord>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

const QString Tab = QStringLiteral("\t");
const QString LineEnd = QStringLiteral("\r\n");
const QString OrderKey = QStringLiteral("OrderID");

enum class Kind { Text, Flag, Date, Number };

// The stored types cannot say it: flags and dates are integers and texts
// like any other.
Kind kindOf(const QString &column)
{
    static const QHash<QString, Kind> kinds = [] {
        QHash<QString, Kind> k;
        for (const char *name : {"OrderCompleted", "OrderAcknowledged", "OrderInvoiced", "OrderPaid",
                                 "DeliveryTax1Used", "DeliveryTax2Used", "DeliveryCompoundTax", "OrderOnHold", "Quote",
                                 "Valid", "Tax1Used", "Tax2Used", "ItemCompoundTax", "Completed"})
            k.insert(QLatin1String(name), Kind::Flag);
        for (const char *name : {"OrderCreationDate", "OrderCompletionDate", "OrderDueDate", "OrderAckDate",
                                 "OrderInvoicedDate", "OrderPaidDate", "OrderOnHoldDate", "QuoteDate",
                                 "PurchaseOrderDate", "CreationDate", "EditDate", "CreatedDate", "CompletedDate"})
            k.insert(QLatin1String(name), Kind::Date);
        for (const char *name : {"DeliveryCost", "DeliveryTax1", "DeliveryTax2", "AdvancePayment", "OrderDiscount",
                                 "Discount", "Price", "Quantity", "Tax1Rate", "Tax2Rate", "Price2", "Price3"})
            k.insert(QLatin1String(name), Kind::Number);
        return k;
    }();
    return kinds.value(column, Kind::Text);
}

using Writer = std::function<QString(const QVariant &)>;

// A spreadsheet opening the file would evaluate a text cell that starts like
// a formula (an imported supplier named "=HYPERLINK(...)"): such a text is
// written after an apostrophe, which keeps it text. Only text columns: a
// number such as -5 stays a number.
QString textCell(QString cleaned)
{
    if (!cleaned.isEmpty()) {
        const QChar first = cleaned.front();
        if (first == u'=' || first == u'+' || first == u'-' || first == u'@')
            cleaned.prepend(u'\'');
    }
    return cleaned;
}

// How the values of the system's formats are written.
class Formats
{
public:
    explicit Formats(const QLocale &locale)
        : locale_(locale)
        , display_(DisplayLocale::of(locale))
        , priceMask_(NumberMaskFor(App().Settings.ProductPriceDP))
        , totalsMask_(NumberMaskFor(App().Settings.TotalsDP))
    {
        locale_.setNumberOptions(locale_.numberOptions() | QLocale::OmitGroupSeparator);
    }

    Writer plain(const QString &column) const
    {
        switch (kindOf(column)) {
        case Kind::Flag:
            return [](const QVariant &v) { return fromDbFlag(v) ? QStringLiteral("True") : QStringLiteral("False"); };
        case Kind::Date:
            return [this](const QVariant &v) { return dateText(v); };
        case Kind::Number:
            return [this](const QVariant &v) {
                return v.isNull() ? QString() : locale_.toString(v.toDouble(), 'g', 15);
            };
        case Kind::Text:
            break;
        }
        return [](const QVariant &v) { return v.isNull() ? QString() : v.toString(); };
    }

    const QLocale &locale() const { return locale_; }

    Writer masked(bool totals) const
    {
        return [this, totals](const QVariant &v) {
            return FormatFloat(totals ? totalsMask_ : priceMask_, v.toDouble(), display_);
        };
    }

private:
    QString dateText(const QVariant &v) const
    {
        QDate day;
        QTime time;
        if (!dayAndTime(v, day, time))
            return QString();
        QString out = remembered(days_, day.toJulianDay(), [&] { return locale_.toString(day, QLocale::ShortFormat); });
        if (time != QTime(0, 0)) {
            out += QLatin1Char(' ');
            out += remembered(times_, time.msecsSinceStartOfDay(),
                              [&] { return locale_.toString(time, QLocale::ShortFormat); });
        }
        return out;
    }

    // The program's own stored form is read by hand: a date and time of the
    // local zone made for each of many dates costs a look at the zone each.
    // Any other form is read as the program reads dates.
    static bool dayAndTime(const QVariant &v, QDate &day, QTime &time)
    {
        if (v.typeId() == QMetaType::QString && fromDbDateParts(v.toString(), day, time))
            return true;
        const QDateTime when = fromDbDate(v);
        day = when.date();
        time = when.time();
        return when.isValid();
    }

    // The locale's text of a day or a time, made once: formatting reads the
    // locale's format anew each time. At most a few thousand are kept.
    template <typename Key, typename Make>
    static QString remembered(QHash<Key, QString> &texts, Key key, Make make)
    {
        if (const auto it = texts.constFind(key); it != texts.constEnd())
            return *it;
        if (texts.size() >= 4096)
            texts.clear();
        return *texts.insert(key, make());
    }

    QLocale locale_;
    DisplayLocale display_;
    QString priceMask_;
    QString totalsMask_;
    mutable QHash<qint64, QString> days_;
    mutable QHash<int, QString> times_;
};

// The columns of one query and the writer of each; OrderID is counted but
// neither named nor written.
struct Layout {
    QStringList names;
    std::vector<Writer> writers;
    std::vector<char> text; // per column: its values are texts
    int skipped = -1;

    Layout(const QSqlRecord &record, const Formats &formats, const QHash<QString, Writer> &special = {})
    {
        for (int i = 0; i < record.count(); ++i) {
            const QString name = record.fieldName(i);
            names << name;
            writers.push_back(special.value(name, formats.plain(name)));
            text.push_back(kindOf(name) == Kind::Text);
            if (name == OrderKey)
                skipped = i;
        }
    }

    // The main query's column line: every name followed by a tab.
    QString namesLine() const
    {
        QString line;
        for (int i = 0; i < names.size(); ++i)
            if (i != skipped)
                line += names.at(i) + Tab;
        return line + LineEnd;
    }

    QString valuesLine(const QSqlQuery &row) const
    {
        QString line;
        line.reserve(512);
        for (int i = 0; i < names.size(); ++i)
            if (i != skipped) {
                const QString value = CleanExportValue(writers[i](row.value(i)));
                line += text[i] ? textCell(value) : value;
                line += Tab;
            }
        line += LineEnd;
        return line;
    }
};

QString header(const QString &section, int columns, const QLocale &locale)
{
    const QDateTime now = Clock::now();
    return QStringLiteral("Kavelund Database Archive") + LineEnd + QStringLiteral("Version\t")
        + QLatin1String(Product::Version) + QStringLiteral("\tBuild ") + QLatin1String(Product::Build) + LineEnd
        + QStringLiteral("Archive Created On\t") + locale.toString(now.time(), QLocale::ShortFormat) + Tab
        + locale.toString(now.date(), QLocale::ShortFormat) + LineEnd + section + QStringLiteral(" Export\t")
        + QString::number(columns) + LineEnd;
}

// The text of a file on its way out, in UTF-8 pieces of about a mebibyte, so
// that an export of any size never lies whole in memory.
class Output
{
public:
    explicit Output(std::function<bool(const QByteArray &)> put)
        : put_(std::move(put))
    {
        buffer_.reserve(PieceSize + 64 * 1024);
    }

    void add(const QString &text) { addUtf8(text.toUtf8()); }

    void addUtf8(const QByteArray &text)
    {
        buffer_.append(text);
        if (buffer_.size() >= PieceSize)
            flush();
    }

    // False once a piece could not be passed on.
    bool flush()
    {
        if (ok_ && !buffer_.isEmpty())
            ok_ = put_(buffer_);
        buffer_.resize(0);
        return ok_;
    }

    bool ok() const { return ok_; }

private:
    static constexpr qsizetype PieceSize = 1024 * 1024;
    std::function<bool(const QByteArray &)> put_;
    QByteArray buffer_;
    bool ok_ = true;
};

enum class Walk { Done, DatabaseError, OutputError };

// The outcome of one file's text, with the database's reason for a failed read.
struct WalkResult {
    Walk walk = Walk::Done;
    QString reason;
};

WalkResult readFailed(const Query &q)
{
    return {Walk::DatabaseError, q.errorText()};
}

// The rows of a main query (SQLite cannot say beforehand): a count over the
// same statement, so the query itself runs once.
bool countRows(const Query &q, int &count, QString &reason)
{
    Query c(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from (") + q.sql() + QLatin1Char(')'));
    if (!c.first()) {
        reason = c.errorText();
        return false;
    }
    count = int(c.integer(QStringLiteral("n")));
    return true;
}

WalkResult recordsText(const QString &queryName, const QString &section, const QHash<QString, Writer> &special,
                       const Formats &formats, Output &out, const ExportProgress &progress)
{
    Query q = TdmOrders::query(queryName);
    int count = 0;
    QString reason;
    if (!countRows(q, count, reason))
        return {Walk::DatabaseError, reason};
    if (!q.exec())
        return readFailed(q);
    const Layout layout(q.raw().record(), formats, special);
    out.add(header(section, int(layout.names.size()), formats.locale()) + layout.namesLine());
    for (int position = 1; out.ok() && q.next(); ++position) {
        if (progress)
            progress(std::min(position, count), count);
        out.add(layout.valuesLine(q.raw()));
    }
    if (!out.flush())
        return {Walk::OutputError, {}};
    if (q.lastError().isValid())
        return readFailed(q);
    if (progress)
        progress(count, count);
    return {};
}

// The item or memo lines of each order: the column names joined by tabs,
// then a line per row. The rows of all orders are read by one query in the
// order of the orders' query (its sort, then the order's key), so that each
// order's rows are next when the order is written: one pass over each
// table, not a query per order. The first column, the order's key, is
// neither named nor written. Rows that cannot be read fail the export: an
// order written without its lines or memos would pass for the whole record.
class Detail
{
public:
    Detail(const QString &sql, const Formats &formats, QHash<QString, Writer> special = {})
        : q_(TdmOrders::dbKavelund(), sql)
        , formats_(formats)
        , special_(std::move(special))
    {
        if (!q_.exec()) {
            failed_ = true;
            return;
        }
        layout_ = std::make_unique<Layout>(q_.raw().record(), formats_, special_);
        QStringList names = layout_->names;
        names.removeFirst();
        names_ = names.join(Tab) + LineEnd;
        step();
    }

    // The rows could not be read (at the start or part way through).
    bool failed() const { return failed_; }
    QString reason() const { return q_.errorText(); }

    void append(qint64 orderId, QString &out)
    {
        lines_.clear();
        while (has_ && at_ == orderId) {
            lines_ += layout_->valuesLine(q_.raw());
            step();
        }
        if (!lines_.isEmpty())
            out += names_ + lines_;
    }

private:
    void step()
    {
        has_ = q_.next();
        if (has_) {
            at_ = q_.raw().value(0).toLongLong();
        } else {
            failed_ = q_.lastError().isValid();
            if (!failed_)
                q_.finish();
        }
    }

    Query q_;
    const Formats &formats_;
    QHash<QString, Writer> special_;
    std::unique_ptr<Layout> layout_;
    QString names_;
    QString lines_;
    bool has_ = false;
    bool failed_ = false;
    qint64 at_ = 0;
};

// The orders in the order of qryArchive, each with its rows of a table.
QString detailRows(const QString &columns, const QString &joined)
{
    return QStringLiteral("select SupplierOrders.OrderID as OrderID, ") + columns + QStringLiteral(" from SupplierOrders ")
        + joined + QStringLiteral(" order by SupplierOrders.PurchaseOrderNo desc, SupplierOrders.OrderID, ");
}

WalkResult ordersText(const Formats &formats, Output &out, const ExportProgress &progress)
{
    Query q = TdmOrders::query(QStringLiteral("qryArchive"));
    int count = 0;
    QString reason;
    if (!countRows(q, count, reason))
        return {Walk::DatabaseError, reason};
    if (!q.exec())
        return readFailed(q);
    const Layout layout(q.raw().record(), formats);
    if (layout.skipped < 0)
        return {Walk::DatabaseError, {}};
    // Before each order: an empty line and the column names.
    const QByteArray names = (LineEnd + layout.namesLine()).toUtf8();
    // The columns of qryArchiveOrderItems and qryArchiveOrderTasks.
    Detail items(detailRows(QStringLiteral("Products.OrderCode as OrderCode, Products.Description as Description,"
                                           " OrderItems.Price as Price, OrderItems.Quantity as Quantity,"
                                           " OrderItems.Tax1Rate as Tax1Rate, OrderItems.Tax1Used as Tax1Used,"
                                           " OrderItems.Tax2Rate as Tax2Rate, OrderItems.Tax2Used as Tax2Used,"
                                           " OrderItems.ItemCompoundTax as ItemCompoundTax"),
                            QStringLiteral("join OrderItems on OrderItems.CustomerOrdersID = SupplierOrders.OrderID"
                                           " left join Products on Products.ProductID = OrderItems.ProductID"))
                     + QStringLiteral("OrderItems.OrderItemsID"),
                 formats, {{QStringLiteral("Price"), formats.masked(false)}});
    Detail memos(detailRows(QStringLiteral("Tasks.TaskShort as TaskShort, Tasks.TaskLong as TaskLong,"
                                           " Tasks.CreatedDate as CreatedDate, Tasks.Completed as Completed,"
                                           " Tasks.CompletedDate as CompletedDate"),
                            QStringLiteral("join Tasks on Tasks.OrderID = SupplierOrders.OrderID"))
                     + QStringLiteral("Tasks.TaskID"),
                 formats);
    for (const Detail *detail : {&items, &memos})
        if (detail->failed())
            return {Walk::DatabaseError, detail->reason()};
    out.add(header(QStringLiteral("Purchase Orders"), int(layout.names.size()), formats.locale()));
    QString order;
    for (int position = 1; out.ok() && q.next() && !items.failed() && !memos.failed(); ++position) {
        if (progress)
            progress(std::min(position, count), count);
        out.addUtf8(names);
        order = layout.valuesLine(q.raw());
        const qint64 orderId = q.raw().value(layout.skipped).toLongLong();
        items.append(orderId, order);
        memos.append(orderId, order);
        out.add(order);
    }
    if (!out.flush())
        return {Walk::OutputError, {}};
    if (q.lastError().isValid())
        return readFailed(q);
    for (const Detail *detail : {&items, &memos})
        if (detail->failed())
            return {Walk::DatabaseError, detail->reason()};
    if (progress)
        progress(count, count);
    return {};
}

// Each unit's label by its key (a product whose unit is gone has none).
// False, with the reason, when the labels cannot be read: every product
// would lose its unit.
bool unitLabels(QHash<qint64, QString> &labels, QString &reason)
{
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select OrderUnitsID, OrderUnitsLabel from OrderUnits"));
    if (!q.exec()) {
        reason = q.errorText();
        return false;
    }
    while (q.next())
        labels.insert(q.integer(QStringLiteral("OrderUnitsID")), q.text(QStringLiteral("OrderUnitsLabel")));
    if (q.lastError().isValid()) {
        reason = q.errorText();
        return false;
    }
    return true;
}

} // namespace

QString CleanExportValue(const QString &text)
{
    auto unwanted = [](QChar c) {
        return c == QLatin1Char('\'') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t');
    };
    // Most values have none: they are passed on without a copy.
    if (std::none_of(text.cbegin(), text.cend(), unwanted))
        return text;
    QString out = text;
    for (QChar &c : out)
        if (unwanted(c))
            c = QLatin1Char('_');
    return out;
}

QString RecordExportFolder()
{
    return App().DocumentsFolder + QStringLiteral("ExportedDatabase");
}

QString RecordExportFileName(RecordExport which)
{
    switch (which) {
    case RecordExport::PurchaseOrders:
        return QStringLiteral("purchaseorders_export.txt");
    case RecordExport::Suppliers:
        return QStringLiteral("suppliers_export.txt");
    case RecordExport::Products:
        break;
    }
    return QStringLiteral("products_export.txt");
}

namespace {

WalkResult writeExport(RecordExport which, Output &out, const ExportProgress &progress, const QLocale &locale)
{
    const Formats formats(locale);
    switch (which) {
    case RecordExport::PurchaseOrders:
        return ordersText(formats, out, progress);
    case RecordExport::Suppliers:
        return recordsText(QStringLiteral("qryArchiveCustomers"), QStringLiteral("Suppliers"), {}, formats, out,
                           progress);
    case RecordExport::Products:
        break;
    }
    QHash<qint64, QString> units;
    QString reason;
    if (!unitLabels(units, reason))
        return {Walk::DatabaseError, reason};
    const QHash<QString, Writer> special{
        {QStringLiteral("Price"), formats.masked(true)},
        {QStringLiteral("OrderUnitsID"), [units](const QVariant &v) { return units.value(v.toLongLong()); }},
    };
    return recordsText(QStringLiteral("qryArchiveProducts"), QStringLiteral("Products"), special, formats, out,
                       progress);
}

} // namespace

bool RecordExportText(RecordExport which, QByteArray &text, const ExportProgress &progress, const QLocale &locale)
{
    QByteArray all;
    Output out([&all](const QByteArray &piece) {
        all += piece;
        return true;
    });
    if (writeExport(which, out, progress, locale).walk != Walk::Done)
        return false;
    text = all;
    return true;
}

ExportOutcome ExportRecordsTo(RecordExport which, const QString &path, const ExportProgress &progress,
                              QString *error)
{
    WholeFileWriter file(path);
    if (!file.open()) {
        if (error)
            *error = file.errorString();
        return ExportOutcome::WriteError;
    }
    Output out([&file](const QByteArray &piece) { return file.write(piece); });
    const WalkResult result = writeExport(which, out, progress, QLocale::system());
    switch (result.walk) {
    case Walk::Done:
        if (file.commit())
            return ExportOutcome::Written;
        break;
    case Walk::DatabaseError:
        // The file stays as it was.
        file.cancel();
        if (error)
            *error = result.reason;
        return ExportOutcome::DatabaseError;
    case Walk::OutputError:
        break;
    }
    if (error)
        *error = file.errorString();
    return ExportOutcome::WriteError;
}
