// The first step of a multiple-quote run driven offscreen: suppliers picked
// into the list and numbered from the number file ("-1", "-2", "-3" and
// renumbered after a removal), a removed supplier back at the top, what Next
// finds missing, numbers typed twice or used before, and what Next hands on.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "orders/forms/addmultirfq.h"
#include "platform/clock.h"
#include "support/fakeorderreference.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QDateTimeEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

// Fixed moment that init sets on the clock, so anything the form reads from the clock is the same
// on every run.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

// Collects the text of column c from each top-level row, top to bottom; an empty tree gives an
// empty list.
QStringList column(QTreeWidget *tree, int c)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(c);
    return out;
}

// Selects the first contact row whose first column starts with company and presses Add Supplier,
// so callers need give only the first word of a supplier name; with no match the test fails,
// naming what was searched for.
void add(TfrmAddMultiRFQ &f, const QString &company)
{
    for (int i = 0; i < f.treeContactList->topLevelItemCount(); ++i)
        if (f.treeContactList->topLevelItem(i)->text(0).startsWith(company)) {
            f.treeContactList->setCurrentItem(f.treeContactList->topLevelItem(i));
            f.btnAddSupplier->click();
            return;
        }
    QFAIL(qPrintable("no supplier " + company));
}

} // namespace

// QtTest calls init before each slot and cleanup after it, so every test gets a new sample
// database, recorder, clock, settings and a wizard built on the three suppliers and single
// address.
class TstAddMultiRFQ : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void automaticNumbersFollowTheList();
    void nextListsWhatIsMissing();
    void typedNumbers_data();
    void typedNumbers();
    void nextHandsOnTheRequests();

private:
    // Saves the quote numbering settings to the documents folder, which init points at the
    // temporary folder, so each test starts from a known number file.
    void numberFile(bool automatic, int next);
    // act is called from inside exec once the form is shown, and it must close the form (Cancel,
    // or a Next that succeeds), or exec never returns.
    int run(const std::function<void(TfrmAddMultiRFQ &)> &act);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TOrderWizard> wizard_;
    FakeOrderReference data_;
    QTemporaryDir folder_;
};

void TstAddMultiRFQ::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    Clock::setNow(Now);
    App().Settings = TSettings();
    TestSupport::useFolders(folder_.path(), folder_.path());
    // Suppliers get IDs 1 to 3 and the one address ID 4; nextHandsOnTheRequests checks these IDs
    // in what the wizard is handed.
    data_ = FakeOrderReference();
    data_.addSupplier(1, QStringLiteral("Alder Components Ltd"), QStringLiteral("A1"));
    data_.addSupplier(2, QStringLiteral("Birch Office Supply"), QStringLiteral("B2"));
    data_.addSupplier(3, QStringLiteral("Cedar Tools"), QStringLiteral("C3"));
    data_.addresses = {TDeliveryChoice{4, QStringLiteral("Main Depot"), QStringLiteral("1 Yard Lane"), true}};
    // nextListsWhatIsMissing clears data_.addresses after this line and still expects the
    // missing-address message, so the form sees data_ as it stands when it runs.
    wizard_ = std::make_unique<TOrderWizard>(data_, TdmOrders::dbKavelund());
}

void TstAddMultiRFQ::cleanup()
{
    // The wizard goes before the database it was built on.
    wizard_.reset();
    Clock::setNow(QDateTime());
    App().Settings = TSettings();
    messages_.reset();
    db_.reset();
}

void TstAddMultiRFQ::numberFile(bool automatic, int next)
{
    // Prefix Q- with next 12 gives Q-00012 for a single supplier and Q-00012-1, Q-00012-2 and so
    // on for several.
    TSettings &s = App().Settings;
    s.QuotePrefix = QStringLiteral("Q-");
    s.GenerateQuoteNo = automatic;
    s.NextQuoteNo = next;
    QVERIFY(SavePONumberSettings(s, App().DocumentsFolder, false));
}

int TstAddMultiRFQ::run(const std::function<void(TfrmAddMultiRFQ &)> &act)
{
    TfrmAddMultiRFQ form(nullptr, *wizard_);
    // The next modal dialog is this form, so act runs against it while its own event loop is
    // running.
    TestSupport::onNextModal([&](QDialog *) { act(form); });
    return form.exec();
}

void TstAddMultiRFQ::automaticNumbersFollowTheList()
{
    numberFile(true, 12);
    QStringList one, three, afterRemoval, suppliersAfterRemoval;
    QString caption;
    run([&](TfrmAddMultiRFQ &f) {
        TestSupport::verifyLabelled(&f);
        caption = f.windowTitle();
        add(f, "Alder");
        // One supplier: the base number with no suffix.
        one = column(f.treeQuoteList, TfrmAddMultiRFQ::ColNumber);
        add(f, "Birch");
        add(f, "Cedar");
        three = column(f.treeQuoteList, TfrmAddMultiRFQ::ColNumber);
        // Row 1 is the second supplier; removing it renumbers the rows left to -1 and -2 rather
        // than leaving a gap.
        f.treeQuoteList->setCurrentItem(f.treeQuoteList->topLevelItem(1));
        f.btnRemoveSupplier->click();
        afterRemoval = column(f.treeQuoteList, TfrmAddMultiRFQ::ColNumber);
        // Only the removed supplier is back among the contacts; the other two stay in the quote
        // list.
        suppliersAfterRemoval = column(f.treeContactList, 0);
        f.btnCancel->click();
    });
    QCOMPARE(caption, QStringLiteral("Add Multiple Quote Requests - Step 1 of 4"));
    QCOMPARE(one, QStringList{"Q-00012"});
    QCOMPARE(three, (QStringList{"Q-00012-1", "Q-00012-2", "Q-00012-3"}));
    QCOMPARE(afterRemoval, (QStringList{"Q-00012-1", "Q-00012-2"}));
    // The supplier removed is back at the top of the list.
    QCOMPARE(suppliersAfterRemoval.size(), 1);
    QVERIFY(suppliersAfterRemoval.first().startsWith("Birch"));
    // The base number offered stays on the wizard even though the form was cancelled.
    QCOMPARE(wizard_->OfferedNumber, QStringLiteral("Q-00012"));
}

