#pragma once

// The files the import benchmarks feed the wizards: a mail program's
// contacts export of suppliers (about 120 bytes a row) and a spreadsheet of
// products (about 100 bytes a row: order code, description, supplier, order
// unit, price with decimals, price label) naming 200 suppliers and 5 order
// units. Each is written a row at a time: a large one is never held whole.
// And the wizard's pages between the preview and the import, as a user goes
// through them.

#include "exchange/forms/importwizard.h"

#include <QByteArray>
#include <QCheckBox>
#include <QFile>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QString>
#include <QTreeWidget>

#include <functional>

namespace BenchImportFiles {

inline bool writeRows(const QString &path, const QByteArray &titles, int count,
                      const std::function<QByteArray(int)> &row)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(titles) != titles.size())
        return false;
    for (int i = 1; i <= count; ++i) {
        const QByteArray bytes = row(i);
        if (file.write(bytes) != bytes.size())
            return false;
    }
    return file.flush();
}

// company: the first column, %1 the row's number; a name a database
// holds already would ask the duplicate question.
inline bool writeContactsFile(const QString &path, int count, const QString &company = QStringLiteral("Supplier %1 Ltd"))
{
    return writeRows(path, "\"Company\",\"Name\",\"E-mail Address\",\"Business City\",\"Notes\"\r\n", count,
                     [&company](int i) {
        return (QLatin1Char('"') + company.arg(i)
                + QStringLiteral("\",\"Contact %1\",\"sales%1@example.com\",\"City %2\","
                                 "\"Deliveries to the back door, before noon.\"\r\n"))
            .arg(i)
            .arg(i % 40)
            .toUtf8();
    });
}

inline bool writeProductsFile(const QString &path, int count)
{
    return writeRows(path, "\"OrderCode\",\"Description\",\"Supplier\",\"OrderUnits\",\"Price\",\"PriceLabel1\"\r\n",
                     count, [](int i) {
                         return QStringLiteral("\"P-%1\",\"Hex bolt M8 x %2 mm, zinc plated\",\"Distributor %3\","
                                               "\"Unit %4\",\"EUR %5.%6\",\"1-99 units\"\r\n")
                             .arg(i)
                             .arg(10 + i % 90)
                             .arg(i % 200)
                             .arg(i % 5)
                             .arg(2 + i % 30)
                             .arg(i % 100, 2, 10, QLatin1Char('0'))
                             .toUtf8();
                     });
}

// From the preview on: the first row taken as titles (where the wizard asks),
// the columns linked to the targets the titles do not name (column, target),
// and on to the import page; false when the wizard did not get there.
inline bool linkFields(TImportWizard *w, const QList<QPair<int, QString>> &targets)
{
    if (w->page() == TImportWizard::ImportStart) {
        w->cbFirstRowTitles->setChecked(true);
        w->btnNext->click();
    }
    QTreeWidgetItem *root = w->tvFieldMappings->topLevelItem(0);
    for (const auto &[column, target] : targets)
        w->chooseTarget(root->child(column), target);
    w->btnNext->click();
    return w->page() == TImportWizard::ImportFields;
}

} // namespace BenchImportFiles
