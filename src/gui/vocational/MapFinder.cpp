#include "gui/vocational/MapFinder.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "core/data/Catalogue.h"
#include "gui/app/Messages.h"
#include "gui/common/Lists.h"
#include "gui/common/Pictures.h"
#include "gui/common/QtText.h"
#include "gui/common/ScreenFrame.h"
#include "gui/vocational/MapView.h"

namespace senvara {

namespace {

// The centres, their telephones and what each teaches are made up for the
// edition: wherever centres are listed the student is told so.
constexpr int kNoteHeight = 18;
constexpr int kChooseCommunityFirst = 585; // "Elige antes una comunidad en el mapa."

// The centre grid's columns in characters: "-" and the centre's name, then
// the telephone; a row without a telephone (a heading, a title the centre
// teaches) may run over the telephone column.
const std::vector<int> kGridColumns{1 + 44 + 1, 9};
constexpr int kWidestGridRow = 60;

QString text(const Catalogue& catalogue, int line)
{
    return ToQStringTrimmed(catalogue.Texts.Named(line));
}

} // namespace

MapFinder::MapFinder(QWidget* screen, const Catalogue& catalogue, FinderConfig config, const Pictures& pictures,
                     const Layout& layout, QLabel* titlePanel, QLabel* choicePanel)
    : QObject(screen), m_screen(screen), m_catalogue(catalogue),
      m_finder(std::make_unique<CentreFinder>(catalogue, std::move(config))), m_titlePanel(titlePanel),
      m_choicePanel(choicePanel)
{
    m_mapa = new MapView("mapa", pictures.bitmap("mapa"), layout.mapScale, screen);
    m_mapac = new MapView("mapac", pictures.bitmap("mapac"), layout.mapScale, screen);
    m_mapam = new MapView("mapam", pictures.bitmap("mapam"), layout.mapScale, screen);
    for (MapView* map : {m_mapa, m_mapac, m_mapam}) {
        map->move(layout.map);
        map->hide();
    }
    m_panelMapa = new QLabel(screen);
    m_panelMapa->setObjectName("PanelMapa");
    m_panelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont tipFont("Arial", 9);
    tipFont.setBold(true);
    m_panelMapa->setFont(tipFont);
    SetBackgroundColour(m_panelMapa, Qt::yellow);
    m_panelMapa->setIndent(4);
    m_panelMapa->hide();
    connect(m_mapa, &MapView::hovered, this,
            [this](int x, int y) { showTooltip(m_finder->hoverCommunityMap(x, y), m_mapa, x, y); });
    connect(m_mapac, &MapView::hovered, this,
            [this](int x, int y) { showTooltip(m_finder->hoverDistrictMap(x, y), m_mapac, x, y); });
    connect(m_mapam, &MapView::hovered, this,
            [this](int x, int y) { showTooltip(m_finder->hoverZoneMap(x, y), m_mapam, x, y); });
    for (MapView* map : {m_mapa, m_mapac, m_mapam}) {
        connect(map, &MapView::left, m_panelMapa, &QWidget::hide);
    }
    connect(m_mapa, &MapView::clicked, this, [this](int, int) {
        m_panelMapa->hide();
        m_finder->clickCommunityMap();
        refresh();
    });
    connect(m_mapac, &MapView::clicked, this, [this](int, int) {
        m_panelMapa->hide();
        m_finder->clickDistrictMap();
        refresh();
    });
    connect(m_mapam, &MapView::clicked, this, [this](int, int) {
        m_panelMapa->hide();
        m_finder->clickZoneMap();
        refresh();
    });
    m_starTimer.setObjectName("TimerEstrellas");
    m_starTimer.setInterval(200);
    connect(&m_starTimer, &QTimer::timeout, this, &MapFinder::tickStars);

    m_reja = new QTableWidget(screen);
    m_reja->setObjectName("reja");
    m_reja->setGeometry(layout.grid);
    m_reja->horizontalHeader()->hide();
    m_reja->verticalHeader()->hide();
    m_reja->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_reja->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_reja->setShowGrid(false);
    // Focus only from a click: a grid that takes the focus when another
    // widget hides shows its first row as if the student had chosen it.
    m_reja->setFocusPolicy(Qt::ClickFocus);
    SetUpFixedColumnGrid(*m_reja, kGridColumns, kWidestGridRow, layout.grid.height());
    SetBackgroundColour(m_reja, ToQColor(m_catalogue.Colours.printPanel));
    m_reja->hide();
    m_examples = new QLabel(ToQString(ExampleCentresNote), screen);
    m_examples->setObjectName("LabelEjemplos");
    // Under the grid's box, which the screen's text lists share.
    m_examples->setGeometry(layout.grid.x(), layout.grid.y() + layout.grid.height() + 2, layout.grid.width(),
                            kNoteHeight);
    {
        QFont f("Arial", 8);
        f.setItalic(true);
        m_examples->setFont(f);
        m_examples->setWordWrap(false);
        m_examples->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_examples->hide();
    }
    connect(m_reja, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (m_finder->mode() != FinderMode::ByPlace) {
            return;
        }
        const int title = m_finder->doubleClickGrid(row);
        if (title > 0 && titleChosen) {
            titleChosen(title);
        }
    });

