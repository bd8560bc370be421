// The first-run wizard driven as a new user does: the name and company that
// must both be given (by "Next >>" and "Skip >>" alike) and the question
// before they are kept, each page's values reaching the settings, the tax
// decimal places shown and stored, the mail values offered from the settings
// or another mail program's account, the port that must be a usable whole
// number, Enter moving along each page, the imports run from pages 4 and 5,
// and the question before the wizard is closed unfinished.

#include "core/appglobals.h"
#include "core/helpbook.h"
#include "core/settings.h"
#include "core/translation.h"
#include "exchange/forms/actimport.h"
#include "exchange/forms/startupwizard.h"
#include "platform/messageservice.h"
#include "support/fakecontactmanager.h"
#include "support/forms/modaldriver.h"
#include "support/forms/typednumber.h"
#include "support/recordingmessageservice.h"
#include "support/spokenlanguage.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The texts the wizard must show, word for word. Tests compare them with what the recording
// message service collected, so a change of wording in the wizard must be made here too.
const QString DetailsMissing = QStringLiteral("You must enter a Name and Company to continue.");
// Asked with Yes and No once both name and company are given. The "\r\n\r\n" breaks are part of
// the compared text.
const QString DetailsFinal = QStringLiteral(
    "Please note that the Name and Company settings are final and that you will not be able to change your settings "
    "after this point.\r\n\r\nDo you wish to continue?");
// Asked when the wizard is closed, by Escape or the close box, before the last page.
const QString CloseQuestion = QStringLiteral(
    "Closing the Startup Wizard before it is complete will cause problems with Purvexa and may stop it from "
    "running.  Do you wish to close the Startup Wizard?");
// Shown when the SMTP Port text is refused, as in the rejected rows of portMustBeUsable_data.
const QString PortInvalid = QStringLiteral(
    "Please enter the SMTP Port as a whole number from 1 to 65535.  Most mail servers use port 25, 587 or 465.");

// The test's contact manager handed to the wizard, which owns what it is given.
class SharedContactManager : public ContactManager
{
public:
    // Keeps only a reference, so the FakeContactManager in act_ must outlive every wizard. Each
    // test's wizard is a local destroyed before cleanup() resets act_.
    explicit SharedContactManager(FakeContactManager &fake) : fake_(fake) {}
    // Each create call forwards to the shared fake, so the wizard deletes only this wrapper and
    // never the fake itself.
    std::unique_ptr<ActDatabase> createDatabase() override { return fake_.createDatabase(); }
    std::unique_ptr<ActAuxCommands> createAuxCommands() override { return fake_.createAuxCommands(); }
    std::unique_ptr<ActApplication> createApplication() override { return fake_.createApplication(); }

private:
    // Not owned; it lives as long as act_ in the test.
    FakeContactManager &fake_;
};

// The one account handed to the wizard as found in another mail program. Its port 2525 differs
// from 25, 465 and 587, so a shown "2525" can only have come from this account.
TEmailAccount officeAccount()
{
    TEmailAccount a;
    a.AccountName = QStringLiteral("Office");
    a.SenderAddress = QStringLiteral("found@mail.example");
    a.SmtpServer = QStringLiteral("smtp.found.example");
    a.SmtpPort = 2525;
    return a;
}

} // namespace

// Each slot runs between init() and cleanup() with fresh settings, database, message recorder and
// fake contact manager. The _data slots supply the rows for the slot of the same name.
class TstStartupWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTheFirstPage();
    void nameAndCompanyAreNeeded_data();
    void nameAndCompanyAreNeeded();
    void declinedQuestionKeepsTheFirstPage();
    void everyPageReachesTheSettings();
    void taxDecimalPlaces_data();
    void taxDecimalPlaces();
    void taxRateOfTheChosenLanguage_data();
    void taxRateOfTheChosenLanguage();
    void typedTaxRateOutsideItsRangeIsRefused_data();
    void typedTaxRateOutsideItsRangeIsRefused();
    void taxRatesFromZeroToAHundredAreTaken_data();
    void taxRatesFromZeroToAHundredAreTaken();
    void mailValuesOffered_data();
    void mailValuesOffered();
    void portMustBeUsable_data();
    void portMustBeUsable();
    void enterMovesAlongEachPage_data();
    void enterMovesAlongEachPage();
    void supplierImports_data();
    void supplierImports();
    void productImportThenTheMailPage();
    void closingUnfinishedAsksFirst_data();
    void closingUnfinishedAsksFirst();
    void finishClosesWithoutAsking();

