/*
 * Keeps the program's one OrderWizardSeams and fills its items and summary step factories with a
 * generic dialog page when nothing else has filled them. WizardSeams returns a function-local
 * static, so every caller reads and writes the same object. InstallStandInWizardSteps sets only
 * the entries that are still empty. Each factory it installs builds a TStandInStep whose caption
 * and heading come from the run's WizardModes through kindCaption.
 */
#include "orders/forms/wizardseams.h"

#include "core/appglobals.h"
#include "core/forms/formparts.h"
#include "core/messages.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OrderWizardSeams &WizardSeams()
{
    // Built on the first call and shared by every later one, so a factory set by one subsystem is
    // the one the wizard calls.
    static OrderWizardSeams seams;
    return seams;
}

namespace {

using FormParts::text;

// A page of the wizard that is not built yet: its heading, a note saying
// so, Back, and Next (the items) or a disabled Finish with Cancel (the
// summary).
class TStandInStep : public QDialog, public WizardStep
{
public:
    // last picks the summary form (disabled Finish, Cancel, Back) over the items form (Next,
    // Back); the note is shown word-wrapped and takes the spare height.
    TStandInStep(QWidget *owner, const QString &caption, const QString &heading, const QString &note, bool last)
        : QDialog(owner)
    {
        // The summary page takes TfrmCompleteOrder as its object name and the items page
        // TfrmAddASubItem, the class names of the steps wizardsteps.cpp builds.
        setObjectName(last ? QStringLiteral("TfrmCompleteOrder") : QStringLiteral("TfrmAddASubItem"));
        setWindowTitle(caption);
        auto *header = FormParts::headerPanel(this, heading);
        auto *lblNote = new QLabel(note, this);
        lblNote->setObjectName(QStringLiteral("lblNotBuilt"));
        lblNote->setWordWrap(true);
        // Despite its name, btnCancel is the Back button and ends the dialog with mrNo; leaving
        // the wizard is btnAbandon's job, which ends with mrCancel.
        btnCancel = FormParts::button(text("<< Back"), "btnCancel", this);
        btnNext = FormParts::button(last ? text("Finish") : text("Next >>"), "btnNext", this);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        if (last) {
            btnAbandon = FormParts::button(text("Cancel"), "btnAbandon", this);
            buttons->addWidget(btnAbandon);
            connect(btnAbandon, &QPushButton::clicked, this, [this] { done(mrCancel); });
            // Nothing here could write the order.
            btnNext->setEnabled(false);
        }
        // After the stretch the buttons sit at the right: Cancel (summary only), then Back, then
        // Next or Finish.
        buttons->addWidget(btnCancel);
        buttons->addWidget(btnNext);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(header);
        layout->addWidget(lblNote, 1);
        layout->addLayout(buttons);
        resize(560, 300);
        // Back ends with mrNo, Next with mrYes and Cancel with mrCancel; the exit codes WizardStep
        // documents decide what the driver does with each.
        connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrNo); });
        connect(btnNext, &QPushButton::clicked, this, [this] { done(mrYes); });
        // Kept so that setNextAvailable cannot enable Finish again on the summary page.
        last_ = last;
    }

    // One override serves both WizardStep's pure exec and QDialog's, running the page modally.
    int exec() override { return QDialog::exec(); }
    // On the items page Next follows the driver's request; on the summary page it stays disabled
    // whatever is passed.
    void setNextAvailable(bool available) override { btnNext->setEnabled(available && !last_); }
    // Esc goes back, as on the other steps.
    void reject() override { done(mrNo); }

    QPushButton *btnCancel;
    QPushButton *btnNext;
    // Only the summary page creates this button; on the items page it stays null.
    QPushButton *btnAbandon = nullptr;

private:
    bool last_ = false;
};

// The tests run in precedence order: ConvertMode beats every other flag, and CopyMode beats
// ExistingOrder. For example, ExistingOrder plus CopyMode plus QuoteMode gives "Edit a Copied
// Quote Request".
QString kindCaption(const WizardModes &modes)
{
    if (modes.ConvertMode)
        return text("Convert Quotation Request to Purchase Order");
    if (modes.ExistingOrder && !modes.CopyMode)
        return modes.QuoteMode ? text("Edit an existing Quote Request") : text("Edit an existing Order");
    if (modes.CopyMode)
        return modes.QuoteMode ? text("Edit a Copied Quote Request") : text("Edit a Copied Order");
    return modes.QuoteMode ? text("Add a new Quote Request") : text("Add a new Order");
}

} // namespace

void InstallStandInWizardSteps()
{
    OrderWizardSeams &seams = WizardSeams();
    // An already filled factory is left as it is, so calling this after the reference subsystem,
    // or calling it twice, changes nothing.
    if (!seams.itemsStep)
        seams.itemsStep = [](QWidget *owner, TOrderWizard &, const WizardModes &modes) -> std::unique_ptr<WizardStep> {
            // A new purchase order, for example, gets the caption "Add a new Order - Step 2 of 4"
            // and the heading "Add a new Order: Items".
            const QString kind = kindCaption(modes);
            return std::make_unique<TStandInStep>(
                owner, kind + text(" - Step 2 of 4"), kind + text(": Items"),
                text("The items step is not built yet. The order goes on with the items it has (none for a new "
                     "order); press Next to choose its progress chart."),
                false);
        };
    if (!seams.summaryStep)
        seams.summaryStep = [](QWidget *owner, TOrderWizard &, const WizardModes &modes) -> std::unique_ptr<WizardStep> {
            const QString kind = kindCaption(modes);
            return std::make_unique<TStandInStep>(
                owner, kind + text(" - Step 4 of 4"), kind + text(": Summary"),
                text("The summary step, whose Finish writes the order, is not built yet, so no order can be written "
                     "in this version. Go back to change the earlier steps, or press Cancel to leave without "
                     "writing anything."),
                true);
        };
}
