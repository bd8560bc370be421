// The Suppliers tab's pane on a real database file: the list's order and
// the tab caption, the details that follow the selection, the search, the
// jump to a first letter with its beep, and the e-mail and web-site fields
// opening only what they should.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "reference/forms/supplierpane.h"
#include "reference/suppliernamemodel.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/forms/fakereferencehost.h"
#include "support/forms/labelledinputs.h"
#include "support/openedurls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QAbstractItemModelTester>
#include <QTest>

namespace {

using namespace DbRows;

// The rows the list shows.
QStringList listed(const TSupplierPane &pane)
{
    QStringList out;
    const QAbstractItemModel *rows = pane.treeContactList->model();
    for (int i = 0; i < rows->rowCount(); ++i)
        out << rows->index(i, 0).data().toString();
    return out;
}

QModelIndex shownRow(const TSupplierPane &pane, int row)
{
    return pane.treeContactList->model()->index(row, 0);
}

QString currentText(const TSupplierPane &pane)
{
    return pane.treeContactList->currentIndex().data().toString();
}

} // namespace

class TstSupplierPane : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsEverySupplierByCompany();
    void namesReadBesideTheOrders_data();
    void namesReadBesideTheOrders();
    void captionCountsTheSuppliers();
    void detailsFollowTheSelection();
    void orderSelectionSelectsItsSupplier();
    void selectedRowStaysInSight_data();
    void selectedRowStaysInSight();
    void supplierDeletedMeanwhileIsReported();
    void searchHidesOthers_data();
    void searchHidesOthers();
    void searchClearsAHiddenSelection();
    void firstLetterJumps_data();
    void firstLetterJumps();
    void emailAndWebSiteFields_data();
    void emailAndWebSiteFields();
    void everyInputIsLabelled();
    void rowsPassTheModelTester();

private:
    std::unique_ptr<CommandFixtureOf<FakeReferenceHost>> f_;
    std::unique_ptr<TSupplierPane> pane_;
    // Stands in for the desktop's browser and mail client.
    std::unique_ptr<OpenedUrls> urls_;
};

void TstSupplierPane::init()
{
    f_ = std::make_unique<CommandFixtureOf<FakeReferenceHost>>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    App().ModalDepth = 0;
    exec("insert into Customers (SupplierID, CompanyName, SalesContact, Address1, City, PostalCode, Country, "
         "EmailAddress, AccountNumber, WorkPhone, FaxNumber, WebSite) values "
         "(1, 'Cedar Tools', 'Cy', '', 'Leeds', '', 'UK', '', '', '', '', ''), "
         "(2, 'alder Components', 'Anna Birch', '1 Mill Lane', 'Ghent', '9000', 'Belgium', "
         "'anna@alder.example', 'ACC-1', '555 1234', '555 9999', 'www.alder.example'), "
         "(3, '', 'Nobody', '', '', '', '', '', '', '', '', ''), "
         "(4, 'Birch Office', 'Bea', '', '', '', '', 'a&b?cc=x@evil.example', '', '', '', 'javascript:alert(1)')");
    pane_ = std::make_unique<TSupplierPane>(f_->host, nullptr);
    pane_->resize(300, 600);
    pane_->show();
    urls_ = std::make_unique<OpenedUrls>(QStringList{"http", "https", "mailto", "file", "javascript"});
}

void TstSupplierPane::cleanup()
{
    urls_.reset();
    pane_.reset();
    f_.reset();
}

