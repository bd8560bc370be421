#pragma once

#include <functional>

class OrderCommandHost;
struct TPresetSupplier;

// The commands that make orders with the order wizard, and the chart
// commands that go with it. Each is a guarded command: the right, the reload
// check and the shared lock with its audit row, then the wizard's dialogs,
// then the writes. A run that reached the wizard tells the other computers
// (update notice) however it ended: the reference dialogs of step 1 may have
// stored suppliers, delivery addresses or department codes on the way.
// The commands on the selected order are refused by the main window's
// command table while none is selected; Copy and Convert ask for the right
// to add first and check the selection after it.

// "New Order..." and "Request a Quote...": the wizard for a new purchase
// order or quote request; once it is written the list is read again, the new
// order selected, and its authorisation and first stage offered.
void NewOrderClick(OrderCommandHost &host, bool quote);

// A new purchase order for a supplier chosen beforehand (the contact
// manager's current contact), as "New Order..." with the same right and
// lock: chooseSupplier runs once the lock is held (it may add the
// supplier), step 1 starts with that supplier chosen; once written the list
// is read again, the new order selected and the completion of its first
// stage offered.
void NewOrderForSupplierClick(OrderCommandHost &host, const std::function<TPresetSupplier()> &chooseSupplier);

// "Add Multiple Quote Requests...": the wizard for one quote request to each
// of several suppliers with shared content; once written the list is read
// again and the last request selected (no authorisation is offered).
void RequestMultipleQuoteClick(OrderCommandHost &host);

// "Copy...": the wizard on a copy of the selected order or quote request,
// created now, due in 14 days, unauthorised and with nothing received; once
// written, the completion of its first (authorisation) stage is offered.
void CopyOrderClick(OrderCommandHost &host);

// "Convert Quote Request to Order...": the wizard on a purchase order made
// from the selected quote request. A purchase order is refused before the
// lock; a quote that was converted before asks first. Once written, the
// quote names the purchase order (unless it names one already), its memos
// are copied, and the new order's authorisation is offered.
void ConvertQuoteToOrderClick(OrderCommandHost &host);

// "Manage Progress Chart Templates...": an administrator's password, then
// the template dialog under the lock. Other computers read templates afresh
// whenever they use one, so no update notice follows.
void ManageOrderTemplatesClick(OrderCommandHost &host);

// "Progress Chart..." of the order's Edit menu: the stage definitions of the
// selected order's chart. A completed stage whose title changed keeps its
// completion unless the user clears it; positions left empty lose theirs.
void EditOrderProgressChartClick(OrderCommandHost &host);

// "Edit..." and the Edit menu's "Basics...", "Select Supplier..." and
// "Items...": the wizard over the selected order, whole or one part with the
// summary, whose Finish writes the order back over its row in one
// transaction. A cancelled order is refused under the lock. Once written the
// list is read again with the order still selected; an authorised order
// whose total was raised has lost its authorisation, and the user is told
// it must be authorised again. A new number in the basics is refused when
// another order of the same kind has it.
void EditOrderClick(OrderCommandHost &host);
void EditOrderBasicsClick(OrderCommandHost &host);
void EditOrderSelectSupplierClick(OrderCommandHost &host);
void EditOrderItemsClick(OrderCommandHost &host);

// "Edit Supplier Details..." of the order's Edit menu: the supplier of the
// selected order, with the right to edit orders. A cancelled order is
// refused; once the supplier was stored, the order's PDF is saved again.
void EditOrderSupplierClick(OrderCommandHost &host);

// Binds the commands above (and the status commands, orderstatuscommands.h) by their names in the command table.
void InstallOrderCreationCommands(OrderCommandHost &host);
