#pragma once

#include "core/database/dmorders.h"
#include "core/startupload.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startupservices.h"

#include <QList>

// The main window with the start-up load wired to it as the program wires
// it: each load the window asks for runs with the real subsystems, and its
// outcome is listed in loads.
struct WiredStart {
    explicit WiredStart(TdmOrders &dm)
    {
        QObject::connect(&window, &TfrmMainKavelundPurvexa::startupLoadDue, &window,
                         [this, &dm] { loads << StartupLoad(window, services, dm).tmrLoadOrdersTimer(); });
    }

    TfrmMainKavelundPurvexa window;
    SubsystemStartupServices services{window};
    QList<StartupLoad::Outcome> loads;
};
