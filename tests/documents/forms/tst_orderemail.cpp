// The order e-mail window against a real local SMTP server: what arrives, in
// which order, what is logged and noted, the attached-file limits, a refused
// log-in that leaves the window open, the stage's mail in the chosen language
// and the chart pictures that are private and gone with the window.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/language.h"
#include "core/translation.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/forms/orderemail.h"
#include "documents/mail/mailaccounts.h"
#include "documents/mail/ordermail.h"
#include "orders/orderpdf.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "support/forms/autoclosemessages.h"
#include "support/fakepdfwriter.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsmtpserver.h"
#include "support/testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

const QString User = QStringLiteral("buyer@example.test");
const QString Password = QStringLiteral("right-password");

// Runs the query on the orders database and returns its first column as strings, one per row. A
// query that fails to execute gives an empty list, not a failure. A count read through
// value(0).toInt() then becomes 0, so a before-and-after comparison only means something if the
// query succeeds.
QStringList column(const QString &sql)
{
    QStringList out;
    QSqlQuery q(TdmOrders::dbKavelund());
    q.exec(sql);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

} // namespace

// Each test gets a fresh data folder, sample database, order and stage from init. The certificate
// made in initTestCase lasts the whole run, because every STARTTLS server is started with it.
class TstOrderEmail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sendsPartsInOrderAndLogs();
    void attachedFileLimits();
    void unsentMailKeepsWindowOpen_data();
    void unsentMailKeepsWindowOpen();
    void addressWithLineBreakIsRefused();
    void stageMailInTheChosenLanguage();
    void chartPicturesArePrivateAndRemoved();
    void returnSendsAndRefreshesInTheAdditionalText();

private:
    void pointAccountAt(int port, bool authenticate, const QString &password);
    std::unique_ptr<TfrmEmailDisplay> openWindow();

    // Holds the certificate the STARTTLS test servers present. It is kept for the whole run
    // because MailCaFile points into it.
    QTemporaryDir certs_;
    // Recreated for each test and used as both the settings folder and the data folder. It holds
    // the template, the logo, the chart picture and the files that get attached.
    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<TestDb::TempDatabase> db_;
    // The order each window is opened on. Tests change its address or sales contact before calling
    // openWindow.
    std::unique_ptr<TOrder> order_;
    // Its title and e-mail text become the subject suffix and the body of every window that
    // openWindow prepares.
    std::unique_ptr<TGraphicalState> stage_;
    // Collects the path of each PDF the window has written. init clears the list so that counts
    // apply to one test only.
    FakePdfWriter pdfs_;
};

void TstOrderEmail::initTestCase()
{
    // The client is told to trust this certificate through MailCaFile, so the STARTTLS handshake
    // with the local server can succeed.
    QVERIFY(MakeTestCertificate(certs_.path()));
    MailCaFile() = certs_.filePath("cert.pem");
    // The order document as a PDF: a stand-in writer of a whole file.
    pdfs_.writeStandIns();
}

void TstOrderEmail::init()
{
    data_ = std::make_unique<QTemporaryDir>();
    TestSupport::useFolders(data_->path(), data_->path());
    // Templates/images must exist before the logo is saved into it, since saving a picture does
    // not create folders.
    QDir(data_->path()).mkpath("Templates/images");
    TestSupport::writeFile(data_->filePath("Templates/PODefault.html"),
                           "<html><body><img src=\"[COMPANY_LOGO]\"><p>[BODY_TEXT]</p><p>[EMAIL_COMMENTS]</p>"
                           "[PLAIN_TEXT_START]Order [PURCHASE_ORDER_NO][PLAIN_TEXT_END]</body></html>\r\n");
    // One small picture is saved twice: once as the template's logo and once as an older chart
    // picture. chartPicturesArePrivateAndRemoved expects that chart picture to be replaced.
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(data_->filePath("Templates/images/BlankLogo.jpg"), "JPG"));
    QVERIFY(logo.save(data_->filePath("chart-saved.jpg"), "JPG"));
    // The database is made after the folders, and is released before them in cleanup.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // The clock is fixed so that dates in file names, subjects and logged rows are the same on
    // every run.
    Clock::setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));

    order_ = std::make_unique<TOrder>();
    order_->OrderID = 1;
    order_->SupplierID = 1;
    order_->PurchaseOrderNo = QStringLiteral("PO-1001");
    order_->CompanyName = QStringLiteral("Acme <Tools>");
    order_->EmailAddress = QStringLiteral("sales@supplier.test");
    order_->OrderCreationDate = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    stage_ = std::make_unique<TGraphicalState>(nullptr);
    stage_->StageTitle = QStringLiteral("Order Placed");
    stage_->EmailText = QStringLiteral("Please confirm.");
    // Without this, the PDF counts in sendsPartsInOrderAndLogs and unsentMailKeepsWindowOpen would
    // include files from earlier tests.
    pdfs_.paths.clear();
}

