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

// What the chart rules and the chart click command need from the program
// around them: the log-in and user list, the dialogs they open, and the steps
// of a guarded command. The main window implements it; tests use a fake.
class ChartCommandHost
{
public:
    virtual ~ChartCommandHost() = default;

    // -- used by ClickStage --------------------------------------------------

    // The logged-in user's name; empty when nobody is logged in.
    virtual QString loggedInUserName() = 0;
    // Shows the log-in dialog and records its result.
    virtual void logIn() = 0;
    // The loaded user of that name, compared without regard to case.
    virtual std::optional<ChartUser> findUser(const QString &userName) = 0;
    // Shows the received-items dialog of the order modally; its result does
    // not matter (the rule reads the items again afterwards).
    virtual void showReceivedItems(TOrder &order) = 0;
    // Composes and previews the stage e-mail. Returns 6 (mrYes) when it was
    // sent, 7 (mrNo) when it was closed without sending, anything else when
    // nothing should change. On return the main window is enabled and the
    // mouse cursor is the default one again, whatever happened.
    virtual int composeStageEmail(TOrder &order, TGraphicalState &stage, bool attachOrderPdf,
                                  const QString &stageTitle) = 0;
    // Saves the order's PDF file again (after it was authorised).
    virtual void saveOrderPdf(TOrder &order) = 0;

    // -- used by the chart click command -------------------------------------

    // The logged-in user may edit orders (shows its own message when not).
    virtual bool checkEditRight() = 0;
    // Reloads when another user changed the database; true when it reloaded.
    virtual bool reloadIfChangedByOther() = 0;
    // Takes the shared-database lock for the action; false when refused.
    virtual bool lockDatabase(const QString &action) = 0;
    // Releases the lock, writing the update notice when asked.
    virtual void unlockDatabase(bool writeUpdateNotice) = 0;
    // Writes the order's status columns (completed, completion date, ...).
    virtual bool saveOrderStatus(TOrder &order) = 0;
    virtual void repaintOrderTree() = 0;
    // Refreshes the summary panels and the financials view.
    virtual void refreshSummaryPanels() = 0;
    // Loads the orders again and refills the tree. Every TOrder is rebuilt:
    // nothing may touch the old order afterwards.
    virtual void reloadOrders() = 0;
};
