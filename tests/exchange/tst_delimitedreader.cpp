// The import reader on the lines other programs write: quoted and unquoted
// fields, delimiters and quotes inside fields, fields over several lines,
// short and long records, and the encodings of the files; then whole files
// as a spreadsheet, a distributor's catalogue and a picture are written, the
// lines it names for the rows it leaves out, stray control characters, and
// records too wide to keep whole.

#include "exchange/delimitedreader.h"
#include "exchange/importmapping.h"
#include "support/importfiles.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

using Records = QList<QStringList>;
using ImportFiles::Encoding;
using ImportFiles::encoded;

const QString LB = ImportFieldLineBreak;

DelimitedReaderOptions supplierFrom(SupplierImportSource source)
{
    return SupplierImportReaderOptions(source);
}

QList<int> linesOf(const QList<ImportLeftOut> &leftOut)
{
    QList<int> out;
    for (const ImportLeftOut &row : leftOut)
        out << row.line;
    return out;
}

// The bytes of the literal, its NULs among them.
template <qsizetype N>
QByteArray withNuls(const char (&bytes)[N])
{
    return QByteArray(bytes, N - 1);
}

// A picture as a drawing program saves it.
QByteArray pngFile()
{
    QImage image(48, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(Qt::darkGreen);
    painter.drawEllipse(4, 4, 30, 20);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Every record a stream gives, and the line each begins on.
struct StreamRecords {
    QList<ImportRecord> records;
    QList<int> lines;
};

StreamRecords readToEnd(ImportRecordStream &stream)
{
    StreamRecords read;
    ImportRecord record;
    int line = 0;
    while (stream.next(record, line)) {
        read.records << record;
        read.lines << line;
    }
    return read;
}

// Records shown by their fields' starts and lengths, for a message.
QString outline(const QList<ImportRecord> &records)
{
    QStringList out;
    for (const ImportRecord &record : records) {
        QStringList fields;
        for (const QString &field : record)
            fields << (field.size() <= 16 ? field : field.left(16) + QStringLiteral("...(%1)").arg(field.size()));
        out << fields.join(QLatin1Char('|'));
    }
    return out.join(QStringLiteral(" / "));
}

} // namespace

Q_DECLARE_METATYPE(DelimitedReaderOptions)
Q_DECLARE_METATYPE(ImportCutRecord)
Q_DECLARE_METATYPE(ImportWidthRule)
Q_DECLARE_METATYPE(DelimitedTextFormat)

class TstDelimitedReader : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void files_data();
    void files();
    void filesReadAsAStream_data();
    void filesReadAsAStream();
    void streamHoldsNoMoreThanItReads();
    void streamKeepsTheRowsItNames();
    void streamReadAheadGivesTheSameRecords();
    void reportAndProgress();
    void wideRecordsCut_data();
    void wideRecordsCut();
    void rowsMeasuredByTheTitlesAndLinks_data();
    void rowsMeasuredByTheTitlesAndLinks();
    void delimitedText_data();
    void delimitedText();
    void decoding_data();
    void decoding();
    void lineReader_data();
    void lineReader();
    void longLines_data();
    void longLines();
    void longRecords_data();
    void longRecords();
    void lines_data();
    void lines();
    void proposedFormat_data();
    void proposedFormat();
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
    QTest::addRow("lines without a quote are left out where every field is quoted")
        << goldmine << QStringList{"John,Smith", "\"A\",\"B\""} << Records{{"A", "B"}};
    QTest::addRow("text before a quoted field is a field")
        << goldmine << QStringList{"John,\"Smith\""} << Records{{"John", "Smith"}};
    QTest::addRow("spreadsheet: a comma inside quotes is kept")
        << excel << QStringList{"John,\"12, High Street\",5"} << Records{{"John", "12, High Street", "5"}};
    QTest::addRow("products: the same with their delimiter")
        << products << QStringList{"A-1,\"Bolt, hex\",2.5"} << Records{{"A-1", "Bolt, hex", "2.5"}};
    QTest::addRow("RS: semicolons") << rs << QStringList{"123-456;Cable; 3 core;\"PVC; grey\";4,20"}
                                    << Records{{"123-456", "Cable", " 3 core", "PVC; grey", "4,20"}};
    QTest::addRow("a doubled quote is one quote")
        << products << QStringList{"P03,\"3.5\"\" floppy drive\",3.50", "P04,\"Say \"\"hi\"\"\",1"}
        << Records{{"P03", "3.5\" floppy drive", "3.50"}, {"P04", "Say \"hi\"", "1"}};
    QTest::addRow("a quote in an unquoted field stays in its line")
        << rs << QStringList{"RS-200;3.5\" drive bay;each;12,50", "RS-201;Bay cover;each;1,00"}
        << Records{{"RS-200", "3.5\" drive bay", "each", "12,50"}, {"RS-201", "Bay cover", "each", "1,00"}};
    QTest::addRow("a quote that never closes its field ends with the line")
        << excel << QStringList{"P02,Cable,3", "P04,\"Bolt 5 mm,0.10", "P05,Nut,0.05", "P06,\"Washer\",0.01"}
        << Records{{"P02", "Cable", "3"}, {"P04", "\"Bolt 5 mm", "0.10"}, {"P05", "Nut", "0.05"},
                   {"P06", "Washer", "0.01"}};
    QTest::addRow("a blank before the opening quote")
        << outlook << QStringList{"\"Ann\", \"Lee\" ,\"x\""} << Records{{"Ann", "Lee", "x"}};
    QTest::addRow("Outlook: empty fields unquoted")
        << outlook << QStringList{"\"Ann\",,\"Smith\"", ",\"x\""} << Records{{"Ann", "", "Smith"}, {"", "x", ""}};
    QTest::addRow("Outlook: a line ending in a comma ends with an empty field")
        << outlook << QStringList{"\"Ann\",\"Lee\",", "\"x\",\"y\""} << Records{{"Ann", "Lee", ""}, {"x", "y", ""}};
    QTest::addRow("suppliers: a quoted word inside a field")
        << excel << QStringList{"\"a \"b\" c\",\"d\""} << Records{{"a \"b\" c", "d"}};
    QTest::addRow("products: a quoted word inside a field")
        << products << QStringList{"\"a \"b\" c\",\"d\""} << Records{{"a \"b\" c", "d"}};
    QTest::addRow("a stray quote in a quoted field") << goldmine << QStringList{"\"Cable 3\" long\""}
                                                     << Records{{"Cable 3\" long"}};
    QTest::addRow("a field over three lines")
        << goldmine << QStringList{"\"Notes start", "middle", "end\",\"next\""}
        << Records{{"Notes start" + LB + "middle" + LB + "end", "next"}};
    QTest::addRow("a field over three lines with a comma")
        << excel << QStringList{"\"Notes start", "middle, more", "end\",\"next\""}
        << Records{{"Notes start" + LB + "middle, more" + LB + "end", "next"}};
    QTest::addRow("an opening quote ending its line")
        << goldmine << QStringList{"\"a\",\"", "", "b\""} << Records{{"a", LB + LB + "b"}};
    QTest::addRow("a file ending inside a field keeps its text")
        << goldmine << QStringList{"\"a\",\"b"} << Records{{"a", "\"b"}};
    QTest::addRow("blank lines at the end, pad") << goldmine << QStringList{"\"a\",\"b\"", "", "  "}
                                                 << Records{{"a", "b"}};
    QTest::addRow("blank lines at the end, drop") << maximizer << QStringList{"\"a\",\"b\"", "", ""}
                                                  << Records{{"a", "b"}};
    QTest::addRow("records of empty fields") << outlook << QStringList{"\"a\",\"b\"", ",", "\"\",\" \""}
                                             << Records{{"a", "b"}};
    QTest::addRow("short and long records, pad: a longer one is left out")
        << goldmine << QStringList{"\"a\",\"b\"", "\"c\",\"d\",\"e\"", "\"f\""}
        << Records{{"a", "b"}, {"f", ""}};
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

void TstDelimitedReader::files_data()
{
    QTest::addColumn<DelimitedReaderOptions>("options");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Records>("records");
    QTest::addColumn<QList<int>>("recordLines");
    QTest::addColumn<QList<int>>("leftOutLines");

    // A spreadsheet's "CSV (comma delimited)": CRLF between rows, a line
    // feed inside a cell, quotes only where a cell needs them.
    QByteArray sheet = "OrderCode,Description,Price\r\n";
    for (int i = 1; i <= 10; ++i) {
        if (i == 3)
            sheet += "P03,\"3.5\"\" floppy drive\",3.50\r\n";
        else if (i == 6)
            sheet += "P06,\"Cable, 2 m\nblack\",1.20\r\n";
        else
            sheet += QStringLiteral("P%1,Part %2,%2.00\r\n").arg(i, 2, 10, QLatin1Char('0')).arg(i).toUtf8();
    }
    Records sheetRecords{{"OrderCode", "Description", "Price"}};
    for (int i = 1; i <= 10; ++i) {
        const QString code = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        if (i == 3)
            sheetRecords.append({code, "3.5\" floppy drive", "3.50"});
        else if (i == 6)
            sheetRecords.append({code, "Cable, 2 m" + LB + "black", "1.20"});
        else
            sheetRecords.append({code, QStringLiteral("Part %1").arg(i), QStringLiteral("%1.00").arg(i)});
    }
    QTest::addRow("a spreadsheet's products")
        << ProductImportReaderOptions(ProductImportSource::ExcelOrOther) << sheet << sheetRecords
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12} << QList<int>{};

    // A distributor's catalogue: semicolons, comma decimals, a quote for the
    // inches left in a field, a blank line at the end.
    QTest::addRow("a distributor's catalogue")
        << ProductImportReaderOptions(ProductImportSource::RsComponents)
        << QByteArray("\"RS-100\";\"Drive bay\";\"each\";\"0,05\"\r\n"
                      "RS-200;3.5\" drive bay;each;12,50\r\n"
                      "RS-300;Rail; 2 m;pair;2,00\r\n"
                      "\"RS-400\";\"Screws\";\"box\";\"1,10\"\r\n"
                      "\r\n")
        << Records{{"RS-100", "Drive bay", "each", "0,05"}, {"RS-200", "3.5\" drive bay", "each", "12,50"},
                   {"RS-400", "Screws", "box", "1,10"}}
        << QList<int>{1, 2, 4} << QList<int>{3};

    // A stray NUL or DOS end mark (Ctrl-Z) goes; its line and those after it
    // are read.
    QTest::addRow("a NUL and a Ctrl-Z in the first lines")
        << supplierFrom(SupplierImportSource::ExcelOrCustom)
        << withNuls("Company,Contact\x1A\r\nOak\0 Ltd,Olive Oak\r\n\x1A\r\nElm Ltd,Ed Elm\r\n")
        << Records{{"Company", "Contact"}, {"Oak Ltd", "Olive Oak"}, {"Elm Ltd", "Ed Elm"}} << QList<int>{1, 2, 4}
        << QList<int>{};
    QTest::addRow("a NUL and a Ctrl-Z in the middle")
        << ProductImportReaderOptions(ProductImportSource::ExcelOrOther)
        << withNuls("P01,Bolt,1.00\r\nP02,\"Nut\x1A, hex\",2.00\r\n\"P03\0\",Washer,3.00\r\nP04,Pin,4.00\r\n")
        << Records{{"P01", "Bolt", "1.00"}, {"P02", "Nut, hex", "2.00"}, {"P03", "Washer", "3.00"}, {"P04", "Pin", "4.00"}}
        << QList<int>{1, 2, 3, 4} << QList<int>{};

    // A contact manager quotes every field: a line it did not write is left
    // out, and named only when it lies below the row the import starts at.
    QTest::addRow("a line without quotes among quoted ones")
        << supplierFrom(SupplierImportSource::Maximizer)
        << QByteArray("\"Company\",\"Contact\"\r\nwritten by hand\r\n\"Oak\",\"Olive\"\r\n\"Elm\",\"Ed\"\r\n"
                      "also by hand\r\n\"Ash\",\"Al\"\r\n")
        << Records{{"Company", "Contact"}, {"Oak", "Olive"}, {"Elm", "Ed"}, {"Ash", "Al"}} << QList<int>{1, 3, 4, 6}
        << QList<int>{2, 5};

    // Suppliers from a spreadsheet: commas and a line break inside quotes.
    QTest::addRow("a spreadsheet's suppliers")
        << supplierFrom(SupplierImportSource::ExcelOrCustom)
        << QByteArray("Company,Contact,Address,Notes\r\n"
                      "\"Smith, Jones & Co\",Ann Smith,\"Unit 4, Mill Park\",\"Deliveries before noon\n"
                      "Use the side gate\"\r\n"
                      "Oak Ltd,Olive Oak,1 High St,\r\n"
                      "\r\n")
        << Records{{"Company", "Contact", "Address", "Notes"},
                   {"Smith, Jones & Co", "Ann Smith", "Unit 4, Mill Park", "Deliveries before noon" + LB
                                                                               + "Use the side gate"},
                   {"Oak Ltd", "Olive Oak", "1 High St", ""}}
        << QList<int>{1, 2, 4} << QList<int>{};

    // A supplier row wider than the first (a "; netto" outside quotes in
    // its notes) is left out and named, not stored without its last field;
    // a shorter one gets empty fields.
    DelimitedReaderOptions semicolons = supplierFrom(SupplierImportSource::ExcelOrCustom);
    semicolons.delimiter = QLatin1Char(';');
    QTest::addRow("a spreadsheet's suppliers, a wider and a shorter row")
        << semicolons
        << QByteArray("Company;Contact;Notes\r\nOak;Olive;Rabatt 2,5 %\r\nElm;Ed;Rabatt 2,5 %; netto\r\nAsh;Al\r\n"
                      "Fir;Fay;bar\r\n")
        << Records{{"Company", "Contact", "Notes"}, {"Oak", "Olive", "Rabatt 2,5 %"}, {"Ash", "Al", ""},
                   {"Fir", "Fay", "bar"}}
        << QList<int>{1, 2, 4, 5} << QList<int>{3};

    // The first row gives the width, a title row too; empty fields at the
    // end of a row, or of the first one, do not count. For the suppliers a
    // row that leaves off its empty last fields gets them back; for the
    // products (drop) a row without a field the first one fills is left out.
    const DelimitedReaderOptions excel = supplierFrom(SupplierImportSource::ExcelOrCustom);
    const DelimitedReaderOptions products = ProductImportReaderOptions(ProductImportSource::ExcelOrOther);
    const QByteArray narrowFirst = "CompanyName,SalesContact,EmailAddress,City,Notes\r\n"
                                   "Narrow Ltd,N,n@x.example,York\r\n"
                                   "Oak Ltd,Olive,o@x.example,Leeds,net 30\r\n"
                                   "Elm Ltd,Ed,e@x.example,Hull,net 60\r\n"
                                   "Ash Ltd,Al,a@x.example,Bath,cash\r\n";
    const Records narrowTitles{{"CompanyName", "SalesContact", "EmailAddress", "City", "Notes"}};
    const Records narrowFull{{"Oak Ltd", "Olive", "o@x.example", "Leeds", "net 30"},
                             {"Elm Ltd", "Ed", "e@x.example", "Hull", "net 60"},
                             {"Ash Ltd", "Al", "a@x.example", "Bath", "cash"}};
    QTest::addRow("a first supplier without its empty last field")
        << excel << narrowFirst
        << narrowTitles + Records{{"Narrow Ltd", "N", "n@x.example", "York", ""}} + narrowFull
        << QList<int>{1, 2, 3, 4, 5} << QList<int>{};
    QTest::addRow("a first product without its empty last field")
        << products << narrowFirst << narrowTitles + narrowFull << QList<int>{1, 3, 4, 5} << QList<int>{2};
    const QByteArray titleComma = "Company,Contact,Notes,\r\nOak,Olive,net 30\r\nElm,Ed,\r\nAsh,Al\r\nFir,Fay,bar,x\r\n";
    QTest::addRow("a title row ending in a delimiter, suppliers")
        << excel << titleComma
        << Records{{"Company", "Contact", "Notes", ""}, {"Oak", "Olive", "net 30", ""}, {"Elm", "Ed", "", ""},
                   {"Ash", "Al", "", ""}, {"Fir", "Fay", "bar", "x"}}
        << QList<int>{1, 2, 3, 4, 5} << QList<int>{};
    QTest::addRow("a title row ending in a delimiter, products")
        << products << titleComma
        << Records{{"Company", "Contact", "Notes", ""}, {"Oak", "Olive", "net 30", ""}, {"Elm", "Ed", "", ""},
                   {"Fir", "Fay", "bar", "x"}}
        << QList<int>{1, 2, 3, 5} << QList<int>{4};
    const QByteArray rowCommas = "Company,Contact,Notes\r\nOak,Olive,net 30,\r\nElm,Ed,,\r\nAsh,Al,cash,,\r\n"
                                 "Fir,Fay,bar,extra,\r\nBay,Bo,\r\n";
    const Records rowCommasKept{{"Company", "Contact", "Notes"}, {"Oak", "Olive", "net 30", ""}, {"Elm", "Ed", "", ""},
                                {"Ash", "Al", "cash", "", ""}, {"Bay", "Bo", ""}};
    QTest::addRow("rows ending in delimiters, suppliers")
        << excel << rowCommas << rowCommasKept << QList<int>{1, 2, 3, 4, 6} << QList<int>{5};
    QTest::addRow("rows ending in delimiters, products")
        << products << rowCommas << rowCommasKept << QList<int>{1, 2, 3, 4, 6} << QList<int>{5};
    // Without a title row the first record gives the width, as ever.
    const QByteArray untitled = "Oak,Olive,net 30\r\nElm,Ed\r\nAsh,Al,cash,x\r\nFir,Fay,bar,\r\n";
    QTest::addRow("no title row, suppliers")
        << excel << untitled << Records{{"Oak", "Olive", "net 30"}, {"Elm", "Ed", ""}, {"Fir", "Fay", "bar", ""}}
        << QList<int>{1, 2, 4} << QList<int>{3};
    QTest::addRow("no title row, products")
        << products << untitled << Records{{"Oak", "Olive", "net 30"}, {"Fir", "Fay", "bar", ""}} << QList<int>{1, 4}
        << QList<int>{2, 3};

    // Records of nothing but blanks, quoted or not, or a line break in
    // quotes, are left out; a field of one doubled quote is text.
    QTest::addRow("records of blank fields")
        << supplierFrom(SupplierImportSource::ExcelOrCustom)
        << QByteArray("Company,Contact\r\n\"  \",\"\"\r\nOak,Olive\r\n , \r\n\"\r\n\",\" \"\r\n\"\"\"\",\"\"\r\nElm,Ed\r\n")
        << Records{{"Company", "Contact"}, {"Oak", "Olive"}, {"\"", ""}, {"Elm", "Ed"}} << QList<int>{1, 3, 7, 8}
        << QList<int>{2, 4, 5};
}

