#pragma once

#include <QString>
#include <vector>

// One command of the main window: a menu, toolbar or pop-up item, or a
// submenu. The table says where each one sits and what it needs; the window
// builds its menus from it and checks the conditions in one place.
struct MainCommand {
    // What a command needs. The third is checked when it runs; the others
    // decide whether the item is enabled.
    enum Condition : unsigned {
        // Enabled once the start-up load has opened the database.
        NeedsLoadedDatabase = 1u << 0,
        // Changes data: enabled once the database is open, and not while it
        // can only be read or an archive database is open.
        ChangesData = 1u << 1,
        // Refused with "Please select an Order first." while no order is
        // selected, before its handler asks or locks anything. A twin item
        // runs under the conditions of the command it stands for.
        NeedsSelectedOrder = 1u << 2,
        // Enabled only while an archive database is open.
        NeedsArchive = 1u << 3,
    };
    using Conditions = unsigned;
    enum Kind { Item, Submenu, Separator, EndSubmenu };
    const char *name;        // "tbiAddOrder"; empty for separators
    const char *caption;     // shown text (translated at run time)
    Kind kind = Item;
    Conditions conditions = 0;
    bool checkable = false;
    const char *forwardsTo = nullptr; // a twin item that runs another's command
    const char *shortcut = nullptr;   // its key, in QKeySequence's portable form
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
