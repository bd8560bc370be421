#pragma once

#include "core/forms/optionspage.h"

class QLineEdit;

// Main Email Subjects: the texts a new order's and quote request's e-mail
// subject is made of.
class OptionsMainSubjectsPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsMainSubjectsPage();

    void load(const TSettings &s) override;
    void save(TSettings &s) override;

    QLineEdit *txtEmailPurchaseOrderLabel = nullptr, *txtEmailAccountNumberLabel = nullptr,
              *txtEmailQuoteRequestLabel = nullptr, *txtEmailQuoteAccountNumberLabel = nullptr;
};
