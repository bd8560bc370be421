#include "core/messages.h"

#include "core/helpbook.h"
#include "platform/apppaths.h"

#include <QDesktopServices>
#include <QDir>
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

void tellBrowserDidNotStart()
{
    ShowTaskMessage(TranslateText(QStringLiteral("Unable to start web browser. Please ensure it is correctly setup.")),
                    IconWarning, ButtonOk);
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
        tellBrowserDidNotStart();
}

void ShowHelpPage(const QString &helpFolder, const QString &topic)
{
    const QString file = HelpFileFor(helpFolder, topic);
    if (file.isEmpty()) {
        ShowInfoMessage(TranslateText(QStringLiteral("Cannot find PROGRAM_NAME Help File")) + QStringLiteral(" - ")
                        + QDir::toNativeSeparators(AppPaths::withSlash(helpFolder) + QLatin1String(HelpBook::ContentsPage)));
        return;
    }
    // The pages are plain HTML: the browser shows them, as it would any file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        tellBrowserDidNotStart();
}

void ShowHelpFile(const QString &topic)
{
    ShowHelpPage(AppPaths::findFileNoCase(AppPaths::programFolder(), QLatin1String(HelpBook::FolderName)), topic);
}
