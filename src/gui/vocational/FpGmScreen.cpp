#include "gui/vocational/FpGmScreen.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "core/data/VocationalLoading.h"
#include "core/print/Listing.h"
#include "core/text/Text.h"
#include "core/vocational/Printouts.h"
#include "gui/app/Messages.h"
#include "gui/common/Blink.h"
#include "gui/common/Pictures.h"
#include "gui/common/Printer.h"
#include "gui/common/QtText.h"
#include "gui/common/ScreenFrame.h"
#include "gui/vocational/MapView.h"

namespace senvara {

namespace {

constexpr double kMapScale = 1.5;
constexpr int kMapLeft = 530;
constexpr int kMapTop = 150;
const QColor kListColour(241, 217, 192);
const QColor kGridColour(192, 220, 206);

void setBackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QColor starColour(FinderStars::Fill fill)
{
    switch (fill) {
    case FinderStars::Fill::Yellow:
        return Qt::yellow;
    case FinderStars::Fill::Navy:
        return QColor(0, 0, 128);
    default:
        return QColor(128, 0, 0);
    }
}

} // namespace

FpGmScreen::FpGmScreen(const Catalogue& catalogue, const FpGmTables& tables, Session& session, const Pictures& pictures,
                       Printer* printer, QWidget* parent)
    : QWidget(parent), m_catalogue(catalogue), m_tables(tables), m_session(session), m_printer(printer),
      m_browser(std::make_unique<FpGmBrowser>(catalogue, tables)),
      m_finder(std::make_unique<CentreFinder>(catalogue, FpGmFinderConfig(catalogue)))
{
    setObjectName("TForm3");
    setWindowTitle(text(338) + "  " + ToQStringTrimmed(m_session.CentreName));
    setFixedSize(1024, 768);
    setMouseTracking(true);
    ScreenFrame::Install(this, pictures.frameTiles(), "degradeMapa2");
    if (auto icons = pictures.list(IconPictures)) {
        m_icons = std::make_unique<PictureList>(*icons);
    }

    const QColor headingText = ToQColor(m_catalogue.Colours.HeadingTextColour);
    const QColor headingBack = ToQColor(m_catalogue.Colours.HeadingBackColour);
    auto heading = [&](const char* name, const QString& value, const QRect& geometry) {
        auto* l = new QLabel(value, this);
        l->setObjectName(name);
        l->setGeometry(geometry);
        l->setAlignment(Qt::AlignCenter);
        QFont f("Arial", 16);
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, headingBack);
        p.setColor(QPalette::WindowText, headingText);
        l->setPalette(p);
        l->setAutoFillBackground(true);
        return l;
    };
    m_heading = heading("LabelFPGM", text(81), QRect(60, 66, 440, 34));
    heading("LabelAno", text(175) + "  2011-2012", QRect(690, 66, 280, 34));

