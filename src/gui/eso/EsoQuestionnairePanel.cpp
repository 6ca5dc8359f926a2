#include "gui/eso/EsoQuestionnairePanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <cmath>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "core/print/PlainText.h"
#include "gui/common/Lists.h"
#include "gui/common/Pictures.h"
#include "gui/common/Printer.h"
#include "gui/common/QtText.h"
#include "gui/common/ResultSaver.h"
#include "gui/common/ScreenFrame.h"
#include "gui/common/ScreenKit.h"

namespace senvara {

namespace {

constexpr int kResultRowHeight = 20;
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);

// The result list: each line after a 24-pixel margin, the advice in maroon,
// the area pictures drawn on their lines, and a rounded frame around the
// verdict (lines 2..7) while the list shows its top.
class ResultList : public QListWidget {
public:
    ResultList(const EsoQuestionnaire& run, const PictureList* icons, QWidget* parent)
        : QListWidget(parent), m_run(run), m_icons(icons)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QListWidget::paintEvent(event);
        QPainter g(viewport());
        g.setRenderHint(QPainter::Antialiasing);
        const EsoResults& results = m_run.results();
        const int top = indexAt(QPoint(2, 2)).row();
        for (int row = std::max(0, top); row < count(); ++row) {
            const QRect r = visualItemRect(item(row));
            if (r.top() > viewport()->height()) {
                break;
            }
            if (const auto picture = PictureOfResultLine(results, row + 1); picture && m_icons != nullptr) {
                const QPixmap p = m_icons->frame(picture->picture);
                g.drawPixmap(QRect(r.left() + picture->left, r.top(), picture->right - picture->left, r.height()), p);
            }
        }
        if (verticalScrollBar()->value() == 0 && count() >= 7) {
            g.setPen(QPen(kMaroon, 3));
            g.setBrush(Qt::NoBrush);
            const QRect first = visualItemRect(item(1));
            const QRect last = visualItemRect(item(6));
            g.drawRoundedRect(QRect(QPoint(2, first.top()), QPoint(viewport()->width() - 22, last.bottom())), 15, 15);
        }
    }

private:
    const EsoQuestionnaire& m_run;
    const PictureList* m_icons;
};

// The lines of the result list: text 24 pixels in, maroon for the advice.
class ResultLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data().toString();
        painter->save();
        painter->fillRect(option.rect, option.palette.base());
        painter->setFont(option.font);
        painter->setPen(text.startsWith(QStringLiteral("  ")) ? kMaroon : option.palette.text().color());
        painter->drawText(option.rect.adjusted(24, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kResultRowHeight);
    }
};

QFont courierBold(int pointSize)
{
    QFont f("Courier New", pointSize);
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(true);
    return f;
}

} // namespace

