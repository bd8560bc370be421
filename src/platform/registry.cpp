/*
 * Answers registry lookups either from ODBC ini files or from an in-memory table.
 * Registry::instance returns an installed registry, else a built-in OdbcIniRegistry. That registry
 * understands only keys of the form Software\ODBC\ODBC.INI\<data source> and reads that data
 * source's section from the first ini file holding it. MemoryRegistry keeps keys in a map under a
 * root prefix, with lowercased paths and value names, so its lookups ignore case.
 */
#include "registry.h"

#include "inifile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Not owned; install(nullptr) goes back to the built-in registry.
const Registry *installedRegistry = nullptr;

const QStringList &odbcKeyPrefix()
{
    static const QStringList prefix = {QStringLiteral("software"), QStringLiteral("odbc"), QStringLiteral("odbc.ini")};
    return prefix;
}

} // namespace

const Registry &Registry::instance()
{
    if (installedRegistry)
        return *installedRegistry;
    static const OdbcIniRegistry system;
    return system;
}

QStringList Registry::subKeyNames(RegistryRoot, const QString &) const
{
    // The base class lists no subkeys; of the registries here, only MemoryRegistry overrides this.
    return {};
}

void Registry::install(const Registry *registry)
{
    installedRegistry = registry;
}

QStringList Registry::splitKey(const QString &key)
{
    QString normal = key;
    normal.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QStringList parts;
    for (const QString &part : normal.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        parts << part.trimmed();
    return parts;
}

// The user root searches the home folder's .odbc.ini before /etc/odbc.ini; the machine root
// searches only /etc/odbc.ini.
OdbcIniRegistry::OdbcIniRegistry()
    : OdbcIniRegistry({QDir::homePath() + QStringLiteral("/.odbc.ini"), QStringLiteral("/etc/odbc.ini")},
                      {QStringLiteral("/etc/odbc.ini")})
{
}

OdbcIniRegistry::OdbcIniRegistry(const QStringList &userFiles, const QStringList &machineFiles)
    : userFiles_(userFiles)
    , machineFiles_(machineFiles)
{
}

QString OdbcIniRegistry::dataSourceOf(const QString &key)
{
    const QStringList parts = splitKey(key);
    const QStringList &prefix = odbcKeyPrefix();
    // Exactly one part must follow the three prefix parts: "Software\ODBC\ODBC.INI\Sales" gives
    // Sales, while the key without Sales, or with a further level, gives an empty name.
    if (parts.size() != prefix.size() + 1)
        return {};
    for (int i = 0; i < prefix.size(); ++i)
        if (parts.at(i).compare(prefix.at(i), Qt::CaseInsensitive) != 0)
            return {};
    return parts.last();
}

QString OdbcIniRegistry::fileWithDataSource(RegistryRoot root, const QString &dataSource) const
{
    const QStringList &files = root == RegistryRoot::CurrentUser ? userFiles_ : machineFiles_;
    // Files are tried in list order and the first regular file with the section wins; each call
    // parses the file anew.
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        const IniFile ini(file);
        if (ini.sectionExists(dataSource))
            return file;
    }
    return {};
}

bool OdbcIniRegistry::keyExists(RegistryRoot root, const QString &key) const
{
    const QString dataSource = dataSourceOf(key);
    return !dataSource.isEmpty() && !fileWithDataSource(root, dataSource).isEmpty();
}

QString OdbcIniRegistry::readString(RegistryRoot root, const QString &key, const QString &name) const
{
    const QString dataSource = dataSourceOf(key);
    if (dataSource.isEmpty())
        return {};
    const QString file = fileWithDataSource(root, dataSource);
    if (file.isEmpty())
        return {};
    // The file is read a second time here; a missing value gives an empty string.
    return IniFile(file).readString(dataSource, name).trimmed();
}

QString MemoryRegistry::normalKey(RegistryRoot root, const QString &key)
{
    const QString prefix = root == RegistryRoot::CurrentUser ? QStringLiteral("HKCU\\") : QStringLiteral("HKLM\\");
    // Lowercasing the joined path makes keys match without regard to case; the root prefix keeps
    // the two roots apart.
    return prefix + splitKey(key).join(QLatin1Char('\\')).toLower();
}

void MemoryRegistry::addKey(RegistryRoot root, const QString &key)
{
    // operator[] inserts an empty value map, so the key exists with no values.
    keys_[normalKey(root, key)];
}

void MemoryRegistry::setString(RegistryRoot root, const QString &key, const QString &name, const QString &value)
{
    keys_[normalKey(root, key)].insert(name.toLower(), value);
}

bool MemoryRegistry::keyExists(RegistryRoot root, const QString &key) const
{
    return keys_.contains(normalKey(root, key));
}

QString MemoryRegistry::readString(RegistryRoot root, const QString &key, const QString &name) const
{
    return keys_.value(normalKey(root, key)).value(name.toLower());
}

QStringList MemoryRegistry::subKeyNames(RegistryRoot root, const QString &key) const
{
    const QString parent = normalKey(root, key) + QLatin1Char('\\');
    QStringList names;
    for (auto it = keys_.cbegin(); it != keys_.cend(); ++it) {
        if (!it.key().startsWith(parent))
            continue;
        // Only the first segment below the parent counts. With just a\b\c stored, the subkeys of a
        // are b, though a\b was never added; names come back lowercased, once each and sorted.
        const QString name = it.key().mid(parent.size()).section(QLatin1Char('\\'), 0, 0);
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    names.sort();
    return names;
}
