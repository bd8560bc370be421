#include "translation.h"
#include "appglobals.h"

#include <QCoreApplication>

QString SubstituteTerms(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("PROGRAM_NAME"), QLatin1String(Product::Name));
    return out;
}

QString TranslateText(const QString &text)
{
    // One translation context holds the whole dictionary, keyed by the English text.
    return SubstituteTerms(QCoreApplication::translate("Purvexa", text.toUtf8().constData()));
}