    auto panel = [&](const char* name, const QRect& geometry) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setGeometry(geometry);
        l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        l->setIndent(8);
        QFont f("Arial", 11);
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ToQColor(m_catalogue.Colours.TitlePanelColour));
        p.setColor(QPalette::WindowText, ToQColor(m_catalogue.Colours.TitlePanelTextColour));
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->hide();
        return l;
    };
    m_panelSelTit = panel("PanelSelTit", QRect(60, 110, 440, 30));
    m_panelCarSel = panel("PanelCarSel", QRect(510, 110, 460, 30));

    // The start page's three ways in.
    QFont big("Arial", 14);
    big.setBold(true);
    m_botTit2 = button("botTit2", 190, QRect(240, 130, 280, 60));
    m_botLug2 = button("botLug2", 276, QRect(240, 250, 280, 60));
    m_botSalir = button("botSalir", 54, QRect(240, 370, 280, 60));
    for (QPushButton* b : {m_botTit2, m_botLug2, m_botSalir}) {
        b->setFont(big);
    }
    m_heli = new QLabel(this);
    m_heli->setObjectName("he");
    m_heli->setPixmap(pictures.transparentBitmap("heli.bmp"));
    m_heli->resize(120, 60);
    m_heli->hide();
    m_heliTimer.setObjectName("heli");
    m_heliTimer.setInterval(15);
    connect(&m_heliTimer, &QTimer::timeout, this, &FpGmScreen::tickHelicopter);
    connect(m_botTit2, &QPushButton::clicked, this, &FpGmScreen::byTitle);
    connect(m_botLug2, &QPushButton::clicked, this, &FpGmScreen::byPlace);
    connect(m_botSalir, &QPushButton::clicked, this, &FpGmScreen::goOut);

    // By title: groups and families, the titles of a family and what they lead to.
    m_listPreFam = list("ListPreFam", QRect(60, 146, 440, 9 * 33 + 4), 33);
    m_listPreFam->setIconSize(QSize(30, 30));
    m_listPreFam->viewport()->installEventFilter(this);
    m_labelTitulo = new QLabel(text(307), this);
    m_labelTitulo->setObjectName("Labeltitulo");
    m_labelTitulo2 = new QLabel("  " + text(271), this);
    m_labelTitulo2->setObjectName("LabelTitulo2");
    for (QLabel* l : {m_labelTitulo, m_labelTitulo2}) {
        QFont f("Arial", 11);
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, ToQColor(m_catalogue.Colours.TitlePanelTextColour));
        l->setPalette(p);
        l->hide();
    }
    m_listTitFP = list("ListTitFP", QRect(510, 172, 460, 100));
    m_listTitFP->setMouseTracking(true);
    connect(m_listTitFP, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) {
        if (m_browser->hoverTitle(m_listTitFP->row(item) + 1)) {
            m_listTitFP->setCurrentItem(item);
            showExplanation();
        }
    });
    connect(m_listTitFP, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int title = m_browser->openTitle(m_listTitFP->row(item));
        if (title > 0) {
            openTitle(title);
        }
    });
    m_listFPExpli = list("ListFPExpli", QRect(510, 320, 460, 6 * 20 + 6));
    m_listSelFP = list("listSelFP", QRect(60, 146, 440, 430));
    QFont comic("Comic Sans MS", 10 + m_session.LargeFontAdjust);
    m_listSelFP->setFont(comic);

    m_botRequisitos = button("BotRequisitos", 29, QRect(60, 590, 140, 34));
    m_botPuesto = button("BotPuesto", 191, QRect(210, 590, 140, 34));
    m_botAsig = button("botAsig", 30, QRect(360, 590, 140, 34));
    m_botImprimir = button("BotImprimir", 36, QRect(60, 640, 140, 34));
    m_botTelefono = button("BotTelefono", 31, QRect(210, 640, 140, 34));
    m_botRetroceder = button("BotRetrocederFP", 82, QRect(360, 640, 140, 34));
    connect(m_botRequisitos, &QPushButton::clicked, this, [this] { showDetail(TitleDetail::Requirements); });
    connect(m_botPuesto, &QPushButton::clicked, this, [this] { showDetail(TitleDetail::JobPosts); });
    connect(m_botAsig, &QPushButton::clicked, this, [this] { showDetail(TitleDetail::Modules); });
    connect(m_botImprimir, &QPushButton::clicked, this, &FpGmScreen::print);
    connect(m_botTelefono, &QPushButton::clicked, this, [this] {
        m_finder->toggleTelephones();
        refreshFinder();
    });
    connect(m_botRetroceder, &QPushButton::clicked, this, &FpGmScreen::back);

    m_blink = new Blink(m_session, m_panelCarSel, this);

    // The finder: maps, places, the centre grid.
    const QPixmap mapa = pictures.bitmap("mapa");
    m_mapa = new MapView("mapa", mapa, kMapScale, this);
    m_mapa->move(kMapLeft, kMapTop);
    m_mapac = new MapView("mapac", pictures.bitmap("mapac"), kMapScale, this);
    m_mapac->move(kMapLeft, kMapTop);
    m_mapam = new MapView("mapam", pictures.bitmap("mapam"), kMapScale, this);
    m_mapam->move(kMapLeft, kMapTop);
    for (MapView* map : {m_mapa, m_mapac, m_mapam}) {
        map->hide();
    }
    m_panelMapa = new QLabel(this);
    m_panelMapa->setObjectName("PanelMapa");
    m_panelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        QFont f("Arial", 9);
        f.setBold(true);
        m_panelMapa->setFont(f);
        setBackground(m_panelMapa, Qt::yellow);
        m_panelMapa->setIndent(4);
        m_panelMapa->hide();
    }
    connect(m_mapa, &MapView::hovered, this,
            [this](int x, int y) { showTooltip(m_finder->hoverCommunityMap(x, y), m_mapa, x, y); });
    connect(m_mapac, &MapView::hovered, this,
            [this](int x, int y) { showTooltip(m_finder->hoverDistrictMap(x, y), m_mapac, x, y); });
    connect(m_mapam, &MapView::hovered, this,
            [this](int x, int y) { showTooltip(m_finder->hoverZoneMap(x, y), m_mapam, x, y); });
    connect(m_mapa, &MapView::clicked, this, [this](int, int) {
        m_panelMapa->hide();
        m_finder->clickCommunityMap();
        refreshFinder();
    });
    connect(m_mapac, &MapView::clicked, this, [this](int, int) {
        m_panelMapa->hide();
        m_finder->clickDistrictMap();
        refreshFinder();
    });
    connect(m_mapam, &MapView::clicked, this, [this](int, int) {
        m_panelMapa->hide();
        m_finder->clickZoneMap();
        refreshFinder();
    });
    m_starTimer.setObjectName("TimerEstrellas");
    m_starTimer.setInterval(200);
    connect(&m_starTimer, &QTimer::timeout, this, &FpGmScreen::tickStars);

    m_reja = new QTableWidget(this);
    m_reja->setObjectName("reja");
    m_reja->setGeometry(60, 146, 440, 430);
    m_reja->setColumnCount(2);
    m_reja->horizontalHeader()->hide();
    m_reja->verticalHeader()->hide();
    m_reja->setColumnWidth(0, 345);
    m_reja->horizontalHeader()->setStretchLastSection(true);
    m_reja->verticalHeader()->setDefaultSectionSize(20);
    m_reja->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_reja->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_reja->setShowGrid(false);
    m_reja->setFont(QFont("Arial", 9));
    m_reja->setWordWrap(false);
    setBackground(m_reja, kGridColour);
    m_reja->hide();
    connect(m_reja, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (m_finder->mode() != FinderMode::ByPlace) {
            return;
        }
        const int title = m_finder->doubleClickGrid(row);
        if (title > 0) {
            m_browser->openTitleFromGrid(title);
            m_session.ShowTitleHint = true;
            openTitle(title);
        }
    });

    m_listSelLugFP = list("ListSelLugFP", QRect(kMapLeft, 490, 421, 140));
    connect(m_listSelLugFP, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_finder->clickPlaceList(m_listSelLugFP->row(item));
        refreshFinder();
    });
    m_listBarcelona = list("listBarcelona", QRect(kMapLeft, 490, 421, 110));
    connect(m_listBarcelona, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_finder->clickBarcelona(m_listBarcelona->row(item));
        refreshFinder();
    });
    m_botCerrar = button("BotCerrar", 13, QRect(kMapLeft, 606, 120, 28));
    connect(m_botCerrar, &QPushButton::clicked, this, [this] {
        m_finder->closeBarcelona();
        refreshFinder();
    });

    // Choosing the communities of a long title sheet.
    m_panelImp = new QWidget(this);
    m_panelImp->setObjectName("PanelImp");
    m_panelImp->setGeometry(60, 146, 440, 430);
    setBackground(m_panelImp, kGridColour);
    auto* selCom1 = new QLabel(text(558) + " " + text(559), m_panelImp);
    selCom1->setObjectName("LabelSelCom1");
    selCom1->setGeometry(10, 8, 420, 44);
    selCom1->setWordWrap(true);
    auto* selCom2 = new QLabel(text(560) + " " + text(561), m_panelImp);
    selCom2->setObjectName("LabelSelCom2");
    selCom2->setGeometry(10, 52, 420, 44);
    selCom2->setWordWrap(true);
    m_listImp = new QListWidget(m_panelImp);
    m_listImp->setObjectName("ListImp");
    m_listImp->setGeometry(10, 100, 420, 270);
    setBackground(m_listImp, kGridColour);
    connect(m_listImp, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_finder->removeChosenCommunity(m_listImp->row(item));
        refreshFinder();
    });
    auto* accept = new QPushButton(text(19), m_panelImp);
    accept->setObjectName("BotAceptar");
    accept->setGeometry(10, 380, 140, 34);
    accept->setCursor(Qt::PointingHandCursor);
    connect(accept, &QPushButton::clicked, this, [this] {
        const std::vector<int> chosen = m_finder->acceptPrintSelection();
        m_panelImp->hide();
        refreshFinder();
        if (!chosen.empty()) {
            printTitleSheet(chosen);
        }
    });
    m_panelImp->hide();

    hideAllBrowse();
    m_panelMapa->raise();
}