private:
    // Builds the wizard over settings_, the given accounts and a factory. The factory reads
    // actInstalled_ each time it is called, not when the wizard is made, and returns nullptr to
    // mean no contact manager is installed.
    std::unique_ptr<TfrmStartupWizard> makeWizard(const QList<TEmailAccount> &accounts = {});
    // Shows the wizard and goes on with "Next >>" to page (the first page
    // with the name and company given).
    void goTo(TfrmStartupWizard &w, TfrmStartupWizard::Page page);
    // Returns the object name of the focused widget, then one more name after each Return press,
    // so presses + 1 names in all. On the details page, one press gives {"edtMyName",
    // "edtMyCompany"}. An empty name is recorded when nothing has focus.
    QStringList focusWalk(TfrmStartupWizard &w, int presses);

    // The settings object the wizard writes into. Tests read it after a click to see what each
    // page stored.
    TSettings settings_;
    // A fresh sample database for each test. init() fails and the test is skipped if it is not
    // ready.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records every message the wizard shows and hands out the answers queued in answers, in
    // order.
    std::unique_ptr<RecordingMessageService> messages_;
    // Shared by every SharedContactManager the factory makes.
    std::unique_ptr<FakeContactManager> act_;
    // When false, the factory returns nullptr, which makes the wizard report the contact manager
    // as not installed.
    bool actInstalled_ = true;
    // Supplies the file path given to the import dialog in supplierImports.
    QTemporaryDir files_;
};

// Resets the global App().Settings and ModalDepth as well as the test's own state, so changes made
// by one test cannot reach the next.
void TstStartupWizard::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    App().Settings = TSettings();
    App().ModalDepth = 0;
    settings_ = TSettings();
    messages_ = std::make_unique<RecordingMessageService>();
    act_ = std::make_unique<FakeContactManager>();
    actInstalled_ = true;
}

// Frees in reverse order of creation. The wizards are already gone by now, since each is local to
// its test.
void TstStartupWizard::cleanup()
{
    act_.reset();
    messages_.reset();
    db_.reset();
}

std::unique_ptr<TfrmStartupWizard> TstStartupWizard::makeWizard(const QList<TEmailAccount> &accounts)
{
    // Captures this, so a test can change actInstalled_ right up to the moment the wizard asks for
    // a contact manager.
    ContactManagerFactory factory = [this]() -> std::unique_ptr<ContactManager> {
        if (!actInstalled_)
            return nullptr;
        return std::make_unique<SharedContactManager>(*act_);
    };
    return std::make_unique<TfrmStartupWizard>(settings_, accounts, factory);
}

// Each "Next >>" must change the page. On failure the QVERIFY2 message joins every recorded
// message text, showing which message held the page back. No answer is queued, so the details
// question gets the recorder's default reply, and that reply must let the page move. A failed
// QVERIFY returns only from this helper, yet it still fails the test.
void TstStartupWizard::goTo(TfrmStartupWizard &w, TfrmStartupWizard::Page page)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (w.page() == TfrmStartupWizard::YourDetails) {
        w.edtMyName->setText(QStringLiteral("Anna Berg"));
        w.edtMyCompany->setText(QStringLiteral("Birch Joinery"));
    }
    // Relies on the Page values rising in the order the pages are shown.
    while (w.page() < page) {
        const auto before = w.page();
        w.btnNext->click();
        QVERIFY2(w.page() != before, qPrintable(messages_->texts().join(" | ")));
    }
    // Cleared so that each test sees only the messages its own actions caused.
    messages_->messages.clear();
}

QStringList TstStartupWizard::focusWalk(TfrmStartupWizard &w, int presses)
{
    // The first entry is the field that has focus before any key is pressed.
    QStringList walked{QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
    for (int i = 0; i < presses; ++i) {
        // The key goes to whatever holds focus at that moment, so a page that moves focus to the
        // wrong field shows up as a wrong name in the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        walked << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    // The wizard is not used; focus is read from QApplication.
    Q_UNUSED(w);
    return walked;
}

// A Name already in the settings is offered in edtMyName. The window has no close button hint, and
// nothing is shown on opening.
void TstStartupWizard::opensOnTheFirstPage()
{
    settings_.Name = QStringLiteral("Kept Name");
    auto w = makeWizard();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->windowTitle(), QStringLiteral("Startup Wizard"));
    QCOMPARE(HelpPageFor(w->objectName()), QStringLiteral("options.html"));
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(w->page(), TfrmStartupWizard::YourDetails);
    QCOMPARE(w->lblTitle->text(), QStringLiteral("Startup Wizard:  Your Details"));
    QCOMPARE(w->lblStep->text(), QStringLiteral("Step 1 of 7"));
    QVERIFY(w->findChild<QLabel *>("lblSubtitle"));
    QCOMPARE(w->findChild<QLabel *>("lblSubtitle")->text(), QStringLiteral("Enter and review initial settings for Purvexa."));
    QCOMPARE(w->edtMyName->text(), QStringLiteral("Kept Name"));
    QCOMPARE(w->focusWidget(), w->edtMyName);
    QCOMPARE(w->edtMyName->maxLength(), 255);
    QCOMPARE(w->edtMyCompany->maxLength(), 255);
    QCOMPARE(w->btnNext->text(), QStringLiteral("Next >>"));
    QCOMPARE(w->btnSkip->text(), QStringLiteral("Skip >>"));
    QVERIFY(w->rbSuppliersLater->isChecked());
    QVERIFY(w->rbProductsLater->isChecked());
    // The limits of the other pages' inputs.
    for (QLineEdit *e : {w->edtAddress1, w->edtAddress2, w->edtAddress3})
        QCOMPARE(e->maxLength(), 28);
    for (QLineEdit *e : {w->edtCity, w->edtRegion, w->edtPostcode, w->edtCountry, w->edtTelephone, w->edtFax,
                         w->edtCompanyEmail, w->edtWeb})
        QCOMPARE(e->maxLength(), 35);
    QCOMPARE(w->edtTaxRate1Name->maxLength(), 50);
    QCOMPARE(w->spnTaxRate1->decimals(), 3);
    QCOMPARE(w->spnTaxRate1->minimum(), 0.0);
    QCOMPARE(w->edtEmailAddress->maxLength(), 55);
    QCOMPARE(w->edtSmtpServer->maxLength(), 255);
    QCOMPARE(w->edtSmtpPort->maxLength(), 255);
    // Three decimal-place choices. Only the first ("2") and the last ("4") are checked here;
    // everyPageReachesTheSettings shows a stored 3 selecting index 1.
    QCOMPARE(w->cboTaxDP->count(), 3);
    QCOMPARE(w->cboTaxDP->itemText(0), QStringLiteral("2"));
    QCOMPARE(w->cboTaxDP->itemText(2), QStringLiteral("4"));
    QVERIFY(messages_->messages.isEmpty());
    w->hide();
}

// Six rows, three for each button. The blanks-only row shows that text made only of spaces counts
// as missing.
void TstStartupWizard::nameAndCompanyAreNeeded_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("company");
    for (const char *button : {"btnNext", "btnSkip"}) {
        QTest::addRow("%s, no name", button) << button << "" << "Birch Joinery";
        QTest::addRow("%s, no company", button) << button << "Anna Berg" << "";
        QTest::addRow("%s, blanks only", button) << button << "  " << " ";
    }
}

