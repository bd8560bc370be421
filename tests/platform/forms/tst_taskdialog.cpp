// The program's own message box: its buttons come from the sum of button
// flags, each closes it with its modal result, the close box counts as
// Cancel, links go to the installed handler, and the box sits over the open
// modal dialog.

#include "platform/messageservice.h"
#include "platform/forms/taskdialog.h"
#include "support/forms/modaldriver.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <optional>

namespace {

QList<QPushButton *> taskButtons(QDialog *dialog)
{
    QList<QPushButton *> out;
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->property("taskButton").isValid())
            out << b;
    return out;
}

// Where a label shows its link to href: the mouse is moved over the label
// until the label reports that link under it (as it does for a user, when
// its links take the mouse).
std::optional<QPoint> linkPosition(QLabel *label, const QString &href)
{
    QString hovered;
    const QMetaObject::Connection watch
        = QObject::connect(label, &QLabel::linkHovered, [&hovered](const QString &link) { hovered = link; });
    std::optional<QPoint> found;
    for (int y = 1; y < label->height() && !found; y += 2) {
        for (int x = 1; x < label->width() && !found; x += 2) {
            const QPoint p(x, y);
            QMouseEvent move(QEvent::MouseMove, p, label->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
            if (hovered == href)
                found = p;
        }
    }
    QObject::disconnect(watch);
    return found;
}

// The real task dialog as the program's message service, for one test.
struct InstalledTaskDialog {
    TaskDialogService service;
    InstalledTaskDialog() { MessageService::install(&service); }
    ~InstalledTaskDialog() { MessageService::install(nullptr); }
};

} // namespace

class TstTaskDialog : public QObject
{
    Q_OBJECT

private slots:
    void buttonsFromTheSum_data();
    void buttonsFromTheSum();
    void returnPressesTheDefaultGiven();
    void closeBoxCountsAsCancel();
    void linksGoToTheHandler_data();
    void linksGoToTheHandler();
    void boxSitsOverTheOpenModalDialog();
    void boxSitsOverTheActiveWindow();
};

void TstTaskDialog::buttonsFromTheSum_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("captions"); // in the row's order, the first is the default
    QTest::addColumn<int>("pressed");           // index of the button pressed
    QTest::addColumn<int>("result");
    QTest::addRow("OK") << int(ButtonOk) << QStringList{"OK"} << 0 << int(mrOk);
    QTest::addRow("Yes and No, No pressed") << (ButtonYes | ButtonNo) << QStringList{"&Yes", "&No"} << 1 << int(mrNo);
    QTest::addRow("Yes, No and Cancel, Cancel pressed")
        << (ButtonYes | ButtonNo | ButtonCancel) << QStringList{"&Yes", "&No", "Cancel"} << 2 << int(mrCancel);
    QTest::addRow("Retry and Cancel, Retry pressed")
        << (ButtonRetry | ButtonCancel) << QStringList{"&Retry", "Cancel"} << 0 << int(mrRetry);
    QTest::addRow("Close") << int(ButtonClose) << QStringList{"&Close"} << 0 << int(mrClose);
}

void TstTaskDialog::buttonsFromTheSum()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, captions);
    QFETCH(int, pressed);
    QFETCH(int, result);
    QStringList seen;
    bool firstIsDefault = false;
    TestSupport::onNextModal([&](QDialog *d) {
        const QList<QPushButton *> list = taskButtons(d);
        for (QPushButton *b : list)
            seen << b->text();
        firstIsDefault = !list.isEmpty() && list.first()->isDefault();
        if (pressed < list.size())
            list[pressed]->click();
    });
    TaskMessage message;
    message.title = "Purvexa";
    message.text = "Save the changes?";
    message.icon = IconQuestion;
    message.buttons = buttons;
    InstalledTaskDialog installed;
    QCOMPARE(MessageService::instance().show(message), result);
    QCOMPARE(seen, captions);
    QVERIFY(firstIsDefault);
}

