// The order wizard's dialogs driven offscreen: step 1 (number offer, what
// Next finds missing, the duplicate check, fast find, the lists' own entries,
// the supplier edited on the way), the driver going back and forth through
// the seams, the copy and convert commands, the template list of step 3, the
// template dialog, and the stage editor.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orders/charttemplates.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/ordercreationcommands.h"
#include "orders/forms/stageeditor.h"
#include "orders/forms/wizarddriver.h"
#include "orders/forms/wizardsteps.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/fakeorderreference.h"
#include "support/forms/fakeorderhost.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Fixed time that init hands to Clock::setNow, so every date the tests expect is worked out from
// it: Now.addDays(14) is Tuesday 24 June 2025, the due date step1DueDateInTheLanguage expects with
// a 14-day lead time.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

using DbRows::execOk;

// A wizard step that answers from a script and records what it saw.
class ScriptedStep : public WizardStep
{
public:
    // The answer list is taken by reference, so the test can write the script before the driver
    // builds the step, and each exec uses up entries from the test's own list.
    ScriptedStep(QList<int> &answers, std::function<void()> seen)
        : answers_(answers)
        , seen_(std::move(seen))
    {
    }
    int exec() override
    {
        // The callback may be empty; the copy test passes nullptr for its items step.
        if (seen_)
            seen_();
        // Once the script is used up the step answers mrCancel, so a step shown more often than
        // scripted stops the run instead of repeating an answer.
        return answers_.isEmpty() ? mrCancel : answers_.takeFirst();
    }

private:
    // Refers to the caller's list, which must outlive every step built from it; takeFirst removes
    // each answer as it is used.
    QList<int> &answers_;
    std::function<void()> seen_;
};

} // namespace

class TstOrderWizardForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void step1OffersTheNextNumber_data();
    void step1OffersTheNextNumber();
    void step1DueDateInTheLanguage_data();
    void step1DueDateInTheLanguage();
    void step1DescriptionCaptionAsTyped_data();
    void step1DescriptionCaptionAsTyped();
    void step1ListsWhatIsMissingInOrder();
    void step1ChecksNumbersOfTheSameKind();
    void step1FastFindHidesAndUnselects();
    void step1ListEntriesKnownByTheirData();
    void step1EditedSupplierIsTakenAsStored();
    void step1StartsWithAPresetSupplier_data();
    void step1StartsWithAPresetSupplier();
    void backFromStep2KeepsTheEntries();
    void copyStartsCreatedNowDueInAFortnight_data();
    void copyStartsCreatedNowDueInAFortnight();
    void convertingAPurchaseOrderIsRefused();
    void convertingAConvertedQuoteAsksFirst();
    void templateListPerMode_data();
    void templateListPerMode();
    void manageTemplatesListsTheDefaults();
    void removingTheLastTemplateOfItsKindIsRefused();
    void stageCountUpAndDown();
    void mergeFieldGoesInAtTheCaret();
    void emailPromptFollowsItsBox();
    void templateTypeFollowsItsButtons();
    void noGhostStagesAfterMoreStagesAreAdded();
    void retitledCompletedStageKeepsItsCompletionUnlessCleared_data();
    void everyInputHasItsLabel();
    void retitledCompletedStageKeepsItsCompletionUnlessCleared();

private:
    // Each test uses the fixture's orders database through TdmOrders, which the wizard and the SQL
    // helpers both read.
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    // Writes the numbering settings to their file and then puts different counters in memory; see
    // the definition.
    void writeNumbers(bool generatePO, bool generateQuote, int next);
    // The usual reference data: three suppliers, two delivery addresses
    // (the second the default), a default department code.
    void fillReference();
    // Builds the factory the driver calls whenever step 1 is to be shown.
    WizardStepFactory step1Factory();

    // Made afresh in init and destroyed in cleanup, so each test gets its own database, host,
    // message log and file paths.
    std::unique_ptr<CommandFixtureOf<FakeOrderHost>> f_;
    // The wizard reads its suppliers, addresses and codes from this member through a pointer set
    // in init, so it is reset by assignment and never replaced.
    FakeOrderReference data_;
};

// Each test starts from the same state: the clock fixed at Now, a fresh fixture whose database
// must be ready, a logged-in user, default settings and reference data that starts empty.
void TstOrderWizardForms::init()
{
    Clock::setNow(Now);
    f_ = std::make_unique<CommandFixtureOf<FakeOrderHost>>();
    // If the database failed to open, the fixture's error text is printed and the test stops here.
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    f_->host.settings.SharedDatabase = true;
    QVERIFY(f_->host.session.LoadUsers());
    f_->host.session.LoggedInUserName = QStringLiteral("Anna");
    f_->host.shared.MarkRefreshed();
    f_->host.shared.RestartUpdatePoll();
    // Reset so that a modal count left by an earlier test cannot make ModalDialogOpen report a
    // dialog at the end of this one.
    App().ModalDepth = 0;
    App().Settings = TSettings();
    // The company's details are there: no question before the wizard.
    App().Settings.CompanyCity = QStringLiteral("Leeds");
    // The documents folder lies inside the fixture's files, and mkpath creates it so any code that
    // writes there finds it.
    App().DocumentsFolder = f_->file(QStringLiteral("docs/"));
    QDir().mkpath(App().DocumentsFolder);
    data_ = FakeOrderReference();
    // Assigning a fresh FakeOrderReference to data_ just above keeps this pointer valid.
    f_->host.wizardSetup.referenceData = &data_;
    // No delay on stage clicks, so stage tests run without waiting.
    f_->host.wizardSetup.stageClickDelayMs = 0;
}

// Undoes init in reverse: settings back to defaults, fixture destroyed, and the clock released
// with an invalid QDateTime.
void TstOrderWizardForms::cleanup()
{
    App().Settings = TSettings();
    f_.reset();
    Clock::setNow(QDateTime());
}

// Turns numbering on or off for each kind, sets the prefixes "PO-" and "QR-", gives both counters
// the value next and saves them. With next 7 and quote numbering on, step 1 is expected to offer
// "QR-00007".
void TstOrderWizardForms::writeNumbers(bool generatePO, bool generateQuote, int next)
{
    TSettings &s = App().Settings;
    s.GeneratePurchaseOrderNo = generatePO;
    s.GenerateQuoteNo = generateQuote;
    s.PurchaseOrderPrefix = QStringLiteral("PO-");
    s.QuotePrefix = QStringLiteral("QR-");
    s.NextPurchaseOrderNo = next;
    s.NextQuoteNo = next;
    // The in-memory counters are set to 1 only after this save, so step 1 can show 7 only if it
    // reads the saved value.
    QVERIFY(SavePONumberSettings(false));
    // What step 1 shows comes from the file, not from memory.
    s.NextPurchaseOrderNo = 1;
    s.NextQuoteNo = 1;
}

