// Working an order's progress chart: authorisation, completing and taking
// back stages, the last stage of a purchase order, stage e-mails, the one
// write of a click with the order's completion, and the status line. The
// command around the click is tested with the order windows.

#include "chartfixture.h"
#include "core/database/dmorders.h"
#include "orders/stagestatus.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace ChartFixture;

namespace {
// Fixed times for Clock::setNow, so every stamped date can be compared exactly. AuthorisedOn is
// the date an already authorised order starts with.
const QDateTime Monday(QDate(2024, 3, 11), QTime(9, 0));
const QDateTime Tuesday(QDate(2024, 3, 12), QTime(14, 5, 30));
const QDateTime AuthorisedOn(QDate(2024, 3, 1), QTime(8, 0));
}

class TstChartClick : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void completingCompletesEarlierStages();
    void takingBackReopensLaterStagesAndKeepsDates();
    void authorisation_data();
    void authorisation();
    void authorisedOrderKeepsItsAuthoriser();
    void clickOnAuthorisationStageOnlyAuthorises();
    void lastStageOfPurchaseOrder_data();
    void lastStageOfPurchaseOrder();
    void lastStageOfQuoteNeedsNoItems();
    void stageEmailResult_data();
    void stageEmailResult();
    void sentStageOffersNoEmail();
    void emailIcon();
    void questionsComeBeforeTheWrite_data();
    void questionsComeBeforeTheWrite();
    void failedSaveRestoresTheChart();
    void failedAuthorisationSaveLeavesOrderUnauthorised();
    void failedStatusSaveUndoesTheWholeClick();
    void orderCompletionFollowsTheChart();
    void allStagesComplete_data();
    void allStagesComplete();

    void stageStatusText_data();
    void stageStatusText();
    void stageStatusPaintsStrip();

private:
    // The connection the chart reads and writes, backed by the temporary database made in init.
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    // A purchase order (or quote request) with the five usual stages, its
    // chart loaded and laid out.
    void makeOrder(bool authorised, bool quote = false, const QList<StageRow> &stages = purchaseOrderStages());
    // Clicks inside the box of stage entry 0 to 5, with host_ answering the questions. In the
    // last-stage tests the result is 1 whenever the received-items dialog was shown and 0
    // otherwise.
    int click(int entry, bool *saved = nullptr)
    {
        return order_->ProgressChart().ClickStage(db(), inBox(entry).x(), inBox(entry).y(), host_, saved);
    }
    // Entry 0 is the authorisation stage and entries 1 to 5 map to the States row's State1 to
    // State5 columns.
    TGraphicalState &entry(int i) { return order_->ProgressChart().stage(i); }
    // Read fresh on each call, so the checks see what the click actually wrote, not what the chart
    // holds in memory.
    QVariantMap stored() { return statesRow(db(), order_->MasterStatesID); }
    QVariantMap orderRow() { return row(db(), QStringLiteral("SupplierOrders"), QStringLiteral("OrderID"), order_->OrderID); }

    std::unique_ptr<TestDb::TempDatabase> db_;
    // Made in init and deleted in cleanup.
    RecordingMessageService *messages_ = nullptr;
    std::unique_ptr<TOrder> order_;
    // Answers the chart's questions for each click: who is logged in, each user's rights and
    // limit, the e-mail result, and counters of the dialogs and file saves asked for.
    FakeRules host_;
};

void TstChartClick::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = new RecordingMessageService;
    // Anna is logged in with the rights of the "unrestricted" authorisation row (not an
    // administrator, level 3, limit 0), so her clicks on unauthorised orders authorise them.
    host_ = FakeRules();
    host_.loggedIn = QStringLiteral("anna");
    host_.users = {{1, QStringLiteral("Anna"), true, 3, 0.0}};
    // Every date a click stamps is Monday 09:00 unless a test moves the clock.
    Clock::setNow(Monday);
}

void TstChartClick::cleanup()
{
    // The order goes before the database its chart was loaded from.
    order_.reset();
    Clock::setNow(QDateTime());
    delete messages_;
    messages_ = nullptr;
    db_.reset();
}

