// The dBASE table reader on tables as dBASE and the programs after it wrote
// them: the code pages of their language drivers, deleted records, each kind
// of field, memos in the memo file beside the table, and files that are no
// table or are cut short.

#include "exchange/dbasetable.h"
#include "platform/wholefile.h"
#include "support/dbffixture.h"

#include <QTemporaryDir>
#include <QTest>

using DbfFixture::Column;
using DbfFixture::Row;
using DbfFixture::Table;
using Records = QList<QStringList>;

Q_DECLARE_METATYPE(DbfFixture::Table)

namespace {

Table oneColumn(Column column, QList<QByteArray> values, quint8 languageDriver = 0x03)
{
    Table t;
    t.columns << column;
    for (const QByteArray &v : values)
        t.rows << Row{{v}, false};
    t.languageDriver = languageDriver;
    return t;
}

Records readAll(const DbaseTable &table)
{
    Records records;
    for (qsizetype r = 0; r < table.recordCount(); ++r) {
        QStringList values;
        for (int f = 0; f < table.fields().size(); ++f)
            values << table.value(r, f);
        records << values;
    }
    return records;
}

QByteArray validTable()
{
    Table t;
    t.columns << Column{"COMPANY", 'C', 10, 0} << Column{"CITY", 'C', 8, 0};
    t.rows << DbfFixture::row({"Acme", "Leeds"}) << DbfFixture::row({"Brightwater", "York"});
    QByteArray memo;
    return DbfFixture::tableBytes(t, memo);
}

} // namespace

class TstDbaseTable : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void header();
    void memoFileFoundWithoutCase();
    void dbaseIVMemo();
    void refused_data();
    void refused();
    void everyCutRefused();

private:
    QTemporaryDir dir_;
};

void TstDbaseTable::values_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<bool>("withMemoFile");
    QTest::addColumn<Records>("records");

    const Column text{"NAME", 'C', 0, 0};
    QTest::addRow("Windows-1252 text") << oneColumn(text, {"M\xFCller & S\xF6hne", "\x80 12 \x96 \x93ok\x94"})
                                       << false << Records{{"Müller & Söhne"}, {"€ 12 – “ok”"}};
    QTest::addRow("no language driver is Windows-1252") << oneColumn(text, {"\x80"}, 0x00) << false
                                                        << Records{{"€"}};
    QTest::addRow("an unknown language driver is Windows-1252") << oneColumn(text, {"\x80"}, 0x64) << false
                                                                << Records{{"€"}};
    QTest::addRow("DOS 437") << oneColumn(text, {"M\x81ller \x9C\x9D"}, 0x01) << false << Records{{"Müller £¥"}};
    QTest::addRow("DOS 850") << oneColumn(text, {"M\x81ller \x9C\x9D"}, 0x02) << false << Records{{"Müller £Ø"}};
    QTest::addRow("text loses trailing blanks only") << oneColumn(Column{"NAME", 'C', 12, 0}, {"  Lee  ", ""})
                                                     << false << Records{{"  Lee"}, {""}};

    Table deleted;
    deleted.columns << text;
    deleted.rows << DbfFixture::row({"first"}) << DbfFixture::row({"gone"}, true) << DbfFixture::row({"third"})
                 << DbfFixture::row({"gone too"}, true);
    QTest::addRow("deleted records skipped") << deleted << false << Records{{"first"}, {"third"}};

    QTest::addRow("numbers trimmed") << oneColumn(Column{"PRICE", 'N', 8, 2}, {"12.50", "-3", ""}) << false
                                     << Records{{"12.50"}, {"-3"}, {""}};
    QTest::addRow("floats trimmed") << oneColumn(Column{"RATE", 'F', 10, 3}, {"1.5e3", "0.125"}) << false
                                    << Records{{"1.5e3"}, {"0.125"}};
    QTest::addRow("dates") << oneColumn(Column{"SINCE", 'D', 8, 0}, {"20261213", "", "2026XX01", "20260230"})
                           << false << Records{{"2026-12-13"}, {""}, {"2026XX01"}, {"20260230"}};
    QTest::addRow("logicals") << oneColumn(Column{"ACTIVE", 'L', 1, 0}, {"T", "y", "F", "n", "?", ""}) << false
                              << Records{{"T"}, {"T"}, {"F"}, {"F"}, {""}, {""}};

    const QByteArray longNote = QByteArray("Delivers on Tuesdays only. ").repeated(12);
    Table memo;
    memo.columns << text << Column{"NOTES", 'M', 0, 0};
    memo.rows << DbfFixture::row({"Acme", "Line one\r\nLine two ü"}) << DbfFixture::row({"Bolt", ""})
              << Row{{"Core", longNote}, false};
    QTest::addRow("memos from the memo file")
        << memo << true
        << Records{{"Acme", "Line one\r\nLine two ü"}, {"Bolt", ""}, {"Core", QString::fromLatin1(longNote)}};
    QTest::addRow("memos without a memo file are empty") << memo << false
                                                         << Records{{"Acme", ""}, {"Bolt", ""}, {"Core", ""}};
}

