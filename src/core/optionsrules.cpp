/*
 * Holds the options dialog's rules that need no widgets. Port texts are parsed, with a question
 * offering the default when they cannot be read. A working copy of the three sending accounts
 * settles the default flag and builds the list texts, and account fields are copied from the shown
 * values with the port checked midway. A static table ties each text-label setting to its caption,
 * control and reset text. The questions go through ShowTaskMessage, so these calls must not run
 * inside an open transaction.
 */
#include "optionsrules.h"

#include "core/messages.h"

bool ParsePortText(const QString &text, int &port)
{
    bool ok = false;
    // port is written only on success. Trimming lets " 8080 " pass, and any int that toInt reads,
    // negative ones included, is accepted.
    const int value = text.trimmed().toInt(&ok);
    if (ok)
        port = value;
    return ok;
}

bool ConfirmProxyPortText(QString &text)
{
    int port = 0;
    // An empty text needs no question, and a readable one stays exactly as typed.
    if (text.isEmpty() || ParsePortText(text, port))
        return true;
    const int answer = ShowTaskMessage(TranslateText(QStringLiteral("You have entered an invalid Server Port."))
                                           + QStringLiteral("\r\n\r\n")
                                           + TranslateText(QStringLiteral("Do you wish to accept the default Port of 3128?")),
                                       IconWarning, ButtonYes | ButtonNo);
    // Yes writes the default as text, "3128", so the edit and a later ProxyPortFromText agree on
    // it.
    if (answer == mrYes) {
        text = QString::number(OptionsDefaults::ProxyPort);
        return true;
    }
    // On any answer but Yes the text is emptied, so the edit shows no port and the caller gets
    // false.
    text.clear();
    return false;
}

int ProxyPortFromText(const QString &text)
{
    int port = OptionsDefaults::ProxyPort;
    if (!ParsePortText(text, port))
        return OptionsDefaults::ProxyPort;
    return port;
}

TEmailAccountsWorkingCopy::TEmailAccountsWorkingCopy(const std::array<TEmailAccountSettings, 3> &accounts)
    : accounts_(accounts)
{
    // DefaultAccount gives 0 when no flag is set, and all flags then stay off. Otherwise later
    // flags are cleared: with accounts 2 and 3 flagged, 2 stays the default.
    if (const int n = DefaultAccount())
        MakeDefault(n);
}

void TEmailAccountsWorkingCopy::MakeDefault(int n)
{
    for (int i = 1; i <= 3; ++i)
        account(i).AccountAsDefault = (i == n);
}

int TEmailAccountsWorkingCopy::DefaultAccount() const
{
    for (int i = 1; i <= 3; ++i)
        if (account(i).AccountAsDefault)
            return i;
    return 0;
}

QStringList TEmailAccountsWorkingCopy::ItemTexts() const
{
    QStringList items;
    const int def = DefaultAccount();
    for (int i = 1; i <= 3; ++i) {
        const QString number = QString::number(i);
        // With account 2 the default and named "Office", its line reads "Account 2 - Office
        // (Default)". The number is passed as text, so both placeholders fill in one arg call.
        items << (i == def ? TranslateText("Account %1 - %2 (Default)") : TranslateText("Account %1 - %2"))
                     .arg(number, account(i).AccountName);
    }
    return items;
}

bool StoreEmailAccountFields(TEmailAccountSettings &account, const TEmailAccountSettings &shown,
                             const QString &portText)
{
    account.AccountName = shown.AccountName;
    account.AccountAsDefault = shown.AccountAsDefault;
    account.SMTPServer = shown.SMTPServer;
    int port = 0;
    // ParsePortText writes port only on success, so port keeps 0 until either a number or the
    // default 25 is settled.
    if (!ParsePortText(portText, port)) {
        if (ShowTaskMessage(TranslateText("You have entered an invalid SMTP Port.\r\n\r\nDo you wish to accept the "
                                          "default Port of 25?"),
                            IconWarning, ButtonYes | ButtonNo)
            != mrYes)
            return false;
        port = OptionsDefaults::SmtpPort;
    }
    account.SMTPPort = port;
    account.YourEmail = shown.YourEmail;
    account.UserName = shown.UserName;
    account.SMTPAuthenticate = shown.SMTPAuthenticate;
    account.SMTPAuthenticateUsername = shown.SMTPAuthenticateUsername;
    account.SMTPAuthenticatePassword = shown.SMTPAuthenticatePassword;
    return true;
}