// Neither button stores anything or leaves page 1 until both values are given.
void TstStartupWizard::nameAndCompanyAreNeeded()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, company);
    auto w = makeWizard();
    w->show();
    w->edtMyName->setText(name);
    w->edtMyCompany->setText(company);
    w->findChild<QPushButton *>(button)->click();
    // Exactly one message: when a value is missing, the DetailsFinal question is never asked.
    QCOMPARE(messages_->texts(), QStringList{DetailsMissing});
    QCOMPARE(w->page(), TfrmStartupWizard::YourDetails);
    QVERIFY(settings_.Name.isEmpty());
    QVERIFY(settings_.Company.isEmpty());
    w->hide();
}

void TstStartupWizard::declinedQuestionKeepsTheFirstPage()
{
    auto w = makeWizard();
    w->show();
    w->edtMyName->setText(QStringLiteral("Anna Berg"));
    w->edtMyCompany->setText(QStringLiteral("Birch Joinery"));
    // The queued answers are used in order. This one No answers only the first question; the later
    // click gets the recorder's default reply.
    messages_->answers = {mrNo};
    w->btnNext->click();
    QCOMPARE(messages_->texts(), QStringList{DetailsFinal});
    QCOMPARE(messages_->messages.constFirst().icon, int(IconQuestion));
    QCOMPARE(messages_->messages.constFirst().buttons, int(ButtonYes | ButtonNo));
    QCOMPARE(w->page(), TfrmStartupWizard::YourDetails);
    QVERIFY(settings_.Name.isEmpty());
    // Yes goes on and keeps them.
    w->btnSkip->click();
    QCOMPARE(w->page(), TfrmStartupWizard::CompanyDetails);
    QCOMPARE(settings_.Name, QStringLiteral("Anna Berg"));
    QCOMPARE(settings_.Company, QStringLiteral("Birch Joinery"));
    QCOMPARE(w->lblStep->text(), QStringLiteral("Step 2 of 7"));
    w->hide();
}

