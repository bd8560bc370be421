#pragma once

#include <QString>
#include <vector>

// One command of the main window: a menu, toolbar or pop-up item, or a
// submenu. The table says where each one sits; the window builds its menus
// from it and enables the commands by their group.
struct MainCommand {
    enum Group { None, GroupA, GroupB };
    enum Kind { Item, Submenu, Separator, EndSubmenu };
    const char *name;        // "tbiAddOrder"; empty for separators
    const char *caption;     // shown text (translated at run time)
    Kind kind = Item;
    Group group = None;
    bool checkable = false;
    const char *forwardsTo = nullptr; // a twin item that runs another's command
};

// The menu bar, in order: each top-level entry is a Submenu closed by an
// EndSubmenu; submenus nest the same way.
const std::vector<MainCommand> &MainMenuCommands();
// The main toolbar.
const std::vector<MainCommand> &MainToolbarCommands();
// The order tree's pop-up menu.
const std::vector<MainCommand> &OrderTreePopupCommands();
// The toolbar's Edit button pop-up.
const std::vector<MainCommand> &EditButtonPopupCommands();
// The pop-up menu of the supplier list in the Suppliers tab.
const std::vector<MainCommand> &SupplierListPopupCommands();
// The drop-down of the toolbar's Order Reminders button.
const std::vector<MainCommand> &ActivitiesButtonPopupCommands();
// The toolbar above the order tree (hide, sort, sample orders).
const std::vector<MainCommand> &OrderListToolbarCommands();
