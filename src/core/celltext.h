#pragma once

#include <QString>

// The texts of list and grid cells given as HTML ("<html>..."): what the
// cell shows in words, for a screen reader, and what a cell keeps to be
// drawn. The one place both are decided, for the tree and grid items of the
// windows and for the models of the engines alike.
namespace CellText {

bool isHtml(const QString &text);

// A cell's words as a screen reader reads them: the markup's plain text
// (pictures left out), other text as it is.
QString plain(const QString &text);

// The text a cell keeps: as given, or empty when its markup shows neither a
// word nor a picture. A view reads a cell's text out where its words are
// empty, so markup that shows nothing is not kept to be read as markup.
QString shown(const QString &text);

} // namespace CellText