void TstDelimitedReader::files()
{
    QFETCH(DelimitedReaderOptions, options);
    QFETCH(QByteArray, file);
    QFETCH(Records, records);
    QFETCH(QList<int>, recordLines);
    QFETCH(QList<int>, leftOutLines);
    ImportParseReport report;
    QCOMPARE(TDelimitedReader(options).ParseImportFile(ImportTextLines(DecodeImportText(file)), &report), records);
    QCOMPARE(report.recordLines, recordLines);
    QCOMPARE(linesOf(report.leftOut), leftOutLines);
}

void TstDelimitedReader::filesReadAsAStream_data()
{
    files_data();
}

void TstDelimitedReader::filesReadAsAStream()
{
    // The import reads the file a record at a time: the same records, lines
    // and rows left out as the whole file read at once, from every start row
    // with and without titles, and the same again read ahead on a thread;
    // read for their count alone, as many records (empty), on the same lines.
    QFETCH(DelimitedReaderOptions, options);
    QFETCH(QByteArray, file);
    const TDelimitedReader reader(options);
    enum Mode { InStep, Ahead, Counted };
    for (const auto &[startRow, titles, mode] :
         {std::tuple{1, false, InStep}, std::tuple{1, true, InStep}, std::tuple{2, true, InStep},
          std::tuple{3, false, InStep}, std::tuple{1, false, Ahead}, std::tuple{2, true, Ahead},
          std::tuple{1, false, Counted}, std::tuple{1, true, Counted}, std::tuple{3, false, Counted}}) {
        ImportParseReport whole;
        QList<ImportRecord> expected = reader.SplitImportRecords(ImportTextLines(DecodeImportText(file)), &whole);
        TakeImportRows(expected, whole, startRow, titles, reader);

        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        ImportRecordStream stream(&device, options, startRow, titles);
        if (mode == Ahead)
            stream.readAhead();
        if (mode == Counted) {
            stream.countOnly();
            for (ImportRecord &r : expected)
                r.clear();
        }
        const StreamRecords read = readToEnd(stream);
        QVERIFY(!stream.failed());
        const QString row = QStringLiteral("start row %1%2%3")
                                .arg(startRow)
                                .arg(titles ? ", titles" : "")
                                .arg(mode == Ahead ? ", read ahead" : mode == Counted ? ", counted" : "");
        QVERIFY2(read.records == expected, qPrintable(row));
        QVERIFY2(read.lines == whole.recordLines, qPrintable(row));
        QVERIFY2(stream.leftOut() == whole.leftOut, qPrintable(row));
        QVERIFY2(stream.cut() == whole.cut, qPrintable(row));
    }
}

