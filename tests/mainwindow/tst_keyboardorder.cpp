// An order's whole life from the keyboard alone, in German, on a 1280x800
// screen: the log-in the first change asks for, the order wizard from the
// menu bar, the authorisation and every stage of the chart with the received
// items, then the invoice and the payment from the order summary. Then a
// supplier import from the menu bar to Finish: the administrator's log-in,
// the source and the file dialog, the start row and titles, each column's
// target and the import. Only keys reach the window: each step finds where
// the focus went, and what is stored is read from the file.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/translation.h"
#include "core/users/passwordhash.h"
#include "exchange/forms/importwizard.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/chartview.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "support/dbrows.h"
#include "support/forms/autoclosemessages.h"
#include "support/forms/mainwindowfixture.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));
const int German = 8;

QString nameOf(const QWidget *w)
{
    return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
             : QStringLiteral("<none>");
}

// Where the keys go: the open menu, else the focused control, else the
// window in front.
QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// A key with no window to take it is lost, as on a desktop; the checks
// after it name what was missed.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget *target = keyTarget())
        QTest::keyClick(target, key, modifiers);
}

void type(const QString &text)
{
    if (QWidget *target = keyTarget())
        QTest::keyClicks(target, text);
}

// Tab until the control named is focused; false, with the controls passed on
// the way, when it cannot be reached.
bool tabTo(const QString &name, QString *path, int most = 120)
{
    QStringList passed;
    for (int i = 0; i <= most; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->objectName() == name)
            return true;
        passed << nameOf(focus);
        if (!focus)
            break;
        press(Qt::Key_Tab);
    }
    if (path)
        *path = name + QStringLiteral(" not reached by Tab: ") + passed.join(QLatin1Char(' '));
    return false;
}

// Works each modal dialog as it comes up with the keys its handler presses;
// a dialog nobody expected, or one left open, is noted and closed so that
// the test goes on to its checks.
class ModalKeys
{
public:
    ModalKeys() { watch(); }
    ~ModalKeys()
    {
        for (QTimer *t : timers_)
            delete t;
    }

    void on(const QString &dialog, std::function<void(QDialog *)> act) { handlers_.insert(dialog, std::move(act)); }

    QStringList seen;
    QStringList problems;
    QStringList titles;

private:
    // One watch for each dialog being worked: a timer does not fire again
    // while its own handler runs.
    void watch()
    {
        auto *timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this] { tick(); });
        timers_ << timer;
        timer->start();
    }

    void tick()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || busy_.contains(dialog))
            return;
        if (QApplication::activeWindow() != dialog || !QApplication::focusWidget()) {
            // A dialog the keys cannot reach would wait for ever.
            if (!waiting_.contains(dialog))
                waiting_[dialog].start();
            if (waiting_[dialog].elapsed() > 10000) {
                problems << dialog->objectName() + QStringLiteral(" has no focus for the keys");
                dialog->reject();
            }
            return;
        }
        waiting_.remove(dialog);
        QPointer<QDialog> d(dialog);
        busy_ << dialog;
        seen << dialog->objectName();
        titles << dialog->windowTitle();
        watch();
        QTimer *nested = timers_.last();
        const auto act = handlers_.value(dialog->objectName());
        if (act)
            act(dialog);
        else
            problems << QStringLiteral("unexpected ") + dialog->objectName() + QStringLiteral(" \"")
                            + dialog->windowTitle() + QLatin1Char('"');
        if (d && d->isVisible()) {
            problems << d->objectName() + QStringLiteral(" left open");
            d->reject();
        }
        busy_.removeAll(dialog);
        timers_.removeAll(nested);
        delete nested;
    }

    QHash<QString, std::function<void(QDialog *)>> handlers_;
    QList<QDialog *> busy_;
    QHash<QDialog *, QElapsedTimer> waiting_;
    QList<QTimer *> timers_;
};

QVariant stored(const QString &sql)
{
    QSqlQuery q(TdmOrders::dbKavelund());
    if (!q.exec(sql) || !q.next())
        return QVariant();
    return q.value(0);
}

} // namespace

class TstKeyboardOrder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void orderFromCreationToPaymentByKeys();
    void supplierImportByKeys();

