/*
 * Manages the update server's address list, builds the request form that describes this
 * installation, parses the server's answer and checks a downloaded update. The address list lives
 * in a file under the settings folder; each load or failed load can rewrite it with the built-in
 * endpoints, and loading always appends built-in endpoints that no entry contains. An answer
 * parsed by ParseServerInformation fills a TWebUpdateServerInformation, whose URLs can be turned
 * into a new address list through UrlsFromAnswer. A finished download is checked by size, CRC-32
 * and Ed25519 signature, and CreateProgramBackup copies the data and settings files aside before
 * an update is applied.
 */
#include "exchange/webupdate.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "platform/apppaths.h"
#include "platform/wholefile.h"
#include "reference/orderreminders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>

#include <openssl/evp.h>
#include <zlib.h>

#include <cmath>
#include <memory>

namespace {

QString text(const char *source)
{
    // The source is taken as UTF-8 and passed through the program's translation, so every
    // user-facing message below goes through this helper.
    return TranslateText(QString::fromUtf8(source));
}

bool containsNoCase(const QStringList &list, const QString &text)
{
    for (const QString &entry : list)
        if (entry.contains(text, Qt::CaseInsensitive))
            return true;
    return false;
}

// An address line of the file or of an answer, as one that may be used.
bool usableLine(const QString &line)
{
    // Parsed in strict mode, so a line with characters a URL may not hold is dropped rather than
    // repaired; an empty line gives an invalid URL and is dropped too.
    return IsAllowedUpdateAddress(QUrl(line.trimmed(), QUrl::StrictMode));
}

bool flagValue(const QString &text)
{
    // Rounds before testing, so "0.4" reads as false and "0.6" or "1" as true.
    return std::llround(ParseNumberTolerant(text.trimmed())) != 0;
}

} // namespace

// -- addresses ------------------------------------------------------------------

