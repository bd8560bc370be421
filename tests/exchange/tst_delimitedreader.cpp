// The import reader on the lines other programs write: quoted and unquoted
// fields, delimiters and quotes inside fields, fields over several lines,
// short and long records, and the encodings of the files.

#include "exchange/delimitedreader.h"

#include <QTest>

namespace {

using Records = QList<QStringList>;

const QString LB = ImportFieldLineBreak;

DelimitedReaderOptions supplierFrom(SupplierImportSource source)
{
    return SupplierImportReaderOptions(source);
}

} // namespace

Q_DECLARE_METATYPE(DelimitedReaderOptions)

class TstDelimitedReader : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void quoteAllFields_data();
    void quoteAllFields();
    void strayQuotes_data();
    void strayQuotes();
    void countsAndProgress();
    void decoding_data();
    void decoding();
    void lines_data();
    void lines();
};

void TstDelimitedReader::parse_data()
{
    QTest::addColumn<DelimitedReaderOptions>("options");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Records>("records");

    const DelimitedReaderOptions goldmine = supplierFrom(SupplierImportSource::Goldmine);
    const DelimitedReaderOptions maximizer = supplierFrom(SupplierImportSource::Maximizer);
    const DelimitedReaderOptions excel = supplierFrom(SupplierImportSource::ExcelOrCustom);
    const DelimitedReaderOptions outlook = supplierFrom(SupplierImportSource::Outlook);
    const DelimitedReaderOptions products = ProductImportReaderOptions(ProductImportSource::ExcelOrOther);
    const DelimitedReaderOptions rs = ProductImportReaderOptions(ProductImportSource::RsComponents);

    QTest::addRow("quoted fields") << goldmine << QStringList{"\"Ann\",\"Lee\"", "\"Bob\",\"Kay\""}
                                   << Records{{"Ann", "Lee"}, {"Bob", "Kay"}};
    QTest::addRow("unquoted lines are skipped without a repair") << goldmine
                                                                 << QStringList{"John,Smith", "\"A\",\"B\""}
                                                                 << Records{{"A", "B"}};
    QTest::addRow("spreadsheet: a comma inside quotes becomes a blank")
        << excel << QStringList{"John,\"12, High Street\",5"} << Records{{"John", "12  High Street", "5"}};
    QTest::addRow("products: the same with their delimiter")
        << products << QStringList{"A-1,\"Bolt, hex\",2.5"} << Records{{"A-1", "Bolt  hex", "2.5"}};
    QTest::addRow("RS: semicolons") << rs << QStringList{"123-456;Cable; 3 core;\"PVC; grey\";4.20"}
                                    << Records{{"123-456", "Cable", " 3 core", "PVC  grey", "4.20"}};
    QTest::addRow("Outlook: empty fields get their quotes")
        << outlook << QStringList{"\"Ann\",,\"Smith\"", ",\"x\""} << Records{{"Ann", "", "Smith"}, {"", "x", ""}};
    QTest::addRow("Outlook: a line ending in a comma runs on")
        << outlook << QStringList{"\"Ann\",\"Lee\",", "\"x\",\"y\""} << Records{{"Ann", ""}};
    QTest::addRow("suppliers: a quoted word inside a field")
        << excel << QStringList{"\"a \"b\" c\",\"d\""} << Records{{"a 'b' c", "d"}};
    QTest::addRow("products: a quoted word inside a field")
        << products << QStringList{"\"a \"b\" c\",\"d\""} << Records{{"a ,b, c", "d"}};
    QTest::addRow("no repair: a stray quote") << goldmine << QStringList{"\"Cable 3\" long\""}
                                              << Records{{"Cable 3' long"}};
    QTest::addRow("a field over three lines")
        << goldmine << QStringList{"\"Notes start", "middle", "end\",\"next\""}
        << Records{{"Notes start" + LB + "middle" + LB + "end", "next"}};
    // The line that closes a field begun on an earlier line keeps its
    // closing quote doubled by the repair, which ends the field with the
    // stray-quote character; no character of the file is lost.
    QTest::addRow("a field over three lines, repaired")
        << excel << QStringList{"\"Notes start", "middle, more", "end\",\"next\""}
        << Records{{"Notes start" + LB + "middle  more" + LB + "end'", "next"}};
    QTest::addRow("an opening quote ending its line")
        << goldmine << QStringList{"\"a\",\"", "", "b\""} << Records{{"a", LB + LB + "b"}};
    QTest::addRow("a file ending inside a field") << goldmine << QStringList{"\"a\",\"b"} << Records{{"a", ""}};
    QTest::addRow("blank lines at the end, pad") << goldmine << QStringList{"\"a\",\"b\"", "", ""}
                                                 << Records{{"a", "b"}, {"", ""}};
    QTest::addRow("blank lines at the end, drop") << maximizer << QStringList{"\"a\",\"b\"", "", ""}
                                                  << Records{{"a", "b"}};
    QTest::addRow("short and long records, pad")
        << goldmine << QStringList{"\"a\",\"b\"", "\"c\",\"d\",\"e\"", "\"f\""}
        << Records{{"a", "b"}, {"c", "d", "e"}, {"f", ""}};
    QTest::addRow("short and long records, drop")
        << maximizer << QStringList{"\"a\",\"b\"", "\"c\",\"d\",\"e\"", "\"f\"", "\"g\",\"h\""}
        << Records{{"a", "b"}, {"g", "h"}};
}

