// The program's windows on a small screen (1280 x 720), in English and in the
// longer German and French: each opens at a size that fits it and cannot be
// squeezed beyond it, with its captions (buttons, labels, tabs, column
// headers) whole; the main window and the options' page trees show their
// texts whole, a value too long for its room ends in "..." with the whole
// text in its tool tip, the report preview opens at a zoom where its body
// text is readable, and every toolbar entry shows a picture with its text.
// On the 1280 x 800 screen the tests run on, the maximised main window shows
// every toolbar entry and tab whole and gives the order list its share, the
// options' pages fit their frame at one size in every language, and a
// desktop alert leaves the buttons of an open dialog free. The windows whose
// commands are a toolbar show every command there; made as narrow as a
// 1024 x 768 screen, they name the button that holds the rest, each of
// which has a key. The order list's lines wrap between words, never inside
// one. The order summary shows its amounts whole on every one of these
// screens, in German too, however long the order's item names, and so do the
// order wizard's items and summary steps on 1280 x 800 and 1024 x 768.
// A second run puts the tests of where the windows open on a 1024 x 768
// screen less its taskbar: every window opens within the room the screen
// leaves, frame and all (a window manager's frame too, drawn around the
// window where it is put on the screen, so it is there from the start), over
// the maximised main window and over its normal size, with its buttons and
// labels whole, and the
// Suppliers tab ends a detail it cuts in "..." with the whole value in its
// tool tip; the tutorial stays on the screen on every page.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/forms/formparts.h"
#include "core/forms/htmldelegate.h"
#include "core/forms/newoptions.h"
#include "core/forms/selectlanguage.h"
#include "core/forms/usermanager.h"
#include "core/translation.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/emaildatabase.h"
#include "documents/forms/reportpreview.h"
#include "documents/forms/sentemaillog.h"
#include "documents/forms/setupreport.h"
#include "documents/reportengine.h"
#include "exchange/forms/teamworkingwizard.h"
#include "exchange/forms/actimport.h"
#include "exchange/forms/informationdialogs.h"
#include "exchange/forms/featurerequest.h"
#include "exchange/forms/problemreport.h"
#include "exchange/forms/supplierimport.h"
#include "exchange/forms/productimport.h"
#include "exchange/forms/webupdate.h"
#include "exchange/forms/startupwizard.h"
#include "maintenance/forms/archivedatabase.h"
#include "maintenance/forms/auditlog.h"
#include "maintenance/forms/recordexport.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/addmultirfq.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/completeorder.h"
#include "orders/forms/ordersummarypanel.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/wizarditems.h"
#include "orders/orderitemsdata.h"
#include "orders/orderpdf.h"
#include "orders/orderreferencedata.h"
#include "orders/orderwizard.h"
#include "orders/forms/followupdialogs.h"
#include "orders/forms/ordertreeview.h"
#include "orders/forms/stageeditor.h"
#include "orders/ordertreemodel.h"
#include "platform/clock.h"
#include "platform/forms/desktopalert.h"
#include "platform/inifile.h"
#include "reference/forms/addactivity.h"
#include "reference/forms/managelookup.h"
#include "reference/forms/manageproducts.h"
#include "reference/forms/managesuppliers.h"
#include "reference/forms/supplierpane.h"
#include "support/dbrows.h"
#include "support/forms/fakeorderdocuments.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/forms/testscreen.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include "windowmeasures.h"

using namespace WindowMeasures;

namespace {

const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

const int French = 7;
const int German = 8;

// One row per language for each case a row-maker adds.
void addLanguageRows(const std::function<void(const char *language, int code)> &add)
{
    add("English", LanguageEnglish);
    add("German", German);
    add("French", French);
}

// Column "language", one row per language.
void addLanguageColumnRows()
{
    QTest::addColumn<int>("language");
    addLanguageRows([](const char *language, int code) { QTest::addRow("%s", language) << code; });
}

// Columns "language" and "which", one row per language and window.
void addWindowRows(std::initializer_list<const char *> windows)
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("which");
    addLanguageRows([&](const char *language, int code) {
        for (const char *which : windows)
            QTest::addRow("%s: %s", language, which) << code << QString::fromLatin1(which);
    });
}

// Pane widths as "a | b | c".
QString describeWidths(const QList<int> &widths)
{
    QStringList parts;
    for (int w : widths)
        parts << QString::number(w);
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class TstWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void mainWindowShowsItsTextsWhole_data();
    void mainWindowShowsItsTextsWhole();
    void optionsTreeShowsEveryPageTitleWhole_data();
    void optionsTreeShowsEveryPageTitleWhole();
    void maximisedMainWindowShowsEveryEntryAndTab_data();
    void maximisedMainWindowShowsEveryEntryAndTab();
    void optionsPagesFitTheirFrame_data();
    void optionsPagesFitTheirFrame();
    void optionsKeepsItsSizeInEveryLanguage();
    void desktopAlertLeavesTheDialogsButtonsFree_data();
    void desktopAlertLeavesTheDialogsButtonsFree();
    void previewOpensAtAReadableZoom();
    void toolbarShowsEveryCommand_data();
    void toolbarShowsEveryCommand();
    void orderListLinesBreakBetweenWords_data();
    void orderListLinesBreakBetweenWords();
    void summaryShowsItsAmountsWhole_data();
    void summaryShowsItsAmountsWhole();
    void wizardShowsItsAmountsWhole_data();
    void wizardShowsItsAmountsWhole();
    void longValueEndsInDotsWithTheWholeTextInItsHint();
    void cutRestStandsApartFromTheAmount_data();
    void cutRestStandsApartFromTheAmount();
    void panesKeepTheirShareWhateverTheTexts_data();
    void panesKeepTheirShareWhateverTheTexts();
    void supplierDetailsEndInDotsWhereCut_data();
    void supplierDetailsEndInDotsWhereCut();
    void tutorialStaysOnTheScreenOnEveryPage_data();
    void tutorialStaysOnTheScreenOnEveryPage();

private:
    // The main window, started in that language, Anna logged in.
    void openMainWindow(int language);
    // Shows the main window as large as that screen leaves it (empty:
    // maximised on the test's screen).
    void showMainWindowOn(const QSize &screen);
    // Opens the window over parent, as the program does, and measures it.
    Measured open(const QString &which, QWidget *parent);
    // Opens the window as the program does and hands it over, shown.
    void inspect(const QString &which, const std::function<void(QWidget &)> &check);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

void TstWindowFit::init()
{
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    QVERIFY(DbRows::execOk("insert into Customers (SupplierID, CompanyName, AccountNumber, City) values "
                           "(1, 'Birch Office Supplies and Furniture', 'B-1', 'Ghent'),"
                           " (2, 'Alder Components', 'A-1', 'Leeds')"));
    QVERIFY(TestSupport::insertWizardBasics());
    QVERIFY(TestSupport::insertWizardCatalogue());
    QVERIFY(DbRows::execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName,"
                           " Quote, OrderCreationDate, QuoteDate, OrderDueDate, OrderCancelled, OrderCurrency,"
                           " MasterStatesID) values (1, 1, 'PO-00006', '', 'Desks', 0, '2025-05-28 09:00:00', null,"
                           " '2025-09-30 00:00:00', 0, '$', 0)"));
    QVERIFY(DbRows::execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values"
                           " (1, 1, 350, 2)"));
}

void TstWindowFit::cleanup()
{
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
    SetDictionaryLanguage(LanguageEnglish);
}

