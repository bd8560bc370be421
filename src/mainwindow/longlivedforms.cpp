#include "longlivedforms.h"

#include "mainwindow.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "startupservices.h"

LongLivedForms::LongLivedForms() = default;

LongLivedForms::~LongLivedForms()
{
    dmOrders.reset();
    main.reset();
}

void LongLivedForms::create(const QStringList &arguments)
{
    // The order matters: the main window's creation runs before the data
    // module exists, so it must not touch the database.
    main = std::make_unique<TfrmMainKavelundPurvexa>(nullptr, arguments);
    dmOrders = std::make_unique<TdmOrders>();
    QObject::connect(main.get(), &TfrmMainKavelundPurvexa::startupLoadDue, main.get(), [this] {
        SubsystemStartupServices services(*main, [this](const QString &text) { main->showLoadingStatus(text); });
        StartupLoad(*main, services, *dmOrders).tmrLoadOrdersTimer();
    });
}
