#include "gui/vocational/GmQuestionnairePanel.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include "gui/app/Messages.h"
#include "gui/common/Lists.h"
#include "gui/common/Pictures.h"
#include "gui/common/QtText.h"
#include "gui/common/ScreenKit.h"

namespace senvara {

namespace {

constexpr int kLeaveCaption = 54; // "Salir"
constexpr int kPrintCaption = 36; // "Imprimir"
constexpr QSize kArrowSize{76, 40};
constexpr QSize kButtonSize{140, 40};
constexpr int kButtonGap = 10;

constexpr int kSmallestPoints = 7;
// The largest fonts of the lists, in points.
constexpr int kAreaPoints = 12;
constexpr int kActivityPoints = 11;
constexpr int kResultPoints = 11;
constexpr int kSmallResultPoints = 10;

// The arrows of BitFleGMde and BitFleGMiz, drawn rather than written.
QIcon arrowIcon(bool pointsRight)
{
    constexpr int w = 40;
    constexpr int h = 26;
    QPixmap picture(w, h);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow{{2, 9}, {22, 9}, {22, 2}, {38, 13}, {22, 24}, {22, 17}, {2, 17}};
    if (!pointsRight) {
        for (QPointF& p : arrow) {
            p.setX(w - p.x());
        }
    }
    painter.setPen(QPen(QColor(0, 0, 96), 1.5));
    painter.setBrush(QColor(0, 96, 0));
    painter.drawPolygon(arrow);
    return QIcon(picture);
}

// Arial at the largest size, from `largest` points down, at which every text
// fits `room` pixels on one line (the bold ones in bold): no row is cut.
QFont fittingFont(const QStringList& plain, const QStringList& bold, int room, int largest)
{
    QFont font("Arial");
    for (int points = largest; points >= kSmallestPoints; --points) {
        font.setPointSize(points);
        QFont heavy = font;
        heavy.setBold(true);
        const QFontMetrics plainMetrics(font);
        const QFontMetrics boldMetrics(heavy);
        const bool fits = std::all_of(plain.begin(), plain.end(),
                                      [&](const QString& t) { return plainMetrics.horizontalAdvance(t) <= room; }) &&
                          std::all_of(bold.begin(), bold.end(),
                                      [&](const QString& t) { return boldMetrics.horizontalAdvance(t) <= room; });
        if (fits) {
            return font;
        }
    }
    return font;
}

// The pixels of a row that its text may take: the row less the check box
// (and the icon) the item draws before it, and the margins around each.
int textRoom(const QListWidget& list, bool checkBox, int iconWidth)
{
    int room = RowWidth(list) - 2 * CellTextMargin;
    if (checkBox) {
        room -= list.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list) + 4 * CellTextMargin;
    }
    if (iconWidth > 0) {
        room -= iconWidth + 2 * CellTextMargin;
    }
    return room;
}

void prepareList(QListWidget& list)
{
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setWordWrap(false);
}

} // namespace

