/*
 * Builds the My Company Details page. Two plain-text labels show the registered name and company,
 * followed by one line edit per row of a table. Each row ties an edit member to its object name,
 * caption, number for lineEdit and the settings string it shows. The constructor, load and
 * saveBeforeSampleOrders all walk that table in the same order. A new field therefore needs only a
 * row, its member and its setting. The two labels are filled by load but never written back.
 */
#include "core/forms/optionscompanydetailspage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

using namespace OptionsParts;

namespace {

using Page = OptionsCompanyDetailsPage;

// The edits in the order of the page, with the setting each one shows.
struct Row {
    // Pointer to the page member that receives the created edit, so one loop can create, fill and
    // read every field.
    QLineEdit *Page::*edit;
    const char *name;
    const char *caption;
    // The number given to lineEdit with the name: 28 for the address lines, 55 for e-mail and web,
    // 35 for the rest.
    int max;
    QString TSettings::*setting;
};
const Row Rows[] = {
    {&Page::txtCompanyAddress1, "txtCompanyAddress1", "Address 1:", 28, &TSettings::CompanyAddress1},
    {&Page::txtCompanyAddress2, "txtCompanyAddress2", "Address 2:", 28, &TSettings::CompanyAddress2},
    {&Page::txtCompanyAddress3, "txtCompanyAddress3", "Address 3:", 28, &TSettings::CompanyAddress3},
    {&Page::txtCompanyCity, "txtCompanyCity", "City:", 35, &TSettings::CompanyCity},
    {&Page::txtCompanyRegion, "txtCompanyRegion", "State / Region:", 35, &TSettings::CompanyRegion},
    {&Page::txtCompanyPostcode, "txtCompanyPostcode", "Postal Code / Zip:", 35, &TSettings::CompanyPostcode},
    {&Page::txtCompanyCountry, "txtCompanyCountry", "Country:", 35, &TSettings::CompanyCountry},
    {&Page::txtCompanyTel, "txtCompanyTel", "Telephone:", 35, &TSettings::CompanyTel},
    {&Page::txtCompanyFax, "txtCompanyFax", "Fax:", 35, &TSettings::CompanyFax},
    {&Page::txtCompanyEmail, "txtCompanyEmail", "E-Mail:", 55, &TSettings::CompanyEmail},
    {&Page::txtCompanyWeb, "txtCompanyWeb", "Web:", 55, &TSettings::CompanyWeb},
    {&Page::txtCompanyRegNo, "txtCompanyRegNo", "Company Registration Number:", 35, &TSettings::CompanyRegNo},
};

QLabel *shownText(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Plain text, so a name containing markup characters is shown as typed rather than read as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

OptionsCompanyDetailsPage::OptionsCompanyDetailsPage()
    : OptionsPage("tabGeneral_MyCompanyDetails", "My Company Details")
{
    auto *form = new QFormLayout;
    lblName = shownText("lblName", this);
    form->addRow(new QLabel(QStringLiteral("Name:")), lblName);
    lblCompany = shownText("lblCompany", this);
    form->addRow(new QLabel(QStringLiteral("Company")), lblCompany);
    for (const Row &r : Rows) {
        // this->*r.edit stores the new edit in the member the row names; the table's order is the
        // order of the rows on the page.
        this->*r.edit = lineEdit(r.name, r.max, this);
        addRow(form, r.caption, this->*r.edit);
    }
    form->addRow(note("Your Tax Numbers can be entered in the Taxes section."));
    formPage(this, form);
}

void OptionsCompanyDetailsPage::load(const TSettings &s)
{
    lblName->setText(s.Name);
    lblCompany->setText(s.Company);
    for (const Row &r : Rows)
        (this->*r.edit)->setText(s.*r.setting);
}

// Only the table's edits are written back; Name and Company keep whatever the settings already
// held.
void OptionsCompanyDetailsPage::saveBeforeSampleOrders(TSettings &s)
{
    for (const Row &r : Rows)
        s.*r.setting = (this->*r.edit)->text();
}
