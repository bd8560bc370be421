// The order e-mail's rules without a window: the chart picture's cut and
// fade, and the memos a sent mail leaves on its order.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "documents/mail/ordermail.h"
#include "support/testdb.h"

#include <QSqlQuery>
#include <QTest>

// Each row of the picture gets a blue value from its own row number, so the cut's rows show where
// they came from. Red is never set, so any red in the cut comes from the fade.
class TstOrderMail : public QObject
{
    Q_OBJECT

private slots:
    void chartCut_data();
    void chartCut();
    void memosForSentFiles();
};

void TstOrderMail::chartCut_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<int>("stageBottom");
    QTest::addColumn<int>("firstRow");   // row of the picture that becomes row 0
    QTest::addColumn<bool>("topFaded");
    QTest::addColumn<bool>("bottomFaded");
    // The expected firstRow values fit a 250-row window with stageBottom at its row 125, kept
    // between 0 and height - 250. For example, "stage in the middle" gives 300 - 125 = 175, and
    // "stage near the end" gives 550 - 125 = 425, held at 600 - 250 = 350.
    QTest::addRow("short picture stays whole") << 200 << false << 100 << 0 << false << false;
    QTest::addRow("stage near the top") << 600 << false << 100 << 0 << false << true;
    QTest::addRow("stage near the end") << 600 << false << 550 << 350 << true << false;
    QTest::addRow("stage in the middle") << 600 << false << 300 << 175 << true << true;
    // A completed order ignores stageBottom and gets the last 250 rows, starting at 600 - 250 =
    // 350, with only the top faded.
    QTest::addRow("completed order shows the end") << 600 << true << 100 << 350 << true << false;
}

void TstOrderMail::chartCut()
{
    QFETCH(int, height);
    QFETCH(bool, completed);
    QFETCH(int, stageBottom);
    QFETCH(int, firstRow);
    QFETCH(bool, topFaded);
    QFETCH(bool, bottomFaded);
    // Each row's blue value tells which row of the picture it was.
    QImage picture(4, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, qRgba(0, 0, y % 20, 255));
    const QImage cut = CutOrderMailChart(picture, completed, stageBottom);
    // The cut is never taller than 250 rows, and a shorter picture keeps its own height.
    QCOMPARE(cut.height(), qMin(height, 250));
    // Row 100 of the cut must be picture row firstRow + 100. For "stage in the middle" that is
    // (175 + 100) % 20 = 15.
    QCOMPARE(qBlue(cut.pixel(0, 100)), (firstRow + 100) % 20);
    // A faded edge has red 230 at its outermost row and 22 by row 7. An unfaded edge keeps red 0.
    QCOMPARE(qRed(cut.pixel(0, 0)), topFaded ? 230 : 0);
    QCOMPARE(qRed(cut.pixel(0, 7)), topFaded ? 22 : 0);
    QCOMPARE(qRed(cut.pixel(0, cut.height() - 1)), bottomFaded ? 230 : 0);
    // The fade changes colour only, so the top row stays opaque.
    QCOMPARE(qAlpha(cut.pixel(0, 0)), 255);
}

void TstOrderMail::memosForSentFiles()
{
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    TSettings settings;
    settings.MediumDateFormat = 0;
    const QDateTime now(QDate(2026, 3, 5), QTime(10, 0));
    QVERIFY(InsertOrderMailMemos(TdmOrders::dbKavelund(), 7, {"a.pdf", "b.txt"}, now, settings));
    QSqlQuery q(TdmOrders::dbKavelund());
    // Ordering by TaskID reads the memos back in the order the files were passed.
    QVERIFY(q.exec("select TaskShort, Completed from Tasks where OrderID = 7 order by TaskID"));
    QStringList texts;
    while (q.next()) {
        texts << q.value(0).toString();
        // Every memo is stored as already completed.
        QVERIFY(q.value(1).toInt() != 0);
    }
    QCOMPARE(texts, (QStringList{OrderMailMemoText(now, "a.pdf", settings), OrderMailMemoText(now, "b.txt", settings)}));
    QVERIFY(texts.first().startsWith("File Attachment - Mar"));
    QVERIFY(texts.first().endsWith(" - a.pdf"));
}

QTEST_GUILESS_MAIN(TstOrderMail)
#include "tst_ordermail.moc"
