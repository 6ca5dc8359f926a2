#pragma once

#include <QFont>

#include <vector>

class QAbstractItemView;
class QListWidget;
class QTableWidget;

namespace senvara {

// Lists and grids of the screens: every row shown whole, and texts in
// fixed-width columns (centre grids, marks, results) in the fixed-pitch
// font, so that their columns line up, sized so that they fit without a
// horizontal scroll bar.

// Pixels the item views draw on each side of a cell's text.
inline constexpr int CellTextMargin = 3;

// The fixed-pitch font ("Courier New", as printouts use it) at the largest
// pixel size up to `maxPixelSize` (never below 8) at which `characters`
// characters fit `width` pixels.
QFont FixedPitchFontFor(int characters, int width, int maxPixelSize = 12);

// The row height that suits a font: its line height and a little air.
int RowHeightFor(const QFont& font);

// The width a view gives its rows: its own width less its frame and the
// vertical scroll bar, whether or not the bar is on show.
int RowWidth(const QAbstractItemView& view);

// Every row of the list is `rowHeight` pixels high, and the list is as tall
// as the most whole rows that fit `maxHeight` (its top stays), so its last
// row never shows in half.
void FitWholeRows(QListWidget& list, int rowHeight, int maxHeight);

// A grid of fixed-width text columns: column i holds `columnCharacters[i]`
// characters, and a row whose later cells are empty may run over them up to
// `widestRow` characters (see SpanEmptyCells). The grid gets the fixed-pitch
// font at the largest size (up to 12 pixels) at which both fit its width, no
// horizontal scroll bar, no word wrap, rows of one height, and the height of
// the most whole rows that fit `maxHeight`. Call it again when the grid's
// width changes.
void SetUpFixedColumnGrid(QTableWidget& grid, const std::vector<int>& columnCharacters, int widestRow, int maxHeight);

// The row's first cell spans the empty cells after it, so that its text is
// never cut at a column nor drawn under the next one. Call it after filling
// the row.
void SpanEmptyCells(QTableWidget& grid, int row);

} // namespace senvara
