// The order wizard's items step over a large catalogue: generates many
// suppliers with their products and times opening the step (reading the
// catalogue and filling both product trees, the lists and the totals),
// refreshing the product trees (as after Manage Products) and one
// keystroke of the product search on the all-suppliers page, several
// rounds each.
//
//   QT_QPA_PLATFORM=offscreen ./bench_wizarditems [suppliers] [products] [rounds]

#include "benchcatalogue.h"
#include "benchsupport.h"
#include "core/appglobals.h"
#include "core/database/query.h"
#include "orders/forms/wizarditems.h"
#include "orders/orderitemsdata.h"
#include "orders/orderreferencedata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The same arguments as the supplier bench: suppliers, products and rounds, each with a floor
    // and a default.
    const int suppliers = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int products = argc > 2 ? std::max(0, atoi(argv[2])) : 20000;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    BenchDatabase db;
    if (!db.open()) {
        out << "cannot make the database: " << db.error << Qt::endl;
        return 1;
    }
    QElapsedTimer t;
    t.start();
    if (!BenchCatalogue::generate(suppliers, products)) {
        out << "cannot fill the database" << Qt::endl;
        return 1;
    }
    const QSqlDatabase conn = TdmOrders::dbKavelund();
    // Beside the catalogue: two delivery prices in $, one default carrier and one default payment
    // method, written after generate has committed.
    Query(conn, QStringLiteral("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, "
                               "DeliveryPriceCurrency) values (12, 'Courier', '$'), (30, 'Air', '$')"))
        .exec();
    Query(conn, QStringLiteral("insert into Carriers (CompanyName, ContactName, CarrierDefault) values "
                               "('Fast Freight', 'Kim', 1)"))
        .exec();
    Query(conn, QStringLiteral("insert into PaymentMethod (PaymentMethodDescription, PaymentMethodDefault) values "
                               "('Invoice', 1)"))
        .exec();
    // The time printed covers these inserts as well as the generation.
    out << "generated " << suppliers << " suppliers and " << products << " products in " << t.elapsed() << " ms"
        << Qt::endl;

    // Decimal places and the tax name are set before the wizard and the dialogs are made.
    App().Settings.ProductPriceDP = 3;
    App().Settings.TaxDP = 2;
    App().Settings.TotalsDP = 2;
    App().Settings.TaxRate1Name = QStringLiteral("VAT");
    ReferenceOrderItemsData data;
    TOrderWizard wizard(ProgramReferenceData(), conn);
    TOrderSupplier supplier;
    bool found = false;
    ProgramReferenceData().readSupplier(1, supplier, found);
    ApplySupplierToOrder(supplier, wizard.order());
    // The order's currency matches the $ that every generated product is priced in.
    wizard.order().OrderCurrency = QStringLiteral("$");

    std::vector<double> catalogueRead, opening, firstPaint, refresh, keystroke, cleared;
    int productRows = 0;
    for (int r = 0; r < rounds; ++r) {
        {
            // The catalogue lives only in this block, so only the read is timed and its memory is
            // freed before the dialog is built.
            TItemsCatalogue catalogue;
            t.restart();
            data.readCatalogue(catalogue);
            catalogueRead.push_back(ms(t));
        }
        // A fresh dialog each round, built before the timer, so the opening time covers show
        // alone.
        TfrmAddASubItem dialog(nullptr, wizard, WizardModes(), data);
        dialog.resize(1180, 780);
        t.restart();
        dialog.show();
        opening.push_back(ms(t));
        app.processEvents();
        dialog.pgcProducts->setCurrentIndex(1);
        t.restart();
        dialog.treeAllSuppliersProductsList->viewport()->repaint();
        firstPaint.push_back(ms(t));
        // With BENCH_DETAIL set, the last round also times clearing the tree, so that round's
        // refresh starts from an empty tree.
        if (qEnvironmentVariableIsSet("BENCH_DETAIL") && r == rounds - 1) {
            t.restart();
            dialog.treeAllSuppliersProductsList->clear();
            out << "  clearing the all-suppliers tree " << ms(t) << " ms" << Qt::endl;
        }
        t.restart();
        // Times RefreshProductTrees on the dialog that is already filled.
        dialog.RefreshProductTrees();
        refresh.push_back(ms(t));
        // Counts the children of every top-level item after the refresh; it is reset each round,
        // so the last round's count is printed.
        productRows = 0;
        for (int s = 0; s < dialog.treeAllSuppliersProductsList->topLevelItemCount(); ++s)
            productRows += dialog.treeAllSuppliersProductsList->topLevelItem(s)->childCount();
        // Typing "Hex n" one key at a time, then emptying the box.
        QString typed;
        // Five keystrokes a round: H, He, Hex, Hex with a space, then Hex n, each followed by one
        // search.
        for (QChar c : QStringLiteral("Hex n")) {
            typed += c;
            dialog.txtAlternateSupplierProductSearch->setText(typed);
            t.restart();
            dialog.ProductSearch(1);
            // The search alone is read here; t keeps running, so the keystroke figure includes the
            // repaint too.
            const double searched = ms(t);
            dialog.treeAllSuppliersProductsList->viewport()->repaint();
            keystroke.push_back(ms(t));
            if (qEnvironmentVariableIsSet("BENCH_DETAIL"))
                out << "  '" << typed << "': search " << searched << " ms, with the repaint " << keystroke.back()
                    << " ms" << Qt::endl;
        }
        // Emptying the box and searching again times the return to the full tree.
        dialog.txtAlternateSupplierProductSearch->clear();
        t.restart();
        dialog.ProductSearch(1);
        dialog.treeAllSuppliersProductsList->viewport()->repaint();
        cleared.push_back(ms(t));
        dialog.close();
    }

    out << "suppliers: " << suppliers << ", product rows in the all-suppliers tree: " << productRows
        << ", rounds: " << rounds << Qt::endl;
    out << "median catalogue read                     " << median(catalogueRead) << " ms" << Qt::endl;
    out << "median opening step 2 (both trees filled) " << median(opening) << " ms" << Qt::endl;
    out << "median first paint of the all-suppliers tree " << median(firstPaint) << " ms" << Qt::endl;
    out << "median RefreshProductTrees                " << median(refresh) << " ms" << Qt::endl;
    out << "median search keystroke                   " << median(keystroke) << " ms" << Qt::endl;
    // The slowest single keystroke over all rounds and all five prefixes.
    out << "slowest search keystroke                  " << *std::max_element(keystroke.begin(), keystroke.end())
        << " ms" << Qt::endl;
    out << "median search cleared (all shown)         " << median(cleared) << " ms" << Qt::endl;
    MessageService::install(nullptr);
    return 0;
}
