#include "core/database/sqliterows.h"

#include "core/database/connection.h"
#include "core/database/dbvalues.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <dlfcn.h>
#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <optional>

Q_LOGGING_CATEGORY(lcSqliteRows, "purvexa.database.rows")

namespace {

sqlite3 *handleOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(h.constData());
}

QStringView text16(sqlite3_stmt *stmt, int i)
{
    const auto *data = static_cast<const char16_t *>(sqlite3_column_text16(stmt, i));
    const int bytes = sqlite3_column_bytes16(stmt, i);
    return data ? QStringView(data, bytes / 2) : QStringView();
}

struct DriverCheck {
    std::mutex mutex;
    std::optional<bool> direct;
    QString sourceIdForTesting;
};

DriverCheck &driverCheck()
{
    static DriverCheck check;
    return check;
}

// Whether the driver's SQLite functions are the ones linked here: looked up
// from the driver's own library (where its code lives, with what that loads),
// sqlite3_sourceid must be ours. A driver with a copy of SQLite built in has
// another one there, or none to be seen.
bool driverUsesOurFunctions(const QSqlDriver *driver)
{
    Dl_info info{};
    // The driver's library is the one that holds its class's meta object.
    if (!driver || !dladdr(driver->metaObject(), &info) || !info.dli_fname)
        return false;
    void *library = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return false;
    void *theirs = dlsym(library, "sqlite3_sourceid");
    dlclose(library);
    return theirs == reinterpret_cast<void *>(&sqlite3_sourceid);
}

bool checkDriver(const QSqlDatabase &db, const QString &sourceIdForTesting)
{
    QString reported = sourceIdForTesting;
    if (reported.isEmpty()) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("select sqlite_source_id()")) && q.next())
            reported = q.value(0).toString();
    }
    const QString ours = QString::fromLatin1(sqlite3_sourceid());
    if (reported != ours) {
        qCWarning(lcSqliteRows) << "Qt's SQLite driver runs on SQLite" << reported << "but" << ours
                                << "is linked: long lists are read through the driver";
        return false;
    }
    if (!driverUsesOurFunctions(db.driver())) {
        qCWarning(lcSqliteRows) << "Qt's SQLite driver has its own copy of SQLite" << ours
                                << ": long lists are read through the driver";
        return false;
    }
    return true;
}

// Where a parameter name stands in the text as a whole name.
bool namesParameter(const QString &sql, const QString &name)
{
    for (qsizetype at = sql.indexOf(name); at >= 0; at = sql.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        if (end == sql.size() || !(sql.at(end).isLetterOrNumber() || sql.at(end) == u'_'))
            return true;
    }
    return false;
}

} // namespace

bool SqliteRows::readsDirectly(const QSqlDatabase &db)
{
    if (!handleOf(db))
        return false;
    DriverCheck &check = driverCheck();
    const std::lock_guard lock(check.mutex);
    if (!check.direct)
        check.direct = checkDriver(db, check.sourceIdForTesting);
    return *check.direct;
}

sqlite3 *SqliteRows::handle(const QSqlDatabase &db)
{
    return readsDirectly(db) ? handleOf(db) : nullptr;
}

void SqliteRows::setDriverSourceIdForTesting(const QString &sourceId)
{
    DriverCheck &check = driverCheck();
    const std::lock_guard lock(check.mutex);
    check.sourceIdForTesting = sourceId;
    check.direct.reset();
}

