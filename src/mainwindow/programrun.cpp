#include "programrun.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/splash.h"
#include "core/startup.h"
#include "longlivedforms.h"
#include "mainwindow.h"
#include "platform/apppaths.h"
#include "platform/forms/taskdialog.h"
#include "platform/messageservice.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QLocale>

int RunPurvexa(QApplication &app, const QStringList &arguments)
{
    if (HandOverToRunningInstance(arguments))
        return 0;
    // Listen at once, so a start that follows finds this one even while it is
    // still preparing. A start with "IGNORE" beside a running instance does
    // not take the hand-overs from it. Another start that began listening
    // since the check above won the race: this one hands over to it.
    SingleInstance instance;
    if (!instance.listen() && HandOverToRunningInstance(arguments))
        return 0;
    // Messages show as task dialogs; their links open in the desktop's
    // browser or mail program.
    static TaskDialogService taskDialogs(OpenHyperlink);
    MessageService::install(&taskDialogs);

    App().AppDataFolder = AppPaths::GetAppDataFolder();
    App().DocumentsFolder = AppPaths::GetDocumentsFolder();
    // The language is read with the settings: until then the system's.
    const DisplayLocale system = DisplayLocale::of(QLocale::system());
    App().DecimalSeparator = App().SystemDecimalSeparator = system.decimalSeparator;
    App().ThousandSeparator = system.thousandSeparator;
    PrepareUserFolders(AppPaths::programFolder(), App().AppDataFolder, App().DocumentsFolder);

    app.setApplicationDisplayName(QStringLiteral("Purvexa"));

    auto splash = std::make_unique<TfrmSplash>();
    splash->show();
    DisableWindowGhosting();
    app.processEvents();

    LongLivedForms forms;
    forms.create(arguments);
    instance.setHandler([&forms](const QString &word) {
        return forms.main ? forms.main->WMCopyData(word) : 0;
    });

    splash.reset();
    forms.main->show();
    return app.exec();
}