void TstChartClick::makeOrder(bool authorised, bool quote, const QList<StageRow> &stages)
{
    order_ = std::make_unique<TOrder>();
    // The stage rows are stored first and the order is linked to them through the returned States
    // id. An authorised order gets authoriser 7 and AuthorisedOn; an unauthorised one gets 0 and
    // no date.
    const int states = addStatesRow(db(), stages);
    addOrder(db(), {QStringLiteral("PO-1"), quote, authorised, authorised ? 7 : 0,
                    authorised ? AuthorisedOn : QDateTime(), states},
             *order_);
    // The total of 100 is what authorisation limits are measured against: 150 and 100 pass, 99.99
    // is refused.
    order_->OrderTotal = 100.0;
    // The chart is loaded from the stored row and laid out, so inBox and inIcon give points inside
    // each entry.
    order_->ProgressChart().LoadFromStates(db(), states, QDateTime());
    layOut(order_->ProgressChart());
}

// -- completing and taking back ----------------------------------------------

void TstChartClick::completingCompletesEarlierStages()
{
    makeOrder(true);
    host_.emailResult = 2; // closed: e-mails change nothing here
    // Clicking entry 4 completes entries 1 to 4 at Monday and makes entry 5 the current stage.
    QCOMPARE(click(4), 0);

    for (int i = 1; i <= 4; ++i) {
        QVERIFY(entry(i).Completed);
        QCOMPARE(entry(i).CompletedDate, Monday);
        QVERIFY(!entry(i).Current);
        QCOMPARE(stored().value(QStringLiteral("State%1Completed").arg(i)).toInt(), 1);
        // Stored dates are text in the yyyy-MM-dd hh:mm:ss form.
        QCOMPARE(stored().value(QStringLiteral("State%1CompletedDate").arg(i)).toString(),
                 QStringLiteral("2024-03-11 09:00:00"));
    }
    QVERIFY(!entry(5).Completed);
    QVERIFY(entry(5).Current);
    QCOMPARE(stored().value("State5Completed").toInt(), 0);
    // Only the stage clicked offers its e-mail, not the earlier ones completed with it.
    QCOMPARE(host_.emails.size(), 0);
    QVERIFY(messages_->messages.isEmpty());
}

void TstChartClick::takingBackReopensLaterStagesAndKeepsDates()
{
    makeOrder(true);
    host_.emailResult = 2;
    click(4);
    // The clock moves so that a rewritten date would show; taken-back stages must keep Monday.
    Clock::setNow(Tuesday);
    // Clicking the completed entry 2 takes back 2 and every later completed entry, and makes 2
    // current. Entry 1 stays completed.
    QCOMPARE(click(2), 0);

    QVERIFY(entry(1).Completed);
    QVERIFY(!entry(2).Completed && !entry(3).Completed && !entry(4).Completed);
    QVERIFY(entry(2).Current);
    QVERIFY(!entry(3).Current && !entry(4).Current && !entry(5).Current);
    for (int i = 2; i <= 4; ++i) {
        QCOMPARE(entry(i).CompletedDate, Monday);
        QCOMPARE(stored().value(QStringLiteral("State%1Completed").arg(i)).toInt(), 0);
        QCOMPARE(stored().value(QStringLiteral("State%1CompletedDate").arg(i)).toString(),
                 QStringLiteral("2024-03-11 09:00:00"));
    }
    QCOMPARE(stored().value("State1Completed").toInt(), 1);

    // Loading the row again gives the same picture.
    TOrder again;
    again.OrderAuthorised = true;
    again.ProgressChart().LoadFromStates(db(), order_->MasterStatesID, QDateTime());
    QVERIFY(again.ProgressChart().stage(2).Current);
    QVERIFY(!again.ProgressChart().stage(3).Current);
}

// -- authorisation -----------------------------------------------------------

