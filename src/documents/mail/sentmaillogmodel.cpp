/*
 * Serves sent-mail lines to a table view. setRows swaps in the row store and a copy of the
 * settings inside a model reset, and data builds one line's escaped HTML cells only when a view
 * asks, then returns the requested column. The kind fixed at construction picks the cell builder,
 * the default headers and the widths. Captions come from setHeaders when it was given any,
 * otherwise from the kind's defaults, and are translated.
 */
#include "sentmaillogmodel.h"

#include "core/celltext.h"
#include "core/itemroles.h"
#include "core/settings.h"
#include "core/translation.h"

SentEmailLogModel::SentEmailLogModel(Kind kind, QObject *parent) : QAbstractTableModel(parent), kind_(kind) {}

SentEmailLogModel::~SentEmailLogModel() = default;

void SentEmailLogModel::setRows(const SentEmailLogRows &rows, const TSettings &settings)
{
    beginResetModel();
    rows_ = rows;
    // The settings are copied so that later cells keep their date format; data dereferences them,
    // but rowCount is 0 until this has run.
    settings_ = std::make_unique<const TSettings>(settings);
    endResetModel();
}

QList<int> SentEmailLogModel::columnWidths() const
{
    return kind_ == AllOrders ? AllSentEmailWidths() : OrderSentEmailWidths();
}

int SentEmailLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int SentEmailLogModel::columnCount(const QModelIndex &parent) const
{
    // The count comes from the default header lists, never from headers_, so captions from
    // setHeaders do not change it.
    return parent.isValid() ? 0 : int(kind_ == AllOrders ? AllSentEmailHeaders().size() : OrderSentEmailHeaders().size());
}

QVariant SentEmailLogModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // A line's texts are decoded only for the roles that show them.
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        // All cells of the line are built and one is picked; value() gives an empty string for a
        // column past the end.
        const TSentEmailLogRow row = rows_.at(index.row());
        const QString cell =
            (kind_ == AllOrders ? AllSentEmailCells(row, *settings_) : OrderSentEmailCells(row, *settings_))
                .value(index.column());
        // Drawn as HTML, read out as its words.
        return role == Qt::DisplayRole ? CellText::shown(cell) : CellText::plain(cell);
    }
    case EmailIdRole:
        return rows_.emailId(index.row());
    case NumberRole:
        return rows_.number(index.row());
    case ItemRoles::Wrap:
        return false;
    default:
        return {};
    }
}

QVariant SentEmailLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QStringList headers = !headers_.isEmpty()         ? headers_
                                : kind_ == AllOrders ? AllSentEmailHeaders()
                                                     : OrderSentEmailHeaders();
    // Also covers custom captions fewer than columnCount.
    if (section < 0 || section >= headers.size())
        return {};
    return TranslateText(headers.at(section));
}