void TstOrderEmail::cleanup()
{
    // The database goes first and its folder afterwards, the reverse of the order init made them
    // in.
    db_.reset();
    data_.reset();
}

void TstOrderEmail::pointAccountAt(int port, bool authenticate, const QString &password)
{
    TEmailAccountSettings &a = App().Settings.EmailAccounts[0];
    a.AccountName = QStringLiteral("Office");
    a.SMTPServer = QStringLiteral("127.0.0.1");
    a.SMTPPort = port;
    a.YourEmail = User;
    a.UserName = QStringLiteral("Buyer");
    a.SMTPAuthenticate = authenticate;
    a.SMTPAuthenticateUsername = User;
    a.SMTPAuthenticatePassword = password;
    CurrentEmailAccounts().SelectEmailAccount(1, true);
}

// The window is built on the current order, settings, database and PDF writer, prepared for the
// stage and shown. The caller owns it, and resetting the pointer destroys the window, which
// chartPicturesArePrivateAndRemoved relies on.
std::unique_ptr<TfrmEmailDisplay> TstOrderEmail::openWindow()
{
    auto window = std::make_unique<TfrmEmailDisplay>(*order_, App().Settings, TdmOrders::dbKavelund(), pdfs_);
    window->PrepareOrderEmail(stage_->StageTitle, *stage_, true);
    window->show();
    return window;
}