GmQuestionnairePanel::GmQuestionnairePanel(const Catalogue& catalogue, const GmQuestionnaireTables& tables,
                                           const PictureList* icons, QWidget* screen, const Layout& layout)
    : QObject(screen), m_run(std::make_unique<GmQuestionnaire>(catalogue, tables)), m_icons(icons), m_screen(screen),
      m_layout(layout)
{
    const ScreenKit kit(catalogue, screen);
    m_listGM = kit.list("ListGM", layout.list);
    m_listGM2 = kit.list("ListGM2", layout.list);
    m_listPeque = kit.list("ListPeque", layout.small);
    for (QListWidget* list : {m_listGM, m_listGM2, m_listPeque}) {
        prepareList(*list);
    }
    m_listGM2->setSelectionMode(QAbstractItemView::MultiSelection);
    m_listPeque->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listPeque->setCursor(Qt::PointingHandCursor);

    // A ticked row is a selected one; its check box says so.
    const auto mirrorTicks = [](QListWidget* list) {
        for (int r = 0; r < list->count(); ++r) {
            QListWidgetItem* item = list->item(r);
            item->setCheckState(item->isSelected() ? Qt::Checked : Qt::Unchecked);
        }
    };
    connect(m_listGM, &QListWidget::itemSelectionChanged, this, [this, mirrorTicks] {
        if (m_run->step() == GmStep::Areas) {
            mirrorTicks(m_listGM);
        }
    });
    connect(m_listGM2, &QListWidget::itemSelectionChanged, this, [this, mirrorTicks] { mirrorTicks(m_listGM2); });
    connect(m_listGM, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_run->step() == GmStep::Results) {
            chooseResult(m_listGM->row(item));
        }
    });
    connect(m_listPeque, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseSmallResult(m_listPeque->row(item)); });

    // The back arrow first, then the forward arrow, or the print button on
    // the map, which never shows with it; the leave button at the row's end.
    const QPoint at = layout.buttons;
    m_left = kit.button("BitFleGMiz", QString(), QRect(at, kArrowSize));
    const QPoint second = at + QPoint(kArrowSize.width() + kButtonGap, 0);
    m_right = kit.button("BitFleGMde", QString(), QRect(second, kArrowSize));
    m_print = kit.button("BotImprimirCuesGM", kPrintCaption, QRect(second, kButtonSize));
    m_exit = kit.button("BotSalirCues", kLeaveCaption,
                        QRect(QPoint(layout.buttonsRight - kButtonSize.width(), at.y()), kButtonSize));
    m_left->setIcon(arrowIcon(false));
    m_right->setIcon(arrowIcon(true));
    for (QPushButton* arrow : {m_left, m_right}) {
        arrow->setIconSize(QSize(40, 26));
    }
    connect(m_right, &QPushButton::clicked, this, &GmQuestionnairePanel::forward);
    connect(m_left, &QPushButton::clicked, this, &GmQuestionnairePanel::back);
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (print) {
            print();
        }
    });
    connect(m_exit, &QPushButton::clicked, this, [this] {
        if (leave) {
            leave();
        }
    });

    m_reduceTimer.setObjectName("TimerReduce");
    m_reduceTimer.setInterval(100);
    connect(&m_reduceTimer, &QTimer::timeout, this, &GmQuestionnairePanel::tickReduce);
}

GmQuestionnairePanel::~GmQuestionnairePanel() = default;

void GmQuestionnairePanel::start()
{
    stopReduce();
    m_active = true;
    m_run->start();
    m_listPeque->hide();
    m_print->hide();
    m_exit->show();
    showAreas();
}

void GmQuestionnairePanel::hideAll()
{
    stopReduce();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_listGM, m_listGM2, m_listPeque, m_left, m_right, m_print, m_exit}) {
        w->hide();
    }
    m_active = false;
}

void GmQuestionnairePanel::say(const std::string& hint)
{
    if (hint.empty()) {
        if (hideHint) {
            hideHint();
        }
    } else if (showHint) {
        showHint(ToQString(hint));
    }
}

void GmQuestionnairePanel::setStepButtons()
{
    const GmStep step = m_run->step();
    m_right->setVisible(step == GmStep::Areas || step == GmStep::Activities);
    m_left->setVisible(step != GmStep::Areas);
}

std::vector<int> GmQuestionnairePanel::ticked(const QListWidget& list) const
{
    std::vector<int> rows;
    for (int r = 0; r < list.count(); ++r) {
        if (list.item(r)->isSelected()) {
            rows.push_back(r);
        }
    }
    return rows;
}

void GmQuestionnairePanel::tick(QListWidget& list, const std::vector<int>& rows)
{
    list.clearSelection();
    for (const int r : rows) {
        if (QListWidgetItem* item = list.item(r)) {
            item->setSelected(true);
        }
    }
    list.setCurrentIndex(QModelIndex());
    list.scrollToTop();
}