// Supplier 3 has no city, and the expected defaults of a new order (address 11 "Head Office", code
// "SITE-7") come from the flags set here.
void TstOrderWizardForms::fillReference()
{
    // As the reference data reads them: A to Z.
    data_.addSupplier(1, "Alder Components", "A-1", "Leeds");
    data_.addSupplier(2, "Birch Office", "B-1", "Ghent");
    data_.addSupplier(3, "Cedar Tools", "C-1");
    // Each address gives an ID, a name, the address text and whether it is the default.
    data_.addresses = {{10, "Depot", "Unit 4, Leeds", false}, {11, "Head Office", "1 High St", true}};
    data_.codes = {{"ADMIN", false}, {"SITE-7", true}};
}

WizardStepFactory TstOrderWizardForms::step1Factory()
{
    // The form is handed to DialogStep as a raw pointer made here, and is built with the owner
    // widget and wizard the driver passes in; the modes argument is ignored.
    return [](QWidget *owner, TOrderWizard &wizard, const WizardModes &) -> std::unique_ptr<WizardStep> {
        return std::make_unique<DialogStep<TfrmMainAddAnOrder>>(new TfrmMainAddAnOrder(owner, wizard));
    };
}

// -- step 1 --------------------------------------------------------------------

void TstOrderWizardForms::step1OffersTheNextNumber_data()
{
    // Each row gives the mode, the two numbering switches, the number shown, whether the number
    // box can be edited, and its label.
    QTest::addColumn<bool>("quote");
    QTest::addColumn<bool>("generatePO");
    QTest::addColumn<bool>("generateQuote");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("label");
    QTest::addRow("quote numbered, next 7") << true << false << true << "QR-00007" << false << "Quote Request No";
    QTest::addRow("order numbered, next 7") << false << true << false << "PO-00007" << false << "Purchase Order No";
    // Quote mode with only purchase-order numbering on: the switch for the other kind does not
    // apply, so the box is empty and editable.
    QTest::addRow("quote not numbered") << true << true << false << "" << true << "Quote Request No";
}

void TstOrderWizardForms::step1OffersTheNextNumber()
{
    QFETCH(bool, quote);
    QFETCH(bool, generatePO);
    QFETCH(bool, generateQuote);
    QFETCH(QString, shown);
    QFETCH(bool, editable);
    QFETCH(QString, label);
    // Both counters are saved as 7, so the offered number ends in 00007 whichever kind is
    // numbered.
    writeNumbers(generatePO, generateQuote, 7);
    fillReference();
    TOrderWizard wizard(data_, db());
    wizard.Modes.QuoteMode = quote;
    TfrmMainAddAnOrder form(nullptr, wizard);
    QString number, labelText, caption;
    bool readOnly = false, enabled = false;
    // The handler runs while the form is shown, so the readings are taken from the live dialog;
    // clicking Cancel then ends exec.
    TestSupport::onNextModal([&](QDialog *) {
        number = form.edPurchaseOrderNumber->text();
        readOnly = form.edPurchaseOrderNumber->isReadOnly();
        enabled = form.edPurchaseOrderNumber->isEnabled();
        labelText = form.lblOrderNumber->text();
        caption = form.windowTitle();
        form.btnCancel->click();
    });
    // Cancel in step 1 ends the dialog with mrNo.
    QCOMPARE(form.exec(), int(mrNo));
    QCOMPARE(number, shown);
    QCOMPARE(readOnly, !editable);
    QCOMPARE(enabled, editable);
    QCOMPARE(labelText, label);
    // The number offered is also kept on the wizard, not only in the box.
    QCOMPARE(wizard.OfferedNumber, shown);
    QCOMPARE(caption, quote ? QStringLiteral("Add a new Quote Request - Step 1 of 4")
                            : QStringLiteral("Add a new Order - Step 1 of 4"));
    // A new order starts with the default address and code, due after the
    // default lead time.
    QCOMPARE(form.cboShippingAddress->currentText(), QStringLiteral("Head Office"));
    QCOMPARE(wizard.order().ShippingAddressID, 11);
    QCOMPARE(form.txtDepartmentCode->text(), QStringLiteral("SITE-7"));
    // The due date is Now plus the lead time from default settings, because init reset
    // App().Settings.
    QCOMPARE(wizard.order().OrderDueDate, Now.addDays(App().Settings.DefaultLeadTimeDays));
    // A new order with all its defaults in place brings up no message.
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstOrderWizardForms::step1DueDateInTheLanguage_data()
{
    // Each row pairs a dictionary language with the long date the picker is expected to show for
    // 24 June 2025.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    QTest::addRow("English") << 1 << "Tuesday, 24 June 2025";
    QTest::addRow("German") << 8 << "Dienstag, 24. Juni 2025";
    QTest::addRow("French") << 7 << "mardi 24 juin 2025";
}

void TstOrderWizardForms::step1DueDateInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, shown);
    writeNumbers(false, false, 7);
    fillReference();
    // 10 June plus 14 days gives 24 June, a Tuesday, which each row spells in its language.
    App().Settings.DefaultLeadTimeDays = 14;
    // The language is set before the form is built, so the form is created in that language.
    QVERIFY(SetDictionaryLanguage(language));
    TOrderWizard wizard(data_, db());
    TfrmMainAddAnOrder form(nullptr, wizard);
    QString due;
    TestSupport::onNextModal([&](QDialog *) {
        due = form.dtpEstimatedCompletionDate->text();
        form.btnCancel->click();
    });
    form.exec();
    // English is restored before the compare, because a failing QCOMPARE returns from the test and
    // would leave the language set for later tests.
    SetDictionaryLanguage(LanguageEnglish);
    QCOMPARE(due, shown);
}

void TstOrderWizardForms::step1DescriptionCaptionAsTyped_data()
{
    // Each row gives the mode and a caption holding "&", which must not become a shortcut mark.
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("typed");
    QTest::addRow("order") << false << "Projekt & Kostenstelle:";
    QTest::addRow("quote request") << true << "R&D Anfrage:";
}

