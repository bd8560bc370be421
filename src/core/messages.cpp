#include "core/messages.h"

#include "platform/apppaths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

TaskMessage messageFor(const QString &text, int icon, int buttons)
{
    TaskMessage m;
    m.title = TranslateText(QStringLiteral("PROGRAM_NAME"));
    m.text = text;
    m.icon = icon;
    m.buttons = buttons;
    m.footer = TranslateText(QStringLiteral("PROGRAM_NAME")) + QLatin1Char(' ') + QLatin1String(Product::Version);
    return m;
}

} // namespace

void ShowInfoMessage(const QString &message)
{
    MessageService::instance().show(messageFor(message, IconNone, ButtonOk));
}

int ShowTaskMessage(const QString &message, int iconKind, int buttons)
{
    return MessageService::instance().show(messageFor(message, iconKind, buttons));
}

void OpenHyperlink(const QString &href)
{
    const QUrl url(href);
    const QString scheme = url.scheme().toLower();
    // Only web and mail links are opened: a link must never start a program.
    const bool allowed = scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto");
    if (!allowed || !QDesktopServices::openUrl(url))
        ShowTaskMessage(TranslateText(QStringLiteral("Unable to start web browser. Please ensure it is correctly setup.")),
                        IconWarning, ButtonOk);
}

void ShowHelpFile()
{
    const QString path = AppPaths::findFileNoCase(AppPaths::programFolder(), QLatin1String(Product::HelpFileName));
    if (!QFileInfo::exists(path)) {
        ShowInfoMessage(TranslateText(QStringLiteral("Cannot find PROGRAM_NAME Help File")) + QStringLiteral(" - ")
                            + QLatin1String(Product::HelpFileName));
        return;
    }
    // The help file is compiled HTML help; the desktop's viewer for it opens it.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ShowInfoMessage(QStringLiteral("Error opening help file.  Please ensure that you have the HTML Help library installed."));
}
