/*
 * Loads the built-in schema.sql, splits it into statements and runs them in one transaction; the
 * same text builds new database files, builds an in-memory copy whose tables and columns serve as
 * the layout an open file is checked against, and yields the CREATE INDEX statements a file may
 * lack. The layout is read once per process and reused by every CheckDatabaseLayout call.
 * createEmptyDatabase builds under a hidden work name beside the target and renames it, so the
 * file at path appears only once the script has run.
 */
#include "core/database/schema.h"

#include "core/database/connection.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "platform/apppaths.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <optional>
#include <vector>

// A resource in a static library is only linked when something refers to it.
static void initSchemaResource()
{
    Q_INIT_RESOURCE(dbschema);
}

QString schemaSql()
{
    initSchemaResource();
    QFile file(QStringLiteral(":/database/schema.sql"));
    // An unreadable resource gives the empty text, which createEmptyDatabase reports as a missing
    // layout.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList splitSqlStatements(const QString &script)
{
    QStringList statements;
    QString current;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        // A "--" comment runs to its line's end; i stops on the newline, which one added '\n'
        // replaces, so the lines around it stay apart.
        if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            while (i < n && script.at(i) != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u'/' && i + 1 < n && script.at(i + 1) == u'*') {
            const qsizetype end = script.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            current += u' ';
            continue;
        }
        // A ';' inside quotes or brackets never splits: the quoted part is copied whole. A doubled
        // quote, as in 'it''s', is copied and the quote goes on; ']' has no doubling. An unclosed
        // quote takes the rest of the script.
        if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            // Quoted text or name, with doubled quotes as escapes.
            const QChar close = c == u'[' ? QChar(u']') : c;
            current += c;
            ++i;
            while (i < n) {
                current += script.at(i);
                if (script.at(i) == close) {
                    if (close != u']' && i + 1 < n && script.at(i + 1) == close) {
                        current += script.at(++i);
                    } else {
                        break;
                    }
                }
                ++i;
            }
            continue;
        }
        // Empty statements, as between ";;", are left out.
        if (c == u';') {
            const QString statement = current.trimmed();
            if (!statement.isEmpty())
                statements << statement;
            current.clear();
            continue;
        }
        current += c;
    }
    // Text after the last ';' is the final statement.
    const QString rest = current.trimmed();
    if (!rest.isEmpty())
        statements << rest;
    return statements;
}

bool runSqlScript(QSqlDatabase &db, const QString &script, QString *error)
{
    // Returning before tx.commit() leaves every statement already run uncommitted.
    TransactionScope tx(db);
    if (!tx.begun()) {
        if (error)
            *error = tx.errorText();
        return false;
    }
    const QStringList statements = splitSqlStatements(script);
    for (const QString &statement : statements) {
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            if (error)
                *error = q.lastError().text() + QStringLiteral(" in: ") + statement.left(200);
            return false;
        }
    }
    if (!tx.commit()) {
        if (error)
            *error = tx.errorText();
        return false;
    }
    return true;
}

namespace {

// kind holds typeKind's reading of the declared type, not the text as declared.
struct LayoutColumn {
    QString name;
    QString kind;
};
struct LayoutTable {
    QString name;
    std::vector<LayoutColumn> columns;
};

// How SQLite takes a declared type (its rules of type affinity): two
// declarations of the same kind store and compare values alike.
QString typeKind(const QString &declared)
{
    const QString type = declared.toUpper();
    // Checked in this order: "BIGINT", and even "POINT", read INTEGER since INT comes first;
    // "VARCHAR(40)" reads TEXT; an empty type BLOB; "DECIMAL(10,2)" or "BOOLEAN" fall through to
    // NUMERIC.
    if (type.contains(QLatin1String("INT")))
        return QStringLiteral("INTEGER");
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB"))
        || type.contains(QLatin1String("TEXT")))
        return QStringLiteral("TEXT");
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return QStringLiteral("BLOB");
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA"))
        || type.contains(QLatin1String("DOUB")))
        return QStringLiteral("REAL");
    return QStringLiteral("NUMERIC");
}

// The columns of one table, empty when there is no such table (or it cannot
// be read). The table's name is bound, never spliced into the text.
std::vector<LayoutColumn> tableColumns(const QSqlDatabase &db, const QString &table)
{
    std::vector<LayoutColumn> columns;
    Query q(db, QStringLiteral("select name, type from pragma_table_info(:table)"));
    q.bind(QStringLiteral(":table"), table);
    if (!q.exec())
        return columns;
    while (q.next())
        columns.push_back({q.text(QStringLiteral("name")), typeKind(q.text(QStringLiteral("type")))});
    return columns;
}

// The current layout as schema.sql makes it, read once from a database built
// in memory by the same script that builds every new database.
const std::vector<LayoutTable> &currentLayout()
{
    // Built on the first call and kept for the process. If the script cannot be opened or run, the
    // list stays empty, and CheckDatabaseLayout then has nothing to check and reports no fault.
    static const std::vector<LayoutTable> layout = [] {
        std::vector<LayoutTable> tables;
        const QString connection = QStringLiteral("purvexaCurrentLayout");
        {
            QSqlDatabase db = addSqliteConnection(connection);
            db.setDatabaseName(QStringLiteral(":memory:"));
            if (db.open() && runSqlScript(db, schemaSql())) {
                QStringList names;
                {
                    // The names are gathered and this query closed in its block before
                    // tableColumns runs further queries; rowid order follows the order the script
                    // made the tables.
                    Query q(db, QStringLiteral("select name from sqlite_master where type = 'table' and "
                                               "name not like 'sqlite%' order by rowid"));
                    if (q.exec())
                        while (q.next())
                            names << q.text(QStringLiteral("name"));
                }
                for (const QString &name : names)
                    tables.push_back({name, tableColumns(db, name)});
            }
            db.close();
        }
        // db has gone out of scope here, so no handle to the connection is alive when it is
        // removed.
        QSqlDatabase::removeDatabase(connection);
        return tables;
    }();
    return layout;
}

} // namespace

