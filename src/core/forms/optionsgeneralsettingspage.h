#pragma once

#include "core/forms/optionspage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// General Settings: the order PDF folder and the printouts after an order is
// saved, the delivery label and lead time, and the sample orders' box (which
// the dialog acts on itself: putting them in or out is the main window's work).
class OptionsGeneralSettingsPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsGeneralSettingsPage();

    void load(const TSettings &s) override;
    void saveBeforeSampleOrders(TSettings &s) override;
    void save(TSettings &s) override;

    // A folder chosen for the order PDFs (the end of the folder chooser).
    void purchaseOrderFolderChosen(const QString &folder);

    QCheckBox *chkAutoSaveOrderPDF = nullptr, *chkPreviewOrderPrintout = nullptr, *chkShowSampleOrders = nullptr;
    QLineEdit *txtPurchaseOrderFileDirectory = nullptr, *txtDeliveryPriceLabel = nullptr;
    QPushButton *sbtnPurchaseOrderFileDirectory = nullptr;
    QSpinBox *txtDeliveryDateLeadTime = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void browsePurchaseOrderFolder();
};
