/*
 * Binds the Help menu's support commands on an order command host and shows the "contact support"
 * message. The problem report handler is created once per install and captured by the command that
 * shows support information. The contact command looks up that command's menu path each time it is
 * clicked.
 */
#include "supportcommands.h"

#include "core/appglobals.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "exchange/forms/featurerequest.h"
#include "exchange/forms/problemreport.h"
#include "orders/forms/ordercommandhost.h"

#include <memory>

void tbiSupportClick(const QString &sendInfoPath)
{
    // The two paragraphs are translated separately, and sendInfoPath fills the %1 of the second
    // one.
    ShowTaskMessage(TranslateText("For information and guidance on submitting Technical Support enquiries, please "
                                  "see the PROGRAM_NAME Help and website.")
                        + QStringLiteral("\r\n\r\n")
                        + TranslateText("Users may use the \"%1\" menu option to send information about their "
                                        "problem to Support.")
                              .arg(sendInfoPath),
                    IconInformation, ButtonOk);
}

void InstallSupportCommands(OrderCommandHost &host)
{
    // The window owns the report, which then serves the whole program. A
    // host without a window (a test's) keeps its own for its commands only.
    std::shared_ptr<ProblemReportHandler> owned;
    ProblemReportHandler *report = nullptr;
    if (QWidget *window = host.hostWindow()) {
        report = new ProblemReportHandler(App().Settings, &host, window);
        report->install();
    } else {
        // owned is captured by the command below, which keeps this handler alive for as long as
        // the binding lasts; in the window branch owned stays empty.
        owned = std::make_shared<ProblemReportHandler>(App().Settings, &host, nullptr);
        report = owned.get();
    }
    host.bindCommand(QStringLiteral("tbiSupportInformation"), [report, owned] { report->ShowSupportInformation(); });
    host.bindCommand(QStringLiteral("tbiSupport"), [&host] {
        // The host is captured by reference and must outlive its bindings. The path is read on
        // each click, so it matches the menu as it is at that moment.
        tbiSupportClick(FormParts::menuPath(host.command(QStringLiteral("tbiSupportInformation"))));
    });
    host.bindCommand(QStringLiteral("tbiMenuIdeas"), [&host] { ComposeFeatureRequest(host.hostWindow()); });
}