void GmQuestionnairePanel::showAreas()
{
    m_listGM2->hide();
    m_listGM->setGeometry(m_layout.list);
    m_listGM->clear();
    m_listGM->setSelectionMode(QAbstractItemView::MultiSelection);
    m_listGM->setCursor(Qt::ArrowCursor);
    const bool pictures = m_icons != nullptr && !m_icons->isEmpty();
    m_listGM->setIconSize(pictures ? m_icons->frameSize() : QSize());
    QStringList texts;
    for (const std::string& row : m_run->areaRows()) {
        texts << ToQString(row);
    }
    const int iconWidth = pictures ? m_icons->frameSize().width() : 0;
    QFont font = fittingFont(texts, {}, textRoom(*m_listGM, true, iconWidth), kAreaPoints);
    // The text stands on the row's 30 pixels, never taller.
    while (QFontMetrics(font).height() > AreaRowHeight - 4 && font.pointSize() > kSmallestPoints) {
        font.setPointSize(font.pointSize() - 1);
    }
    m_listGM->setFont(font);
    for (int r = 0; r < texts.size(); ++r) {
        auto* item = new QListWidgetItem(texts[r], m_listGM);
        if (pictures) {
            item->setIcon(QIcon(m_icons->frame(r)));
        }
        item->setCheckState(Qt::Unchecked);
    }
    FitWholeRows(*m_listGM, AreaRowHeight, texts.size() * AreaRowHeight + 2 * m_listGM->frameWidth());
    tick(*m_listGM, m_run->areaTicks());
    m_listGM->show();
    setStepButtons();
    say(m_run->hint());
}

void GmQuestionnairePanel::showActivities()
{
    m_listGM->hide();
    m_listGM2->setGeometry(m_layout.list);
    m_listGM2->clear();
    QStringList texts;
    for (const GmActivityRow& row : m_run->activityRows()) {
        texts << ToQString(row.text);
    }
    const QFont font = fittingFont(texts, {}, textRoom(*m_listGM2, true, 0), kActivityPoints);
    m_listGM2->setFont(font);
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text, m_listGM2);
        item->setCheckState(Qt::Unchecked);
    }
    FitWholeRows(*m_listGM2, RowHeightFor(font), m_layout.list.height());
    tick(*m_listGM2, m_run->activityTicks());
    m_listGM2->show();
    setStepButtons();
    say(m_run->hint());
}

void GmQuestionnairePanel::fillResultRows(QListWidget& list, int largestPoints, int maxHeight)
{
    list.clear();
    list.setIconSize(QSize());
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList titles;
    QStringList headings;
    for (const GmResultRow& row : m_run->resultRows()) {
        (row.title == 0 ? headings : titles) << ToQString(row.text);
    }
    const QFont font = fittingFont(titles, headings, textRoom(list, false, 0), largestPoints);
    list.setFont(font);
    QFont bold = font;
    bold.setBold(true);
    for (const GmResultRow& row : m_run->resultRows()) {
        auto* item = new QListWidgetItem(ToQString(row.text), &list);
        if (row.title == 0) {
            // A family's heading: shown, never chosen.
            item->setFlags(Qt::ItemIsEnabled);
            item->setFont(bold);
        }
    }
    FitWholeRows(list, RowHeightFor(font), maxHeight);
    list.clearSelection();
    list.setCurrentIndex(QModelIndex());
    list.scrollToTop();
}

void GmQuestionnairePanel::showResults()
{
    m_listGM2->hide();
    m_listPeque->hide();
    m_listGM->setGeometry(m_layout.list);
    m_listGM->setCursor(Qt::PointingHandCursor);
    // The results take the activity list's place, one row taller.
    fillResultRows(*m_listGM, kResultPoints, m_layout.list.height() + RowHeightFor(QFont("Arial", kResultPoints)));
    m_listGM->show();
    setStepButtons();
    say(m_run->hint());
}

void GmQuestionnairePanel::showSmallResults()
{
    m_listPeque->setGeometry(m_layout.small);
    fillResultRows(*m_listPeque, kSmallResultPoints, m_layout.small.height());
    for (int r = 0; r < m_listPeque->count(); ++r) {
        if (m_run->resultRows()[static_cast<std::size_t>(r)].title == m_run->selectedTitle()) {
            m_listPeque->setCurrentRow(r);
            m_listPeque->scrollToItem(m_listPeque->item(r));
            break;
        }
    }
}