private:
    // Tab to the button and press it with Space, which reaches any button,
    // default or not.
    void pressButton(const QString &name)
    {
        QString path;
        if (!tabTo(name, &path)) {
            keys_->problems << path;
            return;
        }
        if (auto *b = qobject_cast<QAbstractButton *>(QApplication::focusWidget()))
            pressed_ << b->text();
        press(Qt::Key_Space);
    }
    void logIn(QDialog *)
    {
        // The name offered is Anna's, the only user.
        QString path;
        if (!tabTo(QStringLiteral("txtPassword"), &path)) {
            keys_->problems << path;
            return;
        }
        type(QStringLiteral("Tulip"));
        pressButton(QStringLiteral("btnOK"));
    }
    // The main window in front, at a laptop's size, with the database loaded.
    void showWindow()
    {
        w_ = std::make_unique<TfrmMainKavelundPurvexa>();
        QVERIFY(TestSupport::useWindowSettings(db_->path()));
        App().Settings.AutoSaveOrderPDF = false;
        w_->setWindowState(Qt::WindowNoState);
        w_->setGeometry(0, 0, 1280, 800);
        w_->show();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        QVERIFY(w_->userSession().LoadUsers());
        w_->EnableCommands(true);
        w_->LoadOrders();
        w_->FillOrderTree();
        QTRY_VERIFY(QApplication::focusWidget());
    }
    // Opens the menu of the menu bar by its own Alt key and runs its command
    // by the arrow keys and Return.
    void runFromMenu(const QString &menuName, const QString &command)
    {
        QMenu *menu = w_->menu(menuName);
        const qsizetype amp = menu ? menu->title().indexOf(QLatin1Char('&')) : -1;
        if (!menu || amp < 0 || amp + 1 >= menu->title().size()) {
            keys_->problems << menuName + QStringLiteral(" has no Alt key");
            return;
        }
        press(Qt::Key(menu->title().at(amp + 1).toUpper().unicode()), Qt::AltModifier);
        if (!QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }, 2000)) {
            keys_->problems << menuName + QStringLiteral(" not opened by its Alt key");
            return;
        }
        for (int i = 0; i < 20 && (!menu->activeAction() || menu->activeAction()->objectName() != command); ++i)
            press(Qt::Key_Down);
        if (!menu->activeAction() || menu->activeAction()->objectName() != command) {
            keys_->problems << command + QStringLiteral(" not reached in ") + menuName;
            return;
        }
        press(Qt::Key_Return);
    }
    // In an open drop-down list, the arrow keys to the entry.
    void chooseInList(const QString &entry)
    {
        auto *box = qobject_cast<QComboBox *>(QApplication::focusWidget());
        const int at = box ? box->findText(entry) : -1;
        if (at < 0) {
            keys_->problems << entry + QStringLiteral(" is not in the focused list");
            return;
        }
        for (int i = 0; i < 60 && box->currentIndex() != at; ++i)
            press(box->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
        press(Qt::Key_Return);
    }
    // What went wrong on the way, with the messages shown.
    QString report() const
    {
        return (messages_->texts() + keys_->seen + keys_->problems).join(QLatin1Char('\n'));
    }
    // The desktop gives the window its activation back when a dialog
    // closes; the offscreen one does not, so the test does.
    bool backInTheWindow()
    {
        if (QApplication::activeModalWidget())
            return false;
        w_->activateWindow();
        return QTest::qWaitForWindowActive(w_.get()) && QTest::qWaitFor([] { return QApplication::focusWidget(); });
    }
    QString orderField(const QString &column) const
    {
        return stored(QStringLiteral("select %1 from SupplierOrders").arg(column)).toString();
    }

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TestSupport::AutoCloseMessages> notes_;
    std::unique_ptr<ModalKeys> keys_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
    QStringList pressed_;
};

void TstKeyboardOrder::init()
{
    TestSupport::useHomeFolders(Now);
    IniFile ini(App().AppDataFolder + "KavelundPurvexa.ini");
    ini.writeInteger("Language", "LanguageCode", German);
    QVERIFY(ini.save());
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    notes_ = std::make_unique<TestSupport::AutoCloseMessages>();
    QVERIFY(DbRows::execOk("insert into Customers (SupplierID, CompanyName, AccountNumber, City) values "
                           "(2, 'Alder Components', 'A-1', 'Leeds')"));
    QVERIFY(TestSupport::insertWizardBasics());
    QVERIFY(TestSupport::insertWizardCatalogue());
    Query user(TdmOrders::dbKavelund(),
               QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                              "AuthorisationLevel, UserHidden) values ('Anna', :p, 1, 3, 0, 0)"));
    user.bind(QStringLiteral(":p"), HashPassword(QStringLiteral("Tulip"), 1000));
    QVERIFY(user.exec());
}

