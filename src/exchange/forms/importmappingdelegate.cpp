/*
 * Supplies the editors of the import wizard's mapping tree. Only child rows are edited: the title
 * column gets the standard text editor, the target column a drop-down of the wizard's targets. The
 * drop-down opens on the row's current target, and on commit the choice goes to the wizard's
 * chooseTarget, which may refuse it and restore the earlier one, rather than being written
 * straight into the model. The event filter makes Return and Tab commit and close the drop-down.
 */
#include "importmappingdelegate.h"

#include "importwizard.h"

#include "core/displayformat.h"
#include "exchange/importmapping.h"

#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>
#include <QStandardItemModel>
#include <QTreeWidget>

#include <algorithm>

using namespace ImportMappingTree;

ImportMappingDelegate::ImportMappingDelegate(TImportWizard *wizard)
    : QStyledItemDelegate(wizard), wizard_(wizard)
{
}

QWidget *ImportMappingDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // The root item has no valid parent, so the file name at the top is never edited, and the
    // field numbers stay read-only in every row.
    if (!index.parent().isValid() || index.column() == FieldColumn)
        return nullptr;
    if (index.column() == TitleColumn)
        return QStyledItemDelegate::createEditor(parent, option, index);
    // Built afresh each time the cell is opened, from the wizard's current targets, and parented
    // to the view's editor parent.
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cbTargetField"));
    // Named as the column it edits, as a sighted user reads its header.
    const QString name = wizard_->tvFieldMappings->headerItem()->text(TargetColumn);
    box->setAccessibleName(name);
    // A list of items of their own, each named by its text, so that a
    // screen reader reads the entries of the open list.
    auto *view = new QListView(box);
    view->setAccessibleName(name);
    box->setView(view);
    auto *model = new QStandardItemModel(box);
    for (const TargetItem &t : sortedTargets()) {
        auto *item = new QStandardItem(t.caption);
        // The target goes under Qt::UserRole, the role that findData searches by default, so
        // setEditorData can find a row's stored target among the entries.
        item->setData(t.target, Qt::UserRole);
        item->setData(t.caption, Qt::AccessibleTextRole);
        item->setEditable(false);
        model->appendRow(item);
    }
    box->setModel(model);
    return box;
}

void ImportMappingDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QComboBox *>(editor))
        box->setCurrentIndex(std::max(0, box->findData(index.data(TargetRole))));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void ImportMappingDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // The index row is read as a child of the first top-level item, the same layout
    // buildMappingTree makes. A row outside that range is left alone.
    QTreeWidgetItem *root = wizard_->tvFieldMappings->topLevelItem(0);
    if (root && index.row() < root->childCount())
        wizard_->chooseTarget(root->child(index.row()), box->currentData().toString());
}

bool ImportMappingDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *box = qobject_cast<QComboBox *>(object);
    if (box && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // With Ctrl or Alt held, the key goes on to the default handling below.
        if ((enter || tab) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            emit commitData(box);
            // NoHint closes the editor without the view moving on to another cell by itself.
            emit closeEditor(box, QAbstractItemDelegate::NoHint);
            QTreeWidget *tree = wizard_->tvFieldMappings;
            // Once the editor has closed, focus is back on the tree. The Tab is sent again so the
            // tree handles it as if it had been pressed there. Return is swallowed in both cases,
            // so it never reaches the dialog's default button.
            if (tab && QApplication::focusWidget() == tree) {
                QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
                QApplication::sendEvent(tree, &again);
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QList<ImportMappingDelegate::TargetItem> ImportMappingDelegate::sortedTargets() const
{
    QList<TargetItem> items;
    for (const QString &target : wizard_->targets())
        items.append({ImportTargetCaption(target), target});
    QCollator collator(DisplayLanguageLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Any entry whose target is the no-target value sorts before all others. The rest follow the
    // locale's collation without regard to case, and the stable sort keeps equal captions in the
    // wizard's order. For example, "Price", "(None)", "name" becomes "(None)", "name", "Price".
    std::stable_sort(items.begin(), items.end(), [&collator](const TargetItem &a, const TargetItem &b) {
        const bool noneA = a.target == NoImportTarget;
        const bool noneB = b.target == NoImportTarget;
        if (noneA != noneB)
            return noneA;
        return collator.compare(a.caption, b.caption) < 0;
    });
    return items;
}