EsoQuestionnairePanel::EsoQuestionnairePanel(const Catalogue& catalogue, const EsoTables& tables, Session& session,
                                             const Pictures& pictures, Printer* printer, QWidget* screen,
                                             const QRect& area)
    : QObject(screen), m_catalogue(catalogue), m_session(session), m_printer(printer),
      m_run(std::make_unique<EsoQuestionnaire>(catalogue, tables, session)), m_screen(screen), m_area(area)
{
    if (auto icons = pictures.list(IconPictures)) {
        m_icons = std::make_unique<PictureList>(*icons);
    }
    const ScreenKit kit(catalogue, screen);
    const int buttonsTop = area.bottom() - 44;
    const QRect listArea(area.left(), area.top(), area.width(), buttonsTop - area.top() - 12);

    // The grid inside its green panel.
    m_panelCuestio = new QFrame(screen);
    m_panelCuestio->setObjectName("PanelCuestio");
    m_panelCuestio->setGeometry(listArea);
    SetBackgroundColour(m_panelCuestio, kGreen);
    m_panelCuestio->hide();
    m_grid = new QTableWidget(m_panelCuestio);
    m_grid->setObjectName("Gcuestio");
    m_grid->setGeometry(6, 6, listArea.width() - 12, listArea.height() - 12);
    m_grid->setColumnCount(3);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setCursor(Qt::PointingHandCursor);
    SetBackgroundColour(m_grid, ToQColor(catalogue.Colours.printPanel));
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellPressed, this, [this](int row, int) { clickRow(row + 1); });

    // The buttons under the grid.
    const auto button = [&](const char* name, int line, int left, int width) {
        QPushButton* b = kit.button(name, line, QRect(left, buttonsTop, width, 40));
        QFont f("Times New Roman", 12 + session.LargeFontAdjust);
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    m_botResCues = button("BotResCues", 45, area.left(), 150);
    m_acabar = button("AcabarCues", 222, area.left() + 160, 150);
    m_impResul = button("ImpResul", 273, area.left() + 360, 150);
    m_grabar = button("grabar", 20, area.left() + 520, 150);
    m_continuar = kit.button("BotContinuar", QStringLiteral("\u27A1"),
                             QRect(m_acabar->geometry().right() + 10, buttonsTop - 4, 48, 48));
    {
        QFont f = m_continuar->font();
        f.setPointSize(22);
        m_continuar->setFont(f);
        m_continuar->setStyleSheet(QStringLiteral("QPushButton { color: rgb(0, 128, 0); }"));
    }
    connect(m_botResCues, &QPushButton::clicked, this, &EsoQuestionnairePanel::toggleResults);
    connect(m_acabar, &QPushButton::clicked, this, &EsoQuestionnairePanel::finish);
    connect(m_impResul, &QPushButton::clicked, this, &EsoQuestionnairePanel::printResults);
    connect(m_grabar, &QPushButton::clicked, this, &EsoQuestionnairePanel::saveResults);
    connect(m_continuar, &QPushButton::clicked, this, &EsoQuestionnairePanel::continueAfterCheck);

    // The result list and the green strip under it.
    auto* results = new ResultList(*m_run, m_icons.get(), screen);
    m_results = results;
    m_results->setObjectName("ListresCues");
    m_results->setGeometry(listArea.adjusted(0, 0, 0, -14));
    m_results->setItemDelegate(new ResultLineDelegate(m_results));
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_results->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_results->setUniformItemSizes(true);
    m_results->setMouseTracking(true);
    m_results->setSelectionMode(QAbstractItemView::NoSelection);
    SetBackgroundColour(m_results, kit.panelColour());
    m_results->viewport()->installEventFilter(this);
    m_results->hide();
    m_panelAbajoRes = new QFrame(screen);
    m_panelAbajoRes->setObjectName("PanelAbajoRes");
    m_panelAbajoRes->setGeometry(listArea.left(), listArea.bottom() - 12, listArea.width(), 12);
    SetBackgroundColour(m_panelAbajoRes, kGreen);
    m_panelAbajoRes->hide();

    m_labelAviso = new QLabel(kit.text(283), screen);
    m_labelAviso->setObjectName("LabelAviso");
    m_labelAviso->setAutoFillBackground(true);
    SetBackgroundColour(m_labelAviso, Qt::yellow);
    m_labelAviso->setFrameShape(QFrame::Box);
    m_labelAviso->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelAviso->adjustSize();
    m_labelAviso->resize(m_labelAviso->width() + 12, m_labelAviso->height() + 4);
    m_labelAviso->setAlignment(Qt::AlignCenter);
    m_labelAviso->hide();

    // The titles of an area.
    m_panelCar = new QFrame(screen);
    m_panelCar->setObjectName("PanelCar");
    m_panelCar->setGeometry(area.left() + 40, area.top() + 40, area.width() - 80, listArea.height() - 60);
    SetBackgroundColour(m_panelCar, kGreen);
    m_panelCar->setFrameShape(QFrame::Box);
    m_listCar = kit.list("ListCar", QRect(8, 8, m_panelCar->width() - 16, m_panelCar->height() - 64), kit.listColour(),
                         0, m_panelCar);
    m_listCar->setFont(QFont("Times New Roman", 12 + session.LargeFontAdjust));
    m_listCar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listCar->show();
    connect(m_listCar, &QListWidget::itemClicked, m_panelCar, &QWidget::hide);
    QPushButton* close = kit.button("BotCerrar", 13, QRect(8, m_panelCar->height() - 48, 150, 40), m_panelCar);
    QPushButton* printTitles =
        kit.button("BotImpTit", 274, QRect(m_panelCar->width() - 208, m_panelCar->height() - 48, 200, 40), m_panelCar);
    close->show();
    printTitles->show();
    connect(close, &QPushButton::clicked, m_panelCar, &QWidget::hide);
    connect(printTitles, &QPushButton::clicked, this, &EsoQuestionnairePanel::printTitles);
    m_panelCar->hide();
}

EsoQuestionnairePanel::~EsoQuestionnairePanel() = default;

bool EsoQuestionnairePanel::active() const
{
    return m_run->state().EsoQuestionnaireActive;
}

