// Progress charts: default stages, loading from States rows and templates,
// copying, saving, the default templates and the received-items status.

#include "chartfixture.h"
#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/translation.h"
#include "orders/charttemplates.h"
#include "orders/orderrecords.h"
#include "orders/ordertreerows.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace ChartFixture;

// Exercises TGraphicalStateChart: the built-in and file-defined default stages, loading States
// rows with and without an owning order, saving progress and stage definitions, copying, hit
// testing, templates and the received-items status. Each test gets a new, empty temporary
// database, a recording message service and a set clock. A chart reached through
// TOrder::ProgressChart() gains an authorisation stage at entry 0 when loaded with LoadFromStates,
// so stored stage n sits at entry n there and at n-1 in a plain chart. Failed writes are forced
// with breakWrites and checked through the message texts and the stored rows.
class TstProgressChart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void builtInStages_data();
    void builtInStages();
    void builtInStagesWithoutFile();
    void stagesFromFile();
    void fileWithoutFirstStageGivesNothing();
    void defaultStagesAppend();
    void addStateCutsTexts();

    void loadStopsAtFirstEmptyTitle();
    void loadBuildsAuthorisationStage_data();
    void loadBuildsAuthorisationStage();
    void loadSetsCurrentAndOverdue_data();
    void loadSetsCurrentAndOverdue();
    void missingRowLeavesAuthorisationStage();
    void chartWithoutOrderHasNoAuthorisationStage();
    void saveAndReloadProgress();
    void stageDefinitionsKeepProgressAndEmptyLaterGroups();
    void copyDropsAuthorisationAndProgress();
    void storedStageTitledLikeTheAuthorisation();
    void hitTest();

    void templateRoundTrip();
    void templateUpdateAndDefaults();
    void missingTemplateIsReported();
    void defaultChartTemplates_data();
    void defaultChartTemplates();
    void defaultChartTemplatesFromSettingsFolderFile();

    void receivedStatus_data();
    void receivedStatus();
    void failedStageWriteIsReportedAndUndone();
    void failedAuthorisationWriteIsReportedAndUndone();

private:
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    QString templateNames(const QString &where = QString());

    std::unique_ptr<TestDb::TempDatabase> db_;
    // Created in init() and deleted in cleanup(); the tests only read what it has recorded.
    RecordingMessageService *messages_ = nullptr;
};

void TstProgressChart::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = new RecordingMessageService;
    // loadSetsCurrentAndOverdue puts its due dates one day before and one minute after this
    // instant.
    Clock::setNow(QDateTime(QDate(2024, 3, 12), QTime(14, 5)));
}

void TstProgressChart::cleanup()
{
    Clock::setNow(QDateTime());
    // The language tests switch the dictionary, so English is put back for the tests that expect
    // English titles.
    SetDictionaryLanguage(LanguageEnglish);
    // Cleared because one test points it at a settings folder inside the temporary database.
    App().AppDataFolder.clear();
    delete messages_;
    messages_ = nullptr;
    db_.reset();
}

// -- default stages ----------------------------------------------------------

void TstProgressChart::builtInStages_data()
{
    // Expected built-in stages for each kind: five for a purchase order and three for a quote
    // request. E-mail prompts are set only where listed, and the texts use CR-LF and keep the
    // bracketed fields as written.
    QTest::addColumn<bool>("isQuote");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<bool>>("prompts");
    QTest::addColumn<QStringList>("texts");
    QTest::addRow("purchase order")
        << false
        << QStringList{"Order Placed", "Order Acknowledged", "Goods Received", "Goods Checked", "OK to Pay"}
        << QList<bool>{true, false, true, false, false}
        << QStringList{
               "[SALES_CONTACT]\r\n\r\nPlease accept our order, [PURCHASE_ORDER_NO].  The order is attached.  "
               "Please acknowledge receipt of this order, also confirming the dispatch date.\r\n\r\nThanks.",
               "",
               "[SALES_CONTACT]\r\n\r\nI can confirm that our order, [PURCHASE_ORDER_NO], has been "
               "received.\r\n\r\n\r\nThanks.",
               "", ""};
    QTest::addRow("quote request")
        << true << QStringList{"Quote Request", "Quote Received", "Order Placed"} << QList<bool>{true, true, false}
        << QStringList{"Please see the attached Quotation Request [QUOTE_REQUEST_NO] and confirm price and delivery "
                       "for the items.",
                       "Thank you for sending your Quotation.", ""};
}

