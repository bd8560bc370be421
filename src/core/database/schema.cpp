#include "core/database/schema.h"

#include "core/database/connection.h"
#include "core/database/transactionscope.h"
#include "platform/apppaths.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

// A resource in a static library is only linked when something refers to it.
static void initSchemaResource()
{
    Q_INIT_RESOURCE(dbschema);
}

QString schemaSql()
{
    initSchemaResource();
    QFile file(QStringLiteral(":/database/schema.sql"));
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
        if (c == u';') {
            const QString statement = current.trimmed();
            if (!statement.isEmpty())
                statements << statement;
            current.clear();
            continue;
        }
        current += c;
    }
    const QString rest = current.trimmed();
    if (!rest.isEmpty())
        statements << rest;
    return statements;
}

bool runSqlScript(QSqlDatabase &db, const QString &script, QString *error)
{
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
    const int serial = counter.fetchAndAddRelaxed(1);
    const QString work = target.absolutePath() + QStringLiteral("/.%1.%2-%3.new")
                                                      .arg(target.fileName())
                                                      .arg(QCoreApplication::applicationPid())
                                                      .arg(serial);
    QFile::remove(work);
    const QString connection = QStringLiteral("purvexaNewDatabase%1").arg(serial);
    bool ok = false;
    QString reason;
    {
        QSqlDatabase db = addSqliteConnection(connection);
        ok = openOrCreateDatabaseFile(db, work, &reason) && runSqlScript(db, script, &reason);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok)
        AppPaths::setReplacementMode(work, path);
    if (ok && !QFile::rename(work, path)) {
        ok = false;
        reason = QStringLiteral("The new database could not be moved to %1.").arg(path);
    }
    if (!ok) {
        QFile::remove(work);
        return fail(reason);
    }
    if (error)
        error->clear();
    return true;
}
