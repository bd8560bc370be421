// The dBASE table reader on tables as dBASE and the programs after it wrote
// them: the code pages of their language drivers, deleted records, each kind
// of field, memos in the memo file beside the table (also memo files without
// end marks), files that are no table, are cut short or are pipes, and
// files of many gigabytes, read only where their records point.

#include "exchange/dbasetable.h"
#include "platform/wholefile.h"
#include "support/dbffixture.h"
#include "support/namedpipe.h"

#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

#include <optional>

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

// Forgets the process's peak memory so far (Linux's clear_refs), then gives
// the peak after fn ran, in bytes; none where the kernel cannot reset it.
template<typename Fn>
std::optional<qint64> peakMemoryOf(Fn fn)
{
    auto peak = [] {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return qint64(-1);
    };
    QFile reset("/proc/self/clear_refs");
    const bool canReset = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
    reset.close();
    fn();
    if (!canReset || peak() < 0)
        return std::nullopt;
    return peak();
}

// Writes bytes at offset into a file, which grows as needed (holes read as
// zeros and take no disk).
bool writeAt(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.seek(offset) && f.write(bytes) == bytes.size();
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
    void memosWithoutEndMarks_data();
    void memosWithoutEndMarks();
    void pipesNeverOpened();
    void refused_data();
    void refused();
    void everyCutRefused();
    void largeMemoFileReadWherePointed();
    void largeTableReadInPieces();
    void oversizedFilesRefused_data();
    void oversizedFilesRefused();
    void recordCountBounded_data();
    void recordCountBounded();

private:
    QTemporaryDir dir_;
};

