/*
 * Checks the ini reader and writer on files made in a fresh temporary folder per test: values are
 * read as written, a save changes only the keys written, and new keys land in their own section in
 * the order written. Floating-point numbers are written with a dot and read with either separator
 * under any default locale. A save that cannot be written in full fails, says why in errorString
 * and leaves only the old file behind. TestSupport's writeFile and readFile work on raw bytes, so
 * CR LF line ends and a non-UTF-8 file are checked as they lie on disk.
 */
#include "platform/inifile.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include "support/filesizelimit.h"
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
    void numbersReadInEitherLocale_data();
    void numbersReadInEitherLocale();
    void failedSaveKeepsOldFile();
    void savesWithPermissions();
    void readsWindowsAnsiFile();
};

// One file serves every row: a value comes back whole with its commas, backslashes and quotes;
// only the first '=' splits, so Formula gives "a=b"; names match without regard to case; blanks
// around key and value go, so "  Spaced =  x y  " gives "x y"; a missing key or section gives the
// default.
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

// Writing TaxRate1 under lower-case names changes the existing line in place: the file keeps its
// own spelling of the names, and comments, blank lines, the unknown key and other sections come
// back byte for byte.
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

// The writer is destroyed before the file is read again, so the second reader sees only what save
// put on disk.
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
    // Keys of A stay in the order written, though a key of B was written between them.
    QCOMPARE(ini.keys("A"), QStringList({"One", "Three", "Flag", "Multi"}));
    // The CR LF inside the value does not survive, so a value never spans lines; a true bool is
    // stored as "1" and read under any case of its names.
    QCOMPARE(ini.readString("A", "Multi"), QString("linebreak"));
    QCOMPARE(ini.readString("A", "Flag"), QString("1"));
    QVERIFY(ini.readBool("a", "flag", false));
    QCOMPARE(ini.readInteger("B", "Two", 0), 2);
    QCOMPARE(ini.readInteger("B", "Missing", 7), 7);
    ini.eraseSection("A");
    QCOMPARE(ini.sections(), QStringList({"B"}));
}

// Under a German default locale the file still gets "17.5"; "12,25" and "12.25" both read as
// 12.25, text gives the default, and the value reads as 17.5 under the C locale too.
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

void TstIniFile::numbersReadInEitherLocale_data()
{
    // A file written in one locale is read in another: "." and "," are both
    // decimal separators, a group separator never is. Not a number: the default.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    const QString dot = QStringLiteral("en_US");
    const QString comma = QStringLiteral("de_DE");
    // For example, in a dot locale a single comma counts as decimal separator, so "1,234" reads as
    // 1.234, while "1,234.5" with both separators gives the default.
    QTest::addRow("dot locale: comma written by a comma locale") << dot << "1,234" << true << 1.234;
    QTest::addRow("dot locale: dot") << dot << "1.5" << true << 1.5;
    QTest::addRow("dot locale: comma") << dot << "1,5" << true << 1.5;
    QTest::addRow("dot locale: negative with comma") << dot << "-0,25" << true << -0.25;
    QTest::addRow("dot locale: exponent as written") << dot << "1e-05" << true << 1e-05;
    QTest::addRow("dot locale: whole number") << dot << "17" << true << 17.0;
    QTest::addRow("dot locale: grouped thousands") << dot << "1,234.5" << false << 0.0;
    QTest::addRow("dot locale: two groups") << dot << "1,234,567" << false << 0.0;
    QTest::addRow("dot locale: both separators") << dot << "1.234,5" << false << 0.0;
    QTest::addRow("dot locale: text") << dot << "x" << false << 0.0;
    QTest::addRow("dot locale: empty") << dot << "" << false << 0.0;
    QTest::addRow("comma locale: dot") << comma << "1.5" << true << 1.5;
    QTest::addRow("comma locale: comma") << comma << "1,5" << true << 1.5;
    QTest::addRow("comma locale: dot with three decimals") << comma << "1.234" << true << 1.234;
    QTest::addRow("comma locale: comma with three decimals") << comma << "1,234" << true << 1.234;
    QTest::addRow("comma locale: grouped thousands") << comma << "1.234,5" << false << 0.0;
    QTest::addRow("comma locale: two groups") << comma << "1.234.567" << false << 0.0;
    QTest::addRow("comma locale: both separators") << comma << "1,234.5" << false << 0.0;
    QTest::addRow("comma locale: space group") << comma << "1 234,5" << false << 0.0;
    QTest::addRow("comma locale: apostrophe group") << comma << "1'234" << false << 0.0;
}

void TstIniFile::numbersReadInEitherLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, written);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    QTemporaryDir dir;
    const QString path = dir.filePath("n.ini");
    TestSupport::writeFile(path, "[Numbers]\r\nValue=" + written.toUtf8() + "\r\n");
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));
    // No row expects -99, so a row that is not a number passes only by getting the default back.
    const double def = -99.0;
    const double read = IniFile(path).readFloat("Numbers", "Value", def);
    // The locale goes back before the compare, since a failing QCOMPARE leaves the function and
    // would leave the changed locale to later rows.
    QLocale::setDefault(saved);
    QCOMPARE(read, isNumber ? value : def);
}

void TstIniFile::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.ini");
    const QByteArray old = "[A]\r\nB=old\r\n";
    TestSupport::writeFile(path, old);
    IniFile ini(path);
    // 4096 characters, far more than the four bytes the limit lets through.
    const QString longValue(4096, QLatin1Char('n'));
    ini.writeString("A", "B", longValue);
    bool saved = true;
    bool limited = false;
    {
        // The file system takes only a few bytes, as when the disk is full:
        // the new text cannot be written in full.
        FileSizeLimit limit(4);
        // Checked, so a system where the limit cannot be set fails the test rather than skipping
        // the save.
        limited = limit.active();
        if (limited)
            saved = ini.save();
    }
    QVERIFY(limited);
    QVERIFY(!saved);
    QVERIFY(!ini.errorString().isEmpty());
    QCOMPARE(TestSupport::readFile(path), old);
    // Nothing half-written is left beside it either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.ini"});
    // With room again, the same save goes through.
    QVERIFY2(ini.save(), qPrintable(ini.errorString()));
    // The retry was made without writing the value again, so the whole value read here was kept in
    // memory across the failed save.
    QCOMPARE(IniFile(path).readString("A", "B"), longValue);
    // A folder that is a file takes no file at all, and says why.
    TestSupport::writeFile(dir.filePath("notafolder"), "x");
    QVERIFY(!ini.saveAs(dir.filePath("notafolder/keep.ini")));
    QVERIFY(!ini.errorString().isEmpty());
}

// Saving with owner read and write only must leave group and others without read access to the
// file holding the password.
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
    // The file holds single bytes that are not valid UTF-8; the reader must still turn them into
    // the umlauts of the expected text.
    TestSupport::writeFile(path, "[Registration]\r\nCompany=M\xfcller & S\xf6hne\r\n");
    QCOMPARE(IniFile(path).readString("Registration", "Company"), QString::fromUtf8("Müller & Söhne"));
}

QTEST_GUILESS_MAIN(TstIniFile)
#include "tst_inifile.moc"
