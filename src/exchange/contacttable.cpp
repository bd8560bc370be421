/*
 * Implements the contact manager over a dBASE contact table, with the commands kept in an INI file
 * in the same folder. ContactRecords reads the table and maps each field number to a column
 * through ContactColumns. TableDatabase walks its records for the import, and TableApplication
 * exposes the one contact chosen by the settings' one-based number. IniAuxCommands stores each
 * command as an INI section whose Toolbar and ToolsMenu keys hold sorted, comma-separated view
 * numbers, and it reloads and saves the file on every call. DbfContactManager makes the three
 * objects; an empty table path makes the commands and application calls throw, while
 * createDatabase always succeeds and leaves failure to Open.
 */
#include "exchange/contacttable.h"

#include "core/appglobals.h"
#include "core/translation.h"
#include "exchange/dbasetable.h"
#include "platform/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// The contact manager's fields and the columns of a contact table that hold
// them: dBASE column names of at most ten characters. Notes is a memo
// column, as its text may run past the 254 characters of a text column.
struct ContactColumn {
    int field;
    const char *column;
};
// The order here is the order of ContactTableFields and of the column list in the "none of the
// columns" error.
constexpr ContactColumn ContactColumns[] = {
    {ActField::Company, "COMPANY"},
    {ActField::Contact, "CONTACT"},
    {ActField::FirstName, "FIRSTNAME"},
    {ActField::LastName, "LASTNAME"},
    {ActField::Title, "TITLE"},
    {ActField::Address1, "ADDRESS1"},
    {ActField::Address2, "ADDRESS2"},
    {ActField::Address3, "ADDRESS3"},
    {ActField::City, "CITY"},
    {ActField::Region, "REGION"},
    {ActField::PostalCode, "POSTALCODE"},
    {ActField::Country, "COUNTRY"},
    {ActField::WorkPhone, "WORKPHONE"},
    {ActField::WorkExtension, "WORKEXT"},
    {ActField::Fax, "FAX"},
    {ActField::HomePhone, "HOMEPHONE"},
    {ActField::MobilePhone, "MOBILE"},
    {ActField::Email, "EMAIL"},
    {ActField::WebSite, "WEBSITE"},
    {ActField::SpouseName, "SPOUSENAME"},
    {ActField::Hometown, "HOMETOWN"},
    {ActField::Notes, "NOTES"},
};