// Walks all seven pages with "Next >>" and "Skip >>". Values preset in settings_ must appear on
// their pages, and what is on each page must reach its setting before the next page shows.
void TstStartupWizard::everyPageReachesTheSettings()
{
    settings_.CompanyCity = QStringLiteral("Ghent");
    settings_.TaxRate1Name = QStringLiteral("VAT");
    settings_.TaxRate1 = 17.5;
    settings_.UseTaxRate1 = true;
    // A stored 3 is expected to select index 1, the middle of the three choices.
    settings_.TaxDP = 3;
    // EmailAccounts[0] is account 1, the one page 6 edits.
    settings_.EmailAccounts[0].SMTPServer = QStringLiteral("smtp.stored.example");
    auto w = makeWizard();
    w->show();
    w->edtMyName->setText(QStringLiteral("Anna Berg"));
    w->edtMyCompany->setText(QStringLiteral("Birch Joinery"));
    w->btnNext->click();

    // Page 2 shows what the settings hold; each edit reaches its setting.
    QCOMPARE(w->lblTitle->text(), QStringLiteral("Startup Wizard:  Your Company Details"));
    QCOMPARE(w->edtCity->text(), QStringLiteral("Ghent"));
    QCOMPARE(w->focusWidget(), w->edtAddress1);
    const QList<QLineEdit *> edits{w->edtAddress1, w->edtAddress2, w->edtAddress3, w->edtCity,
                                   w->edtRegion,   w->edtPostcode, w->edtCountry,  w->edtTelephone,
                                   w->edtFax,      w->edtCompanyEmail, w->edtWeb};
    // Distinct values "v1" to "v11" make a field wired to the wrong setting show up as a swapped
    // value in the comparison below.
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(QStringLiteral("v%1").arg(i + 1));
    w->btnNext->click();
    // A reference, so it sees every later write the wizard makes to settings_.
    const TSettings &s = settings_;
    QCOMPARE((QStringList{s.CompanyAddress1, s.CompanyAddress2, s.CompanyAddress3, s.CompanyCity, s.CompanyRegion,
                          s.CompanyPostcode, s.CompanyCountry, s.CompanyTel, s.CompanyFax, s.CompanyEmail,
                          s.CompanyWeb}),
             (QStringList{"v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11"}));

    // Page 3 likewise.
    QCOMPARE(w->lblTitle->text(), QStringLiteral("Startup Wizard:  Your Tax Details"));
    QVERIFY(w->chkUseTaxRate1->isChecked());
    QCOMPARE(w->edtTaxRate1Name->text(), QStringLiteral("VAT"));
    QCOMPARE(w->spnTaxRate1->value(), 17.5);
    QCOMPARE(w->cboTaxDP->currentIndex(), 1);
    QCOMPARE(w->focusWidget(), w->chkUseTaxRate1);
    w->chkUseTaxRate1->setChecked(false);
    w->edtTaxRate1Name->setText(QStringLiteral("GST"));
    // 12.125 uses all three decimals the box allows, so it is stored without rounding.
    w->spnTaxRate1->setValue(12.125);
    w->chkUseTaxRate2->setChecked(true);
    w->edtTaxRate2Name->setText(QStringLiteral("PST"));
    w->spnTaxRate2->setValue(7);
    w->chkCompoundTax->setChecked(true);
    // Index 2 is the choice "4", which becomes TaxDP 4.
    w->cboTaxDP->setCurrentIndex(2);
    w->btnNext->click();
    QVERIFY(!s.UseTaxRate1);
    QCOMPARE(s.TaxRate1Name, QStringLiteral("GST"));
    QCOMPARE(s.TaxRate1, 12.125);
    QVERIFY(s.UseTaxRate2);
    QCOMPARE(s.TaxRate2Name, QStringLiteral("PST"));
    QCOMPARE(s.TaxRate2, 7.0);
    QVERIFY(s.CompoundTax);
    QCOMPARE(s.TaxDP, 4);

    // Pages 4 and 5 left until later.
    QCOMPARE(w->lblTitle->text(), QStringLiteral("Startup Wizard:  Import Suppliers"));
    QCOMPARE(w->focusWidget(), w->rbSuppliersLater);
    // Pages 4 and 5 keep their default "later" options, so leaving each by Skip or Next runs no
    // import.
    w->btnSkip->click();
    QCOMPARE(w->lblTitle->text(), QStringLiteral("Startup Wizard:  Import Products"));
    QCOMPARE(w->focusWidget(), w->rbProductsLater);
    w->btnNext->click();

    // Page 6: account 1 sends as the user named on page 1.
    QCOMPARE(w->lblTitle->text(), QStringLiteral("Startup Wizard:  Email Server"));
    QCOMPARE(w->edtSmtpServer->text(), QStringLiteral("smtp.stored.example"));
    // The port was not preset, so the page shows "25".
    QCOMPARE(w->edtSmtpPort->text(), QStringLiteral("25"));
    QCOMPARE(w->focusWidget(), w->edtEmailAddress);
    w->edtEmailAddress->setText(QStringLiteral("anna@birch.example"));
    w->edtSmtpServer->setText(QStringLiteral("mail.birch.example"));
    w->edtSmtpPort->setText(QStringLiteral("587"));
    w->btnNext->click();
    const TEmailAccountSettings &account = s.EmailAccounts[0];
    QCOMPARE(account.YourEmail, QStringLiteral("anna@birch.example"));
    // The sender name is not a field on page 6; it comes from the name given on page 1.
    QCOMPARE(account.UserName, QStringLiteral("Anna Berg"));
    QCOMPARE(account.SMTPServer, QStringLiteral("mail.birch.example"));
    QCOMPARE(account.SMTPPort, 587);

    // Page 7 ends the wizard.
    QCOMPARE(w->lblTitle->text(), QStringLiteral("Startup Wizard:  Completion"));
    QCOMPARE(w->lblStep->text(), QStringLiteral("Step 7 of 7"));
    QCOMPARE(w->btnNext->text(), QStringLiteral("Finish"));
    QVERIFY(w->btnNext->isEnabled());
    QCOMPARE(w->focusWidget(), w->btnNext);
    QVERIFY(!w->btnSkip->isEnabled());
    // The details question is the only message over the whole walk.
    QCOMPARE(messages_->texts(), QStringList{DetailsFinal});
    QCOMPARE(s.Name, QStringLiteral("Anna Berg"));
    QCOMPARE(s.Company, QStringLiteral("Birch Joinery"));
    // Finish hides the wizard with result Accepted and marks it completed.
    w->btnNext->click();
    QVERIFY(w->wizardCompleted());
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Accepted));
}