void TstDelimitedReader::streamHoldsNoMoreThanItReads()
{
    // A file of over 4 MB: its first record comes after no more than one piece of
    // it has been read, its last after all of it, each exactly as written.
    constexpr int Rows = 24000;
    QByteArray file = "\"OrderCode\",\"Description\"\r\n";
    const QByteArray filler(180, 'x');
    for (int i = 1; i <= Rows; ++i)
        file += "\"C-" + QByteArray::number(i) + "\",\"Part " + filler + "\"\r\n";
    QVERIFY(file.size() > 4 * 1024 * 1024);
    QBuffer device(&file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    ImportRecordStream stream(&device, ProductImportReaderOptions(ProductImportSource::ExcelOrOther), 1, true);
    ImportRecord record;
    int line = 0;
    QVERIFY(stream.next(record, line));
    QCOMPARE(record, (ImportRecord{"C-1", "Part " + QString::fromLatin1(filler)}));
    QCOMPARE(line, 2);
    QVERIFY2(device.pos() <= 1024 * 1024, qPrintable(QString::number(device.pos())));
    int count = 1;
    while (stream.next(record, line))
        ++count;
    QCOMPARE(count, Rows);
    QCOMPARE(record.constFirst(), QStringLiteral("C-%1").arg(Rows));
    QCOMPARE(line, Rows + 1);
    QCOMPARE(device.pos(), file.size());
}

void TstDelimitedReader::streamKeepsTheRowsItNames()
{
    // 300 rows wider than the first are left out: the first hundred are
    // kept to be named, the others counted.
    QByteArray file = "Code,Name\r\np,q\r\n";
    for (int i = 0; i < 300; ++i)
        file += "x,y,z\r\n";
    file += "r,s\r\n";
    QBuffer device(&file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    ImportRecordStream stream(&device, ProductImportReaderOptions(ProductImportSource::ExcelOrOther), 1, true);
    QList<ImportRecord> records;
    ImportRecord record;
    int line = 0;
    while (stream.next(record, line))
        records << record;
    QCOMPARE(records, (Records{{"p", "q"}, {"r", "s"}}));
    QCOMPARE(line, 303);
    QCOMPARE(stream.leftOutCount(), 300);
    QCOMPARE(stream.leftOut().size(), NamedImportRows);
    QCOMPARE(stream.leftOut().constFirst(),
             (ImportLeftOut{3, "the number of fields (3) differs from the first record's (2)"}));
    QCOMPARE(stream.leftOut().constLast().line, 102);
    const QString message = ImportFinishedMessage(stream.leftOut(), stream.cut(), stream.leftOutCount(), stream.cutCount());
    QVERIFY(message.contains("\r\nLine 102: the number of fields (3) differs from the first record's (2)\r\n"
                             "... and 200 more lines."));
}

void TstDelimitedReader::reportAndProgress()
{
    TDelimitedReader reader(supplierFrom(SupplierImportSource::Maximizer));
    QStringList told;
    reader.progress = [&told](int k, int n) { told << QStringLiteral("Line %1 of %2").arg(k).arg(n); };
    ImportParseReport report;
    const Records records = reader.ParseImportFile(
        {"\"a\",\"b\"", "no quotes here", "\"c\"", "\"d\",\"e\"", "", "\"\",\"\""}, &report);
    QCOMPARE(records, (Records{{"a", "b"}, {"d", "e"}}));
    QCOMPARE(report.recordLines, (QList<int>{1, 4}));
    QCOMPARE(report.leftOut, (QList<ImportLeftOut>{{2, "no field in double quotes"},
                                                   {3, "the number of fields (1) differs from the first record's (2)"},
                                                   {6, "every field is empty"}}));
    QCOMPARE(told, (QStringList{"Line 1 of 6", "Line 2 of 6", "Line 3 of 6", "Line 4 of 6", "Line 6 of 6"}));
}

void TstDelimitedReader::wideRecordsCut_data()
{
    QTest::addColumn<ImportWidthRule>("rule");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QStringList>("lastFields");
    QTest::addColumn<QList<ImportCutRecord>>("cut");
    QTest::addColumn<QList<int>>("leftOutLines");

    // One line of a million delimiters among ordinary rows: its empty fields
    // are no reason to leave it out, nor to name it as cut (it lost
    // nothing); with a text at its end it is longer than the first, and left
    // out.
    const QByteArray delimiters = "Company,Contact\r\nOak Ltd,Olive Oak\r\nElm Ltd,Ed Elm" + QByteArray(1000000, ',');
    QTest::addRow("a line of a million delimiters, padded: taken")
        << ImportWidthRule::Pad << delimiters + "\r\nAsh Ltd,Al\r\n" << QList<int>{2, 2, MaxImportFields, 2}
        << QStringList{"Contact", "Olive Oak", "", "Al"} << QList<ImportCutRecord>{} << QList<int>{};
    QTest::addRow("a line of a million delimiters, dropped: taken")
        << ImportWidthRule::Drop << delimiters + "\r\nAsh Ltd,Al\r\n" << QList<int>{2, 2, MaxImportFields, 2}
        << QStringList{"Contact", "Olive Oak", "", "Al"} << QList<ImportCutRecord>{} << QList<int>{};
    QTest::addRow("a line of a million delimiters and a text, padded: left out as longer")
        << ImportWidthRule::Pad << delimiters + "x\r\nAsh Ltd,Al\r\n" << QList<int>{2, 2, 2}
        << QStringList{"Contact", "Olive Oak", "Al"} << QList<ImportCutRecord>{} << QList<int>{3};
    QTest::addRow("a line of a million delimiters and a text, dropped")
        << ImportWidthRule::Drop << delimiters + "x\r\nAsh Ltd,Al\r\n" << QList<int>{2, 2, 2}
        << QStringList{"Contact", "Olive Oak", "Al"} << QList<ImportCutRecord>{} << QList<int>{3};
    // The widest sheet a spreadsheet writes: every row keeps its first
    // columns, and is as wide as the others.
    QByteArray sheet;
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int column = 0; column < 16384; ++column)
            cells << (row == 0 ? QStringLiteral("Title %1").arg(column) : QStringLiteral("R%1C%2").arg(row).arg(column));
        sheet += cells.join(QLatin1Char(',')).toUtf8() + "\r\n";
    }
    QTest::addRow("16,384 columns")
        << ImportWidthRule::Drop << sheet << QList<int>{MaxImportFields, MaxImportFields, MaxImportFields}
        << QStringList{"Title 255", "R1C255", "R2C255"}
        << QList<ImportCutRecord>{{1, 16384, 16384}, {2, 16384, 16384}, {3, 16384, 16384}} << QList<int>{};
}