void TstDbaseTable::values()
{
    QFETCH(Table, table);
    QFETCH(bool, withMemoFile);
    QFETCH(Records, records);

    const QString path = dir_.filePath(QString("%1.dbf").arg(QTest::currentDataTag()));
    QVERIFY(DbfFixture::write(path, table));
    if (!withMemoFile)
        QFile::remove(DbfFixture::memoPath(path));

    DbaseTable t;
    QVERIFY2(t.read(path), qPrintable(t.errorString()));
    QCOMPARE(readAll(t), records);
}

void TstDbaseTable::header()
{
    Table table;
    table.columns << Column{"company", 'C', 30, 0} << Column{"Price", 'N', 9, 2} << Column{"NOTES", 'M', 0, 0};
    table.rows << DbfFixture::row({"Acme", "1.00", "x"});
    table.languageDriver = 0x57;
    const QString path = dir_.filePath("header.dbf");
    QVERIFY(DbfFixture::write(path, table));

    DbaseTable t;
    QVERIFY(t.read(path));
    QCOMPARE(t.versionByte(), 0x83);
    QVERIFY(!t.isDbaseIV());
    QCOMPARE(t.languageDriver(), 0x57);
    QCOMPARE(t.fields().size(), 3);
    QCOMPARE(t.fields().at(0).name, QString("company"));
    QCOMPARE(t.fields().at(1).type, 'N');
    QCOMPARE(t.fields().at(1).length, 9);
    QCOMPARE(t.fields().at(1).decimals, 2);
    QCOMPARE(t.fields().at(2).length, 10);
    QCOMPARE(t.fieldIndex("COMPANY"), 0);
    QCOMPARE(t.fieldIndex("notes"), 2);
    QCOMPARE(t.fieldIndex("CITY"), -1);
    QCOMPARE(t.value(0, 5), QString());
    QCOMPARE(t.value(1, 0), QString());
}

// A table copied from Windows may have its memo file in another case.
void TstDbaseTable::memoFileFoundWithoutCase()
{
    Table table;
    table.columns << Column{"NOTES", 'M', 0, 0};
    table.rows << DbfFixture::row({"kept"});
    const QString path = dir_.filePath("Contacts.DBF");
    QVERIFY(DbfFixture::write(path, table));
    QVERIFY(QFile::rename(DbfFixture::memoPath(path), dir_.filePath("CONTACTS.dbt")));

    DbaseTable t;
    QVERIFY(t.read(path));
    QCOMPARE(t.value(0, 0), QString("kept"));
}

