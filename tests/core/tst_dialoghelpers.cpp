/*
 * Tests the dialog and text helpers: file-name sanitising, tolerant number parsing and cleaning,
 * message boxes, the modal-dialog lifetime helpers and their open mark, an auto-closing message
 * window, the help-file lookup and hyperlink filtering. Number and message tests put a
 * RecordingMessageService on the stack so the messages a helper raises can be read back from its
 * list. Dialog tests use SelfClosing, whose zero-delay timer ends each modal loop on its own.
 * Every dialog test ends by checking that ModalDialogOpen reads false again.
 */
#include "core/dialoghelpers.h"
#include "core/forms/kavelundshow.h"
#include "core/numbertext.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include "support/recordingmessageservice.h"

namespace {

// A dialog that closes itself with a given result once shown, and records
// whether a command's modal dialog counted as open meanwhile.
class SelfClosing : public QDialog
{
public:
    // The zero-delay timer fires only once an event loop runs, which here is the modal exec. So
    // sawModalOpen records the mark while the dialog is up, and done(mrYes) ends that loop with
    // mrYes. The timer is tied to this dialog, so it is dropped if the dialog dies first.
    explicit SelfClosing(QWidget *owner)
        : QDialog(owner)
    {
        QTimer::singleShot(0, this, [this] {
            sawModalOpen = ModalDialogOpen();
            done(mrYes);
        });
    }
    // Set only from the timer; stays false if no event loop runs before the dialog is destroyed.
    bool sawModalOpen = false;
};

} // namespace

class TstDialogHelpers : public QObject
{
    Q_OBJECT
private slots:
    void sanitiseFileName_data();
    void sanitiseFileName();
    void digitsAndSeparatorOnly();
    void parseNumberTolerant_data();
    void parseNumberTolerant();
    void notANumberIsReported();
    void cleanNumberText_data();
    void cleanNumberText();
    void messagesCarryTheProductTitle();
    void showModalAndFreeClearsTheReference();
    void createAndShowModalKeepsTheForm();
    void nestedDialogsKeepTheModalMark();
    void autoCloseMessageClosesItself();
    void missingHelpFileIsNamed();
    void onlyWebAndMailLinksOpen_data();
    void onlyWebAndMailLinksOpen();
};

void TstDialogHelpers::sanitiseFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Each forbidden character becomes one hyphen, so the length never changes: the colon, slash
    // and question mark here give three hyphens.
    QTest::addRow("colon, slash and question mark") << "ACME: Parts/Tools?" << "ACME- Parts-Tools-";
    // All nine characters (backslash, slash, colon, asterisk, question mark, double quote, angle
    // brackets, pipe) are replaced.
    QTest::addRow("every forbidden character") << "a\\b/c:d*e?f\"g<h>i|j" << "a-b-c-d-e-f-g-h-i-j";
    QTest::addRow("spaces and dots stay") << "PO 00012. final" << "PO 00012. final";
}

void TstDialogHelpers::sanitiseFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SanitiseFileName(text), expected);
}

void TstDialogHelpers::digitsAndSeparatorOnly()
{
    // Only digits and the given decimal separator survive, so the minus sign, the grouping mark,
    // the space and the unit all go. With ',' as the separator, the roles of comma and dot swap.
    QCOMPARE(DigitsAndSeparatorOnly("-1,234.50 EUR", QLatin1Char('.')), QString("1234.50"));
    QCOMPARE(DigitsAndSeparatorOnly("-1.234,50 EUR", QLatin1Char(',')), QString("1234,50"));
}

void TstDialogHelpers::parseNumberTolerant_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("expected");
    // With '.' as the locale separator, a lone comma still reads as a decimal point. When both
    // marks appear, the last one is the decimal. So "1,234" is 1.234, not a thousand.
    QTest::addRow("comma as decimal") << "12,5" << "." << 12.5;
    QTest::addRow("thousands and decimal") << "1,234.56" << "." << 1234.56;
    QTest::addRow("last separator is decimal") << "1,234" << "." << 1.234;
    QTest::addRow("unit after number") << "12 kg" << "." << 12.0;
    QTest::addRow("empty") << "" << "." << 0.0;
    QTest::addRow("plain") << "7.25" << "." << 7.25;
    QTest::addRow("negative") << "-3.5" << "." << -3.5;
    QTest::addRow("comma locale thousands") << "1.234,56" << "," << 1234.56;
    QTest::addRow("comma locale dot typed") << "7.5" << "," << 7.5;
    QTest::addRow("comma locale plain") << "7,5" << "," << 7.5;
}

void TstDialogHelpers::parseNumberTolerant()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(double, expected);
    // Every row, including the empty one, must parse without raising a message.
    RecordingMessageService messages;
    QCOMPARE(ParseNumberTolerant(text, separator.at(0)), expected);
    QVERIFY(messages.messages.isEmpty());
}

void TstDialogHelpers::notANumberIsReported()
{
    RecordingMessageService messages;
    // Text with no digits returns 0.0 and raises exactly one error, whose wording is pinned here.
    QCOMPARE(ParseNumberTolerant("abc", QLatin1Char('.')), 0.0);
    QCOMPARE(messages.texts(), QStringList{"An error occurred while trying to convert the Number \".\""});
}

