#pragma once

#include "platform/randomsource.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QFile;

struct TSettings;

// The exchange with the update server: the list of its addresses, the form
// that describes this installation, the server's answer, the checks of a
// downloaded update. No windows here; the web update window drives it.

namespace WebUpdate {
inline constexpr const char *ClientVersion = "1.0.0";
inline constexpr const char *ServerVersion = "1.0.0";
inline constexpr const char *UrlListFileName = "WebUpdateURLs.ini";
inline constexpr const char *UrlListHeader = "Version 1.0";
inline constexpr const char *DownloadsFolderName = "Downloads";
inline constexpr const char *ProgramBackupFolderName = "KavelundProgramBackup";
inline constexpr int ReadTimeoutMs = 20000;
inline constexpr int MaxCloseDelayMs = 30000;
// How far before the break a resumed download starts again.
inline constexpr qint64 ResumeOverlap = 1024;
// The largest update file accepted: a bigger size in an answer is refused
// before anything is fetched.
inline constexpr qint64 MaxUpdateFileSize = 512 * 1024 * 1024;
// The most bytes of a download held in memory at once on their way to disk.
inline constexpr qint64 DownloadChunkSize = 64 * 1024;
// A download in progress sits beside its final name under this ending.
inline constexpr const char *PartialFileSuffix = ".part";
// The Ed25519 key (base64 of its 32 bytes) whose signature a downloaded
// update must carry. Built in, so that nothing the user's files say can make
// the program accept another.
inline constexpr const char *PublicKey = "4qLy0zVpUz2zyQGdsZNg7Qpx6TKufDYdGv8jQqF7484=";
}

// One parsed answer of the update server.
struct TWebUpdateServerInformation {
    QString WebUpdateServerVersion;
    bool UpdateAllowed = false;
    bool ForceUpdate = false;
    QString UpdateVersion;
    QString UpdateBuild;
    QString UpdateDate;
    QString UpdateURL;
    QString UpdateInfoMessage;
    QString UpdateVersionChanges;
    qint32 UpdateFileSize = 0;
    quint32 UpdateFileCRC32 = 0;
    QStringList URLs;
    bool ErrorOccurred = false;
    int WebUpdateCloseDelay = 0;
    // The detached Ed25519 signature of the update file (base64).
    QString UpdateSignature;
};

// -- addresses ------------------------------------------------------------------

// An address the program talks to: https anywhere, plain http only to this
// computer (a test's server). Anything else is never contacted.
bool IsAllowedUpdateAddress(const QUrl &url);
// Whether the user's own fields may travel to this address.
bool IsPrivateChannel(const QUrl &url);
// Why an address was not contacted, and why a redirect to one was not
// followed: the address and the reason.
QString RefusedAddressText(const QUrl &url);
QString RefusedRedirectText(const QUrl &target);
// Why redirects that never ended were given up: the last address followed.
QString TooManyRedirectsText(const QUrl &last);

// The built-in endpoints (settings with placeholder defaults).
QStringList BuiltInUpdateUrls(const TSettings &settings);
QString UpdateUrlsPath();

// The address list of the file, or the built-in pair (saved) when it is
// missing, of another version or unreadable; the messages are told.
// Addresses that may not be contacted are left out; each built-in endpoint
// that no entry contains is added at the end.
QStringList LoadUpdateUrls();
// The list := the built-in pair, saved.
QStringList SetDefaultUpdateUrls();
// Writes the header and the addresses; false (told) on failure.
bool SaveUpdateUrls(const QStringList &urls);
// Adds each built-in endpoint that no entry contains (without regard to case).
QStringList WithBuiltInUrls(QStringList urls);
// The answer's list as the new address list: https addresses only, then the
// built-in endpoints.
QStringList UrlsFromAnswer(const QStringList &answerUrls);

// The order in which the addresses are tried: one picked at random first,
// then all of them from the first (the picked one may so come twice).
QStringList UpdateUrlOrder(const QStringList &urls, const RandomSource &random);

// -- the request ----------------------------------------------------------------

using FormFields = QList<QPair<QString, QString>>;

// The text with every "%" replaced by "_".
QString EscapePercent(const QString &text);
// The form's fields in order, for the address it goes to: the user's name,
// company and mail address only over a private channel (empty otherwise).
FormFields BuildUpdateRequestForm(const QUrl &target, const QDateTime &now);
// "Purvexa 4.0.0 Build 0197".
QString UpdateUserAgent();
// "4.0.0 Build 0197 - Released on 08 Apr 2008" (translated).
QString YourVersionText();
// The newest version of an answer, or "Unknown".
QString LatestVersionText(const TWebUpdateServerInformation &info);

// -- the answer -----------------------------------------------------------------

// Parses an answer (LF or CR LF, leading blank lines, repeated keys: the
// later wins). False with the message text in error when it is not valid.
bool ParseServerInformation(const QByteArray &answer, TWebUpdateServerInformation &info, QString &error);

// -- the weekly check -----------------------------------------------------------

// True when the check is on and more than 7 days have passed since the last.
bool WeeklyWebUpdateDue(const TSettings &settings, const QDate &today);

// -- the downloaded file --------------------------------------------------------

// The CRC-32 (IEEE 802.3, as zlib's) of a buffer, and of a whole file read in
// blocks; a missing file gives no value and the error text.
quint32 Crc32Update(quint32 crc, const char *data, qint64 length);
std::optional<quint32> FileCrc32(const QString &path, QString *error = nullptr);
// The same for a file already open, from its start.
std::optional<quint32> FileCrc32(QFile &file, QString *error = nullptr);

// True when signature (base64 of the 64 bytes) is the Ed25519 signature of
// data under publicKey (base64 of the 32 bytes).
bool VerifyUpdateSignature(const QByteArray &data, const QString &signature, const QString &publicKey);
// The same for a whole file, read through a mapping rather than into memory.
bool VerifyUpdateFileSignature(const QString &path, const QString &signature, const QString &publicKey);
bool VerifyUpdateFileSignature(QFile &file, const QString &signature, const QString &publicKey);

// The plain base name a downloaded file is saved under: no folder parts, no
// leading dots, no characters a file name cannot hold; "Update" when
// nothing is left.
QString SafeUpdateFileName(const QString &name);
// The update file's name from its address.
QString UpdateFileNameFromUrl(const QUrl &url);
// The folder downloads are saved in: "Downloads" under the data folder.
QString UpdateDownloadsFolder();

// Copies the files (no subfolders) of the data folder and then of the
// settings folder into the program backup folder, leaving out the files
// named in skip (the live database, backed up through SQLite instead).
// Failures are told and end the copy.
void CreateProgramBackup(const QStringList &skip);