// The contacts of a table, each field found by its number.
class ContactRecords
{
public:
    // False, with the reason in error(), for a file that is no table or a
    // table without any of the contact columns (a product list, say).
    bool read(const QString &path)
    {
        // Cleared first so that a failed read leaves nothing from an earlier table.
        columns_.clear();
        error_.clear();
        notice_.clear();
        if (!table_.read(path)) {
            error_ = table_.errorString();
            return false;
        }
        QStringList lookedFor;
        bool any = false;
        for (const ContactColumn &c : ContactColumns) {
            const int column = table_.fieldIndex(QLatin1String(c.column));
            // Every field gets an entry, -1 for a missing column, so field() needs no separate
            // check.
            columns_.insert(c.field, column);
            any = any || column >= 0;
            lookedFor << QLatin1String(c.column);
        }
        if (!any) {
            // Dropping the table makes count() 0 for a rejected file.
            table_ = DbaseTable();
            columns_.clear();
            error_ = TranslateText("The table has none of the columns of a contact table: %1.")
                         .arg(lookedFor.join(QStringLiteral(", ")));
            return false;
        }
        // An unknown driver only adds a notice; the read still succeeds.
        if (!table_.knowsLanguageDriver()) {
            // Hex, upper case, padded to two digits: a driver of 7 gives "07", shown as "0x07".
            const QString driver =
                QString::number(table_.languageDriver(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
            notice_ = TranslateText("The contact table names a language driver that PROGRAM_NAME does not know "
                                    "(%1), so its text is read as Western European (Windows-1252).  Letters of "
                                    "other alphabets may show wrongly.")
                          .arg(QStringLiteral("0x") + driver);
        }
        return true;
    }
    QString error() const { return error_; }
    QString notice() const { return notice_; }
    // recordCount is a qsizetype, and the count is clamped so that callers' int counters cannot
    // overflow.
    int count() const { return int(std::min<qsizetype>(table_.recordCount(), INT_MAX)); }
    // A field of a contact (from 0); empty when the table has no column for it.
    QString field(qsizetype contact, int field) const { return table_.value(contact, columns_.value(field, -1)); }
    const DbaseTable &table() const { return table_; }

private:
    DbaseTable table_;
    QHash<int, int> columns_; // field number -> column, -1 when missing
    QString error_;
    QString notice_;
};

// A single-user database: it needs no log-in, never reports a log-in error, and Close only marks
// it closed.
class TableDatabase : public ActDatabase
{
public:
    void Open(const QString &path) override
    {
        // Each Open rereads the file and rewinds to the first contact.
        open_ = contacts_.read(path);
        at_ = 0;
    }
    bool IsMultiUser() override { return false; }
    void ValidateUser(const QString &, const QString &) override {}
    bool Error() override { return false; }
    bool IsOpen() override { return open_; }
    QString OpenError() override { return open_ ? QString() : contacts_.error(); }
    QString OpenNotice() override { return open_ ? contacts_.notice() : QString(); }
    QString ActVersion() override { return TranslateText("dBASE contact table"); }
    QString Version() override { return QString::fromLatin1(Product::Version); }
    QString DatabaseVersion() override
    {
        if (!open_)
            return QString();
        return contacts_.table().isDbaseIV() ? QStringLiteral("dBASE IV") : QStringLiteral("dBASE III");
    }
    int RecordCount() override { return open_ ? contacts_.count() : 0; }
    void MoveFirst() override { at_ = 0; }
    void MoveNext() override
    {
        // at_ never passes count, so IsEOF stays true after the last contact however often
        // MoveNext is called.
        if (at_ < contacts_.count())
            ++at_;
    }
    // A closed table counts as ended, so a loop over IsEOF does not start.
    bool IsEOF() override { return !open_ || at_ >= contacts_.count(); }
    // After the last contact there is none to read: an empty table yields no
    // contact rather than an empty one.
    QString Data(int field) override
    {
        if (!open_)
            throw ContactManagerError("The contact table is not open.");
        // at_ equal to count is past the last contact.
        if (at_ >= contacts_.count())
            throw ContactManagerError("There is no current contact.");
        return contacts_.field(at_, field);
    }
    void Close() override { open_ = false; }

private:
    ContactRecords contacts_;
    bool open_ = false;
    int at_ = 0;
};

class TableApplication : public ActApplication
{
public:
    // contacts_ is declared before open_, so the table is read before open_ takes the result. The
    // number is one-based: 1 selects record 0. Widening to qint64 keeps INT_MIN minus 1 from
    // overflowing.
    TableApplication(const QString &contactTable, int currentContact)
        : open_(contacts_.read(contactTable)), current_(qint64(currentContact) - 1)
    {
    }
    bool IsDBOpen() override { return open_; }
    QString CurrentContactField(int field) override
    {
        // Throws for a table that did not open, a contact number of 0 or below, or a number past
        // the last record.
        if (!open_ || current_ < 0 || current_ >= contacts_.count()) {
            // Reaches the user through the program's error handler.
            throw ContactManagerError(
                TranslateText("The contact manager shows no contact.").toLocal8Bit().toStdString());
        }
        return contacts_.field(current_, field);
    }

private:
    ContactRecords contacts_;
    bool open_ = false;
    qint64 current_ = 0;
};

// The commands in their INI file, read afresh by every call so that every
// object sees the others' changes, and written at once.
class IniAuxCommands : public ActAuxCommands
{
public:
    explicit IniAuxCommands(QString fileName) : fileName_(std::move(fileName)) {}

    // A name that cannot be a section never exists.
    bool AuxCommandExists(const QString &name) override { return validName(name) && load().sectionExists(name); }
    void AddAuxCommand(const QString &name, const QString &commandLine, const QString &folder, const QString &caption,
                       const QString &description, const QString &smallIcon, const QString &largeIcon,
                       int kind) override
    {
        if (!validName(name))
            throw ContactManagerError("A command needs a name that fits an INI section.");
        // Existing keys are overwritten. Toolbar and ToolsMenu are written empty only when absent,
        // so re-adding a command keeps its placements.
        IniFile ini = load();
        ini.writeString(name, QStringLiteral("CommandLine"), commandLine);
        ini.writeString(name, QStringLiteral("Folder"), folder);
        ini.writeString(name, QStringLiteral("Caption"), caption);
        ini.writeString(name, QStringLiteral("Description"), description);
        ini.writeString(name, QStringLiteral("SmallIcon"), smallIcon);
        ini.writeString(name, QStringLiteral("LargeIcon"), largeIcon);
        ini.writeInteger(name, QStringLiteral("Kind"), kind);
        for (const QString &place : {Toolbar, ToolsMenu}) {
            if (!ini.valueExists(name, place))
                ini.writeString(name, place, QString());
        }
        // A failed save throws instead of returning a code, unlike the numbered calls.
        if (!ini.save())
            throw ContactManagerError(ini.errorString().toStdString());
    }
    int AddAuxCommandToToolbar(int view, const QString &name) override { return change(name, Toolbar, view, true); }
    int AddAuxCommandToToolsMenu(int view, const QString &name) override { return change(name, ToolsMenu, view, true); }
    int RemoveAuxCommandFromToolbar(int view, const QString &name) override
    {
        return change(name, Toolbar, view, false);
    }
    int RemoveAuxCommandFromToolsMenu(int view, const QString &name) override
    {
        return change(name, ToolsMenu, view, false);
    }
    // An unknown or unusable name gives a code rather than an exception; a file that cannot be
    // read still throws through load().
    int DeleteAuxCommand(const QString &name) override
    {
        IniFile ini = load();
        if (!validName(name) || !ini.sectionExists(name))
            return ContactCommandResult::NoSuchCommand;
        ini.eraseSection(name);
        return ini.save() ? ContactCommandResult::Done : ContactCommandResult::NotWritten;
    }

private:
    inline static const QString Toolbar = QStringLiteral("Toolbar");
    inline static const QString ToolsMenu = QStringLiteral("ToolsMenu");

    // The views: 0 the start-up view (a toolbar, no Tools menu), 1 to 6 the
    // others.
    static bool validView(const QString &place, int view) { return view >= (place == Toolbar ? 0 : 1) && view <= 6; }
    // Rejects empty names, surrounding whitespace, brackets and line breaks, any of which would
    // break a section header.
    static bool validName(const QString &name)
    {
        return !name.isEmpty() && name == name.trimmed() && !name.contains(QLatin1Char('['))
               && !name.contains(QLatin1Char(']')) && !name.contains(QLatin1Char('\n'))
               && !name.contains(QLatin1Char('\r'));
    }

    // Rereads the file on each call, and throws when it cannot be read.
    IniFile load() const
    {
        IniFile ini(fileName_);
        if (ini.readFailed())
            throw ContactManagerError(ini.errorString().toStdString());
        return ini;
    }

    // Rebuilds the view list from the stored text. Unparsable parts, duplicates and the view
    // itself are dropped, the view is added back if requested, and the list is sorted. For
    // example, "3, 1,x,3" with view 2 added becomes "1,2,3". Removing a view that was not there
    // still saves and returns Done.
    int change(const QString &name, const QString &place, int view, bool add)
    {
        IniFile ini = load();
        // The name is checked before the view, so an unknown command gives NoSuchCommand even for
        // an invalid view.
        if (!validName(name) || !ini.sectionExists(name))
            return ContactCommandResult::NoSuchCommand;
        if (!validView(place, view))
            return ContactCommandResult::NoSuchView;
        QList<int> views;
        for (const QString &part : ini.readString(name, place).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int v = part.trimmed().toInt(&ok);
            if (ok && v != view && !views.contains(v))
                views << v;
        }
        if (add)
            views << view;
        std::sort(views.begin(), views.end());
        QStringList texts;
        for (const int v : std::as_const(views))
            texts << QString::number(v);
        ini.writeString(name, place, texts.join(QLatin1Char(',')));
        return ini.save() ? ContactCommandResult::Done : ContactCommandResult::NotWritten;
    }

    QString fileName_;
};

} // namespace

// Empty for a field number that has no column.
QString ContactTableColumn(int field)
{
    for (const ContactColumn &c : ContactColumns) {
        if (c.field == field)
            return QLatin1String(c.column);
    }
    return QString();
}

QList<int> ContactTableFields()
{
    QList<int> fields;
    for (const ContactColumn &c : ContactColumns)
        fields << c.field;
    return fields;
}

DbfContactManager::DbfContactManager(QString contactTable, int currentContact)
    : contactTable_(std::move(contactTable)), currentContact_(currentContact)
{
}

void DbfContactManager::checkInstalled() const
{
    // An empty table path is how an uninstalled contact manager shows.
    if (contactTable_.isEmpty())
        throw ContactManagerError("No contact table is set: the contact manager is not installed.");
}

std::unique_ptr<ActDatabase> DbfContactManager::createDatabase()
{
    // Not checked: Open on an empty or bad path leaves the database closed, with the reason in
    // OpenError.
    return std::make_unique<TableDatabase>();
}

std::unique_ptr<ActAuxCommands> DbfContactManager::createAuxCommands()
{
    checkInstalled();
    // The commands file sits in the contact table's folder.
    return std::make_unique<IniAuxCommands>(
        QFileInfo(contactTable_).dir().filePath(QString::fromLatin1(ContactCommandsFileName)));
}

std::unique_ptr<ActApplication> DbfContactManager::createApplication()
{
    checkInstalled();
    // Each application reads the table afresh when it is made.
    return std::make_unique<TableApplication>(contactTable_, currentContact_);
}

std::unique_ptr<ContactManager> ConfiguredContactManager()
{
    // Settings are read at each call, so a changed table or contact number applies to the next
    // contact manager.
    const TSettings &s = App().Settings;
    return std::make_unique<DbfContactManager>(s.ContactTable, s.CurrentContact);
}
