#pragma once

class QListWidget;

namespace senvara {

// Lines appended so that a group near the end of a list can still be shown
// from its heading at the top.
inline constexpr int ScrollReserveLines = 19;

// Shows row `row` (0-based) at the top of the list. When the list holds fewer
// than row + 19 lines, 19 empty lines are appended first.
void ScrollRowToTop(QListWidget& list, int row);

} // namespace senvara
