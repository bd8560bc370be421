#pragma once

#include "core/database/dmorders.h"
#include "orders/orderitemsstep.h"

#include <QSqlDatabase>

// The items step's view of the reference data: suppliers and their products
// with the three prices, order units, delivery prices, carriers and payment
// methods, read through this subsystem's services.
class ReferenceOrderItemsData : public OrderItemsReference
{
public:
    // On dbKavelund as it is at each call (the backup and restore commands
    // close and reopen it).
    ReferenceOrderItemsData() = default;
    explicit ReferenceOrderItemsData(const QSqlDatabase &db);

    bool readCatalogue(TItemsCatalogue &catalogue) override;
    bool readProduct(int productID, TItemsProduct &product, bool &found) override;
    QString orderUnitsLabel(int productID) override;
    bool readDeliveryPrices(QList<TDeliveryPriceChoice> &prices) override;
    bool readCarriers(QList<TCarrierChoice> &carriers) override;
    bool readPaymentMethods(QList<TPaymentMethodChoice> &methods) override;
    int findCarrierID(const QString &companyName, const QString &contactName) override;

private:
    QSqlDatabase db() const;

    bool fixed_ = false;
    QSqlDatabase db_;
};

// The program's one instance, on dbKavelund.
ReferenceOrderItemsData &ProgramOrderItemsData();