FpGmScreen::~FpGmScreen() = default;

QString FpGmScreen::text(int line) const
{
    return ToQStringTrimmed(m_catalogue.Texts.Named(line));
}

QPushButton* FpGmScreen::button(const char* name, int line, const QRect& geometry)
{
    auto* b = new QPushButton(text(line), this);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setCursor(Qt::PointingHandCursor);
    b->hide();
    return b;
}

QListWidget* FpGmScreen::list(const char* name, const QRect& geometry, int rowHeight)
{
    auto* l = new QListWidget(this);
    l->setObjectName(name);
    l->setGeometry(geometry);
    setBackground(l, kListColour);
    if (rowHeight > 0) {
        l->setUniformItemSizes(true);
        l->setProperty("rowHeight", rowHeight);
    }
    l->hide();
    return l;
}

void FpGmScreen::setStartButtons(bool visible)
{
    for (QPushButton* b : {m_botTit2, m_botLug2, m_botSalir}) {
        b->setVisible(visible);
    }
}

void FpGmScreen::hideAllBrowse()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_panelSelTit,  m_panelCarSel,   m_listPreFam,    m_listTitFP, m_listFPExpli, m_labelTitulo,
             m_labelTitulo2, m_listSelFP,     m_botRequisitos, m_botPuesto, m_botAsig,     m_botImprimir,
             m_botTelefono,  m_botRetroceder, m_mapa,          m_mapac,     m_mapam,       m_panelMapa,
             m_reja,         m_listSelLugFP,  m_listBarcelona, m_botCerrar, m_panelImp}) {
        w->hide();
    }
    m_starTimer.stop();
    m_mapa->setStars({});
}

void FpGmScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        enter();
    }
}

void FpGmScreen::enter()
{
    if (m_finder->mode() != FinderMode::None || m_titleOpen || m_listPreFam->isVisible()) {
        return; // coming back to a screen in use: it stays as it was
    }
    hideAllBrowse();
    m_heliStep = 0;
    m_heliButton = 1;
    m_heliRow = 0;
    if (m_session.AnimatedEntrance) {
        // The helicopter brings the three buttons, the first time only.
        m_session.AnimatedEntrance = false;
        setStartButtons(false);
        m_heli->show();
        m_heli->raise();
        m_heliTimer.start();
    } else {
        setStartButtons(true);
    }
}

void FpGmScreen::tickHelicopter()
{
    ++m_heliStep;
    const int x = 15 * m_heliStep;
    const int y = 6 * m_heliRow + 150;
    QPushButton* carried = m_heliButton == 1 ? m_botTit2 : m_botLug2;
    if (m_heliButton >= 3) {
        m_heliTimer.stop();
        m_heli->hide();
        m_botSalir->show();
        return;
    }
    carried->move(x - 300, y);
    carried->show();
    m_heli->move(x, y);
    if (m_heliStep >= 36) {
        carried->move(x - 300, y - 20);
        if (m_heliButton == 2) {
            m_botSalir->move(x - 300, y - 20 + 120);
            m_botSalir->show();
        }
        m_heliRow += 20;
        m_heliStep = 0;
        ++m_heliButton;
        if (m_heliButton >= 3) {
            m_heliTimer.stop();
            m_heli->hide();
        }
    }
}