void TstDelimitedReader::parse()
{
    QFETCH(DelimitedReaderOptions, options);
    QFETCH(QStringList, lines);
    QFETCH(Records, records);
    QCOMPARE(TDelimitedReader(options).ParseImportFile(lines), records);
}

void TstDelimitedReader::quoteAllFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("quoted");
    QTest::addRow("ends with the delimiter") << "a,b," << "\"a\",\"b\",\"\"";
    QTest::addRow("starts with the delimiter") << ",b" << "\"\",\"b\"";
    QTest::addRow("no delimiter") << "abc" << "abc";
    QTest::addRow("already quoted parts") << "\"a\",b" << "\"a\",\"b\"";
}

void TstDelimitedReader::quoteAllFields()
{
    QFETCH(QString, line);
    QFETCH(QString, quoted);
    QCOMPARE(TDelimitedReader(supplierFrom(SupplierImportSource::ExcelOrCustom)).QuoteAllFields(line), quoted);
}

void TstDelimitedReader::strayQuotes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("product");
    QTest::addRow("near both ends") << "a\"bcd\"e" << "a\"bcd\"e" << "a\"bcd\"e";
    QTest::addRow("inside") << "ab\"cd\"ef" << "ab'cd'ef" << "ab,cd,ef";
    QTest::addRow("beside a delimiter") << "\"ab\",\"cd\"" << "\"ab\",\"cd\"" << "\"ab\",\"cd\"";
}

void TstDelimitedReader::strayQuotes()
{
    QFETCH(QString, line);
    QFETCH(QString, supplier);
    QFETCH(QString, product);
    QStringList lines{line};
    TDelimitedReader(supplierFrom(SupplierImportSource::Goldmine)).ReplaceStrayQuotes(lines);
    QCOMPARE(lines.constFirst(), supplier);
    lines = QStringList{line};
    TDelimitedReader(ProductImportReaderOptions(ProductImportSource::ExcelOrOther)).ReplaceStrayQuotes(lines);
    QCOMPARE(lines.constFirst(), product);
}

void TstDelimitedReader::countsAndProgress()
{
    TDelimitedReader reader(supplierFrom(SupplierImportSource::Maximizer));
    QStringList told;
    reader.progress = [&told](int k, int n) { told << QStringLiteral("Line %1 of %2").arg(k).arg(n); };
    ImportParseCounts counts;
    const Records records = reader.ParseImportFile(
        {"\"a\",\"b\"", "no quotes here", "\"c\"", "\"d\",\"e\"", ""}, &counts);
    QCOMPARE(records, (Records{{"a", "b"}, {"d", "e"}}));
    QCOMPARE(counts.skippedLines, 1);
    QCOMPARE(counts.droppedRecords, 1);
    QCOMPARE(told, (QStringList{"Line 1 of 5", "Line 2 of 5", "Line 3 of 5", "Line 4 of 5"}));
}

void TstDelimitedReader::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString sample = QStringLiteral("\"Café\",\"€5\",\u201Cquoted\u201D");
    QTest::addRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + sample.toUtf8() << sample;
    QTest::addRow("UTF-8 without a mark") << sample.toUtf8() << sample;
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    for (const QChar c : sample) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    QTest::addRow("UTF-16 little-endian") << le << sample;
    QTest::addRow("UTF-16 big-endian") << be << sample;
    QTest::addRow("Windows-1252") << QByteArray("\"Caf\xE9\",\"\x80" "5\",\x93quoted\x94") << sample;
}

void TstDelimitedReader::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeImportText(bytes), text);
}

void TstDelimitedReader::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("every ending") << "a\r\nb\nc\rd\r\n" << QStringList{"a", "b", "c", "d"};
    QTest::addRow("no final ending") << "a\r\nb" << QStringList{"a", "b"};
    QTest::addRow("an empty last line") << "a\r\n\r\n" << QStringList{"a", ""};
    QTest::addRow("empty") << "" << QStringList{};
}

void TstDelimitedReader::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(ImportTextLines(text), lines);
}

QTEST_MAIN(TstDelimitedReader)
#include "tst_delimitedreader.moc"