void TstWindowFit::openMainWindow(int language)
{
    IniFile ini(App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini"));
    ini.writeInteger(QStringLiteral("Language"), QStringLiteral("LanguageCode"), language);
    QVERIFY(ini.save());
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QCOMPARE(CurrentDictionaryLanguage(), language);
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
}

void TstWindowFit::showMainWindowOn(const QSize &screen)
{
    if (screen.isEmpty()) {
        w_->setWindowState(Qt::WindowMaximized);
    } else {
        w_->setWindowState(Qt::WindowNoState);
        w_->resize(screen);
    }
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
}

namespace {

template <class Window>
Measured measuredOver(QWidget *parent)
{
    return measured<Window>(parent);
}

} // namespace

Measured TstWindowFit::open(const QString &which, QWidget *parent)
{
    TOrderWizard wizard(ProgramReferenceData(), TdmOrders::dbKavelund());
    FakeOrderDocuments documents;
    // The main window opens maximised; its normal size is where it returns to.
    if (which == QLatin1String("main window")) {
        w_->setWindowState(Qt::WindowNoState);
        return measure(*w_);
    }
    const WizardModes modes;
    if (which == QLatin1String("order wizard step 1"))
        return measured<TfrmMainAddAnOrder>(parent, wizard);
    if (which == QLatin1String("order wizard step 2"))
        return measured<TfrmAddASubItem>(parent, wizard, modes, ProgramOrderItemsData());
    if (which == QLatin1String("order wizard step 3"))
        return measured<TfrmSelectOrderTemplate>(parent, wizard, modes);
    if (which == QLatin1String("order wizard step 4"))
        return measured<TfrmCompleteOrder>(parent, wizard, modes, documents);
    if (which == QLatin1String("multiple quote requests"))
        return measured<TfrmAddMultiRFQ>(parent, wizard);
    if (which == QLatin1String("chart stages"))
        return measured<TfrmSetupProcessChartStages>(parent, wizard, modes);
    // The windows made from the window they open over alone.
    using Maker = Measured (*)(QWidget *);
    static const std::pair<const char *, Maker> overParent[] = {
        {"edit chart", measuredOver<TfrmEditProcessChart>},
        {"invoices and payments", measuredOver<TfrmInvoicesAndPayments>},
        {"order notes", measuredOver<TfrmOrdersNotes>},
        {"audit log", measuredOver<TfrmAuditLog>},
        {"language", measuredOver<TfrmSelectLanguage>},
        {"report setup", measuredOver<TfrmSetupReport>},
        {"options", measuredOver<TfrmNewOptions>},
        {"suppliers", measuredOver<TfrmManageCustomers>},
        {"products", measuredOver<TfrmManageProducts>},
        {"lookup list", measuredOver<TfrmManageLookup>},
        {"chart templates", measuredOver<TfrmManageOrderTemplates>},
        {"users", measuredOver<TfrmUserManager>},
        {"new reminder", measuredOver<TfrmAddActivity>},
        {"archive database", measuredOver<TfrmArchiveDatabase>},
        {"record export", measuredOver<TfrmBackupDB>},
        {"supplier import", measuredOver<TfrmCustomerImport>},
        {"product import", measuredOver<TfrmProductsImport>},
        {"ACT! login", measuredOver<TfrmActDatabaseLogin>},
        {"about", measuredOver<TAboutBox>},
        {"copyright notices", measuredOver<TfrmCopyright>},
        {"tip of the day", measuredOver<TfrmTips>},
        {"networking wizard", measuredOver<TfrmTeamWorkingWizard>},
    };
    for (const auto &[name, make] : overParent)
        if (which == QLatin1String(name))
            return make(parent);
    if (which == QLatin1String("order's sent e-mails")) {
        const TOrder *order = w_->orderTree().LoadedOrders.find(1);
        if (!order)
            return Measured{};
        return measured<TfrmSentEmailLog>(*order, App().Settings, TdmOrders::dbKavelund(), parent);
    }
    if (which == QLatin1String("all sent e-mails"))
        return measured<TfrmAllSentEmails>(App().Settings, TdmOrders::dbKavelund(), parent);
    if (which == QLatin1String("e-mail the database"))
        return measured<TfrmEmailDatabase>(App().Settings, TdmOrders::dbKavelund(), parent);
    if (which == QLatin1String("check-off received items")) {
        TfrmEditReceivedOrderItems items(parent);
        if (!items.LoadReceivedItems(1))
            return Measured{};
        return measure(items);
    }
    if (which == QLatin1String("ACT! import"))
        return measured<TfrmImportFromACT>(nullptr, parent);
    if (which == QLatin1String("tutorial")) {
        // Each page in turn: its title and text must fit as well.
        TfrmTutorial tutorial(parent);
        Measured m = measure(tutorial);
        for (int page = 2; page <= 7 && fits(m.size) && m.cutCaptions.isEmpty(); ++page) {
            tutorial.ShowTutorialPage(page);
            m = measure(tutorial);
        }
        return m;
    }
    if (which == QLatin1String("problem report")) {
        // Error mode: the longer texts and every button.
        TfrmExceptionHandler report(App().Settings, nullptr, parent);
        report.FillReport(QStringLiteral("Index out of range"), ProblemReportMode::Error);
        return measure(report);
    }
    if (which == QLatin1String("ideas"))
        return measured<TfrmFeatureRequest>(App().Settings, TdmOrders::dbKavelund(), parent);
    if (which == QLatin1String("web update")) {
        // Only this computer is ever asked, and nothing listens there.
        App().Settings.UpdateServerURL1 = QStringLiteral("http://127.0.0.1:9/check");
        App().Settings.UpdateServerURL2 = QStringLiteral("http://127.0.0.1:9/check2");
        return measured<TfrmWebUpdate2>(nullptr, parent);
    }
    if (which.startsWith(QLatin1String("start-up wizard"))) {
        TfrmStartupWizard wizard(App().Settings, QList<TEmailAccount>{}, {}, parent);
        wizard.show();
        wizard.pgcWizard->setCurrentIndex(which.endsWith(QLatin1String("taxes")) ? TfrmStartupWizard::Taxes
                                                                                : TfrmStartupWizard::YourDetails);
        return measure(wizard);
    }
    // The modal windows the program opens itself.
    Measured m;
    inspect(which, [&](QWidget &window) { m = measure(window); });
    return m;
}

void TstWindowFit::windowFitsTheScreen_data()
{
    addWindowRows({"main window", "order wizard step 1", "order wizard step 2", "order wizard step 3",
                  "order wizard step 4", "options", "check-off received items", "report preview",
                  "suppliers", "products",
                  "lookup list", "chart templates", "users", "reminders", "new reminder",
                  "archive database", "record export", "supplier import", "product import",
                  "ACT! import", "ACT! login", "about", "copyright notices", "tip of the day",
                  "tutorial", "problem report", "ideas", "networking wizard", "web update",
                  "start-up wizard", "start-up wizard taxes", "multiple quote requests", "chart stages",
                  "edit chart", "invoices and payments", "order notes", "audit log", "order's sent e-mails",
                  "all sent e-mails", "e-mail the database", "language", "report setup"});
}

void TstWindowFit::windowFitsTheScreen()
{
    QFETCH(int, language);
    QFETCH(QString, which);
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    // Over the maximised main window, as the program opens it, and over
    // the main window at its normal size.
    const bool mainWindow = which == QLatin1String("main window");
    for (const bool maximised : {true, false}) {
        if (!maximised && mainWindow)
            break;
        const QString where = which + (maximised ? QString() : QStringLiteral(" over the main window's normal size"));
        if (maximised) {
            showMainWindowOn(QSize());
        } else {
            w_->setWindowState(Qt::WindowNoState);
            settle();
        }
        const Measured m = open(which, w_.get());
        QVERIFY2(!m.size.isEmpty(), "the window did not open");
        QVERIFY2(fits(m.size), qPrintable(where + QStringLiteral(" opens at ") + describe(m.size)));
        QVERIFY2(fits(m.minimum), qPrintable(where + QStringLiteral(" needs at least ") + describe(m.minimum)));
        // Within the room the screen leaves, frame and all, with its buttons
        // and labels whole. A window manager frames a window around the place
        // it is put on the screen at: the room must be there for a frame of
        // its usual size too, from the start. The main window the window
        // manager places itself.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = mainWindow ? m.frame : m.frame.united(m.inside + WindowFrame);
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1 opens at %2,%3 %4 on a screen of %5")
                                                      .arg(where)
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(describe(frame.size()), describe(area.size()))));
        QVERIFY2(m.notWhole.isEmpty(), qPrintable(m.notWhole.join(QStringLiteral(", "))));
        QVERIFY2(m.toolbarFaults.isEmpty(), qPrintable(m.toolbarFaults.join(QStringLiteral(", "))));
        QVERIFY2(m.cutCaptions.isEmpty(), qPrintable(m.cutCaptions.join(QStringLiteral(", "))));
    }
}