void TstDelimitedReader::wideRecordsCut()
{
    QFETCH(ImportWidthRule, rule);
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, widths);
    QFETCH(QStringList, lastFields);
    QFETCH(QList<ImportCutRecord>, cut);
    QFETCH(QList<int>, leftOutLines);
    DelimitedReaderOptions options = supplierFrom(SupplierImportSource::ExcelOrCustom);
    options.widthRule = rule;
    ImportParseReport report;
    const Records records = TDelimitedReader(options).ParseImportFile(ImportTextLines(DecodeImportText(file)), &report);
    QList<int> found;
    QStringList last;
    for (const ImportRecord &r : records) {
        found << int(r.size());
        last << r.constLast();
    }
    QCOMPARE(found, widths);
    QCOMPARE(last, lastFields);
    QCOMPARE(report.cut, cut);
    QCOMPARE(linesOf(report.leftOut), leftOutLines);
}

void TstDelimitedReader::rowsMeasuredByTheTitlesAndLinks_data()
{
    QTest::addColumn<DelimitedReaderOptions>("options");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("titles");
    // The field numbers of the columns linked on the mapping page.
    QTest::addColumn<QList<int>>("linked");
    QTest::addColumn<Records>("records");
    QTest::addColumn<QList<int>>("recordLines");
    QTest::addColumn<QList<int>>("leftOutLines");
    QTest::addColumn<QList<int>>("cutLines");
    const DelimitedReaderOptions excel = supplierFrom(SupplierImportSource::ExcelOrCustom);
    const DelimitedReaderOptions products = ProductImportReaderOptions(ProductImportSource::ExcelOrOther);
    const QList<int> none;

    // A title row ending in a delimiter: a value under its empty last title
    // is a field past the titles, unless that column is linked.
    const QByteArray suppliers = "CompanyName,SalesContact,EmailAddress,City,Notes,\r\n"
                                 "Harrow Fasteners,Ann Reed,ann@harrow.example,Derby,\r\n"
                                 "Kestrel Tools,Bo Lind,bo@kestrel.example,Hull,net 30\r\n"
                                 "Fir Ltd,Fay Dunn,fay@fir.example,Bath,net 60,cash\r\n";
    const Records twoSuppliers{{"Harrow Fasteners", "Ann Reed", "ann@harrow.example", "Derby", "", ""},
                               {"Kestrel Tools", "Bo Lind", "bo@kestrel.example", "Hull", "net 30", ""}};
    QTest::addRow("suppliers, a value under the empty last title")
        << excel << suppliers << true << none << twoSuppliers << QList<int>{2, 3} << QList<int>{4} << none;
    QTest::addRow("suppliers, the titles' own columns linked")
        << excel << suppliers << true << QList<int>{0, 1, 2, 3, 4} << twoSuppliers << QList<int>{2, 3}
        << QList<int>{4} << none;
    QTest::addRow("suppliers, the column under the empty last title linked")
        << excel << suppliers << true << QList<int>{0, 5}
        << twoSuppliers + Records{{"Fir Ltd", "Fay Dunn", "fay@fir.example", "Bath", "net 60", "cash"}}
        << QList<int>{2, 3, 4} << none << none;
    // Without titles the first record's fields give the width, as ever.
    QTest::addRow("suppliers, no title row")
        << excel << suppliers << false << none
        << Records{{"CompanyName", "SalesContact", "EmailAddress", "City", "Notes", ""}} + twoSuppliers
               + Records{{"Fir Ltd", "Fay Dunn", "fay@fir.example", "Bath", "net 60", "cash"}}
        << QList<int>{1, 2, 3, 4} << none << none;
    // A decimal comma left unquoted puts the cents under the empty last title.
    const QByteArray prices = "OrderCode,Description,Price,\r\nP01,Bolt,1.00\r\nP02,Nut,2,50\r\n";
    QTest::addRow("products, a value under the empty last title")
        << products << prices << true << QList<int>{0, 1, 2} << Records{{"P01", "Bolt", "1.00", ""}}
        << QList<int>{2} << QList<int>{3} << none;
    QTest::addRow("products, the column under the empty last title linked")
        << products << prices << true << QList<int>{0, 1, 2, 3}
        << Records{{"P01", "Bolt", "1.00", ""}, {"P02", "Nut", "2", "50"}} << QList<int>{2, 3} << none << none;
    // Two empty last titles, the second linked: a value under the first, or
    // past the title row, is past the titles.
    QTest::addRow("two empty last titles, the second linked")
        << excel << QByteArray("A,B,,\r\n1,2,x,\r\n1,2,,y\r\n1,2,x,y\r\n1,2,,,z\r\n1,2,,y,\r\n") << true
        << QList<int>{3} << Records{{"1", "2", "", "y"}, {"1", "2", "", "y", ""}} << QList<int>{3, 6}
        << QList<int>{2, 4, 5} << none;
    // Rows of more than 256 fields: empty ones past the titles decide
    // nothing, and such a row is not named as cut; a text past the limit is
    // past the titles.
    const QByteArray empties(300, ',');
    ImportRecord wide{"1", "2", "3"};
    while (wide.size() < MaxImportFields)
        wide << QString();
    QTest::addRow("rows of more than 256 fields")
        << excel << "A,B,C\r\n1,2,3" + empties.left(254) + "\r\n4,5,6" + empties + "z\r\n" << true << none
        << Records{wide} << QList<int>{2} << QList<int>{3} << none;
    // A title row of 300 fields with three titles: the rows are measured by
    // its titles, a row of three fields dropped by no rule.
    QTest::addRow("a title row of 300 fields, three of them titles")
        << products
        << "A,B,C" + empties.left(297) + "\r\n1,2,3\r\n4,5\r\n7,8,9" + empties.left(296) + "q\r\n" << true
        << QList<int>{0, 1, 2, 3} << Records{wide} << QList<int>{2} << QList<int>{3, 4} << none;
    // A sheet as wide as its titles: cut, and named so.
    QTest::addRow("titles past the limit")
        << products << "A,B" + empties + "Z\r\n1,2" + empties + "z\r\n" << true << none
        << Records{ImportRecord{"1", "2"} + ImportRecord(MaxImportFields - 2)} << QList<int>{2} << none
        << QList<int>{2};
}