void TstOrderEmail::sendsPartsInOrderAndLogs()
{
    // This server only accepts User with Password after STARTTLS, so the account below must
    // authenticate with the same pair.
    TestSmtpServer smtp(QStringLiteral("starttls"), certs_.path(), User, Password);
    QVERIFY(smtp.port() > 0);
    pointAccountAt(smtp.port(), true, Password);
    RecordingMessageService messages;
    // The success notice is read from shown, the messages that are displayed and closed, not from
    // the recording service.
    TestSupport::AutoCloseMessages shown;
    TestSupport::writeFile(data_->filePath("a.pdf"), "first file");
    TestSupport::writeFile(data_->filePath("b.txt"), "second file");

    auto window = openWindow();
    // The subject is the purchase-order label, the order number and the stage title, joined as
    // shown.
    QCOMPARE(window->txtEmailSubject->text(), App().Settings.EmailPurchaseOrderLabel + " PO-1001 - Order Placed");
    QCOMPARE(window->txtEmailTo->text(), QStringLiteral("sales@supplier.test"));
    // Ticking the chart adds chart-saved.jpg as the second picture, after the logo.
    window->elcb_IncludeProcessChart->setChecked(true);
    window->attachments->attach(data_->filePath("a.pdf"));
    window->attachments->attach(data_->filePath("b.txt"));
    // The ampersand goes into the additional comments. The logged Body below still holds only the
    // stage's text.
    window->memAdditionalComments->setText(QStringLiteral("Tom & Jerry"));
    QTest::mouseClick(window->elbtnSendEmail, Qt::LeftButton);
    QCOMPARE(window->result(), 6);
    QVERIFY(shown.texts().contains(QStringLiteral("The Purchase Order Email has been sent.")));

    const QJsonObject mail = smtp.mail(1);
    QVERIFY(!mail.isEmpty());
    // One send writes exactly one PDF. Its name starts with the order number and ends in "-1.pdf",
    // and the part between is not checked.
    QCOMPARE(pdfs_.paths.size(), 1);
    const QString pdfName = QFileInfo(pdfs_.paths.first()).fileName();
    QVERIFY(pdfName.startsWith("PO-1001-") && pdfName.endsWith("-1.pdf"));
    // Plain text comes first inside multipart/alternative, as the standard
    // wants; then the HTML with its pictures, the PDF and the two files.
    QCOMPARE(TestSmtpServer::partTypes(mail).mid(0, 4),
             (QStringList{"text/plain", "text/html", "image/jpeg", "image/jpeg"}));
    // The names are checked from the third part on, because the text and HTML parts carry no file
    // name.
    QCOMPARE(TestSmtpServer::partNames(mail).mid(2),
             (QStringList{"BlankLogo.jpg", "chart-saved.jpg", pdfName, "a.pdf", "b.txt"}));
    // The PDF for the mail does not outlive the send.
    QVERIFY(!QFileInfo::exists(pdfs_.paths.first()));
    // Not only the PDF but the folder it was written in is gone.
    QVERIFY(!QDir(QFileInfo(pdfs_.paths.first()).path()).exists());

    // The logged attachment list is comma-joined in sending order: the order's PDF, then the files
    // in the order they were attached.
    QCOMPARE(column("select FileAttachments from EmailStore where OrderID = 1 and Title like 'Purchase Order:%'"),
             QStringList{pdfName + ",a.pdf,b.txt"});
    QCOMPARE(column("select Body from EmailStore where OrderID = 1 and Title like 'Purchase Order:%'"),
             QStringList{"Please confirm."});
    // One completed task per attached file, ordered by TaskID, which gives 3 here. Only the first,
    // the PDF, and the last, b.txt, are checked by name.
    const QStringList memos = column("select TaskShort from Tasks where OrderID = 1 and TaskShort like "
                                     "'File Attachment - %' and Completed <> 0 order by TaskID");
    QCOMPARE(memos.size(), 3);
    QVERIFY(memos.at(0).endsWith(" - " + pdfName));
    QVERIFY(memos.at(2).endsWith(" - b.txt"));
}

void TstOrderEmail::attachedFileLimits()
{
    RecordingMessageService messages;
    QTemporaryDir other;
    // Four files, so that a fourth choice can meet the limit of three that is reached below.
    for (const char *name : {"one.txt", "two.txt", "three.txt", "four.txt"})
        TestSupport::writeFile(data_->filePath(name), "x");
    // Same name as one.txt in the data folder but in another folder. Duplicates are judged by file
    // name, so this one is refused.
    TestSupport::writeFile(other.filePath("one.txt"), "y");
    auto window = openWindow();
    MailAttachmentList &list = *window->attachments;

    // Remove on an empty list only gives a message.
    QTest::mouseClick(list.btnRemoveAttachedFile, Qt::LeftButton);
    QCOMPARE(messages.texts().last(), QStringLiteral("There are no attached files to remove."));
    list.attach(data_->filePath("one.txt"));
    list.attach(other.filePath("one.txt"));
    QCOMPARE(messages.texts().last(), QStringLiteral("A file with the same name has already been attached."));
    // The chooser is replaced so that the Add button picks two.txt without opening a dialog.
    list.chooseFile = [&](QWidget *) { return data_->filePath("two.txt"); };
    QTest::mouseClick(list.btnAddAttachedFile, Qt::LeftButton);
    list.attach(data_->filePath("three.txt"));
    // one.txt, two.txt and three.txt: the refused duplicate was not added.
    QCOMPARE(list.paths().size(), 3);
    bool asked = false;
    list.chooseFile = [&](QWidget *) {
        asked = true;
        return data_->filePath("four.txt");
    };
    // With three files attached, Add stops before calling the chooser, so asked stays false.
    QTest::mouseClick(list.btnAddAttachedFile, Qt::LeftButton);
    QVERIFY(!asked);
    QCOMPARE(messages.texts().last(),
             QStringLiteral("You have already attached the maximum number of files.  Please remove an attached file first."));
    // Both the selection and the current row are cleared, so Remove has no row to act on.
    list.lstAttachedFiles->clearSelection();
    list.lstAttachedFiles->setCurrentRow(-1);
    QTest::mouseClick(list.btnRemoveAttachedFile, Qt::LeftButton);
    QCOMPARE(messages.texts().last(), QStringLiteral("Please select an attached file to remove."));
    // Row 1 is two.txt, so removing it leaves one.txt and three.txt. Both the paths and the list
    // widget must drop it.
    list.lstAttachedFiles->setCurrentRow(1);
    QTest::mouseClick(list.btnRemoveAttachedFile, Qt::LeftButton);
    QCOMPARE(list.paths(), (QStringList{data_->filePath("one.txt"), data_->filePath("three.txt")}));
    QCOMPARE(list.lstAttachedFiles->count(), 2);
}