void TstWindowFit::mainWindowShowsItsTextsWhole_data()
{
    QTest::addColumn<int>("language");
    // Whether every value fits whole; else a cut one holds it in its tool tip.
    QTest::addColumn<bool>("valuesWhole");
    addLanguageRows([](const char *language, int code) {
        // The order list's share of the width leaves the summary's dates
        // with their days to go less than their whole length.
        QTest::addRow("%s", language) << code << false;
    });
}

void TstWindowFit::mainWindowShowsItsTextsWhole()
{
    QFETCH(int, language);
    QFETCH(bool, valuesWhole);
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    // The order's newest PDF, under the name the program gives it.
    TOrder *order = w_->orderTree().LoadedOrders.find(1);
    QVERIFY(order);
    QVERIFY(QDir().mkpath(OrderPdfFolder()));
    const QString pdf = OrderPdfFileName(OrderPdfBaseName(*order, OrderPdfKind::PurchaseOrder), 12);
    QFile file(OrderPdfFolder() + pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    w_->LoadOrders();
    w_->FillOrderTree();
    w_->setWindowState(Qt::WindowNoState);
    w_->show();
    QVERIFY(w_->orderTree().SelectOrderByID(1));
    QCoreApplication::processEvents();

    auto *filename = w_->findChild<ElidedLabel *>(QStringLiteral("lblOrderFilename"));
    QVERIFY(filename);
    QCOMPARE(filename->text(), pdf);
    QStringList cut;
    for (const ElidedLabel *value : w_->findChildren<ElidedLabel *>()) {
        if (value->isVisible() && value->isElided()
            && (valuesWhole || !value->shownText().endsWith(QChar(0x2026))
                || !value->fullToolTip().startsWith(value->text())))
            cut << QStringLiteral("%1 (%2 of %3 px): %4")
                       .arg(value->objectName())
                       .arg(value->width())
                       .arg(value->fontMetrics().horizontalAdvance(value->text()))
                       .arg(value->text());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    for (const char *bar : {"OrderTreeTabs", "pgcOrderSummary", "pgcInfo"}) {
        const QTabBar *tabs = w_->findChild<QTabBar *>(QLatin1String(bar));
        if (!tabs)
            tabs = w_->findChild<QTabWidget *>(QLatin1String(bar))->tabBar();
        QVERIFY2(cutTabs(tabs).isEmpty(), qPrintable(cutTabs(tabs).join(QStringLiteral(", "))));
    }
    const auto *toolbar = w_->findChild<QToolBar *>(QStringLiteral("tbMain"));
    QVERIFY(toolbar->sizeHint().width() <= w_->width());
}

void TstWindowFit::optionsTreeShowsEveryPageTitleWhole_data()
{
    addLanguageColumnRows();
}

void TstWindowFit::optionsTreeShowsEveryPageTitleWhole()
{
    QFETCH(int, language);
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    TfrmNewOptions options(nullptr);
    options.show();
    QCoreApplication::processEvents();
    int trees = 0;
    for (const char *name : {"treeGeneral", "treeEmail", "treeReporting"}) {
        auto *tree = options.findChild<QTreeWidget *>(QLatin1String(name));
        QVERIFY(tree);
        // Each tab's tree in turn, as the user opens them.
        auto *tab = tree->parentWidget();
        auto *pages = options.findChild<QTabWidget *>(QStringLiteral("pgcOptions"));
        pages->setCurrentWidget(tab);
        QCoreApplication::processEvents();
        ++trees;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QRect cell = tree->visualItemRect(*it);
            const int needed = tree->fontMetrics().horizontalAdvance((*it)->text(0));
            QVERIFY2(cell.width() >= needed && cell.right() <= tree->viewport()->width(),
                     qPrintable(QStringLiteral("%1 in %2 of %3 px").arg((*it)->text(0)).arg(cell.width()).arg(needed)));
        }
    }
    QCOMPARE(trees, 3);
}

void TstWindowFit::maximisedMainWindowShowsEveryEntryAndTab_data()
{
    addLanguageColumnRows();
}

void TstWindowFit::maximisedMainWindowShowsEveryEntryAndTab()
{
    QFETCH(int, language);
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));
    w_->setWindowState(Qt::WindowMaximized);
    w_->show();
    // The entries shown only at times: an update to fetch and an open archive.
    w_->command(QStringLiteral("tbiMenuWebUpdate"))->setVisible(true);
    w_->setArchiveMode(true);
    QVERIFY(w_->orderTree().SelectOrderByID(1));
    QCoreApplication::processEvents();
    QVERIFY(w_->width() > 1200 && w_->width() <= 1280);

    // No toolbar hides an entry behind Qt's overflow button, and that
    // button is named for when a narrower window shows it.
    QStringList faults;
    for (const QToolBar *bar : w_->findChildren<QToolBar *>()) {
        const auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
        if (!more)
            continue;
        if (more->isVisible())
            faults << bar->objectName() + QStringLiteral(" overflows (%1 of %2 px)").arg(bar->width()).arg(bar->sizeHint().width());
        if (more->accessibleName().isEmpty())
            faults << bar->objectName() + QStringLiteral(": overflow button without a name");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    // The open archive is shown whole, in the window.
    QAction *archive = w_->command(QStringLiteral("tbiArchivedDatabaseOpen"));
    const QToolButton *indicator = nullptr;
    for (const QToolButton *b : w_->findChildren<QToolButton *>())
        if (b->defaultAction() == archive && b->isVisible())
            indicator = b;
    QVERIFY2(indicator, "the open archive is not shown");
    QVERIFY(indicator->width() >= indicator->sizeHint().width());
    QVERIFY(w_->rect().contains(QRect(indicator->mapTo(w_.get(), QPoint(0, 0)), indicator->size())));

    for (const char *name : {"OrderTreeTabs", "pgcOrderSummary", "pgcInfo"}) {
        const QTabBar *tabs = w_->findChild<QTabBar *>(QLatin1String(name));
        if (!tabs)
            tabs = w_->findChild<QTabWidget *>(QLatin1String(name))->tabBar();
        QVERIFY2(cutTabs(tabs).isEmpty(), qPrintable(cutTabs(tabs).join(QStringLiteral(", "))));
    }

    // The order list has its share of the width: an order's line of items
    // stands on one line, no taller than the order's own two.
    const auto *pane = w_->findChild<QWidget *>(QStringLiteral("panPurchaseOrderTree"));
    QVERIFY2(pane->width() * 4 >= w_->width(), qPrintable(QStringLiteral("%1 of %2 px").arg(pane->width()).arg(w_->width())));
    auto *tree = w_->findChild<TOrderTreeView *>(QStringLiteral("treePurchaseOrders"));
    const QModelIndex order = tree->model()->index(0, 0);
    const QModelIndex line = tree->model()->index(0, 0, order);
    QVERIFY(line.isValid());
    tree->expand(order);
    QCoreApplication::processEvents();
    QVERIFY2(tree->visualRect(line).height() <= tree->visualRect(order).height(),
             qPrintable(QStringLiteral("the line is %1 px high in a column of %2 px")
                            .arg(tree->visualRect(line).height())
                            .arg(tree->columnWidth(0))));
}

