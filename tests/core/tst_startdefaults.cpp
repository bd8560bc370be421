// The settings the program works out for itself at start: the first run's
// defaults, the classic report headers, the date order and the display
// formats and masks that follow the settings. The main window's tests check
// that the window applies them.

#include "core/appglobals.h"
#include "core/settings.h"
#include "core/startdefaults.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Each case fills a local TSettings by hand and checks only what the function under test left in
// it.
class TstStartDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void paperSizeForCurrency_data();
    void paperSizeForCurrency();
    void firstRunDefaults_data();
    void firstRunDefaults();
    void classicHeaders_data();
    void classicHeaders();
    void dateOrder_data();
    void dateOrder();
    void dateFormats_data();
    void dateFormats();
    void numberMask_data();
    void numberMask();

private:
    // Temporary folder that the application's data and documents folders point at for the whole
    // run. It is removed when the object goes at the end of the run.
    QTemporaryDir dir_;
};

void TstStartDefaults::initTestCase()
{
    // Folders of our own, so that a rule that saved would leave a file here.
    QVERIFY(dir_.isValid());
    // Both folders end in a slash, as the program's own folder paths do.
    App().AppDataFolder = dir_.path() + "/";
    App().DocumentsFolder = dir_.path() + "/";
}

void TstStartDefaults::cleanupTestCase()
{
    // The folder strings are cleared, so nothing later in the process joins file names onto a
    // removed directory.
    App().AppDataFolder.clear();
    App().DocumentsFolder.clear();
}

void TstStartDefaults::paperSizeForCurrency_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("size");
    // The size is 1 for Letter and 0 for A4.
    QTest::addRow("dollar: Letter") << "$" << 1;
    QTest::addRow("pound: A4") << QString::fromUtf8("£") << 0;
    QTest::addRow("euro: A4") << QString::fromUtf8("€") << 0;
    // Only the plain dollar sign counts.
    QTest::addRow("US$: A4") << "US$" << 0;
    // An empty symbol falls to A4 as well.
    QTest::addRow("no symbol: A4") << "" << 0;
}

void TstStartDefaults::paperSizeForCurrency()
{
    QFETCH(QString, currency);
    QFETCH(int, size);
    QCOMPARE(PaperSizeForCurrency(currency), size);
}

void TstStartDefaults::firstRunDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedCompany");
    QTest::addColumn<int>("size");
    // An empty name or company becomes the fixed text "No Name" or "No Company", and anything
    // given is kept. The paper size follows the currency as in paperSizeForCurrency.
    QTest::addRow("wizard left both empty, dollar")
        << "" << "" << "buyer@example.com" << "$" << "No Name" << "No Company" << 1;
    QTest::addRow("given name and company stay, pound")
        << "Robin Quill" << "Quill Fabrication" << "robin@example.com" << QString::fromUtf8("£") << "Robin Quill"
        << "Quill Fabrication" << 0;
    QTest::addRow("only the company empty, euro")
        << "Robin Quill" << "" << "" << QString::fromUtf8("€") << "Robin Quill" << "No Company" << 0;
    QTest::addRow("only the name empty") << "" << "Quill Fabrication" << "" << "$" << "No Name"
                                         << "Quill Fabrication" << 1;
}

void TstStartDefaults::firstRunDefaults()
{
    QFETCH(QString, name);
    QFETCH(QString, company);
    QFETCH(QString, email);
    QFETCH(QString, currency);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedCompany);
    QFETCH(int, size);
    // Every field the rule should overwrite starts with a value it would never choose: Size 7, an
    // old copy address and an old printout name. A field left alone therefore fails its check.
    TSettings s;
    s.FirstRun = true;
    s.Name = name;
    s.Company = company;
    s.EmailAccounts[0].YourEmail = email;
    // A second account address is set, so a rule that read the wrong account would give that
    // address instead of the first's.
    s.EmailAccounts[1].YourEmail = "second@example.com";
    s.UserCC = "old-copy@example.com";
    s.Size = 7;
    s.OrderPrintoutCompanyName = "Old Printout Name";

    ApplyFirstRunDefaults(s, currency);
    QCOMPARE(s.Name, expectedName);
    QCOMPARE(s.Company, expectedCompany);
    // The copy address is the first account's, even when that is empty.
    QCOMPARE(s.UserCC, email);
    QCOMPARE(s.Size, size);
    // The printout name follows the company after its default is applied, for example "No Company"
    // when the company was empty.
    QCOMPARE(s.OrderPrintoutCompanyName, expectedCompany);
    // The rule also marks the first run as done.
    QVERIFY(!s.FirstRun);
}