void TstSupplierPane::listsEverySupplierByCompany()
{
    // Hidden until the first fill.
    QVERIFY(!pane_->panSupplierList->isVisible());
    QVERIFY(!pane_->panSupplierInfo->isVisible());
    pane_->FillSupplierList();
    QVERIFY(pane_->panSupplierList->isVisible());
    QVERIFY(pane_->panSupplierInfo->isVisible());
    // By company name without regard to case; no name sorts first.
    QCOMPARE(listed(*pane_), (QStringList{"(No Company Name Entered)", "alder Components", "Birch Office", "Cedar Tools"}));
    QCOMPARE(shownRow(*pane_, 1).data(Qt::UserRole).toInt(), 2);
    // The first supplier's details show, though it is not selected.
    QCOMPARE(pane_->selectedSupplierID(), 0);
    QCOMPARE(pane_->txtListSalesContact->text(), QStringLiteral("Nobody"));

    // A fill shows everything again and empties the search.
    pane_->txtSupplierSearch->setText("cedar");
    QCOMPARE(listed(*pane_).size(), 1);
    exec("insert into Customers (CompanyName) values ('Elm')");
    pane_->FillSupplierList();
    QCOMPARE(pane_->txtSupplierSearch->text(), QString());
    QCOMPARE(listed(*pane_).size(), 5);
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstSupplierPane::namesReadBesideTheOrders_data()
{
    QTest::addColumn<int>("readsAhead");
    QTest::addColumn<bool>("inTransaction");
    QTest::addRow("read when filled") << 0 << false;
    QTest::addRow("read beside") << 1 << false;
    // The first read is dropped while it may still be reading.
    QTest::addRow("begun twice") << 2 << false;
    // A connection of its own would not see what the open transaction
    // wrote: the names are read on the list's own when it is filled.
    QTest::addRow("inside a transaction") << 1 << true;
}

// The window begins reading the names as it begins loading its orders, on a
// connection of its own, and fills the list once the orders are in: the list
// holds what a read on the window's connection gives, names that take two
// places in a text (beyond the Basic Multilingual Plane), a name twice, no
// name, and the rows an open transaction wrote.
void TstSupplierPane::namesReadBesideTheOrders()
{
    QFETCH(int, readsAhead);
    QFETCH(bool, inTransaction);
    exec("insert into Customers (SupplierID, CompanyName, SalesContact) values "
         "(5, '\U0001D504\U0001D51F Works \U0001F600', ''), (6, 'Cedar Tools', ''), (7, NULL, 'Nell'), "
         "(8, 'Éclair Bakers', '')");
    pane_->FillSupplierList();
    pane_->txtSupplierSearch->setText("cedar");
    pane_->treeContactList->setCurrentIndex(shownRow(*pane_, 1));
    QTRY_COMPARE(pane_->txtListCompany->text(), QStringLiteral("Cedar Tools"));
    if (inTransaction)
        QVERIFY(db().transaction());
    exec("insert into Customers (SupplierID, CompanyName) values (9, 'Alder Components')");
    for (int i = 0; i < readsAhead; ++i)
        pane_->ReadSupplierListAhead();
    if (readsAhead > 0) {
        // The names shown went, and the details with them.
        QCOMPARE(listed(*pane_), QStringList());
        QCOMPARE(pane_->txtListCompany->text(), QString());
    }
    pane_->FillSupplierList();
    if (inTransaction)
        QVERIFY(db().rollback());
    const QString none = QStringLiteral("(No Company Name Entered)");
    QStringList expected{none, none, "alder Components", "Alder Components", "Birch Office", "Cedar Tools",
                         "Cedar Tools", "Éclair Bakers", "\U0001D504\U0001D51F Works \U0001F600"};
    QCOMPARE(listed(*pane_), expected);
    QList<int> ids;
    for (int i = 0; i < expected.size(); ++i)
        ids << shownRow(*pane_, i).data(SupplierNameModel::SupplierIDRole).toInt();
    QCOMPARE(ids, (QList<int>{7, 3, 2, 9, 4, 1, 6, 8, 5}));
    QCOMPARE(shownRow(*pane_, 8).data(SupplierNameModel::CompanyNameRole).toString(), expected.last());
    QCOMPARE(pane_->tabCaption(), QStringLiteral("Suppliers (9)"));
    QCOMPARE(pane_->txtSupplierSearch->text(), QString());
    QCOMPARE(pane_->txtListSalesContact->text(), QStringLiteral("Nell"));
    // The search and the jump work on the names read.
    pane_->txtSupplierSearch->setText("works");
    QCOMPARE(listed(*pane_), QStringList{expected.last()});
    pane_->txtSupplierSearch->clear();
    pane_->jumpToLetter(QChar(u'é'));
    QCOMPARE(currentText(*pane_), QStringLiteral("Éclair Bakers"));
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstSupplierPane::captionCountsTheSuppliers()
{
    QSignalSpy captions(pane_.get(), &TSupplierPane::captionChanged);
    pane_->FillSupplierList();
    QCOMPARE(captions.last().first().toString(), QStringLiteral("Suppliers (4)"));
    // A search hides suppliers but does not change the count.
    pane_->txtSupplierSearch->setText("birch");
    pane_->LayoutSupplierPane();
    QCOMPARE(captions.last().first().toString(), QStringLiteral("Suppliers (4)"));
    exec("delete from Customers");
    pane_->FillSupplierList();
    QCOMPARE(captions.last().first().toString(), QStringLiteral("Suppliers"));
    QCOMPARE(pane_->tabCaption(), QStringLiteral("Suppliers"));
    QCOMPARE(pane_->txtListCompany->text(), QString());
}

void TstSupplierPane::detailsFollowTheSelection()
{
    pane_->FillSupplierList();
    pane_->treeContactList->setCurrentIndex(shownRow(*pane_, 1));
    QTRY_COMPARE(pane_->txtListCompany->text(), QStringLiteral("alder Components"));
    QCOMPARE(pane_->txtListSalesContact->text(), QStringLiteral("Anna Birch"));
    QCOMPARE(pane_->memListAddress->text(), QStringLiteral("1 Mill Lane, Ghent, 9000, Belgium"));
    QCOMPARE(pane_->memListAddress->toolTip(), pane_->memListAddress->text());
    QCOMPARE(pane_->txtListEmailAddress->text(), QStringLiteral("anna@alder.example"));
    QCOMPARE(pane_->txtListWebsite->text(), QStringLiteral("www.alder.example"));
    QCOMPARE(pane_->txtListAccountNumber->text(), QStringLiteral("ACC-1"));
    QCOMPARE(pane_->txtWorkPhoneNumber->text(), QStringLiteral("555 1234"));
    QCOMPARE(pane_->txtWorkFaxNumber->text(), QStringLiteral("555 9999"));
    QCOMPARE(pane_->lblListTelLabel->text(), QStringLiteral("Tel"));
    QCOMPARE(pane_->lblListFaxLabel->text(), QStringLiteral("Fax"));
    QCOMPARE(pane_->selectedSupplierID(), 2);
    // The poll the reload check stopped runs again.
    QVERIFY(f_->host.pollRunning);

    pane_->treeContactList->clearSelection();
    QTRY_COMPARE(pane_->txtListCompany->text(), QString());
    QCOMPARE(pane_->lblListTelLabel->text(), QString());
    QCOMPARE(pane_->txtListEmailAddress->text(), QString());
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstSupplierPane::orderSelectionSelectsItsSupplier()
{
    pane_->FillSupplierList();
    pane_->selectSupplier(4);
    QCOMPARE(pane_->selectedSupplierID(), 4);
    QCOMPARE(currentText(*pane_), QStringLiteral("Birch Office"));
    // At once: the order's panels follow in the same step.
    QCOMPARE(pane_->txtListCompany->text(), QStringLiteral("Birch Office"));
    // The text "&" of the address stays on its button.
    QCOMPARE(pane_->txtListEmailAddress->text(), QStringLiteral("a&&b?cc=x@evil.example"));
    // A supplier that is not listed changes nothing.
    pane_->selectSupplier(77);
    QCOMPARE(pane_->selectedSupplierID(), 4);
    // Nor does a selection change queued by either call.
    QCoreApplication::sendPostedEvents();
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstSupplierPane::selectedRowStaysInSight_data()
{
    QTest::addColumn<bool>("byOrder"); // selected for the order, or by the user's click
    QTest::addRow("the selected order's supplier") << true;
    QTest::addRow("clicked by the user") << false;
}

// A supplier whose name and address take more lines than the details shown
// before: its row stays in sight of the list they take their room from.
void TstSupplierPane::selectedRowStaysInSight()
{
    QFETCH(bool, byOrder);
    for (int i = 10; i < 70; ++i)
        exec(QStringLiteral("insert into Customers (SupplierID, CompanyName, City) values (%1, 'Oak %1', 'York')").arg(i));
    exec("insert into Customers (SupplierID, CompanyName, Address1, Address2, City, Region, PostalCode, Country) values "
         "(99, 'Zenith Works and Vereinigte Werkzeugfabriken', 'Unit 14, Riverside Industrial Estate', 'Mill Lane', "
         "'York', 'North Yorkshire', 'YO1 7HH', 'United Kingdom')");
    pane_->FillSupplierList();
    QListView *list = pane_->treeContactList;
    const int last = list->model()->rowCount() - 1;
    QCOMPARE(shownRow(*pane_, last).data().toString(), QStringLiteral("Zenith Works and Vereinigte Werkzeugfabriken"));
    // Short details, the last row just in sight at the bottom.
    pane_->selectSupplier(10);
    list->scrollToBottom();
    QCoreApplication::processEvents();
    QVERIFY(!list->viewport()->rect().contains(list->visualRect(shownRow(*pane_, 0))));
    const int before = list->viewport()->height();
    if (byOrder) {
        pane_->selectSupplier(99);
    } else {
        list->setCurrentIndex(shownRow(*pane_, last));
        QTRY_COMPARE(pane_->selectedSupplierID(), 99);
        QTRY_COMPARE(pane_->txtListCompany->text(), QStringLiteral("Zenith Works and Vereinigte Werkzeugfabriken"));
    }
    // The layouts settle, a turn of the event loop each.
    for (int turn = 0; turn < 8; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(pane_->selectedSupplierID(), 99);
    QVERIFY2(list->viewport()->height() < before, "the details took no room from the list");
    // From its top to its bottom (a long name runs on to the right).
    const QRect row = list->visualRect(shownRow(*pane_, last));
    const QRect sight = list->viewport()->rect();
    QVERIFY2(row.top() >= sight.top() && row.bottom() <= sight.bottom(), qPrintable(QStringLiteral("the row at %1 in a list %2 px high")
                                                                   .arg(row.y())
                                                                   .arg(list->viewport()->height())));
}

void TstSupplierPane::supplierDeletedMeanwhileIsReported()
{
    pane_->FillSupplierList();
    exec("delete from Customers where SupplierID = 2");
    pane_->treeContactList->setCurrentIndex(shownRow(*pane_, 1));
    QTRY_COMPARE(f_->messages.texts(), QStringList{"An error occurred while retrieving the Supplier Information."});
    QCOMPARE(pane_->txtListCompany->text(), QString());
    QCOMPARE(pane_->txtListSalesContact->text(), QString());
}

void TstSupplierPane::searchHidesOthers_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("shown");
    QTest::addRow("part of a name") << "o" << QStringList{"alder Components", "Birch Office", "Cedar Tools"};
    QTest::addRow("capitals and blanks around") << "  COMP " << QStringList{"alder Components"};
    QTest::addRow("the middle of a name") << "office" << QStringList{"Birch Office"};
    QTest::addRow("a placeholder is no name") << "entered" << QStringList{};
    QTest::addRow("nothing") << "zzz" << QStringList{};
    QTest::addRow("empty shows all")
        << "" << QStringList{"(No Company Name Entered)", "alder Components", "Birch Office", "Cedar Tools"};
}

void TstSupplierPane::searchHidesOthers()
{
    QFETCH(QString, term);
    QFETCH(QStringList, shown);
    pane_->FillSupplierList();
    // Every key typed searches; the button searches again.
    QTest::keyClicks(pane_->txtSupplierSearch, term);
    QCOMPARE(listed(*pane_), shown);
    pane_->btnSupplierSearch->click();
    QCOMPARE(listed(*pane_), shown);
}

void TstSupplierPane::searchClearsAHiddenSelection()
{
    pane_->FillSupplierList();
    pane_->selectSupplier(1);
    pane_->txtSupplierSearch->setText("cedar");
    QCOMPARE(pane_->selectedSupplierID(), 1);
    pane_->txtSupplierSearch->setText("birch");
    QCOMPARE(pane_->selectedSupplierID(), 0);
    // A hidden supplier is not selected for an order either.
    pane_->selectSupplier(1);
    QCOMPARE(pane_->selectedSupplierID(), 0);
}

void TstSupplierPane::firstLetterJumps_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("beeps");
    QTest::addRow("lower case letter") << "" << "b" << 4 << 0;
    QTest::addRow("capital finds lower case") << "" << "A" << 2 << 0;
    QTest::addRow("the last typed counts") << "" << "bc" << 1 << 0;
    QTest::addRow("no such letter beeps and keeps") << "" << "cz" << 1 << 1;
    QTest::addRow("a hidden supplier is not chosen") << "cedar" << "b" << 0 << 1;
    QTest::addRow("a placeholder is no name") << "" << "(" << 0 << 1;
}

void TstSupplierPane::firstLetterJumps()
{
    QFETCH(QString, search);
    QFETCH(QString, keys);
    QFETCH(int, selected);
    QFETCH(int, beeps);
    pane_->FillSupplierList();
    int beeped = 0;
    pane_->beep = [&beeped] { ++beeped; };
    pane_->txtSupplierSearch->setText(search);
    pane_->treeContactList->setFocus();
    QTest::keyClicks(pane_->treeContactList, keys);
    QCOMPARE(pane_->selectedSupplierID(), selected);
    QCOMPARE(beeped, beeps);
    if (selected)
        QTRY_COMPARE(pane_->txtListCompany->text(), currentText(*pane_));
}

void TstSupplierPane::emailAndWebSiteFields_data()
{
    QTest::addColumn<int>("supplierID");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("messages");
    const QString browser = QStringLiteral("Unable to start web browser. Please ensure it is correctly setup.");
    QTest::addRow("mail") << 2 << "mail" << QStringList{"mailto:anna@alder.example"} << QStringList{};
    QTest::addRow("mail address encoded") << 4 << "mail"
                                          << QStringList{"mailto:a%26b%3Fcc%3Dx@evil.example"} << QStringList{};
    QTest::addRow("no mail address") << 1 << "mail" << QStringList{}
                                     << QStringList{"No Email address has been entered for this Supplier."};
    QTest::addRow("web site without scheme") << 2 << "web" << QStringList{"http://www.alder.example"}
                                             << QStringList{};
    QTest::addRow("no web site") << 1 << "web" << QStringList{}
                                 << QStringList{"No Website has been entered for this Supplier."};
    QTest::addRow("script refused") << 4 << "web" << QStringList{} << QStringList{browser};
}

void TstSupplierPane::emailAndWebSiteFields()
{
    QFETCH(int, supplierID);
    QFETCH(QString, field);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, messages);
    pane_->FillSupplierList();
    pane_->selectSupplier(supplierID);
    (field == "mail" ? pane_->txtListEmailAddress : pane_->txtListWebsite)->click();
    QCOMPARE(urls_->encoded(), opened);
    QCOMPARE(f_->messages.texts(), messages);
    if (!messages.isEmpty() && messages.first().startsWith("Unable"))
        QCOMPARE(f_->messages.messages.first().icon, int(IconWarning));
}

void TstSupplierPane::everyInputIsLabelled()
{
    pane_->FillSupplierList();
    TestSupport::verifyLabelled(pane_.get());
    QCOMPARE(pane_->panSupplierInfo->title(), QStringLiteral("Selected Supplier"));
    QCOMPARE(pane_->panSupplierList->title(), QStringLiteral("Suppliers List"));
    QCOMPARE(pane_->btnSupplierSearch->text(), QStringLiteral("Search"));
    QVERIFY(pane_->txtListCompany->font().bold());
}

void TstSupplierPane::rowsPassTheModelTester()
{
    QAbstractItemModelTester tester(pane_->treeContactList->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    pane_->FillSupplierList();
    pane_->selectSupplier(2);
    pane_->txtSupplierSearch->setText("o");
    QCOMPARE(pane_->selectedSupplierID(), 2);
    exec("insert into Customers (CompanyName) values ('Elm')");
    pane_->FillSupplierList();
    QCOMPARE(listed(*pane_).size(), 5);
    QCOMPARE(shownRow(*pane_, 4).data(SupplierNameModel::CompanyNameRole).toString(), QStringLiteral("Elm"));
    QCOMPARE(shownRow(*pane_, 0).data(SupplierNameModel::CompanyNameRole).toString(), QString());
}

QTEST_MAIN(TstSupplierPane)
#include "tst_supplierpane.moc"
