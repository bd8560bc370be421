#pragma once

#include "core/forms/optionspage.h"

class QLabel;
class QLineEdit;

// My Company Details: the registered name and company (shown only) and the
// address and numbers the printouts carry.
class OptionsCompanyDetailsPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsCompanyDetailsPage();

    void load(const TSettings &s) override;
    void saveBeforeSampleOrders(TSettings &s) override;

    QLabel *lblName = nullptr, *lblCompany = nullptr;
    QLineEdit *txtCompanyAddress1 = nullptr, *txtCompanyAddress2 = nullptr, *txtCompanyAddress3 = nullptr,
              *txtCompanyCity = nullptr, *txtCompanyRegion = nullptr, *txtCompanyPostcode = nullptr,
              *txtCompanyCountry = nullptr, *txtCompanyTel = nullptr, *txtCompanyFax = nullptr,
              *txtCompanyRegNo = nullptr, *txtCompanyEmail = nullptr, *txtCompanyWeb = nullptr;
};