bool IsAllowedUpdateAddress(const QUrl &url)
{
    // A URL without a host (such as "https:foo") is refused even though it parses.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

bool IsPrivateChannel(const QUrl &url)
{
    // The user's fields may go to exactly the addresses the program is allowed to contact at all.
    return IsAllowedUpdateAddress(url);
}

namespace {

QString shownAddress(const QUrl &url)
{
    // User name and password in the URL are left out of anything shown to the user.
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

} // namespace

QString RefusedAddressText(const QUrl &url)
{
    // An unparseable or host-less address gets its own message; every other refusal is reported as
    // a non-https address.
    if (!url.isValid() || url.host().isEmpty())
        return text("The address \"%1\" is not a valid web address.").arg(shownAddress(url));
    return text("The address \"%1\" was not used: PROGRAM_NAME uses only secure (https) addresses for Web Update.")
        .arg(shownAddress(url));
}

QString RefusedRedirectText(const QUrl &target)
{
    if (!target.isValid() || target.host().isEmpty())
        return text("The server sent the request on to \"%1\", which is not a valid web address.")
            .arg(shownAddress(target));
    return text("The server sent the request on to \"%1\", which was not followed: PROGRAM_NAME uses only secure "
                "(https) addresses for Web Update.")
        .arg(shownAddress(target));
}

QString TooManyRedirectsText(const QUrl &last)
{
    return text("The server sent the request on too many times, the last time to \"%1\", so it was not followed "
                "any further.")
        .arg(shownAddress(last));
}

QStringList BuiltInUpdateUrls(const TSettings &settings)
{
    QStringList out;
    // Each setting is trimmed, and a blank one is skipped, so the result holds zero, one or two
    // entries.
    for (const QString &url : {settings.UpdateServerURL1, settings.UpdateServerURL2})
        if (!url.trimmed().isEmpty())
            out << url.trimmed();
    return out;
}

QString UpdateUrlsPath()
{
    return App().AppDataFolder + QLatin1String(WebUpdate::UrlListFileName);
}

QStringList WithBuiltInUrls(QStringList urls)
{
    // Built-in endpoints come after the entries already present, so the file's or the answer's
    // order is tried first.
    for (const QString &builtIn : BuiltInUpdateUrls(App().Settings))
        if (!containsNoCase(urls, builtIn))
            urls << builtIn;
    return urls;
}

QStringList UrlsFromAnswer(const QStringList &answerUrls)
{
    QStringList out;
    for (const QString &line : answerUrls) {
        // Unlike the file, an answer may supply only https addresses: a loopback http address the
        // file would keep is dropped here.
        const QUrl url(line.trimmed(), QUrl::StrictMode);
        if (url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && !url.host().isEmpty())
            out << line.trimmed();
    }
    return WithBuiltInUrls(out);
}

QStringList SetDefaultUpdateUrls()
{
    // Whatever the file held is replaced on disk; each failure path of LoadUpdateUrls ends here.
    const QStringList urls = BuiltInUpdateUrls(App().Settings);
    SaveUpdateUrls(urls);
    return urls;
}

bool SaveUpdateUrls(const QStringList &urls)
{
    // The header is the line LoadUpdateUrls checks; lines end in CR LF, and the loader trims the
    // CR away.
    QByteArray contents = QByteArray(WebUpdate::UrlListHeader) + "\r\n";
    for (const QString &url : urls)
        contents += url.toUtf8() + "\r\n";
    QString error;
    if (WriteWholeFile(UpdateUrlsPath(), contents, &error))
        return true;
    QString message = text("An error has occurred while saving the Web Update Information URLs' list.  Please ensure "
                             "that you have write permissions for the Folder you are trying to save to.");
    if (!error.isEmpty())
        message += QStringLiteral("\n\n") + text("Error - %1").arg(error);
    // The error is shown here, so callers need only the returned flag.
    ShowTaskMessage(message, IconError, ButtonOk);
    return false;
}

QStringList LoadUpdateUrls()
{
    const QString path = UpdateUrlsPath();
    // A missing file is not an error: the defaults are written and returned without a message.
    if (!QFileInfo::exists(path))
        return SetDefaultUpdateUrls();
    QByteArray raw;
    QString error;
    if (!ReadWholeFile(path, raw, &error)) {
        QString message = text("An error has occurred while loading the Web Update Information URLs' list.");
        if (!error.isEmpty())
            message += QStringLiteral("\n\n") + text("Error - %1").arg(error);
        ShowTaskMessage(message, IconError, ButtonOk);
        return SetDefaultUpdateUrls();
    }
    // Splitting on LF and trimming each line handles both LF and CR LF files.
    QStringList lines = QString::fromUtf8(raw).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    // Trailing blank lines are dropped so that a file holding only blank lines counts as empty and
    // falls back to the defaults.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString prefix = QStringLiteral("Version ");
    if (lines.isEmpty() || !lines.first().startsWith(prefix))
        return SetDefaultUpdateUrls();
    const QString header = lines.first();
    // With the prefix "Version " at indexes 0 to 7, "Version 1.0" has its major digit at index 8
    // and its minor digit at index 10; a shorter header gives a null QChar, which is not a digit.
    const QChar major = header.size() > 8 ? header.at(8) : QChar();
    const QChar minor = header.size() > 10 ? header.at(10) : QChar();
    // Only majors 0 and 1 with minor 0 pass: "Version 1.0" is read, while "Version 1.1" or
    // "Version 2.0" shows the message and resets to the defaults.
    if (!major.isDigit() || !minor.isDigit() || major.digitValue() > 1 || minor.digitValue() >= 1) {
        ShowInfoMessage(text("The Web Update Information URLs' list was created with an different version of "
                               "PROGRAM_NAME.  Please upgrade to a newer version to open this File."));
        return SetDefaultUpdateUrls();
    }
    lines.removeFirst();
    QStringList urls;
    // Blank or refused lines are skipped silently; they disappear from the file the next time it
    // is saved.
    for (const QString &line : lines)
        if (usableLine(line))
            urls << line;
    return WithBuiltInUrls(urls);
}

QStringList UpdateUrlOrder(const QStringList &urls, const RandomSource &random)
{
    if (urls.isEmpty())
        return urls;
    const int count = int(urls.size());
    // The picked index is clamped into range whatever the random source returns; for [a, b, c] and
    // a pick of 1 the order is [b, a, b, c].
    const int first = qBound(0, random(count), count - 1);
    return QStringList{urls.at(first)} + urls;
}

// -- the request ----------------------------------------------------------------

QString EscapePercent(const QString &value)
{
    QString out = value;
    // Works on a copy, since replace changes the string in place; "100%" becomes "100_".
    return out.replace(QLatin1Char('%'), QLatin1Char('_'));
}

namespace {

QString defaultAccountAddress(const TSettings &settings)
{
    // The first account marked as default wins; with none marked the field is sent empty.
    for (const TEmailAccountSettings &account : settings.EmailAccounts)
        if (account.AccountAsDefault)
            return account.YourEmail;
    return QString();
}

QString remindersUsed(const QDateTime &now)
{
    QByteArray raw;
    // An unreadable activities file, or one written by a newer version, reports "No" rather than
    // failing the request.
    if (!ReadWholeFile(App().DocumentsFolder + QLatin1String(ActivityTexts::FileName), raw))
        return QStringLiteral("No");
    const ActivityFileRead read = ReadActivitiesText(raw, App().SystemDecimalSeparator);
    if (read.newerVersion)
        return QStringLiteral("No");
    // Only an allocation strictly later than seven days before now counts; null activities and
    // invalid dates are skipped.
    const QDateTime weekAgo = now.addDays(-7);
    for (const TActivityPtr &activity : read.list)
        if (activity && activity->AllocatedDate.isValid() && activity->AllocatedDate > weekAgo)
            return QStringLiteral("Yes");
    return QStringLiteral("No");
}

QString currentLanguageName()
{
    const int current = CurrentDictionaryLanguage();
    for (const DictionaryLanguage &language : DictionaryLanguages())
        if (language.index == current)
            return QString::fromUtf8(language.englishName);
    return QString();
}

} // namespace

FormFields BuildUpdateRequestForm(const QUrl &target, const QDateTime &now)
{
    const TSettings &s = App().Settings;
    const bool privateChannel = IsPrivateChannel(target);
    // Over a non-private channel the name, company and mail address are still sent as fields, but
    // with empty values, so the form keeps the same keys in the same order.
    const auto user = [privateChannel](const QString &value) { return privateChannel ? EscapePercent(value) : QString(); };
    const int language = CurrentDictionaryLanguage();
    FormFields form;
    // The fields are sent in this order; only the values that may hold user or locale text go
    // through EscapePercent.
    form << qMakePair(QStringLiteral("WebUpdateClientVersion"), QString::fromLatin1(WebUpdate::ClientVersion))
         << qMakePair(QStringLiteral("ProgramType"), SubstituteTerms(QStringLiteral("PROGRAM_NAME")))
         << qMakePair(QStringLiteral("ProgramVersion"), QString::fromLatin1(Product::Version))
         << qMakePair(QStringLiteral("ProgramBuild"), QString::fromLatin1(Product::Build))
         << qMakePair(QStringLiteral("ProgramSpecialBuildID"), QString())
         << qMakePair(QStringLiteral("ProgramDate"), QString::fromLatin1(Product::ReleaseDate))
         << qMakePair(QStringLiteral("UserName"), user(s.Name))
         << qMakePair(QStringLiteral("UserCompany"), user(s.Company))
         << qMakePair(QStringLiteral("UserEmail"), user(defaultAccountAddress(s)))
         << qMakePair(QStringLiteral("UserLanguage"), EscapePercent(QLocale::languageToString(QLocale::system().language())))
         << qMakePair(QStringLiteral("MultilizerLanguage"), EscapePercent(currentLanguageName()))
         << qMakePair(QStringLiteral("MultilizerLanguageCode"), EscapePercent(QString::number(language >= 0 ? language : -1)))
         // The order's QuickBooks export is part of the program.
         << qMakePair(QStringLiteral("QuickBooksEnabled"), QStringLiteral("Yes"))
         << qMakePair(QStringLiteral("ActivitiesUsed"), EscapePercent(remindersUsed(now)))
         << qMakePair(QStringLiteral("UnusedPaddingField"), QStringLiteral("UnusedPaddingField"));
    return form;
}

QString UpdateUserAgent()
{
    // Built from the product constants with no translation, e.g. "Name 4.0.0 Build 0197".
    return QLatin1String(Product::Name) + QLatin1Char(' ') + QLatin1String(Product::Version) + QStringLiteral(" Build ")
           + QLatin1String(Product::Build);
}

QString YourVersionText()
{
    return text("%1 Build %2 - Released on %3")
        .arg(QLatin1String(Product::Version), QLatin1String(Product::Build), QLatin1String(Product::ReleaseDate));
}

QString LatestVersionText(const TWebUpdateServerInformation &info)
{
    // An answer without an UpdateVersion line shows "Unknown" instead of an empty version and
    // dangling build text.
    if (info.UpdateVersion.isEmpty())
        return text("Unknown");
    return text("%1 Build %2 - Released on %3").arg(info.UpdateVersion, info.UpdateBuild, info.UpdateDate);
}

// -- the answer -----------------------------------------------------------------

bool ParseServerInformation(const QByteArray &answer, TWebUpdateServerInformation &info, QString &error)
{
    // The output is reset first, so on any failure the caller gets defaults rather than fields of
    // an earlier answer.
    info = TWebUpdateServerInformation();
    const QString processing = text("An error occurred while processing the Web Update information from the Server.");
    QStringList lines = QString::fromUtf8(answer).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line.remove(QLatin1Char('\r'));
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();

    qsizetype start = -1;
    for (qsizetype i = 0; i < lines.size() && start < 0; ++i)
        if (lines.at(i).trimmed() == QLatin1String("[WebUpdateServerDetails]"))
            start = i;
    if (start < 0) {
        error = processing;
        return false;
    }
    // Without an end marker the section runs to the end of the answer.
    qsizetype end = lines.size();
    for (qsizetype i = start + 1; i < lines.size(); ++i)
        if (lines.at(i).trimmed() == QLatin1String("[EndWebUpdateServerDetails]")) {
            end = i;
            break;
        }

    const QString versionKey = QStringLiteral("WebUpdateServerVersion=");
    QString version;
    bool found = false;
    // The version is searched from the section start to the end of the whole answer, not stopping
    // at the end marker, and the first occurrence anywhere in a line is taken.
    for (qsizetype i = start; i < lines.size() && !found; ++i) {
        const qsizetype at = lines.at(i).indexOf(versionKey);
        if (at >= 0) {
            version = lines.at(i).mid(at + versionKey.size()).trimmed();
            found = true;
        }
    }
    if (!found || version == QLatin1String("ERROR")) {
        error = processing;
        return false;
    }
    // The version must match exactly; the string "ERROR" is treated like a missing version and
    // gets the general processing message.
    if (version != QLatin1String(WebUpdate::ServerVersion)) {
        error = text("The Web Update Server Information is not compatible with this version of PROGRAM_NAME.  Please "
                       "upgrade to a newer version to regain access to Web Update.");
        return false;
    }

    using Setter = std::function<void(const QString &)>;
    // Each key maps to a setter; because every line is applied in turn, a key repeated in the
    // section is set again and the later value wins.
    const QList<QPair<QString, Setter>> keys = {
        {versionKey, [&](const QString &v) { info.WebUpdateServerVersion = v.trimmed(); }},
        {QStringLiteral("UpdateAllowed="), [&](const QString &v) { info.UpdateAllowed = flagValue(v); }},
        {QStringLiteral("ForceUpdate="), [&](const QString &v) { info.ForceUpdate = flagValue(v); }},
        {QStringLiteral("UpdateVersion="), [&](const QString &v) { info.UpdateVersion = v; }},
        {QStringLiteral("UpdateBuild="), [&](const QString &v) { info.UpdateBuild = v; }},
        {QStringLiteral("UpdateDate="), [&](const QString &v) { info.UpdateDate = v; }},
        {QStringLiteral("UpdateURL="), [&](const QString &v) { info.UpdateURL = v.trimmed(); }},
        {QStringLiteral("UpdateInfoMessage="), [&](const QString &v) { info.UpdateInfoMessage = v; }},
        {QStringLiteral("UpdateVersionChanges="), [&](const QString &v) { info.UpdateVersionChanges = v; }},
        {QStringLiteral("UpdateFileSize="),
         [&](const QString &v) {
             // A size that is negative or above the qint32 range becomes 0, e.g. "-5" or
             // "3000000000".
             const double size = std::round(ParseNumberTolerant(v.trimmed()));
             info.UpdateFileSize = size >= 0 && size <= 2147483647.0 ? qint32(size) : 0;
         }},
        {QStringLiteral("UpdateFileCRC32="),
         [&](const QString &v) {
             // Rounded and limited to the 32-bit range; anything outside becomes 0.
             const double crc = std::round(ParseNumberTolerant(v.trimmed()));
             info.UpdateFileCRC32 = crc >= 0 && crc <= 4294967295.0 ? quint32(crc) : 0;
         }},
        {QStringLiteral("ErrorOccurred="), [&](const QString &v) { info.ErrorOccurred = flagValue(v); }},
        {QStringLiteral("WebUpdateCloseDelay="),
         [&](const QString &v) {
             // The delay is clamped rather than zeroed: 45000 becomes MaxCloseDelayMs (30000) and
             // a negative value becomes 0.
             const double delay = std::round(ParseNumberTolerant(v.trimmed()));
             info.WebUpdateCloseDelay = int(qBound(0.0, delay, double(WebUpdate::MaxCloseDelayMs)));
         }},
        {QStringLiteral("UpdateSignature="), [&](const QString &v) { info.UpdateSignature = v.trimmed(); }},
    };
    // The start line itself is skipped, and lines from the end marker on are never applied.
    for (qsizetype i = start + 1; i < end; ++i) {
        const QString &line = lines.at(i);
        // A key counts only at the start of its line: an HTML text may name
        // another key inside its value.
        for (const auto &key : keys)
            if (line.startsWith(key.first)) {
                // Text versions and messages keep their spaces; only the fields with trimmed() in
                // their setters lose surrounding whitespace.
                key.second(line.mid(key.first.size()));
                break;
            }
    }

    qsizetype urls = -1;
    // The URL section is searched from the top of the answer, independently of where the details
    // section lies.
    for (qsizetype i = 0; i < lines.size() && urls < 0; ++i)
        if (lines.at(i).trimmed() == QLatin1String("[WebUpdateInfoURLs]"))
            urls = i;
    if (urls >= 0)
        for (qsizetype i = urls + 1; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (line == QLatin1String("[EndWebUpdateInfoURLs]"))
                break;
            if (line.contains(QLatin1String("http://"), Qt::CaseInsensitive)
                || line.contains(QLatin1String("https://"), Qt::CaseInsensitive))
                info.URLs << line;
        }
    return true;
}

// -- the weekly check -----------------------------------------------------------

bool WeeklyWebUpdateDue(const TSettings &settings, const QDate &today)
{
    if (settings.DisableWebUpdate || !settings.WeeklyCheck)
        return false;
    // A never-run check is due at once; otherwise, with the last check on day 1, day 8 is not due
    // and day 9 is.
    return !settings.LastWeeklyCheck.isValid() || today > settings.LastWeeklyCheck.addDays(7);
}

// -- the downloaded file --------------------------------------------------------

quint32 Crc32Update(quint32 crc, const char *data, qint64 length)
{
    // Starting from 0, this gives the standard CRC-32; passing an earlier result continues it
    // across blocks.
    uLong value = crc;
    while (length > 0) {
        // zlib takes a uInt length, so a longer buffer is fed in pieces of at most 1 GiB; 3.5 GiB
        // goes as three full pieces and one of half a GiB.
        const uInt chunk = uInt(qMin<qint64>(length, 1 << 30));
        value = crc32(value, reinterpret_cast<const Bytef *>(data), chunk);
        data += chunk;
        length -= chunk;
    }
    return quint32(value);
}

std::optional<quint32> FileCrc32(const QString &path, QString *error)
{
    QFile file(path);
    // A missing file and one that cannot be opened give the same message.
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = text("File specified for CRC32 Value Generation does not exist.  CRC32 Generation aborted.");
        return std::nullopt;
    }
    return FileCrc32(file, error);
}

std::optional<quint32> FileCrc32(QFile &file, QString *error)
{
    // Reading always starts from the beginning, whatever position an earlier read or write left.
    if (!file.seek(0)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    quint32 crc = 0;
    QByteArray block(32768, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        // A read error yields no value at all, so a partial CRC is never mistaken for the file's.
        if (got < 0) {
            if (error)
                *error = file.errorString();
            return std::nullopt;
        }
        if (got == 0)
            break;
        crc = Crc32Update(crc, block.constData(), got);
    }
    return crc;
}

bool VerifyUpdateSignature(const QByteArray &data, const QString &signature, const QString &publicKey)
{
    // Both values are decoded from base64 and must give exactly 32 and 64 bytes; anything else
    // fails before any key is built.
    const QByteArray key = QByteArray::fromBase64(publicKey.trimmed().toLatin1());
    const QByteArray sig = QByteArray::fromBase64(signature.trimmed().toLatin1());
    if (key.size() != 32 || sig.size() != 64)
        return false;
    // Both OpenSSL objects are freed by their unique_ptr on every return path.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                                    size_t(key.size())),
        &EVP_PKEY_free);
    if (!pkey)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, so the digest argument is null and the data is checked in
    // one EVP_DigestVerify call over the whole buffer.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(sig.constData()), size_t(sig.size()),
                            reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()))
           == 1;
}