void TstDelimitedReader::rowsMeasuredByTheTitlesAndLinks()
{
    // The rows the mapping page shows as samples are those the import takes,
    // read in step, read ahead, or counted.
    QFETCH(DelimitedReaderOptions, options);
    QFETCH(QByteArray, file);
    QFETCH(bool, titles);
    QFETCH(QList<int>, linked);
    QFETCH(Records, records);
    QFETCH(QList<int>, recordLines);
    QFETCH(QList<int>, leftOutLines);
    QFETCH(QList<int>, cutLines);
    QList<ImportColumn> columns;
    for (int field = 0; field < 8; ++field)
        columns.append({QString(), linked.contains(field) ? QStringLiteral("Notes") : NoImportTarget, field});
    const TDelimitedReader reader(options);
    ImportParseReport report;
    QList<ImportRecord> taken = reader.SplitImportRecords(ImportTextLines(DecodeImportText(file)), &report);
    TakeImportRows(taken, report, 1, titles, reader, columns);
    QCOMPARE(taken, records);
    QCOMPARE(report.recordLines, recordLines);
    QCOMPARE(linesOf(report.leftOut), leftOutLines);
    QList<int> cut;
    for (const ImportCutRecord &c : std::as_const(report.cut))
        cut << c.line;
    QCOMPARE(cut, cutLines);

    enum Mode { InStep, Ahead, Counted };
    for (const Mode mode : {InStep, Ahead, Counted}) {
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        ImportRecordStream stream(&device, options, 1, titles, columns);
        if (mode == Ahead)
            stream.readAhead();
        Records expected = records;
        if (mode == Counted) {
            stream.countOnly();
            for (ImportRecord &r : expected)
                r.clear();
        }
        const StreamRecords read = readToEnd(stream);
        const char *row = mode == InStep ? "in step" : mode == Ahead ? "read ahead" : "counted";
        QVERIFY2(read.records == expected, row);
        QVERIFY2(read.lines == recordLines, row);
        QVERIFY2(stream.leftOut() == report.leftOut, row);
        QVERIFY2(stream.cut() == report.cut, row);
    }
}

void TstDelimitedReader::delimitedText_data()
{
    QTest::addColumn<DelimitedReaderOptions>("options");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("fields");
    const DelimitedReaderOptions excel = supplierFrom(SupplierImportSource::ExcelOrCustom);
    const QByteArray semicolons = "Company;Contact\r\nOak Ltd;Olive Oak\r\n";
    QTest::addRow("a picture") << excel << pngFile() << false;
    QTest::addRow("semicolons read with commas") << excel << semicolons << false;
    QTest::addRow("semicolons read with semicolons")
        << ProductImportReaderOptions(ProductImportSource::RsComponents) << semicolons << true;
    QTest::addRow("commas") << excel << QByteArray("Company,Contact\r\nOak Ltd,Olive Oak\r\n") << true;
    QTest::addRow("one column") << excel << QByteArray("Oak Ltd\r\nElm Ltd\r\n") << false;
    QTest::addRow("empty") << excel << QByteArray() << false;
    QTest::addRow("a DOS file's end mark") << excel << QByteArray("Company,Contact\r\n\x1A") << true;
    QTest::addRow("a NUL in the first line") << excel << withNuls("Company,Contact\0\r\nOak Ltd,Olive Oak\r\n")
                                             << true;
    QTest::addRow("a Ctrl-Z in the first lines")
        << excel << QByteArray("Company,Contact\r\nOak Ltd\x1A,Olive Oak\r\nElm Ltd,Ed Elm\r\n") << true;
    // Fields of a fixed width padded with zero bytes: the preview shows them
    // without the zeros, and so they are read.
    QTest::addRow("fields padded with zero bytes") << excel << ImportFiles::zeroPaddedSuppliers() << true;
    QByteArray noise(4000, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + (i >> 3) * 104729) % 251);
    QTest::addRow("bytes of every kind") << excel << noise << false;
}

void TstDelimitedReader::delimitedText()
{
    QFETCH(DelimitedReaderOptions, options);
    QFETCH(QByteArray, file);
    QFETCH(bool, fields);
    const QStringList lines = ImportTextLines(DecodeImportText(file));
    QCOMPARE(HoldsDelimitedFields(lines, TDelimitedReader(options).SplitImportRecords(lines)), fields);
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
    // "Unicode text" as some programs save it: no mark, the zero bytes tell.
    QTest::addRow("UTF-16 little-endian without a mark") << le.mid(2) << sample;
    QTest::addRow("UTF-16 big-endian without a mark") << be.mid(2) << sample;
    const QString cyrillic = QStringLiteral("\"\u041E\u041E\u041E \u0412\u0435\u0441\u043D\u0430\",\"\u041C\u043E\u0441\u043A\u0432\u0430\",12\r\n");
    QByteArray cyrillicLe;
    for (const QChar c : cyrillic)
        cyrillicLe += QByteArray(1, char(c.unicode() & 0xFF)) + char(c.unicode() >> 8);
    QTest::addRow("Cyrillic UTF-16 without a mark") << cyrillicLe << cyrillic;
    // A script of few one-byte characters: the zero bytes of the line ends
    // and delimiters tell UTF-16, little- or big-endian.
    for (const auto &[name, text] : {std::pair{"Chinese", ImportFiles::chineseSuppliers()}, std::pair{"Japanese", ImportFiles::japaneseSuppliers()}}) {
        QTest::addRow("%s UTF-16 little-endian without a mark", name)
            << encoded(text, Encoding::Utf16LE, false) << text;
        QTest::addRow("%s UTF-16 big-endian without a mark", name) << encoded(text, Encoding::Utf16BE, false) << text;
    }
    const QString tabs = ImportFiles::chineseSuppliers().replace(QLatin1Char(','), QLatin1Char('\t')).replace("\r\n", "\n");
    QTest::addRow("Chinese UTF-16 without a mark, tabs and line feeds") << encoded(tabs, Encoding::Utf16LE, false) << tabs;
    // Zero bytes in a file of one byte a character are no UTF-16: as padding,
    // as strays, after each line end, or filling the file's end.
    QTest::addRow("Windows-1252 padded with zero bytes")
        << ImportFiles::zeroPaddedSuppliers() << DecodeCodePage(ImportFiles::zeroPaddedSuppliers(), CodePage::Windows1252);
    const QString chinese = ImportFiles::chineseSuppliers();
    // Stray zeros in the titles, each on the second byte of a pair.
    QByteArray strays = chinese.toUtf8();
    for (const qsizetype at : {3, 9, 15, 21})
        strays.insert(at, '\0');
    QTest::addRow("UTF-8 with a few zero bytes") << strays << QString::fromUtf8(strays);
    const QByteArray afterLineEnds = chinese.toUtf8().replace("\r\n", QByteArray("\r\n\0", 3));
    QTest::addRow("UTF-8 with a zero byte after each line end") << afterLineEnds << QString::fromUtf8(afterLineEnds);
    const QByteArray filled = "a,b\r\nc,d\r\n" + QByteArray(600, '\0');
    QTest::addRow("Windows-1252 filled with zero bytes to its end")
        << filled << DecodeCodePage(filled, CodePage::Windows1252);
    QTest::addRow("Windows-1252") << QByteArray("\"Caf\xE9\",\"\x80" "5\",\x93quoted\x94") << sample;
    QTest::addRow("a DOS end-of-file mark") << QByteArray("a,b\r\n\x1A") << QStringLiteral("a,b\r\n");
    // A UTF-8 file with one row a Windows program added: each line is read
    // in its own encoding.
    QTest::addRow("UTF-8 rows and one Windows-1252 row")
        << QByteArray("\"Caf\xC3\xA9 M\xC3\xBCller\",\"\xE2\x82\xAC" "5\"\r\n"
                      "\"Fa\xE7" "ade Sch\xF6n\",\"\x80" "7\"\r\n"
                      "\"Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9\",\"\xC2\xA3" "9\"\n")
        << QStringLiteral("\"Café Müller\",\"€5\"\r\n\"Façade Schön\",\"€7\"\r\n\"Crème Brûlé\",\"£9\"\n");
}

