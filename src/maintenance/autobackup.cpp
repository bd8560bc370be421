#include "autobackup.h"

void CreateAutoBackup()
{
}

void CreateLocalAutoBackup()
{
}