void EsoQuestionnairePanel::begin(EsoRun run)
{
    m_run->chooseRun(run);
    bool again = false;
    if (m_run->restartQuestionDue() && askYesNo) {
        again = askYesNo(ToQStringTrimmed(m_catalogue.Texts.Named(329)));
    }
    showGrid(m_run->start(again));
}

void EsoQuestionnairePanel::showGrid(const EsoGridStart& start)
{
    m_panelCuestio->show();
    m_panelCuestio->raise();
    m_botResCues->setText(ToQStringTrimmed(m_catalogue.Texts.Named(45)));
    m_botResCues->show();
    m_acabar->show();
    m_continuar->hide();
    m_results->hide();
    m_panelAbajoRes->hide();
    m_panelCar->hide();
    m_impResul->hide();
    m_grabar->hide();
    if (showHelp) {
        showHelp(start.helpMessage);
    }
    const auto header = m_run->headerCells();
    m_grid->setHorizontalHeaderLabels({ToQString(header[0]), ToQString(header[1]), ToQString(header[2])});
    m_grid->setRowCount(start.gridRows - 1);
    SetUpFixedColumnGrid(*m_grid, {48, AnswerLabelWidth, 3}, 48 + AnswerLabelWidth + 3, m_grid->height());
    // The question takes the room the answer and its stars leave.
    const double character = QFontMetricsF(m_grid->font()).horizontalAdvance(QLatin1Char('M'));
    const int answer = static_cast<int>(std::ceil((AnswerLabelWidth + 1) * character)) + 2 * CellTextMargin;
    const int stars = static_cast<int>(std::ceil(5 * character)) + 2 * CellTextMargin;
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->setColumnWidth(1, answer);
    m_grid->setColumnWidth(2, stars);
    m_grid->setColumnWidth(0, RowWidth(*m_grid) - answer - stars);
    for (int r = 1; r < start.gridRows; ++r) {
        writeRow(r);
    }
    m_grid->scrollToItem(m_grid->item(std::max(0, start.topRow - 1), 0), QAbstractItemView::PositionAtTop);
    m_grid->setCurrentCell(std::max(0, start.topRow - 1), 0);
    if (!m_session.OpenedFromAssistant) {
        m_grid->setFocus();
    }
}

void EsoQuestionnairePanel::writeRow(int row)
{
    const EsoGridCells& cells = m_run->cells(row);
    const std::array<QString, 3> texts{ToQStringTrimmed(cells.question), ToQString(cells.label),
                                       ToQString(cells.stars)};
    for (int c = 0; c < 3; ++c) {
        QTableWidgetItem* item = m_grid->item(row - 1, c);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            m_grid->setItem(row - 1, c, item);
        }
        item->setText(texts[static_cast<std::size_t>(c)]);
    }
}

void EsoQuestionnairePanel::clickRow(int row)
{
    if (m_run->answerByClick(row)) {
        writeRow(row);
    }
}

void EsoQuestionnairePanel::enterRow(int row)
{
    if (m_run->answerByEnter(row)) {
        writeRow(row);
    }
}

void EsoQuestionnairePanel::toggleResults()
{
    if (m_run->state().EsoResultsShown) {
        m_run->backToGrid();
        m_panelCuestio->show();
        m_results->hide();
        m_panelAbajoRes->hide();
        m_panelCar->hide();
        m_grabar->hide();
        m_impResul->hide();
        m_labelAviso->hide();
        m_botResCues->setText(ToQStringTrimmed(m_catalogue.Texts.Named(45)));
        return;
    }
    m_run->showResults();
    showResultList();
}

void EsoQuestionnairePanel::showResultList()
{
    const EsoResults& results = m_run->results();
    m_panelCar->hide();
    m_panelCuestio->hide();
    m_results->clear();
    m_results->setFont(courierBold(EsoResultFontSize(results, m_session.LargeFontAdjust)));
    for (const std::string& line : results.lines) {
        m_results->addItem(ToQString(line));
    }
    // Whole rows only (the list keeps its own line delegate).
    const int frame = 2 * m_results->frameWidth();
    const int room = m_area.height() - 70 - frame;
    m_results->resize(m_results->width(), frame + (room / kResultRowHeight) * kResultRowHeight);
    m_panelAbajoRes->move(m_results->x(), m_results->geometry().bottom() + 1);
    m_results->scrollToTop();
    m_results->show();
    m_results->raise();
    m_panelAbajoRes->show();
    m_botResCues->setText(ToQStringTrimmed(m_catalogue.Texts.Named(328)));
    if (results.complete) {
        if (showHelp) {
            showHelp(32);
        }
        m_grabar->show();
        m_impResul->show();
        m_continuar->hide();
    } else {
        m_continuar->show();
        m_continuar->raise();
    }
}

