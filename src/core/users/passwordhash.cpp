/*
 * Turns typed passwords into salted PBKDF2-SHA256 records and checks typed text against a stored
 * record. Hashing and checking both pass the typed text through NormalisePassword inside derive,
 * so they see the same trimmed, case-folded bytes. Each record carries its own iteration count and
 * salt, so PasswordMatches verifies it with those values rather than with the current default.
 */
#include "passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {
const QLatin1String Scheme("pbkdf2-sha256");
// Must stay a multiple of 4: HashPassword fills the salt as SaltBytes / 4 whole 32-bit words (16
// bytes, 4 words).
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;

QByteArray derive(const QString &typed, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, NormalisePassword(typed).toUtf8(), salt,
                                              iterations, KeyBytes);
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

QString NormalisePassword(const QString &typed)
{
    return typed.trimmed().toCaseFolded();
}

QString HashPassword(const QString &typed, int iterations)
{
    // A password that normalises to nothing, such as "  ", is stored as the empty text, which
    // PasswordMatches reads as no password set.
    if (NormalisePassword(typed).isEmpty())
        return QString();
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), SaltBytes / 4);
    return Scheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$')
        + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
        + QString::fromLatin1(derive(typed, salt, iterations).toBase64());
}

bool IsPasswordHash(const QString &stored)
{
    return stored.startsWith(Scheme + QLatin1Char('$'));
}

bool PasswordMatches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return NormalisePassword(typed).isEmpty();
    if (!IsPasswordHash(stored))
        return NormalisePassword(stored) == NormalisePassword(typed);
    const QStringList parts = stored.split(QLatin1Char('$'));
    // Scheme, iterations, salt and hash; base64 never contains '$', so a well-formed record splits
    // into exactly four fields.
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations <= 0)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    return sameBytes(derive(typed, salt, iterations), expected);
}