void TstDbaseTable::values_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<bool>("withMemoFile");
    QTest::addColumn<Records>("records");
    QTest::addColumn<bool>("knownDriver");

    const Column text{"NAME", 'C', 0, 0};
    QTest::addRow("Windows-1252 text") << oneColumn(text, {"M\xFCller & S\xF6hne", "\x80 12 \x96 \x93ok\x94"})
                                       << false << Records{{"Müller & Söhne"}, {"€ 12 – “ok”"}} << true;
    QTest::addRow("no language driver is Windows-1252") << oneColumn(text, {"\x80"}, 0x00) << false
                                                        << Records{{"€"}} << true;
    QTest::addRow("an unknown language driver is Windows-1252") << oneColumn(text, {"\x80"}, 0x64) << false
                                                                << Records{{"€"}} << false;
    QTest::addRow("DOS 437") << oneColumn(text, {"M\x81ller \x9C\x9D"}, 0x01) << false << Records{{"Müller £¥"}} << true;
    QTest::addRow("DOS 850") << oneColumn(text, {"M\x81ller \x9C\x9D"}, 0x02) << false << Records{{"Müller £Ø"}} << true;
    QTest::addRow("German DOS 850") << oneColumn(text, {"M\x81ller \x9C\x9D"}, 0x10) << false << Records{{"Müller £Ø"}}
                                    << true;
    QTest::addRow("Western European ANSI") << oneColumn(text, {"\x80"}, 0x58) << false << Records{{"€"}} << true;
    QTest::addRow("Windows-1251") << oneColumn(text, {"\xCE\xCE\xCE \xC2\xE5\xF1\xED\xE0 \xB9 5"}, 0xC9) << false
                                  << Records{{"ООО Весна № 5"}} << true;
    QTest::addRow("Windows-1250") << oneColumn(text, {"\xA3\xF3" "d\x9F \x8A\xE8"}, 0xC8) << false
                                  << Records{{"Łódź Šč"}} << true;
    QTest::addRow("DOS 866") << oneColumn(text, {"\x8E\x8E\x8E \x82\xA5\xE1\xAD\xA0"}, 0x65) << false
                             << Records{{"ООО Весна"}} << true;
    QTest::addRow("Russian OEM 866") << oneColumn(text, {"\x8E\x8E\x8E \x82\xA5\xE1\xAD\xA0"}, 0x26) << false
                                     << Records{{"ООО Весна"}} << true;
    QTest::addRow("text loses trailing blanks only") << oneColumn(Column{"NAME", 'C', 12, 0}, {"  Lee  ", ""})
                                                     << false << Records{{"  Lee"}, {""}} << true;

    Table deleted;
    deleted.columns << text;
    deleted.rows << DbfFixture::row({"first"}) << DbfFixture::row({"gone"}, true) << DbfFixture::row({"third"})
                 << DbfFixture::row({"gone too"}, true);
    QTest::addRow("deleted records skipped") << deleted << false << Records{{"first"}, {"third"}} << true;

    QTest::addRow("numbers trimmed") << oneColumn(Column{"PRICE", 'N', 8, 2}, {"12.50", "-3", ""}) << false
                                     << Records{{"12.50"}, {"-3"}, {""}} << true;
    QTest::addRow("floats trimmed") << oneColumn(Column{"RATE", 'F', 10, 3}, {"1.5e3", "0.125"}) << false
                                    << Records{{"1.5e3"}, {"0.125"}} << true;
    QTest::addRow("dates") << oneColumn(Column{"SINCE", 'D', 8, 0}, {"20261213", "", "2026XX01", "20260230"})
                           << false << Records{{"2026-12-13"}, {""}, {"2026XX01"}, {"20260230"}} << true;
    QTest::addRow("logicals") << oneColumn(Column{"ACTIVE", 'L', 1, 0}, {"T", "y", "F", "n", "?", ""}) << false
                              << Records{{"T"}, {"T"}, {"F"}, {"F"}, {""}, {""}} << true;

    const QByteArray longNote = QByteArray("Delivers on Tuesdays only. ").repeated(12);
    Table memo;
    memo.columns << text << Column{"NOTES", 'M', 0, 0};
    memo.rows << DbfFixture::row({"Acme", "Line one\r\nLine two ü"}) << DbfFixture::row({"Bolt", ""})
              << Row{{"Core", longNote}, false};
    QTest::addRow("memos from the memo file")
        << memo << true
        << Records{{"Acme", "Line one\r\nLine two ü"}, {"Bolt", ""}, {"Core", QString::fromLatin1(longNote)}} << true;
    QTest::addRow("memos without a memo file are empty") << memo << false
                                                         << Records{{"Acme", ""}, {"Bolt", ""}, {"Core", ""}} << true;
}