void TstWindowFit::optionsPagesFitTheirFrame_data()
{
    addLanguageColumnRows();
}

void TstWindowFit::optionsPagesFitTheirFrame()
{
    QFETCH(int, language);
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    TfrmNewOptions options(nullptr);
    options.show();
    QCoreApplication::processEvents();
    auto *tabs = options.findChild<QTabWidget *>(QStringLiteral("pgcOptions"));
    int pages = 0;
    QStringList faults;
    for (const char *name : {"treeGeneral", "treeEmail", "treeReporting"}) {
        auto *tree = options.findChild<QTreeWidget *>(QLatin1String(name));
        tabs->setCurrentWidget(tree->parentWidget());
        auto *scroll = tree->parentWidget()->findChild<QScrollArea *>();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            tree->setCurrentItem(*it);
            QCoreApplication::processEvents();
            ++pages;
            const QString page = (*it)->text(0);
            // The page area no wider than its frame: nothing to scroll to
            // sideways, and every control of the page inside the frame.
            if (scroll->widget()->width() > scroll->viewport()->width())
                faults << QStringLiteral("%1: %2 px in a frame of %3 px")
                              .arg(page)
                              .arg(scroll->widget()->width())
                              .arg(scroll->viewport()->width());
            for (QWidget *control : scroll->widget()->findChildren<QWidget *>()) {
                if (!control->isVisible() || control->isWindow())
                    continue;
                // Each check box takes the focus as Tab brings it there.
                if (qobject_cast<QAbstractButton *>(control)) {
                    control->setFocus(Qt::TabFocusReason);
                    scroll->ensureWidgetVisible(control);
                }
                const int right = control->mapTo(scroll->viewport(), QPoint(control->width(), 0)).x();
                if (right > scroll->viewport()->width() || scroll->horizontalScrollBar()->value() != 0)
                    faults << QStringLiteral("%1: %2 ends at %3 of %4 px")
                                  .arg(page, control->objectName())
                                  .arg(right)
                                  .arg(scroll->viewport()->width());
            }
            faults << cutCaptions(scroll->widget());
        }
    }
    QCOMPARE(pages, 29);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

void TstWindowFit::optionsKeepsItsSizeInEveryLanguage()
{
    openMainWindow(LanguageEnglish);
    if (QTest::currentTestFailed())
        return;
    QMap<int, QSize> sizes;
    addLanguageRows([&](const char *, int code) {
        SetDictionaryLanguage(code);
        TfrmNewOptions options(nullptr);
        options.show();
        QCoreApplication::processEvents();
        sizes.insert(code, options.size());
    });
    QVERIFY(fits(sizes.value(LanguageEnglish)));
    QCOMPARE(sizes.value(German), sizes.value(LanguageEnglish));
    QCOMPARE(sizes.value(French), sizes.value(LanguageEnglish));
}

void TstWindowFit::desktopAlertLeavesTheDialogsButtonsFree_data()
{
    addWindowRows({"order wizard step 1", "order wizard step 4", "options"});
}

void TstWindowFit::desktopAlertLeavesTheDialogsButtonsFree()
{
    QFETCH(int, language);
    QFETCH(QString, which);
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    w_->setWindowState(Qt::WindowMaximized);
    w_->show();
    // An order reminder's alert, with its four buttons, came up before the
    // dialog opened.
    TDesktopAlertStack stack;
    TDesktopAlert alert(stack, w_.get());
    alert.setHeader(QStringLiteral("Order Reminder - 10 Jun 2025"));
    alert.setMessage(QStringLiteral("Click here to open - Bolts"));
    for (const char *button : {"Open", "Complete", "Snooze 1 Hr", "Snooze 24 Hrs"})
        alert.addButton(TranslateText(button));
    alert.showAlert();
    QCoreApplication::processEvents();
    QVERIFY(alert.isVisible());

    QStringList covered;
    bool checked = false;
    TestSupport::onNextModal([&](QDialog *d) {
        QCoreApplication::processEvents();
        checked = true;
        if (alert.isVisible()) {
            for (const QAbstractButton *b : d->findChildren<QAbstractButton *>()) {
                const QRect button(b->mapToGlobal(QPoint(0, 0)), b->size());
                if (b->isVisible() && button.intersects(alert.frameGeometry()))
                    covered << b->objectName() + QLatin1Char(' ') + b->text();
            }
        }
        d->reject();
    });
    TOrderWizard wizard(ProgramReferenceData(), TdmOrders::dbKavelund());
    FakeOrderDocuments documents;
    const WizardModes modes;
    if (which == QLatin1String("order wizard step 1"))
        TfrmMainAddAnOrder(w_.get(), wizard).exec();
    else if (which == QLatin1String("order wizard step 4"))
        TfrmCompleteOrder(w_.get(), wizard, modes, documents).exec();
    else
        TfrmNewOptions(w_.get()).exec();
    QVERIFY(checked);
    QVERIFY2(covered.isEmpty(), qPrintable(QStringLiteral("the alert covers ") + covered.join(QStringLiteral(", "))));
    // Once the dialog has closed, the alert is in sight at the bottom right.
    QCoreApplication::processEvents();
    QVERIFY(alert.isVisible());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(area.contains(alert.frameGeometry()));
    QVERIFY(alert.frameGeometry().right() > area.right() - 20);
    QVERIFY(alert.frameGeometry().bottom() > area.bottom() - 20);
}

void TstWindowFit::previewOpensAtAReadableZoom()
{
    // A listing's rows in the engine's body font.
    BandReport report;
    report.reportTitle = QStringLiteral("Supplier List");
    ReportElement *row = &report.use(report.detailBand, 20).addText(16, 4, 300, QString(), ReportFont());
    int next = 0;
    report.onNeedData = [&] {
        row->text = QStringLiteral("Supplier %1").arg(++next);
        return next <= 20;
    };
    TCustomQRPreview preview(nullptr, report.prepare());
    preview.show();
    QCoreApplication::processEvents();
    // How high its capitals stand on the screen (report units are pixels at
    // 96 dots per inch, as the screen's here).
    QList<double> heights;
    for (const PageItem &item : preview.pages().page(0).items) {
        if (item.kind == PageItem::Text && item.text.startsWith(QStringLiteral("Supplier")))
            heights << QFontMetricsF(item.font).capHeight() * preview.QRPreview->scale();
    }
    QCOMPARE(heights.size(), 20);
    QVERIFY2(heights.first() >= 10, qPrintable(QStringLiteral("body text %1 px high").arg(heights.first())));
}

void TstWindowFit::inspect(const QString &which, const std::function<void(QWidget &)> &check)
{
    if (which == QLatin1String("suppliers")) {
        TfrmManageCustomers window(w_.get());
        window.show();
        QCoreApplication::processEvents();
        check(window);
        return;
    }
    bool opened = false;
    TestSupport::onNextModal([&](QDialog *d) {
        QCoreApplication::processEvents();
        opened = true;
        check(*d);
        d->reject();
    });
    if (which == QLatin1String("reminders"))
        w_->command(QStringLiteral("tbiManageActivities"))->trigger();
    else if (which == QLatin1String("report preview"))
        DocumentServices::PreviewTestPage(w_.get());
    QVERIFY2(opened, qPrintable(which + QStringLiteral(" did not open")));
}

void TstWindowFit::toolbarShowsEveryCommand_data()
{
    addWindowRows({"suppliers", "reminders", "report preview"});
}

