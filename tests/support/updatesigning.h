#pragma once

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

#include <memory>

// The tests' own signing key for update files (never the program's): its
// private half signs, its public half is given to the download in place of
// the program's built-in key.
namespace UpdateSigning {

inline std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> testKey()
{
    const QByteArray seed =
        QByteArray::fromHex("71c7d032cb9c37406d60267611bb7aa55ca5d15cb6719c62ff12e6249686c860");
    return {EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char *>(seed.constData()), size_t(seed.size())),
            &EVP_PKEY_free};
}

// Base64 of the test key's 32 public bytes.
inline QString testPublicKey()
{
    auto key = testKey();
    unsigned char raw[32];
    size_t length = sizeof raw;
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), raw, &length) != 1)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(raw), int(length)).toBase64());
}

// Base64 of the test key's signature over data.
inline QString sign(const QByteArray &data)
{
    auto key = testKey();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return QString();
    unsigned char signature[64];
    size_t length = sizeof signature;
    if (EVP_DigestSign(ctx.get(), signature, &length, reinterpret_cast<const unsigned char *>(data.constData()),
                       size_t(data.size()))
        != 1)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(signature), int(length)).toBase64());
}

}