void TstProgressChart::builtInStages()
{
    QFETCH(bool, isQuote);
    QFETCH(QStringList, titles);
    QFETCH(QList<bool>, prompts);
    QFETCH(QStringList, texts);

    TGraphicalStateChart chart;
    // An empty path selects the built-in stages.
    QCOMPARE(chart.LoadDefaultStages(QString(), isQuote), 0);
    QCOMPARE(chart.count(), titles.size());
    for (int i = 0; i < chart.count(); ++i) {
        const TGraphicalState &s = chart.stage(i);
        QCOMPARE(s.StageTitle, titles[i]);
        QCOMPARE(s.EmailPrompt, prompts[i]);
        QCOMPARE(s.EmailText, texts[i]);
        // Every fresh default stage is Current, not only the first one.
        QVERIFY(s.Current);
        QVERIFY(!s.Completed && !s.Emailed && !s.Overdue);
        QVERIFY(!s.CompletedDate.isValid() && !s.EmailedDate.isValid());
    }
    // Default stages never include an authorisation stage; that stage comes only from loading an
    // order's States row.
    QVERIFY(!chart.HasAuthorisationStage());
}

void TstProgressChart::builtInStagesWithoutFile()
{
    TGraphicalStateChart chart;
    // The path names a file this test never writes, so the five built-in stages are loaded
    // instead.
    chart.LoadDefaultStages(QDir(db_->folder()).filePath(QStringLiteral("kavelund_states.ini")), false);
    QCOMPARE(chart.count(), 5);
    QCOMPARE(chart.stage(4).StageTitle, QStringLiteral("OK to Pay"));
}

void TstProgressChart::stagesFromFile()
{
    const QString path = QDir(db_->folder()).filePath(QStringLiteral("kavelund_states.ini"));
    TestSupport::writeFile(path,
                           "[Stage 1]\r\n"
                           "StageText=Ordered, by phone\r\n"
                           "EmailText=Dear [SALES_CONTACT],<br><br>Please confirm, by return, order [PURCHASE_ORDER_NO].<BR>Thanks\r\n"
                           "[Stage 2]\r\n"
                           "StageText=Confirmed\r\n"
                           "[Stage 3]\r\n"
                           "StageText=Delivered\r\n"
                           "EmailPrompt=1\r\n"
                           "EmailText=\r\n"
                           "[Stage 4]\r\n"
                           "StageText=Checked\r\n"
                           "EmailPrompt=yes\r\n"
                           "[Stage 5]\r\n"
                           "EmailPrompt=0\r\n"
                           "[Stage 6]\r\n"
                           "StageText=Never read\r\n");
    TGraphicalStateChart chart;
    chart.LoadDefaultStages(path, false);

    // Stage 5 has no StageText, so reading stops there and stage 6 is never read, which leaves
    // four stages.
    QCOMPARE(chart.count(), 4);
    QCOMPARE(chart.stage(0).StageTitle, QStringLiteral("Ordered, by phone"));
    // Each lower-case <br> becomes a bare CR, while the upper-case <BR> is left as written.
    QCOMPARE(chart.stage(0).EmailText,
             QStringLiteral("Dear [SALES_CONTACT],\r\rPlease confirm, by return, order [PURCHASE_ORDER_NO].<BR>Thanks"));
    // Without the key only the first stage offers its e-mail.
    QCOMPARE(chart.stage(0).EmailPrompt, true);
    QCOMPARE(chart.stage(1).EmailPrompt, false);
    // A stage without an EmailText key gets "Stage n is complete", whereas a key that is present
    // but empty stays empty, as stage 3 shows.
    QCOMPARE(chart.stage(1).EmailText, QStringLiteral("Stage 2 is complete"));
    QCOMPARE(chart.stage(2).EmailPrompt, true);
    QCOMPARE(chart.stage(2).EmailText, QString());
    // "yes" is no whole number: as if the key were missing.
    QCOMPARE(chart.stage(3).EmailPrompt, false);
    QCOMPARE(chart.stage(3).EmailText, QStringLiteral("Stage 4 is complete"));
    for (int i = 0; i < chart.count(); ++i)
        QVERIFY(chart.stage(i).Current && !chart.stage(i).Completed);
}

void TstProgressChart::fileWithoutFirstStageGivesNothing()
{
    const QString path = QDir(db_->folder()).filePath(QStringLiteral("kavelund_states.ini"));
    TestSupport::writeFile(path, "[Stage 1]\r\nEmailText=hello\r\n[Stage 2]\r\nStageText=Second\r\n");
    TGraphicalStateChart chart;
    chart.LoadDefaultStages(path, true);
    // Stage 1 lacks StageText, so nothing is loaded and the built-in stages are not used in its
    // place.
    QCOMPARE(chart.count(), 0);
}

void TstProgressChart::defaultStagesAppend()
{
    TGraphicalStateChart chart;
    chart.AddState(QStringLiteral("Mine"), false, false, false, false, true, QString(), {}, {});
    chart.LoadDefaultStages(QString(), true);
    // Defaults are appended after the existing stages: one own stage plus three quote stages gives
    // four.
    QCOMPARE(chart.count(), 4);
    QCOMPARE(chart.stage(0).StageTitle, QStringLiteral("Mine"));
    QCOMPARE(chart.stage(1).StageTitle, QStringLiteral("Quote Request"));
}

