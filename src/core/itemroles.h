#pragma once

#include <Qt>

// Item-data roles that the program's models and the views drawing them share.
namespace ItemRoles {
// false: an HTML cell is drawn on one line instead of wrapped.
inline constexpr int Wrap = Qt::UserRole + 64;
}
