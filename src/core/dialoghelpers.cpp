/*
 * Wraps the message service with the program's title and a footer carrying the version. It guards
 * the two ways the program hands the user to the desktop: links, limited to web and mail schemes,
 * and the help file, whose existence is checked first. It also holds the standard form-failure
 * messages and a modal message that closes itself on a timer.
 */
#include "dialoghelpers.h"

#include "forms/kavelundshow.h"
#include "platform/apppaths.h"

#include <QDesktopServices>
#include <QLabel>
#include <QTimer>
#include <QFileInfo>
#include <QUrl>

namespace {

// Every message gets the same title and a footer of the program name and Product::Version; only
// the text, icon and buttons vary.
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

void ShowInfoMessage(const QString &message, QWidget *ownerForm)
{
    MessageService::instance().show(messageFor(message, IconNone, ButtonOk), ownerForm);
}

int ShowTaskMessage(const QString &message, int iconKind, int buttons, QWidget *ownerForm)
{
    // Returns the service's result unchanged; ShowInfoMessage drops it.
    return MessageService::instance().show(messageFor(message, iconKind, buttons), ownerForm);
}

void OpenHyperlink(const QString &href)
{
    const QUrl url(href);
    // The scheme is lowercased so "HTTPS:" passes too; a refused scheme gets the same message as a
    // failed open.
    const QString scheme = url.scheme().toLower();
    // Only web and mail links are opened: a link must never start a program.
    const bool allowed = scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto");
    if (!allowed || !QDesktopServices::openUrl(url))
        ShowTaskMessage(TranslateText(QStringLiteral("Unable to start web browser. Please ensure it is correctly setup.")),
                        IconWarning, ButtonOk);
}

void ShowHelpFile(QWidget *form)
{
    const QString path = AppPaths::findFileNoCase(AppPaths::programFolder(), QLatin1String(Product::HelpFileName));
    // Checked first so that a missing file gets its own message naming the file.
    if (!QFileInfo::exists(path)) {
        ShowInfoMessage(TranslateText(QStringLiteral("Cannot find PROGRAM_NAME Help File")) + QStringLiteral(" - ")
                            + QLatin1String(Product::HelpFileName),
                        form);
        return;
    }
    // The help file is compiled HTML help; the desktop's viewer for it opens it.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ShowInfoMessage(QStringLiteral("Error opening help file.  Please ensure that you have the HTML Help library installed."),
                        form);
}

namespace DialogHelpers {

void reportCreateFailure()
{
    // All three failure messages sit over the main window, whichever form failed.
    ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while creating the Form.")), App().MainWindow);
}

void reportShowFailure()
{
    ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while displaying the Form.")), App().MainWindow);
}

void reportCloseFailure()
{
    ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while closing the Form.")), App().MainWindow);
}

} // namespace DialogHelpers

void ShowAutoCloseMessage(const QString &message, int intervalMs, QWidget *ownerForm)
{
    TfrmKavelundShow *form = nullptr;
    CreateFormSafe(form, ownerForm);
    // form stays null when CreateFormSafe fails, and then nothing is shown.
    if (!form)
        return;
    form->lblText->setText(message);
    form->tmrAutoClose->setInterval(intervalMs);
    // Started before the modal show, so it runs while the modal loop waits.
    form->tmrAutoClose->start();
    ShowModalAndFree(form);
}
