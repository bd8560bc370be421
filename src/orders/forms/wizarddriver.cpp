/*
 * Drives the order wizard's four steps. setStep and setMadeStep fill three parallel arrays,
 * indexed by step number minus one. run walks those arrays, making each step from its factory when
 * it is first reached and keeping it, so going back shows the step as the user left it. Steps with
 * neither a made dialog nor a factory are passed over in the current direction, and each step's
 * result decides which step comes next.
 */
#include "orders/forms/wizarddriver.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/messages.h"

TOrderWizardDriver::TOrderWizardDriver(QWidget *owner, TOrderWizard &wizard)
    : owner_(owner)
    , wizard_(wizard)
{
}

// Steps go before the working order they point into.
TOrderWizardDriver::~TOrderWizardDriver() = default;

void TOrderWizardDriver::setStep(int n, WizardStepFactory factory, const WizardModes &modes)
{
    // at() throws std::out_of_range for n outside 1 to 4, so a bad step number is not written past
    // the arrays.
    factories_.at(std::size_t(n - 1)) = std::move(factory);
    modes_.at(std::size_t(n - 1)) = modes;
}

void TOrderWizardDriver::setMadeStep(int n, std::unique_ptr<WizardStep> step)
{
    steps_.at(std::size_t(n - 1)) = std::move(step);
}

WizardStep *TOrderWizardDriver::step(int n) const
{
    return steps_.at(std::size_t(n - 1)).get();
}

bool TOrderWizardDriver::available(int n) const
{
    const std::size_t i = std::size_t(n - 1);
    return steps_.at(i) || bool(factories_.at(i));
}

bool TOrderWizardDriver::run()
{
    ModalDialogScope modal;
    int n = 1;
    int direction = 1;
    while (n >= 1 && n <= 4) {
        const std::size_t i = std::size_t(n - 1);
        if (!available(n)) {
            n += direction;
            continue;
        }
        if (!steps_[i]) {
            steps_[i] = factories_[i](owner_, wizard_, modes_[i]);
            if (!steps_[i]) {
                ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while creating the Form.")));
                return false;
            }
        }
        bool later = false;
        // Next is offered when a later step can still be shown, or on the last step. For example,
        // with steps 3 and 4 absent, step 2 gets false.
        for (int k = n + 1; k <= 4; ++k)
            later = later || available(k);
        steps_[i]->setNextAvailable(later || n == 4);
        const int result = steps_[i]->exec();
        // A step closed on a damaged file (see ClosedForDamage) ends the
        // wizard: its command names the damage.
        if (result != mrYes && databaseDamageMet(TdmOrders::dbKavelund()))
            return false;
        if (result == mrYes) {
            direction = 1;
            ++n;
        } else if (result == mrCancel) {
            return false;
        } else {
            direction = -1;
            --n;
        }
    }
    // Only a forward move out of step 4 leaves n at 5; going back from step 1 leaves 0. Passing
    // over absent steps forward also reaches 5; for example, if steps 3 and 4 are absent, step 2's
    // mrYes moves n through 3 and 4 to 5.
    return n == 5;
}