// The description's caption is the user's own text (Options, Text Labels):
// bound to its box, it shows as typed, its "&" no shortcut mark.
void TstOrderWizardForms::step1DescriptionCaptionAsTyped()
{
    QFETCH(bool, quote);
    QFETCH(QString, typed);
    writeNumbers(false, false, 7);
    fillReference();
    // Only the label for the mode under test gets the typed text; the other one stays
    // "Description:", so showing the wrong label fails the compare.
    App().Settings.OrderDescriptionLabel = quote ? QStringLiteral("Description:") : typed;
    App().Settings.QuoteDescriptionLabel = quote ? typed : QStringLiteral("Description:");
    TOrder order;
    order.OrderID = 5;
    order.SupplierID = 1;
    order.CompanyName = QStringLiteral("Alder Components");
    order.Quote = quote;
    order.PurchaseOrderNo = quote ? QString() : QStringLiteral("PO-00005");
    order.QuoteNumber = quote ? QStringLiteral("QR-00005") : QString();
    order.OrderName = QStringLiteral("Desks");
    order.OrderDueDate = Now.addDays(14);
    TOrderWizard wizard(data_, db());
    wizard.Modes.QuoteMode = quote;
    TfrmMainAddAnOrder form(nullptr, wizard);
    // Editing an order's basics shows the caption the user gave.
    form.PrepareEditBasics(order);
    QString caption;
    QWidget *buddy = nullptr;
    TestSupport::onNextModal([&](QDialog *) {
        caption = form.lblOrderDescription->text();
        buddy = form.lblOrderDescription->buddy();
        form.btnCancel->click();
    });
    form.exec();
    // The label is bound to the description box, so the box takes the label's accessible name.
    QCOMPARE(buddy, form.edOrderName);
    QCOMPARE(TestSupport::shownCaption(caption), typed);
    // QKeySequence::mnemonic reads an unescaped "&D" in "R&D" as Alt+D; an empty result means
    // every "&" is escaped and shows as typed.
    QVERIFY2(QKeySequence::mnemonic(caption).isEmpty(), qPrintable(caption));
}

void TstOrderWizardForms::step1ListsWhatIsMissingInOrder()
{
    writeNumbers(false, false, 1);
    fillReference();
    // No address is the default any more and numbering is off, so a new order starts without
    // supplier, description, address or number.
    data_.addresses[1].IsDefault = false;
    TOrderWizard wizard(data_, db());
    TfrmMainAddAnOrder form(nullptr, wizard);
    int result = -1;
    TestSupport::onNextModal([&](QDialog *) {
        // Next with nothing filled in leaves the dialog open: result stays 0, and Cancel closes
        // it.
        form.btnNext->click();
        result = form.result();
        form.btnCancel->click();
    });
    form.exec();
    QCOMPARE(result, 0);
    // One message lists the four missing items in a fixed order (supplier, description, address,
    // number), each line ending in CRLF.
    QCOMPARE(f_->messages.texts(),
             QStringList{"Please enter the following information before continuing with your Order:\r\n\r\n\r\n"
                         "Please select a Supplier.\r\n"
                         "Please enter your Order Description.\r\n"
                         "Please enter a Delivery Address for your Order.\r\n"
                         "Please enter your Purchase Order Number.\r\n"});
}

void TstOrderWizardForms::step1ChecksNumbersOfTheSameKind()
{
    writeNumbers(false, false, 1);
    fillReference();
    // Supplier 1's discount of 7.5 is expected to be copied into the order when the supplier is
    // chosen.
    data_.discounts = {{1, 7.5}};
    // Order 1 is a quote request that uses N-1 as its quote number; order 2 is a purchase order
    // that uses PO-9.
    QVERIFY(execOk("insert into SupplierOrders (OrderID, PurchaseOrderNo, QuoteNumber, Quote) values "
                 "(1, '', 'N-1', 1), (2, 'PO-9', '', 0)"));
    TOrderWizard wizard(data_, db());
    TfrmMainAddAnOrder form(nullptr, wizard);
    QStringList afterUsedNumber;
    TestSupport::onNextModal([&](QDialog *) {
        // Alder Components, listed first (A to Z).
        QCOMPARE(form.treeContactList->topLevelItem(0)->text(0), QStringLiteral("Alder Components, A-1, No Sales Contact, No Email Address"));
        QCOMPARE(form.treeContactList->topLevelItem(0)->toolTip(0), QStringLiteral("Leeds"));
        form.treeContactList->setCurrentItem(form.treeContactList->topLevelItem(0));
        QTest::keyClicks(form.edOrderName, "Bolts");
        QTest::keyClicks(form.edPurchaseOrderNumber, "PO-9");
        // The first Next meets PO-9, already used by a purchase order, and is refused with one
        // message; clearing the log afterwards leaves only the second attempt to check.
        form.btnNext->click();
        afterUsedNumber = f_->messages.texts();
        f_->messages.messages.clear();
        form.edPurchaseOrderNumber->setText(QStringLiteral("N-1"));
        // N-1 is used only by a quote request, so this Next accepts and exec returns mrYes.
        form.btnNext->click();
    });
    QCOMPARE(form.exec(), int(mrYes));
    QCOMPARE(afterUsedNumber.size(), 1);
    QVERIFY(afterUsedNumber.first().contains("Purchase Order Number you have entered has been used for another Order"));
    // A number used only by a quote request passes.
    QVERIFY(f_->messages.messages.isEmpty());
    const TOrder &o = wizard.order();
    QCOMPARE(o.PurchaseOrderNo, QStringLiteral("N-1"));
    QCOMPARE(o.SupplierID, 1);
    QCOMPARE(o.CompanyName, QStringLiteral("Alder Components"));
    QCOMPARE(o.OrderName, QStringLiteral("Bolts"));
    QCOMPARE(o.DepartmentCode, QStringLiteral("SITE-7"));
    // Besides the typed entries, the order took the default department code and the supplier's
    // discount.
    QCOMPARE(o.OrderDiscount, 7.5);
    // The supplier stays chosen for the rest of the run.
    QVERIFY(!form.treeContactList->isEnabled());
    QVERIFY(!form.btnEditSupplier->isEnabled());
}

// Fast find matches "  bIRch " against Birch Office alone, so the search ignores case and the
// surrounding spaces; each row keeps its supplier ID as text under Qt::UserRole.
void TstOrderWizardForms::step1FastFindHidesAndUnselects()
{
    fillReference();
    TOrderWizard wizard(data_, db());
    TfrmMainAddAnOrder form(nullptr, wizard);
    QStringList visible;
    int selected = 0;
    TestSupport::onNextModal([&](QDialog *) {
        // Alder is selected before the search so the test can show that hiding it also clears the
        // selection.
        form.treeContactList->setCurrentItem(form.treeContactList->topLevelItem(0));
        QTest::keyClicks(form.txtSupplierSearch, "  bIRch ");
        for (int i = 0; i < form.treeContactList->topLevelItemCount(); ++i)
            if (!form.treeContactList->topLevelItem(i)->isHidden())
                visible << form.treeContactList->topLevelItem(i)->data(0, Qt::UserRole).toString();
        selected = form.selectedSupplierID();
        form.btnCancel->click();
    });
    form.exec();
    QCOMPARE(visible, QStringList{"2"});
    // Alder was selected and is hidden now: nothing is chosen.
    QCOMPARE(selected, -1);
    QCOMPARE(wizard.order().SupplierID, -1);
}