void TstKeyboardOrder::cleanup()
{
    w_.reset();
    keys_.reset();
    notes_.reset();
    messages_.reset();
    db_.reset();
    SetDictionaryLanguage(LanguageEnglish);
    Clock::setNow(QDateTime());
}

void TstKeyboardOrder::orderFromCreationToPaymentByKeys()
{
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QCOMPARE(CurrentDictionaryLanguage(), German);
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    // No PDF is saved: what counts here is in the database.
    App().Settings.AutoSaveOrderPDF = false;
    w_->setWindowState(Qt::WindowNoState);
    w_->setGeometry(0, 0, 1280, 800);
    w_->show();
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    // What the start-up load does with the program's services: nobody is
    // logged in yet.
    QVERIFY(w_->userSession().LoadUsers());
    w_->EnableCommands(true);
    w_->LoadOrders();
    w_->FillOrderTree();
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(w_->size(), QSize(1280, 800));
    QVERIFY(!w_->isMaximized());

    keys_ = std::make_unique<ModalKeys>();
    // Yes-or-no questions are answered No: the order is authorised and
    // worked by its own keys, and nothing is e-mailed.
    messages_->onShow = [this](const TaskMessage &m) {
        if ((m.buttons & ButtonYes) && (m.buttons & ButtonNo))
            messages_->answers << mrNo;
    };
    keys_->on(QStringLiteral("TfrmUserLogin"), [this](QDialog *d) { logIn(d); });

    // -- the order wizard, from the menu bar -------------------------------------
    keys_->on(QStringLiteral("TfrmMainAddAnOrder"), [this](QDialog *) {
        QString path;
        if (!tabTo(QStringLiteral("treeContactList"), &path)) {
            keys_->problems << path;
            return;
        }
        // The only supplier is the current row: Space selects it.
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        if (!tabTo(QStringLiteral("edOrderName"), &path)) {
            keys_->problems << path;
            return;
        }
        type(QStringLiteral("Schrauben"));
        pressButton(QStringLiteral("btnNext"));
    });
    keys_->on(QStringLiteral("TfrmAddASubItem"), [this](QDialog *) {
        QString path;
        if (!tabTo(QStringLiteral("treeProductsList"), &path)) {
            keys_->problems << path;
            return;
        }
        // Down the catalogue to the bolts' price, opening the supplier and
        // the product on the way.
        auto *tree = qobject_cast<QTreeWidget *>(QApplication::focusWidget());
        auto isPrice = [](const QTreeWidgetItem *row) {
            return row && row->parent() && row->parent()->text(0).contains(QStringLiteral("A-100"));
        };
        for (int i = 0; tree && i < 12 && !isPrice(tree->currentItem()); ++i) {
            const QTreeWidgetItem *row = tree->currentItem();
            const bool opens = row && !row->isExpanded()
                && (!row->parent() || row->text(0).contains(QStringLiteral("A-100")));
            press(opens ? Qt::Key_Right : Qt::Key_Down);
        }
        if (!tree || !isPrice(tree->currentItem())) {
            keys_->problems << QStringLiteral("the bolts' price is not reached in the catalogue");
            return;
        }
        if (!tree->currentItem()->isSelected())
            press(Qt::Key_Space);
        if (!tabTo(QStringLiteral("edProductQuantity"), &path)) {
            keys_->problems << path;
            return;
        }
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("3"));
        press(Qt::Key_Return);
        pressButton(QStringLiteral("btnNext"));
    });
    keys_->on(QStringLiteral("TfrmSelectOrderTemplate"), [this](QDialog *) { pressButton(QStringLiteral("btnNext")); });
    keys_->on(QStringLiteral("TfrmCompleteOrder"), [this](QDialog *) { pressButton(QStringLiteral("btnFinish")); });

    auto *ordersMenu = w_->menu(QStringLiteral("tbsOrders"));
    QVERIFY(ordersMenu);
    QCOMPARE(ordersMenu->title(), QStringLiteral("Angebote/&Bestellungen"));
    press(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), ordersMenu);
    QVERIFY(ordersMenu->activeAction());
    QCOMPARE(ordersMenu->activeAction()->objectName(), QStringLiteral("tbiAddOrder"));
    QCOMPARE(ordersMenu->activeAction()->text(), QStringLiteral("Neue Bestellung..."));
    press(Qt::Key_Return);
    QVERIFY2(backInTheWindow(), qPrintable(report()));
    QVERIFY2(keys_->problems.isEmpty(), qPrintable(report()));
    QCOMPARE(keys_->seen, (QStringList{"TfrmUserLogin", "TfrmMainAddAnOrder", "TfrmAddASubItem",
                                       "TfrmSelectOrderTemplate", "TfrmCompleteOrder"}));
    QCOMPARE(DbRows::count(QStringLiteral("SupplierOrders")), 1);
    QCOMPARE(orderField(QStringLiteral("OrderName")), QStringLiteral("Schrauben"));
    QCOMPARE(orderField(QStringLiteral("PurchaseOrderNo")), QStringLiteral("PO-00007"));
    QCOMPARE(orderField(QStringLiteral("SupplierID")).toInt(), 2);
    QCOMPARE(orderField(QStringLiteral("OrderAuthorised")).toInt(), 0);
    QCOMPARE(stored(QStringLiteral("select Quantity from OrderItems")).toDouble(), 3.0);
    QCOMPARE(stored(QStringLiteral("select Price from OrderItems")).toDouble(), 20.0);

    // -- authorised and worked stage by stage with F9 ---------------------------------
    auto *chart = w_->findChild<ChartView *>(QStringLiteral("imgOrderProgress"));
    QVERIFY(chart);
    const int stages = chart->stages().size();
    QVERIFY(stages > 2);
    keys_->seen.clear();
    keys_->on(QStringLiteral("frmEditReceivedOrderItems"), [this](QDialog *) {
        pressButton(QStringLiteral("btnAllItemsArrived"));
        pressButton(QStringLiteral("btnClose"));
    });
    press(Qt::Key_F9);
    QVERIFY2(backInTheWindow(), qPrintable(report()));
    QCOMPARE(orderField(QStringLiteral("OrderAuthorised")).toInt(), 1);
    QCOMPARE(stored(QStringLiteral("select ItemReceived from OrderItems")).toInt(), 0);
    // A stage that asked about e-mail and was told No waits for another F9,
    // as the chart on the screen shows.
    auto stagesLeft = [this] {
        const TOrder *order = w_->orderTree().selectedOrder();
        int left = 0;
        for (int i = 0; order && i < order->ProgressChart().count(); ++i)
            left += order->ProgressChart().stage(i).Completed ? 0 : 1;
        return order ? left : -1;
    };
    for (int i = 0; i < 2 * stages && stagesLeft() > 0; ++i) {
        press(Qt::Key_F9);
        QVERIFY2(backInTheWindow(), qPrintable(report()));
    }
    QCOMPARE(stagesLeft(), 0);
    QVERIFY2(keys_->problems.isEmpty(), qPrintable(report()));
    // Working the stages checked off the received items once.
    QCOMPARE(keys_->seen, QStringList{"frmEditReceivedOrderItems"});
    QCOMPARE(stored(QStringLiteral("select ItemReceived from OrderItems")).toInt(), 1);
    QCOMPARE(stored(QStringLiteral("select ItemQuantityReceived from OrderItems")).toDouble(), 3.0);
    // The first stage is the order's own authorisation; the stored stages follow.
    for (int i = 1; i < stages; ++i)
        QVERIFY2(stored(QStringLiteral("select State%1Completed from States where StateID = "
                                       "(select MasterStatesID from SupplierOrders)").arg(i)).toInt() == 1,
                 qPrintable(QString::number(i)));

    // -- the invoice and the payment from the order summary ----------------------------
    keys_->seen.clear();
    auto tick = [this](const QString &box) {
        return [this, box](QDialog *) {
            QString path;
            if (!tabTo(box, &path)) {
                keys_->problems << path;
                return;
            }
            press(Qt::Key_Space);
            pressButton(QStringLiteral("btnNext"));
        };
    };
    QString path;
    keys_->on(QStringLiteral("frmInvoicesAndPayments"), tick(QStringLiteral("cbInvoiced")));
    QVERIFY2(tabTo(QStringLiteral("lblInvoiced"), &path, 300), qPrintable(path));
    press(Qt::Key_Return);
    QVERIFY2(backInTheWindow(), qPrintable(report()));
    QCOMPARE(orderField(QStringLiteral("OrderInvoiced")).toInt(), 1);
    QCOMPARE(orderField(QStringLiteral("OrderPaid")).toInt(), 0);
    keys_->on(QStringLiteral("frmInvoicesAndPayments"), tick(QStringLiteral("cbPaid")));
    QVERIFY2(tabTo(QStringLiteral("lblPaid"), &path, 300), qPrintable(path));
    press(Qt::Key_Space);
    QVERIFY2(backInTheWindow(), qPrintable(report()));
    QVERIFY2(keys_->problems.isEmpty(), qPrintable(report()));
    QCOMPARE(keys_->seen, (QStringList{"frmInvoicesAndPayments", "frmInvoicesAndPayments"}));
    QCOMPARE(orderField(QStringLiteral("OrderInvoiced")).toInt(), 1);
    QCOMPARE(orderField(QStringLiteral("OrderPaid")).toInt(), 1);

    // Every message on the way was German.
    // What the window shows now: the stages done and the order settled.
    QStringList shownStates;
    for (const ChartView::Stage &stage : chart->stages())
        shownStates << stage.state;
    QCOMPARE(shownStates, (QStringList{"Genehmigt", "Erledigt", "Erledigt", "Erledigt", "Erledigt", "Erledigt"}));
    QCOMPARE(w_->findChild<QLabel *>(QStringLiteral("lblInvoiced"))->text(), QStringLiteral("Berechnet"));
    QCOMPARE(w_->findChild<QLabel *>(QStringLiteral("lblPaid"))->text(), QStringLiteral("Bezahlt"));
    QCOMPARE(w_->orderTree().selectedOrder()->PurchaseOrderNo, QStringLiteral("PO-00007"));

    // Every window, button and message on the way spoke German.
    QCOMPARE(keys_->titles, (QStringList{"Benutzeranmeldung", "Neue Bestellung – Schritt 1 von 4",
                                         "Neue Bestellung: PO-00007 – Schritt 2 von 4",
                                         "Neue Bestellung: PO-00007 – Schritt 3 von 4",
                                         "Neue Bestellung: PO-00007 – Schritt 4 von 4", "Erhaltene Positionen abhaken",
                                         "Rechnungen & Zahlungen", "Rechnungen & Zahlungen"}));
    QCOMPARE(pressed_, (QStringList{"OK", "Weiter >>", "Weiter >>", "Weiter >>", "Fertig stellen",
                                    "Alle Bestellpositionen sind vollständig eingegangen", "Schließen",
                                    "Fertig stellen", "Fertig stellen"}));
    const QString noEmail = QStringLiteral("Ihre E-Mail-Optionen für das Standardkonto sind nicht eingerichtet.\r\n\r\n"
                                           "Möchten Sie Ihre E-Mail-Optionen jetzt einrichten?");
    QCOMPARE(messages_->texts(), (QStringList{"Möchten Sie eine Vorschau Ihrer Bestellung anzeigen?",
                                              "Möchten Sie die Bestellung genehmigen?", noEmail, noEmail}));
    QVERIFY2(notes_->texts().isEmpty(), qPrintable(notes_->texts().join(QLatin1Char('|'))));
}