void TstProgressChart::addStateCutsTexts()
{
    TGraphicalStateChart chart;
    const TGraphicalState &s =
        chart.AddState(QString(300, QLatin1Char('t')), false, false, false, false, false, QString(400, 'e'), {}, {});
    // Title and e-mail text are both cut to 255 characters; a new stage is not marked last and
    // points back to its chart.
    QCOMPARE(s.StageTitle.size(), 255);
    QCOMPARE(s.EmailText.size(), 255);
    QVERIFY(!s.IsLast);
    QCOMPARE(s.OwnerChart, &chart);
}

// -- States rows -------------------------------------------------------------

void TstProgressChart::loadStopsAtFirstEmptyTitle()
{
    const int id = addStatesRow(db(), {{QStringLiteral("One")}, {QString()}, {QStringLiteral("Three")}});
    TOrder order;
    // The empty second title ends the chart, so Three is never loaded.
    order.ProgressChart().LoadFromStates(db(), id, QDateTime());
    QCOMPARE(order.ProgressChart().count(), 2);
    // The order's chart puts the authorisation stage at entry 0, so One is at entry 1 and is the
    // last stage.
    QCOMPARE(order.ProgressChart().stage(0).StageTitle, QStringLiteral("Order Authorised"));
    QCOMPARE(order.ProgressChart().stage(1).StageTitle, QStringLiteral("One"));
    QVERIFY(order.ProgressChart().stage(1).IsLast);
    QVERIFY(!order.ProgressChart().stage(0).IsLast);
    // StateID keeps the States key that was used for loading.
    QCOMPARE(order.ProgressChart().StateID, id);
}

void TstProgressChart::loadBuildsAuthorisationStage_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<bool>("authorised");
    QTest::addColumn<QString>("title");
    // Languages 8 and 7 are the ones whose rows expect German and French titles, and the wording
    // follows the order's kind.
    QTest::addColumn<int>("language");
    QTest::addRow("open purchase order") << false << false << "Order Authorised" << int(LanguageEnglish);
    QTest::addRow("authorised quote request") << true << true << "Quote Authorised" << int(LanguageEnglish);
    // Rebuilt on every load, so it reads in the language chosen now.
    QTest::addRow("German purchase order") << false << false << "Bestellung freigegeben" << 8;
    QTest::addRow("German quote request") << true << true << "Anfrage freigegeben" << 8;
    QTest::addRow("French purchase order") << false << true << "Commande autoris\u00e9e" << 7;
    QTest::addRow("French quote request") << true << false << "Demande autoris\u00e9e" << 7;
}

void TstProgressChart::loadBuildsAuthorisationStage()
{
    QFETCH(bool, quote);
    QFETCH(bool, authorised);
    QFETCH(QString, title);
    QFETCH(int, language);
    QVERIFY(SetDictionaryLanguage(language));

    const QDateTime when(QDate(2024, 3, 1), QTime(9, 30));
    TOrder order;
    order.Quote = quote;
    order.OrderAuthorised = authorised;
    order.OrderAuthorisedDate = authorised ? when : QDateTime();
    const int id = addStatesRow(db(), {{QStringLiteral("One")}});
    // Long overdue: the authorisation stage is never shown as overdue.
    order.ProgressChart().LoadFromStates(db(), id, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));

    const TGraphicalState &auth = order.ProgressChart().stage(0);
    QCOMPARE(auth.StageTitle, title);
    QCOMPARE(auth.Completed, authorised);
    // The authorisation entry is completed exactly when the order is authorised and takes the
    // order's authorisation date, which is invalid when the order is not authorised.
    QCOMPARE(auth.CompletedDate, order.OrderAuthorisedDate);
    QVERIFY(auth.Current);
    QVERIFY(!auth.Overdue && !auth.EmailPrompt && !auth.Emailed);
    QVERIFY(auth.EmailText.isEmpty());
    QVERIFY(order.ProgressChart().HasAuthorisationStage());
    // The stored stage is overdue against the old due date, unlike entry 0.
    QVERIFY(order.ProgressChart().stage(1).Overdue);
}

void TstProgressChart::loadSetsCurrentAndOverdue_data()
{
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<bool>("overdue");
    QTest::addRow("due yesterday") << QDateTime(QDate(2024, 3, 11), QTime(14, 5)) << true;
    QTest::addRow("due in a minute") << QDateTime(QDate(2024, 3, 12), QTime(14, 6)) << false;
    QTest::addRow("no due date") << QDateTime() << false;
}