void TstOrderEmail::unsentMailKeepsWindowOpen_data()
{
    QTest::addColumn<QString>("mode");
    // Bytes of a file attached to the mail (0: none): with the document and
    // the logo, 8'600 make a mail of 20 KB, 486'500 one of 674 KB.
    QTest::addColumn<int>("attached");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message");
    // Languages are handed to ApplyLanguageChoice by number, and stageMailInTheChosenLanguage uses
    // 7 for French as well.
    const int english = LanguageEnglish, french = 7, german = 8;
    const QString unconfirmed = "The SMTP Server did not confirm that it took the email.  It is not known whether the "
                                "whole email reached the server, so it may or may not have been delivered: please "
                                "check with the recipient before you send it again.";
    const QString send = "Error occurred while Emailing Data File.  Please check your Email options and ensure that "
                         "your Server details are still correct.\r\rPlease also ensure that you do not have any "
                         "Firewall software (e.g. Windows Firewall, Zone Alarm) that is blocking the sending of email.";
    // The only case with a log-in. The expected text comes from SmtpFailureMessage for the
    // authenticate step, so it follows whatever that function returns.
    QTest::addRow("refused log-in") << "starttls" << 0 << english
                                    << SmtpFailureMessage(Mailer::OrderEmail, SmtpStep::Authenticate);
    // The server has the order, but never said so: it is not logged as sent.
    QTest::addRow("answer a byte every 0.5 s") << "slow-answer" << 0 << english << unconfirmed;
    // 8'600 bytes plus the document and the logo make a mail of 20 KB, per the column's note.
    QTest::addRow("whole mail read, then silent") << "stall-after-data" << 8'600 << english << unconfirmed;
    QTest::addRow("whole mail read, then silent, in French")
        << "stall-after-data" << 8'600 << french
        << QStringLiteral("Le serveur SMTP n'a pas confirmé avoir accepté l'e-mail.  On ne sait pas si l'e-mail "
                          "complet a atteint le serveur ; il a donc pu être remis ou non : veuillez vérifier auprès du "
                          "destinataire avant de l'envoyer à nouveau.");
    // The server reads 4096 bytes and then stops reading. The client may have written all of it,
    // so delivery is unknown, as in the stalls.
    QTest::addRow("4 KB of 20 KB read, then silent") << "stop-reading" << 8'600 << english << unconfirmed;
    // The server's answer to the end of the mail, a lasting refusal or a
    // temporary one, is shown with its words.
    const QString refused = "\r\rThe SMTP Server refused the email, so it was not sent.  The server's answer was: ";
    QTest::addRow("mail refused (554)")
        << "refuse-mail" << 0 << english << send + refused + "554 5.7.1 Message rejected as spam";
    QTest::addRow("server going down (421), then closed")
        << "shutdown-at-end" << 8'600 << english << send + refused + "421 4.3.2 Service shutting down";
    QTest::addRow("server going down (421), in German")
        << "shutdown-at-end" << 0 << german
        << QStringLiteral("Beim Senden der Datendatei per E-Mail ist ein Fehler aufgetreten.  Bitte prüfen Sie Ihre "
                          "E-Mail-Optionen und stellen Sie sicher, dass Ihre Serverangaben noch stimmen.\r\rBitte "
                          "stellen Sie außerdem sicher, dass keine Firewall-Software (z. B. Windows-Firewall, "
                          "ZoneAlarm) das Senden von E-Mails blockiert.\r\rDer SMTP-Server hat die E-Mail abgelehnt, "
                          "daher wurde sie nicht gesendet.  Die Antwort des Servers war: 421 4.3.2 Service shutting "
                          "down");
    QTest::addRow("server going down (421), in French")
        << "shutdown-at-end" << 0 << french
        << QStringLiteral("Une erreur s'est produite lors de l'envoi du fichier de données par e-mail.  Veuillez "
                          "vérifier vos options de messagerie et vous assurer que les informations de votre serveur "
                          "sont toujours correctes.\r\rVeuillez également vous assurer qu'aucun pare-feu (par ex. "
                          "Pare-feu Windows, Zone Alarm) ne bloque l'envoi des e-mails.\r\rLe serveur SMTP a refusé "
                          "l'e-mail, il n'a donc pas été envoyé.  La réponse du serveur était : 421 4.3.2 Service "
                          "shutting down");
    // Broken off before the server answered the end of the mail: not sent,
    // however much of it the system had taken to send.
    QTest::addRow("4 KB of 20 KB read, then closed") << "close-mid-mail" << 8'600 << english << send;
    QTest::addRow("4 KB of 20 KB read, then reset") << "reset-mid-mail" << 8'600 << english << send;
    // With a 674 KB mail the server still breaks off after 4096 bytes. The expected message is the
    // same as for 20 KB.
    QTest::addRow("4 KB of 674 KB read, then closed") << "close-mid-mail" << 486'500 << english << send;
    QTest::addRow("4 KB of 674 KB read, then reset") << "reset-mid-mail" << 486'500 << english << send;
    QTest::addRow("whole mail read, closed unanswered") << "close-after-data" << 8'600 << english << send;
    QTest::addRow("whole mail read, reset unanswered") << "reset-after-data" << 8'600 << english << send;
    // A connection closed after the whole mail has no server answer to quote, so the German text
    // ends with the firewall hint.
    QTest::addRow("whole mail read, closed unanswered, in German")
        << "close-after-data" << 8'600 << german
        << QStringLiteral("Beim Senden der Datendatei per E-Mail ist ein Fehler aufgetreten.  Bitte prüfen Sie Ihre "
                          "E-Mail-Optionen und stellen Sie sicher, dass Ihre Serverangaben noch stimmen.\r\rBitte "
                          "stellen Sie außerdem sicher, dass keine Firewall-Software (z. B. Windows-Firewall, "
                          "ZoneAlarm) das Senden von E-Mails blockiert.");
}