    m_listSelLugFP = list("ListSelLugFP", layout.placeList);
    FitWholeRows(*m_listSelLugFP, RowHeightFor(m_listSelLugFP->font()), layout.placeList.height());
    connect(m_listSelLugFP, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_finder->clickPlaceList(m_listSelLugFP->row(item));
        refresh();
    });
    m_listBarcelona = list("listBarcelona", layout.barcelona);
    FitWholeRows(*m_listBarcelona, RowHeightFor(m_listBarcelona->font()), layout.barcelona.height());
    connect(m_listBarcelona, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_finder->clickBarcelona(m_listBarcelona->row(item));
        refresh();
    });
    m_botCerrar = new QPushButton(text(catalogue, 13), screen);
    m_botCerrar->setObjectName("BotCerrar");
    m_botCerrar->setGeometry(layout.closeBarcelona);
    m_botCerrar->hide();
    connect(m_botCerrar, &QPushButton::clicked, this, [this] {
        m_finder->closeBarcelona();
        refresh();
    });
    if (m_finder->config().telephoneButton) {
        m_botTelefono = new QPushButton(text(catalogue, 31), screen);
        m_botTelefono->setObjectName("BotTelefono");
        m_botTelefono->setGeometry(layout.telephone);
        m_botTelefono->hide();
        connect(m_botTelefono, &QPushButton::clicked, this, [this] {
            m_finder->toggleTelephones();
            refresh();
        });
    }

    // Choosing the communities of a long title sheet.
    m_panelImp = new QWidget(screen);
    m_panelImp->setObjectName("PanelImp");
    m_panelImp->setGeometry(layout.printPanel);
    SetBackgroundColour(m_panelImp, ToQColor(m_catalogue.Colours.printPanel));
    auto* selCom1 = new QLabel(text(catalogue, 558) + " " + text(catalogue, 559), m_panelImp);
    selCom1->setObjectName("LabelSelCom1");
    selCom1->setGeometry(10, 8, layout.printPanel.width() - 20, 44);
    selCom1->setWordWrap(true);
    auto* selCom2 = new QLabel(text(catalogue, 560) + " " + text(catalogue, 561), m_panelImp);
    selCom2->setObjectName("LabelSelCom2");
    selCom2->setGeometry(10, 52, layout.printPanel.width() - 20, 44);
    selCom2->setWordWrap(true);
    m_listImp = new QListWidget(m_panelImp);
    m_listImp->setObjectName("ListImp");
    m_listImp->setGeometry(10, 100, layout.printPanel.width() - 20, layout.printPanel.height() - 160);
    FitWholeRows(*m_listImp, RowHeightFor(m_listImp->font()), layout.printPanel.height() - 160);
    SetBackgroundColour(m_listImp, ToQColor(m_catalogue.Colours.printPanel));
    connect(m_listImp, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_finder->removeChosenCommunity(m_listImp->row(item));
        refresh();
    });
    auto* accept = new QPushButton(text(catalogue, 19), m_panelImp);
    accept->setObjectName("BotAceptar");
    accept->setGeometry(10, layout.printPanel.height() - 50, 140, 34);
    accept->setCursor(Qt::PointingHandCursor);
    connect(accept, &QPushButton::clicked, this, &MapFinder::acceptPrintPanel);
    m_panelImp->hide();
    m_panelMapa->raise();
}

