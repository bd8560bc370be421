/*
 * Small builders for the wizard's controls, and the way drop-down entries are told apart.
 * addChoice tags each entry it adds with a ChoiceKind under KindRole. addListEnd appends a
 * separator and the edit entry, and kindOf reads the tag back, giving -1 for an untagged entry.
 */
#include "orders/forms/wizardparts.h"

#include "core/appglobals.h"
#include "core/forms/formparts.h"
#include "core/settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace WizardParts {

QLabel *label(const char *name, QWidget *parent, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QString taxName(int tax)
{
    // Any tax number other than 1 gives tax 2's name.
    return tax == 1 ? App().Settings.TaxRate1Name : App().Settings.TaxRate2Name;
}

int addChoice(QComboBox *combo, const QString &caption, ChoiceKind kind)
{
    combo->addItem(caption);
    // The new entry is the last one, so its index is the count less one.
    const int i = combo->count() - 1;
    combo->setItemData(i, int(kind), KindRole);
    return i;
}

void addListEnd(QComboBox *combo, bool canEdit)
{
    // The separator carries no KindRole data, so kindOf gives -1 for it.
    combo->insertSeparator(combo->count());
    const int i = addChoice(combo, FormParts::text("Edit this list."), ChoiceEditList);
    // Only a standard item model lets one entry be disabled; with another model the entry's state
    // is left as it is.
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model()))
        model->item(i)->setEnabled(canEdit);
}

int kindOf(const QComboBox *combo, int index)
{
    const QVariant kind = combo->itemData(index, KindRole);
    return kind.isValid() ? kind.toInt() : -1;
}

} // namespace WizardParts