void TstChartClick::authorisation_data()
{
    // loggedIn is the name already logged in, empty when nobody is; afterLogIn is the name the
    // log-in dialog gives back. Boss, user 5, gets the row's administrator flag, level and limit.
    QTest::addColumn<QString>("loggedIn");
    QTest::addColumn<QString>("afterLogIn");
    QTest::addColumn<bool>("administrator");
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("message"); // empty: authorised

    // An administrator authorises even with level 0 and no limit.
    QTest::addRow("administrator") << "boss" << "" << true << 0 << 0.0 << "";
    QTest::addRow("unrestricted") << "boss" << "" << false << 3 << 0.0 << "";
    QTest::addRow("restricted, limit above the total") << "boss" << "" << false << 2 << 150.0 << "";
    QTest::addRow("restricted, limit equal to the total") << "boss" << "" << false << 2 << 100.0 << "";
    // Amounts compare in cents: a binary fraction below the total is no refusal.
    QTest::addRow("restricted, limit equal in cents") << "boss" << "" << false << 2 << 99.9999999 << "";
    QTest::addRow("restricted, limit below the total")
        << "boss" << "" << false << 2 << 99.99
        << "You are unable to Authorise Orders/Quotes of this value.  Please contact your Administrator for further advice.";
    QTest::addRow("add only")
        << "boss" << "" << false << 1 << 1e9
        << "You can only Add Orders/Quote, not Authorise them.  Please contact your Administrator for further advice.";
    QTest::addRow("view only")
        << "boss" << "" << false << 0 << 1e9
        << "You can only View Orders/Quotes, not Authorise them.  Please contact your Administrator for further advice.";
    QTest::addRow("unknown level counts as view only")
        << "boss" << "" << false << 9 << 1e9
        << "You can only View Orders/Quotes, not Authorise them.  Please contact your Administrator for further advice.";
    // "BOSS" matches the user "Boss", so the name lookup ignores letter case.
    QTest::addRow("logs in when asked") << "" << "BOSS" << false << 3 << 0.0 << "";
    QTest::addRow("nobody logs in")
        << "" << "" << true << 3 << 0.0
        << "You must log in as a User with Authorisation rights before attempting to Authorise.";
    // A logged-in name with no user row is refused, even when that row would be an administrator.
    QTest::addRow("user not in the list")
        << "stranger" << "" << true << 3 << 0.0
        << "An error occurred while trying to lookup the information for the currently logged in User.";
}

void TstChartClick::authorisation()
{
    QFETCH(QString, loggedIn);
    QFETCH(QString, afterLogIn);
    QFETCH(bool, administrator);
    QFETCH(int, level);
    QFETCH(double, limit);
    QFETCH(QString, message);

    makeOrder(false);
    host_.loggedIn = loggedIn;
    host_.nameAfterLogIn = afterLogIn;
    host_.users = {{5, QStringLiteral("Boss"), administrator, level, limit}};
    host_.emailResult = 2;
    // Clicking entry 2 on an unauthorised order tries to authorise it first.
    QCOMPARE(click(2), 0);

    // The log-in dialog appears only when nobody was logged in.
    QCOMPARE(host_.logInShown, loggedIn.isEmpty() ? 1 : 0);
    if (message.isEmpty()) {
        QVERIFY(messages_->messages.isEmpty());
        QVERIFY(order_->OrderAuthorised);
        QCOMPARE(order_->OrderAuthorisedBy, 5);
        QCOMPARE(order_->OrderAuthorisedDate, Monday);
        QVERIFY(entry(0).Completed);
        QVERIFY(!entry(0).Current);
        // pdfSaved counts saves of the order's file; one follows a stored authorisation.
        QCOMPARE(host_.pdfSaved, 1);
        // The click goes on to complete the stage clicked.
        QVERIFY(entry(1).Completed && entry(2).Completed);
        // Both the order row and the States row hold the click's result.
        QCOMPARE(orderRow().value("OrderAuthorised").toInt(), 1);
        QCOMPARE(orderRow().value("OrderAuthorisedBy").toInt(), 5);
        QCOMPARE(stored().value("State2Completed").toInt(), 1);
    } else {
        QCOMPARE(messages_->texts(), QStringList{message});
        QVERIFY(!order_->OrderAuthorised);
        QVERIFY(!entry(0).Completed);
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!entry(i).Completed);
        QCOMPARE(host_.pdfSaved, 0);
        QCOMPARE(orderRow().value("OrderAuthorised").toInt(), 0);
        QCOMPARE(stored().value("State1Completed").toInt(), 0);
    }
}