void TstWindowFit::toolbarShowsEveryCommand()
{
    QFETCH(int, language);
    QFETCH(QString, which);
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    QStringList faults;
    int bars = 0;
    inspect(which, [&](QWidget &window) {
        const QList<QToolBar *> toolbars = window.findChildren<QToolBar *>();
        for (const QToolBar *bar : toolbars) {
            ++bars;
            for (QAction *a : hiddenCommands(bar))
                faults << QStringLiteral("1280 x 800: %1 hides \"%2\" (%3 of %4 px)")
                              .arg(bar->objectName(), commandName(bar, a))
                              .arg(bar->width())
                              .arg(bar->sizeHint().width());
        }
        // As narrow as the smaller screen leaves it.
        window.resize(window.size().boundedTo(SmallRoom));
        QCoreApplication::processEvents();
        if (window.width() > SmallRoom.width())
            faults << QStringLiteral("1024 x 768: the window keeps %1 px").arg(window.width());
        for (QToolBar *bar : toolbars) {
            const auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                                             Qt::FindDirectChildrenOnly);
            if (!more || more->accessibleName() != TranslateText(QStringLiteral("More Commands")))
                faults << QStringLiteral("1024 x 768: %1's overflow button is not named").arg(bar->objectName());
            for (QAction *a : hiddenCommands(bar)) {
                if (!hasKeys(bar, a))
                    faults << QStringLiteral("1024 x 768: \"%1\" is hidden and has no key").arg(commandName(bar, a));
            }
        }
    });
    QVERIFY(bars > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

void TstWindowFit::orderListLinesBreakBetweenWords_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("orderName");
    QTest::addRow("German") << German << QStringLiteral("B\u00fcromaterial f\u00fcr die Buchhaltung");
    QTest::addRow("French") << French << QStringLiteral("Fournitures de bureau pour le si\u00e8ge");
}

void TstWindowFit::orderListLinesBreakBetweenWords()
{
    QFETCH(int, language);
    QFETCH(QString, orderName);
    // An order whose line names its unit in German.
    QVERIFY(DbRows::execOk("insert into OrderUnits (OrderUnitsID, OrderUnitsLabel, OrderUnitsDefault)"
                           " values (2, 'St\u00fcck', 0)"));
    QVERIFY(DbRows::execOk("insert into Products (ProductID, SupplierID, OrderCode, Description, Price, PriceCurrency1,"
                           " OrderUnitsID) values (3, 1, 'B-300', 'Ballpoint Pens Black (12 pack)', 4, '$', 2)"));
    QVERIFY(DbRows::execOk(QStringLiteral("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber,"
                                          " OrderName, Quote, OrderCreationDate, QuoteDate, OrderDueDate, OrderCancelled,"
                                          " OrderCurrency, MasterStatesID) values (2, 1, 'PO-00007', '', '%1', 0,"
                                          " '2025-06-02 09:00:00', null, '2025-06-30 00:00:00', 0, '$', 0)")
                               .arg(orderName)));
    QVERIFY(DbRows::execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values (2, 3, 4, 5)"));
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    w_->setWindowState(Qt::WindowMaximized);
    w_->show();
    QVERIFY(w_->orderTree().SelectOrderByID(2));
    auto *tree = w_->findChild<TOrderTreeView *>(QStringLiteral("treePurchaseOrders"));
    const QModelIndex order = tree->orderModel()->indexOfOrder(2);
    const QModelIndex line = tree->model()->index(0, 0, order);
    QVERIFY(line.isValid());
    tree->expand(order);
    QCoreApplication::processEvents();
    QCOMPARE(line.data(Qt::AccessibleTextRole).toString(), QStringLiteral("5 St\u00fcck x Ballpoint Pens Black (12 pack)"));

    const auto describe = [](const QStringList &lines) { return lines.join(QStringLiteral(" / ")); };
    // The maximised window on 1280 x 800 gives the line its room.
    const QStringList wide = cellLines(tree, line);
    QVERIFY2(!wide.isEmpty() && wide.size() <= 2,
             qPrintable(QStringLiteral("%1 in a column of %2 px").arg(describe(wide)).arg(tree->columnWidth(0))));

    // On 1024 x 768 the lines are narrower, and still end between words;
    // the panes beside the list yield so that it reads a name or an item
    // line in two lines at most.
    w_->setWindowState(Qt::WindowNoState);
    w_->resize(SmallRoom);
    QCoreApplication::processEvents();
    QVERIFY2(w_->width() <= SmallRoom.width(), qPrintable(QString::number(w_->width())));
    for (const QModelIndex &cell : {order, line}) {
        const QStringList lines = cellLines(tree, cell);
        QVERIFY(!lines.isEmpty());
        const QString shown = QStringLiteral("%1 in a column of %2 px").arg(describe(lines)).arg(tree->columnWidth(0));
        QVERIFY2(lines.size() <= 2, qPrintable(shown));
        for (const QString &l : lines) {
            const bool betweenWords = l.endsWith(QLatin1Char('\n')) || l.endsWith(QLatin1Char(' ')) || l.endsWith(QChar(0x2026));
            QVERIFY2(betweenWords, qPrintable(shown));
        }
    }
}

void TstWindowFit::summaryShowsItsAmountsWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("screen");
    for (const auto &[name, code] : {std::pair{"English", int(LanguageEnglish)}, std::pair{"German", German},
                                     std::pair{"French", French}}) {
        QTest::addRow("%s, 1280 x 800, maximised", name) << code << QSize();
        QTest::addRow("%s, 1280 x 1024", name) << code << QSize(1280 - 2 * 8, 1024 - 40);
        QTest::addRow("%s, 1024 x 768", name) << code << SmallRoom;
    }
}

void TstWindowFit::summaryShowsItsAmountsWhole()
{
    QFETCH(int, language);
    QFETCH(QSize, screen);
    // An order of long item names, paid in part, by a payment method of its own.
    QVERIFY(DbRows::execOk("insert into Products (ProductID, SupplierID, OrderCode, Description, Price, PriceCurrency1)"
                           " values (3, 1, 'B-300', 'Ergonomischer B\u00fcrodrehstuhl mit Armlehnen und"
                           " Lordosenst\u00fctze', 2345.67, '\u20ac'), (4, 1, 'B-400', 'H\u00f6henverstellbarer"
                           " Schreibtisch Eiche furniert 160 x 80 cm', 1234.5, '\u20ac')"));
    QVERIFY(DbRows::execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName,"
                           " Quote, OrderCreationDate, QuoteDate, OrderDueDate, OrderCancelled, OrderCurrency,"
                           " PaymentMethod, AdvancePayment, MasterStatesID) values (2, 1, 'PO-00007', '',"
                           " 'Einrichtung Buchhaltung', 0, '2025-06-02 09:00:00', null, '2025-06-30 00:00:00', 0,"
                           " '\u20ac', '\u00dcberweisung', 1000, 0)"));
    QVERIFY(DbRows::execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values"
                           " (2, 3, 2345.67, 12), (2, 4, 1234.5, 8)"));
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    showMainWindowOn(screen);
    QVERIFY(w_->orderTree().SelectOrderByID(2));
    QCoreApplication::processEvents();
    QVERIFY2(screen.isEmpty() || w_->width() <= screen.width(), qPrintable(QString::number(w_->width())));

    const auto *panel = w_->findChild<TOrderSummaryPanel *>();
    QVERIFY(panel);
    const QString method = QStringLiteral(" \u00dcberweisung");
    QVERIFY(panel->lblGrossOrderValue->text().endsWith(method));
    // Each amount as the panel shows it: whole, whatever becomes of the
    // payment method after it.
    const struct {
        const QLabel *label;
        QString amount;
    } amounts[] = {{panel->lblGrossOrderValue, panel->lblGrossOrderValue->text().chopped(method.size())},
                   {panel->lblAdvancePayment, panel->lblAdvancePayment->text()},
                   {panel->lblGrossOutstanding, panel->lblGrossOutstanding->text()}};
    QStringList cut;
    for (const auto &a : amounts) {
        const auto *value = qobject_cast<const ElidedLabel *>(a.label);
        QVERIFY(value);
        QVERIFY(a.amount.contains(QChar(0x20ac)));
        if (!value->isVisible() || !value->shownText().startsWith(a.amount))
            cut << QStringLiteral("%1 shows \"%2\" in %3 px").arg(value->objectName(), value->shownText()).arg(value->width());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));

    // The item lines beside it still read in two lines at most.
    auto *tree = w_->findChild<TOrderTreeView *>(QStringLiteral("treePurchaseOrders"));
    const QModelIndex order = tree->orderModel()->indexOfOrder(2);
    tree->expand(order);
    QCoreApplication::processEvents();
    for (int row = 0; row < tree->model()->rowCount(order); ++row) {
        const QStringList lines = cellLines(tree, tree->model()->index(row, 0, order));
        QVERIFY2(!lines.isEmpty() && lines.size() <= 2, qPrintable(QStringLiteral("%1 in a column of %2 px")
                                                                      .arg(lines.join(QStringLiteral(" / ")))
                                                                      .arg(tree->columnWidth(0))));
    }
}