void TstOrderEmail::unsentMailKeepsWindowOpen()
{
    QFETCH(QString, mode);
    QFETCH(int, attached);
    QFETCH(int, language);
    QFETCH(QString, message);
    // The whole settings are copied here and put back by the guard, which also runs when a QVERIFY
    // returns early. English is applied again first.
    const TSettings saved = App().Settings;
    const auto restoreLanguage = qScopeGuard([&saved] {
        ApplyLanguageChoice(LanguageEnglish);
        App().Settings = saved;
    });
    ApplyLanguageChoice(language);
    // Only STARTTLS gets a certificate and authentication. The other modes take the empty folder
    // and never receive the wrong password.
    const bool tls = mode == QLatin1String("starttls");
    TestSmtpServer smtp(mode, tls ? certs_.path() : QString(), User, Password);
    QVERIFY(smtp.port() > 0);
    // The wrong password is what makes the STARTTLS server refuse the log-in in the "refused
    // log-in" row.
    pointAccountAt(smtp.port(), tls, QStringLiteral("wrong-password"));
    // A 3-second wait bounds the silent and slow modes, so each row ends with the unconfirmed or
    // sent-error message.
    App().Settings.SMTPAnswerTimeout = 3;
    // This guard is declared later, so it runs before the settings guard, which then restores the
    // saved copy anyway.
    const auto restore = qScopeGuard([] { App().Settings.SMTPAnswerTimeout = TSettings().SMTPAnswerTimeout; });
    RecordingMessageService messages;
    // Rows already in EmailStore and Tasks from the sample database are counted before, so the
    // test checks for no change rather than for empty tables.
    const int before = column("select count(*) from EmailStore").value(0).toInt();
    const QStringList memos = column("select count(*) from Tasks");

    auto window = openWindow();
    // The file is written with the row's byte count and attached after the window is open. With a
    // count of 0 nothing is attached.
    if (attached > 0) {
        TestSupport::writeFile(data_->filePath("delivery-notes.bin"), QByteArray(attached, 'd'));
        window->attachments->attach(data_->filePath("delivery-notes.bin"));
    }
    QTest::mouseClick(window->elbtnSendEmail, Qt::LeftButton);
    QVERIFY(window->isVisible());
    QVERIFY(window->elbtnCancelEmail->isEnabled());
    QCOMPARE(messages.texts(), QStringList{message});
    // Of these modes, the server records mail 1 only in slow-answer, even where it read the whole
    // mail.
    QCOMPARE(!smtp.mail(1).isEmpty(), mode == QLatin1String("slow-answer"));
    if (mode.endsWith(QLatin1String("mid-mail")))
        QVERIFY2(smtp.commands().endsWith(QStringLiteral("DATA broken off after 4096 bytes")),
                 qPrintable(smtp.commands().join(u'|')));
    if (mode == QLatin1String("stop-reading"))
        QVERIFY2(smtp.commands().endsWith(QStringLiteral("DATA reading stopped after 4096 bytes")),
                 qPrintable(smtp.commands().join(u'|')));
    // Whatever the failure, no e-mail row and no task is added.
    QCOMPARE(column("select count(*) from EmailStore").value(0).toInt(), before);
    QCOMPARE(column("select count(*) from Tasks"), memos);
    // The PDF made for the failed attempt is gone as well.
    QCOMPARE(pdfs_.paths.size(), 1);
    QVERIFY(!QFileInfo::exists(pdfs_.paths.first()));
    QTest::mouseClick(window->elbtnCancelEmail, Qt::LeftButton);
    // Cancel leaves the window with result code 7, as in addressWithLineBreakIsRefused.
    QCOMPARE(window->result(), 7);
}

