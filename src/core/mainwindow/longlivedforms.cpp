#include "longlivedforms.h"

#include "mainwindow.h"

LongLivedForms::LongLivedForms() = default;

LongLivedForms::~LongLivedForms()
{
    main.reset();
}

void LongLivedForms::create()
{
    // The order matters: the main window's creation runs before the data
    // module exists, so it must not touch the database.
    main = std::make_unique<TfrmMainKavelundPurvexa>();
}
