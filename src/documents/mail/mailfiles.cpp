#include "mailfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <zip.h>

bool ZipSingleFile(const QString &source, const QString &zipPath, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        QFile::remove(zipPath);
        return false;
    };
    QFile::remove(zipPath);

    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return fail(QStringLiteral("The zip file could not be created (%1).").arg(code));
    // The file is streamed from the disk while the archive is closed, never
    // held in memory whole: a database may be larger than the memory free.
    // A length of 0 reads on to the end of the file.
    zip_source_t *src = zip_source_file(archive, QFile::encodeName(source).constData(), 0, 0);
    const QByteArray name = QFileInfo(source).fileName().toUtf8();
    if (!src || zip_file_add(archive, name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        const QString why = QString::fromUtf8(zip_strerror(archive));
        if (src)
            zip_source_free(src);
        zip_discard(archive);
        return fail(why);
    }
    if (zip_close(archive) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return fail(why);
    }
    return QFileInfo::exists(zipPath) || fail(QStringLiteral("The zip file was not written."));
}

bool ReadMailPart(const QString &path, MailPart &part, const QString &contentType, const QString &contentId)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    part.data = f.readAll();
    part.fileName = QFileInfo(path).fileName();
    part.contentType = contentType.isEmpty()
                           ? QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name()
                           : contentType;
    part.contentId = contentId;
    return true;
}