void FpGmScreen::byTitle()
{
    setStartButtons(false);
    m_heliTimer.stop();
    m_heli->hide();
    hideAllBrowse();
    m_titleOpen = false;
    m_browser->start();
    m_panelSelTit->show();
    m_botRetroceder->show();
    showBrowseList();
}

void FpGmScreen::showBrowseList()
{
    m_listPreFam->clear();
    const std::vector<int> icons = m_browser->listIcons();
    const auto& rows = m_browser->listRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* item = new QListWidgetItem(ToQStringTrimmed(rows[i]));
        item->setSizeHint(QSize(0, 33));
        if (m_icons && i < icons.size()) {
            item->setIcon(QIcon(m_icons->frame(icons[i])));
        }
        m_listPreFam->addItem(item);
    }
    m_listPreFam->show();
    m_panelSelTit->setText(ToQString(m_browser->titlePanel()));
}

bool FpGmScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listPreFam->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_listPreFam->indexAt(mouse->position().toPoint());
        if (index.isValid()) {
            clickPreFam(index.row());
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void FpGmScreen::clickPreFam(int row)
{
    const auto before = m_browser->level();
    if (!m_browser->clickList(row)) {
        return;
    }
    if (before == FpGmBrowser::Level::Groups || m_browser->level() == FpGmBrowser::Level::Groups) {
        // A group opened, or the way back to the groups.
        m_listTitFP->hide();
        m_listFPExpli->hide();
        m_labelTitulo->hide();
        m_labelTitulo2->hide();
        showBrowseList();
        return;
    }
    for (int i = 0; i < m_listPreFam->count(); ++i) {
        m_listPreFam->item(i)->setSelected(i == row);
    }
    showTitles();
}

void FpGmScreen::showTitles()
{
    m_listTitFP->clear();
    for (const TitleRow& t : m_browser->titleRows()) {
        m_listTitFP->addItem(ToQString(t.name));
    }
    const int rowHeight = m_listTitFP->sizeHintForRow(0) > 0 ? m_listTitFP->sizeHintForRow(0) : 18;
    const int height = std::min(static_cast<int>(m_browser->titleRows().size()) * rowHeight + 6, 300);
    m_labelTitulo->setGeometry(510, 146, 460, 22);
    m_listTitFP->setGeometry(510, 170, 460, height);
    m_labelTitulo2->setGeometry(510, 170 + height + 12, 460, 22);
    m_listFPExpli->setGeometry(510, 170 + height + 36, 460, 6 * 20 + 6);
    for (QWidget* w : std::initializer_list<QWidget*>{m_labelTitulo, m_listTitFP, m_labelTitulo2, m_listFPExpli}) {
        w->show();
    }
    showExplanation();
}

void FpGmScreen::showExplanation()
{
    m_listFPExpli->clear();
    for (const std::string& line : m_browser->explanation()) {
        m_listFPExpli->addItem(ToQStringTrimmed(line));
    }
}

void FpGmScreen::openTitle(int title)
{
    hideAllBrowse();
    setStartButtons(false);
    m_titleOpen = true;
    m_panelSelTit->setText(QString());
    m_panelSelTit->show();
    m_panelCarSel->show();
    for (QWidget* w : std::initializer_list<QWidget*>{m_botPuesto, m_botRequisitos, m_botAsig, m_botImprimir,
                                                      m_botRetroceder, m_listSelFP}) {
        w->show();
    }
    m_listSelFP->clear();
    m_finder->startByTitle(title);
    m_blink->start(ToQString(GmTitleName(m_catalogue, title)));
    refreshFinder();
    m_mapa->show();
    m_starTimer.start();
    tickStars();
}

void FpGmScreen::showDetail(TitleDetail detail)
{
    const DetailList details = TitleDetails(m_catalogue, m_browser->selectedTitle(), detail);
    m_panelSelTit->setText(ToQString(details.caption));
    m_reja->hide();
    fillText(details.lines, false);
}

void FpGmScreen::fillText(const std::vector<std::string>& lines, bool fixedPitch)
{
    m_listSelFP->clear();
    m_listSelFP->setFont(fixedPitch ? QFont("Courier New", 9) : QFont("Comic Sans MS", 10 + m_session.LargeFontAdjust));
    for (const std::string& line : lines) {
        m_listSelFP->addItem(ToQStringTrimmed(line));
    }
    m_listSelFP->show();
}

void FpGmScreen::tickStars()
{
    std::vector<MapView::Star> stars;
    for (const auto& star : m_finder->stars().tick(m_finder->communityHasTitle())) {
        stars.push_back({star.ellipse, starColour(star.fill)});
    }
    m_mapa->setStars(std::move(stars));
}

void FpGmScreen::showTooltip(const std::optional<MapTooltip>& tip, MapView* map, int x, int y)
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
    m_panelMapa->setGeometry(std::min(pointer.x() + 12, 1024 - 44 - width), std::min(pointer.y() + 18, 768 - 30), width,
                             20);
    m_panelMapa->show();
    m_panelMapa->raise();
}