void TstChartClick::authorisedOrderKeepsItsAuthoriser()
{
    makeOrder(true);
    // Anna's rights now allow nothing, yet the click still goes through because the order is
    // already authorised.
    host_.users = {{1, QStringLiteral("Anna"), false, 0, 0.0}}; // could not authorise now
    host_.emailResult = 2;
    click(3);
    QVERIFY(messages_->messages.isEmpty());
    QVERIFY(entry(3).Completed);
    QCOMPARE(order_->OrderAuthorisedBy, 7);
    QCOMPARE(order_->OrderAuthorisedDate, AuthorisedOn);
    QCOMPARE(orderRow().value("OrderAuthorisedBy").toInt(), 7);
    QCOMPARE(orderRow().value("OrderAuthorisedDate").toString(), QStringLiteral("2024-03-01 08:00:00"));
    // Nothing was authorised, so the order's file is not saved again.
    QCOMPARE(host_.pdfSaved, 0);
}

void TstChartClick::clickOnAuthorisationStageOnlyAuthorises()
{
    makeOrder(false);
    // Entry 0 only authorises: stage 1 becomes current but is not completed, and no e-mail is
    // offered.
    QCOMPARE(click(0), 0);
    QVERIFY(order_->OrderAuthorised);
    QVERIFY(entry(1).Current);
    QVERIFY(!entry(1).Completed);
    QCOMPARE(host_.emails.size(), 0);
    // A second click on it changes nothing: authorisation is never taken back here.
    QCOMPARE(click(0), 0);
    QVERIFY(entry(0).Completed);
    QVERIFY(order_->OrderAuthorised);
}

// -- the last stage ----------------------------------------------------------

void TstChartClick::lastStageOfPurchaseOrder_data()
{
    QTest::addColumn<QList<QList<double>>>("items"); // quantity, received, flag
    QTest::addColumn<bool>("dialogReceivesAll");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<bool>("completes");
    QTest::addRow("all received") << QList<QList<double>>{{2, 2, 1}} << false << false << true;
    QTest::addRow("one of two, dialog cancelled")
        << QList<QList<double>>{{2, 2, 1}, {3, 0, 0}} << false << true << false;
    QTest::addRow("one of two, dialog receives the rest")
        << QList<QList<double>>{{2, 2, 1}, {3, 0, 0}} << true << true << true;
    QTest::addRow("no items can never complete") << QList<QList<double>>{} << true << true << false;
}

void TstChartClick::lastStageOfPurchaseOrder()
{
    QFETCH(QList<QList<double>>, items);
    QFETCH(bool, dialogReceivesAll);
    QFETCH(bool, dialogShown);
    QFETCH(bool, completes);

    makeOrder(true);
    // Each row's three numbers are the quantity, the received quantity and the received flag
    // passed to addItem.
    for (const QList<double> &i : items)
        addItem(db(), order_->OrderID, i[0], i[1], i[2] != 0);
    // In these rows the dialog marks every item received, as a user would do in it.
    if (dialogReceivesAll)
        host_.onReceivedItems = [this](TOrder &order) { receiveAllItems(db(), order.OrderID); };
    host_.emailResult = 2;

    // ClickStage returns 1 whenever the received-items dialog was shown, whether or not the stage
    // then completed.
    QCOMPARE(click(5), dialogShown ? 1 : 0);
    QCOMPARE(host_.receivedItemsShown, dialogShown ? 1 : 0);
    QCOMPARE(entry(5).Completed, completes);
    QCOMPARE(stored().value("State5Completed").toInt(), completes ? 1 : 0);
    // Completing the last stage completes the earlier ones with it, so State1 follows State5.
    QCOMPARE(stored().value("State1Completed").toInt(), completes ? 1 : 0);
    if (completes)
        QVERIFY(messages_->messages.isEmpty());
    else
        QCOMPARE(messages_->texts(),
                 QStringList{QStringLiteral("You have not specified if all the Order Items have been fully received.  "
                                            "Please enter this information before attempting to Complete the Order "
                                            "again.")});
}

void TstChartClick::lastStageOfQuoteNeedsNoItems()
{
    // A quote with three stages. Its authorisation entry gets a title for quotes.
    makeOrder(true, true,
              {{QStringLiteral("Quote Request")}, {QStringLiteral("Quote Received")}, {QStringLiteral("Order Placed")}});
    QCOMPARE(entry(0).StageTitle, QStringLiteral("Quote Authorised"));
    // Entry 3 is the quote's last stage: it completes with no items and without the received-items
    // dialog.
    QCOMPARE(click(3), 0);
    QCOMPARE(host_.receivedItemsShown, 0);
    QVERIFY(entry(3).Completed);
    QVERIFY(order_->ProgressChart().AllStagesComplete(db()));
}