// Addresses and codes whose names match the lists' own entries ("Edit this list.", the dashed
// divider) must be picked by their item data, not by their text.
void TstOrderWizardForms::step1ListEntriesKnownByTheirData()
{
    fillReference();
    // Addresses and codes that read like the lists' own entries.
    data_.addresses = {{20, "Edit this list.", "Yard 2", false}, {21, "---------------", "Yard 3", false}};
    data_.codes = {{"Edit this list.", false}};
    QString managed;
    TOrderWizard wizard(data_, db());
    TfrmMainAddAnOrder form(nullptr, wizard);
    int first = -1, second = -1;
    QString code;
    TestSupport::onNextModal([&](QDialog *) {
        form.cboShippingAddress->setCurrentIndex(0);
        // The change handler is called directly with an index, as a selection would call it; index
        // 0 and 1 are the stored addresses 20 and 21, not list commands.
        form.cboShippingAddressChange(0);
        first = wizard.order().ShippingAddressID;
        form.cboShippingAddressChange(1);
        second = wizard.order().ShippingAddressID;
        // The code named "Edit this list." is taken as a plain code and goes into the box as text.
        form.cboDepartmentCodeChange(0);
        code = form.txtDepartmentCode->text();
        // The list's own "Edit this list." is the last entry: the list's window.
        TestSupport::onNextModal([&](QDialog *d) {
            managed = d->objectName();
            d->reject();
        });
        form.cboShippingAddressChange(form.cboShippingAddress->count() - 1);
        form.btnCancel->click();
    });
    form.exec();
    QCOMPARE(first, 20);
    QCOMPARE(second, 21);
    QCOMPARE(code, QStringLiteral("Edit this list."));
    QCOMPARE(managed, QStringLiteral("TfrmManageShippingAddresses"));
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstOrderWizardForms::step1EditedSupplierIsTakenAsStored()
{
    fillReference();
    // Cedar Tools is also written to the Customers table, alongside the reference data the wizard
    // lists.
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName, AccountNumber) values (3, 'Cedar Tools', 'C-1')"));
    TOrderWizard wizard(data_, db());
    TfrmMainAddAnOrder form(nullptr, wizard);
    QString shown;
    TestSupport::onNextModal([&](QDialog *) {
        form.treeContactList->setCurrentItem(form.treeContactList->topLevelItem(2));
        // Choosing a row fills the order's account number at once; row 2 is Cedar, third in A-to-Z
        // order.
        QCOMPARE(wizard.order().AccountNumber, QStringLiteral("C-1"));
        // The supplier's edit window stores a new account number.
        TestSupport::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TfrmEditACustomer"));
            for (TOrderSupplier &s : data_.suppliers)
                if (s.SupplierID == 3)
                    s.AccountNumber = QStringLiteral("NEW-9");
            d->reject();
        });
        form.btnEditSupplier->click();
        shown = form.treeContactList->currentItem() ? form.treeContactList->currentItem()->text(0) : QString();
        form.btnCancel->click();
    });
    form.exec();
    QCOMPARE(wizard.order().SupplierID, 3);
    QCOMPARE(wizard.order().AccountNumber, QStringLiteral("NEW-9"));
    QVERIFY(shown.contains("NEW-9"));
}

void TstOrderWizardForms::step1StartsWithAPresetSupplier_data()
{
    // Each row gives the preset supplier's ID and the ID, company and city expected to be chosen;
    // ID 0 is not in the list.
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("city");
    QTest::addRow("listed supplier") << 2 << 2 << "Birch Office" << "Ghent";
    // A supplier that could not be added: nothing is chosen.
    QTest::addRow("no such supplier") << 0 << -1 << "" << "";
}

void TstOrderWizardForms::step1StartsWithAPresetSupplier()
{
    QFETCH(int, preset);
    QFETCH(int, selected);
    QFETCH(QString, company);
    QFETCH(QString, city);
    // Enough suppliers above the preset one that the list must scroll to it.
    for (int id = 10; id < 60; ++id)
        data_.addSupplier(id, QStringLiteral("Ash %1").arg(id), QStringLiteral("X-%1").arg(id));
    fillReference();
    TOrderWizard wizard(data_, db());
    TfrmMainAddAnOrder form(nullptr, wizard);
    // The preset carries Birch's name in both rows, yet with ID 0 the order stays empty: only a
    // supplier found in the list fills the order.
    form.SetPresetSupplier({preset, "Bo", "", "Birch Office", "bo@birch.test"});
    int shownID = -2;
    bool inView = false;
    TOrder seen;
    TestSupport::onNextModal([&](QDialog *) {
        shownID = form.selectedSupplierID();
        // value(0) gives null when nothing is selected, which leaves inView false.
        if (QTreeWidgetItem *chosen = form.treeContactList->selectedItems().value(0)) {
            // The row counts as scrolled into view when its centre lies inside the viewport.
            const QRect row = form.treeContactList->visualItemRect(chosen);
            inView = form.treeContactList->viewport()->rect().contains(row.center());
        }
        seen.SupplierID = wizard.order().SupplierID;
        seen.CompanyName = wizard.order().CompanyName;
        seen.City = wizard.order().City;
        form.btnCancel->click();
    });
    form.exec();
    QCOMPARE(shownID, selected);
    QCOMPARE(inView, selected > 0);
    QCOMPARE(seen.SupplierID, selected);
    QCOMPARE(seen.CompanyName, company);
    QCOMPARE(seen.City, city);
}

// -- the driver -------------------------------------------------------------------

