#pragma once

#include "orders/chartruleshost.h"

#include <functional>

class CommandHost;

// The chart rules' host made of the program's own pieces: the user session
// for the log-in and the user look-up. What belongs to other parts of the
// program (the received-items dialog, the stage e-mail, the order PDF) is
// given as hooks; a hook left empty does the least: nothing is shown, no
// e-mail is sent and no file is written.
class SessionChartRules : public ChartRulesHost
{
public:
    struct Hooks {
        std::function<void(TOrder &)> showReceivedItems;
        std::function<int(TOrder &, TGraphicalState &, bool attachOrderPdf, const QString &title)> composeStageEmail;
        std::function<void(TOrder &)> saveOrderPdf;
    };

    SessionChartRules(CommandHost &host, Hooks hooks);

    QString loggedInUserName() override;
    void logIn() override;
    std::optional<ChartUser> findUser(const QString &userName) override;
    void showReceivedItems(TOrder &order) override;
    int composeStageEmail(TOrder &order, TGraphicalState &stage, bool attachOrderPdf,
                          const QString &stageTitle) override;
    void saveOrderPdf(TOrder &order) override;

private:
    CommandHost &host_;
    Hooks hooks_;
};