void TstProgressChart::loadSetsCurrentAndOverdue()
{
    QFETCH(QDateTime, due);
    QFETCH(bool, overdue);

    const QDateTime done(QDate(2024, 3, 2), QTime(10, 0));
    // Stored stages 1 and 4 are completed and 2 and 3 are not, with the authorised order's stage
    // at entry 0.
    const int id = addStatesRow(db(), {{QStringLiteral("One"), true, done},
                                       {QStringLiteral("Two")},
                                       {QStringLiteral("Three")},
                                       {QStringLiteral("Four"), true, done}});
    TOrder order;
    order.OrderAuthorised = true;
    TGraphicalStateChart &chart = order.ProgressChart();
    chart.LoadFromStates(db(), id, due);

    QCOMPARE(chart.count(), 5);
    // The authorisation entry is always Current. Among the stored stages only the first one not
    // completed, Two at entry 2, is Current, so Three after it and Four, which is completed, are
    // not.
    const QList<bool> current = {true, false, true, false, false};
    for (int i = 0; i < chart.count(); ++i) {
        QCOMPARE(chart.stage(i).Current, current[i]);
        // Every stored stage, completed or not, carries the overdue mark.
        QCOMPARE(chart.stage(i).Overdue, i > 0 && overdue);
    }
    // Entry 1 holds stored stage 1 together with its completion date.
    QCOMPARE(chart.stage(1).CompletedDate, done);
    QVERIFY(chart.stage(4).Completed);
}

void TstProgressChart::missingRowLeavesAuthorisationStage()
{
    TOrder order;
    // The order points at States key 999, which has no row. Loading still succeeds and leaves only
    // the authorisation stage, marked as last, and saving that chart succeeds too.
    addOrder(db(), {QStringLiteral("PO-9"), false, false, 0, {}, 999}, order);
    QVERIFY(order.ProgressChart().LoadFromStates(db(), 999, QDateTime()));
    QCOMPARE(order.ProgressChart().count(), 1);
    QVERIFY(order.ProgressChart().stage(0).IsLast);
    QCOMPARE(order.ProgressChart().StateID, 999);
    QVERIFY(order.ProgressChart().SaveProgress(db()));
}

void TstProgressChart::chartWithoutOrderHasNoAuthorisationStage()
{
    const int id = addStatesRow(db(), {{QStringLiteral("One")}, {QStringLiteral("Two")}});
    TGraphicalStateChart chart;
    chart.LoadFromStates(db(), id, QDateTime());
    QCOMPARE(chart.count(), 2);
    QCOMPARE(chart.stage(0).StageTitle, QStringLiteral("One"));
    // A plain chart has no authorisation entry, so stored stage 1 is entry 0.
    QCOMPARE(chart.StoredStageNumber(0), 1);
}

void TstProgressChart::saveAndReloadProgress()
{
    const int id = addStatesRow(db(), purchaseOrderStages());
    TOrder order;
    addOrder(db(), {QStringLiteral("PO-7"), false, false, 0, {}, id}, order);
    TGraphicalStateChart &chart = order.ProgressChart();
    chart.LoadFromStates(db(), id, QDateTime());

    const QDateTime authorised(QDate(2024, 3, 10), QTime(8, 0));
    const QDateTime placed(QDate(2024, 3, 10), QTime(9, 15, 30));
    const QDateTime mailed(QDate(2024, 3, 10), QTime(9, 16));
    order.OrderAuthorised = true;
    order.OrderAuthorisedBy = 4;
    order.OrderAuthorisedDate = authorised;
    // Entry 0 is the authorisation stage; below, its state is read back from the order's
    // SupplierOrders row: flag 1, by 4, and the date as text.
    chart.stage(0).Completed = true;
    chart.stage(1).Completed = true;
    chart.stage(1).CompletedDate = placed;
    chart.stage(1).Emailed = true;
    chart.stage(1).EmailedDate = mailed;
    chart.stage(2).Completed = true;
    chart.stage(2).CompletedDate = placed;
    QVERIFY(chart.SaveProgress(db()));
    QVERIFY(messages_->messages.isEmpty());

    const QVariantMap o = row(db(), QStringLiteral("SupplierOrders"), QStringLiteral("OrderID"), order.OrderID);
    QCOMPARE(o.value("OrderAuthorised").toInt(), 1);
    QCOMPARE(o.value("OrderAuthorisedBy").toInt(), 4);
    QCOMPARE(o.value("OrderAuthorisedDate").toString(), QStringLiteral("2024-03-10 08:00:00"));

    TOrder again;
    again.OrderAuthorised = true;
    again.OrderAuthorisedDate = authorised;
    again.ProgressChart().LoadFromStates(db(), id, QDateTime());
    const TGraphicalStateChart &reloaded = again.ProgressChart();
    // Six entries: the authorisation stage plus the five purchase-order stages. Only entries 1 to
    // 5 are compared, because entry 0 is rebuilt from the order, and the placed time keeps its
    // seconds through the round trip.
    QCOMPARE(reloaded.count(), 6);
    for (int i = 1; i < 6; ++i) {
        QCOMPARE(reloaded.stage(i).StageTitle, chart.stage(i).StageTitle);
        QCOMPARE(reloaded.stage(i).EmailText, chart.stage(i).EmailText);
        QCOMPARE(reloaded.stage(i).EmailPrompt, chart.stage(i).EmailPrompt);
        QCOMPARE(reloaded.stage(i).Completed, chart.stage(i).Completed);
        QCOMPARE(reloaded.stage(i).CompletedDate, chart.stage(i).CompletedDate);
        QCOMPARE(reloaded.stage(i).Emailed, chart.stage(i).Emailed);
        QCOMPARE(reloaded.stage(i).EmailedDate, chart.stage(i).EmailedDate);
    }
    // Stored stages 1 and 2 are completed, so stored stage 3 at entry 3 is the current one.
    QVERIFY(reloaded.stage(3).Current);
    QVERIFY(!reloaded.stage(4).Current);
}