void TstStartDefaults::classicHeaders_data()
{
    // Address lines 1-3; city, region, postcode, country; tel, fax, email, web.
    QTest::addColumn<QStringList>("address");
    QTest::addColumn<QStringList>("place");
    QTest::addColumn<QStringList>("contact");
    QTest::addColumn<QStringList>("middle");
    QTest::addColumn<QStringList>("left");
    // The middle column is the printout name, then the address lines joined by ", ", then the
    // place line. For this company the postcode comes first: "9000 Ghent, Flanders, Belgium".
    QTest::addRow("everything filled in")
        << QStringList{"1 High Street", "Unit 4", "Old Town"} << QStringList{"Ghent", "Flanders", "9000", "Belgium"}
        << QStringList{"555 0100", "555 0101", "office@example.com", "example.com"}
        << QStringList{"Test Company", "1 High Street, Unit 4, Old Town", "9000 Ghent, Flanders, Belgium"}
        << QStringList{"Main Office:", "Tel: 555 0100", "Fax: 555 0101", "Email: office@example.com",
                       "Web: example.com"};
    // The post code where the company's country writes it.
    QTest::addRow("city first")
        << QStringList{"1 Mill Lane", "", ""} << QStringList{"Leeds", "Yorkshire", "LS1 4AB", "United Kingdom"}
        << QStringList{"555 0100", "", "", ""}
        << QStringList{"Test Company", "1 Mill Lane", "Leeds, Yorkshire, LS1 4AB, United Kingdom"}
        << QStringList{"Main Office:", "Tel: 555 0100"};
    // The empty region and postcode drop out of "Ghent, Belgium", and the empty fax and email
    // lines drop out of the left column.
    QTest::addRow("empty parts left out")
        << QStringList{"1 High Street", "", "Old Town"} << QStringList{"Ghent", "", "", "Belgium"}
        << QStringList{"555 0100", "", "", "example.com"}
        << QStringList{"Test Company", "1 High Street, Old Town", "Ghent, Belgium"}
        << QStringList{"Main Office:", "Tel: 555 0100", "Web: example.com"};
    // The telephone line stays as "Tel: " with nothing after it, while the other empty contacts
    // are left out.
    QTest::addRow("only fax and email")
        << QStringList{"1 High Street", "", ""} << QStringList{"Ghent", "", "", ""}
        << QStringList{"", "555 0101", "office@example.com", ""}
        << QStringList{"Test Company", "1 High Street", "Ghent"}
        << QStringList{"Main Office:", "Tel: ", "Fax: 555 0101", "Email: office@example.com"};
    // The first address line and the city always lead, even when empty, and
    // the telephone line is always there.
    QTest::addRow("nothing but later parts")
        << QStringList{"", "Unit 4", ""} << QStringList{"", "", "9000", ""} << QStringList{"", "", "", ""}
        << QStringList{"Test Company", ", Unit 4", ", 9000"} << QStringList{"Main Office:", "Tel: "};
}

