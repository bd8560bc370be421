/*
 * Decides, for cell texts given as HTML, the words a screen reader reads (plain) and the text a
 * cell keeps (shown). shown is built on plain.
 */
#include "core/celltext.h"

#include <QTextDocumentFragment>

namespace CellText {

bool isHtml(const QString &text)
{
    return text.startsWith(QLatin1String("<html>"));
}

QString plain(const QString &text)
{
    if (!isHtml(text))
        return text;
    QString words = QTextDocumentFragment::fromHtml(text).toPlainText();
    // Pictures come out of the fragment as object-replacement characters and hard spaces as Nbsp,
    // so both are dropped or made plain spaces before trimming.
    words.remove(QChar::ObjectReplacementCharacter);
    words.replace(QChar::Nbsp, QLatin1Char(' '));
    return words.trimmed();
}

QString shown(const QString &text)
{
    // Markup is kept when it has words left after plain, or contains an "<img" tag.
    if (!isHtml(text) || !plain(text).isEmpty() || text.contains(QLatin1String("<img"), Qt::CaseInsensitive))
        return text;
    return {};
}

} // namespace CellText
