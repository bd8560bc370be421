#pragma once

#include <QList>
#include <QString>
#include <QStyledItemDelegate>

class TImportWizard;

// The mapping tree of the import wizard: a row for each field of the file,
// its title, the target it is stored in and its number.
namespace ImportMappingTree {
enum Column { TitleColumn, TargetColumn, FieldColumn };

// A target is shown by its name in the user's language; the mapping keeps
// the column's own name beside it, which is what is stored and compared.
constexpr int TargetRole = Qt::UserRole;
} // namespace ImportMappingTree

// The mapping tree's editors: the titles as text, the targets as a drop-down
// list; the root item and the field numbers are not edited.
class ImportMappingDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ImportMappingDelegate(TImportWizard *wizard);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    // Return takes the target chosen in the list, rather than pressing the
    // wizard's "Next  >>"; Tab takes it and goes on to the next control.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    struct TargetItem {
        QString caption;
        QString target;
    };

    // "(None)" first, then the targets by their names in the language, as it
    // sorts them, so that typing the start of a name finds it.
    QList<TargetItem> sortedTargets() const;

    TImportWizard *wizard_;
};
