#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The default-stages file of the settings folder when there is one (found
// without regard to case), else empty: the built-in stages apply then.
QString DefaultStagesFile();

// Adds the two default chart templates, "Purchase Order Template" and "Quote
// Request Template", each made from the default stages of its kind (the file
// named, else the built-in stages) and made the default of its kind. Both
// rows are written in one transaction; false (reported) when that failed.
bool AddDefaultChartTemplates(const QSqlDatabase &db, const QString &stagesFile);
// The same with the settings folder's default-stages file.
bool AddDefaultChartTemplates(const QSqlDatabase &db);

// One chart template as the template lists show it.
struct TOrderTemplateRow {
    int OrderTemplatesID = 0;
    QString Name;
    bool QuoteTemplate = false;
    bool OrderTemplateDefault = false;
    bool QuoteTemplateDefault = false;
    // The default of its own kind.
    bool isDefault() const { return QuoteTemplate ? QuoteTemplateDefault : OrderTemplateDefault; }
};

// The templates whose name begins with filter (at most its first 254
// characters count; compared without regard to case, and "%", "_" and "\"
// typed by the user mean only themselves): quote-request templates first,
// then by name. False after a database error (rows is then empty).
bool ReadOrderTemplates(const QString &filter, QList<TOrderTemplateRow> &rows, const QSqlDatabase &db);

// The templates of one kind, as a new order or quote request may use them.
// False after a database error (rows is then empty).
bool ReadOrderTemplatesOfKind(bool quote, QList<TOrderTemplateRow> &rows, const QSqlDatabase &db);

// The entry of a template in the wizard's list: its name, followed by
// " (Default Template)" when it is the default of its kind.
QString TemplateChoiceText(const TOrderTemplateRow &row);
// The kind column of the template list as simple HTML.
QString TemplateKindCell(const TOrderTemplateRow &row);
// Its name column as simple HTML (the name escaped).
QString TemplateNameCell(const TOrderTemplateRow &row);

enum class TemplateDeletion {
    Deleted,
    // The only template of its kind (purchase order or quote request): new
    // orders of that kind need one, so it stays.
    LastOfKind,
    // Not found, or the database failed (the user has been told).
    Failed,
};

// Whether the template is the only one of its kind. Unknown templates and
// failed reads answer false with *failed set.
bool OnlyTemplateOfItsKind(int templateID, const QSqlDatabase &db, bool *failed = nullptr);

// Deletes the template unless it is the last of its kind; the check and the
// delete run in one transaction.
TemplateDeletion DeleteOrderTemplate(int templateID, const QSqlDatabase &db);