// -- stage e-mails -----------------------------------------------------------

void TstChartClick::stageEmailResult_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("emailedBefore");
    QTest::addColumn<bool>("emailedAfter");
    QTest::addColumn<bool>("dated");
    // Each row pairs a host_.emailResult with whether the stage ends marked as e-mailed and dated.
    QTest::addRow("sent") << 6 << false << true << true;
    QTest::addRow("closed without sending") << 7 << false << false << false;
    QTest::addRow("other result changes nothing") << 2 << false << false << false;
}

void TstChartClick::stageEmailResult()
{
    QFETCH(int, result);
    QFETCH(bool, emailedBefore);
    QFETCH(bool, emailedAfter);
    QFETCH(bool, dated);

    makeOrder(true);
    host_.emailResult = result;
    // emailedBefore is false in every row, so the stage starts unmarked.
    entry(1).Emailed = emailedBefore;
    click(1);

    // Completing stage 1 offers exactly one e-mail, titled with the stage.
    QCOMPARE(host_.emails.size(), 1);
    QCOMPARE(host_.emails[0].title, QStringLiteral("Order Placed"));
    QVERIFY(host_.emails[0].attach); // the first stage sends the order along
    QVERIFY(entry(1).Completed);
    QCOMPARE(entry(1).Emailed, emailedAfter);
    QCOMPARE(entry(1).EmailedDate.isValid(), dated);
    QCOMPARE(stored().value("State1Emailed").toInt(), emailedAfter ? 1 : 0);

    // Stage 3 offers its e-mail without the attachment preset.
    click(3);
    // Completing entry 3 offers its own e-mail, the second one recorded.
    QCOMPARE(host_.emails.size(), 2);
    QCOMPARE(host_.emails[1].title, QStringLiteral("Goods Received"));
    QVERIFY(!host_.emails[1].attach);
}

void TstChartClick::sentStageOffersNoEmail()
{
    // The first stage is stored as already e-mailed on Monday, so completing it offers no e-mail.
    makeOrder(true,
              false, {{QStringLiteral("Order Placed"), false, {}, true, true, Monday, QStringLiteral("x")},
                      {QStringLiteral("Paid")}});
    click(1);
    QVERIFY(entry(1).Completed);
    QCOMPARE(host_.emails.size(), 0);

    // Its icon now says it was sent already.
    order_->ProgressChart().ClickStage(db(), inIcon(1).x(), inIcon(1).y(), host_);
    // The icon of a stage already e-mailed gives this message instead of a second e-mail.
    QCOMPARE(messages_->texts(),
             QStringList{QStringLiteral("You have already sent an email to the Supplier for this Order Stage.")});
    QCOMPARE(host_.emails.size(), 0);

    // Taking the stage back leaves the e-mail marked as sent.
    click(1);
    QVERIFY(!entry(1).Completed);
    // Taking the stage back leaves it marked as e-mailed.
    QVERIFY(entry(1).Emailed);
}

void TstChartClick::emailIcon()
{
    makeOrder(false);
    // 6 is the result the "sent" row of stageEmailResult uses.
    host_.emailResult = 6;
    Clock::setNow(Tuesday);
    // Sending before the stage is done (even before authorisation).
    QCOMPARE(order_->ProgressChart().ClickStage(db(), inIcon(3).x(), inIcon(3).y(), host_), 0);
    // The e-mail offered from the icon carries no preset attachment, and the stage stays open.
    QCOMPARE(host_.emails.size(), 1);
    QVERIFY(!host_.emails[0].attach);
    QVERIFY(!entry(3).Completed);
    QVERIFY(entry(3).Emailed);
    QCOMPARE(entry(3).EmailedDate, Tuesday);
    QCOMPARE(stored().value("State3Emailed").toInt(), 1);
    QCOMPARE(stored().value("State3EmailedDate").toString(), QStringLiteral("2024-03-12 14:05:30"));
    QVERIFY(!order_->OrderAuthorised);

    // Closed without sending: no longer marked as sent.
    host_.emailResult = 7;
    // With the result of the "closed without sending" row, the mark and its stored flag are both
    // cleared.
    order_->ProgressChart().ClickStage(db(), inIcon(3).x(), inIcon(3).y(), host_);
    QVERIFY(!entry(3).Emailed);
    QCOMPARE(stored().value("State3Emailed").toInt(), 0);
}

