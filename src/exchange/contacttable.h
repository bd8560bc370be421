#pragma once

#include "exchange/contactmanager.h"

#include <QList>
#include <QString>

// The stand-in for the contact manager: contacts are the records of a dBASE
// table (dbasetable.h), each of the contact manager's fields one column of
// it; the "running" contact manager is what the settings [ContactManager]
// name (the table it has open and the contact it shows); its commands are
// kept in an INI file beside that table. No database of it has users. A
// table with none of the contact columns is no contact table and does not
// open.

// The column of a contact table that holds a contact manager field (ActField);
// empty for a field no column holds. Columns are found without regard to case.
QString ContactTableColumn(int field);
// The fields a contact table holds, in the order of its columns.
QList<int> ContactTableFields();

// The file beside the contact table that keeps the commands: a section per
// command with its command line, folder, texts, icons and kind, and the views
// whose toolbar and Tools menu show it ("Toolbar=1,2,3", "ToolsMenu=1").
inline constexpr const char *ContactCommandsFileName = "ContactManagerCommands.ini";

// What the numbered command calls return.
namespace ContactCommandResult {
inline constexpr int Done = 0;
inline constexpr int NoSuchCommand = 1;
inline constexpr int NoSuchView = 2;
inline constexpr int NotWritten = 3;
}

class DbfContactManager : public ContactManager
{
public:
    // contactTable: the table the contact manager has open, empty when it is
    // not installed; currentContact: the contact its contact view shows, from
    // 1, deleted records not counted.
    DbfContactManager(QString contactTable, int currentContact);

    // Works whether or not it is installed: any table can be opened.
    std::unique_ptr<ActDatabase> createDatabase() override;
    std::unique_ptr<ActAuxCommands> createAuxCommands() override;
    std::unique_ptr<ActApplication> createApplication() override;

private:
    void checkInstalled() const;

    QString contactTable_;
    int currentContact_ = 1;
};