void TstWindowFit::wizardShowsItsAmountsWhole_data()
{
    // On the test's screen: 1280 x 800, or the smaller one of its other run.
    addLanguageColumnRows();
}

void TstWindowFit::wizardShowsItsAmountsWhole()
{
    QFETCH(int, language);
    // A large order in euros, with prices of three decimals, both taxes and
    // a long item name.
    QVERIFY(DbRows::execOk("insert into Customers (SupplierID, CompanyName, AccountNumber, City) values "
                           "(3, 'Kessler Haustechnik GmbH & Co. KG', 'K-1', 'Stuttgart')"));
    QVERIFY(DbRows::execOk("insert into Products (ProductID, SupplierID, OrderCode, Description, Price, PriceCurrency1)"
                           " values (5, 3, 'WP-12', 'Hocheffiziente W\u00e4rmepumpe Luft/Wasser mit elektronischer"
                           " Regelung und W\u00e4rmed\u00e4mmschale', 3520.641, '\u20ac'), (6, 3, 'UP-25',"
                           " 'Umw\u00e4lzpumpe', 268.405, '\u20ac')"));
    QVERIFY(DbRows::execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName,"
                           " Quote, OrderCreationDate, QuoteDate, OrderDueDate, OrderCancelled, OrderCurrency,"
                           " OrderDiscount, DeliveryCost, DeliveryPriceDescription, MasterStatesID) values (3, 3,"
                           " 'PO-00008', '', 'Heizungsanlage Neubau', 0, '2025-06-02 09:00:00', null,"
                           " '2025-06-30 00:00:00', 0, '\u20ac', 2.5, 1250, 'Spedition', 0)"));
    QVERIFY(DbRows::execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity, Tax1Rate, Tax1Used,"
                           " Tax2Rate, Tax2Used) values (3, 5, 3520.641, 75, 19, 1, 7, 1),"
                           " (3, 6, 268.405, 1, 19, 1, 7, 1)"));
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    TSettings &s = App().Settings;
    s.ProductPriceDP = 3;
    s.TotalsDP = 2;
    s.TaxDP = 2;
    s.TaxRate1Name = language == German ? QStringLiteral("MwSt.") : QStringLiteral("VAT");
    s.TaxRate2Name = language == German ? QStringLiteral("\u00d6kosteuer") : QStringLiteral("Levy");
    s.TaxRate1 = 19;
    s.TaxRate2 = 7;
    s.UseTaxRate1 = true;
    s.UseTaxRate2 = true;
    w_->show();
    QVERIFY(w_->orderTree().SelectOrderByID(3));
    QCoreApplication::processEvents();
    TOrder *order = w_->selectedOrder();
    QVERIFY(order);
    TOrderWizard wizard(ProgramReferenceData(), TdmOrders::dbKavelund());
    wizard.LoadExistingOrder(*order, false, Now);

    QStringList cut;
    // A step as the program opens it, over the main window: within the room
    // the screen leaves, with its buttons and labels whole.
    const QRect area = w_->screen()->availableGeometry();
    auto showOn = [&](QDialog &step) {
        step.show();
        settle();
        if (!area.contains(step.frameGeometry()))
            cut << QStringLiteral("%1 opens at %2,%3 %4 on a screen of %5")
                       .arg(step.objectName())
                       .arg(step.frameGeometry().x())
                       .arg(step.frameGeometry().y())
                       .arg(describe(step.frameGeometry().size()), describe(area.size()));
        cut << partsNotWhole(&step);
    };
    // A label's amount whole, inside its window.
    auto labelWhole = [&](const QLabel *label) {
        const QRect inWindow(label->mapTo(label->window(), QPoint()), label->size());
        if (!label->isVisible() || label->width() < label->fontMetrics().horizontalAdvance(label->text())
            || !label->window()->rect().contains(inWindow))
            cut << QStringLiteral("%1 \"%2\" in %3 px").arg(label->objectName(), label->text()).arg(label->width());
    };

    // Step 2: the lines' amounts, in their columns and in view, and the totals.
    {
        TfrmAddASubItem items(w_.get(), wizard, WizardModes(), ProgramOrderItemsData());
        showOn(items);
        for (const QPushButton *button : {items.btnEditSelectedItemPrice, items.btnRemoveItem, items.btnCancel,
                                          items.btnNext, items.btnHelp})
            if (!button->isVisible())
                cut << button->text() + QStringLiteral(" is hidden");
        QTreeWidget *grid = items.treePurchaseOrders;
        QCOMPARE(grid->topLevelItemCount(), 2);
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (int r = 0; r < grid->topLevelItemCount(); ++r) {
            for (int c : {int(TfrmAddASubItem::ColPrice), int(TfrmAddASubItem::ColTax1Amount),
                          int(TfrmAddASubItem::ColTax2Amount)}) {
                const QModelIndex index = grid->model()->index(r, c);
                const QString amount = index.data().toString();
                QVERIFY(amount.startsWith(QChar(0x20ac)));
                QStyleOptionViewItem option;
                option.initFrom(grid);
                option.rect = grid->visualRect(index);
                option.text = amount;
                option.features = QStyleOptionViewItem::HasDisplay;
                const QRect text = grid->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, grid);
                // Whole in its column, and the column in view: a list scrolls
                // down to its lines, never sideways to their amounts.
                if (grid->fontMetrics().horizontalAdvance(amount) > text.width() - 2 * margin
                    || option.rect.left() < 0 || option.rect.right() >= grid->viewport()->width())
                    cut << QStringLiteral("step 2 \"%1\" in %2 px at %3 of %4 px")
                               .arg(amount)
                               .arg(text.width())
                               .arg(option.rect.left())
                               .arg(grid->viewport()->width());
            }
        }
        for (const QLabel *label : {items.lblItemSubtotal, items.lblDeliveryAmount, items.lblTax1Subtotal,
                                    items.lblTax2Subtotal, items.lblOrderTotal, items.edDeliveryCharge,
                                    items.lblDeliveryChargeTax1Amount})
            labelWhole(label);
    }
    // Step 4: the captions and amounts of its rows, every line shown whole
    // (the item names may take two lines).
    {
        FakeOrderDocuments documents;
        TfrmCompleteOrder summary(w_.get(), wizard, WizardModes(), documents);
        showOn(summary);
        QTreeWidget *tree = summary.treePurchaseOrder;
        QVERIFY(tree->topLevelItemCount() > 2);
        for (int r = 0; r < tree->topLevelItemCount(); ++r)
            for (int c = 0; c < tree->columnCount(); ++c) {
                const QModelIndex index = tree->model()->index(r, c);
                const QRect cell = tree->visualRect(index);
                const QStringList lines = cellLines(tree, index);
                const QString shown = lines.join(QStringLiteral(" / "));
                const auto *delegate = qobject_cast<const HtmlItemDelegate *>(tree->itemDelegate());
                QStyleOptionViewItem option;
                option.initFrom(tree);
                option.widget = tree;
                option.font = tree->font();
                option.rect = cell;
                const int height = int(delegate->laidOutCell(option, index)->size().height());
                if (shown.contains(QChar(0x2026)) || height > cell.height() || cell.left() < 0
                    || cell.right() >= tree->viewport()->width())
                    cut << QStringLiteral("step 4 \"%1\" in %2 x %3 px at %4 of %5 px")
                               .arg(shown)
                               .arg(cell.width())
                               .arg(cell.height())
                               .arg(cell.left())
                               .arg(tree->viewport()->width());
            }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

void TstWindowFit::longValueEndsInDotsWithTheWholeTextInItsHint()
{
    const QString whole = QStringLiteral("PO-00006-28-May-2025-Birch Office Supplies and Furniture-12.pdf");
    ElidedLabel label;
    label.setText(whole);
    label.setToolTip(QStringLiteral("The newest copy"));
    label.resize(label.fontMetrics().horizontalAdvance(whole) / 2, label.sizeHint().height());
    QVERIFY(label.isElided());
    QVERIFY(label.shownText().endsWith(QChar(0x2026)));
    QCOMPARE(label.text(), whole);
    QCOMPARE(label.fullToolTip(), whole + QStringLiteral("\nThe newest copy"));
    QVERIFY(label.minimumSizeHint().width() < label.width());

    label.resize(label.sizeHint());
    QVERIFY(!label.isElided());
    QCOMPARE(label.shownText(), whole);
    QCOMPARE(label.fullToolTip(), QStringLiteral("The newest copy"));
}

void TstWindowFit::cutRestStandsApartFromTheAmount_data()
{
    QTest::addColumn<QString>("room"); // the label's width: "least", "some" or "all"
    QTest::addColumn<QString>("shown");
    QTest::addRow("no room for the rest") << "least" << QStringLiteral("\u20ac1.400,00 \u2026");
    QTest::addRow("room for part of it") << "some" << QStringLiteral("\u20ac1.400,00 \u00dcberweisung p\u2026");
    QTest::addRow("room for all") << "all" << QStringLiteral("\u20ac1.400,00 \u00dcberweisung per Sammelauftrag");
}

// An amount is never cut; the payment method after it ends in "..." apart
// from it, never against its last digit.
void TstWindowFit::cutRestStandsApartFromTheAmount()
{
    QFETCH(QString, room);
    QFETCH(QString, shown);
    const QString amount = QStringLiteral("\u20ac1.400,00");
    ElidedLabel label;
    label.setText(amount + QStringLiteral(" \u00dcberweisung per Sammelauftrag"));
    label.setWholeLength(int(amount.size()));
    const QFontMetrics metrics = label.fontMetrics();
    const int width = room == QLatin1String("least") ? label.minimumSizeHint().width()
        : room == QLatin1String("some")              ? metrics.horizontalAdvance(shown) + 1
                                                     : label.sizeHint().width();
    label.resize(width, label.sizeHint().height());
    QCOMPARE(label.shownText(), shown);
    QVERIFY(metrics.horizontalAdvance(label.shownText()) <= label.contentsRect().width());
}

void TstWindowFit::panesKeepTheirShareWhateverTheTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("screen");
    // The order selected: a supplier of a long name, or lines of long items
    // and a long payment method.
    QTest::addColumn<int>("order");
    for (const auto &[name, code] : {std::pair{"English", int(LanguageEnglish)}, std::pair{"German", German},
                                     std::pair{"French", French}}) {
        for (const auto &[screenName, screen] : {std::pair{"1280 x 800, maximised", QSize()},
                                                 std::pair{"1280 x 720", Room}, std::pair{"1024 x 768", SmallRoom}}) {
            QTest::addRow("%s, %s, long supplier name", name, screenName) << code << screen << 3;
            QTest::addRow("%s, %s, long item lines", name, screenName) << code << screen << 2;
        }
    }
}