sqlite3 *SqliteRows::openReader(const QSqlDatabase &db)
{
    sqlite3 *own = handleOf(db);
    if (!own || !readsDirectly(db) || !sqlite3_get_autocommit(own))
        return nullptr;
    const char *file = sqlite3_db_filename(own, "main");
    if (!file || !*file)
        return nullptr; // in memory or temporary: nothing another connection could open
    sqlite3 *reader = nullptr;
    if (sqlite3_open_v2(file, &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(reader);
        return nullptr;
    }
    // A writer elsewhere holds the file for a moment: wait as the driver waits.
    sqlite3_busy_timeout(reader, DbBusyTimeoutMs);
    return reader;
}

void SqliteRows::closeReader(sqlite3 *reader)
{
    // Waits for statements still open on it, should any be.
    sqlite3_close_v2(reader);
}

void SqliteRows::interrupt(sqlite3 *reader)
{
    sqlite3_interrupt(reader);
}

SqliteRows::SqliteRows(const QSqlDatabase &db, const QString &sql)
    : sql_(sql)
{
    sqlite3 *handle = handleOf(db);
    if (!handle) {
        error_ = QStringLiteral("The database is not open.");
        return;
    }
    if (!readsDirectly(db)) {
        query_ = std::make_unique<Query>(db, sql);
        if (!query_->isPrepared())
            error_ = query_->errorText();
        return;
    }
    connection_ = db.connectionName();
    prepare(handle);
}

SqliteRows::SqliteRows(sqlite3 *reader, const QString &sql)
    : sql_(sql)
{
    if (!reader) {
        error_ = QStringLiteral("The database is not open.");
        return;
    }
    prepare(reader);
}

void SqliteRows::prepare(sqlite3 *handle)
{
    const QByteArray utf8 = sql_.toUtf8();
    if (sqlite3_prepare_v2(handle, utf8.constData(), int(utf8.size()), &stmt_, nullptr) != SQLITE_OK || !stmt_) {
        error_ = QString::fromUtf8(sqlite3_errmsg(handle));
        if (error_.isEmpty())
            error_ = QStringLiteral("The statement could not be prepared.");
    }
}

bool SqliteRows::executed() const
{
    if (!query_ || !error_.isEmpty())
        return false;
    if (!executed_) {
        executed_ = true;
        if (!query_->exec())
            error_ = query_->errorText();
    }
    return error_.isEmpty();
}

SqliteRows::~SqliteRows()
{
    sqlite3_finalize(stmt_);
}

void SqliteRows::bind(const QString &name, const QVariant &value)
{
    if (query_ && error_.isEmpty()) {
        if (!namesParameter(sql_, name))
            error_ = QStringLiteral("No parameter %1.").arg(name);
        else
            query_->bind(name, value);
        return;
    }
    if (!stmt_ || !error_.isEmpty())
        return;
    const int i = sqlite3_bind_parameter_index(stmt_, name.toUtf8().constData());
    if (i == 0) {
        error_ = QStringLiteral("No parameter %1.").arg(name);
        return;
    }
    if (BindSqliteValue(stmt_, i, value) != SQLITE_OK)
        error_ = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
}

int BindSqliteValue(sqlite3_stmt *stmt, int i, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(stmt, i);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return sqlite3_bind_int64(stmt, i, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, i, value.toDouble());
    default: {
        const QString text = value.toString();
        return sqlite3_bind_text16(stmt, i, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    }
    }
}

bool SqliteRows::next()
{
    if (query_) {
        if (done_ || !executed())
            return false;
        if (query_->next())
            return true;
        done_ = true;
        if (query_->lastError().type() != QSqlError::NoError)
            error_ = query_->errorText();
        return false;
    }
    if (!stmt_ || done_ || !error_.isEmpty())
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    done_ = true;
    if (rc != SQLITE_DONE) {
        error_ = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
        if (error_.isEmpty())
            error_ = QStringLiteral("Reading the rows failed.");
        // Noted on the connection as a failure through Query would be; a
        // reader of its own notes damage on its file, which the connection
        // it was opened beside reads too.
        const QSqlError failure(QString(), error_, QSqlError::StatementError, QString::number(rc));
        if (!connection_.isEmpty())
            NoteStatementFailure(QSqlDatabase::database(connection_, false), failure);
        else if (isDamageError(failure))
            noteDatabaseFileDamage(QString::fromUtf8(sqlite3_db_filename(sqlite3_db_handle(stmt_), "main")));
    }
    return false;
}

int SqliteRows::columnCount() const
{
    if (query_)
        return executed() ? query_->raw().record().count() : 0;
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

int SqliteRows::column(const QString &name) const
{
    for (int i = 0; i < columnCount(); ++i) {
        // Named as the Qt driver names its fields: quotes removed, the part
        // after the last dot.
        QString own = query_ ? query_->raw().record().fieldName(i)
                             : QString::fromUtf8(sqlite3_column_name(stmt_, i)).remove(QLatin1Char('"'));
        const qsizetype dot = own.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            own = own.mid(dot + 1);
        if (own.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool SqliteRows::isNull(int i) const
{
    if (query_)
        return query_->raw().isNull(i);
    return sqlite3_column_type(stmt_, i) == SQLITE_NULL;
}

QVariant SqliteRows::value(int i) const
{
    if (query_)
        return query_->raw().value(i);
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(stmt_, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt_, i)), sqlite3_column_bytes(stmt_, i));
    default:
        return text16(stmt_, i).toString();
    }
}

int SqliteRows::integer(int i) const
{
    if (query_)
        return value(i).toInt();
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
        // As QVariant(qlonglong).toInt(): the low 32 bits.
        return int(sqlite3_column_int64(stmt_, i));
    default:
        return value(i).toInt();
    }
}

double SqliteRows::real(int i) const
{
    if (query_)
        return value(i).toDouble();
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        return 0.0;
    case SQLITE_INTEGER:
        return double(sqlite3_column_int64(stmt_, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, i);
    default:
        return value(i).toDouble();
    }
}

QString SqliteRows::text(int i) const
{
    if (query_) {
        const QVariant v = value(i);
        return v.isNull() ? QString() : v.toString();
    }
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_TEXT:
        // Stored as UTF-8: converted once, by Qt, without SQLite's own copy.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt_, i)),
                                 sqlite3_column_bytes(stmt_, i));
    default:
        return value(i).toString();
    }
}

QByteArrayView SqliteRows::utf8(int i) const
{
    if (isNull(i))
        return {};
    if (!query_ && sqlite3_column_type(stmt_, i) == SQLITE_TEXT) {
        // Not null for an empty text: SQLite gives "" for it.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, i));
        return QByteArrayView(bytes, sqlite3_column_bytes(stmt_, i));
    }
    if (utf8_.size() <= i)
        utf8_.resize(i + 1);
    utf8_[i] = text(i).toUtf8();
    return QByteArrayView(utf8_.at(i).constData(), utf8_.at(i).size());
}