void TstDialogHelpers::cleanNumberText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Valid text comes back untouched. Repaired text loses grouping and uses '.' as the decimal,
    // and empty stays empty, all without a message.
    QTest::addRow("valid unchanged") << "12.50" << "12.50";
    QTest::addRow("repaired") << "1,234.56" << "1234.56";
    QTest::addRow("comma repaired") << "12,5" << "12.5";
    QTest::addRow("empty") << "" << "";
}

void TstDialogHelpers::cleanNumberText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    RecordingMessageService messages;
    QCOMPARE(CleanNumberText(text, QLatin1Char('.')), expected);
    QVERIFY(messages.messages.isEmpty());
}

void TstDialogHelpers::messagesCarryTheProductTitle()
{
    RecordingMessageService messages;
    messages.answers << mrNo;
    // The recorder returns the queued answer, so ShowTaskMessage yields mrNo. Buttons combine by
    // adding flags.
    QCOMPARE(ShowTaskMessage("Delete it?", IconQuestion, ButtonYes + ButtonNo), int(mrNo));
    ShowInfoMessage("Done.");
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages[0].title, QString("Purvexa"));
    QCOMPARE(messages.messages[0].icon, int(IconQuestion));
    QCOMPARE(messages.messages[0].buttons, ButtonYes + ButtonNo);
    QCOMPARE(messages.messages[1].buttons, int(ButtonOk));
}

void TstDialogHelpers::showModalAndFreeClearsTheReference()
{
    SelfClosing *form = nullptr;
    // CreateFormSafe fills the null pointer with a dialog that has no owner. ShowModalAndFree then
    // runs it, deletes it (the QPointer goes null), resets the caller's pointer and returns the
    // dialog's result.
    CreateFormSafe(form, nullptr);
    QVERIFY(form);
    QPointer<SelfClosing> watch(form);
    QCOMPARE(ShowModalAndFree(form), int(mrYes));
    QVERIFY(form == nullptr);
    QVERIFY(watch.isNull());
    QVERIFY(!ModalDialogOpen());
}

void TstDialogHelpers::createAndShowModalKeepsTheForm()
{
    std::unique_ptr<SelfClosing> form;
    // CreateAndShowModal leaves the form alive and owned by the unique_ptr after exec returns.
    QCOMPARE(CreateAndShowModal(form), int(mrYes));
    QVERIFY(form);
    QVERIFY(form->sawModalOpen);
    QVERIFY(!ModalDialogOpen());
}

void TstDialogHelpers::nestedDialogsKeepTheModalMark()
{
    bool openAfterInnerClosed = false;
    // The outer dialog runs under its own ModalDialogScope. Closing and freeing the inner dialog
    // must not clear the mark that the outer scope still holds.
    QDialog outer;
    QTimer::singleShot(0, &outer, [&] {
        SelfClosing *inner = new SelfClosing(&outer);
        ShowModalAndFree(inner);
        openAfterInnerClosed = ModalDialogOpen();
        outer.done(mrOk);
    });
    QDialog *ref = &outer;
    {
        // Leaving this block ends the scope, which is what clears the mark checked after it.
        ModalDialogScope modal;
        ref->exec();
    }
    QVERIFY(openAfterInnerClosed);
    QVERIFY(!ModalDialogOpen());
}

void TstDialogHelpers::autoCloseMessageClosesItself()
{
    QElapsedTimer timer;
    timer.start();
    QString shownText;
    // Read the text while the window is up.
    QTimer::singleShot(50, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TfrmKavelundShow *>(w))
                shownText = f->lblText->text();
    });
    // Blocks until the window closes itself after about 300 ms. The lower bound of 250 ms allows
    // for timer slack.
    ShowAutoCloseMessage("Saved.", 300);
    QCOMPARE(shownText, QString("Saved."));
    QVERIFY(timer.elapsed() >= 250);
    QVERIFY(!ModalDialogOpen());
}

void TstDialogHelpers::missingHelpFileIsNamed()
{
    RecordingMessageService messages;
    // The only expected message is the not-found text naming the help file.
    ShowHelpFile(nullptr);
    QCOMPARE(messages.texts(), QStringList{"Cannot find Purvexa Help File - KavelundPurvexa.chm"});
}

void TstDialogHelpers::onlyWebAndMailLinksOpen_data()
{
    QTest::addColumn<QString>("href");
    // None of these rows is a web or mail link, and each must be refused.
    QTest::addRow("local file") << "file:///etc/passwd";
    QTest::addRow("program path") << "/usr/bin/xterm";
    QTest::addRow("script") << "javascript:alert(1)";
    QTest::addRow("network share") << "smb://server/share";
}

void TstDialogHelpers::onlyWebAndMailLinksOpen()
{
    QFETCH(QString, href);
    RecordingMessageService messages;
    // A refused link gives the same warning as a browser that failed to start, with the warning
    // icon.
    OpenHyperlink(href);
    QCOMPARE(messages.texts(), QStringList{"Unable to start web browser. Please ensure it is correctly setup."});
    QCOMPARE(messages.messages.first().icon, int(IconWarning));
}

// QTEST_MAIN builds a full application object, because these tests show widgets.
QTEST_MAIN(TstDialogHelpers)
#include "tst_dialoghelpers.moc"
