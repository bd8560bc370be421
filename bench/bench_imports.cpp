// The two imports on files of a shop's size: 10,000 suppliers from a mail
// program's contacts export, and 50,000 products of a spreadsheet naming 200
// suppliers and 5 order units; each file read, parsed by the reader and
// written as the wizards do (the large-import question answered Yes), into a
// fresh database each round. Also the preview of a 100,000-line file.
//
//   QT_QPA_PLATFORM=offscreen ./bench_imports [suppliers] [products] [preview lines] [rounds]

#include "benchsupport.h"
#include "core/database/query.h"
#include "exchange/importmapping.h"
#include "exchange/productimport.h"
#include "exchange/supplierimport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <vector>

namespace {

// Prints the messages and says Yes to the large-import question.
class AgreeingMessages : public PrintedMessages
{
public:
    int show(const TaskMessage &message) override
    {
        if (message.buttons & ButtonYes)
            return mrYes;
        return PrintedMessages::show(message);
    }
};

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray contactsFile(int count)
{
    QByteArray out = "\"Company\",\"Name\",\"E-mail Address\",\"Business City\",\"Notes\"\r\n";
    for (int i = 1; i <= count; ++i)
        out += QStringLiteral("\"Supplier %1 Ltd\",\"Contact %1\",\"sales%1@example.com\",\"City %2\","
                              "\"Deliveries to the back door, before noon.\"\r\n")
                   .arg(i)
                   .arg(i % 40)
                   .toUtf8();
    return out;
}

QByteArray productsFile(int count)
{
    QByteArray out = "\"OrderCode\",\"Description\",\"Supplier\",\"OrderUnits\",\"Price\",\"PriceLabel1\"\r\n";
    for (int i = 1; i <= count; ++i)
        out += QStringLiteral("\"P-%1\",\"Product %1 in steel\",\"Distributor %2\",\"Unit %3\",\"EUR %4.%5\","
                              "\"1-99 units\"\r\n")
                   .arg(i)
                   .arg(i % 200)
                   .arg(i % 5)
                   .arg(2 + i % 30)
                   .arg(i % 100, 2, 10, QLatin1Char('0'))
                   .toUtf8();
    return out;
}

QList<ImportRecord> readRecords(const QString &path, const DelimitedReaderOptions &options, int maxLines = 0)
{
    QStringList lines;
    if (!ReadImportFileLines(path, lines, maxLines))
        return {};
    lines.removeFirst(); // the titles
    TDelimitedReader reader(options);
    return reader.ParseImportFile(std::move(lines));
}

bool prepare(BenchDatabase &bench)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    return bench.open() && Query(db, QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 1)")).exec()
        && Query(db, QStringLiteral("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('unit(s)', 1)")).exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int suppliers = args.size() > 1 ? args[1].toInt() : 10000;
    const int products = args.size() > 2 ? args[2].toInt() : 50000;
    const int previewLines = args.size() > 3 ? args[3].toInt() : 100000;
    const int rounds = args.size() > 4 ? args[4].toInt() : 5;
    QTextStream out(stdout);
    AgreeingMessages messages;
    MessageService::install(&messages);

    QTemporaryDir files;
    const QString contactsPath = files.filePath(QStringLiteral("contacts.csv"));
    const QString productsPath = files.filePath(QStringLiteral("products.csv"));
    const QString previewPath = files.filePath(QStringLiteral("preview.csv"));
    if (!writeFile(contactsPath, contactsFile(suppliers)) || !writeFile(productsPath, productsFile(products))
        || !writeFile(previewPath, productsFile(previewLines))) {
        out << "cannot write the files" << Qt::endl;
        return 1;
    }

    std::vector<double> supplierTimes, productTimes, previewTimes, supplierReadTimes, productReadTimes;
    for (int round = 0; round < rounds; ++round) {
        BenchDatabase bench;
        if (!prepare(bench)) {
            out << "cannot make the database: " << bench.error << Qt::endl;
            return 1;
        }

        QElapsedTimer t;
        t.start();
        const QList<ImportRecord> contacts =
            readRecords(contactsPath, SupplierImportReaderOptions(SupplierImportSource::Outlook));
        supplierReadTimes.push_back(double(t.nsecsElapsed()) / 1e6);
        MappedFields mapped;
        const QList<ImportColumn> columns{{QStringLiteral("Company"), QStringLiteral("CompanyName"), 0},
                                          {QStringLiteral("Name"), QStringLiteral("SalesContact"), 1},
                                          {QStringLiteral("E-mail Address"), QStringLiteral("EmailAddress"), 2},
                                          {QStringLiteral("Business City"), QStringLiteral("City"), 3},
                                          {QStringLiteral("Notes"), QStringLiteral("Notes"), 4}};
        ValidateFieldMappings(columns, true, &mapped);
        const SupplierImportResult s = ImportSupplierRecords(contacts, mapped, {});
        supplierTimes.push_back(double(t.nsecsElapsed()) / 1e6);
        if (s.outcome != SupplierImportOutcome::Imported || s.inserted != suppliers) {
            out << "the supplier import failed: " << s.inserted << " written" << Qt::endl;
            return 1;
        }

        t.restart();
        const QList<ImportRecord> catalogue =
            readRecords(productsPath, ProductImportReaderOptions(ProductImportSource::ExcelOrOther));
        const double parsed = double(t.nsecsElapsed()) / 1e6;
        TProductImportRun run;
        run.columns = {{QStringLiteral("OrderCode"), QStringLiteral("OrderCode"), 0},
                       {QStringLiteral("Description"), QStringLiteral("Description"), 1},
                       {QStringLiteral("Supplier"), ProductSupplierTarget, 2},
                       {QStringLiteral("OrderUnits"), ProductOrderUnitsTarget, 3},
                       {QStringLiteral("Price"), QStringLiteral("Price"), 4},
                       {QStringLiteral("PriceLabel1"), QStringLiteral("PriceLabel1"), 5}};
        run.decimalSeparator = QLatin1Char('.');
        const TProductImportResult p =
            ConfirmProductImportSize(int(catalogue.size())) ? ImportProducts(catalogue, run) : TProductImportResult();
        productTimes.push_back(double(t.nsecsElapsed()) / 1e6);
        productReadTimes.push_back(parsed);
        if (!p.completed || p.written != products) {
            out << "the product import failed: " << p.written << " written" << Qt::endl;
            return 1;
        }

        t.restart();
        const QList<ImportRecord> preview =
            readRecords(previewPath, ProductImportReaderOptions(ProductImportSource::ExcelOrOther), 60);
        previewTimes.push_back(double(t.nsecsElapsed()) / 1e6);
        if (preview.size() != 59) {
            out << "the preview read " << preview.size() << " records" << Qt::endl;
            return 1;
        }
    }
    out << suppliers << " suppliers: median " << median(supplierTimes) << " ms (target 5000 ms), of which reading "
        << median(supplierReadTimes) << " ms" << Qt::endl;
    out << products << " products: median " << median(productTimes) << " ms (target 5000 ms), of which reading "
        << median(productReadTimes) << " ms" << Qt::endl;
    out << "preview of a " << previewLines << "-line file: median " << median(previewTimes)
        << " ms (target 1000 ms)" << Qt::endl;
    MessageService::install(nullptr);
    return 0;
}
