// The items step's reference data on a real database file: the catalogue
// without hidden products, a product's order unit (the default unit for a
// missing product), delivery prices by price, carriers by company and
// payment methods with their defaults, and a failed read reported as such.

#include "core/database/query.h"
#include "orders/orderitemsdata.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QTest>

// Each test gets a fresh copy of the sample database from init, and cleanup drops it, so rows
// changed with DbRows::exec in one test never reach the next.
class TstOrderItemsData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void catalogueLeavesHiddenProductsOut();
    void productWithItsThreePrices();
    void orderUnitOfAProduct();
    void deliveryCarrierAndPaymentLists();
    void failedReadIsReported();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    RecordingMessageService messages_;
    ReferenceOrderItemsData data_;
};

void TstOrderItemsData::init()
{
    // QVERIFY2 stops the test with the database's own error text when the copy could not be made.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
}

void TstOrderItemsData::cleanup()
{
    db_.reset();
}

void TstOrderItemsData::catalogueLeavesHiddenProductsOut()
{
    TItemsCatalogue c;
    // The descriptions are compared as a whole, ordered list, so the test checks the order as well
    // as leaving out hidden products such as product 5.
    QVERIFY(data_.readCatalogue(c));
    QCOMPARE(c.suppliers.size(), TestDb::Sample::SupplierCount);
    QCOMPARE(c.suppliers[0].CompanyName, QStringLiteral("Alder Components Ltd"));
    QStringList descriptions;
    for (const TItemsProduct &p : c.products)
        descriptions << p.Description;
    QCOMPARE(descriptions, (QStringList{"Copier paper A4", "Hex bolts M6", "Steel cable", "Washers M6"}));
}

void TstOrderItemsData::productWithItsThreePrices()
{
    // Level 2 gets price 0 and an empty label so it is not offered, while level 3 has a price, so
    // it is.
    DbRows::exec(QStringLiteral("update Products set Price = 4.5, Price2 = 0, PriceLabel2 = '', Price3 = 25, "
                                "PriceCurrency1 = '£', PriceCurrency3 = '€', PriceLabel3 = 'Bulk' where ProductID = 1"));
    TItemsProduct p;
    bool found = false;
    // The return value reports whether the read worked, and found reports whether the product
    // exists. The two are separate results.
    QVERIFY(data_.readProduct(1, p, found));
    QVERIFY(found);
    QCOMPARE(p.Price, (std::array<double, 3>{4.5, 0.0, 25.0}));
    QCOMPARE(p.PriceCurrency[2], QStringLiteral("€"));
    QCOMPARE(p.PriceLabel[2], QStringLiteral("Bulk"));
    QVERIFY(PriceLevelOffered(p, 1));
    QVERIFY(!PriceLevelOffered(p, 2));
    QVERIFY(PriceLevelOffered(p, 3));
    // A hidden product can still be read for a line that has it.
    QVERIFY(data_.readProduct(5, p, found));
    QVERIFY(found);
    // An unknown ID is still a successful read, and only found turns false.
    QVERIFY(data_.readProduct(999, p, found));
    QVERIFY(!found);
}

void TstOrderItemsData::orderUnitOfAProduct()
{
    QCOMPARE(data_.orderUnitsLabel(3), QStringLiteral("Metres"));
    QCOMPARE(data_.orderUnitsLabel(1), QStringLiteral("unit(s)"));
    // No such product: the default unit.
    QCOMPARE(data_.orderUnitsLabel(999), QStringLiteral("unit(s)"));
    // A unit ID with no matching unit row gives an empty label, not the default that a missing
    // product gets.
    DbRows::exec(QStringLiteral("update Products set OrderUnitsID = 77 where ProductID = 2"));
    QCOMPARE(data_.orderUnitsLabel(2), QString());
}

void TstOrderItemsData::deliveryCarrierAndPaymentLists()
{
    // The sample has no delivery prices, so only these two come back. Courier is first although
    // inserted second, because the list is ordered by price.
    DbRows::exec(QStringLiteral("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, "
                                "DeliveryPriceCurrency) values (30, 'Air', '$'), (12.5, 'Courier', '£')"));
    // The repeated Slow Boat row tests that duplicates collapse. Fast Freight coming first shows
    // ordering by company name, and the kept Slow Boat row keeps its default flag.
    DbRows::exec(QStringLiteral("insert into Carriers (CompanyName, ContactName, CarrierDefault) values "
                                "('Slow Boat', 'Lee', 1), ('Fast Freight', 'Kim', 0), ('Slow Boat', 'Lee', 1)"));
    // Cash comes first although inserted second, so methods are listed by description.
    DbRows::exec(QStringLiteral("insert into PaymentMethod (PaymentMethodDescription, PaymentMethodDefault) values "
                                "('Invoice', 1), ('Cash', 0)"));
    QList<TDeliveryPriceChoice> prices;
    QVERIFY(data_.readDeliveryPrices(prices));
    QCOMPARE(prices.size(), 2);
    QCOMPARE(prices[0].Description, QStringLiteral("Courier"));
    QCOMPARE(prices[0].Price, 12.5);
    QCOMPARE(prices[0].Currency, QStringLiteral("£"));
    QList<TCarrierChoice> carriers;
    QVERIFY(data_.readCarriers(carriers));
    QCOMPARE(carriers.size(), 2); // the same carrier twice is listed once
    QCOMPARE(carriers[0].CompanyName, QStringLiteral("Fast Freight"));
    QVERIFY(carriers[1].IsDefault);
    QVERIFY(data_.findCarrierID(QStringLiteral("Slow Boat"), QStringLiteral("Lee")) > 0);
    // An unknown company gives -1 rather than 0.
    QCOMPARE(data_.findCarrierID(QStringLiteral("Nobody"), QString()), -1);
    QList<TPaymentMethodChoice> methods;
    QVERIFY(data_.readPaymentMethods(methods));
    QCOMPARE(methods.size(), 2);
    QCOMPARE(methods[0].Description, QStringLiteral("Cash"));
    QVERIFY(methods[1].IsDefault);
    QVERIFY(methods[1].PaymentMethodID > 0);
}

void TstOrderItemsData::failedReadIsReported()
{
    // Without the table the query fails. readCatalogue then returns false and leaves no partial
    // product list behind.
    DbRows::exec(QStringLiteral("drop table Products"));
    TItemsCatalogue c;
    QVERIFY(!data_.readCatalogue(c));
    QVERIFY(c.products.isEmpty());
}

QTEST_GUILESS_MAIN(TstOrderItemsData)
#include "tst_orderitemsdata.moc"
