#include "core/messages.h"

#include "core/database/dmorders.h"
#include "core/database/transactionscope.h"
#include "core/helpbook.h"
#include "platform/apppaths.h"

#include <QDesktopServices>
#include <QDir>
#include <QLoggingCategory>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcMessages)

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

QString placeOf(const std::source_location &where)
{
    return QStringLiteral("%1:%2 (%3)")
        .arg(QString::fromUtf8(where.file_name()))
        .arg(where.line())
        .arg(QString::fromUtf8(where.function_name()));
}

// A debug build stops at a box shown inside a transaction. A release build
// keeps the user's work going (see messages.h), unless it runs with
// PURVEXA_STOP_AT_BOX_IN_TRANSACTION set: a tester's run, or the test of the
// stop itself. The stop is the same code in both; only the default differs.
bool stopsAtBoxInTransaction()
{
#ifdef QT_NO_DEBUG
    return qEnvironmentVariableIsSet("PURVEXA_STOP_AT_BOX_IN_TRANSACTION");
#else
    return true;
#endif
}

// Every box goes through here: none opens while the program's connection
// holds a transaction (see messages.h).
int show(const TaskMessage &message, const std::source_location &caller)
{
    const QString connection = QLatin1String(TdmOrders::ConnectionName);
    const std::optional<std::source_location> begunAt = OpenTransactionBegunAt(connection);
    if (!begunAt)
        return MessageService::instance().show(message);

    const bool question = message.buttons != ButtonOk;
    const QString fault = QStringLiteral("A %1 was shown by %2 while the transaction begun by %3 was open on %4; "
                                         "roll back or commit first, then tell the user. The %1: %5")
                              .arg(question ? QStringLiteral("question") : QStringLiteral("message"), placeOf(caller),
                                   placeOf(*begunAt), connection, message.text);
    if (stopsAtBoxInTransaction())
        qFatal("ASSERT failure in ShowTaskMessage: \"%s\"", qPrintable(fault));
    if (question) {
        qCWarning(lcMessages).noquote() << fault << "-- answered Cancel without asking";
        return mrCancel;
    }
    qCWarning(lcMessages).noquote() << fault << "-- shown once the transaction has ended";
    ShowAfterTransaction(QSqlDatabase::database(connection, false), message.text, message.icon);
    return mrOk;
}

void tellBrowserDidNotStart()
{
    ShowTaskMessage(TranslateText(QStringLiteral("Unable to start web browser. Please ensure it is correctly setup.")),
                    IconWarning, ButtonOk);
}

} // namespace

void ShowInfoMessage(const QString &message, std::source_location caller)
{
    show(messageFor(message, IconNone, ButtonOk), caller);
}

int ShowTaskMessage(const QString &message, int iconKind, int buttons, std::source_location caller)
{
    return show(messageFor(message, iconKind, buttons), caller);
}

int ShowTaskMessage(const QString &message, int iconKind, int buttons, int defaultButton, std::source_location caller)
{
    TaskMessage m = messageFor(message, iconKind, buttons);
    m.defaultButton = defaultButton;
    return show(m, caller);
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
    // The book of the language the program speaks, where it has the page;
    // else the English one.
    const QString file = HelpFileFor(helpFolder, topic, HelpBookLanguage());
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
