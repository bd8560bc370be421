#pragma once

#include "orders/forms/wizarditems.h"

#include <QTabWidget>
#include <QTreeWidget>

namespace TestSupport {

// Picks a product's first price in the items step, as a click on it does:
// page 0 the supplier's products, page 1 all suppliers' products. False when
// the product is not listed.
inline bool chooseProduct(TfrmAddASubItem &items, int productID, int page = 0)
{
    items.pgcProducts->setCurrentIndex(page);
    QTreeWidget *tree = page == 0 ? items.treeProductsList : items.treeAllSuppliersProductsList;
    for (int s = 0; s < tree->topLevelItemCount(); ++s)
        for (int p = 0; p < tree->topLevelItem(s)->childCount(); ++p) {
            QTreeWidgetItem *product = tree->topLevelItem(s)->child(p);
            if (product->data(0, TfrmAddASubItem::KeyRole).toInt() != productID)
                continue;
            product->setExpanded(true);
            QTreeWidgetItem *row = product;
            for (int c = 0; c < product->childCount(); ++c)
                if (product->child(c)->data(0, TfrmAddASubItem::LevelRole).toInt() == 1)
                    row = product->child(c);
            tree->setCurrentItem(row);
            return true;
        }
    return false;
}

} // namespace TestSupport
