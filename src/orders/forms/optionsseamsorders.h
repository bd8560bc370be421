#pragma once

class WindowCommandHost;

// Gives the options dialog the progress-chart template manager.
void InstallOrderOptionsSeams(WindowCommandHost &host);