// A stored TaxDP that is not one of the choices shows the first choice and is written back as 2.
// For example, a stored 1 selects index 0, and Next then stores 2.
void TstStartupWizard::taxDecimalPlaces_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shownChoice");
    QTest::addColumn<int>("storedAfter");
    QTest::addRow("4 shows the third choice") << 4 << 2 << 4;
    QTest::addRow("2 shows the first choice") << 2 << 0 << 2;
    QTest::addRow("1 shows the first choice and becomes 2") << 1 << 0 << 2;
    QTest::addRow("0 likewise") << 0 << 0 << 2;
}

void TstStartupWizard::taxDecimalPlaces()
{
    QFETCH(int, stored);
    QFETCH(int, shownChoice);
    QFETCH(int, storedAfter);
    settings_.TaxDP = stored;
    auto w = makeWizard();
    // Page 3 shows the stored TaxDP; Next stores the chosen value back.
    goTo(*w, TfrmStartupWizard::Taxes);
    QCOMPARE(w->cboTaxDP->currentIndex(), shownChoice);
    w->btnNext->click();
    QCOMPARE(settings_.TaxDP, storedAfter);
    w->hide();
}

// Each row pairs a language code with a stored rate and the rate the page must show. In the last
// row the stored 7.0 is shown as it is, although the row uses the same language code as the second
// row.
void TstStartupWizard::taxRateOfTheChosenLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("proposed");
    QTest::addRow("en") << LanguageEnglish << 17.5 << 17.5;
    QTest::addRow("de") << 8 << 17.5 << 19.0;
    QTest::addRow("fr") << 7 << 17.5 << 20.0;
    QTest::addRow("de, a rate of its own") << 8 << 7.0 << 7.0;
}

// The tax page proposes the standard rate of the chosen language's country;
// the user may still change it, and what is on the page is stored.
void TstStartupWizard::taxRateOfTheChosenLanguage()
{
    QFETCH(int, language);
    QFETCH(double, stored);
    QFETCH(double, proposed);
    QVERIFY(SetDictionaryLanguage(language));
    // Puts the dictionary back to English even when a QCOMPARE below returns early.
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    settings_.TaxRate1 = stored;
    auto w = makeWizard();
    goTo(*w, TfrmStartupWizard::Taxes);
    QCOMPARE(w->spnTaxRate1->value(), proposed);
    // What is shown, proposed or kept, is what Next stores.
    w->btnNext->click();
    QCOMPARE(settings_.TaxRate1, proposed);
    w->hide();
}

void TstStartupWizard::typedTaxRateOutsideItsRangeIsRefused_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    // "Return" moves on to the next field, "Tab" too; "Next" checks the page.
    QTest::addColumn<QString>("how");
    // The message expected, in the words of the language being spoken.
    QTest::addColumn<QString>("told");
    // The order wizard's range and words for a line's rate.
    const QString english = QStringLiteral("Please enter a Tax Rate that is between 0 and 100.");
    const QString german = QStringLiteral("Bitte geben Sie einen Steuersatz zwischen 0 und 100 ein.");
    // An English speaker typing another number format gets the English message, not a silently
    // truncated rate.
    QTest::addRow("English, German form, Next") << int(LanguageEnglish) << "1.234,5" << "Next" << english;
    QTest::addRow("English, above the range, Return") << int(LanguageEnglish) << "1000" << "Return" << english;
    QTest::addRow("German, its own form, Return") << 8 << "1.234,5" << "Return" << german;
    QTest::addRow("French, its own form, Next")
        << 7 << "1 234,5" << "Next" << QStringLiteral("Veuillez saisir un taux de taxe compris entre 0 et 100.");
    // Adds six rows: 150 left by Return, Tab and Next, once for each of two languages.
    for (const char *how : {"Return", "Tab", "Next"}) {
        QTest::addRow("English, 150, %s", how) << int(LanguageEnglish) << "150" << how << english;
        QTest::addRow("German, 150, %s", how) << 8 << "150" << how << german;
    }
}

// A tax rate typed outside its range is refused, never stored as the number
// that was valid on the way ("1.234,5" is not 1.234 %): the page stays with
// the text and the focus in the box, to be corrected in place.
void TstStartupWizard::typedTaxRateOutsideItsRangeIsRefused()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, told);
    // Held for the whole test; its chosen flag must be true or the test stops.
    const SpokenLanguage speaking(language);
    QVERIFY(speaking.chosen);
    settings_.TaxRate1 = 7;
    auto w = makeWizard();
    goTo(*w, TfrmStartupWizard::Taxes);
    QDoubleSpinBox *box = w->spnTaxRate1;
    // Hands the support helper the box, the text, the way to leave the box and the Next button.
    TestSupport::typeNumber(box, typed, how, w->btnNext);
    // QTRY_ polls for up to the default timeout, because the message and the return of focus may
    // come after further events.
    QTRY_COMPARE(messages_->texts(), QStringList{told});
    QTRY_VERIFY(box->hasFocus());
    // The text stays as typed, not reformatted to the last valid number.
    QCOMPARE(box->text(), typed);
    QCOMPARE(w->page(), TfrmStartupWizard::Taxes);
    // Still the stored 7, so nothing of the refused text was kept.
    QCOMPARE(settings_.TaxRate1, 7.0);

    // Mended in place, the page goes on and stores it.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12"));
    w->btnNext->click();
    QCOMPARE(w->page(), TfrmStartupWizard::ImportSuppliers);
    QCOMPARE(settings_.TaxRate1, 12.0);
    QCOMPARE(messages_->texts(), QStringList{told});
    w->hide();
}

