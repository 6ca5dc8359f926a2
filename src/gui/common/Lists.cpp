#include "gui/common/Lists.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/print/Listing.h"

namespace senvara {

namespace {

constexpr int SmallestPixelSize = 8;

// Rows of one height, whatever their items say.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}
    void setHeight(int height) { m_height = height; }
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_height);
        return size;
    }

private:
    int m_height;
};

int wholeRowsHeight(const QFrame& view, int rowHeight, int maxHeight)
{
    const int frame = 2 * view.frameWidth();
    const int rows = std::max(1, (maxHeight - frame) / std::max(1, rowHeight));
    return frame + rows * rowHeight;
}

} // namespace

QFont FixedPitchFontFor(int characters, int width, int maxPixelSize)
{
    QFont font(QString::fromLatin1(FixedPitchFont.data(), static_cast<qsizetype>(FixedPitchFont.size())));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    const QString sample(std::max(characters, 1), QLatin1Char('M'));
    for (int size = maxPixelSize; size > SmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(sample) <= width) {
            return font;
        }
    }
    font.setPixelSize(SmallestPixelSize);
    return font;
}

int RowHeightFor(const QFont& font)
{
    return QFontMetrics(font).height() + 4;
}

int RowWidth(const QAbstractItemView& view)
{
    return view.width() - 2 * view.frameWidth() - view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
}

void FitWholeRows(QListWidget& list, int rowHeight, int maxHeight)
{
    if (auto* rows = dynamic_cast<RowHeightDelegate*>(list.itemDelegate())) {
        rows->setHeight(rowHeight);
    } else {
        list.setItemDelegate(new RowHeightDelegate(rowHeight, &list));
    }
    list.setUniformItemSizes(true);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list.resize(list.width(), wholeRowsHeight(list, rowHeight, maxHeight));
    list.doItemsLayout();
}

void SetUpFixedColumnGrid(QTableWidget& grid, const std::vector<int>& columnCharacters, int widestRow, int maxHeight)
{
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid.setWordWrap(false);
    grid.setTextElideMode(Qt::ElideRight);
    grid.setColumnCount(static_cast<int>(columnCharacters.size()));

    // The font at which the columns side by side, and the widest row alone,
    // fit the row width with the margins of their cells.
    const int width = RowWidth(grid);
    const int columns = std::accumulate(columnCharacters.begin(), columnCharacters.end(), 0);
    const int cellMargins = 2 * CellTextMargin * static_cast<int>(columnCharacters.size());
    const QFont byColumns = FixedPitchFontFor(columns, width - cellMargins);
    const QFont byRow = FixedPitchFontFor(widestRow, width - 2 * CellTextMargin);
    const QFont font = byColumns.pixelSize() <= byRow.pixelSize() ? byColumns : byRow;
    grid.setFont(font);

    const double character = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
    for (std::size_t c = 0; c + 1 < columnCharacters.size(); ++c) {
        grid.setColumnWidth(static_cast<int>(c),
                            static_cast<int>(std::ceil(columnCharacters[c] * character)) + 2 * CellTextMargin);
    }
    grid.horizontalHeader()->setStretchLastSection(true);

    const int rowHeight = RowHeightFor(font);
    QHeaderView* rows = grid.verticalHeader();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rowHeight);
    grid.resize(grid.width(), wholeRowsHeight(grid, rowHeight, maxHeight));
}

void SpanEmptyCells(QTableWidget& grid, int row)
{
    int empty = 0;
    for (int c = 1; c < grid.columnCount(); ++c) {
        const QTableWidgetItem* item = grid.item(row, c);
        if (item != nullptr && !item->text().isEmpty()) {
            break;
        }
        ++empty;
    }
    if (empty > 0) {
        grid.setSpan(row, 0, 1, 1 + empty);
    }
}

} // namespace senvara