bool VerifyUpdateFileSignature(const QString &path, const QString &signature, const QString &publicKey)
{
    QFile file(path);
    // A file that cannot be opened counts as not verified.
    return file.open(QIODevice::ReadOnly) && VerifyUpdateFileSignature(file, signature, publicKey);
}

bool VerifyUpdateFileSignature(QFile &file, const QString &signature, const QString &publicKey)
{
    // An empty file is checked as empty data without mapping it.
    if (file.size() == 0)
        return VerifyUpdateSignature(QByteArray(), signature, publicKey);
    // Mapped, the file's pages come from the disk as the check reads them:
    // an update of hundreds of megabytes is never copied into memory.
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return false;
    // fromRawData wraps the mapping without copying, so the mapping must stay until the check
    // returns and is released only afterwards.
    const bool verified = VerifyUpdateSignature(
        QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(file.size())), signature, publicKey);
    file.unmap(const_cast<uchar *>(mapped));
    return verified;
}

QString SafeUpdateFileName(const QString &name)
{
    QString base = name;
    // Both separators are cut, so "../a/..\\setup.exe" leaves "setup.exe".
    const qsizetype cut = qMax(base.lastIndexOf(QLatin1Char('/')), base.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        base = base.mid(cut + 1);
    QString clean;
    // Non-printable characters such as control codes are removed before the name is further
    // cleaned.
    for (const QChar c : std::as_const(base))
        if (c.isPrint())
            clean += c;
    clean = SanitiseFileName(clean).trimmed();
    // Leading dots and spaces are stripped one at a time, so ". .hidden" becomes "hidden" and
    // cannot name a hidden or parent entry.
    while (clean.startsWith(QLatin1Char('.')) || clean.startsWith(QLatin1Char(' ')))
        clean.remove(0, 1);
    return clean.isEmpty() ? QStringLiteral("Update") : clean;
}

QString UpdateFileNameFromUrl(const QUrl &url)
{
    // The path is decoded first, so an encoded slash such as "%2F" becomes a real separator and is
    // cut away by SafeUpdateFileName.
    return SafeUpdateFileName(url.path(QUrl::FullyDecoded));
}

QString UpdateDownloadsFolder()
{
    return App().DocumentsFolder + QLatin1String(WebUpdate::DownloadsFolderName) + QLatin1Char('/');
}

void CreateProgramBackup(const QStringList &skip)
{
    const QString folder = App().DocumentsFolder + QLatin1String(WebUpdate::ProgramBackupFolderName) + QLatin1Char('/');
    // Without the folder nothing is copied; the user is told and the backup ends.
    if (!AppPaths::makeFolder(folder)) {
        ShowTaskMessage(text("PROGRAM_NAME was unable to create the folder below for the Automatic Program Backup:")
                            + QStringLiteral("\n\n") + QDir::toNativeSeparators(folder) + QStringLiteral("\n\n")
                            + text("The Automatic Program Backup has been aborted."),
                        IconError, ButtonOk);
        return;
    }
    QStringList skipped;
    for (const QString &path : skip)
        skipped << QFileInfo(path).absoluteFilePath();
    // Both folders copy into one backup folder, so a name present in both ends up as the settings
    // folder's copy.
    for (const QString &source : {App().DocumentsFolder, App().AppDataFolder}) {
        if (source.isEmpty())
            continue;
        const QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo &file : files) {
            if (skipped.contains(file.absoluteFilePath()))
                continue;
            QByteArray data;
            QString error;
            // The first file that cannot be read or written ends the whole backup; files copied
            // before it stay in the backup folder.
            if (!ReadWholeFile(file.absoluteFilePath(), data, &error)
                || !WriteWholeFile(folder + file.fileName(), data, &error)) {
                ShowTaskMessage(text("PROGRAM_NAME encountered an error while creating the Automatic Program Backup.")
                                    + QStringLiteral("\n\n") + text("The Automatic Program Backup has been aborted."),
                                IconError, ButtonOk);
                return;
            }
        }
    }
}