// The panes of the main window keep the widths an order of short texts
// gives them, whatever the selected order's supplier and item lines, and
// after a restart too. The summary's captions get the height of the lines
// they break into; a value cut ends in "..." apart from the amount before
// it; an item line too long for two lines ends in "..." there.
void TstWindowFit::panesKeepTheirShareWhateverTheTexts()
{
    QFETCH(int, language);
    QFETCH(QSize, screen);
    QFETCH(int, order);
    const auto widths = [&] {
        settle();
        return w_->findChild<QSplitter *>(QStringLiteral("splMain"))->sizes();
    };
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    showMainWindowOn(screen);
    QVERIFY(w_->orderTree().SelectOrderByID(1));
    const QList<int> share = widths();

    QVERIFY(DbRows::execOk("insert into Customers (SupplierID, CompanyName, AccountNumber, City) values (3,"
                           " 'Vereinigte B\u00fcrom\u00f6belwerke Ostwestfalen-Lippe Zweigniederlassung S\u00fcd"
                           " GmbH & Co. KG', 'K-4711', 'Bielefeld')"));
    QVERIFY(DbRows::execOk("insert into Products (ProductID, SupplierID, OrderCode, Description, Price, PriceCurrency1)"
                           " values (3, 1, 'B-300', 'Ergonomischer B\u00fcrodrehstuhl mit Armlehnen, Kopfst\u00fctze"
                           " und verstellbarer Lordosenst\u00fctze', 2345.67, '\u20ac'), (4, 1, 'B-400',"
                           " 'H\u00f6henverstellbarer Schreibtisch Eiche furniert 160 x 80 cm', 1234.5, '\u20ac')"));
    QVERIFY(DbRows::execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName,"
                           " Quote, OrderCreationDate, QuoteDate, OrderDueDate, OrderCancelled, OrderCurrency,"
                           " PaymentMethod, AdvancePayment, MasterStatesID) values (2, 1, 'PO-00007', '',"
                           " 'Einrichtung Buchhaltung', 0, '2025-06-02 09:00:00', null, '2025-06-30 00:00:00', 0,"
                           " '\u20ac', '\u00dcberweisung per Sammelauftrag', 1000, 0),"
                           " (3, 3, 'PO-00008', '', 'Aktenschr\u00e4nke', 0, '2025-06-03 09:00:00', null,"
                           " '2025-07-30 00:00:00', 0, '\u20ac', '\u00dcberweisung per Sammelauftrag', 0, 0)"));
    QVERIFY(DbRows::execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values"
                           " (2, 3, 2345.67, 100), (2, 4, 1234.5, 72), (3, 1, 350, 4)"));

    const auto check = [&](const QString &when) {
        QVERIFY(w_->orderTree().SelectOrderByID(order));
        const QList<int> shown = widths();
        QStringList faults;
        if (shown != share)
            faults << QStringLiteral("the panes are %1 px wide, not %2").arg(describeWidths(shown), describeWidths(share));
        const auto *panel = w_->findChild<TOrderSummaryPanel *>();
        QVERIFY(panel);
        // Every caption as high as its lines, the other texts whole.
        for (const QString &cut : cutCaptions(panel))
            faults << cut;
        // The payment method cut apart from the amount before it.
        const auto *gross = qobject_cast<const ElidedLabel *>(panel->lblGrossOrderValue);
        const QString amount = gross->text().section(QLatin1Char(' '), 0, 0);
        QVERIFY(amount.contains(QChar(0x20ac)));
        if (!gross->isElided() || !gross->shownText().startsWith(amount + QLatin1Char(' '))
            || !gross->shownText().endsWith(QChar(0x2026)))
            faults << QStringLiteral("the gross value shows \"%1\"").arg(gross->shownText());
        // An item line in two lines at most, the whole line in its tool tip.
        auto *tree = w_->findChild<TOrderTreeView *>(QStringLiteral("treePurchaseOrders"));
        const QModelIndex row = tree->orderModel()->indexOfOrder(order);
        tree->expand(row);
        QCoreApplication::processEvents();
        for (int r = 0; r < tree->model()->rowCount(row); ++r) {
            const QModelIndex line = tree->model()->index(r, 0, row);
            const QStringList lines = cellLines(tree, line);
            const QString whole = line.data(Qt::ToolTipRole).toString();
            const QString shownLines = lines.join(QString()).remove(QLatin1Char('\n'));
            const bool cut = shownLines.endsWith(QChar(0x2026));
            if (lines.isEmpty() || lines.size() > 2 || (!cut && shownLines.simplified() != whole.simplified())
                || (cut && !whole.simplified().startsWith(shownLines.chopped(1).simplified())))
                faults << QStringLiteral("the line \"%1\" shows %2 in a column of %3 px")
                              .arg(whole, lines.join(QStringLiteral(" / ")))
                              .arg(tree->columnWidth(0));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(when + QStringLiteral(": ") + faults.join(QStringLiteral(", "))));
    };
    w_->reloadOrders();
    check(QStringLiteral("after a reload"));
    if (QTest::currentTestFailed())
        return;

    // Closed and started again, as a new program that reads its language
    // from the settings: the window comes back where it was.
    w_->close();
    w_.reset();
    SetDictionaryLanguage(LanguageEnglish);
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    showMainWindowOn(screen);
    check(QStringLiteral("after a restart"));
}