// Four rows: "100" and "0", each in two languages.
void TstStartupWizard::taxRatesFromZeroToAHundredAreTaken_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    for (const auto &[name, language] : {std::pair{"English", int(LanguageEnglish)}, std::pair{"German", 8}})
        for (const char *typed : {"100", "0"})
            QTest::addRow("%s, %s", name, typed) << language << typed;
}

// Both ends of the range are rates: each box takes them, by Return and Next.
void TstStartupWizard::taxRatesFromZeroToAHundredAreTaken()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    const SpokenLanguage speaking(language);
    QVERIFY(speaking.chosen);
    settings_.TaxRate1 = 7;
    settings_.TaxRate2 = 7;
    auto w = makeWizard();
    goTo(*w, TfrmStartupWizard::Taxes);
    // Both boxes have 100 as their maximum, and each takes the typed end value on Return.
    for (QDoubleSpinBox *box : {w->spnTaxRate1, w->spnTaxRate2}) {
        QCOMPARE(box->maximum(), 100.0);
        TestSupport::typeNumber(box, typed, QStringLiteral("Return"), w->btnNext);
    }
    w->btnNext->click();
    // An empty list: neither 0 nor 100 produces a message.
    QCOMPARE(messages_->texts(), QStringList());
    QCOMPARE(w->page(), TfrmStartupWizard::ImportSuppliers);
    QCOMPARE(settings_.TaxRate1, typed.toDouble());
    QCOMPARE(settings_.TaxRate2, typed.toDouble());
    w->hide();
}

// Stored ports 0 and 70000 are shown as 25. With an empty stored address and port 0, the found
// account supplies the address, server and 2525. A stored address and port win over the account's,
// while the server still comes from the account in both rows where an account is found.
void TstStartupWizard::mailValuesOffered_data()
{
    QTest::addColumn<QString>("storedAddress");
    QTest::addColumn<int>("storedPort");
    QTest::addColumn<bool>("accountFound");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("port");
    QTest::addRow("stored 587, no account") << "anna@birch.example" << 587 << false << "anna@birch.example" << ""
                                            << "587";
    QTest::addRow("stored 465, no account") << "" << 465 << false << "" << "" << "465";
    QTest::addRow("stored 0, no account") << "" << 0 << false << "" << "" << "25";
    QTest::addRow("stored 70000, no account") << "" << 70000 << false << "" << "" << "25";
    QTest::addRow("stored 0, account found") << "" << 0 << true << "found@mail.example" << "smtp.found.example"
                                             << "2525";
    QTest::addRow("stored address wins over the account's")
        << "anna@birch.example" << 587 << true << "anna@birch.example" << "smtp.found.example" << "587";
}

void TstStartupWizard::mailValuesOffered()
{
    QFETCH(QString, storedAddress);
    QFETCH(int, storedPort);
    QFETCH(bool, accountFound);
    QFETCH(QString, address);
    QFETCH(QString, server);
    QFETCH(QString, port);
    settings_.EmailAccounts[0].YourEmail = storedAddress;
    settings_.EmailAccounts[0].SMTPPort = storedPort;
    // Either the one office account or none.
    auto w = makeWizard(accountFound ? QList<TEmailAccount>{officeAccount()} : QList<TEmailAccount>{});
    goTo(*w, TfrmStartupWizard::EmailServer);
    QCOMPARE(w->edtEmailAddress->text(), address);
    QCOMPARE(w->edtSmtpServer->text(), server);
    QCOMPARE(w->edtSmtpPort->text(), port);
    // Passed on unchanged, the offered values are stored.
    w->btnNext->click();
    QCOMPARE(w->page(), TfrmStartupWizard::Finished);
    QCOMPARE(settings_.EmailAccounts[0].YourEmail, address);
    QCOMPARE(settings_.EmailAccounts[0].SMTPServer, server);
    QCOMPARE(settings_.EmailAccounts[0].SMTPPort, port.toInt());
    // Closes the wizard from the Completion page.
    w->btnNext->click();
}

// A stored value of 0 marks a refused row. The accepted rows show blanks around the number being
// allowed, and 65535 as the highest port taken.
void TstStartupWizard::portMustBeUsable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addRow("587") << "587" << 587;
    QTest::addRow("465 with blanks") << " 465 " << 465;
    QTest::addRow("highest port") << "65535" << 65535;
    QTest::addRow("not a number") << "smtp" << 0;
    QTest::addRow("decimal") << "25.5" << 0;
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("zero") << "0" << 0;
    QTest::addRow("negative") << "-25" << 0;
    QTest::addRow("above the highest port") << "65536" << 0;
}