void GmQuestionnairePanel::forward()
{
    if (m_reduceTimer.isActive()) {
        return;
    }
    if (closeGuide) {
        closeGuide();
    }
    const GmStep before = m_run->step();
    const GmMove move = m_run->forward(ticked(before == GmStep::Areas ? *m_listGM : *m_listGM2));
    switch (move.outcome) {
    case GmForward::None:
        return;
    case GmForward::NothingTicked:
        if (nothingTicked) {
            nothingTicked();
        }
        return;
    case GmForward::ByPlace:
        hideAll();
        if (byPlace) {
            byPlace();
        }
        return;
    case GmForward::Failed:
        Messages::inform(m_screen, ToQString(move.error ? move.error->message : std::string()));
        return;
    case GmForward::Moved:
        if (before == GmStep::Areas) {
            showActivities();
        } else {
            showResults();
        }
        return;
    }
}

void GmQuestionnairePanel::back()
{
    if (closeGuide) {
        closeGuide();
    }
    m_print->hide();
    stopReduce();
    const GmStep before = m_run->step();
    if (!m_run->back()) {
        return;
    }
    switch (before) {
    case GmStep::Title:
        if (leaveTitle) {
            leaveTitle();
        }
        showResults();
        return;
    case GmStep::Results:
        m_listGM->hide();
        showActivities();
        return;
    case GmStep::Activities:
        showAreas();
        return;
    case GmStep::Areas:
        return;
    }
}

void GmQuestionnairePanel::chooseResult(int row)
{
    if (m_reduceTimer.isActive() || m_run->step() != GmStep::Results || m_run->chooseTitle(row) == 0) {
        return;
    }
    if (closeGuide) {
        closeGuide();
    }
    say({});
    m_print->hide();
    m_right->hide();
    // The list shrinks into ListPeque's place, which waits hidden with the same rows.
    showSmallResults();
    m_listPeque->hide();
    m_reduceFrom = m_listGM->geometry();
    m_reduceTo = m_listPeque->geometry();
    m_reduceStep = 0;
    m_reduceTimer.start();
}

void GmQuestionnairePanel::tickReduce()
{
    if (!m_reduceTimer.isActive()) {
        return;
    }
    ++m_reduceStep;
    // Slow at first, faster as it goes, as a step that grows each tick.
    const double done = static_cast<double>(m_reduceStep * m_reduceStep) / (ReduceTicks * ReduceTicks);
    const auto between = [done](int from, int to) { return from + static_cast<int>((to - from) * done); };
    m_listGM->setGeometry(between(m_reduceFrom.x(), m_reduceTo.x()), between(m_reduceFrom.y(), m_reduceTo.y()),
                          between(m_reduceFrom.width(), m_reduceTo.width()),
                          between(m_reduceFrom.height(), m_reduceTo.height()));
    if (m_reduceStep < ReduceTicks) {
        return;
    }
    stopReduce();
    m_listPeque->show();
    if (showTitle) {
        showTitle(m_run->selectedTitle());
    }
}

void GmQuestionnairePanel::stopReduce()
{
    if (!m_reduceTimer.isActive()) {
        return;
    }
    m_reduceTimer.stop();
    m_reduceStep = 0;
    m_listGM->hide();
    m_listGM->setGeometry(m_layout.list);
}

void GmQuestionnairePanel::chooseSmallResult(int row)
{
    if (m_reduceTimer.isActive() || m_run->step() != GmStep::Title) {
        return;
    }
    const int title = m_run->chooseTitle(row);
    if (title == 0) {
        return;
    }
    m_print->hide();
    if (showTitle) {
        showTitle(title);
    }
}

void GmQuestionnairePanel::centresShown(const std::vector<GridRow>& rows)
{
    if (!m_active || m_run->step() != GmStep::Title) {
        return;
    }
    m_run->showCentres(rows);
    m_print->setVisible(m_run->printable());
}

} // namespace senvara
