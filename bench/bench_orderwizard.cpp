// Step 1 of the order wizard with a large supplier list: generates suppliers
// with addresses, then times opening the step (reading the suppliers,
// delivery addresses and department codes, filling the list, first paint)
// and one fast-find keystroke (filtering the list and repainting it),
// several rounds each.
//
//   QT_QPA_PLATFORM=offscreen ./bench_orderwizard [suppliers] [rounds]
//
// With BENCH_SHOT=file.png it also saves a picture of the step.

#include "benchsupport.h"
#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/wizarddriver.h"
#include "orders/orderreferencedata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

// Converts the timer's nanoseconds to fractional milliseconds, so sub-millisecond keystrokes still
// register; for example, 1,500,000 ns gives 1.5.
double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Eighteen words make up the supplier names and cities, and generate hard-codes the counts 18 and
// 17 against this array.
const char *const Words[] = {"Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Ginkgo", "Hazel", "Ironwood",
                             "Juniper", "Larch", "Maple", "Oak", "Pine", "Rowan", "Spruce", "Willow", "Yew"};

// Every insert runs inside one transaction on the orders database, and the function returns false
// at the first statement that fails.
bool generate(int suppliers)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    TransactionScope tx(db);
    Query q(db, QStringLiteral("insert into Customers (CompanyName, AccountNumber, SalesContact, EmailAddress, "
                               "Address1, City, PostalCode, Country, Discount) values (:n, :a, :c, :e, :a1, :city, "
                               ":pc, 'United Kingdom', :d)"));
    for (int i = 0; i < suppliers; ++i) {
        // The first word is i%18 and the second is (i/18)%18, so i=19 gives "Birch Birch Supplies
        // 19". The trailing index keeps every name distinct.
        const QString name = QStringLiteral("%1 %2 Supplies %3")
                                 .arg(QLatin1String(Words[i % 18]), QLatin1String(Words[(i / 18) % 18]))
                                 .arg(i);
        // One prepared query is rebound and run for each row. When i%5 is 0 the supplier gets an
        // empty contact. The city cycles by i%17, out of step with the name, postal codes repeat
        // every 99, and discounts run from 0 to 9.
        q.bind(QStringLiteral(":n"), name)
            .bind(QStringLiteral(":a"), QStringLiteral("AC-%1").arg(i))
            .bind(QStringLiteral(":c"), i % 5 ? QStringLiteral("Contact %1").arg(i) : QString())
            .bind(QStringLiteral(":e"), QStringLiteral("sales%1@example.com").arg(i))
            .bind(QStringLiteral(":a1"), QStringLiteral("%1 High Street").arg(i))
            .bind(QStringLiteral(":city"), QLatin1String(Words[i % 17]) + QStringLiteral("ton"))
            .bind(QStringLiteral(":pc"), QStringLiteral("AB%1 1CD").arg(i % 99))
            .bind(QStringLiteral(":d"), double(i % 10));
        if (!q.exec())
            return false;
    }
    // These are the reference rows that step 1 reads alongside the suppliers, with one row of each
    // kind flagged as the default.
    Query a(db, QStringLiteral("insert into ShippingAddresses (CompanyName, Address1, City, ShippingDefault) values "
                               "('Head Office', '1 High St', 'Leeds', 1), ('Depot', 'Unit 4', 'York', 0)"));
    Query c(db, QStringLiteral("insert into DepartmentCode (DepartmentCode, DepartmentCodeDefault) values "
                               "('ADMIN', 1), ('SITE-7', 0)"));
    Query cur(db, QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 1)"));
    // Short-circuit order means the commit runs only when the three reference inserts also
    // succeeded.
    return a.exec() && c.exec() && cur.exec() && tx.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Each argument is clamped to at least 1, so a non-numeric argument (atoi gives 0) becomes 1.
    // The defaults are 2000 suppliers and 5 rounds.
    const int suppliers = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    BenchDatabase db;
    if (!db.open()) {
        out << "cannot make the database: " << db.error << Qt::endl;
        return 1;
    }
    BenchDatabase::writeQuietProfile();
    QElapsedTimer t;
    t.start();
    if (!generate(suppliers)) {
        out << "cannot fill the database" << Qt::endl;
        return 1;
    }
    out << "generated " << suppliers << " suppliers in " << t.elapsed() << " ms" << Qt::endl;

    ReferenceOrderData data;
    std::vector<double> opening, narrowing, widening, cleared;
    for (int r = 0; r < rounds; ++r) {
        // A new wizard and form are made each round, so every opening time includes reading the
        // data and filling the list from scratch. The inner scope destroys the form before the
        // next round starts.
        TOrderWizard wizard(data, TdmOrders::dbKavelund());
        t.restart();
        {
            TfrmMainAddAnOrder form(nullptr, wizard);
            form.resize(920, 640);
            form.show();
            // Processing events lets the show and first paint happen, so the opening time includes
            // them.
            app.processEvents();
            opening.push_back(ms(t));
            // The picture is saved in the first round only.
            if (r == 0 && qEnvironmentVariableIsSet("BENCH_SHOT"))
                form.grab().save(qEnvironmentVariable("BENCH_SHOT"));
            // The list must hold exactly the generated suppliers, otherwise the timings would
            // measure the wrong amount of data and the run exits with 1.
            if (form.treeContactList->topLevelItemCount() != suppliers) {
                out << "the list holds " << form.treeContactList->topLevelItemCount() << " suppliers" << Qt::endl;
                return 1;
            }
            // One keystroke each: the list is filtered and painted again.
            auto key = [&](const QString &text, std::vector<double> &into) {
                t.restart();
                form.txtSupplierSearch->setText(text);
                // Repainting synchronously makes the time cover drawing as well as filtering.
                form.treeContactList->repaint();
                app.processEvents();
                into.push_back(ms(t));
            };
            // Three texts narrow the list, then "elm" widens it from "elm b", and the empty text
            // shows everything again. Narrowing therefore collects three samples per round.
            key(QStringLiteral("e"), narrowing);
            key(QStringLiteral("el"), narrowing);
            key(QStringLiteral("elm b"), narrowing);
            key(QStringLiteral("elm"), widening);
            key(QString(), cleared);
            form.hide();
        }
    }
    // The targets are only printed and never checked, so the exit code is 0 whatever the medians
    // are.
    out << "step 1 opening (" << suppliers << " suppliers), median of " << rounds << ": " << median(opening)
        << " ms (target 300 ms)" << Qt::endl;
    out << "fast-find keystroke, narrowing: " << median(narrowing) << " ms (target 50 ms)" << Qt::endl;
    out << "fast-find keystroke, widening: " << median(widening) << " ms" << Qt::endl;
    out << "fast-find keystroke, cleared (all shown again): " << median(cleared) << " ms" << Qt::endl;
    return 0;
}
