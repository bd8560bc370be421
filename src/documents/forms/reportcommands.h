#pragma once

class OrderCommandHost;

// Binds the listing and overview entries of the Reports menu: each takes the
// shared-database lock in its name, runs the "Setup Report" wizard over the
// main window's report order list and previews the report chosen.
void InstallReportCommands(OrderCommandHost &host);

// One of those entries, by its command name ("tbiPurchaseOrderReport").
void RunReportCommand(OrderCommandHost &host, const char *command);
