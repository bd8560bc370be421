#pragma once

#include <memory>

class TfrmMainKavelundPurvexa;

// The forms that live as long as the program, created in one fixed order (the
// main window first) and destroyed in reverse order.
struct LongLivedForms {
    std::unique_ptr<TfrmMainKavelundPurvexa> main;

    LongLivedForms();
    ~LongLivedForms();
    void create();
};