void TstProgressChart::stageDefinitionsKeepProgressAndEmptyLaterGroups()
{
    const QDateTime done(QDate(2024, 3, 2), QTime(10, 0));
    const int id = addStatesRow(db(), {{QStringLiteral("One"), true, done, true},
                                       {QStringLiteral("Two")},
                                       {QStringLiteral("Three")},
                                       {QStringLiteral("Four"), false, {}, false, false, {}, QStringLiteral("4")}});
    TGraphicalStateChart edited;
    edited.AddState(QStringLiteral("First, renamed"), false, false, false, false, true, QStringLiteral("mail 1"), {}, {});
    // The empty second title ends the edited chart, and that is what makes groups 2 to 7 be
    // written empty below.
    edited.AddState(QString(), false, true, false, false, true, QString(), {}, {});
    QVERIFY(TGraphicalStateChart::SaveStageDefinitions(db(), edited, id));

    const QVariantMap r = statesRow(db(), id);
    QCOMPARE(r.value("State1Text").toString(), QStringLiteral("First, renamed"));
    QCOMPARE(r.value("State1EmailText").toString(), QStringLiteral("mail 1"));
    // The edited stage's prompt, off, replaces the stored prompt, which was on.
    QCOMPARE(r.value("State1EmailPrompt").toInt(), 0);
    // Progress stays with the stage position.
    QCOMPARE(r.value("State1Completed").toInt(), 1);
    QCOMPARE(r.value("State1CompletedDate").toString(), QStringLiteral("2024-03-02 10:00:00"));
    // The chart ends at its empty second title: every group from there on is
    // written empty, so no old stage comes back when the chart grows again.
    for (int n = 2; n <= 7; ++n) {
        QCOMPARE(r.value(QStringLiteral("State%1Text").arg(n)).toString(), QString());
        QCOMPARE(r.value(QStringLiteral("State%1EmailText").arg(n)).toString(), QString());
        QCOMPARE(r.value(QStringLiteral("State%1EmailPrompt").arg(n)).toInt(), 0);
        QCOMPARE(r.value(QStringLiteral("State%1Completed").arg(n)).toInt(), 0);
    }

    TOrder order;
    order.ProgressChart().LoadFromStates(db(), id, QDateTime());
    QCOMPARE(order.ProgressChart().count(), 2);

    // No row key, nothing to write.
    QVERIFY(TGraphicalStateChart::SaveStageDefinitions(db(), edited, 0));
}

void TstProgressChart::copyDropsAuthorisationAndProgress()
{
    const QDateTime done(QDate(2024, 3, 2), QTime(10, 0));
    const int id = addStatesRow(db(), {{QStringLiteral("One"), true, done, true, true, done, QStringLiteral("m")},
                                       {QStringLiteral("Two")}});
    TOrder source;
    source.OrderAuthorised = true;
    source.ProgressChart().LoadFromStates(db(), id, QDateTime(QDate(2020, 1, 1), QTime()));

    TAddOrder working;
    TGraphicalStateChart &copy = working.order().ProgressChart();
    // The copy already holds a stage; CopyFrom replaces it rather than appending, which leaves
    // two.
    copy.AddState(QStringLiteral("old"), false, false, false, false, false, QString(), {}, {});
    // Of the source's three entries, the authorisation stage, One and Two, only the stored two are
    // kept. They keep their titles, texts and prompts but lose completion, the e-mail and overdue
    // marks and dates, and every copied stage is Current.
    copy.CopyFrom(source.ProgressChart());

    QCOMPARE(copy.count(), 2);
    QCOMPARE(copy.StateID, id);
    const TGraphicalState &s = copy.stage(0);
    QCOMPARE(s.StageTitle, QStringLiteral("One"));
    QCOMPARE(s.EmailText, QStringLiteral("m"));
    QVERIFY(s.EmailPrompt);
    QVERIFY(!s.Completed && !s.Emailed && !s.Overdue);
    QVERIFY(s.Current && copy.stage(1).Current);
    QVERIFY(!s.CompletedDate.isValid() && !s.EmailedDate.isValid());

    // An empty source empties the chart and keeps its row key.
    TGraphicalStateChart empty;
    empty.StateID = 77;
    copy.CopyFrom(empty);
    QCOMPARE(copy.count(), 0);
    QCOMPARE(copy.StateID, id);
}

