// The information dialogs as a user meets them: the tutorial's Back and Next
// stop at its first and last page, each page shows its own picture and title,
// and its check box sets "ShowTutorial" when it closes; the tip of the day
// opens on the tip one draw from 0 to 13 names, moved one back (never the
// last), "New Tip" goes round, and its check box sets "ShowTips"; the About
// box shows the version, the user's name and company, opens the copyright
// notices, and starts an e-mail to the support address.

#include "core/appglobals.h"
#include "core/settings.h"
#include "exchange/forms/informationdialogs.h"
#include "support/forms/modaldriver.h"
#include "support/openedurls.h"
#include "support/recordingmessageservice.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TstInformationDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tutorialBackAndNextStopAtItsEnds();
    void tutorialCheckBoxSetsTheSetting_data();
    void tutorialCheckBoxSetsTheSetting();
    void newTipGoesRound();
    void tipsOpenOnTheDrawnTip();
    void tipsCheckBoxSetsTheSetting_data();
    void tipsCheckBoxSetsTheSetting();
    void aboutBox();
};

// Resets the settings before each test, so a ShowTutorial or ShowTips value left by an earlier
// data row does not carry over. The name, company and support address feed the About box.
void TstInformationDialogs::init()
{
    App().Settings = TSettings();
    App().Settings.Name = QStringLiteral("Anna Lind");
    App().Settings.Company = QStringLiteral("Lind & Co");
    App().Settings.SupportEmailAddress = QStringLiteral("help@purvexa.example");
}

void TstInformationDialogs::tutorialBackAndNextStopAtItsEnds()
{
    TfrmTutorial tutorial;
    tutorial.show();
    // Which of the seven pictures shows.
    auto shownPictures = [&tutorial] {
        QList<int> shown;
        for (size_t i = 0; i < tutorial.imgTutorial.size(); ++i)
            if (tutorial.imgTutorial[i]->isVisible())
                shown << int(i) + 1;
        return shown;
    };
    QCOMPARE(tutorial.page(), 1);
    QVERIFY(!tutorial.btnBack->isEnabled());
    QVERIFY(tutorial.btnNext->isEnabled());
    QCOMPARE(tutorial.lblTitle->text(), QStringLiteral("Welcome to Purvexa!"));
    QCOMPARE(tutorial.lblPageNo->text(), QStringLiteral("Page 1 of 7"));
    QCOMPARE(shownPictures(), QList<int>{1});
    // Every picture must have a pixmap, not only the one shown. The object name in the failure
    // message tells which picture failed.
    for (const QLabel *picture : tutorial.imgTutorial)
        QVERIFY2(!picture->pixmap().isNull(), qPrintable(picture->objectName()));

    // Six clicks on Next from page 1 reach page 7. Back is enabled from page 2 on, and at page 7
    // Next turns off.
    for (int page = 2; page <= 7; ++page) {
        QTest::mouseClick(tutorial.btnNext, Qt::LeftButton);
        QCOMPARE(tutorial.page(), page);
        QCOMPARE(shownPictures(), QList<int>{page});
        QVERIFY(tutorial.btnBack->isEnabled());
    }
    QVERIFY(!tutorial.btnNext->isEnabled());
    QCOMPARE(tutorial.lblTitle->text(), QStringLiteral("Management of the Order Progress Stages"));
    QCOMPARE(tutorial.lblPageNo->text(), QStringLiteral("Page 7 of 7"));
    QVERIFY(tutorial.lblTutorial1->text().contains(QStringLiteral("Goods Checked Invoice OK to Pay")));

    QTest::mouseClick(tutorial.btnBack, Qt::LeftButton);
    QCOMPARE(tutorial.page(), 6);
    QVERIFY(tutorial.btnNext->isEnabled() && tutorial.btnBack->isEnabled());
    // Five more clicks on Back go from page 6 to page 1, where Back is disabled again.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(tutorial.btnBack, Qt::LeftButton);
    QCOMPARE(tutorial.page(), 1);
    QVERIFY(!tutorial.btnBack->isEnabled());
    QCOMPARE(tutorial.lblTitle->text(), QStringLiteral("Welcome to Purvexa!"));
}

// Both rows flip the setting, so a pass shows that the check box value is copied and not a fixed
// value.
void TstInformationDialogs::tutorialCheckBoxSetsTheSetting_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("ticked");
    QTest::addRow("cleared") << true << false;
    QTest::addRow("ticked") << false << true;
}

void TstInformationDialogs::tutorialCheckBoxSetsTheSetting()
{
    QFETCH(bool, before);
    QFETCH(bool, ticked);
    // Set before the dialog is built, because the check box must start from the setting.
    App().Settings.ShowTutorial = before;
    TfrmTutorial tutorial;
    QCOMPARE(tutorial.chkShowTutorial->isChecked(), before);
    tutorial.chkShowTutorial->setChecked(ticked);
    // Closes the dialog through its Exit button once exec runs. The setting is compared only after
    // exec returns, since it is written when the dialog closes.
    TestSupport::onNextModal([](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnExit")), Qt::LeftButton);
    });
    tutorial.exec();
    QCOMPARE(App().Settings.ShowTutorial, ticked);
}

