#pragma once

#include "core/forms/optionspage.h"

class QLineEdit;

// Update Email Subjects: the texts of the e-mails that cancel, chase or
// restore an order or quote request.
class OptionsUpdateSubjectsPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsUpdateSubjectsPage();

    void load(const TSettings &s) override;
    void save(TSettings &s) override;

    QLineEdit *txtSupplierEmail[3] = {}, *txtSupplierQuoteEmail[3] = {};
    QLineEdit *txtEmailOrderUpdateRequestLabel = nullptr, *txtEmailQuoteUpdateRequestLabel = nullptr;
};
