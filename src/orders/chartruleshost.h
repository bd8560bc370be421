#pragma once

#include <QString>

#include <optional>

class TOrder;
class TGraphicalState;

// The rights of a user as the authorisation rule reads them.
struct ChartUser {
    int UserID = -1;
    QString UserName;
    bool Administrator = false;
    // 0 View Only, 1 Add Only, 2 Restricted Spend Level, 3 Unrestricted.
    int UserLevel = 0;
    // The largest order total a level-2 user may authorise.
    double AuthorisationLevel = 0.0;
};

// User levels of ChartUser::UserLevel.
enum ChartUserLevel {
    LevelViewOnly = 0,
    LevelAddOnly = 1,
    LevelRestrictedSpend = 2,
    LevelUnrestricted = 3,
};

// What the chart rules need from the program around them while a click is
// worked out: the log-in and user list, and the dialogs a click opens. None of
// them runs inside the click's write: the rules gather every decision first.
// The order windows implement it on the user session; tests use a fake.
class ChartRulesHost
{
public:
    virtual ~ChartRulesHost() = default;

    // The logged-in user's name; empty when nobody is logged in.
    virtual QString loggedInUserName() = 0;
    // Shows the log-in dialog and records its result.
    virtual void logIn() = 0;
    // The loaded user of that name, compared without regard to case.
    virtual std::optional<ChartUser> findUser(const QString &userName) = 0;
    // Shows the received-items dialog of the order modally; its result does
    // not matter (the rule reads the items again afterwards). The dialog
    // writes what it changes itself.
    virtual void showReceivedItems(TOrder &order) = 0;
    // Composes and previews the stage e-mail. Returns 6 (mrYes) when it was
    // sent, 7 (mrNo) when it was closed without sending, anything else when
    // nothing should change. On return the main window is enabled and the
    // mouse cursor is the default one again, whatever happened.
    virtual int composeStageEmail(TOrder &order, TGraphicalState &stage, bool attachOrderPdf,
                                  const QString &stageTitle) = 0;
    // Saves the order's PDF file again (after its authorisation was stored).
    virtual void saveOrderPdf(TOrder &order) = 0;
};
