#include "platform/inifile.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include "support/testsupport.h"

class TstIniFile : public QObject
{
    Q_OBJECT
private slots:
    void readsRawValues_data();
    void readsRawValues();
    void keepsWhatItDoesNotOwn();
    void writesNewKeysIntoTheirSection();
    void floatsSurviveALocaleChange();
    void failedSaveKeepsOldFile();
    void savesWithPermissions();
    void readsWindowsAnsiFile();
};

void TstIniFile::readsRawValues_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addRow("commas kept") << "Report" << "Footer" << "Thanks, and see you, soon";
    QTest::addRow("backslashes kept") << "Database" << "DatabaseLocation" << "\\\\server\\share\\KavelundPurvexa.mdb";
    QTest::addRow("quotes kept") << "Report" << "Quoted" << "\"as typed\"";
    QTest::addRow("section and key without case") << "DATABASE" << "databaselocation" << "\\\\server\\share\\KavelundPurvexa.mdb";
    QTest::addRow("missing key gives default") << "Report" << "Nothing" << "default";
    QTest::addRow("missing section gives default") << "Nowhere" << "Footer" << "default";
    QTest::addRow("value with equals sign") << "Report" << "Formula" << "a=b";
    QTest::addRow("blanks around trimmed") << "Report" << "Spaced" << "x y";
}

void TstIniFile::readsRawValues()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    TestSupport::writeFile(path,
                           "[Database]\r\nDatabaseLocation=\\\\server\\share\\KavelundPurvexa.mdb\r\n"
                           "[Report]\r\nFooter=Thanks, and see you, soon\r\nQuoted=\"as typed\"\r\nFormula=a=b\r\n  Spaced =  x y  \r\n");
    IniFile ini(path);
    QCOMPARE(ini.readString(section, key, "default"), expected);
}

void TstIniFile::keepsWhatItDoesNotOwn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    const QByteArray original = "; written by hand\r\n[Lock]\r\nOwner=Anna\r\n\r\n[Preferences]\r\n; keep me\r\nTaxRate1=17.5\r\nUnknownKey=stays\r\n\r\n[Position]\r\nLeft=10\r\n";
    TestSupport::writeFile(path, original);
    IniFile ini(path);
    ini.writeString("preferences", "taxrate1", "20");
    QVERIFY(ini.save());
    QCOMPARE(TestSupport::readFile(path),
             QByteArray("; written by hand\r\n[Lock]\r\nOwner=Anna\r\n\r\n[Preferences]\r\n; keep me\r\nTaxRate1=20\r\nUnknownKey=stays\r\n\r\n[Position]\r\nLeft=10\r\n"));
}

void TstIniFile::writesNewKeysIntoTheirSection()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.ini");
    {
        IniFile ini(path);
        QVERIFY(!ini.fileExisted());
        ini.writeString("A", "One", "1");
        ini.writeString("B", "Two", "2");
        ini.writeString("A", "Three", "3");
        ini.writeBool("A", "Flag", true);
        ini.writeString("A", "Multi", "line\r\nbreak");
        QVERIFY(ini.save());
    }
    IniFile ini(path);
    QCOMPARE(ini.keys("A"), QStringList({"One", "Three", "Flag", "Multi"}));
    QCOMPARE(ini.readString("A", "Multi"), QString("linebreak"));
    QCOMPARE(ini.readString("A", "Flag"), QString("1"));
    QVERIFY(ini.readBool("a", "flag", false));
    QCOMPARE(ini.readInteger("B", "Two", 0), 2);
    QCOMPARE(ini.readInteger("B", "Missing", 7), 7);
    ini.eraseSection("A");
    QCOMPARE(ini.sections(), QStringList({"B"}));
}

void TstIniFile::floatsSurviveALocaleChange()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ini");
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    {
        IniFile ini(path);
        ini.writeFloat("Tax", "Rate", 17.5);
        QVERIFY(ini.save());
    }
    QVERIFY(TestSupport::readFile(path).contains("Rate=17.5"));
    TestSupport::writeFile(dir.filePath("g.ini"), "[Tax]\r\nOld=12,25\r\nNew=12.25\r\nBad=x\r\n");
    IniFile g(dir.filePath("g.ini"));
    QCOMPARE(g.readFloat("Tax", "Old", 0), 12.25);
    QCOMPARE(g.readFloat("Tax", "New", 0), 12.25);
    QCOMPARE(g.readFloat("Tax", "Bad", 3.5), 3.5);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(IniFile(path).readFloat("Tax", "Rate", 0), 17.5);
    QLocale::setDefault(saved);
}

void TstIniFile::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.ini");
    TestSupport::writeFile(path, "[A]\r\nB=old\r\n");
    IniFile ini(path);
    ini.writeString("A", "B", "new");
    // A folder where the file should be written cannot be a file: the save fails.
    TestSupport::writeFile(dir.filePath("notafolder"), "x");
    QVERIFY(!ini.saveAs(dir.filePath("notafolder/keep.ini")));
    QVERIFY(!ini.errorString().isEmpty());
    QCOMPARE(TestSupport::readFile(path), QByteArray("[A]\r\nB=old\r\n"));
}

void TstIniFile::savesWithPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("secret.ini");
    IniFile ini(path);
    ini.writeString("Email", "Password", "abc");
    QVERIFY(ini.save(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(QFile(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

void TstIniFile::readsWindowsAnsiFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ansi.ini");
    TestSupport::writeFile(path, "[Registration]\r\nCompany=M\xfcller & S\xf6hne\r\n");
    QCOMPARE(IniFile(path).readString("Registration", "Company"), QString::fromUtf8("Müller & Söhne"));
}

QTEST_GUILESS_MAIN(TstIniFile)
#include "tst_inifile.moc"