void TstStartDefaults::classicHeaders()
{
    QFETCH(QStringList, address);
    QFETCH(QStringList, place);
    QFETCH(QStringList, contact);
    QFETCH(QStringList, middle);
    QFETCH(QStringList, left);
    TSettings s;
    // The registered company differs from the printout name, so the first middle line shows that
    // the printout name is the one used.
    s.Company = "Registered Company";
    s.OrderPrintoutCompanyName = "Test Company";
    s.CompanyAddress1 = address[0];
    s.CompanyAddress2 = address[1];
    s.CompanyAddress3 = address[2];
    s.CompanyCity = place[0];
    s.CompanyRegion = place[1];
    s.CompanyPostcode = place[2];
    s.CompanyCountry = place[3];
    s.CompanyTel = contact[0];
    s.CompanyFax = contact[1];
    s.CompanyEmail = contact[2];
    s.CompanyWeb = contact[3];
    // Old headers on all three sides, so a rule that kept any of them fails. The right column must
    // end up empty.
    s.ClassicReportHeaderLeft = QStringList{"old left"};
    s.ClassicReportHeaderMiddle = QStringList{"old middle"};
    s.ClassicReportHeaderRight = QStringList{"old right"};
    // The flag starts false, so its being set afterwards is the rule's doing.
    s.GeneratedDefaultClassicTemplateHeaders = false;

    SetDefaultClassicHeaders(s);
    QCOMPARE(s.ClassicReportHeaderMiddle, middle);
    QCOMPARE(s.ClassicReportHeaderLeft, left);
    QCOMPARE(s.ClassicReportHeaderRight, QStringList{});
    QVERIFY(s.GeneratedDefaultClassicTemplateHeaders);
    // Saving is the caller's: no settings or header file was written.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

void TstStartDefaults::dateOrder_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("systemFormat");
    QTest::addColumn<int>("resolved");
    // 0 means month first and 1 means day first, matching the formats dateFormats checks.
    QTest::addRow("undecided, month first") << -1 << "M/d/yy" << 0;
    QTest::addRow("undecided, day first") << -1 << "dd/MM/yyyy" << 1;
    // The first "m" or "d" from the left decides, in either case.
    QTest::addRow("undecided, year first then month") << -1 << "yyyy-MM-dd" << 0;
    QTest::addRow("undecided, capital D first") << -1 << "D.M.YYYY" << 1;
    // With no m or d anywhere in the format, the rule falls to day first.
    QTest::addRow("undecided, neither letter: day first") << -1 << "yyyy" << 1;
    QTest::addRow("decided month first stays") << 0 << "dd/MM/yyyy" << 0;
    QTest::addRow("decided day first stays") << 1 << "M/d/yy" << 1;
    // Any stored value other than -1 is kept as it is, even one outside 0 and 1.
    QTest::addRow("undefined value stays") << 7 << "M/d/yy" << 7;
}

void TstStartDefaults::dateOrder()
{
    QFETCH(int, stored);
    QFETCH(QString, systemFormat);
    QFETCH(int, resolved);
    TSettings s;
    s.MediumDateFormat = stored;
    ResolveDateOrder(s, systemFormat);
    QCOMPARE(s.MediumDateFormat, resolved);
}

void TstStartDefaults::dateFormats_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QString>("dashed");
    // Only 0 gives month first. Any other value, -1 and 7 included, gives day first.
    QTest::addRow("0: month first") << 0 << "mmm dd yyyy" << "mmm-dd-yyyy";
    QTest::addRow("1: day first") << 1 << "dd mmm yyyy" << "dd-mmm-yyyy";
    QTest::addRow("undefined value: day first") << 7 << "dd mmm yyyy" << "dd-mmm-yyyy";
    QTest::addRow("undecided: day first") << -1 << "dd mmm yyyy" << "dd-mmm-yyyy";
}

void TstStartDefaults::dateFormats()
{
    QFETCH(int, order);
    QFETCH(QString, medium);
    QFETCH(QString, dashed);
    QCOMPARE(MediumDateFormatFor(order), medium);
    QCOMPARE(DashedDateFormatFor(order), dashed);
}

void TstStartDefaults::numberMask_data()
{
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("mask");
    // The mask has one 0 after the point for each place: 3 gives ".000". Zero or a negative count
    // leaves the point with nothing after it.
    QTest::addRow("three places") << 3 << "#,##0.000";
    QTest::addRow("two places") << 2 << "#,##0.00";
    QTest::addRow("none: the point alone") << 0 << "#,##0.";
    QTest::addRow("negative: none") << -2 << "#,##0.";
}

void TstStartDefaults::numberMask()
{
    QFETCH(int, places);
    QFETCH(QString, mask);
    QCOMPARE(NumberMaskFor(places), mask);
}

// No GUI application is needed for these functions.
QTEST_GUILESS_MAIN(TstStartDefaults)
#include "tst_startdefaults.moc"