QDateTime SqliteRows::date(int i) const
{
    if (query_)
        return fromDbDate(value(i));
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_TEXT: {
        // Stored as UTF-8: read from SQLite's own bytes.
        QDateTime out;
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, i));
        if (bytes && fromDbDateText(QByteArrayView(bytes, sqlite3_column_bytes(stmt_, i)), out))
            return out;
        break;
    }
    default:
        break;
    }
    return fromDbDate(value(i));
}

bool SqliteRows::flag(int i) const
{
    if (query_)
        return fromDbFlag(value(i));
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt_, i) != 0;
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, i) != 0.0;
    default:
        return fromDbFlag(value(i));
    }
}

namespace {

// The term of contains_text, prepared once per statement: SQLite keeps it
// with the statement while the term's argument stays the same.
struct ContainsTerm {
    QString text;
    // The term in lower case when it is all ASCII; empty otherwise.
    QByteArray asciiLower;
};

// A full search runs this over every text of a shop's history: eight bytes
// are looked at in one step.
bool isAscii(const unsigned char *s, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, s + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; i < n; ++i)
        if (s[i] >= 0x80)
            return false;
    return true;
}

unsigned char asciiLower(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// The next place at or after from, and before end, where c stands.
const unsigned char *nextOf(const unsigned char *from, const unsigned char *end, unsigned char c)
{
    return from < end ? static_cast<const unsigned char *>(std::memchr(from, c, std::size_t(end - from))) : nullptr;
}

bool asciiContains(const unsigned char *s, int n, const QByteArray &lowerTerm)
{
    const auto *t = reinterpret_cast<const unsigned char *>(lowerTerm.constData());
    const int m = int(lowerTerm.size());
    if (m == 0)
        return true;
    if (m > n)
        return false;
    // Only where the term's first letter stands, in either case, is the
    // rest compared: memchr finds those places far faster than a look at
    // every byte.
    const unsigned char first = t[0];
    const unsigned char upper = first >= 'a' && first <= 'z' ? static_cast<unsigned char>(first - ('a' - 'A')) : first;
    const unsigned char *end = s + (n - m) + 1; // one past the last place the term can start
    const unsigned char *lower = nextOf(s, end, first);
    const unsigned char *capital = upper != first ? nextOf(s, end, upper) : nullptr;
    while (lower || capital) {
        const bool takeLower = lower && (!capital || lower < capital);
        const unsigned char *at = takeLower ? lower : capital;
        int k = 1;
        while (k < m && asciiLower(at[k]) == t[k])
            ++k;
        if (k == m)
            return true;
        if (takeLower)
            lower = nextOf(at + 1, end, first);
        else
            capital = nextOf(at + 1, end, upper);
    }
    return false;
}

void containsText(sqlite3_context *context, int, sqlite3_value **argv)
{
    auto *term = static_cast<ContainsTerm *>(sqlite3_get_auxdata(context, 1));
    const bool kept = term != nullptr;
    if (!kept) {
        term = new ContainsTerm;
        const auto *t = sqlite3_value_text(argv[1]);
        const int n = sqlite3_value_bytes(argv[1]);
        term->text = QString::fromUtf8(reinterpret_cast<const char *>(t), n);
        if (t && isAscii(t, n)) {
            term->asciiLower.resize(n);
            for (int i = 0; i < n; ++i)
                term->asciiLower[i] = char(asciiLower(t[i]));
        }
    }
    bool found = false;
    if (!term->text.isEmpty() && sqlite3_value_type(argv[0]) != SQLITE_NULL) {
        const auto *s = sqlite3_value_text(argv[0]);
        const int n = sqlite3_value_bytes(argv[0]);
        // Only A to Z change case in ASCII; any other text goes the whole
        // way, where letters beyond ASCII may fold onto ASCII ones.
        if (!term->asciiLower.isEmpty() && isAscii(s, n))
            found = asciiContains(s, n, term->asciiLower);
        else
            found = QString::fromUtf8(reinterpret_cast<const char *>(s), n).contains(term->text, Qt::CaseInsensitive);
    }
    sqlite3_result_int(context, found ? 1 : 0);
    // Handed over last: SQLite may free it at once.
    if (!kept)
        sqlite3_set_auxdata(context, 1, term, [](void *p) { delete static_cast<ContainsTerm *>(p); });
}

} // namespace

bool RegisterContainsText(const QSqlDatabase &db)
{
    sqlite3 *handle = handleOf(db);
    if (!handle)
        return false;
    // Known already: defined again while another statement of the
    // connection is running, SQLite would refuse it.
    sqlite3_stmt *probe = nullptr;
    const bool known = sqlite3_prepare_v2(handle, "select contains_text('', '')", -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return known
        || sqlite3_create_function_v2(handle, "contains_text", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      containsText, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}