void TstInformationDialogs::newTipGoesRound()
{
    // With a draw of 0 the tips open on the first tip. ShowTip(12) shows tip 13, so one click on
    // New Tip reaches tip 14 and a second wraps round to tip 1.
    TfrmTips tips(nullptr, [](int) { return 0; });
    tips.show();
    QCOMPARE(tips.lblTipTitle->text(), QStringLiteral("Import Your Suppliers from Outlook"));
    tips.ShowTip(12);
    QTest::mouseClick(tips.btnNewTip, Qt::LeftButton);
    QCOMPARE(tips.lblTipNumber->text(), QStringLiteral("Tip 14 of 14"));
    QCOMPARE(tips.lblTipTitle->text(), QStringLiteral("Complete an Order Stage"));
    QTest::mouseClick(tips.btnNewTip, Qt::LeftButton);
    QCOMPARE(tips.lblTipNumber->text(), QStringLiteral("Tip 1 of 14"));
    QCOMPARE(tips.lblTipTitle->text(), QStringLiteral("Import Your Suppliers from Outlook"));
    QVERIFY(tips.lblTips->text().contains(QStringLiteral("Import Suppliers from .CSV...")));
}

void TstInformationDialogs::tipsOpenOnTheDrawnTip()
{
    // One draw from 0 to 13, moved one back: 13 opens on the thirteenth tip.
    int askedBound = 0;
    // The draw is asked with a bound of 14, the number of tips, and returns 13, its largest value.
    // Moved one back, that gives index 12, "Tip 13 of 14", so the last tip is never the opening
    // one.
    TfrmTips tips(nullptr, [&askedBound](int bound) {
        askedBound = bound;
        return bound - 1;
    });
    QCOMPARE(askedBound, 14);
    QCOMPARE(tips.tipIndex(), 12);
    QCOMPARE(tips.lblTipNumber->text(), QStringLiteral("Tip 13 of 14"));
    QCOMPARE(tips.lblTipTitle->text(), QStringLiteral("Memos and Tasks"));
}

void TstInformationDialogs::tipsCheckBoxSetsTheSetting_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("ticked");
    QTest::addRow("cleared") << true << false;
    QTest::addRow("ticked") << false << true;
}

void TstInformationDialogs::tipsCheckBoxSetsTheSetting()
{
    QFETCH(bool, before);
    QFETCH(bool, ticked);
    App().Settings.ShowTips = before;
    // The draw is fixed at 3 only so the dialog opens on a known tip; this test does not check it.
    TfrmTips tips(nullptr, [](int) { return 3; });
    QCOMPARE(tips.chkShowTips->isChecked(), before);
    tips.chkShowTips->setChecked(ticked);
    TestSupport::onNextModal([](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnExit")), Qt::LeftButton);
    });
    tips.exec();
    QCOMPARE(App().Settings.ShowTips, ticked);
}

void TstInformationDialogs::aboutBox()
{
    RecordingMessageService messages;
    // Records the mailto and https URLs the buttons open, in the order they are opened.
    OpenedUrls opened({QStringLiteral("mailto"), QStringLiteral("https")});
    TAboutBox about;
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("About Purvexa"));
    QCOMPARE(about.lblVersion->text(), QStringLiteral("Version 4.0.0"));
    QCOMPARE(about.lblBuild->text(), QStringLiteral("Build 0197"));
    QCOMPARE(about.lblName->text(), QStringLiteral("Anna Lind"));
    QCOMPARE(about.lblCompany->text(), QStringLiteral("Lind & Co"));

    QString notices;
    TestSupport::onNextModal([&notices](QDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("TfrmCopyright"));
        notices = d->findChild<QPlainTextEdit *>(QStringLiteral("memoCopyright"))->toPlainText();
        QVERIFY(d->findChild<QPlainTextEdit *>(QStringLiteral("memoCopyright"))->isReadOnly());
        d->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    QTest::mouseClick(about.btnCopyrightNotices, Qt::LeftButton);
    QVERIFY(notices.contains(QStringLiteral("LGPL-3.0")));

    // The Email and Support buttons both open a mailto link to the support address, and Web Site
    // opens the https page. No message box may appear at any point.
    QTest::mouseClick(about.btnEmail, Qt::LeftButton);
    QTest::mouseClick(about.btnSupport, Qt::LeftButton);
    QTest::mouseClick(about.btnWebSite, Qt::LeftButton);
    QCOMPARE(opened.encoded(), (QStringList{QStringLiteral("mailto:help@purvexa.example"),
                                            QStringLiteral("mailto:help@purvexa.example"),
                                            QStringLiteral("https://www.purvexa.example/")}));
    QVERIFY(messages.texts().isEmpty());
}

QTEST_MAIN(TstInformationDialogs)
#include "tst_informationdialogs.moc"