void TstDelimitedReader::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeImportText(bytes), text);
}

void TstDelimitedReader::lineReader_data()
{
    decoding_data();
    QTest::addRow("every line ending") << QByteArray("a\r\nb\n\rc\rd\r\n\r\ne") << QStringLiteral("a\r\nb\n\rc\rd\r\n\r\ne");
    QTest::addRow("a CR at the end") << QByteArray("a,b\r\nc,d\r") << QStringLiteral("a,b\r\nc,d\r");
    QTest::addRow("an empty last line") << QByteArray("a\r\n\r\n") << QStringLiteral("a\r\n\r\n");
    QTest::addRow("empty") << QByteArray() << QString();
}

void TstDelimitedReader::lineReader()
{
    // The file read a piece at a time gives the lines of the file read
    // whole, whichever pieces its line ends and characters fall into.
    QFETCH(QByteArray, bytes);
    const QStringList expected = ImportTextLines(DecodeImportText(bytes));
    for (const qint64 piece : {4, 5, 7, 1024 * 1024}) {
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        ImportLineReader reader(&device, piece);
        QStringList lines;
        QString line;
        while (reader.next(line))
            lines << line;
        QVERIFY(!reader.failed());
        QVERIFY2(lines == expected, qPrintable(QStringLiteral("pieces of %1: %2").arg(piece).arg(lines.join('|'))));
    }
}

Q_DECLARE_METATYPE(ImportLineReader::LongLines)

void TstDelimitedReader::longLines_data()
{
    // A line past the longest read, among others, wherever the pieces part
    // it and its line end: passed over as a blank line, or the end of what
    // is read, never held.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ImportLineReader::LongLines>("handling");
    QTest::addColumn<QStringList>("lines");
    const QByteArray tooLong(MaxImportLineBytes + 1, 'x');
    using L = ImportLineReader::LongLines;
    for (const char *end : {"\r\n", "\n", "\r"}) {
        const QByteArray file = "a,b" + QByteArray(end) + tooLong + end + "c,d" + end;
        QTest::addRow("passed over, ended by %s", end[1] ? "CR LF" : end[0] == '\n' ? "LF" : "CR")
            << file << L::PassOver << QStringList{"a,b", "", "c,d"};
        QTest::addRow("stopped at, ended by %s", end[1] ? "CR LF" : end[0] == '\n' ? "LF" : "CR")
            << file << L::Stop << QStringList{"a,b"};
    }
    QTest::addRow("passed over, the last line") << "a,b\r\n" + tooLong << L::PassOver << QStringList{"a,b", ""};
    QTest::addRow("just within") << "a,b\r\n" + tooLong.chopped(1) + "\r\nc,d" << L::Stop
                                 << QStringList{"a,b", QString(tooLong.chopped(1)), "c,d"};
    QByteArray utf16("\xFF\xFE");
    for (const char c : "a,b\r\n" + QByteArray(MaxImportLineBytes / 2 + 1, 'x') + "\r\nc,d")
        utf16 += QByteArray(1, c) + '\0';
    QTest::addRow("UTF-16, passed over") << utf16 << L::PassOver << QStringList{"a,b", "", "c,d"};
    QTest::addRow("UTF-16, stopped at") << utf16 << L::Stop << QStringList{"a,b"};
}

void TstDelimitedReader::longLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ImportLineReader::LongLines, handling);
    QFETCH(QStringList, lines);
    const bool within = lines.size() == 3 && !lines.at(1).isEmpty();
    for (const qint64 piece : {7, 64 * 1024, 1024 * 1024}) {
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        ImportLineReader reader(&device, piece);
        reader.setLongLines(handling);
        QStringList read;
        QString line;
        while (reader.next(line)) {
            read << line;
            QCOMPARE(reader.passedOver(), !within && read.size() == 2);
        }
        QVERIFY(!reader.failed());
        QCOMPARE(read, lines);
        QCOMPARE(reader.longLine(), within ? 0 : 2);
    }
}

