#include "appglobals.h"

AppGlobals &App()
{
    static AppGlobals globals;
    return globals;
}

bool ModalDialogOpen()
{
    return App().ModalDepth > 0;
}
