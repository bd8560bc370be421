#pragma once

class OrderCommandHost;

// Inserts the sample orders when they are absent and removes them when they
// are present, as one guarded command ("Sample Orders"); the window then
// shows the orders as stored and refills its financials.
void ToggleSampleOrders(OrderCommandHost &host);

// Binds the "View Sample Orders" button. Each sample order gets its PDF copy
// through the host's documents.
void InstallSampleOrderCommands(OrderCommandHost &host);
