#pragma once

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
