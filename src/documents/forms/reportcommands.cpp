/*
 * Runs the listing entries of the Reports menu. Each entry from ReportCommands is bound to a host
 * command under its command name. Running an entry takes a GuardedCommand that needs no right and
 * is marked as changing nothing, then opens the modal setup wizard. The wizard gets the entry's
 * title and selectors and the order tree's report list. It loads orders through the tree
 * controller with the criteria the user picks.
 */
#include "documents/forms/reportcommands.h"

#include "core/forms/dialoghelpers.h"
#include "core/lock/guardedcommand.h"
#include "documents/forms/setupreport.h"
#include "documents/reportcriteria.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/ordertreecontroller.h"

#include <QLabel>

namespace {

void runReport(OrderCommandHost &host, const TReportCommand &command)
{
    const QString name = QString::fromUtf8(command.name);
    // A report writes nothing, but it ends as the commands that write do:
    // the notice is left for the other computers even when the wizard is
    // cancelled, and this computer has nothing to read again.
    GuardedCommand cmd(host, Right::None, ReportLockAction(name));
    // If the guarded command does not begin, no wizard opens.
    if (!cmd.begun())
        return;
    cmd.changed(false);
    ShowFormModal<TfrmSetupReport>(host.hostWindow(), [&](TfrmSetupReport &wizard) {
        wizard.setWindowTitle(SubstituteTerms(QStringLiteral("PROGRAM_NAME: ")) + TranslateText(name));
        wizard.lblFormCaption->setText(TranslateText(name));
        wizard.Criteria = command.selectors;
        TOrderTreeController &orders = host.orderTree();
        wizard.reportOrders = &orders.ReportOrders;
        // The tree controller is captured by reference, so the wizard must not call this after the
        // modal run ends. Both dates are passed as midnight at the start of their day.
        wizard.loadReportOrders = [&orders](const TReportCriteria &c) {
            return orders.LoadReportOrders(c.supplierForLoad(), c.OpenOrdersOnly, QDateTime(c.StartDate, QTime(0, 0)),
                                           QDateTime(c.EndDate, QTime(0, 0)), c.OverdueOrdersOnly, c.DepartmentReport,
                                           c.DepartmentCode, c.QuoteRequests, c.CancelledOrdersOnly);
        };
    });
}

} // namespace

void RunReportCommand(OrderCommandHost &host, const char *command)
{
    // Every entry whose name matches runs, so a repeated name runs twice and an unknown name runs
    // nothing.
    for (const TReportCommand &c : ReportCommands())
        if (qstrcmp(c.command, command) == 0)
            runReport(host, c);
}

void InstallReportCommands(OrderCommandHost &host)
{
    for (const TReportCommand &c : ReportCommands()) {
        const char *name = c.command;
        // The lambda keeps the name pointer rather than a copy, and the host by reference, so the
        // ReportCommands strings and the host must live as long as the binding.
        host.bindCommand(QString::fromLatin1(name), [&host, name] { RunReportCommand(host, name); });
    }
}