void TstOrderEmail::addressWithLineBreakIsRefused()
{
    TestSmtpServer smtp(QStringLiteral("starttls"), certs_.path(), User, Password);
    QVERIFY(smtp.port() > 0);
    pointAccountAt(smtp.port(), true, Password);
    // A CR LF followed by a header line is placed inside the supplier's address.
    order_->EmailAddress = QStringLiteral("sales@supplier.test\r\nBcc: spy@evil.test");
    RecordingMessageService messages;

    auto window = openWindow();
    QTest::mouseClick(window->elbtnSendEmail, Qt::LeftButton);
    // The message shows the CR LF as a single space between the address and "Bcc:".
    QCOMPARE(messages.texts(), QStringList{"The Email address \"sales@supplier.test Bcc: spy@evil.test\" contains a "
                                           "line break.  Please correct the address and try again."});
    // Refused before the document was made or the server reached.
    QVERIFY(pdfs_.paths.isEmpty());
    // No command reached the server, not even the greeting exchange.
    QVERIFY(smtp.commands().isEmpty());
    QVERIFY(smtp.mail(1).isEmpty());
    QVERIFY(window->isVisible());
    QTest::mouseClick(window->elbtnCancelEmail, Qt::LeftButton);
    QCOMPARE(window->result(), 7);
}

