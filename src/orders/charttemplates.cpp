#include "charttemplates.h"

#include "core/appglobals.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "platform/apppaths.h"
#include "progresschart.h"

#include <QFileInfo>

QString DefaultStagesFile()
{
    const QString folder = App().AppDataFolder;
    if (folder.isEmpty())
        return {};
    const QString path = AppPaths::findFileNoCase(folder, QLatin1String(DefaultStagesFileName));
    return QFileInfo(path).isFile() ? path : QString();
}

bool AddDefaultChartTemplates(const QSqlDatabase &db, const QString &stagesFile)
{
    TransactionScope tx(db);
    if (!tx.begun()) {
        ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while updating the Template.")));
        return false;
    }
    struct Kind {
        bool isQuote;
        const char *name;
    };
    for (const Kind kind : {Kind{false, "Purchase Order Template"}, Kind{true, "Quote Request Template"}}) {
        TGraphicalStateChart chart;
        chart.LoadDefaultStages(stagesFile, kind.isQuote);
        // SaveAsTemplate reports its own failure.
        if (!chart.SaveAsTemplate(db, 0, true, QString::fromUtf8(kind.name), true, kind.isQuote))
            return false;
    }
    if (!tx.commit()) {
        ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while updating the Template.")));
        return false;
    }
    return true;
}

bool AddDefaultChartTemplates(const QSqlDatabase &db)
{
    return AddDefaultChartTemplates(db, DefaultStagesFile());
}