void TstProgressChart::storedStageTitledLikeTheAuthorisation()
{
    // A business may call its first stage "Order Authorised".
    const int id = addStatesRow(db(), {{QStringLiteral("Order Authorised")}, {QStringLiteral("Two")}});
    TOrder order;
    order.ProgressChart().LoadFromStates(db(), id, QDateTime());
    // Three entries: the built authorisation stage plus both stored stages, even though stored
    // stage 1 has the same title.
    QCOMPARE(order.ProgressChart().count(), 3);
    QVERIFY(order.ProgressChart().HasAuthorisationStage());
    QCOMPARE(order.ProgressChart().StoredStageNumber(1), 1);

    // Copied, the stored stage stays and becomes entry 0 without the mark.
    TGraphicalStateChart copy;
    copy.CopyFrom(order.ProgressChart());
    QCOMPARE(copy.count(), 2);
    QCOMPARE(copy.stage(0).StageTitle, QStringLiteral("Order Authorised"));
    QVERIFY(!copy.HasAuthorisationStage());
    QCOMPARE(copy.StoredStageNumber(0), 1);

    // Without an order there is no authorisation stage, whatever the title.
    TGraphicalStateChart plain;
    plain.LoadFromStates(db(), id, QDateTime());
    QCOMPARE(plain.count(), 2);
    QVERIFY(!plain.HasAuthorisationStage());
}

void TstProgressChart::hitTest()
{
    TGraphicalStateChart chart;
    // An empty chart gives -1 wherever the point is.
    QCOMPARE(chart.HitTest(20, 20), -1);
    TOrder order;
    const int id = addStatesRow(db(), purchaseOrderStages());
    order.ProgressChart().LoadFromStates(db(), id, QDateTime());
    layOut(order.ProgressChart());
    const TGraphicalStateChart &c = order.ProgressChart();
    QCOMPARE(c.HitTest(inBox(0).x(), inBox(0).y()), 1);
    QCOMPARE(c.HitTest(inBox(1).x(), inBox(1).y()), 3);
    QCOMPARE(c.HitTest(inIcon(1).x(), inIcon(1).y()), 4);
    // Between two boxes, and just past a box's right and bottom edges.
    QCOMPARE(c.HitTest(inBox(1).x(), boxOf(1).bottom() + 5), 0);
    // left plus width is one pixel past QRect::right(), and top plus height is one past bottom(),
    // so both points miss the box, while its top-left corner itself hits it.
    QCOMPARE(c.HitTest(boxOf(2).left() + boxOf(2).width(), inBox(2).y()), 0);
    QCOMPARE(c.HitTest(inBox(2).x(), boxOf(2).top() + boxOf(2).height()), 0);
    QCOMPARE(c.HitTest(boxOf(2).left(), boxOf(2).top()), 5);
}

// -- templates ---------------------------------------------------------------

QString TstProgressChart::templateNames(const QString &where)
{
    QSqlQuery q(db());
    q.exec(QStringLiteral("select OrderTemplateName from OrderTemplates ") + where
           + QStringLiteral(" order by OrderTemplatesID"));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names.join(QLatin1Char('|'));
}

void TstProgressChart::templateRoundTrip()
{
    TGraphicalStateChart chart;
    chart.LoadDefaultStages(QString(), false);
    int id = 0;
    // Key 0 with the fifth argument true inserts a new row and returns its key through id.
    QVERIFY(chart.SaveAsTemplate(db(), 0, false, QStringLiteral("Workshop, standard"), true, false, &id));
    QVERIFY(id > 0);

    TOrder order;
    TGraphicalStateChart &loaded = order.ProgressChart();
    loaded.StateID = 12;
    QVERIFY(loaded.LoadFromTemplate(db(), id));
    // Loading a template sets the chart's States key to -1, replacing the 12 set above.
    QCOMPARE(loaded.StateID, -1);
    QCOMPARE(loaded.count(), 5);
    QVERIFY(!loaded.HasAuthorisationStage());
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(loaded.stage(i).StageTitle, chart.stage(i).StageTitle);
        QCOMPARE(loaded.stage(i).EmailText, chart.stage(i).EmailText);
        QCOMPARE(loaded.stage(i).EmailPrompt, chart.stage(i).EmailPrompt);
        // Defaults make every stage Current, but a loaded template marks only the first one.
        QCOMPARE(loaded.stage(i).Current, i == 0);
        QVERIFY(!loaded.stage(i).Completed);
        QCOMPARE(loaded.stage(i).IsLast, i == 4);
    }
    const QVariantMap r = row(db(), QStringLiteral("OrderTemplates"), QStringLiteral("OrderTemplatesID"), id);
    QCOMPARE(r.value("OrderTemplateName").toString(), QStringLiteral("Workshop, standard"));
    QCOMPARE(r.value("QuoteTemplate").toInt(), 0);
    QCOMPARE(r.value("OrderTemplateDefault").toInt(), 0);
}