void TstDelimitedReader::longRecords_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Records>("records");
    QTest::addColumn<QList<int>>("recordLines");
    QTest::addColumn<QList<ImportLeftOut>>("leftOut");
    const QString longRecord = LongRecordReason();
    const QString titles = QStringLiteral("Company,Notes\r\nOak Ltd,Olive\r\n");
    const QString ash = QStringLiteral("Ash Ltd,Al\r\n");
    // Lines of a firm each, long but within the bound a line has.
    auto firms = [](int count, qsizetype length, Records *records) {
        QString lines;
        for (int i = 1; i <= count; ++i) {
            const QString firm = QStringLiteral("Firm %1").arg(i);
            const QString notes(length, QLatin1Char('x'));
            lines += firm + QLatin1Char(',') + notes + QStringLiteral("\r\n");
            *records << QStringList{firm, notes};
        }
        return lines;
    };
    const struct {
        const char *name;
        Encoding encoding;
        qsizetype lineLength;
    } encodings[] = {{"UTF-8", Encoding::Utf8, 4096},
                     {"Windows-1252", Encoding::Windows1252, 65536},
                     {"UTF-16", Encoding::Utf16LE, 100000}};
    for (const auto &e : encodings) {
        const int perCharacter = e.encoding == Encoding::Utf16LE ? 2 : 1;
        // The lines of the record take the bound exactly, and one character
        // more.
        for (const bool over : {false, true}) {
            const ImportFiles::QuotedOverLines elm = ImportFiles::quotedOverLines(
                QStringLiteral("Elm Ltd,"), MaxImportLineBytes + (over ? perCharacter : 0), e.lineLength, e.encoding);
            const int after = 3 + int(elm.lines.size());
            Records records{{"Company", "Notes"}, {"Oak Ltd", "Olive"}};
            if (!over)
                records << QStringList{"Elm Ltd", elm.field};
            records << QStringList{"Ash Ltd", "Al"};
            QTest::addRow("%s, a quoted field over %d lines, %s", e.name, int(elm.lines.size()),
                          over ? "a character past 4 MB" : "4 MB in all")
                << encoded(titles + elm.lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + ash, e.encoding)
                << records << (over ? QList<int>{1, 2, after} : QList<int>{1, 2, 3, after})
                << (over ? QList<ImportLeftOut>{{3, longRecord}} : QList<ImportLeftOut>{});
        }
        // A quote that never closes: its field ends with its own line, and
        // the lines after it are records, however long they make it.
        Records records{{"Company", "Notes"}, {"Oak Ltd", "\"never closed"}};
        const QString lines = firms(4, 2 * 1024 * 1024 / perCharacter, &records);
        records << QStringList{"Ash Ltd", "Al"};
        QTest::addRow("%s, a quote that never closes, then long lines", e.name)
            << encoded(QStringLiteral("Company,Notes\r\nOak Ltd,\"never closed\r\n") + lines + ash, e.encoding)
            << records << QList<int>{1, 2, 3, 4, 5, 6, 7} << QList<ImportLeftOut>{};
    }

    // A stray quote on a line the field has run on to ends it as a quote that
    // never closes does.
    {
        Records records{{"Company", "Notes"}, {"Oak Ltd", "\"open"}};
        const QString lines = firms(3, 2 * 1024 * 1024, &records);
        records << QStringList{"Birch \"B\" Ltd", "Bo"} << QStringList{"Ash Ltd", "Al"};
        QTest::addRow("a stray quote past the bound")
            << (QStringLiteral("Company,Notes\r\nOak Ltd,\"open\r\n") + lines + "Birch \"B\" Ltd,Bo\r\n" + ash).toUtf8()
            << records << QList<int>{1, 2, 3, 4, 5, 6, 7} << QList<ImportLeftOut>{};
    }
    const ImportFiles::QuotedOverLines elm =
        ImportFiles::quotedOverLines(QStringLiteral("Elm Ltd,"), 5 * 1024 * 1024, 1000, Encoding::Utf8);
    const QString elmLines = elm.lines.join(QStringLiteral("\r\n"));
    const int elmEnd = 2 + int(elm.lines.size()); // the line after Elm's record, below the titles
    // Past a record too long, a quote opened and not closed to the end.
    {
        Records records{{"Company", "Notes"}, {"Oak Ltd", "Olive"}, {"Ash Ltd", "\"open"}};
        const QString lines = firms(2, 3 * 1024 * 1024, &records);
        QTest::addRow("a record too long, then a quote open to the end")
            << (QStringLiteral("Company,Notes\r\n") + elmLines + "\r\nOak Ltd,Olive\r\nAsh Ltd,\"open\r\n" + lines)
                   .toUtf8()
            << records << QList<int>{1, elmEnd, elmEnd + 1, elmEnd + 2, elmEnd + 3}
            << QList<ImportLeftOut>{{2, longRecord}};
    }
    QTest::addRow("two records too long in a row")
        << (QStringLiteral("Company,Notes\r\n") + elmLines + "\r\n" + elmLines + "\r\n" + ash).toUtf8()
        << Records{{"Company", "Notes"}, {"Ash Ltd", "Al"}} << QList<int>{1, 2 * elmEnd - 2}
        << QList<ImportLeftOut>{{2, longRecord}, {elmEnd, longRecord}};
    // A line too long within a quoted field makes its record too long: the
    // record is named, once.
    QTest::addRow("a line too long within a quoted field")
        << (titles + "Elm Ltd,\"start\r\n" + QString(5 * 1024 * 1024, QLatin1Char('n')) + "\r\nend\"\r\n" + ash).toUtf8()
        << Records{{"Company", "Notes"}, {"Oak Ltd", "Olive"}, {"Ash Ltd", "Al"}} << QList<int>{1, 2, 6}
        << QList<ImportLeftOut>{{3, longRecord}};
    // A record too long whose last line opens another field over lines.
    QTest::addRow("a record too long, another field over lines on its last")
        << (QStringLiteral("Company,Notes\r\n") + elmLines + ",\"second\r\nfield\"\r\n" + ash).toUtf8()
        << Records{{"Company", "Notes"}, {"Ash Ltd", "Al"}} << QList<int>{1, elmEnd + 1}
        << QList<ImportLeftOut>{{2, longRecord}};
    // ... or a field that never closes: the lines after it are records.
    QTest::addRow("a record too long, a quote on its last line never closed")
        << (QStringLiteral("Company,Notes\r\n") + elmLines + ",\"open\r\nFirm 1,x\r\n" + ash).toUtf8()
        << Records{{"Company", "Notes"}, {"Firm 1", "x"}, {"Ash Ltd", "Al"}} << QList<int>{1, elmEnd, elmEnd + 1}
        << QList<ImportLeftOut>{{2, longRecord}};
    // A record within the bound whose second field over lines would take
    // it past: that field never closes, so the record ends on its line (as
    // wide as the first, which a wider one is not kept without).
    {
        Records records{{"Company", "Notes"}, {"a" + LB + "b", "\"open"}};
        const QString lines = firms(2, 3 * 1024 * 1024, &records);
        QTest::addRow("a field over lines, then one never closed")
            << (QStringLiteral("Company,Notes\r\n\"a\r\nb\",\"open\r\n") + lines).toUtf8() << records
            << QList<int>{1, 2, 4, 5} << QList<ImportLeftOut>{};
    }
}

