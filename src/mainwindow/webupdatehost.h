#pragma once

#include "exchange/forms/webupdate.h"

class WindowCommandHost;

// What installing a downloaded update asks of the program: the day's
// automatic database backup (under the shared-database lock) and the program
// backup of the data and settings files, then the end of the program.
class ProgramWebUpdateHost : public WebUpdateHost
{
public:
    explicit ProgramWebUpdateHost(WindowCommandHost &host);

    void createUpdateBackups() override;
    void endProgram() override;

private:
    WindowCommandHost &host_;
};
