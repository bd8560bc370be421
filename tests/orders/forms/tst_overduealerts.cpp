// The overdue alerts raised after the first load: how many, their texts,
// what a click selects, and the wait for an open dialog.

#include "core/appglobals.h"
#include "core/translation.h"
#include "orders/forms/overduealerts.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The fixed clock read through the last hook; every due date addOverdue sets lies before it, so
// each added order counts as overdue.
const QDateTime Now(QDate(2026, 3, 10), QTime(9, 30));

// Each fixture owns the orders, the widget that parents the alerts, the ids the alerts select and
// the modal flag. It wires the alerts to them through five hooks: the order list by reference, a
// selector that records ids, a date formatter, a modal check and the fixed clock. Members are
// built in declaration order, so the owner and the captured members exist before the alerts are
// built.
struct Fixture {
    TOrderList orders;
    QWidget owner;
    QList<int> selected;
    bool modal = false;
    TOverdueAlerts alerts{&owner,
                          {[this]() -> TOrderList & { return orders; }, [this](int id) { selected << id; },
                           [](const QDateTime &d) { return d.toString(QStringLiteral("dd MMM yyyy")); },
                           [this] { return modal; }, [] { return Now; }}};

    // The setting lives in the shared App() object and settingOffShowsNothing turns it off, so
    // each fixture turns it on again before any test shows alerts.
    Fixture() { App().Settings.EnableOverdueOrderReminderAlerts = true; }

    // Adds count orders, or quote requests when quote is set. Their numbers and texts come from
    // the id, so two calls of one each give PO1 and then QR2.
    void addOverdue(int count, bool quote = false)
    {
        for (int i = 0; i < count; ++i) {
            auto o = std::make_unique<TOrder>();
            // Ids continue from the list size: after orders.clear() they restart at 1, so reloaded
            // records get the same keys as the ones they replace.
            o->OrderID = int(orders.size()) + 1;
            o->Quote = quote;
            o->PurchaseOrderNo = QStringLiteral("PO%1").arg(o->OrderID);
            o->QuoteNumber = QStringLiteral("QR%1").arg(o->OrderID);
            o->OrderName = QStringLiteral("Bolts");
            o->OrderDueDate = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
            orders.push_back(std::move(o));
        }
    }

    // Counts only the visible per-order alerts. The summary alert is the separate
    // OverdueOrderAlert member and is checked on its own.
    int shownOrderAlerts() const
    {
        int n = 0;
        for (const auto &a : alerts.alerts())
            n += a->isVisible();
        return n;
    }
};

} // namespace

class TstOverdueAlerts : public QObject
{
    Q_OBJECT

private slots:
    void oneAlertPerOrderUpToTen_data();
    void oneAlertPerOrderUpToTen();
    void orderAlertTexts();
    void closeButtonNamedInTheLanguage_data();
    void closeButtonNamedInTheLanguage();
    void clickSelectsTheOrderByItsKey();
    void closingClearsTheMark();
    void heldBackWhileADialogIsOpen();
    void settingOffShowsNothing();
};

// Up to ten overdue orders give one alert each. Eleven give no per-order alert and the summary
// alert instead.
void TstOverdueAlerts::oneAlertPerOrderUpToTen_data()
{
    QTest::addColumn<int>("overdue");
    QTest::addColumn<int>("orderAlerts");
    QTest::addColumn<bool>("summary");
    QTest::addRow("none") << 0 << 0 << false;
    QTest::addRow("one") << 1 << 1 << false;
    QTest::addRow("ten") << 10 << 10 << false;
    QTest::addRow("eleven") << 11 << 0 << true;
}

void TstOverdueAlerts::oneAlertPerOrderUpToTen()
{
    QFETCH(int, overdue);
    QFETCH(int, orderAlerts);
    QFETCH(bool, summary);
    Fixture f;
    f.addOverdue(overdue);
    f.alerts.ShowOverdueAlerts();
    QCOMPARE(f.shownOrderAlerts(), orderAlerts);
    QCOMPARE(f.alerts.OverdueOrderAlert->isVisible(), summary);
    if (summary) {
        // The summary's header and message carry the count, here 11.
        QCOMPARE(f.alerts.OverdueOrderAlert->header(), QStringLiteral("11 Overdue Orders."));
        QCOMPARE(f.alerts.OverdueOrderAlert->message(), QStringLiteral("You have 11 Overdue Orders."));
    }
}

