// Creating, showing and freeing the program's dialogs, the mark of an open
// modal dialog, and the message window that closes itself.

#include "core/forms/dialoghelpers.h"
#include "core/forms/kavelundshow.h"
#include "core/forms/returninfield.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include "support/forms/autoclosemessages.h"
#include "support/recordingmessageservice.h"

namespace {

// A dialog that closes itself with a given result once shown, and records
// whether a command's modal dialog counted as open meanwhile.
class SelfClosing : public QDialog
{
public:
    // The zero-delay timer fires once the dialog's own event loop runs, inside exec, so it sees
    // the modal mark as the running command leaves it.
    explicit SelfClosing(QWidget *owner)
        : QDialog(owner)
    {
        QTimer::singleShot(0, this, [this] {
            sawModalOpen = ModalDialogOpen();
            done(mrYes);
        });
    }
    bool sawModalOpen = false;
};

class FailsToCreate : public QDialog
{
public:
    explicit FailsToCreate(QWidget *owner)
        : QDialog(owner)
    {
        // The constructor throws, so creation fails before any object exists.
        throw std::runtime_error("no window today");
    }
};

class FailsToShow : public QDialog
{
public:
    explicit FailsToShow(QWidget *owner)
        : QDialog(owner)
    {
    }
    // Creation succeeds but showing throws.
    int exec() override { throw std::runtime_error("no window today"); }
};

// The texts the helpers report for each kind of failure.
const QString CreateFailure = "An error occurred while creating the Form.";
const QString ShowFailure = "An error occurred while displaying the Form.";

} // namespace

class TstDialogHelpers : public QObject
{
    Q_OBJECT
private slots:
    void showModalAndFreeClearsTheReference();
    void createAndShowModalKeepsTheForm();
    void nestedDialogsKeepTheModalMark();
    void failedCreateIsReported();
    void failedShowIsReportedAndKeepsTheForm();
    void autoCloseMessageClosesItself();
    void returnKeptInItsFieldLeavesTheDialogOpen();
};

void TstDialogHelpers::showModalAndFreeClearsTheReference()
{
    SelfClosing *form = nullptr;
    // Fills the caller's pointer with a new form, parented to nullptr.
    CreateFormSafe(form, nullptr);
    QVERIFY(form);
    QPointer<SelfClosing> watch(form);
    // Gives back the dialog's result, deletes the form and sets the pointer to null; the QPointer
    // confirms the deletion.
    QCOMPARE(ShowModalAndFree(form), int(mrYes));
    QVERIFY(form == nullptr);
    QVERIFY(watch.isNull());
    QVERIFY(!ModalDialogOpen());
}

void TstDialogHelpers::createAndShowModalKeepsTheForm()
{
    std::unique_ptr<SelfClosing> form;
    // Creates the form into the unique_ptr and keeps it there after the dialog closes.
    QCOMPARE(CreateAndShowModal(form), int(mrYes));
    QVERIFY(form);
    QVERIFY(form->sawModalOpen);
    QVERIFY(!ModalDialogOpen());
}

void TstDialogHelpers::nestedDialogsKeepTheModalMark()
{
    bool openAfterInnerClosed = false;
    QDialog outer;
    // Runs inside the outer dialog's exec: freeing the inner dialog must not clear the mark the
    // outer scope still holds.
    QTimer::singleShot(0, &outer, [&] {
        SelfClosing *inner = new SelfClosing(&outer);
        ShowModalAndFree(inner);
        openAfterInnerClosed = ModalDialogOpen();
        outer.done(mrOk);
    });
    QDialog *ref = &outer;
    {
        // Holds the mark for the outer exec and gives it back when the block ends.
        ModalDialogScope modal;
        ref->exec();
    }
    QVERIFY(openAfterInnerClosed);
    QVERIFY(!ModalDialogOpen());
}

void TstDialogHelpers::failedCreateIsReported()
{
    RecordingMessageService messages;
    FailsToCreate *form = nullptr;
    // A failed create leaves the pointer null and reports one message.
    CreateFormSafe(form, nullptr);
    QVERIFY(form == nullptr);
    std::unique_ptr<FailsToCreate> kept;
    QCOMPARE(CreateAndShowModal(kept), 0);
    QVERIFY(!kept);
    // One message per failed call, two in all.
    QCOMPARE(messages.texts(), QStringList({CreateFailure, CreateFailure}));
    QVERIFY(!ModalDialogOpen());
}

void TstDialogHelpers::failedShowIsReportedAndKeepsTheForm()
{
    RecordingMessageService messages;
    FailsToShow *form = nullptr;
    CreateFormSafe(form, nullptr);
    QVERIFY(form);
    QPointer<FailsToShow> watch(form);
    // A failed show returns 0 rather than a dialog result.
    QCOMPARE(ShowModalAndFree(form), 0);
    // The caller still owns the form that could not be shown.
    QVERIFY(form);
    QVERIFY(!watch.isNull());
    // Because a failed show does not delete the form, the test frees it itself.
    delete form;
    std::unique_ptr<FailsToShow> kept;
    QCOMPARE(CreateAndShowModal(kept), 0);
    // The unique_ptr still owns the form that could not be shown.
    QVERIFY(kept);
    QCOMPARE(messages.texts(), QStringList({ShowFailure, ShowFailure}));
    // The modal mark was given back although showing failed.
    QVERIFY(!ModalDialogOpen());
}

void TstDialogHelpers::autoCloseMessageClosesItself()
{
    QElapsedTimer timer;
    timer.start();
    TestSupport::AutoCloseMessages shown;
    // Asks for a message that closes itself after 300 ms.
    ShowAutoCloseMessage("Saved.", 300);
    QCOMPARE(shown.texts(), QStringList{"Saved."});
    // The call returns only once the message closed; 250 allows 50 ms less than the 300 asked.
    QVERIFY(timer.elapsed() >= 250);
    QVERIFY(!ModalDialogOpen());
}

void TstDialogHelpers::returnKeptInItsFieldLeavesTheDialogOpen()
{
    // A field whose Return has a meaning of its own (adding a line) sits in
    // a dialog whose default button goes on to the next step.
    QDialog dialog;
    auto *field = new QLineEdit(&dialog);
    auto *other = new QLineEdit(&dialog);
    auto *next = new QPushButton(QStringLiteral("Next"), &dialog);
    next->setDefault(true);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(field);
    layout->addWidget(other);
    layout->addWidget(next);
    int nextPressed = 0;
    connect(next, &QPushButton::clicked, &dialog, [&nextPressed] { ++nextPressed; });
    int returns = 0;
    connect(field, &QLineEdit::returnPressed, &dialog, [&returns] { ++returns; });
    // Return typed in field should reach the field, not the dialog's default button.
    KeepReturnInField(field);
    dialog.show();
    // Key clicks are sent only once the dialog is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(returns, 1);
    QCOMPARE(nextPressed, 0);
    // Another field still completes the step.
    QTest::keyClick(other, Qt::Key_Return);
    // Only the marked field keeps Return to itself.
    QCOMPARE(nextPressed, 1);
}

QTEST_MAIN(TstDialogHelpers)
#include "tst_dialoghelpers.moc"
