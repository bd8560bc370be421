#pragma once

#include "orders/orderwizard.h"

#include <array>
#include <functional>
#include <memory>

class QWidget;

// One step of the order wizard as its driver runs it: a modal dialog that
// ends with 6 to go on, 2 to abandon the wizard and anything else to go back
// one step. A step is made the first time the wizard reaches it and lives
// until the end of the run, so going back shows it again as the user left it.
class WizardStep
{
public:
    virtual ~WizardStep() = default;
    virtual int exec() = 0;
    // False when no step follows this one in this run: its Next is then
    // disabled, since nothing could write the order.
    virtual void setNextAvailable(bool) {}
};

// Makes a step over owner for the run's working order, with the step's mode
// flags as the command's row of the wizard's table gives them.
using WizardStepFactory =
    std::function<std::unique_ptr<WizardStep>(QWidget *owner, TOrderWizard &wizard, const WizardModes &modes)>;

// Runs the four steps of the order wizard one after the other: 6 goes on to
// the next step, 2 abandons the wizard, anything else goes back one step;
// going back from step 1 ends it unfinished. Each step is made when it is
// first reached (or given made, as step 1 of a copy is) and kept until the
// driver goes, so that a step reached again shows what the user entered. A
// step without a factory is passed over in the direction of travel.
class TOrderWizardDriver
{
public:
    TOrderWizardDriver(QWidget *owner, TOrderWizard &wizard);
    ~TOrderWizardDriver();

    TOrderWizardDriver(const TOrderWizardDriver &) = delete;
    TOrderWizardDriver &operator=(const TOrderWizardDriver &) = delete;

    // Step n (1 to 4): how it is made and the flags it gets.
    void setStep(int n, WizardStepFactory factory, const WizardModes &modes);
    // A step made already (step 1 of a copy or a conversion).
    void setMadeStep(int n, std::unique_ptr<WizardStep> step);

    // Runs the steps; true when the last step ended with 6.
    bool run();

    // The step made for n, or null.
    WizardStep *step(int n) const;

private:
    bool available(int n) const;

    QWidget *owner_;
    TOrderWizard &wizard_;
    std::array<WizardStepFactory, 4> factories_;
    std::array<WizardModes, 4> modes_;
    std::array<std::unique_ptr<WizardStep>, 4> steps_;
};

// A wizard step that is a dialog of this subsystem (owned by the step).
template <class Dialog>
class DialogStep : public WizardStep
{
public:
    explicit DialogStep(Dialog *dialog)
        : dialog_(dialog)
    {
    }
    ~DialogStep() override { delete dialog_; }
    int exec() override { return dialog_->exec(); }
    void setNextAvailable(bool available) override { dialog_->setNextAvailable(available); }
    Dialog *dialog() const { return dialog_; }

private:
    Dialog *dialog_;
};