void TstKeyboardOrder::supplierImportByKeys()
{
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString contacts = files.filePath(QStringLiteral("kontakte.csv"));
    QFile file(contacts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\"Name\",\"E-mail Address\",\"Company\"\r\n"
               "\"Olga Eiche\",\"olga@eiche.example\",\"Eiche & S\xc3\xb6hne\"\r\n"
               "\"Bernd Birke\",\"bernd@birke.example\",\"Birke, Holz und Co\"\r\n");
    file.close();
    showWindow();
    keys_ = std::make_unique<ModalKeys>();

    keys_->on(QStringLiteral("TfrmUserAdminLogin"), [this](QDialog *) {
        // Anna, the only administrator, is offered already.
        QString path;
        if (!tabTo(QStringLiteral("cboUsername"), &path)) {
            keys_->problems << path;
            return;
        }
        if (auto *box = qobject_cast<QComboBox *>(QApplication::focusWidget()); box->currentText() != "Anna")
            keys_->problems << QStringLiteral("the administrator offered is \"") + box->currentText() + QLatin1Char('"');
        if (!tabTo(QStringLiteral("txtPassword"), &path)) {
            keys_->problems << path;
            return;
        }
        type(QStringLiteral("Tulip"));
        pressButton(QStringLiteral("btnOK"));
    });
    keys_->on(QStringLiteral("dlgImportFile"), [&contacts](QDialog *) {
        // The file name box has the focus.
        type(contacts);
        press(Qt::Key_Return);
    });
    keys_->on(QStringLiteral("TfrmCustomerImport"), [this](QDialog *d) {
        QString path;
        // The source: the first option, then the arrow keys to the spreadsheet.
        if (!tabTo(QStringLiteral("rbSource0"), &path)) {
            keys_->problems << path;
            return;
        }
        press(Qt::Key_Space);
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Down);
        pressButton(QStringLiteral("btnChooseFile"));
        // As for the main window: the offscreen desktop does not give the
        // wizard its activation back when the file dialog closes.
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d) || !QTest::qWaitFor([] { return QApplication::focusWidget(); })) {
            keys_->problems << QStringLiteral("the wizard is not active again after the file dialog");
            return;
        }
        pressButton(QStringLiteral("btnNext"));
        // The preview: the first row stays the start; Tab leaves the grid for
        // the titles box.
        if (!tabTo(QStringLiteral("grdPreview"), &path)) {
            keys_->problems << path;
            return;
        }
        press(Qt::Key_Tab);
        if (!tabTo(QStringLiteral("cbFirstRowTitles"), &path, 0)) {
            keys_->problems << path;
            return;
        }
        press(Qt::Key_Space);
        pressButton(QStringLiteral("btnNext"));
        // Each column's target, opened by F2, Space and Return in turn; the
        // targets read in the language.
        if (!tabTo(QStringLiteral("tvFieldMappings"), &path)) {
            keys_->problems << path;
            return;
        }
        press(Qt::Key_F2);
        chooseInList(QStringLiteral("Vertriebskontakt"));
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        chooseInList(QStringLiteral("E-Mail-Adresse"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        chooseInList(QStringLiteral("Firmenname"));
        pressButton(QStringLiteral("btnNext"));
        pressButton(QStringLiteral("btnImport"));
        pressButton(QStringLiteral("btnFinish"));
        if (d->isVisible())
            keys_->problems << QStringLiteral("the import wizard is still open on page ")
                    + QString::number(qobject_cast<TImportWizard *>(d)->page());
    });

    auto *suppliersMenu = w_->menu(QStringLiteral("tbsCustomers"));
    QVERIFY(suppliersMenu);
    QCOMPARE(suppliersMenu->title(), QStringLiteral("&Lieferanten"));
    runFromMenu(QStringLiteral("tbsCustomers"), QStringLiteral("tbiImport"));
    QVERIFY2(backInTheWindow(), qPrintable(report()));
    QVERIFY2(keys_->problems.isEmpty(), qPrintable(report()));
    QCOMPARE(keys_->seen,
             (QStringList{"TfrmUserAdminLogin", "TfrmCustomerImport", "dlgImportFile"}));
    QSqlQuery q(TdmOrders::dbKavelund());
    QVERIFY(q.exec(QStringLiteral("select CompanyName, SalesContact, EmailAddress from Customers "
                                  "where SupplierID > 2 order by SupplierID")));
    QStringList imported;
    while (q.next())
        imported << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}.join('|');
    QCOMPARE(imported, (QStringList{"Eiche & Söhne|Olga Eiche|olga@eiche.example",
                                    "Birke, Holz und Co|Bernd Birke|bernd@birke.example"}));
    // The import's own message, in German.
    QCOMPARE(messages_->texts(), QStringList{"Ihre Daten wurden jetzt importiert!"});
}

QTEST_MAIN(TstKeyboardOrder)
#include "tst_keyboardorder.moc"