void TstProgressChart::templateUpdateAndDefaults()
{
    TGraphicalStateChart order;
    order.LoadDefaultStages(QString(), false);
    TGraphicalStateChart quote;
    quote.LoadDefaultStages(QString(), true);
    int a = 0, b = 0, c = 0;
    QVERIFY(order.SaveAsTemplate(db(), 0, true, QStringLiteral("A"), true, false, &a));
    QVERIFY(quote.SaveAsTemplate(db(), 0, true, QStringLiteral("B"), true, true, &b));
    // A and C are both saved with the third argument true; C, the later one, is the order template
    // left marked as default.
    QVERIFY(order.SaveAsTemplate(db(), 0, true, QStringLiteral("C"), true, false, &c));
    // One default per kind.
    QCOMPARE(templateNames(QStringLiteral("where OrderTemplateDefault <> 0")), QStringLiteral("C"));
    QCOMPARE(templateNames(QStringLiteral("where QuoteTemplateDefault <> 0")), QStringLiteral("B"));

    // Updating A with the quote stages makes it a quote template.
    QVERIFY(quote.SaveAsTemplate(db(), a, true, QStringLiteral("A2"), false, true));
    QCOMPARE(templateNames(), QStringLiteral("A2|B|C"));
    QCOMPARE(templateNames(QStringLiteral("where QuoteTemplateDefault <> 0")), QStringLiteral("A2"));
    QCOMPARE(templateNames(QStringLiteral("where QuoteTemplate <> 0")), QStringLiteral("A2|B"));
    QCOMPARE(templateNames(QStringLiteral("where OrderTemplateDefault <> 0")), QStringLiteral("C"));

    // Neither a key nor an insert: nothing at all.
    QVERIFY(!order.SaveAsTemplate(db(), 0, true, QStringLiteral("D"), false, false));
    QCOMPARE(templateNames(QStringLiteral("where OrderTemplateDefault <> 0")), QStringLiteral("C"));
    QVERIFY(messages_->messages.isEmpty());
}

void TstProgressChart::missingTemplateIsReported()
{
    TGraphicalStateChart order;
    order.LoadDefaultStages(QString(), false);
    int a = 0;
    QVERIFY(order.SaveAsTemplate(db(), 0, true, QStringLiteral("A"), true, false, &a));
    // Key a+50 has no row, so the update fails with one message and A keeps its default mark.
    QVERIFY(!order.SaveAsTemplate(db(), a + 50, true, QStringLiteral("gone"), false, false));
    QCOMPARE(messages_->texts(), QStringList{QStringLiteral("An error occurred while updating the Template.")});
    // Nothing written, not even the cleared default.
    QCOMPARE(templateNames(QStringLiteral("where OrderTemplateDefault <> 0")), QStringLiteral("A"));
}

void TstProgressChart::defaultChartTemplates_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("orderTemplate");
    QTest::addColumn<QString>("quoteTemplate");
    QTest::addColumn<QString>("quoteStage");
    QTest::addRow("English") << int(LanguageEnglish) << "Purchase Order Template" << "Quote Request Template"
                             << "Quote Request";
    // A database made after the language was chosen: names and stages in it.
    QTest::addRow("German") << 8 << "Vorlage f\u00fcr Bestellungen" << "Vorlage f\u00fcr Angebotsanfragen"
                            << "Angebotsanfrage";
    QTest::addRow("French") << 7 << "Mod\u00e8le de bon de commande" << "Mod\u00e8le de demande de devis"
                            << "Demande de devis";
}

void TstProgressChart::defaultChartTemplates()
{
    QFETCH(int, language);
    QFETCH(QString, orderTemplate);
    QFETCH(QString, quoteTemplate);
    QFETCH(QString, quoteStage);
    QVERIFY(SetDictionaryLanguage(language));
    // Two templates are added with keys 1 and 2, the order template first, named in the current
    // dictionary language.
    QVERIFY(AddDefaultChartTemplates(db(), QString()));
    QCOMPARE(templateNames(), orderTemplate + QLatin1Char('|') + quoteTemplate);
    QCOMPARE(templateNames(QStringLiteral("where OrderTemplateDefault <> 0 and QuoteTemplate = 0")), orderTemplate);
    QCOMPARE(templateNames(QStringLiteral("where QuoteTemplateDefault <> 0 and QuoteTemplate <> 0")), quoteTemplate);

    TGraphicalStateChart chart;
    // Key 2 is the quote template, with three stages.
    chart.LoadFromTemplate(db(), 2);
    QCOMPARE(chart.count(), 3);
    QCOMPARE(chart.stage(0).StageTitle, quoteStage);
}

void TstProgressChart::defaultChartTemplatesFromSettingsFolderFile()
{
    const QString folder = QDir(db_->folder()).filePath(QStringLiteral("settings/"));
    // Copied from Windows: the case of the name differs.
    TestSupport::writeFile(folder + QStringLiteral("Kavelund_States.INI"),
                           "[Stage 1]\r\nStageText=Sent to supplier\r\n[Stage 2]\r\nStageText=Paid\r\n");
    App().AppDataFolder = folder;
    // Without a path argument the states file is taken from AppDataFolder. The file here is named
    // in a different letter case and is still found, so both templates get its two stages.
    QVERIFY(AddDefaultChartTemplates(db()));

    for (int id : {1, 2}) {
        TGraphicalStateChart chart;
        chart.LoadFromTemplate(db(), id);
        QCOMPARE(chart.count(), 2);
        QCOMPARE(chart.stage(0).StageTitle, QStringLiteral("Sent to supplier"));
        QCOMPARE(chart.stage(1).EmailText, QStringLiteral("Stage 2 is complete"));
    }
}