MapFinder::~MapFinder() = default;

QListWidget* MapFinder::list(const char* name, const QRect& geometry)
{
    auto* l = new QListWidget(m_screen);
    l->setObjectName(name);
    l->setGeometry(geometry);
    SetBackgroundColour(l, ToQColor(m_catalogue.Colours.panel));
    l->hide();
    return l;
}

void MapFinder::hideAll()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_mapa, m_mapac, m_mapam, m_panelMapa, m_reja, m_examples,
                                                      m_listSelLugFP, m_listBarcelona, m_botCerrar, m_panelImp}) {
        w->hide();
    }
    if (m_botTelefono != nullptr) {
        m_botTelefono->hide();
    }
    m_starTimer.stop();
    m_mapa->clearStars();
}

void MapFinder::startByTitle(int title)
{
    m_finder->startByTitle(title);
    m_mapa->clearStars();
    refresh();
    m_mapa->show();
    if (m_finder->config().stars) {
        m_starTimer.start();
        tickStars();
    }
}

void MapFinder::startByPlace()
{
    m_finder->startByPlace();
    refresh();
}

void MapFinder::leave()
{
    m_finder->leave();
    hideAll();
}

FinderBack MapFinder::back()
{
    m_panelMapa->hide();
    if (m_panelImp->isVisible()) {
        closePrintPanel();
        return FinderBack::Stepped;
    }
    const FinderBack result = m_finder->back();
    if (result == FinderBack::Left) {
        hideAll();
    } else {
        refresh();
    }
    return result;
}

void MapFinder::openPrintSelection()
{
    if (!m_finder->printSelecting() && m_titlePanel != nullptr) {
        m_headingBeforeChoice = m_titlePanel->text();
    }
    m_finder->openPrintSelection();
    refresh();
}

bool MapFinder::printPanelShown() const
{
    return m_panelImp->isVisible();
}

void MapFinder::acceptPrintPanel()
{
    if (m_finder->chosenCommunities().empty()) {
        // Nothing to print yet: the panel stays open for the choice.
        Messages::inform(m_screen, text(m_catalogue, kChooseCommunityFirst));
        return;
    }
    const std::vector<int> chosen = m_finder->acceptPrintSelection();
    m_panelImp->hide();
    refresh();
    if (printCommunities) {
        printCommunities(chosen);
    }
}

void MapFinder::closePrintPanel()
{
    m_finder->acceptPrintSelection();
    m_panelImp->hide();
    if (m_titlePanel != nullptr) {
        m_titlePanel->setText(m_headingBeforeChoice);
    }
    refresh();
}

void MapFinder::hideGrid(bool listsCentres)
{
    m_reja->hide();
    m_examples->setVisible(listsCentres);
}

bool MapFinder::gridShown() const
{
    return m_reja->isVisible();
}

void MapFinder::tickStars()
{
    m_mapa->drawStars(m_finder->stars().tick(m_finder->communityHasTitle()));
}

void MapFinder::showTooltip(const std::optional<MapTooltip>& tip, MapView* map, int x, int y)
{
    if (!tip) {
        return;
    }
    if (tip->caption.empty()) {
        m_panelMapa->hide();
        map->setCursor(Qt::ArrowCursor);
        return;
    }
    map->setCursor(Qt::PointingHandCursor);
    m_panelMapa->setText(ToQString(tip->caption));
    const int width = std::max(tip->width, m_panelMapa->sizeHint().width() + 8);
    // The panel follows the pointer, just below and to its right, inside the screen.
    const QPoint pointer = map->pos() + map->toWidget(x, y);
    const int right = m_screen->width() - 44;
    m_panelMapa->setGeometry(std::min(pointer.x() + 12, right - width),
                             std::min(pointer.y() + 18, m_screen->height() - 30), width, 20);
    m_panelMapa->show();
    m_panelMapa->raise();
}