// -- the write of a click -----------------------------------------------------

void TstChartClick::questionsComeBeforeTheWrite_data()
{
    QTest::addColumn<bool>("authorised");
    QTest::addColumn<QString>("loggedIn");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("onIcon");
    QTest::addColumn<bool>("itemOpen");
    QTest::addColumn<int>("questions");
    QTest::addRow("log-in, then the stage e-mail") << false << "" << 1 << false << false << 2;
    QTest::addRow("received items") << true << "anna" << 5 << false << true << 1;
    QTest::addRow("e-mail from the icon") << true << "anna" << 3 << true << false << 1;
}

void TstChartClick::questionsComeBeforeTheWrite()
{
    QFETCH(bool, authorised);
    QFETCH(QString, loggedIn);
    QFETCH(int, entry);
    QFETCH(bool, onIcon);
    QFETCH(bool, itemOpen);
    QFETCH(int, questions);

    makeOrder(authorised);
    // When itemOpen is set, the item has 2 ordered and 0 received, so the last stage asks the
    // received-items question.
    addItem(db(), order_->OrderID, 2, itemOpen ? 0 : 2, !itemOpen);
    host_.loggedIn = loggedIn;
    host_.nameAfterLogIn = QStringLiteral("Anna");
    // The received-items dialog takes in the rest.
    host_.onReceivedItems = [this](TOrder &order) { receiveAllItems(db(), order.OrderID); };
    // No dialog or e-mail may wait while the database is held for writing:
    // another computer could not even read the orders meanwhile.
    QList<bool> free;
    // Each question records whether another connection could write at that moment; true means no
    // write was held open while the question was asked.
    host_.onQuestion = [&] { free << TestDb::writeFromAnotherConnection(db_->path()); };
    // An icon click asks only about the e-mail. A box click may ask for a log-in and the e-mail,
    // or for received items.
    const QPoint p = onIcon ? inIcon(entry) : inBox(entry);
    bool saved = false;
    order_->ProgressChart().ClickStage(db(), p.x(), p.y(), host_, &saved);

    // One true entry per question the row expects.
    QCOMPARE(free, QList<bool>(questions, true));
    // Something was written after the questions.
    QVERIFY(saved);
}


void TstChartClick::failedSaveRestoresTheChart()
{
    makeOrder(true);
    host_.emailResult = 6;
    // Writes to States fail, so the click's save fails after its changes were made in memory.
    breakWrites(db(), QStringLiteral("States"));
    click(3);

    QCOMPARE(messages_->texts(), QStringList{QStringLiteral("An error occurred while saving the Progress Chart.")});
    // The chart returns to what it loaded: nothing completed or e-mailed, stage 1 current.
    for (int i = 1; i <= 5; ++i) {
        QVERIFY(!entry(i).Completed);
        QVERIFY(!entry(i).Emailed);
        QCOMPARE(entry(i).Current, i == 1);
    }
}

void TstChartClick::failedAuthorisationSaveLeavesOrderUnauthorised()
{
    makeOrder(false);
    // Writes to the order row fail, so storing the authorisation fails before any stage is
    // touched.
    breakWrites(db(), QStringLiteral("SupplierOrders"));
    click(2);

    QCOMPARE(messages_->texts(), QStringList{QStringLiteral("Unable to update Authorisation details.")});
    QVERIFY(!order_->OrderAuthorised);
    QVERIFY(!entry(0).Completed);
    QVERIFY(!entry(1).Completed && !entry(2).Completed);
    QCOMPARE(host_.pdfSaved, 0);
    QCOMPARE(stored().value("State2Completed").toInt(), 0);
}