// -- items received ----------------------------------------------------------

void TstProgressChart::receivedStatus_data()
{
    // Each item: quantity, quantity received, received flag.
    QTest::addColumn<QList<QList<double>>>("items");
    QTest::addColumn<int>("status");
    // Worked statuses: no items, or nothing received, gives 2; some received gives 1; all fully
    // received gives 0. A line counts as full once its received quantity reaches its quantity, so
    // 3 of 2 is full, and 3 of 4 with the flag set is not.
    QTest::addRow("no items") << QList<QList<double>>{} << 2;
    QTest::addRow("nothing received") << QList<QList<double>>{{4, 0, 0}, {2, 0, 0}} << 2;
    QTest::addRow("one of two fully") << QList<QList<double>>{{4, 4, 1}, {2, 0, 0}} << 1;
    QTest::addRow("part of one") << QList<QList<double>>{{4, 1, 0}, {2, 0, 0}} << 1;
    QTest::addRow("all fully") << QList<QList<double>>{{4, 4, 1}, {2, 3, 1}} << 0;
    // The quantities decide, as for the loaded lines; the stored flag does not.
    QTest::addRow("quantities without the flag") << QList<QList<double>>{{4, 4, 0}} << 0;
    QTest::addRow("flag without the quantity") << QList<QList<double>>{{4, 3, 1}} << 1;
}

void TstProgressChart::receivedStatus()
{
    QFETCH(QList<QList<double>>, items);
    QFETCH(int, status);
    TOrder order;
    addOrder(db(), {}, order);
    TOrder other;
    addOrder(db(), {QStringLiteral("PO-2"), false, false, 0, {}, 0}, other);
    addItem(db(), other.OrderID, 1, 1, true); // another order's line never counts
    for (const QList<double> &i : items)
        addItem(db(), order.OrderID, i[0], i[1], i[2] != 0);
    QCOMPARE(order.ProgressChart().ReceivedStatus(db()), status);

    // The order list's pictures judge the loaded lines by the same rule.
    TOrder loaded;
    for (const QList<double> &i : items) {
        TOrderItem &line = loaded.addItem();
        line.Quantity = i[0];
        line.ItemQuantityReceived = i[1];
        // The flag is derived with ItemFullyReceived, as for loaded lines, and is not taken from
        // the row's third value.
        line.ItemReceived = ItemFullyReceived(i[1], i[0]);
    }
    QCOMPARE(ReceivedStatusOfLines(loaded), status);
}

// -- failed writes -----------------------------------------------------------

void TstProgressChart::failedStageWriteIsReportedAndUndone()
{
    const int id = addStatesRow(db(), purchaseOrderStages());
    TOrder order;
    addOrder(db(), {QStringLiteral("PO-7"), false, false, 0, {}, id}, order);
    order.ProgressChart().LoadFromStates(db(), id, QDateTime());
    // From here on only writes to States fail, while SupplierOrders still accepts writes.
    breakWrites(db(), QStringLiteral("States"));

    order.OrderAuthorised = true;
    order.OrderAuthorisedBy = 3;
    order.ProgressChart().stage(0).Completed = true;
    order.ProgressChart().stage(1).Completed = true;
    // The authorisation and the completed stages are saved together; the stage write fails, so the
    // call returns false with one message.
    QVERIFY(!order.ProgressChart().SaveProgress(db()));
    QCOMPARE(messages_->texts(), QStringList{QStringLiteral("An error occurred while saving the Progress Chart.")});
    // The authorisation went with the failed stage writes.
    const QVariantMap o = row(db(), QStringLiteral("SupplierOrders"), QStringLiteral("OrderID"), order.OrderID);
    QCOMPARE(o.value("OrderAuthorised").toInt(), 0);
}

void TstProgressChart::failedAuthorisationWriteIsReportedAndUndone()
{
    const int id = addStatesRow(db(), purchaseOrderStages());
    TOrder order;
    addOrder(db(), {QStringLiteral("PO-7"), false, false, 0, {}, id}, order);
    order.ProgressChart().LoadFromStates(db(), id, QDateTime());
    // Now only the SupplierOrders writes fail, so the authorisation part of the save is the part
    // that breaks.
    breakWrites(db(), QStringLiteral("SupplierOrders"));

    order.OrderAuthorised = true;
    order.ProgressChart().stage(1).Completed = true;
    QVERIFY(!order.ProgressChart().SaveProgress(db()));
    QCOMPARE(messages_->texts(), QStringList{QStringLiteral("Unable to update Authorisation details.")});
    // Stored stage 1's completion is not left behind in States after the failed authorisation
    // write.
    QCOMPARE(statesRow(db(), id).value("State1Completed").toInt(), 0);
}

QTEST_MAIN(TstProgressChart)
#include "tst_progresschart.moc"