void TstDbaseTable::values()
{
    QFETCH(Table, table);
    QFETCH(bool, withMemoFile);
    QFETCH(Records, records);
    QFETCH(bool, knownDriver);

    const QString path = dir_.filePath(QString("%1.dbf").arg(QTest::currentDataTag()));
    QVERIFY(DbfFixture::write(path, table));
    if (!withMemoFile)
        QFile::remove(DbfFixture::memoPath(path));

    DbaseTable t;
    QVERIFY2(t.read(path), qPrintable(t.errorString()));
    QCOMPARE(readAll(t), records);
    QCOMPARE(t.knowsLanguageDriver(), knownDriver);
    QCOMPARE(t.languageDriver(), int(table.languageDriver));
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

// A memo file whose memos have no end mark: each memo stops where the next
// memo a record points at begins, and after DbaseTable::MemoLimit bytes; a
// memo that many records in a row point at is read once and its text
// shared, so the table never takes much more memory than its files.
void TstDbaseTable::memosWithoutEndMarks_data()
{
    QTest::addColumn<QList<int>>("blocks"); // the memo block of each record
    QTest::addColumn<QByteArray>("memos");  // the memo file after its header block
    QTest::addColumn<QStringList>("texts");

    const qsizetype limit = DbaseTable::MemoLimit;
    QTest::addRow("every record at one memo without an end")
        << QList<int>(400, 1) << QByteArray(200'000, 'x') << QStringList(400, QString(limit, u'x'));
    QTest::addRow("a memo ends where the next begins")
        << QList<int>{1, 3} << QByteArray(1024, 'a') + QByteArray(600, 'b')
        << QStringList{QString(1024, u'a'), QString(600, u'b')};
    QTest::addRow("records pointing back at an earlier memo")
        << QList<int>{3, 1, 3} << QByteArray(1024, 'a') + QByteArray(100, 'b')
        << QStringList{QString(100, u'b'), QString(1024, u'a'), QString(100, u'b')};
    QTest::addRow("an end mark before the next memo")
        << QList<int>{1, 3} << QByteArray("first\x1A\x1A").leftJustified(1024, '\0') + "second"
        << QStringList{"first", "second"};
    QTest::addRow("a block past the end") << QList<int>{1, 9} << QByteArray(700, 'a')
                                          << QStringList{QString(700, u'a'), QString()};
}

void TstDbaseTable::memosWithoutEndMarks()
{
    QFETCH(QList<int>, blocks);
    QFETCH(QByteArray, memos);
    QFETCH(QStringList, texts);

    // Each record's block number as dBASE writes it, in a memo column.
    Table table;
    table.columns << Column{"NOTES", 'C', 10, 0};
    for (const int block : blocks)
        table.rows << Row{{QByteArray::number(block).rightJustified(10, ' ')}, false};
    QByteArray memo;
    QByteArray bytes = DbfFixture::tableBytes(table, memo);
    bytes[0] = char(0x83);
    bytes[32 + 11] = 'M';
    memo = QByteArray(512, '\0') + memos;
    const QString path = dir_.filePath("unmarked.dbf");
    QVERIFY(WriteWholeFile(path, bytes));
    QVERIFY(WriteWholeFile(DbfFixture::memoPath(path), memo));

    auto allocated = [] {
        const struct mallinfo2 m = mallinfo2();
        return qint64(m.uordblks + m.hblkhd);
    };
    const qint64 before = allocated();
    DbaseTable t;
    QVERIFY(t.read(path));
    QStringList read;
    for (qsizetype r = 0; r < t.recordCount(); ++r)
        read << t.value(r, 0);
    // The table and every value read from it: a few times the two files.
    const qint64 grown = allocated() - before;
    const qint64 files = bytes.size() + memo.size();
    QVERIFY2(grown < 4 * files + 256 * 1024, qPrintable(QString("%1 bytes for %2 bytes of files").arg(grown).arg(files)));
    QCOMPARE(read, texts);
}

// Reading a pipe never ends: a pipe (or a folder) chosen as the table is
// refused without being opened, and one in place of the memo file is passed
// over.
void TstDbaseTable::pipesNeverOpened()
{
    const QString table = dir_.filePath("pipe.dbf");
    {
        NamedPipe pipe(table);
        QVERIFY(pipe.made());
        DbaseTable t;
        QVERIFY(!t.read(table));
        QCOMPARE(t.errorString(),
                 QDir::toNativeSeparators(table) + " is not an ordinary file, but a folder, a pipe or a device.");
        QVERIFY(!pipe.wasOpened());
    }

    const QString folder = dir_.filePath("folder.dbf");
    QVERIFY(QDir().mkpath(folder));
    DbaseTable t;
    QVERIFY(!t.read(folder));
    QCOMPARE(t.errorString(),
             QDir::toNativeSeparators(folder) + " is not an ordinary file, but a folder, a pipe or a device.");

    Table withMemo;
    withMemo.columns << Column{"NAME", 'C', 0, 0} << Column{"NOTES", 'M', 0, 0};
    withMemo.rows << DbfFixture::row({"Acme", "a note"});
    const QString path = dir_.filePath("pipedmemo.dbf");
    QVERIFY(DbfFixture::write(path, withMemo));
    QVERIFY(QFile::remove(DbfFixture::memoPath(path)));
    NamedPipe memoPipe(DbfFixture::memoPath(path));
    QVERIFY(memoPipe.made());
    QVERIFY(t.read(path));
    QCOMPARE(readAll(t), (Records{{"Acme", ""}}));
    QVERIFY(!memoPipe.wasOpened());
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

// A memo file of gigabytes (a sparse one here): only the memos the records
// point at are read, so opening it is quick and takes little memory.
void TstDbaseTable::largeMemoFileReadWherePointed()
{
    const qint64 size = 3LL * 1024 * 1024 * 1024;
    const QList<qint64> blocks{1, 3'000'000, size / 512 - 1};
    Table table;
    table.columns << Column{"COMPANY", 'C', 8, 0} << Column{"NOTES", 'C', 10, 0};
    for (const qint64 block : blocks)
        table.rows << Row{{"Acme", QByteArray::number(block).rightJustified(10, ' ')}, false};
    QByteArray memo;
    QByteArray bytes = DbfFixture::tableBytes(table, memo);
    bytes[0] = char(0x83);
    bytes[32 + 32 + 11] = 'M';
    const QString path = dir_.filePath("large.dbf");
    const QString memoPath = DbfFixture::memoPath(path);
    QVERIFY(WriteWholeFile(path, bytes));
    QVERIFY(WriteWholeFile(memoPath, QByteArray(512, '\0')));
    QVERIFY(QFile::resize(memoPath, size));
    QStringList texts;
    for (const qint64 block : blocks) {
        texts << QString("Memo at block %1 ü").arg(block);
        QVERIFY(writeAt(memoPath, block * 512, DbfFixture::windows1252(texts.last()) + "\x1A\x1A"));
    }
    QCOMPARE(QFileInfo(memoPath).size(), size);

    QStringList read;
    const std::optional<qint64> peak = peakMemoryOf([&] {
        DbaseTable t;
        QVERIFY2(t.read(path), qPrintable(t.errorString()));
        for (qsizetype r = 0; r < t.recordCount(); ++r)
            read << t.value(r, 1);
    });
    QCOMPARE(read, texts);
    if (peak)
        QVERIFY2(*peak < 256 * 1024 * 1024, qPrintable(QString("peak memory %1 bytes").arg(*peak)));
}

// A table of a gigabyte (sparse, its records blank) is read a piece at a
// time: its first and last records read right without the file in memory.
void TstDbaseTable::largeTableReadInPieces()
{
    const int recordLength = 1000;
    const quint32 count = 1024 * 1024;
    Table table;
    // Fields are at most 255 long: four make a record of 1000 bytes.
    table.columns << Column{"COMPANY", 'C', 249, 0} << Column{"CONTACT", 'C', 250, 0} << Column{"CITY", 'C', 250, 0}
                  << Column{"COUNTRY", 'C', 250, 0};
    table.rows << DbfFixture::row({"First", "", "", ""});
    QByteArray memo;
    QByteArray bytes = DbfFixture::tableBytes(table, memo);
    bytes.chop(1); // the end mark
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = char((count >> (8 * i)) & 0xFF);
    const qint64 header = uchar(bytes[8]) | uchar(bytes[9]) << 8;
    const QString path = dir_.filePath("records.dbf");
    QVERIFY(WriteWholeFile(path, bytes));
    QVERIFY(QFile::resize(path, header + qint64(count) * recordLength));
    QVERIFY(writeAt(path, header + qint64(count - 1) * recordLength, QByteArray(" Last")));
    QVERIFY(writeAt(path, header + qint64(count - 2) * recordLength, QByteArray("*Deleted")));

    QStringList read;
    qsizetype records = 0;
    const std::optional<qint64> peak = peakMemoryOf([&] {
        DbaseTable t;
        QVERIFY2(t.read(path), qPrintable(t.errorString()));
        records = t.recordCount();
        read << t.value(0, 0) << t.value(1, 0) << t.value(records - 1, 0);
    });
    QCOMPARE(records, qsizetype(count - 1));
    QCOMPARE(read, (QStringList{"First", "", "Last"}));
    if (peak)
        QVERIFY2(*peak < 256 * 1024 * 1024, qPrintable(QString("peak memory %1 bytes").arg(*peak)));
}

// Files larger than any contact table's are refused with their size and the
// limit, before anything of them is read.
void TstDbaseTable::oversizedFilesRefused_data()
{
    QTest::addColumn<bool>("memoFile");
    QTest::addColumn<QString>("message");
    QTest::addRow("table") << false
                           << "The table %1 is 2049 MB, larger than the 2048 MB that Purvexa reads from a dBASE table.";
    QTest::addRow("memo file") << true
                               << "The memo file %1 is 8193 MB, larger than the 8192 MB that Purvexa reads beside a "
                                  "dBASE table.";
}

void TstDbaseTable::oversizedFilesRefused()
{
    QFETCH(bool, memoFile);
    QFETCH(QString, message);
    Table table;
    table.columns << Column{"COMPANY", 'C', 0, 0} << Column{"NOTES", 'M', 0, 0};
    table.rows << DbfFixture::row({"Acme", "a note"});
    const QString path = dir_.filePath("oversized.dbf");
    QVERIFY(DbfFixture::write(path, table));
    const QString grown = memoFile ? DbfFixture::memoPath(path) : path;
    QVERIFY(QFile::resize(grown, (memoFile ? DbaseTable::MaxMemoFileSize : DbaseTable::MaxTableSize) + 1));

    DbaseTable t;
    QVERIFY(!t.read(path));
    QCOMPARE(t.errorString(), message.arg(QDir::toNativeSeparators(grown)));
    QCOMPARE(t.recordCount(), 0);

    // At the limit itself it is read.
    QVERIFY(QFile::resize(grown, memoFile ? DbaseTable::MaxMemoFileSize : DbaseTable::MaxTableSize));
    QVERIFY2(t.read(path), qPrintable(t.errorString()));
    QCOMPARE(t.value(0, 1), QString("a note"));
}

// A table of more records than any contact table holds is refused with its
// count and the limit before its records are read; the largest of them, 2 GB
// of records of two bytes (sparse here), claims a billion.
void TstDbaseTable::recordCountBounded_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("read");
    const qint64 largest = (DbaseTable::MaxTableSize - 32 - 32 - 1) / 2;
    QTest::addRow("a billion records of two bytes") << largest << false;
    QTest::addRow("one past the limit") << DbaseTable::MaxRecords + 1 << false;
    QTest::addRow("at the limit") << DbaseTable::MaxRecords << true;
}

void TstDbaseTable::recordCountBounded()
{
    QFETCH(qint64, count);
    QFETCH(bool, read);
    Table table;
    table.columns << Column{"COMPANY", 'C', 1, 0};
    QByteArray memo;
    QByteArray bytes = DbfFixture::tableBytes(table, memo);
    bytes.chop(1); // the end mark
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = char((quint64(count) >> (8 * i)) & 0xFF);
    const qint64 header = uchar(bytes[8]) | uchar(bytes[9]) << 8;
    const QString path = dir_.filePath("many.dbf");
    QVERIFY(WriteWholeFile(path, bytes));
    QVERIFY(QFile::resize(path, header + count * 2));
    QVERIFY(writeAt(path, header + (count - 1) * 2, QByteArray(" Z")));

    DbaseTable t;
    QCOMPARE(t.read(path), read);
    if (read) {
        QCOMPARE(t.recordCount(), count);
        QCOMPARE(t.value(count - 1, 0), QStringLiteral("Z"));
        return;
    }
    QCOMPARE(t.errorString(), QStringLiteral("The table %1 holds %2 records, more than the 2000000 that Purvexa reads "
                                             "from a dBASE table.")
                                  .arg(QDir::toNativeSeparators(path))
                                  .arg(count));
    QCOMPARE(t.recordCount(), 0);
}

QTEST_GUILESS_MAIN(TstDbaseTable)
#include "tst_dbasetable.moc"