void TstChartClick::failedStatusSaveUndoesTheWholeClick()
{
    makeOrder(false);
    addItem(db(), order_->OrderID, 1, 1, true);
    host_.emailResult = 2;
    // Only the OrderCompleted column fails, so the click breaks at the order's completion after
    // authorising and completing stages; all of it must be undone.
    breakColumnWrites(db(), QStringLiteral("SupplierOrders"), QStringLiteral("OrderCompleted"));

    // Authorising and completing every stage would complete the order.
    bool saved = true;
    // saved starts true so that the click's setting it to false can be seen.
    click(5, &saved);

    QVERIFY(!saved);
    QCOMPARE(messages_->texts(), QStringList{QStringLiteral("Error updating Order Information")});
    // Nothing of the click stays, in the file or on the screen: the chart
    // shows what is stored.
    QCOMPARE(orderRow().value("OrderAuthorised").toInt(), 0);
    // The order row keeps neither the authorisation nor the completion.
    QCOMPARE(orderRow().value("OrderCompleted").toInt(), 0);
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(stored().value(QStringLiteral("State%1Completed").arg(i)).toInt(), 0);
        QVERIFY(!entry(i).Completed);
    }
    QVERIFY(!order_->OrderAuthorised);
    QVERIFY(!entry(0).Completed);
    QVERIFY(!order_->OrderCompleted);
    QVERIFY(!order_->OrderCompletionDate.isValid());
    // The order's file is saved again only for a stored authorisation.
    QCOMPARE(host_.pdfSaved, 0);
}

void TstChartClick::orderCompletionFollowsTheChart()
{
    makeOrder(true);
    for (int i = 0; i < 2; ++i)
        addItem(db(), order_->OrderID, 1, 1, true);
    host_.emailResult = 2;
    // An old completion date that a completing click must replace.
    order_->OrderCompletionDate = Monday;

    Clock::setNow(Tuesday);
    bool saved = false;
    // With both items received, completing stage 5 completes the order, stamped Tuesday.
    click(5, &saved);
    QVERIFY(saved);
    QVERIFY(order_->OrderCompleted);
    QCOMPARE(order_->OrderCompletionDate, Tuesday);
    QCOMPARE(orderRow().value("OrderCompleted").toInt(), 1);
    QCOMPARE(orderRow().value("OrderCompletionDate").toString(), QStringLiteral("2024-03-12 14:05:30"));

    // A later click that leaves the order complete keeps its completion date.
    Clock::setNow(Tuesday.addSecs(3600));
    // An icon click that changes no stage leaves the order complete and its date unchanged.
    order_->ProgressChart().ClickStage(db(), inIcon(3).x(), inIcon(3).y(), host_);
    QVERIFY(order_->OrderCompleted);
    QCOMPARE(order_->OrderCompletionDate, Tuesday);

    // Taking the last stage back: no longer completed, the date stays.
    Clock::setNow(Tuesday.addDays(1));
    // A second click on stage 5 takes it back. The order is no longer complete but keeps its
    // completion date, in memory and in the row.
    click(5, &saved);
    QVERIFY(saved);
    QVERIFY(!entry(5).Completed);
    QVERIFY(!order_->OrderCompleted);
    QCOMPARE(order_->OrderCompletionDate, Tuesday);
    QCOMPARE(orderRow().value("OrderCompleted").toInt(), 0);
    QCOMPARE(orderRow().value("OrderCompletionDate").toString(), QStringLiteral("2024-03-12 14:05:30"));

    // A click that changes nothing writes nothing.
    click(0, &saved);
    QVERIFY(!saved);
}

// -- completion test ---------------------------------------------------------

void TstChartClick::allStagesComplete_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<bool>("authorised");
    QTest::addColumn<bool>("stagesDone");
    QTest::addColumn<bool>("itemsReceived");
    QTest::addColumn<bool>("complete");
    QTest::addRow("purchase order, all done") << false << true << true << true << true;
    QTest::addRow("purchase order, items missing") << false << true << true << false << false;
    QTest::addRow("purchase order, not authorised") << false << false << true << true << false;
    QTest::addRow("purchase order, a stage open") << false << true << false << true << false;
    QTest::addRow("quote, items missing") << true << true << true << false << true;
    QTest::addRow("quote, not authorised") << true << false << true << false << false;
}

void TstChartClick::allStagesComplete()
{
    QFETCH(bool, quote);
    QFETCH(bool, authorised);
    QFETCH(bool, stagesDone);
    QFETCH(bool, itemsReceived);
    QFETCH(bool, complete);

    // Two stages: One is always completed and Two follows the row. One item of 3 is either fully
    // received or received 1 of 3.
    makeOrder(authorised, quote,
              {{QStringLiteral("One"), true, Monday}, {QStringLiteral("Two"), stagesDone, Monday}});
    addItem(db(), order_->OrderID, 3, itemsReceived ? 3 : 1, itemsReceived);
    // Quotes ignore received items; both kinds still need authorisation and every stage completed.
    QCOMPARE(order_->ProgressChart().AllStagesComplete(db()), complete);
}

