#pragma once

#include "core/startupload.h"

#include <QStringList>
#include <memory>

class TfrmMainKavelundPurvexa;
class TdmOrders;

// The forms that live as long as the program, created in one fixed order (the
// main window first) and destroyed in reverse order.
struct LongLivedForms {
    std::unique_ptr<TfrmMainKavelundPurvexa> main;
    std::unique_ptr<TdmOrders> dmOrders;

    LongLivedForms();
    ~LongLivedForms();
    void create(const QStringList &arguments);
};
