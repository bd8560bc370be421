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

bool OpenWebOrMailUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    const bool allowed = scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto");
    return allowed && url.isValid() && QDesktopServices::openUrl(url);
}

void OpenHyperlink(const QString &href)
{
    if (!OpenWebOrMailUrl(QUrl(href)))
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
