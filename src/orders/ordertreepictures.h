#pragma once

#include <QImage>
#include <QString>

// The pictures of the order tree, drawn in code: seventeen row pictures
// (24 x 24) that tell an order's or a line's state at a glance, and the four
// column pictures (16 x 16) named in the cells' markup. Each is drawn once
// and shared by every row.

inline constexpr int OrderRowPictureCount = 17;

// Row picture 0 to 16 (see OrderRowPicture and ItemRowPicture); a null image
// for any other index.
const QImage &OrderTreeRowPicture(int index);

// "Outstanding", "OutstandingDisabled", "Unpaid" or "UnpaidDisabled"; a null
// image for any other name.
const QImage &OrderTreeColumnPicture(const QString &name);