void TstStartupWizard::portMustBeUsable()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    // Starting from 0 lets a refused row show that no port was stored. The page's own text is then
    // replaced by setText.
    settings_.EmailAccounts[0].SMTPPort = 0;
    auto w = makeWizard();
    goTo(*w, TfrmStartupWizard::EmailServer);
    w->edtSmtpPort->setText(typed);
    w->btnNext->click();
    // Refused rows check the message, that the page stays with focus in the port box, and that
    // nothing was stored; they then mend the port and go on.
    if (stored == 0) {
        QCOMPARE(messages_->texts(), QStringList{PortInvalid});
        QCOMPARE(w->page(), TfrmStartupWizard::EmailServer);
        QCOMPARE(w->focusWidget(), w->edtSmtpPort);
        QCOMPARE(settings_.EmailAccounts[0].SMTPPort, 0);
        // UserName is stored with the rest of page 6, so an empty UserName shows the whole page
        // was held back, not just the port.
        QVERIFY(settings_.EmailAccounts[0].UserName.isEmpty());
        // Mended, the page goes on.
        w->edtSmtpPort->setText(QStringLiteral("25"));
        w->btnNext->click();
        // The mended value, so the shared checks below compare against what was stored after
        // mending.
        stored = 25;
    } else {
        QVERIFY(messages_->messages.isEmpty());
    }
    QCOMPARE(w->page(), TfrmStartupWizard::Finished);
    QCOMPARE(settings_.EmailAccounts[0].SMTPPort, stored);
    w->btnNext->click();
}

// Each row gives a page, the order Enter moves focus through its fields, and the page that the
// Enter on the last field opens. Pages 4 and 5 have one field each, so a single Enter there
// presses Next.
void TstStartupWizard::enterMovesAlongEachPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("nextPage");
    QTest::addRow("details") << int(TfrmStartupWizard::YourDetails) << QStringList{"edtMyName", "edtMyCompany"}
                             << int(TfrmStartupWizard::CompanyDetails);
    QTest::addRow("company details") << int(TfrmStartupWizard::CompanyDetails)
                                     << QStringList{"edtAddress1", "edtAddress2", "edtAddress3", "edtCity",
                                                    "edtRegion", "edtPostcode", "edtCountry", "edtTelephone",
                                                    "edtFax", "edtCompanyEmail", "edtWeb"}
                                     << int(TfrmStartupWizard::Taxes);
    QTest::addRow("taxes") << int(TfrmStartupWizard::Taxes)
                           << QStringList{"chkUseTaxRate1", "edtTaxRate1Name", "spnTaxRate1", "chkUseTaxRate2",
                                          "edtTaxRate2Name", "spnTaxRate2", "chkCompoundTax", "cboTaxDP"}
                           << int(TfrmStartupWizard::ImportSuppliers);
    QTest::addRow("supplier import") << int(TfrmStartupWizard::ImportSuppliers) << QStringList{"rbSuppliersLater"}
                                     << int(TfrmStartupWizard::ImportProducts);
    QTest::addRow("product import") << int(TfrmStartupWizard::ImportProducts) << QStringList{"rbProductsLater"}
                                    << int(TfrmStartupWizard::EmailServer);
    QTest::addRow("e-mail server") << int(TfrmStartupWizard::EmailServer)
                                   << QStringList{"edtEmailAddress", "edtSmtpServer", "edtSmtpPort"}
                                   << int(TfrmStartupWizard::Finished);
}

void TstStartupWizard::enterMovesAlongEachPage()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    QFETCH(int, nextPage);
    auto w = makeWizard();
    goTo(*w, TfrmStartupWizard::Page(page));
    if (page == TfrmStartupWizard::YourDetails) {
        w->edtMyName->setText(QStringLiteral("Anna Berg"));
        w->edtMyCompany->setText(QStringLiteral("Birch Joinery"));
    }
    // One press fewer than the number of names, since the first name is the starting focus. For
    // example, company details lists 11 names and needs 10 presses.
    const QStringList walked = focusWalk(*w, int(order.size()) - 1);
    QCOMPARE(walked, order);
    QCOMPARE(w->page(), TfrmStartupWizard::Page(page));
    // Enter on the last field presses "Next >>".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w->page(), TfrmStartupWizard::Page(nextPage));
    w->hide();
}

// Each row gives the radio option, whether a contact manager is available, the objectName of the
// dialog expected, whether Import is pressed in it, and the page afterwards. Only the
// rbSuppliersAct option with Import pressed moves on to page 5.
void TstStartupWizard::supplierImports_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("pressImport");
    QTest::addColumn<int>("pageAfter");
    QTest::addRow("text file: stays on page 4") << "rbSuppliersCsv" << true << "TfrmCustomerImport" << false
                                                << int(TfrmStartupWizard::ImportSuppliers);
    QTest::addRow("ACT!, imported: page 5") << "rbSuppliersAct" << true << "TfrmImportFromACT" << true
                                           << int(TfrmStartupWizard::ImportProducts);
    QTest::addRow("ACT!, cancelled: stays on page 4") << "rbSuppliersAct" << true << "TfrmImportFromACT" << false
                                                     << int(TfrmStartupWizard::ImportSuppliers);
    QTest::addRow("ACT! not installed: stays on page 4") << "rbSuppliersAct" << false << "" << false
                                                        << int(TfrmStartupWizard::ImportSuppliers);
}