// One order and then one quote request, so alerts follow list order. The header tells an order
// from a quote request and puts the due date through the fixture's formatter. The message is the
// PO or QR number, a dash and the order name.
void TstOverdueAlerts::orderAlertTexts()
{
    Fixture f;
    f.addOverdue(1);
    f.addOverdue(1, true);
    f.alerts.ShowOverdueAlerts();
    const auto &alerts = f.alerts.alerts();
    QCOMPARE(alerts.at(0)->header(), QStringLiteral("Overdue Order Reminder - 01 Mar 2026"));
    QCOMPARE(alerts.at(0)->message(), QStringLiteral("PO1 - Bolts"));
    QCOMPARE(alerts.at(1)->header(), QStringLiteral("Overdue Quote Request Reminder - 01 Mar 2026"));
    QCOMPARE(alerts.at(1)->message(), QStringLiteral("QR2 - Bolts"));
    // The alerts never take the focus and their close button is named.
    QVERIFY(alerts.at(0)->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(!alerts.at(0)->closeButton()->accessibleName().isEmpty());
    // Stacked, not on top of each other.
    QVERIFY(alerts.at(0)->geometry().bottom() != alerts.at(1)->geometry().bottom());
}

void TstOverdueAlerts::closeButtonNamedInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("close");
    QTest::addRow("German") << 8 << "Schlie\u00dfen";
    QTest::addRow("French") << 7 << "Fermer";
}

void TstOverdueAlerts::closeButtonNamedInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, close);
    // The language is set before the fixtures are built, because the alerts take their texts when
    // shown. It is set back to English before any compare, so a failed compare does not leave
    // later tests in German.
    QVERIFY(SetDictionaryLanguage(language));
    // An order's own alert, and the summary of more than ten.
    Fixture one;
    one.addOverdue(1);
    one.alerts.ShowOverdueAlerts();
    Fixture many;
    many.addOverdue(11);
    many.alerts.ShowOverdueAlerts();
    SetDictionaryLanguage(LanguageEnglish);
    QCOMPARE(one.alerts.alerts().size(), size_t(1));
    QCOMPARE(one.alerts.alerts().at(0)->closeButton()->accessibleName(), close);
    QVERIFY(many.alerts.OverdueOrderAlert->isVisible());
    QCOMPARE(many.alerts.OverdueOrderAlert->closeButton()->accessibleName(), close);
}

void TstOverdueAlerts::clickSelectsTheOrderByItsKey()
{
    Fixture f;
    f.addOverdue(1);
    f.addOverdue(1, true);
    f.alerts.ShowOverdueAlerts();
    // A reload frees the records the alerts came from; the key still finds
    // the quote request.
    f.orders.clear();
    f.addOverdue(1);
    f.addOverdue(1, true);
    // Clicking the second alert's message selects id 2 and hides that alert alone.
    QTest::mouseClick(f.alerts.alerts().at(1)->messageLabel(), Qt::LeftButton);
    QCOMPARE(f.selected, QList<int>{2});
    QVERIFY(!f.alerts.alerts().at(1)->isVisible());
    QVERIFY(f.alerts.alerts().at(0)->isVisible());
}

void TstOverdueAlerts::closingClearsTheMark()
{
    Fixture f;
    f.addOverdue(2);
    f.alerts.ShowOverdueAlerts();
    QVERIFY(f.orders[0]->OverdueAlertShown);
    // The close button clears the shown mark on its own order, leaves the other order marked and
    // selects nothing.
    QTest::mouseClick(f.alerts.alerts().at(0)->closeButton(), Qt::LeftButton);
    QVERIFY(!f.orders[0]->OverdueAlertShown);
    QVERIFY(f.orders[1]->OverdueAlertShown);
    QVERIFY(f.selected.isEmpty());
    QCOMPARE(f.shownOrderAlerts(), 1);
}

void TstOverdueAlerts::heldBackWhileADialogIsOpen()
{
    Fixture f;
    f.addOverdue(2);
    // With a dialog reported open, nothing is shown and the alerts report waiting.
    f.modal = true;
    f.alerts.ShowOverdueAlerts();
    QCOMPARE(f.shownOrderAlerts(), 0);
    QVERIFY(f.alerts.waiting());
    f.modal = false;
    // QTRY_COMPARE spins the event loop, so the held alerts appear by themselves once the modal
    // flag clears, with no second ShowOverdueAlerts call.
    QTRY_COMPARE(f.shownOrderAlerts(), 2);
    QVERIFY(!f.alerts.waiting());
}

void TstOverdueAlerts::settingOffShowsNothing()
{
    Fixture f;
    // Turned off after the fixture has turned it on. Then nothing is shown, nothing waits and no
    // order is marked.
    App().Settings.EnableOverdueOrderReminderAlerts = false;
    f.addOverdue(2);
    f.alerts.ShowOverdueAlerts();
    QCOMPARE(f.shownOrderAlerts(), 0);
    QVERIFY(!f.alerts.waiting());
    QVERIFY(!f.orders[0]->OverdueAlertShown);
}

QTEST_MAIN(TstOverdueAlerts)
#include "tst_overduealerts.moc"
