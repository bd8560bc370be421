#pragma once

#include "orders/chartcommandhost.h"

#include <functional>

class CommandHost;

// The chart commands' host made of the program's own pieces: the user
// session for log-in and rights, the shared database for reload, lock and
// update notice, and the main window's reload of the orders. What belongs to
// other parts of the program (the received-items dialog, the stage e-mail,
// the order PDF, the order's status columns, the tree and summary views) is
// given as hooks; a hook left empty does the least: nothing is shown, no
// e-mail is sent and the status is not saved.
class CommandChartHost : public ChartCommandHost
{
public:
    struct Hooks {
        std::function<void(TOrder &)> showReceivedItems;
        std::function<int(TOrder &, TGraphicalState &, bool attachOrderPdf, const QString &title)> composeStageEmail;
        std::function<void(TOrder &)> saveOrderPdf;
        std::function<bool(TOrder &)> saveOrderStatus;
        std::function<void()> repaintOrderTree;
        std::function<void()> refreshSummaryPanels;
    };

    CommandChartHost(CommandHost &host, Hooks hooks);

    QString loggedInUserName() override;
    void logIn() override;
    std::optional<ChartUser> findUser(const QString &userName) override;
    void showReceivedItems(TOrder &order) override;
    int composeStageEmail(TOrder &order, TGraphicalState &stage, bool attachOrderPdf,
                          const QString &stageTitle) override;
    void saveOrderPdf(TOrder &order) override;
    bool checkEditRight() override;
    bool reloadIfChangedByOther() override;
    bool lockDatabase(const QString &action) override;
    void unlockDatabase(bool writeUpdateNotice) override;
    bool saveOrderStatus(TOrder &order) override;
    void repaintOrderTree() override;
    void refreshSummaryPanels() override;
    void reloadOrders() override;

private:
    void restartPoll();

    CommandHost &host_;
    Hooks hooks_;
    // The reload step stopped the update poll; it runs again when the
    // command ends, however it ends.
    bool pollStopped_ = false;
};