void TstAddMultiRFQ::nextListsWhatIsMissing()
{
    numberFile(true, 12);
    // With no description, no supplier and no address, Next has three gaps to report in one
    // message, then Cancel makes exec return mrNo.
    data_.addresses.clear();
    const int result = run([&](TfrmAddMultiRFQ &f) {
        f.btnNext->click();
        f.btnCancel->click();
    });
    QCOMPARE(result, int(mrNo));
    QCOMPARE(messages_->texts(),
             QStringList{"Please enter the following information before continuing with your Order:\r\n\r\n\r\n"
                         "Please enter your Order Description.\r\nPlease enter a Delivery Address for your Order.\r\n"
                         "Please select at least one Supplier to produce a Quote Request for."});
}

// Each row types two numbers and gives only the start of the one message Next must show, so its
// tail need not be spelled out.
void TstAddMultiRFQ::typedNumbers_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("problemStart");
    QTest::addRow("empty") << "Q-1" << "" << "Please enter a valid Quote Request No. for Supplier: Birch";
    QTest::addRow("twice in the list") << "Q-1" << "Q-1" << "The Quote Request No. Q-1 is given to more than one";
    QTest::addRow("used before") << "QR-2001" << "Q-2" << "Purvexa has detected that the Quote Request No.";
}

void TstAddMultiRFQ::typedNumbers()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, problemStart);
    // Numbering off, so both rows start blank and hold only what the test writes into them.
    numberFile(false, 12);
    const int result = run([&](TfrmAddMultiRFQ &f) {
        f.edOrderName->setText(QStringLiteral("Fixings"));
        add(f, "Alder");
        add(f, "Birch");
        QCOMPARE(column(f.treeQuoteList, TfrmAddMultiRFQ::ColNumber), (QStringList{"", ""}));
        f.treeQuoteList->topLevelItem(0)->setText(TfrmAddMultiRFQ::ColNumber, first);
        f.treeQuoteList->topLevelItem(1)->setText(TfrmAddMultiRFQ::ColNumber, second);
        f.btnNext->click();
        f.btnCancel->click();
    });
    QCOMPARE(result, int(mrNo));
    // A refused Next shows one message and hands no quote requests to the wizard.
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY2(messages_->texts().first().startsWith(problemStart), qPrintable(messages_->texts().first()));
    QVERIFY(wizard_->QuoteRequests.isEmpty());
}

void TstAddMultiRFQ::nextHandsOnTheRequests()
{
    numberFile(true, 12);
    bool locked = false;
    const int result = run([&](TfrmAddMultiRFQ &f) {
        f.edOrderName->setText(QStringLiteral("Fixings"));
        // The third supplier is added first, and the requests keep list order: ID 3 with
        // Q-00012-1, then ID 1.
        add(f, "Cedar");
        add(f, "Alder");
        // Enter in the date goes on, as Next does.
        QTest::keyClick(f.dtpEstimatedCompletionDate, Qt::Key_Return);
        // Read inside act after the Next succeeds: both lists are disabled once the requests are
        // handed on.
        locked = !f.treeQuoteList->isEnabled() && !f.treeContactList->isEnabled();
    });
    QCOMPARE(result, int(mrYes));
    QVERIFY(locked);
    QVERIFY2(messages_->texts().isEmpty(), qPrintable(messages_->texts().join('|')));
    QCOMPARE(wizard_->QuoteRequests.size(), 2);
    QCOMPARE(wizard_->QuoteRequests[0].SupplierID, 3);
    QCOMPARE(wizard_->QuoteRequests[0].QuoteNumber, QStringLiteral("Q-00012-1"));
    QCOMPARE(wizard_->QuoteRequests[1].SupplierID, 1);
    // The supplier text starts with the name and the code given to addSupplier, joined by a comma
    // and a space.
    QVERIFY(wizard_->QuoteRequests[1].SupplierText.startsWith("Alder Components Ltd, A1"));
    const TOrder &o = wizard_->order();
    // The wizard's order is a quote with the typed description and the only address offered, ID 4.
    QVERIFY(o.Quote);
    QCOMPARE(o.OrderName, QStringLiteral("Fixings"));
    QCOMPARE(o.ShippingAddressID, 4);
    QVERIFY(wizard_->Modes.MultiQuoteMode);
}

QTEST_MAIN(TstAddMultiRFQ)
#include "tst_addmultirfq.moc"