void TstStartupWizard::supplierImports()
{
    QFETCH(QString, option);
    QFETCH(bool, installed);
    QFETCH(QString, dialog);
    QFETCH(bool, pressImport);
    QFETCH(int, pageAfter);
    // Must be set before Next is clicked; the factory reads it then.
    actInstalled_ = installed;
    auto w = makeWizard();
    goTo(*w, TfrmStartupWizard::ImportSuppliers);
    w->findChild<QRadioButton *>(option)->setChecked(true);
    QString shown;
    if (installed) {
        // The handler is given the next modal dialog and records its objectName. When
        // rbSuppliersAct is chosen and pressImport is set, it also picks a file and presses
        // Import.
        TestSupport::onNextModal([&](QDialog *d) {
            shown = d->objectName();
            auto *act = qobject_cast<TfrmImportFromACT *>(d);
            if (!pressImport || !act)
                return;
            act->chooseFile(files_.filePath(QStringLiteral("contacts.dbf")));
            act->btnImport->click();
        });
    }
    w->btnNext->click();
    // With no contact manager the handler is not set, so shown stays empty to match the empty
    // expected dialog name.
    QCOMPARE(shown, dialog);
    QCOMPARE(w->page(), TfrmStartupWizard::Page(pageAfter));
    if (!installed) {
        // Exactly one message, the not-installed notice.
        QCOMPARE(messages_->texts().size(), 1);
        QVERIFY(messages_->texts().constFirst().contains("does not appear to be installed"));
    }
    // After a supplier import from a file the user goes on with "Leave until later".
    if (pageAfter == TfrmStartupWizard::ImportSuppliers) {
        w->rbSuppliersLater->setChecked(true);
        w->btnNext->click();
        QCOMPARE(w->page(), TfrmStartupWizard::ImportProducts);
    }
    w->hide();
}

// A product import from a text file moves on to page 6, unlike the supplier import from a file,
// which stays on page 4.
void TstStartupWizard::productImportThenTheMailPage()
{
    auto w = makeWizard();
    goTo(*w, TfrmStartupWizard::ImportProducts);
    w->rbProductsCsv->setChecked(true);
    QString shown;
    TestSupport::onNextModal([&](QDialog *d) { shown = d->objectName(); });
    w->btnNext->click();
    QCOMPARE(shown, QStringLiteral("TfrmProductsImport"));
    QCOMPARE(w->page(), TfrmStartupWizard::EmailServer);
    w->hide();
}

// mrYes closes the wizard; mrNo keeps it open.
void TstStartupWizard::closingUnfinishedAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addRow("yes closes") << int(mrYes) << true;
    QTest::addRow("no keeps it open") << int(mrNo) << false;
}

void TstStartupWizard::closingUnfinishedAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    auto w = makeWizard();
    // Reaching page 3 means pages 1 and 2 have already stored their values.
    goTo(*w, TfrmStartupWizard::Taxes);
    messages_->answers = {answer};
    // Escape asks CloseQuestion with the information icon and Yes and No buttons.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QCOMPARE(messages_->texts(), QStringList{CloseQuestion});
    QCOMPARE(messages_->messages.constFirst().icon, int(IconInformation));
    QCOMPARE(messages_->messages.constFirst().buttons, int(ButtonYes | ButtonNo));
    QCOMPARE(w->isVisible(), !closed);
    // The close box asks the same.
    if (!closed) {
        messages_->answers = {mrYes};
        // With the queued Yes, close() succeeds after asking a second time.
        QVERIFY(w->close());
        QCOMPARE(messages_->texts().size(), 2);
        QVERIFY(!w->isVisible());
    }
    // Rejected in both paths, as the wizard was never finished.
    QCOMPARE(w->result(), int(QDialog::Rejected));
    // What the pages stored before stays.
    QCOMPARE(settings_.Name, QStringLiteral("Anna Berg"));
    QCOMPARE(settings_.Company, QStringLiteral("Birch Joinery"));
}

// Finish on page 7 closes the wizard with no close question and marks it completed.
void TstStartupWizard::finishClosesWithoutAsking()
{
    auto w = makeWizard();
    goTo(*w, TfrmStartupWizard::Finished);
    w->btnNext->click();
    QVERIFY(!w->isVisible());
    QVERIFY(w->wizardCompleted());
    QVERIFY(messages_->messages.isEmpty());
}

// QTEST_MAIN creates the QApplication the widgets need. The moc include is needed because Q_OBJECT
// appears in this source file.
QTEST_MAIN(TstStartupWizard)
#include "tst_startupwizard.moc"
