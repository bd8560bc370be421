#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Read-only access to the few settings the program reads from the Windows
// registry. Linux has no registry, so each key is answered by a stand-in:
// the ODBC data-source entries come from unixODBC's files; every other key is
// "not found" unless a test fills the in-memory stand-in.
//
// Keys are written the Windows way ("software\ODBC\ODBC.INI\<name>\") and
// found without regard to case; a trailing backslash does not matter.

enum class RegistryRoot {
    CurrentUser,
    LocalMachine,
};

class Registry
{
public:
    virtual ~Registry() = default;

    // True when the key exists and can be opened for reading.
    virtual bool keyExists(RegistryRoot root, const QString &key) const = 0;
    // The text of a value; empty when the key or the value is missing.
    virtual QString readString(RegistryRoot root, const QString &key, const QString &name) const = 0;
    // The names of the key's subkeys; none by default.
    virtual QStringList subKeyNames(RegistryRoot root, const QString &key) const;

    // The registry the program reads. Without an installed one, the
    // unixODBC-backed stand-in.
    static const Registry &instance();
    // Installs a replacement (not owned); nullptr restores the default.
    static void install(const Registry *registry);

    // The parts of a key path, without empty parts ("a\\b\\" gives a, b).
    static QStringList splitKey(const QString &key);
};

// The ODBC data-source entries (Software\ODBC\ODBC.INI\<data source>) read
// from unixODBC's files: a value is a key of the data source's section. The
// current user's entries come from ~/.odbc.ini, then /etc/odbc.ini; the
// machine's from /etc/odbc.ini. Every other key is not found.
class OdbcIniRegistry : public Registry
{
public:
    OdbcIniRegistry();
    // Reads the given files instead of the system's ones (for tests).
    OdbcIniRegistry(const QStringList &userFiles, const QStringList &machineFiles);

    bool keyExists(RegistryRoot root, const QString &key) const override;
    QString readString(RegistryRoot root, const QString &key, const QString &name) const override;

    // The data-source name a key stands for; empty when the key is not an
    // ODBC data-source entry.
    static QString dataSourceOf(const QString &key);

private:
    // The first file that holds the data source's section; empty when none.
    QString fileWithDataSource(RegistryRoot root, const QString &dataSource) const;

    QStringList userFiles_;
    QStringList machineFiles_;
};

// A registry kept in memory: the stand-in for keys that have no Linux source,
// filled by tests.
class MemoryRegistry : public Registry
{
public:
    // Makes the key exist (with no values yet).
    void addKey(RegistryRoot root, const QString &key);
    // Sets a value, making its key exist.
    void setString(RegistryRoot root, const QString &key, const QString &name, const QString &value);

    bool keyExists(RegistryRoot root, const QString &key) const override;
    QString readString(RegistryRoot root, const QString &key, const QString &name) const override;
    // Every key made below it gives its first part (in lower case).
    QStringList subKeyNames(RegistryRoot root, const QString &key) const override;

private:
    static QString normalKey(RegistryRoot root, const QString &key);

    // Normalised key -> (lower-case value name -> value).
    QHash<QString, QHash<QString, QString>> keys_;
};