void TstOrderEmail::stageMailInTheChosenLanguage()
{
    const TSettings saved = App().Settings;
    const auto restore = qScopeGuard([&saved] {
        ApplyLanguageChoice(LanguageEnglish);
        App().Settings = saved;
    });
    // French is chosen after the stage was filled in English in init, and before the window is
    // opened.
    ApplyLanguageChoice(7); // French
    // A chart made before the language was chosen holds the built-in stage
    // in English.
    stage_->StageTitle = QStringLiteral("Order Placed");
    // The stage's English text, with placeholders, matching the built-in stage text the window
    // translates.
    stage_->EmailText = QStringLiteral("[SALES_CONTACT]\r\n\r\nPlease accept our order, [PURCHASE_ORDER_NO].  The order is "
                                       "attached.  Please acknowledge receipt of this order, also confirming the "
                                       "dispatch date.\r\n\r\nThanks.");
    order_->SalesContact = QStringLiteral("Claire Dubois");
    auto window = openWindow();
    // Both the purchase-order label and the built-in stage title come out in French.
    QCOMPARE(window->txtEmailSubject->text(), QStringLiteral("Bon de commande : PO-1001 - Commande passée"));
    const QString preview = window->WebBrowser1->toPlainText();
    QVERIFY2(preview.contains(QStringLiteral("Claire Dubois")), qPrintable(preview));
    // The French text replaces the English one, with the order number filled in.
    QVERIFY2(preview.contains(QStringLiteral("Veuillez accepter notre commande PO-1001, jointe à ce message.")),
             qPrintable(preview));
    QVERIFY(!preview.contains(QStringLiteral("Please accept")));

    // A text of the user's own goes as it was typed.
    stage_->StageTitle = QStringLiteral("Sent to the workshop");
    stage_->EmailText = QStringLiteral("Please accept our order, [PURCHASE_ORDER_NO].");
    // Assigning destroys the first window before the second is used.
    window = openWindow();
    QCOMPARE(window->txtEmailSubject->text(), QStringLiteral("Bon de commande : PO-1001 - Sent to the workshop"));
    QVERIFY(window->WebBrowser1->toPlainText().contains(QStringLiteral("Please accept our order, PO-1001.")));
}

void TstOrderEmail::chartPicturesArePrivateAndRemoved()
{
    // An older picture of the data folder, readable by all, is replaced.
    QCOMPARE(TestSupport::fileMode(data_->filePath("chart-saved.jpg")) & 0044, 0044);
    // Default stages give the order a chart to draw into the data folder when the window opens.
    order_->ProgressChart().LoadDefaultStages(QString(), false);
    auto window = openWindow();
    // Both chart files are written with mode 0600, read and write for the owner only. This
    // replaces the readable older JPEG checked above.
    for (const char *name : {"chart-saved.bmp", "chart-saved.jpg"})
        QCOMPARE(TestSupport::fileMode(data_->filePath(name)), 0600);
    // The new chart, 225 pixels wide, has replaced the 8-pixel logo copy saved in init.
    QCOMPARE(QImage(data_->filePath("chart-saved.jpg")).width(), 225);
    // Destroying the window deletes both chart files.
    window.reset();
    for (const char *name : {"chart-saved.bmp", "chart-saved.jpg"})
        QVERIFY2(!QFileInfo::exists(data_->filePath(name)), name);
}

void TstOrderEmail::returnSendsAndRefreshesInTheAdditionalText()
{
    // Nothing is sent: the To field is emptied, so a send stops at its check.
    pointAccountAt(1, false, QString());
    // Port 1 and no log-in: no send in this test gets past the empty To check, so the server is
    // never tried.
    RecordingMessageService messages;
    auto window = openWindow();
    int previews = 0;
    // Counts calls to the order preview instead of opening it.
    window->previewOrder = [&previews] { ++previews; };
    window->txtEmailTo->clear();
    // Return in the additional text refreshes the preview and sends nothing.
    QTest::keyClicks(window->memAdditionalComments, QStringLiteral("Urgent"));
    // Typing in the additional text enables the refresh button. Return refreshes, which disables
    // it again, and shows no message.
    QVERIFY(window->btnUpdatePreview->isEnabled());
    QTest::keyClick(window->memAdditionalComments, Qt::Key_Return);
    QVERIFY(!window->btnUpdatePreview->isEnabled());
    QCOMPARE(messages.texts(), QStringList());
    // Return in any other field is Send, never the order's preview.
    for (QWidget *field : {static_cast<QWidget *>(window->txtEmailSubject), static_cast<QWidget *>(window->chkZipPDFAttachment)})
        QTest::keyClick(field, Qt::Key_Return);
    // One message per field, both from the To check. This shows Return acted as Send in the
    // subject and in the checkbox.
    QCOMPARE(messages.texts(), QStringList(2, QStringLiteral("You must enter a To: Email address before sending an Email.")));
    // None of the Return presses opened the order's preview.
    QCOMPARE(previews, 0);
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TstOrderEmail)
#include "tst_orderemail.moc"
