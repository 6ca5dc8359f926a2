#include "gui/common/ListScroll.h"

#include <QListWidget>
#include <QScrollBar>

namespace senvara {

void ScrollRowToTop(QListWidget& list, int row)
{
    if (row < 0 || row >= list.count()) {
        return;
    }
    if (list.count() < row + ScrollReserveLines) {
        for (int i = 0; i < ScrollReserveLines; ++i) {
            list.addItem(QString());
        }
    }
    list.scrollToItem(list.item(row), QAbstractItemView::PositionAtTop);
}

} // namespace senvara
