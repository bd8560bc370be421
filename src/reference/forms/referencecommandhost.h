#pragma once

#include "core/forms/windowcommandhost.h"
#include "reference/forms/referenceformservices.h"

// What the reference windows' commands need of the main window besides the
// command table and the guard: the services of the parts above them. The
// base offers none, so a host without them leaves those buttons disabled.
class ReferenceCommandHost : public WindowCommandHost
{
public:
    virtual ReferenceFormServices &referenceServices() { return none_; }

private:
    ReferenceFormServices none_;
};