void TstTaskDialog::returnPressesTheDefaultGiven()
{
    QStringList defaults;
    TestSupport::onNextModal([&](QDialog *d) {
        for (QPushButton *b : taskButtons(d))
            if (b->isDefault())
                defaults << b->text();
        QTest::keyClick(d, Qt::Key_Return);
    });
    TaskMessage message;
    message.text = "Replace the database?";
    message.buttons = ButtonYes | ButtonNo;
    message.defaultButton = ButtonNo;
    QCOMPARE(TaskDialogService().show(message), int(mrNo));
    QCOMPARE(defaults, QStringList{"&No"});
}

void TstTaskDialog::closeBoxCountsAsCancel()
{
    TestSupport::onNextModal([](QDialog *d) { d->reject(); });
    TaskMessage message;
    message.text = "Delete the order?";
    message.buttons = ButtonYes | ButtonNo;
    QCOMPARE(TaskDialogService().show(message), int(mrCancel));
}

void TstTaskDialog::linksGoToTheHandler_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addRow("clicked with the mouse") << false;
    QTest::addRow("opened with the keyboard") << true;
}

void TstTaskDialog::linksGoToTheHandler()
{
    QFETCH(bool, keyboard);
    QStringList opened;
    TaskMessage message;
    message.text = "See <a href=\"https://example.com/help\">the help pages</a>.";
    message.footer = "<a href=\"mailto:support@example.com\">Write to us</a>";
    TaskDialog dialog(message, nullptr, [&opened](const QString &href) { opened << href; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList links;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (!label->text().contains("href"))
            continue;
        const QString href = label->text().section('"', 1, 1);
        links << href;
        if (keyboard) {
            // Tab onto the link, then Enter.
            label->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(label, Qt::Key_Tab);
            QTest::keyClick(label, Qt::Key_Return);
        } else {
            const std::optional<QPoint> at = linkPosition(label, href);
            QVERIFY2(at, qPrintable("no link to " + href + " under the mouse"));
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, *at);
        }
    }
    QCOMPARE(links, QStringList({"https://example.com/help", "mailto:support@example.com"}));
    QCOMPARE(opened, links);
}

void TstTaskDialog::boxSitsOverTheOpenModalDialog()
{
    QWidget mainWindow;
    mainWindow.show();
    // Blocks the main window only, so that another window can be the active
    // one while the dialog is open: the box must still go over the dialog.
    QDialog modal(&mainWindow);
    modal.setWindowModality(Qt::WindowModal);
    QWidget otherWindow;
    QWidget *openModal = nullptr;
    QWidget *activeWindow = nullptr;
    QWidget *parentOfBox = nullptr;
    int result = mrNone;
    // Once the modal dialog is up, a message asks from inside it.
    TestSupport::onNextModal([&](QDialog *d) {
        openModal = QApplication::activeModalWidget();
        otherWindow.show();
        otherWindow.activateWindow();
        if (QTest::qWaitForWindowActive(&otherWindow))
            activeWindow = QApplication::activeWindow();
        TestSupport::onNextModal([&](QDialog *box) {
            parentOfBox = box->parentWidget();
            if (QPushButton *yes = taskButtons(box).value(0))
                yes->click();
        });
        TaskMessage message;
        message.text = "Keep the changes?";
        message.buttons = ButtonYes | ButtonNo;
        result = TaskDialogService().show(message);
        d->accept();
    });
    modal.exec();
    QCOMPARE(openModal, &modal);
    QCOMPARE(activeWindow, &otherWindow);
    QCOMPARE(parentOfBox, &modal);
    QCOMPARE(result, int(mrYes));
}

void TstTaskDialog::boxSitsOverTheActiveWindow()
{
    QWidget mainWindow;
    mainWindow.show();
    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    QWidget *parentOfBox = nullptr;
    TestSupport::onNextModal([&](QDialog *box) {
        parentOfBox = box->parentWidget();
        box->reject();
    });
    TaskMessage message;
    message.text = "Saved.";
    TaskDialogService().show(message);
    QCOMPARE(parentOfBox, &mainWindow);
}

QTEST_MAIN(TstTaskDialog)
#include "tst_taskdialog.moc"