void MapFinder::refresh()
{
    const FinderView view = m_finder->view();
    const bool byPlace = m_finder->mode() == FinderMode::ByPlace;
    m_mapa->setVisible(view == FinderView::TitleMap || view == FinderView::CommunityMap || m_finder->printSelecting());
    m_mapac->setVisible(view == FinderView::DistrictMap);
    m_mapam->setVisible(view == FinderView::ZoneMap);
    m_listBarcelona->setVisible(view == FinderView::DistrictMap && m_finder->barcelonaShown());
    m_botCerrar->setVisible(m_listBarcelona->isVisible());
    if (m_listBarcelona->isVisible() && m_listBarcelona->count() == 0) {
        const std::vector<std::string> rows = m_finder->barcelonaRows();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            auto* item = new QListWidgetItem(ToQStringTrimmed(rows[static_cast<std::size_t>(r)]), m_listBarcelona);
            if (m_finder->barcelonaRowIsHeading(r)) {
                // The heading of Barcelona's districts: shown, never chosen.
                item->setFlags(Qt::ItemIsEnabled);
                QFont bold = m_listBarcelona->font();
                bold.setBold(true);
                item->setFont(bold);
            }
        }
    }
    showPlaceList();
    if (m_finder->gridShown()) {
        fillGrid();
        if (gridShownChanged) {
            gridShownChanged();
        }
    } else {
        m_reja->hide();
    }
    m_examples->setVisible(m_finder->centresListed() && !m_finder->printSelecting());
    const std::string title = m_finder->titlePanel();
    if (m_titlePanel != nullptr && (!title.empty() || byPlace)) {
        m_titlePanel->setText(ToQString(title));
        m_titlePanel->show();
    }
    if (byPlace) {
        if (m_choicePanel != nullptr) {
            m_choicePanel->setText(ToQString(m_finder->choicePanel()));
            m_choicePanel->show();
        }
        if (printButtonShown) {
            printButtonShown(m_finder->printButtonShown());
        }
        if (m_botTelefono != nullptr) {
            m_botTelefono->setVisible(m_finder->telephoneButtonShown());
        }
    }
    if (m_finder->printSelecting()) {
        m_listImp->clear();
        for (const std::string& row : m_finder->printSelectionRows()) {
            m_listImp->addItem(ToQStringTrimmed(row));
        }
        m_panelImp->show();
        m_panelImp->raise();
    }
}

void MapFinder::showPlaceList()
{
    m_listSelLugFP->setVisible(m_finder->placeListShown());
    if (!m_listSelLugFP->isVisible()) {
        m_placeRowsShown.clear();
        return;
    }
    // Refilled only when its rows change: a click on a locality keeps the list
    // (and the row under the mouse) as it is.
    if (m_finder->placeListRows() != m_placeRowsShown) {
        m_placeRowsShown = m_finder->placeListRows();
        m_listSelLugFP->clear();
        for (const std::string& row : m_placeRowsShown) {
            m_listSelLugFP->addItem(ToQStringTrimmed(row));
        }
    }
    if (m_finder->localityStep() && m_finder->chosenLocality() > 0) {
        m_listSelLugFP->setCurrentRow(m_finder->chosenLocality() - 1);
    } else {
        m_listSelLugFP->clearSelection();
    }
}

void MapFinder::fillGrid()
{
    const std::vector<GridRow> rows = m_finder->gridRows();
    m_reja->clearContents();
    m_reja->clearSpans();
    m_reja->setRowCount(static_cast<int>(rows.size()));
    QFont bold = m_reja->font();
    bold.setBold(true);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const GridRow& row = rows[static_cast<std::size_t>(r)];
        m_reja->setItem(r, 0, new QTableWidgetItem(ToQStringTrimmed(row.text)));
        m_reja->setItem(r, 1, new QTableWidgetItem(ToQStringTrimmed(row.telephone)));
        if (!row.text.empty() && row.text[0] == '-') {
            m_reja->item(r, 0)->setFont(bold);
        }
        SpanEmptyCells(*m_reja, r);
    }
    m_reja->setCursor(m_finder->mode() == FinderMode::ByPlace ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_reja->show();
    // The scroll range follows the new rows now, not at the next layout, so
    // that the first click on a locality already brings its centres to the top.
    m_reja->doItemsLayout();
    if (m_finder->gridTopRow() > 0 && m_finder->gridTopRow() < m_reja->rowCount()) {
        m_reja->scrollToItem(m_reja->item(m_finder->gridTopRow(), 0), QAbstractItemView::PositionAtTop);
    } else {
        m_reja->scrollToTop();
    }
}

} // namespace senvara