// dBASE IV gives its block size in the memo header and each memo's length.
void TstDbaseTable::dbaseIVMemo()
{
    Table table;
    table.columns << Column{"NOTES", 'M', 0, 0};
    table.rows << Row{{"1"}, false};
    QByteArray memo;
    QByteArray bytes = DbfFixture::tableBytes(table, memo);
    bytes[0] = char(0x8B);
    // The text carries a 0x1A of its own, which only the length can pass.
    memo = QByteArray(64, '\0');
    memo[20] = 64;
    memo += QByteArray("\xFF\xFF\x08\x00", 4) + QByteArray("\x0D\x00\x00\x00", 4) + "ab\x1A\xE9z" + "trailing";
    {
        QFile f(dir_.filePath("four.dbf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        QFile m(dir_.filePath("four.dbt"));
        QVERIFY(m.open(QIODevice::WriteOnly));
        m.write(memo);
    }
    DbaseTable t;
    QVERIFY(t.read(dir_.filePath("four.dbf")));
    QVERIFY(t.isDbaseIV());
    QCOMPARE(t.value(0, 0), QString("ab\x1A" "éz"));
}

void TstDbaseTable::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray good = validTable();
    auto patched = [&good](int at, QByteArray with) { return QByteArray(good).replace(at, with.size(), with); };

    QTest::addRow("empty file") << QByteArray();
    QTest::addRow("shorter than a header") << good.left(20);
    QTest::addRow("a text file") << QByteArray("Company,Contact,City\r\nAcme,Ann Lee,Leeds\r\nBolt,Bo,York\r\n");
    QTest::addRow("Visual FoxPro") << patched(0, "\x30");
    QTest::addRow("dBASE 7") << patched(0, "\x04");
    QTest::addRow("header longer than the file") << patched(8, QByteArray("\xFF\x7F", 2));
    QTest::addRow("header shorter than one field") << patched(8, QByteArray("\x20\x00", 2));
    QTest::addRow("field list without its end") << patched(32 + 64, "X");
    QTest::addRow("field of no length") << patched(32 + 16, QByteArray("\x00", 1));
    QTest::addRow("record length not the fields'") << patched(10, QByteArray("\x20\x00", 2));
    QTest::addRow("records cut short") << good.left(good.size() - 6);
    QTest::addRow("four billion records") << patched(4, "\xFF\xFF\xFF\xFF");
}

void TstDbaseTable::refused()
{
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath("refused.dbf");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    DbaseTable t;
    QVERIFY(!t.read(path));
    QVERIFY(!t.errorString().isEmpty());
    QCOMPARE(t.recordCount(), 0);
    QVERIFY(t.fields().isEmpty());

    // The same reader reads a good table afterwards, and reports a missing one.
    QVERIFY(DbfFixture::write(path, oneColumn(Column{"A", 'C', 1, 0}, {"x"})));
    QVERIFY(t.read(path));
    QCOMPARE(t.recordCount(), 1);
    QVERIFY(!t.read(dir_.filePath("missing.dbf")));
    QVERIFY(t.errorString().contains("missing.dbf"));
}

// A table cut anywhere before its end-of-file mark is refused, and a memo
// file cut anywhere still gives the table (with what is left of the memos).
void TstDbaseTable::everyCutRefused()
{
    Table table;
    table.columns << Column{"COMPANY", 'C', 12, 0} << Column{"NOTES", 'M', 0, 0};
    table.rows << DbfFixture::row({"Acme", "first note"}) << DbfFixture::row({"Bolt", "second note"});
    QByteArray memo;
    const QByteArray bytes = DbfFixture::tableBytes(table, memo);
    const QString path = dir_.filePath("cut.dbf");
    DbaseTable t;
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        QVERIFY(WriteWholeFile(path, bytes.left(n)));
        QCOMPARE(t.read(path), n == bytes.size() - 1);
    }
    QVERIFY(WriteWholeFile(path, bytes));
    for (qsizetype n = 0; n <= memo.size(); n += 7) {
        QVERIFY(WriteWholeFile(DbfFixture::memoPath(path), memo.left(n)));
        QVERIFY(t.read(path));
        QVERIFY(QString("second note").startsWith(t.value(1, 1)));
    }
}

QTEST_GUILESS_MAIN(TstDbaseTable)
#include "tst_dbasetable.moc"
