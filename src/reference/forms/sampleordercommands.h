#pragma once

class WindowCommandHost;

// Inserts the sample orders when they are absent and removes them when they
// are present, as one guarded command ("Sample Orders"); the window then
// shows the orders as stored and refills its financials.
void ToggleSampleOrders(WindowCommandHost &host);

// Binds the "View Sample Orders" button and gives the options dialog its
// sample-orders check box.
void InstallSampleOrderCommands(WindowCommandHost &host);
