#pragma once

#include "core/database/dmorders.h"
#include "orders/orderwizard.h"

#include <QSqlDatabase>

// The order wizard's view of the reference data: suppliers, delivery
// addresses, department codes, the default currency and the purchasers, read
// through this subsystem's services.
class ReferenceOrderData : public OrderReferenceData
{
public:
    // On dbKavelund as it is at each call (the backup and restore commands
    // close and reopen it).
    ReferenceOrderData() = default;
    explicit ReferenceOrderData(const QSqlDatabase &db);

    bool readSuppliers(QList<TOrderSupplier> &suppliers) override;
    bool readSupplier(int supplierID, TOrderSupplier &supplier, bool &found) override;
    std::optional<double> supplierDiscount(int supplierID) override;
    bool readDeliveryAddresses(QList<TDeliveryChoice> &addresses) override;
    bool readDepartmentCodes(QList<TDepartmentCodeChoice> &codes) override;
    QString defaultCurrencySymbol(bool silent) override;
    int findPurchaser(const QString &name) override;

private:
    QSqlDatabase db() const;

    bool fixed_ = false;
    QSqlDatabase db_;
};

// The program's one instance, on dbKavelund.
ReferenceOrderData &ProgramReferenceData();