const std::vector<TTextLabelEntry> &OptionsTextLabels()
{
    using S = TSettings;
    // Built once on the first call as a function-local static, and every call returns a reference
    // to the same vector. An entry holds page, caption, control name, a member pointer into
    // TSettings, reset button and reset text, so a dialog can reach a setting as
    // settings.*entry.field.
    static const std::vector<TTextLabelEntry> table = {
        // Text Labels, left column
        {1, "Account Number:", "txtAccountNumberLabel", &S::AccountNumberLabel, 1, "Account Number:"},
        {1, "Authorised By:", "txtAuthorisedByLabel", &S::AuthorisedByLabel, 1, "Authorised By:"},
        {1, "Customer's VAT/Tax No:", "txtVATTaxNoLabel", &S::VATTaxNoLabel, 1, "VAT/Tax Number:"},
        {1, "Delivery Address:", "txtDeliveryAddressLabel", &S::DeliveryAddressLabel, 1, "Delivery Address:"},
        {1, "Dept./Proj. Code:", "txtDepartmentCodeLabel", &S::DepartmentCodeLabel, 1, "Department Code:"},
        {1, "Description:", "txtDescriptionLabel", &S::DescriptionLabel, 1, "Description:"},
        {1, "Fax:", "txtFaxLabel", &S::FaxLabel, 1, "Fax:"},
        {1, "For the attention of:", "txtFAOLabel", &S::FAOLabel, 1, "For the attention of:"},
        {1, "Item:", "txtItemLabel", &S::ItemLabel, 1, "Item:"},
        {1, "Item Subtotal:", "txtTotalValueLabel", &S::TotalValueLabel, 1, "Net Item Subtotal:"},
        {1, "Item Total:", "txtItemTotalLabel", &S::ItemTotalLabel, 1, "Item Total:"},
        {1, "Order Date:", "txtOrderDateLabel", &S::OrderDateLabel, 1, "Order Date:"},
        {1, "Order Description:", "txtOrderDescriptionLabel", &S::OrderDescriptionLabel, 1, "Order Description:"},
        // Text Labels, right column
        {1, "Order Detail:", "txtOrderDetailLabel", &S::OrderDetailLabel, 1, "Order Detail"},
        {1, "Order Notes:", "txtOrderNotesLabel", &S::OrderNotesLabel, 1, "Order Notes:"},
        {1, "Order Total:", "txtOverallTotalLabel", &S::OverallTotalLabel, 1, "Order Total:"},
        {1, "Payment Method:", "txtPaymentMethod", &S::PaymentMethod, 1, "Payment Method:"},
        {1, "Price:", "txtValueLabel", &S::ValueLabel, 1, "Price:"},
        {1, "Purchaser:", "txtPurchaserLabel", &S::PurchaserLabel, 1, "Purchaser:"},
        {1, "Purchase Order No.:", "txtPurchaseOrderNoLabel", &S::PurchaseOrderNoLabel, 1, "Purchase Order No:"},
        {1, "Quantity:", "txtQuantityLabel", &S::QuantityLabel, 1, "Qty:"},
        {1, "Quote Request Date:", "txtQuoteRequestDateLabel", &S::QuoteRequestDateLabel, 1, "Quote Request Date:"},
        {1, "Quote Req. Descript.:", "txtQuoteDescriptionLabel", &S::QuoteDescriptionLabel, 1, "Description:"},
        {1, "Quote Req. Detail:", "txtQuoteDetailLabel", &S::QuoteDetailLabel, 1, "Detail:"},
        {1, "Quote Req. Notes:", "txtQuoteNotesLabel", &S::QuoteNotesLabel, 1, "Notes:"},
        {1, "Quote Req. Number:", "txtQuoteRequestNumberLabel", &S::QuoteRequestNumberLabel, 1, "Quote Request No:"},
        // Text Labels 2 (the first button also resets the delivery date label)
        {2, "Required Delivery Date:", "txtRequiredDeliveryDateLabel", &S::RequiredDeliveryDateLabel, 1,
         "Required Delivery Date:"},
        {2, "Supplier Number:", "txtSupplierNumberLabel", &S::SupplierNumberLabel, 2, "Supplier Number:"},
        {2, "Supplier:", "txtSupplierLabel", &S::SupplierLabel, 2, "Supplier:"},
        {2, "Tax Total:", "txtTotalTaxLabel", &S::TotalTaxLabel, 2, "Total"},
        {2, "Telephone:", "txtTelephoneLabel", &S::TelephoneLabel, 2, "Telephone:"},
        {2, "Your Tax/VAT Number:", "txtNumberLabel", &S::NumberLabel, 2, "Number:"},
    };
    return table;
}
