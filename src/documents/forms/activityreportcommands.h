#pragma once

// Gives the Manage Order Reminders window its "All Order Reminders Report":
// the reminder report in the report preview.
void InstallActivityReport();
