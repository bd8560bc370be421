#pragma once

#include "reference/orderreminders.h"

class QWidget;

// "All Order Reminders Report" of the Manage Order Reminders window: the
// reminder report of the list in the report preview over owner.
void ActivityReport(QWidget *owner, const TActivityList &activities);
