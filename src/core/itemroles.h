#pragma once

#include <Qt>

// Item-data roles that the program's models and the views drawing them share.
namespace ItemRoles {
// false: an HTML cell is drawn on one line instead of wrapped.
inline constexpr int Wrap = Qt::UserRole + 64;
// The most lines a wrapped HTML cell shows; the last of them ends in an
// ellipsis where the text goes on. None (or 0): as many as the text takes.
inline constexpr int MaxLines = Qt::UserRole + 65;
}