void TstOrderWizardForms::backFromStep2KeepsTheEntries()
{
    // Purchase-order numbering is on with counter 7, so step 1 offers PO-00007, and it still shows
    // after coming back from step 2.
    writeNumbers(true, false, 7);
    fillReference();
    TOrderWizard wizard(data_, db());
    // Step 2's one scripted answer, mrNo, takes the driver back to step 1; itemsShown counts how
    // often step 2 is shown.
    QList<int> itemsAnswers = {mrNo};
    int itemsShown = 0;
    TOrderWizardDriver driver(nullptr, wizard);
    // Step 1 uses the real form; step 2 is scripted by the factory below.
    driver.setStep(1, step1Factory(), WizardModes());
    driver.setStep(2, [&](QWidget *, TOrderWizard &, const WizardModes &) -> std::unique_ptr<WizardStep> {
        return std::make_unique<ScriptedStep>(itemsAnswers, [&] { ++itemsShown; });
    }, WizardModes());
    QString name, supplierText, number;
    bool listEnabled = true;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = static_cast<TfrmMainAddAnOrder *>(d);
        // Row 1 is Birch Office, supplier 2, in A-to-Z order.
        form->treeContactList->setCurrentItem(form->treeContactList->topLevelItem(1));
        QTest::keyClicks(form->edOrderName, "Paper");
        // Step 2 goes back; step 1 shows again.
        TestSupport::onNextModal([&](QDialog *again) {
            auto *f = static_cast<TfrmMainAddAnOrder *>(again);
            name = f->edOrderName->text();
            const QTreeWidgetItem *current = f->treeContactList->currentItem();
            // The current row's UserRole data holds the supplier ID as text.
            supplierText = current ? current->data(0, Qt::UserRole).toString() : QString();
            number = f->edPurchaseOrderNumber->text();
            listEnabled = f->treeContactList->isEnabled();
            f->btnCancel->click();
        });
        form->btnNext->click();
    });
    // The run ends in Cancel, so run returns false, after step 2 was shown exactly once.
    QVERIFY(!driver.run());
    QCOMPARE(itemsShown, 1);
    QCOMPARE(name, QStringLiteral("Paper"));
    QCOMPARE(supplierText, QStringLiteral("2"));
    QCOMPARE(number, QStringLiteral("PO-00007"));
    // Coming back does not unlock the supplier: the list stays disabled once step 1 was accepted.
    QVERIFY(!listEnabled);
    QCOMPARE(wizard.order().SupplierID, 2);
    QVERIFY(!ModalDialogOpen());
}

void TstOrderWizardForms::copyStartsCreatedNowDueInAFortnight_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addRow("purchase order") << false;
    QTest::addRow("quote request") << true;
}

void TstOrderWizardForms::copyStartsCreatedNowDueInAFortnight()
{
    QFETCH(bool, quote);
    writeNumbers(false, false, 1);
    fillReference();
    // States row 5 holds the source order's stages, which the copy uses through MasterStatesID.
    QVERIFY(execOk("insert into States (StateID, State1Text, State2Text) values (5, 'Authorise', 'Receive')"));
    TOrder source;
    source.OrderID = 9;
    source.Quote = quote;
    source.SupplierID = 3;
    source.CompanyName = QStringLiteral("Cedar Tools");
    source.PurchaseOrderNo = quote ? QString() : QStringLiteral("PO-9");
    source.PurchaseOrderDate = quote ? QDateTime() : Now.addDays(-30);
    source.QuoteNumber = QStringLiteral("QR-9");
    source.QuoteDate = Now.addDays(-40);
    // Every date and flag of the source is set in the past or on, so the expected values can only
    // come from the copy.
    source.OrderCreationDate = Now.addDays(-40);
    source.OrderDueDate = Now.addDays(-3);
    source.OrderName = QStringLiteral("Drills");
    source.OrderAuthorised = true;
    source.OrderAuthorisedBy = 1;
    source.MasterStatesID = 5;
    source.ShippingAddressID = 10;
    // The host sees this local order as the selected one; it must outlive the copy command below.
    f_->host.selected = &source;

    // The items step goes forward (mrYes) and the summary step cancels, so the copy is abandoned
    // at step 4.
    QList<int> itemsAnswers = {mrYes};
    QList<int> summaryAnswers = {mrCancel};
    TOrder seen;
    bool step1Locked = false;
    QString step1Caption, step3Caption;
    f_->host.wizardSetup.itemsStep = [&](QWidget *, TOrderWizard &, const WizardModes &) -> std::unique_ptr<WizardStep> {
        return std::make_unique<ScriptedStep>(itemsAnswers, nullptr);
    };
    // The summary step records the working order as it reaches step 4, before the cancel ends the
    // run.
    f_->host.wizardSetup.summaryStep = [&](QWidget *, TOrderWizard &w, const WizardModes &) -> std::unique_ptr<WizardStep> {
        return std::make_unique<ScriptedStep>(summaryAnswers, [&seen, &w] {
            const TOrder &o = w.order();
            seen.OrderID = o.OrderID;
            seen.OrderCreationDate = o.OrderCreationDate;
            seen.OrderDueDate = o.OrderDueDate;
            seen.PurchaseOrderNo = o.PurchaseOrderNo;
            seen.PurchaseOrderDate = o.PurchaseOrderDate;
            seen.QuoteDate = o.QuoteDate;
            seen.OrderAuthorised = o.OrderAuthorised;
            seen.Quote = o.Quote;
        });
    };
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = static_cast<TfrmMainAddAnOrder *>(d);
        step1Caption = form->windowTitle();
        step1Locked = !form->treeContactList->isEnabled();
        // For a quote request the number box starts empty (numbering is off, and the source has no
        // order number); the typed QR-10 is what step 3's caption then shows.
        if (quote)
            form->edPurchaseOrderNumber->setText(QStringLiteral("QR-10"));
        // Step 3 is handled by a nested handler set up before step 1's Next, and moves on through
        // its button found by object name.
        TestSupport::onNextModal([&](QDialog *stages) {
            step3Caption = stages->windowTitle();
            stages->findChild<QPushButton *>("btnNext")->click();
        });
        form->btnNext->click();
    });
    // CopyOrderClick runs the whole wizard, with every dialog answered by the handlers and
    // scripted steps above.
    CopyOrderClick(f_->host);
    QVERIFY2(f_->messages.messages.isEmpty(), qPrintable(f_->messages.texts().join('|')));

    QCOMPARE(step1Caption, quote ? QStringLiteral("Edit a Copied Quote Request - Step 1 of 4")
                                 : QStringLiteral("Edit a Copied Order - Step 1 of 4"));
    QVERIFY(step1Locked);
    QCOMPARE(step3Caption, quote ? QStringLiteral("Edit a Copied Quote Request: QR-10")
                                 : QStringLiteral("Edit a Copied Order: PO-9"));
    // The copy is a new order with ID -1, created Now and due 14 days later whatever the source's
    // dates were, and no longer authorised.
    QCOMPARE(seen.OrderID, -1);
    QCOMPARE(seen.Quote, quote);
    QCOMPARE(seen.OrderCreationDate, Now);
    // Only the date part of the due date is compared.
    QCOMPARE(seen.OrderDueDate.date(), Now.date().addDays(14));
    QVERIFY(!seen.OrderAuthorised);
    if (quote) {
        QCOMPARE(seen.PurchaseOrderNo, QString());
        QVERIFY(!seen.PurchaseOrderDate.isValid());
        QCOMPARE(seen.QuoteDate, Now);
    } else {
        QCOMPARE(seen.PurchaseOrderDate, Now);
    }
    // Abandoned in step 4: nothing written, the lock released with the notice.
    QCOMPARE(DbRows::auditDetails(), QStringList{quote ? "Copy a Quote Request - QR-9" : "Copy an Order - PO-9"});
    QVERIFY(!QFile::exists(f_->lockPath()));
    QVERIFY(QFile::exists(f_->noticePath()));
    QCOMPARE(DbRows::count("SupplierOrders"), 0);
    QVERIFY(!ModalDialogOpen());
}