QStringList CheckDatabaseLayout(const QSqlDatabase &db)
{
    QStringList faults;
    for (const LayoutTable &table : currentLayout()) {
        const std::vector<LayoutColumn> found = tableColumns(db, table.name);
        // No columns, whether the table is missing or unreadable, reports the table's name alone
        // and skips its columns.
        if (found.empty()) {
            faults << table.name;
            continue;
        }
        for (const LayoutColumn &column : table.columns) {
            // SQLite knows its names without regard to case.
            const auto it = std::find_if(found.begin(), found.end(), [&](const LayoutColumn &c) {
                return c.name.compare(column.name, Qt::CaseInsensitive) == 0;
            });
            // Compared by kind, not by the declared text: a file declaring varchar(50) where the
            // layout has TEXT passes.
            const QString where = table.name + QLatin1Char('.') + column.name;
            if (it == found.end())
                faults << where;
            else if (it->kind != column.kind)
                faults << where + QStringLiteral(": ") + it->kind + QStringLiteral(" instead of ") + column.kind;
        }
    }
    return faults;
}

namespace {

// The statements that make the layout's indexes the open database lacks;
// nothing, with error, when its indexes cannot be read.
std::optional<QStringList> missingIndexStatements(const QSqlDatabase &db, QString *error)
{
    // Only statements beginning "CREATE INDEX name ON" match; the split statements are trimmed, so
    // ^ stands at the statement's start.
    static const QRegularExpression createIndex(QStringLiteral("^CREATE\\s+INDEX\\s+(\\w+)\\s+ON\\s"),
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList have;
    {
        Query q(db, QStringLiteral("select name from sqlite_master where type = 'index'"));
        if (!q.exec()) {
            if (error)
                *error = q.errorText();
            return std::nullopt;
        }
        while (q.next())
            have << q.text(QStringLiteral("name"));
    }
    QStringList missing;
    for (const QString &statement : splitSqlStatements(schemaSql())) {
        const QRegularExpressionMatch m = createIndex.match(statement);
        // Index names compare without regard to case. mid(capturedStart(1)) keeps the statement
        // from the name on: "CREATE INDEX ix ON T(a)" becomes "CREATE INDEX IF NOT EXISTS ix ON
        // T(a)".
        if (m.hasMatch() && !have.contains(m.captured(1), Qt::CaseInsensitive))
            // Another computer sharing the file may have made it meanwhile.
            missing << QStringLiteral("CREATE INDEX IF NOT EXISTS ") + statement.mid(m.capturedStart(1));
    }
    return missing;
}

} // namespace

bool LayoutIndexesMissing(const QSqlDatabase &db)
{
    const std::optional<QStringList> missing = missingIndexStatements(db, nullptr);
    // Indexes that cannot be read count as nothing missing.
    return missing && !missing->isEmpty();
}

bool AddMissingLayoutIndexes(QSqlDatabase &db, QString *error)
{
    const std::optional<QStringList> missing = missingIndexStatements(db, error);
    if (!missing)
        return false;
    // Nothing missing succeeds without opening a transaction; otherwise the statements are joined
    // with ";" for runSqlScript to split again and run together.
    return missing->isEmpty() || runSqlScript(db, missing->join(QStringLiteral(";\n")), error);
}

bool createEmptyDatabase(const QString &path, QString *error)
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo target(path);
    if (target.exists())
        return fail(QStringLiteral("The file %1 exists already.").arg(path));
    const QString script = schemaSql();
    if (script.isEmpty())
        return fail(QStringLiteral("The database layout is missing from the program."));

    static QAtomicInt counter;
    // The process id and this serial make the work name and connection name differ per call,
    // across threads and processes: for "shop.db" in process 4321, call 0 builds
    // ".shop.db.4321-0.new" beside it.
    const int serial = counter.fetchAndAddRelaxed(1);
    const QString work = target.absolutePath() + QStringLiteral("/.%1.%2-%3.new")
                                                      .arg(target.fileName())
                                                      .arg(QCoreApplication::applicationPid())
                                                      .arg(serial);
    // A leftover file of that name is removed first.
    QFile::remove(work);
    const QString connection = QStringLiteral("purvexaNewDatabase%1").arg(serial);
    bool ok = false;
    QString reason;
    {
        QSqlDatabase db = addSqliteConnection(connection);
        // The script runs only when the file opened; either failure leaves its text in reason.
        ok = openOrCreateDatabaseFile(db, work, &reason) && runSqlScript(db, script, &reason);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok)
        AppPaths::setReplacementMode(work, path);
    // QFile::rename never overwrites: should a file have appeared at path meanwhile, the rename
    // fails and the work file is removed below.
    if (ok && !QFile::rename(work, path)) {
        ok = false;
        reason = QStringLiteral("The new database could not be moved to %1.").arg(path);
    }
    if (!ok) {
        QFile::remove(work);
        return fail(reason);
    }
    // On success error is cleared, so a caller's earlier text does not linger.
    if (error)
        error->clear();
    return true;
}