void TstDelimitedReader::longRecords()
{
    // A quoted field may run on over many lines, yet a record is held only
    // as far as a line may be: a longer one is read through to its end,
    // not held, and named at its first line. The import reads so a record
    // at a time, in step, on a thread and counting; the preview so from the
    // lines it read, with the bytes each takes in the file.
    QFETCH(QByteArray, file);
    QFETCH(Records, records);
    QFETCH(QList<int>, recordLines);
    QFETCH(QList<ImportLeftOut>, leftOut);
    const DelimitedReaderOptions options = supplierFrom(SupplierImportSource::ExcelOrCustom);
    enum Mode { InStep, Ahead, Counted };
    for (const Mode mode : {InStep, Ahead, Counted}) {
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        ImportRecordStream stream(&device, options, 1, false);
        if (mode == Ahead)
            stream.readAhead();
        if (mode == Counted)
            stream.countOnly();
        const StreamRecords read = readToEnd(stream);
        QVERIFY(!stream.failed());
        QList<ImportRecord> expected = records;
        if (mode == Counted)
            for (ImportRecord &r : expected)
                r.clear();
        QVERIFY2(read.records == expected, qPrintable(outline(read.records)));
        QCOMPARE(read.lines, recordLines);
        QCOMPARE(stream.leftOut(), leftOut);
    }
    QBuffer device(&file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QStringList lines;
    QList<qint64> lineBytes;
    QVERIFY(ReadImportFileLines(device, lines, 0, nullptr, &lineBytes));
    ImportParseReport report;
    const QList<ImportRecord> split = TDelimitedReader(options).SplitImportRecords(lines, &report, lineBytes);
    QVERIFY2(split == records, qPrintable(outline(split)));
    QCOMPARE(report.recordLines, recordLines);
    QCOMPARE(report.leftOut, leftOut);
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

void TstDelimitedReader::proposedFormat_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<DelimitedTextFormat>("fallback");
    QTest::addColumn<DelimitedTextFormat>("proposed");
    const DelimitedTextFormat comma{QLatin1Char(','), QLatin1Char('.')};
    const DelimitedTextFormat semicolon{QLatin1Char(';'), QLatin1Char(',')};
    QTest::addRow("German spreadsheet: semicolons and decimal commas")
        << QStringList{"Firma;Ort;Rabatt", "M\u00fcller GmbH;K\u00f6ln;2,5", "Wei\u00df KG;Bonn;10",
                       "\"Gro\u00df; Sohn\";Essen;0,75"}
        << comma << semicolon;
    QTest::addRow("English spreadsheet: commas and decimal points")
        << QStringList{"Company,City,Discount", "Oak Ltd,Leeds,2.5", "\"Elm, Ash & Co\",York,10"} << semicolon
        << comma;
    QTest::addRow("a title line above the table")
        << QStringList{"Lieferantenliste", "", "Firma;Rabatt", "Oak;2,5", "Elm;1,25"} << comma << semicolon;
    QTest::addRow("tabs and decimal commas")
        << QStringList{"Firma\tPreis", "Oak\t1.234,50", "Elm\t0,25"} << comma
        << DelimitedTextFormat{QLatin1Char('\t'), QLatin1Char(',')};
    QTest::addRow("tabs and decimal points")
        << QStringList{"Company\tPrice", "Oak\t1,234.50", "Elm\t0.25"} << semicolon
        << DelimitedTextFormat{QLatin1Char('\t'), QLatin1Char('.')};
    // A semicolon in one description, or in some notes, must not let the
    // commas win by cutting every decimal comma in two.
    QStringList catalogue;
    for (int i = 1; i <= 20; ++i)
        catalogue << QStringLiteral("RS-%1;Resistor %2k%3;each;0,%4").arg(i, 3, 10, QLatin1Char('0')).arg(i)
                         .arg(i == 7 ? QStringLiteral("; 1%") : QString())
                         .arg(i, 2, 10, QLatin1Char('0'));
    QTest::addRow("a semicolon in one description") << catalogue << comma << semicolon;
    QStringList inches;
    for (int i = 1; i <= 20; ++i)
        inches << QStringLiteral("RS-2%1;3.5\" drive bay;each;12,%1").arg(i, 2, 10, QLatin1Char('0'));
    QTest::addRow("an inch sign in every description") << inches << comma << semicolon;
    QTest::addRow("\"; netto\" in a note")
        << QStringList{"Firma;Ansprechpartner;Rabatt;Notizen", "M\u00fcller GmbH;J\u00fcrgen;2,5;30 Tage; netto",
                       "Weber KG;Anna;3,0;frei Haus", "Schulz AG;Paul;1,5;14 Tage; netto", "Braun OHG;Eva;0,5;Skonto",
                       "Krause GmbH;Udo;1,0;Abholung"}
        << comma << semicolon;
    // The numbers of a comma file are quoted when they hold a decimal comma.
    QTest::addRow("an address book: commas, quoted decimal commas")
        << QStringList{"\"Company\",\"Discount\"", "\"Oak Ltd\",\"2,5\"", "\"Elm Ltd\",\"10\"",
                       "\"Ash Ltd\",\"0,75\""}
        << comma << DelimitedTextFormat{QLatin1Char(','), QLatin1Char(',')};
    QTest::addRow("commas, quoted decimal points and one comma")
        << QStringList{"\"Company\",\"Discount\"", "\"Oak Ltd\",\"1.5\"", "\"Elm Ltd\",\"2,5\"",
                       "\"Ash Ltd\",\"0.75\""}
        << semicolon << comma;
    // Decimal commas within the texts, and a titles line parted by
    // semicolons alone.
    const QString titles = QStringLiteral("CompanyName;SalesContact;EmailAddress;City;Notes");
    QTest::addRow("notes with \"Rabatt 2,5 %%\", two with \"; netto\"")
        << QStringList{titles, "M\u00fcller GmbH;J\u00fcrgen;j@m.de;K\u00f6ln;Rabatt 2,5 %",
                       "Weber KG;Anna;a@w.de;Bonn;Rabatt 2,5 %; netto", "Schulz AG;Paul;p@s.de;Essen;Rabatt 2,5 %",
                       "Braun OHG;Eva;e@b.de;Ulm;Rabatt 2,5 %; netto", "Krause GmbH;Udo;u@k.de;Kiel;Rabatt 2,5 %"}
        << comma << semicolon;
    QTest::addRow("notes with \"Rabatt 2,5 %%\", no titles")
        << QStringList{"M\u00fcller GmbH;J\u00fcrgen;j@m.de;K\u00f6ln;Rabatt 2,5 %",
                       "Weber KG;Anna;a@w.de;Bonn;Rabatt 2,5 %; netto", "Schulz AG;Paul;p@s.de;Essen;Rabatt 2,5 %",
                       "Braun OHG;Eva;e@b.de;Ulm;Rabatt 2,5 %; netto", "Krause GmbH;Udo;u@k.de;Kiel;Rabatt 2,5 %"}
        << comma << semicolon;
    QTest::addRow("commas in every note, titles parted by semicolons")
        << QStringList{titles, "M\u00fcller GmbH;J\u00fcrgen;j@m.de;K\u00f6ln;frei Haus, netto",
                       "Weber KG;Anna;a@w.de;Bonn;Rabatt 2,5 %; netto", "Schulz AG;Paul;p@s.de;Essen;Abholung, bar",
                       "Braun OHG;Eva;e@b.de;Ulm;Rabatt 2,5 %; netto", "Krause GmbH;Udo;u@k.de;Kiel;Lager, Tor 3"}
        << comma << semicolon;
    QTest::addRow("a comma file with quoted notes holding decimal commas")
        << QStringList{"Company,Contact,Notes", "Oak Ltd,Olive,\"Rabatt 2,5 %\"", "Elm Ltd,Ed,\"Rabatt 3,5 %\"",
                       "Ash Ltd,Al,\"Skonto 1,5 %; netto\""}
        << semicolon << comma;
    QTest::addRow("a comma file, titles parted by commas, prices with decimal points")
        << QStringList{"Code,Description,Price", "K-1,Cable tie 100mm,2.35", "K-2,Cable tie 200mm,4.10"} << semicolon
        << comma;
    QTest::addRow("titles parted by commas above semicolons and decimal commas")
        << QStringList{"Company,Discount", "Oak Ltd;2,5", "Elm Ltd;1,25", "Ash Ltd;0,75"} << comma << semicolon;
    // A distributor's catalogue written where the point is the decimal mark.
    QTest::addRow("semicolons and decimal points")
        << QStringList{"123-456;Cable tie 100mm;Pack of 100;2.35", "234-567;Cable tie 200mm;Pack of 100;4.10"}
        << comma << DelimitedTextFormat{QLatin1Char(';'), QLatin1Char('.')};
    QTest::addRow("prices with their currency")
        << QStringList{"\"123-456\";\"Fuse 2A\";\"10\";\"EUR 1.25\"", "\"654-321\";\"Fuse holder\";\"5\";\"4.10 EUR\""}
        << comma << DelimitedTextFormat{QLatin1Char(';'), QLatin1Char('.')};
    QTest::addRow("one column: the source's format") << QStringList{"Oak Ltd", "Elm Ltd"} << semicolon << semicolon;
    QTest::addRow("no lines") << QStringList{} << comma << comma;
    QStringList binary;
    for (int i = 0; i < 4; ++i)
        binary << QString::fromLatin1("\x89PNG\x01\x02\x03\t\x04\x05\x06\t\x07\x08\x0b\x0c", 16);
    QTest::addRow("a picture: the source's format") << binary << semicolon << semicolon;
}

void TstDelimitedReader::proposedFormat()
{
    QFETCH(QStringList, lines);
    QFETCH(DelimitedTextFormat, fallback);
    QFETCH(DelimitedTextFormat, proposed);
    const DelimitedTextFormat found = ProposedTextFormat(lines, fallback);
    QCOMPARE(QString(found.delimiter), QString(proposed.delimiter));
    QCOMPARE(QString(found.decimalMark), QString(proposed.decimalMark));
}

QTEST_MAIN(TstDelimitedReader)
void TstDelimitedReader::streamReadAheadGivesTheSameRecords()
{
    // 40,000 rows, 7 MB, every 997th too wide and every 1,009th with a field
    // over two lines: read ahead on a thread, many parts of the file at a
    // time, the records, their lines and the rows left out are those read in
    // step. A stream let go early stops its thread, which has not read far.
    constexpr int Rows = 40000;
    const QByteArray filler(150, 'x');
    QByteArray file = "\"OrderCode\",\"Description\"\r\n";
    for (int i = 1; i <= Rows; ++i) {
        file += "\"C-" + QByteArray::number(i) + "\",\"Part " + filler + QByteArray::number(i % 97);
        file += i % 1009 == 0 ? "\r\nsecond line\"" : "\"";
        file += i % 997 == 0 ? ",\"wide\"\r\n" : "\r\n";
    }
    struct Run {
        StreamRecords read;
        QList<ImportLeftOut> leftOut;
        qsizetype leftOutCount = 0;
    };
    auto readAll = [&file](bool ahead, Run &run) {
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        ImportRecordStream stream(&device, ProductImportReaderOptions(ProductImportSource::ExcelOrOther), 1, true);
        if (ahead)
            stream.readAhead();
        run.read = readToEnd(stream);
        QVERIFY(!stream.failed());
        run.leftOut = stream.leftOut();
        run.leftOutCount = stream.leftOutCount();
    };
    Run inStep, ahead;
    readAll(false, inStep);
    readAll(true, ahead);
    QCOMPARE(inStep.read.records.size(), Rows - Rows / 997);
    QCOMPARE(inStep.leftOutCount, Rows / 997);
    QCOMPARE(ahead.read.records.size(), inStep.read.records.size());
    QVERIFY(ahead.read.records == inStep.read.records);
    QCOMPARE(ahead.read.lines, inStep.read.lines);
    QCOMPARE(ahead.leftOut, inStep.leftOut);
    QCOMPARE(ahead.leftOutCount, inStep.leftOutCount);

    QBuffer device(&file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    {
        ImportRecordStream stream(&device, ProductImportReaderOptions(ProductImportSource::ExcelOrOther), 1, true);
        stream.readAhead();
        ImportRecord record;
        int line = 0;
        for (int i = 0; i < 10; ++i)
            QVERIFY(stream.next(record, line));
        QCOMPARE(record.constFirst(), QStringLiteral("C-10"));
    }
    // The thread has ended, a few parts ahead: the device is this thread's
    // again.
    QVERIFY2(device.pos() < file.size() / 2, qPrintable(QString::number(device.pos())));
    device.close();
}

#include "tst_delimitedreader.moc"