void TstOrderWizardForms::convertingAPurchaseOrderIsRefused()
{
    TOrder order;
    order.OrderID = 4;
    order.Quote = false;
    order.PurchaseOrderNo = QStringLiteral("PO-4");
    f_->host.selected = &order;
    // The selected order is a purchase order, so conversion stops with a message.
    ConvertQuoteToOrderClick(f_->host);
    QCOMPARE(f_->messages.texts(), QStringList{"You have selected an Order which does not require conversion."});
    // No lock was taken.
    QVERIFY(DbRows::auditDetails().isEmpty());
    QVERIFY(!QFile::exists(f_->noticePath()));
}

void TstOrderWizardForms::convertingAConvertedQuoteAsksFirst()
{
    TOrder quote;
    quote.OrderID = 4;
    quote.Quote = true;
    quote.QuoteNumber = QStringLiteral("QR-4");
    quote.PurchaseOrderNo = QStringLiteral("PO-40");
    f_->host.selected = &quote;
    // The one question, whether to make another purchase order, is answered No.
    f_->messages.answers = {mrNo};
    ConvertQuoteToOrderClick(f_->host);
    QCOMPARE(f_->messages.texts(), QStringList{"This Quote Request has already been converted to Purchase Order "
                                               "PO-40.  Would you like to make another Purchase Order from it?"});
    // Asked under the lock, which is released; no wizard ran, nothing changed.
    QCOMPARE(DbRows::auditDetails(), QStringList{"Convert Quote to Order - QR-4"});
    QVERIFY(!QFile::exists(f_->lockPath()));
    QVERIFY(!QFile::exists(f_->noticePath()));
    QVERIFY(!ModalDialogOpen());
}

// -- templates ------------------------------------------------------------------------

void TstOrderWizardForms::templateListPerMode_data()
{
    QTest::addColumn<bool>("quote");
    // Each row gives the mode, the templates expected in the list and the row expected to be
    // selected.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");
    // Rush appears only among purchase-order templates and after the default, and the first row
    // starts selected.
    QTest::addRow("purchase order") << false << QStringList{"Purchase Order Template (Default Template)", "Rush"} << 0;
    QTest::addRow("quote request") << true << QStringList{"Quote Request Template (Default Template)"} << 0;
}

void TstOrderWizardForms::templateListPerMode()
{
    QFETCH(bool, quote);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    // The default templates, one for each kind, are written before any test template.
    QVERIFY(AddDefaultChartTemplates(db(), QString()));
    TGraphicalStateChart rush;
    rush.AddState(QStringLiteral("Go"), false, true, false, false, true, QString(), {}, {});
    // Rush is saved so that, as the rows expect, it is listed only in purchase-order mode.
    QVERIFY(rush.SaveAsTemplate(db(), -1, false, QStringLiteral("Rush"), true, false));
    TOrderWizard wizard(data_, db());
    WizardModes modes;
    modes.QuoteMode = quote;
    wizard.Modes = modes;
    // PrepareNewOrder gives the wizard a working order before the form, which fills that order's
    // chart.
    wizard.PrepareNewOrder(App().Settings, Now);
    TfrmSelectOrderTemplate form(nullptr, wizard, modes);
    TestSupport::onNextModal([&](QDialog *) {
        QStringList shown;
        for (int i = 0; i < form.lstOrderTemplates->count(); ++i)
            shown << form.lstOrderTemplates->item(i)->text();
        QCOMPARE(shown, entries);
        QCOMPARE(form.lstOrderTemplates->currentRow(), selected);
        form.btnNext->click();
    });
    // Next with the default selected returns mrYes; the order's chart then holds more than one
    // stage.
    QCOMPARE(form.exec(), int(mrYes));
    // The working order's chart holds the template's stages.
    QVERIFY(wizard.order().ProgressChart().count() > 1);
    // The gap after the colon is where the order's number would go; this new order has none.
    QCOMPARE(form.windowTitle(), quote ? QStringLiteral("Add a new Quote Request:  - Step 3 of 4")
                                       : QStringLiteral("Add a new Order:  - Step 3 of 4"));
}

void TstOrderWizardForms::manageTemplatesListsTheDefaults()
{
    QVERIFY(AddDefaultChartTemplates(db(), QString()));
    // With the administrator password taken as given, the command asks for an administrator log-in
    // once and then opens the window.
    f_->host.administratorPasswordGiven = true;
    InstallOrderCreationCommands(f_->host);
    QStringList names;
    bool locked = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = qobject_cast<TfrmManageOrderTemplates *>(d);
        QVERIFY(form);
        for (const TOrderTemplateRow &row : form->rows())
            names << row.Name + (row.isDefault() ? "*" : "");
        // The lock file is checked while the window is open, and checked again after Close, when
        // it must be gone.
        locked = QFile::exists(f_->lockPath());
        form->btnClose->click();
    });
    // InstallOrderCreationCommands registers this handler under its toolbar name; calling it runs
    // the command directly.
    f_->host.handlers.value("tbiManageOrderTemplates")();
    QCOMPARE(f_->host.administratorLogInsShown, 1);
    QCOMPARE(names, (QStringList{"Quote Request Template*", "Purchase Order Template*"}));
    QVERIFY(locked);
    QCOMPARE(DbRows::auditDetails(), QStringList{"Manage Templates"});
    QVERIFY(!QFile::exists(f_->lockPath()));
    // Templates are read afresh where they are used: no notice.
    QVERIFY(!QFile::exists(f_->noticePath()));
}