void TstWindowFit::supplierDetailsEndInDotsWhereCut_data()
{
    // On the test's screen: 1280 x 800, or the smaller one of its other run.
    addLanguageColumnRows();
}

// The Suppliers tab of the maximised main window: a detail too long for its
// room ends in "..." and shows whole in its tool tip; one that fits shows
// whole, without dots.
void TstWindowFit::supplierDetailsEndInDotsWhereCut()
{
    QFETCH(int, language);
    QVERIFY(DbRows::execOk("insert into Customers (SupplierID, CompanyName, SalesContact, AccountNumber, WorkPhone,"
                           " FaxNumber, EmailAddress, WebSite, City) values (3, 'Kessler Haustechnik GmbH & Co. KG',"
                           " 'Dipl.-Ing. Hannelore Kessler-Wagenknecht, Vertrieb S\u00fcddeutschland',"
                           " 'KD-2025-0004711-STUTTGART-NORD/ZWEIGSTELLE-ESSLINGEN', '+49 711 5550101-2034',"
                           " '+49 711 5550101-2099', 'h.kessler-wagenknecht@kessler-haustechnik.example',"
                           " 'www.kessler-haustechnik-stuttgart.example', 'Stuttgart')"));
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    showMainWindowOn(QSize());
    auto *tabs = w_->findChild<QTabWidget *>(QStringLiteral("pgcInfo"));
    tabs->setCurrentWidget(w_->findChild<QWidget *>(QStringLiteral("tabCustomerList")));
    auto *pane = w_->findChild<TSupplierPane *>();
    QVERIFY(pane);
    pane->selectSupplier(3);
    settle();
    QCOMPARE(pane->txtWorkPhoneNumber->text(), QStringLiteral("+49 711 5550101-2034"));

    QStringList faults;
    QStringList cut;
    const auto check = [&](const QWidget *field, int room, const QString &whole, const QString &shown,
                           const QString &tip) {
        if (field->fontMetrics().horizontalAdvance(whole) <= room) {
            if (shown != whole)
                faults << QStringLiteral("%1 fits in %2 px and shows \"%3\"").arg(field->objectName()).arg(room).arg(shown);
            return;
        }
        cut << field->objectName();
        if (!shown.endsWith(QChar(0x2026)) || !whole.startsWith(shown.chopped(1)) || !tip.startsWith(whole)
            || field->fontMetrics().horizontalAdvance(shown) > room)
            faults << QStringLiteral("%1 shows \"%2\" of \"%3\" in %4 px, tool tip \"%5\"")
                          .arg(field->objectName(), shown, whole)
                          .arg(room)
                          .arg(tip);
    };
    for (const QLabel *value : {pane->txtListSalesContact, pane->txtListAccountNumber, pane->txtWorkPhoneNumber,
                                pane->txtWorkFaxNumber}) {
        const auto *elided = qobject_cast<const ElidedLabel *>(value);
        check(value, value->contentsRect().width(), value->text(), elided ? elided->shownText() : value->text(),
              elided ? elided->fullToolTip() : value->toolTip());
    }
    // The e-mail address and web site, links whose captions show "&" as typed.
    for (const QPushButton *button : {pane->txtListEmailAddress, pane->txtListWebsite}) {
        const auto *link = qobject_cast<const ElidedLinkButton *>(button);
        QVERIFY(link);
        QStyleOptionButton option;
        option.initFrom(link);
        const int room = link->style()->subElementRect(QStyle::SE_PushButtonContents, &option, link).width();
        check(link, room, link->toolTip(), link->shownText().replace(QStringLiteral("&&"), QStringLiteral("&")),
              link->toolTip());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    if (w_->screen()->availableGeometry().width() < 1280) {
        // The 1024 x 768 screen leaves the pane too little room for them.
        for (const char *name : {"txtListSalesContact", "txtListAccountNumber", "txtWorkPhoneNumber"})
            QVERIFY2(cut.contains(QLatin1String(name)), name);
    } else {
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }
}

void TstWindowFit::tutorialStaysOnTheScreenOnEveryPage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("atStart");
    addLanguageRows([](const char *language, int code) {
        QTest::addRow("%s: Help > Tutorial...", language) << code << false;
        QTest::addRow("%s: the first start", language) << code << true;
    });
}

// The tutorial, opened by its command or at the start, paged through with
// Next as the user does: on every page its frame stays within the room the
// screen leaves, with its texts and buttons whole.
void TstWindowFit::tutorialStaysOnTheScreenOnEveryPage()
{
    QFETCH(int, language);
    QFETCH(bool, atStart);
    IniFile ini(App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini"));
    ini.writeBool(QStringLiteral("Preferences"), QStringLiteral("ShowTutorial"), atStart);
    QVERIFY(ini.save());
    openMainWindow(language);
    if (QTest::currentTestFailed())
        return;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    int pages = 0;
    QStringList faults;
    TestSupport::onNextModalNamed(QStringLiteral("TfrmTutorial"), [&](QDialog *d) {
        auto *next = d->findChild<QPushButton *>(QStringLiteral("btnNext"));
        for (;;) {
            settle();
            ++pages;
            const QRect frame = d->frameGeometry();
            if (!area.contains(frame))
                faults << QStringLiteral("page %1 at %2,%3 %4").arg(pages).arg(frame.x()).arg(frame.y()).arg(
                    describe(frame.size()));
            for (const QString &fault : partsNotWhole(d) + cutCaptions(d))
                faults << QStringLiteral("page %1: %2").arg(pages).arg(fault);
            if (!next->isEnabled() || pages > 7)
                break;
            next->click();
        }
        d->findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
    });
    // The main window as the program shows it: maximised.
    showMainWindowOn(QSize());
    if (!atStart)
        w_->command(QStringLiteral("tbiTutorial"))->trigger();
    QTRY_COMPARE(pages, 7);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

namespace {

// A 1280 x 800 screen; a run on another names it in PURVEXA_TEST_SCREEN
// ("1024x728": a 1024 x 768 screen less its taskbar, the room it leaves, as
// the offscreen screen has no taskbar of its own).
QSize testScreen()
{
    const QList<QByteArray> named = qgetenv("PURVEXA_TEST_SCREEN").split('x');
    return named.size() == 2 ? QSize(named[0].toInt(), named[1].toInt()) : QSize(1280, 800);
}

} // namespace

PURVEXA_TEST_MAIN_ON_SCREEN(TstWindowFit, testScreen())

#include "tst_windowfit.moc"
