// The window placement kept in the settings file, in the keys older files
// already hold.

#include "platform/inifile.h"
#include "platform/windowplacement.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

// Checks that WindowPlacement writes the window position keys in the layout older settings files
// use, and that ReadWindowPlacement reads them back or rejects them.
class TstWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void writtenInTheStoredKeys();
    void read_data();
    void read();
};

void TstWindowPlacement::writtenInTheStoredKeys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("KavelundPurvexa.ini");
    // An existing section with CRLF line ends. The expected bytes show it is kept and the new
    // section is appended after a blank line.
    TestSupport::writeFile(path, "[Preferences]\r\nName=Anna\r\n");
    WindowPlacement p;
    p.ShowCmd = WindowPlacement::ShowMaximised;
    p.PixelsPerInch = 120;
    // Position and size. NormPos is stored as left, top, left plus width, top plus height: 40+900
    // = 940 and 50+700 = 750.
    p.NormalRect = QRect(40, 50, 900, 700);
    IniFile ini(path);
    p.write(ini, "Position");
    QVERIFY(ini.save());
    // Flags is written as 0, and MinMaxPos as four -1s, since nothing is set for them.
    QCOMPARE(TestSupport::readFile(path),
             QByteArray("[Preferences]\r\nName=Anna\r\n\r\n[Position]\r\nFlags=0\r\nShowCmd=3\r\nPixelsPerInch=120\r\n"
                        "MinMaxPos=-1,-1,-1,-1\r\nNormPos=40,50,940,750\r\n"));

    // A new IniFile reads the saved file from disk. The lower-case section name still finds
    // "Position".
    const StoredWindowPlacement back = ReadWindowPlacement(IniFile(path), "position");
    QVERIFY(!back.Error);
    QVERIFY(back.placement);
    QCOMPARE(back.placement->NormalRect, QRect(40, 50, 900, 700));
    QCOMPARE(back.placement->ShowCmd, 3);
    QCOMPARE(back.placement->PixelsPerInch, 120);
}

void TstWindowPlacement::read_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QRect>("normal");
    // NormPos 10,20,1352,912 gives width 1352-10 = 1342 and height 912-20 = 892.
    QTest::addRow("older program's file")
        << QByteArray("Flags=0\r\nShowCmd=3\r\nPixelsPerInch=96\r\nMinMaxPos=-32000,-32000,-1,-1\r\nNormPos=10,20,1352,912\r\n")
        << true << false << QRect(10, 20, 1342, 892);
    // Blanks after the commas are accepted.
    QTest::addRow("blanks around the numbers") << QByteArray("NormPos= 0, 0, 800, 600\r\n") << true << false << QRect(0, 0, 800, 600);
    // No NormPos means no placement and no error: the caller just has nothing stored.
    QTest::addRow("nothing stored") << QByteArray("Flags=0\r\n") << false << false << QRect();
    // Malformed NormPos values give an error and no placement.
    QTest::addRow("three numbers") << QByteArray("NormPos=10,20,30\r\n") << false << true << QRect();
    QTest::addRow("not a number") << QByteArray("NormPos=10,20,wide,912\r\n") << false << true << QRect();
    // Left equals right (100), so the width is zero and the rectangle is refused.
    QTest::addRow("empty rectangle") << QByteArray("NormPos=100,100,100,500\r\n") << false << true << QRect();
    // A MinMaxPos with two numbers fails the whole read, even though NormPos is valid.
    QTest::addRow("bad minimised position") << QByteArray("MinMaxPos=1,2\r\nNormPos=0,0,800,600\r\n") << false << true << QRect();
}

void TstWindowPlacement::read()
{
    QFETCH(QByteArray, section);
    QFETCH(bool, found);
    QFETCH(bool, error);
    QFETCH(QRect, normal);
    QTemporaryDir dir;
    const QString path = dir.filePath("KavelundPurvexa.ini");
    TestSupport::writeFile(path, "[Position]\r\n" + section);
    const StoredWindowPlacement r = ReadWindowPlacement(IniFile(path), "Position");
    // placement tests as a bool, true only when a rectangle was read.
    QCOMPARE(bool(r.placement), found);
    QCOMPARE(r.Error, error);
    if (found)
        QCOMPARE(r.placement->NormalRect, normal);
}

QTEST_GUILESS_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