void TstOrderWizardForms::removingTheLastTemplateOfItsKindIsRefused()
{
    QVERIFY(AddDefaultChartTemplates(db(), QString()));
    TGraphicalStateChart rush;
    rush.AddState(QStringLiteral("Go"), false, true, false, false, true, QString(), {}, {});
    QVERIFY(rush.SaveAsTemplate(db(), -1, false, QStringLiteral("Rush"), true, false));
    TfrmManageOrderTemplates form(nullptr);
    // Filtered to one entry, but another purchase-order template exists.
    form.RefreshTemplateList(QStringLiteral("Rus"));
    QCOMPARE(form.rows().size(), 1);
    form.treeCarriers->setCurrentItem(form.treeCarriers->topLevelItem(0));
    // One Yes is queued for the delete question; the refusal later asks nothing, so no second
    // answer is needed.
    f_->messages.answers = {mrYes};
    // ElURLLabel3Click deletes the selected template after asking; it is allowed here because
    // another purchase-order template remains.
    form.ElURLLabel3Click();
    QCOMPARE(f_->messages.texts(), (QStringList{"Do you wish to delete the currently selected Template?",
                                                "The currently selected Template has been deleted."}));
    // Now the default purchase-order template is the last of its kind.
    f_->messages.messages.clear();
    // Listing all again shows two rows; row 1 is the default purchase-order template, now the last
    // of its kind.
    form.RefreshTemplateList(QString());
    QCOMPARE(form.rows().size(), 2);
    form.treeCarriers->setCurrentItem(form.treeCarriers->topLevelItem(1));
    QCOMPARE(form.rows().at(1).Name, QStringLiteral("Purchase Order Template"));
    form.ElURLLabel3Click();
    // Deleting it is refused with one message and no question, and both template rows stay in the
    // table.
    QCOMPARE(f_->messages.texts(), QStringList{"There must be at least one Template available.  Please add another "
                                               "Template before attempting to delete this one."});
    QCOMPARE(DbRows::count("OrderTemplates"), 2);
}

// -- the stage editor --------------------------------------------------------------------

void TstOrderWizardForms::stageCountUpAndDown()
{
    TGraphicalStateChart source;
    for (const char *t : {"One", "Two", "Three"})
        source.AddState(QLatin1String(t), false, false, false, false, true, QString(), {}, {});
    // LoadChart copies the source chart into the form; the test reads the result from EditChart.
    TfrmEditProcessChart form(nullptr);
    form.LoadChart(source);
    TStageEditorPanel *e = form.editor;
    QCOMPARE(e->seNumStages->value(), 3);
    // Raising the count to 5 adds two stages at once; the new ones have empty titles and the email
    // prompt on, and tabs 0 to 4 are enabled.
    e->seNumStages->setValue(5);
    QCOMPARE(form.EditChart.count(), 5);
    QCOMPARE(e->ed[3]->text(), QString());
    QVERIFY(e->cb[3]->isChecked());
    QVERIFY(form.EditChart.stage(4).EmailPrompt);
    QVERIFY(e->pcMain->isTabEnabled(4));
    QVERIFY(!e->pcMain->isTabEnabled(5));
    e->ed[3]->setText(QStringLiteral("Four"));
    // Lowering hides the stages; raising again before Finish shows them.
    e->seNumStages->setValue(3);
    QVERIFY(!e->pcMain->isTabEnabled(3));
    e->seNumStages->setValue(4);
    QCOMPARE(e->ed[3]->text(), QStringLiteral("Four"));
    // Finish with the count at 3: any stage kept past index 2 in EditChart has an empty title.
    e->seNumStages->setValue(3);
    form.btnFinish->click();
    QCOMPARE(form.result(), int(mrOk));
    for (int i = 3; i < form.EditChart.count(); ++i)
        QCOMPARE(form.EditChart.stage(i).StageTitle, QString());
    QCOMPARE(form.EditChart.stage(2).StageTitle, QStringLiteral("Three"));
}

void TstOrderWizardForms::mergeFieldGoesInAtTheCaret()
{
    TGraphicalStateChart source;
    source.AddState(QStringLiteral("One"), false, false, false, false, true, QString(), {}, {});
    source.AddState(QStringLiteral("Two"), false, false, false, false, true, QStringLiteral("Hello world"), {}, {});
    TfrmEditProcessChart form(nullptr);
    form.LoadChart(source);
    TStageEditorPanel *e = form.editor;
    e->pcMain->setCurrentIndex(1);
    // Position 6 is just after "Hello ", in the second stage's email text.
    QTextCursor c = e->elmemo[1]->textCursor();
    c.setPosition(6);
    e->elmemo[1]->setTextCursor(c);
    // The field goes into the memo of the current tab, set to 1 above.
    e->InsertMergeField(QStringLiteral("[PURCHASE_ORDER_NO]"));
    QCOMPARE(e->elmemo[1]->toPlainText(), QStringLiteral("Hello [PURCHASE_ORDER_NO]world"));
    // The caret ends after the field: 6 plus the 19 characters of "[PURCHASE_ORDER_NO]" gives 25.
    QCOMPARE(e->elmemo[1]->textCursor().position(), 25);
    // The first tab's text is untouched.
    QCOMPARE(e->elmemo[0]->toPlainText(), QString());
    form.btnFinish->click();
    QCOMPARE(form.EditChart.stage(1).EmailText, QStringLiteral("Hello [PURCHASE_ORDER_NO]world"));
}

void TstOrderWizardForms::emailPromptFollowsItsBox()
{
    // The chart loads with the email prompt on for the first stage and off for the second, as the
    // first checks confirm.
    TGraphicalStateChart source;
    source.AddState(QStringLiteral("One"), false, true, false, false, true, QString(), {}, {});
    source.AddState(QStringLiteral("Two"), false, false, false, false, false, QString(), {}, {});
    TfrmEditProcessChart form(nullptr);
    form.LoadChart(source);
    TStageEditorPanel *e = form.editor;
    QVERIFY(e->cb[0]->isChecked());
    QVERIFY(!e->cb[1]->isChecked());
    // Changed as a screen reader or a script would: no click.
    e->cb[0]->setChecked(false);
    e->cb[1]->setChecked(true);
    form.btnFinish->click();
    QVERIFY(!form.EditChart.stage(0).EmailPrompt);
    QVERIFY(form.EditChart.stage(1).EmailPrompt);
}

void TstOrderWizardForms::templateTypeFollowsItsButtons()
{
    TfrmEditProcessChart form(nullptr);
    // The template kind buttons are shown only after showTemplateControls.
    form.showTemplateControls();
    form.optPurchaseOrderTemplate->setChecked(true);
    // Chosen as a screen reader or a script would: no click. The kind the
    // template is stored as and the kind shown stay one.
    form.optQuotationRequestTemplate->setChecked(true);
    // Checking one kind unchecks the other, with no click either way.
    QVERIFY(!form.optPurchaseOrderTemplate->isChecked());
    form.optPurchaseOrderTemplate->setChecked(true);
    QVERIFY(!form.optQuotationRequestTemplate->isChecked());
    // A click on the chosen kind keeps it chosen.
    form.optPurchaseOrderTemplate->click();
    QVERIFY(form.optPurchaseOrderTemplate->isChecked());
    QVERIFY(!form.optQuotationRequestTemplate->isChecked());
}