void FpGmScreen::refreshFinder()
{
    const FinderView view = m_finder->view();
    const bool byPlace = m_finder->mode() == FinderMode::ByPlace;
    m_mapa->setVisible(view == FinderView::TitleMap || view == FinderView::CommunityMap || m_finder->printSelecting());
    m_mapac->setVisible(view == FinderView::DistrictMap);
    m_mapam->setVisible(view == FinderView::ZoneMap);
    m_listBarcelona->setVisible(view == FinderView::DistrictMap && m_finder->barcelonaShown());
    m_botCerrar->setVisible(m_listBarcelona->isVisible());
    if (m_listBarcelona->isVisible() && m_listBarcelona->count() == 0) {
        for (const std::string& row : m_finder->barcelonaRows()) {
            m_listBarcelona->addItem(ToQStringTrimmed(row));
        }
    }
    m_listSelLugFP->setVisible(m_finder->placeListShown());
    if (m_listSelLugFP->isVisible()) {
        m_listSelLugFP->clear();
        for (const std::string& row : m_finder->placeListRows()) {
            m_listSelLugFP->addItem(ToQStringTrimmed(row));
        }
        if (m_finder->localityStep() && m_finder->chosenLocality() > 0) {
            m_listSelLugFP->setCurrentRow(m_finder->chosenLocality() - 1);
        }
    }
    if (m_finder->gridShown()) {
        fillGrid();
        m_listSelFP->hide();
    } else {
        m_reja->hide();
    }
    const std::string title = m_finder->titlePanel();
    if (!title.empty() || byPlace) {
        m_panelSelTit->setText(ToQString(title));
        m_panelSelTit->show();
    }
    if (byPlace) {
        m_panelCarSel->setText(ToQString(m_finder->choicePanel()));
        m_panelCarSel->show();
        m_botImprimir->setVisible(m_finder->printButtonShown());
        m_botTelefono->setVisible(m_finder->telephoneButtonShown());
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

void FpGmScreen::fillGrid()
{
    const std::vector<GridRow> rows = m_finder->gridRows();
    m_reja->clearContents();
    m_reja->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const GridRow& row = rows[static_cast<std::size_t>(r)];
        m_reja->setItem(r, 0, new QTableWidgetItem(ToQStringTrimmed(row.text)));
        m_reja->setItem(r, 1, new QTableWidgetItem(ToQStringTrimmed(row.telephone)));
        if (!row.text.empty() && row.text[0] == '-') {
            QFont bold = m_reja->font();
            bold.setBold(true);
            m_reja->item(r, 0)->setFont(bold);
        }
    }
    m_reja->setCursor(m_finder->mode() == FinderMode::ByPlace ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_reja->show();
    if (m_finder->gridTopRow() > 0 && m_finder->gridTopRow() < m_reja->rowCount()) {
        m_reja->scrollToItem(m_reja->item(m_finder->gridTopRow(), 0), QAbstractItemView::PositionAtTop);
    } else {
        m_reja->scrollToTop();
    }
}

void FpGmScreen::byPlace()
{
    setStartButtons(false);
    m_heliTimer.stop();
    m_heli->hide();
    hideAllBrowse();
    m_finder->startByPlace();
    m_botRetroceder->show();
    refreshFinder();
}

void FpGmScreen::back()
{
    m_panelMapa->hide();
    if (m_panelImp->isVisible()) {
        m_finder->acceptPrintSelection();
        m_panelImp->hide();
        refreshFinder();
        return;
    }
    if (m_finder->mode() == FinderMode::ByPlace) {
        if (m_finder->back() == FinderBack::Left) {
            hideAllBrowse();
            setStartButtons(true);
        } else {
            refreshFinder();
        }
        return;
    }
    if (m_titleOpen) {
        // Back from a title to its family's titles.
        m_finder->leave();
        hideAllBrowse();
        m_titleOpen = false;
        m_blink->stop();
        m_panelSelTit->show();
        m_botRetroceder->show();
        showBrowseList();
        if (m_browser->family() > 0) {
            showTitles();
        }
        return;
    }
    if (m_listPreFam->isVisible() && m_browser->level() == FpGmBrowser::Level::Families) {
        clickPreFam(0);
        return;
    }
    hideAllBrowse();
    setStartButtons(true);
}

void FpGmScreen::goOut()
{
    m_heliTimer.stop();
    m_finder->leave();
    hideAllBrowse();
    m_titleOpen = false;
    setStartButtons(true);
    if (leave) {
        leave();
    }
}

void FpGmScreen::print()
{
    if (m_printer == nullptr) {
        return;
    }
    if (m_finder->mode() == FinderMode::ByPlace) {
        const std::optional<Printout> printout = m_finder->placePrintout();
        if (!printout) {
            return;
        }
        ReportContext context;
        context.CentreName = m_session.CentreName;
        context.HeaderLabel = std::string(m_catalogue.Texts.Named(175));
        auto buffer = std::make_unique<ListLineBuffer>();
        m_printer->print(this, ToQString(printout->listTitle),
                         [&](PageCanvas& canvas) { return PrintPrintout(canvas, context, *printout, *buffer); });
        return;
    }
    printTitleSheet(std::nullopt);
}

void FpGmScreen::printTitleSheet(const std::optional<std::vector<int>>& communities)
{
    const int title = m_browser->selectedTitle();
    if (title <= 0) {
        return;
    }
    const TitleSheet sheet = BuildTitleSheet(m_catalogue, m_finder->config(), title, communities);
    if (sheet.needsCommunityChoice) {
        m_finder->openPrintSelection();
        refreshFinder();
        return;
    }
    fillText(sheet.printout.lines, true);
    m_reja->hide();
    ReportContext context;
    context.CentreName = m_session.CentreName;
    context.HeaderLabel = std::string(m_catalogue.Texts.Named(175));
    auto buffer = std::make_unique<ListLineBuffer>();
    m_printer->print(this, ToQString(sheet.printout.listTitle),
                     [&](PageCanvas& canvas) { return PrintPrintout(canvas, context, sheet.printout, *buffer); });
}

} // namespace senvara
