#pragma once

#include <QString>

// User passwords are never stored as typed: the stored form is a salted
// PBKDF2-SHA256 hash of the trimmed, case-folded text, so log-in stays blind
// to case and surrounding blanks as it always was. An empty password is
// stored as the empty text ("no password set").
//
// Stored form: "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>".
// Databases of older versions hold the passwords as typed; those still
// match (the same way) until they are replaced by their hash.

inline constexpr int PasswordHashIterations = 100000;

// The text a password is hashed from.
QString NormalisePassword(const QString &typed);

// The stored form of a typed password; empty for an empty one.
QString HashPassword(const QString &typed, int iterations = PasswordHashIterations);

// True when the typed password matches the stored one.
bool PasswordMatches(const QString &stored, const QString &typed);

// True when a stored value is a hash (not an older clear-text password).
bool IsPasswordHash(const QString &stored);
