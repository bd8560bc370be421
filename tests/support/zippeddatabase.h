#pragma once

// A database that travelled in a zip: the zip's files, and what the
// database inside holds.

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <zip.h>

// The files of a zip held in memory, by name, read with libzip.

inline QMap<QString, QByteArray> ZipEntries(const QByteArray &zipData)
{
    QMap<QString, QByteArray> out;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *src = zip_source_buffer_create(zipData.constData(), zip_uint64_t(zipData.size()), 0, &error);
    zip_t *z = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
    if (!z) {
        if (src)
            zip_source_free(src);
        zip_error_fini(&error);
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0)
            continue;
        QByteArray data(qsizetype(st.size), '\0');
        if (zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0)) {
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
        out.insert(QString::fromUtf8(st.name), data);
    }
    zip_close(z);
    zip_error_fini(&error);
    return out;
}

// What a database file (its bytes) holds: the number of orders and the
// password column of every user. Written into folder to be opened.
struct ZippedDatabaseRows {
    int orders = -1;
    QStringList passwords;
};
inline ZippedDatabaseRows ReadDatabaseBytes(const QByteArray &bytes, const QString &folder)
{
    ZippedDatabaseRows rows;
    const QString path = folder + QStringLiteral("/inspected.db");
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return rows;
    f.close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspected"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select count(*) from SupplierOrders")) && q.next())
                rows.orders = q.value(0).toInt();
            if (q.exec(QStringLiteral("select UserPassword from Users order by UserID")))
                while (q.next())
                    rows.passwords << q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspected"));
    QFile::remove(path);
    return rows;
}