void TstOrderWizardForms::noGhostStagesAfterMoreStagesAreAdded()
{
    // Stage 2 empty, 3 to 5 still holding old texts.
    QVERIFY(execOk("insert into States (StateID, State1Text, State2Text, State3Text, State4Text, State5Text, "
                 "State3Completed) values (8, 'One', '', 'Three', 'Four', 'Five', 1)"));
    TGraphicalStateChart stored;
    QVERIFY(stored.LoadFromStates(db(), 8, Now));
    TfrmEditProcessChart form(nullptr);
    form.LoadChart(stored);
    TStageEditorPanel *e = form.editor;
    // The chart is counted up to the first empty title, so only one stage is loaded.
    QCOMPARE(e->seNumStages->value(), 1);
    // Growing the count shows empty boxes; the old texts of stages 3 to 5 do not come back.
    e->seNumStages->setValue(5);
    for (int i = 1; i < 5; ++i)
        QCOMPARE(e->ed[i]->text(), QString());
    e->ed[1]->setText(QStringLiteral("Two"));
    e->seNumStages->setValue(2);
    form.btnFinish->click();
    // Only two stages are saved for row 8, and the positions beyond them are expected to be
    // cleared in the table.
    QVERIFY(TGraphicalStateChart::SaveStageDefinitions(db(), form.EditChart, 8));

    // Opened again and grown: still no old texts.
    TGraphicalStateChart again;
    QVERIFY(again.LoadFromStates(db(), 8, Now));
    TfrmEditProcessChart second(nullptr);
    second.LoadChart(again);
    QCOMPARE(second.editor->seNumStages->value(), 2);
    second.editor->seNumStages->setValue(6);
    // Loaded again, two stages, and growing to six still shows no old text.
    QCOMPARE(second.editor->ed[1]->text(), QStringLiteral("Two"));
    for (int i = 2; i < 6; ++i)
        QCOMPARE(second.editor->ed[i]->text(), QString());
    Query q(db(), "select State3Text, State3Completed from States where StateID = 8");
    QVERIFY(q.first());
    // State3Text is empty and State3Completed is 0, so saving cleared both the old text and its
    // completion.
    QCOMPARE(q.text("State3Text"), QString());
    QCOMPARE(q.integer("State3Completed"), 0);
}

void TstOrderWizardForms::retitledCompletedStageKeepsItsCompletionUnlessCleared_data()
{
    // Each row gives the answer to the clear-completion question and the State1Completed value
    // expected after saving.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("completed");
    QTest::addRow("kept") << int(mrNo) << 1;
    QTest::addRow("cleared") << int(mrYes) << 0;
}

void TstOrderWizardForms::retitledCompletedStageKeepsItsCompletionUnlessCleared()
{
    QFETCH(int, answer);
    QFETCH(int, completed);
    // Row 6: stage 1 "Receive" is completed, stage 2 is "Invoice", and position 3 is empty but
    // still marked completed.
    QVERIFY(execOk("insert into States (StateID, State1Text, State1Completed, State1CompletedDate, State2Text, "
                 "State3Text, State3Completed) values (6, 'Receive', 1, '2025-06-01 10:00:00', 'Invoice', '', 1)"));
    TOrder order;
    order.OrderID = 1;
    order.PurchaseOrderNo = QStringLiteral("PO-1");
    order.MasterStatesID = 6;
    f_->host.selected = &order;
    // One answer is queued for the one question the edit asks.
    f_->messages.answers = {answer};
    InstallOrderCreationCommands(f_->host);
    // In the editor, stage 1 is renamed and a third stage "Pay" is added at the empty position.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = qobject_cast<TfrmEditProcessChart *>(d);
        QVERIFY(form);
        QCOMPARE(form->editor->ed[0]->text(), QStringLiteral("Receive"));
        form->editor->ed[0]->setText(QStringLiteral("Goods in"));
        form->editor->seNumStages->setValue(3);
        form->editor->ed[2]->setText(QStringLiteral("Pay"));
        form->btnFinish->click();
    });
    // The registered command edits the selected order's progress chart.
    f_->host.handlers.value("tbiEditCustomerOrderProgressChart2")();
    // Only the renamed completed stage is asked about; the completion left at position 3 is
    // dropped without a question.
    QCOMPARE(f_->messages.texts(), QStringList{"The completed Stage \"Receive\" is now called \"Goods in\".  Would "
                                               "you like to clear its completion, so that \"Goods in\" starts as not "
                                               "completed?"});
    Query q(db(), "select State1Text, State1Completed, State3Text, State3Completed from States where StateID = 6");
    QVERIFY(q.first());
    QCOMPARE(q.text("State1Text"), QStringLiteral("Goods in"));
    QCOMPARE(int(q.integer("State1Completed")), completed);
    // The progress left at an empty position belongs to no stage: it goes
    // without asking when the position gets a stage again.
    QCOMPARE(q.text("State3Text"), QStringLiteral("Pay"));
    QCOMPARE(int(q.integer("State3Completed")), 0);
    // A notice file is written, since the order's chart changed.
    QVERIFY(QFile::exists(f_->noticePath()));
}

void TstOrderWizardForms::everyInputHasItsLabel()
{
    fillReference();
    TOrderWizard wizard(data_, db());
    WizardModes modes;
    TfrmMainAddAnOrder step1(nullptr, wizard);
    // verifyLabelled checks the step 1 form's inputs through TestSupport.
    TestSupport::verifyLabelled(&step1);
    // Step 3's only input is its list of templates, under its group's title.
    TfrmSelectOrderTemplate step3(nullptr, wizard, modes);
    // Step 3's buttons are checked by hand: each needs either visible text or an accessible name,
    // and a failure prints the button's object name.
    for (auto *b : step3.findChildren<QPushButton *>())
        QVERIFY2(!b->text().isEmpty() || !b->accessibleName().isEmpty(), qPrintable(b->objectName()));
    // The stages form is built for an existing order.
    modes.ExistingOrder = true;
    TfrmSetupProcessChartStages stages(nullptr, wizard, modes);
    TestSupport::verifyLabelled(&stages);
    TfrmEditProcessChart editor(nullptr);
    // Template controls are shown so their radio buttons are checked as well.
    editor.showTemplateControls();
    TestSupport::verifyLabelled(&editor);
    TfrmManageOrderTemplates templates(nullptr);
    TestSupport::verifyLabelled(&templates);
}

// QTEST_MAIN creates the application and runs each private slot as a test, feeding it the rows of
// its _data slot when there is one.
QTEST_MAIN(TstOrderWizardForms)
#include "tst_orderwizardforms.moc"
