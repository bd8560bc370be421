/*
 * Asks the user what to do when an imported supplier matches one that is already stored. ask
 * resets DuplicateResult, fills the six plain-text labels for the existing and the new supplier,
 * and runs the dialog modally. Each of the four buttons stores its own answer in DuplicateResult
 * and closes the dialog with mrOk. Both closeEvent and reject do nothing, so the dialog ends only
 * through a button and ask always returns a value a button set.
 */
#include "duplicatecontact.h"

#include "core/appglobals.h"
#include "core/translation.h"
#include "platform/messageservice.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(const char *source)
{
    return TranslateText(QString::fromUtf8(source));
}

// A supplier's texts are shown as they are, never as markup.
QLabel *valueLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TfrmDuplicateContactFound::TfrmDuplicateContactFound(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TfrmDuplicateContactFound"));
    setWindowTitle(text("Duplicate Supplier Found"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(text("While importing your information, a Duplicate Supplier was found."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // Each group box stacks company, contact and email in that order, and is appended to the main
    // layout in call order: the existing supplier above the new one.
    auto group = [this, layout](const QString &title, QLabel *company, QLabel *contact, QLabel *email) {
        auto *box = new QGroupBox(title, this);
        auto *rows = new QVBoxLayout(box);
        for (QLabel *label : {company, contact, email})
            rows->addWidget(label);
        layout->addWidget(box);
    };
    lblExistingCompany = valueLabel("lblExistingCompany", this);
    lblExistingSalesContact = valueLabel("lblExistingSalesContact", this);
    lblExistingEmailAddress = valueLabel("lblExistingEmailAddress", this);
    lblNewCompany = valueLabel("lblNewCompany", this);
    lblNewSalesContact = valueLabel("lblNewSalesContact", this);
    lblNewEmailAddress = valueLabel("lblNewEmailAddress", this);
    group(text("Existing Contact:"), lblExistingCompany, lblExistingSalesContact, lblExistingEmailAddress);
    group(text("New Contact:"), lblNewCompany, lblNewSalesContact, lblNewEmailAddress);
    auto *question = new QLabel(text("Would you like to replace the existing Supplier with this new information, or "
                                     "create a new Supplier?"),
                                this);
    question->setWordWrap(true);
    layout->addWidget(question);
    auto *buttons = new QHBoxLayout;
    // Each button keeps its own result value. A click stores it and ends the dialog with mrOk, so
    // exec's return value is the same for all four buttons and the choice is read only from
    // DuplicateResult.
    auto button = [this, buttons](const char *name, const QString &caption, int result) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, result] {
            DuplicateResult = result;
            done(mrOk);
        });
        return b;
    };
    btnReplace = button("btnReplace", text("Replace Existing Supplier"), DuplicateReplace);
    btnCreateNew = button("btnCreateNew", text("Create New Supplier"), DuplicateCreateNew);
    btnAlwaysReplace = button("btnAlwaysReplace", text("Always Replace Existing Supplier"), DuplicateAlwaysReplace);
    btnAlwaysCreateNew =
        button("btnAlwaysCreateNew", text("Always Create New Supplier"), DuplicateAlwaysCreateNew);
    layout->addLayout(buttons);
}

int TfrmDuplicateContactFound::ask(const DuplicateSupplier &duplicate)
{
    // Each question starts again from DuplicateSkip instead of the previous answer.
    DuplicateResult = DuplicateSkip;
    lblExistingCompany->setText(duplicate.existingCompany);
    lblExistingSalesContact->setText(duplicate.existingContact);
    lblExistingEmailAddress->setText(duplicate.existingEmail);
    lblNewCompany->setText(duplicate.newCompany);
    lblNewSalesContact->setText(duplicate.newContact);
    lblNewEmailAddress->setText(duplicate.newEmail);
    // The modal scope is held for the exec only.
    ModalDialogScope modal;
    exec();
    return DuplicateResult;
}

void TfrmDuplicateContactFound::closeEvent(QCloseEvent *event)
{
    // The close request is ignored, so closing the window, for example with Alt+F4, does not
    // dismiss the question.
    event->ignore();
}