// -- status line -------------------------------------------------------------

void TstChartClick::stageStatusText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("colour");
    // The format "dd mmm yyyy" gives "12 Mar 2024", followed by the time.
    QTest::addRow("completed") << 1 << "Completed:  12 Mar 2024, 14:05:30" << uint(StageStatusBlue);
    QTest::addRow("next after a completed stage") << 2 << "In Progress" << uint(StageStatusBlue);
    QTest::addRow("overdue") << 4 << "Overdue" << uint(StageStatusRed);
    // An entry neither completed, current nor overdue gets no text and colour 0.
    QTest::addRow("waiting") << 3 << "" << 0u;
    QTest::addRow("authorisation stage") << 0 << "In Progress" << uint(StageStatusBlue);
    // An index past the five entries also gives no text and colour 0.
    QTest::addRow("outside the chart") << 9 << "" << 0u;
}

void TstChartClick::stageStatusText()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(uint, colour);

    TOrder order;
    TGraphicalStateChart &chart = order.ProgressChart();
    // The flags are set so the rows' expectations hold: One is completed on Tuesday, Four is
    // overdue, and entries 0 and Two are current.
    chart.AddState(QStringLiteral("Order Authorised"), false, false, false, false, true, QString(), {}, {});
    chart.AddState(QStringLiteral("One"), true, false, false, false, false, QString(), {}, Tuesday);
    chart.AddState(QStringLiteral("Two"), false, false, false, false, true, QString(), {}, {});
    chart.AddState(QStringLiteral("Three"), false, false, false, false, false, QString(), {}, {});
    chart.AddState(QStringLiteral("Four"), false, false, false, true, false, QString(), {}, {});

    // The line is built from the chart's entry at index, with the date formatted in the given
    // pattern.
    const StageStatusLine line = StageStatusText(chart, index, QStringLiteral("dd mmm yyyy"));
    QCOMPARE(line.text, text);
    QCOMPARE(uint(line.colour), colour);
}

void TstChartClick::stageStatusPaintsStrip()
{
    TOrder order;
    TGraphicalStateChart &chart = order.ProgressChart();
    // An opaque background colour, so filled pixels can be told apart from the white image.
    chart.BackgroundColour = 0xFF102030;
    chart.AddState(QStringLiteral("Order Authorised"), false, false, false, false, true, QString(), {}, {});

    QImage strip(500, 60, QImage::Format_ARGB32);
    strip.fill(Qt::white);
    // Called with true and -1, it fills a band with the background. The pixel checks find its
    // edges: filled from x 4 to 370 and down to y 55.
    ShowStageStatus(strip, &chart, true, -1, QStringLiteral("dd mmm yyyy"));
    QCOMPARE(strip.pixel(4, 40), 0xFF102030u);
    QCOMPARE(strip.pixel(370, 55), 0xFF102030u);
    QCOMPARE(strip.pixel(371, 50), 0xFFFFFFFFu); // the strip ends under the chart column
    QCOMPARE(strip.pixel(3, 50), 0xFFFFFFFFu);
    QCOMPARE(strip.pixel(100, 56), 0xFFFFFFFFu);

    // "In Progress" leaves some pixels in its colour range on the strip.
    ShowStageStatus(strip, &chart, false, 0, QStringLiteral("dd mmm yyyy"));
    // Counts pixels in the band's text area that differ from the background.
    int written = 0;
    for (int x = 10; x < 200; ++x)
        for (int y = 40; y < 56; ++y)
            if (strip.pixel(x, y) != 0xFF102030u)
                ++written;
    QVERIFY(written > 0);

    // Without a chart nothing is touched.
    const QImage before = strip;
    // A null chart leaves the image exactly as it was.
    ShowStageStatus(strip, nullptr, true, -1, QStringLiteral("dd mmm yyyy"));
    QCOMPARE(strip, before);
}

QTEST_MAIN(TstChartClick)
#include "tst_chartclick.moc"