void EsoQuestionnairePanel::continueAfterCheck()
{
    m_continuar->hide();
    const EsoArrowOutcome outcome = m_run->continueAfterCheck();
    if (outcome.toFpGradoMedio) {
        hideAll();
        if (openGmQuestionnaire) {
            openGmQuestionnaire();
        }
        return;
    }
    showGrid(outcome.grid);
}

void EsoQuestionnairePanel::finish()
{
    m_run->close();
    hideAll();
    if (closed) {
        closed();
    }
}

void EsoQuestionnairePanel::hideAll()
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_panelCuestio, m_results, m_panelAbajoRes, m_panelCar, m_botResCues, m_acabar,
                                         m_impResul, m_grabar, m_continuar, m_labelAviso}) {
        w->hide();
    }
}

void EsoQuestionnairePanel::pointAtResultLine(int line)
{
    if (m_run->areaOfResultLine(line) == 0) {
        m_labelAviso->hide();
        return;
    }
    // At the right end of the heading line just above the ranking, where it
    // covers no text, while the pointer is on an area of the ranking.
    const QRect heading = m_results->visualItemRect(m_results->item(FirstRankingLine - 2));
    const QPoint at = m_results->viewport()->mapTo(m_screen, heading.topRight());
    m_labelAviso->move(at.x() - m_labelAviso->width() - 8, at.y() + (heading.height() - m_labelAviso->height()) / 2);
    m_labelAviso->show();
    m_labelAviso->raise();
}

void EsoQuestionnairePanel::clickResultLine(int line)
{
    const auto lines = m_run->relatedTitlesOfLine(line);
    if (lines.empty()) {
        return;
    }
    m_listCar->clear();
    for (const std::string& l : lines) {
        m_listCar->addItem(ToQString(l));
    }
    FitWholeRows(*m_listCar, RowHeightFor(m_listCar->font()), m_panelCar->height() - 64);
    m_panelCar->show();
    m_panelCar->raise();
}

bool EsoQuestionnairePanel::ensureName()
{
    if (!StudentNameNeeded(m_session)) {
        return true;
    }
    if (!askName) {
        return false;
    }
    const std::optional<QString> typed = askName(ToQStringTrimmed(m_catalogue.Texts.Named(339)));
    if (!typed) {
        return false;
    }
    SetEsoStudentName(m_session, ToCp1252(*typed));
    return true;
}

void EsoQuestionnairePanel::printResults()
{
    if (!ensureName() || m_printer == nullptr) {
        return;
    }
    const Printout printout = m_run->printout();
    ReportContext context;
    context.CentreName = m_session.CentreName;
    context.HeaderLabel = std::string(m_catalogue.Texts.Named(175));
    auto buffer = std::make_unique<ListLineBuffer>();
    m_printer->print(m_screen, ToQString(printout.listTitle),
                     [&](PageCanvas& canvas) { return PrintEsoResults(canvas, context, printout, *buffer); });
}

void EsoQuestionnairePanel::saveResults()
{
    if (!ensureName()) {
        return;
    }
    m_panelCar->hide();
    ResultSaver::save(m_screen, ToQString(m_session.StudentName), m_run->savedLines());
    if (showHelp) {
        showHelp(20);
    }
}

void EsoQuestionnairePanel::printTitles()
{
    if (m_printer == nullptr) {
        return;
    }
    std::vector<std::string> related;
    for (int i = 0; i < m_listCar->count(); ++i) {
        related.push_back(ToCp1252(m_listCar->item(i)->text()));
    }
    const std::vector<std::string> lines = RelatedTitlesPrintLines(m_session.CentreName, related);
    m_printer->print(
        m_screen, ToQString(related.empty() ? std::string() : related.front()),
        [&](PageCanvas& canvas) {
            PrintTextLines(canvas, lines);
            return PrintStatus{};
        },
        PageOrientation::Portrait);
}

bool EsoQuestionnairePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            enterRow(m_grid->currentRow() + 1);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            finish();
            return true;
        }
    }
    if (watched == m_results->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const QModelIndex index = m_results->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            pointAtResultLine(index.isValid() ? index.row() + 1 : 0);
        } else if (event->type() == QEvent::Leave) {
            m_labelAviso->hide();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const QModelIndex index = m_results->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (index.isValid()) {
                clickResultLine(index.row() + 1);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace senvara
