#include "gui/vocational/FpGmScreen.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "core/data/VocationalLoading.h"
#include "core/print/Listing.h"
#include "core/text/Text.h"
#include "core/vocational/GmQuestionnaire.h"
#include "core/vocational/Printouts.h"
#include "gui/common/Blink.h"
#include "gui/common/Lists.h"
#include "gui/common/Pictures.h"
#include "gui/common/Printer.h"
#include "gui/common/QtText.h"
#include "gui/common/ScreenFrame.h"
#include "gui/common/ScreenKit.h"
#include "gui/vocational/GmQuestionnairePanel.h"
#include "gui/vocational/MapFinder.h"

namespace senvara {

namespace {

// Where the helicopter leaves the three start buttons, one under the other.
constexpr QPoint kFirstButton{240, 130};
constexpr int kButtonStep = 120;
// listSelFP at most: the grid's box, which it replaces; it shows whole rows.
const int kTextListHeight = MapFinder::Layout{}.grid.height();
// The sliding hint: under the screen's lists on the way by title; in the
// questionnaire above its lists, where the title panels stand once a title
// is on the map. The small helicopter flies 4 pixels higher.
constexpr int kTitleHintTop = 700;
constexpr int kQuestionnaireHintTop = 112;
constexpr int kHintHeight = 24;
constexpr int kHeliPequeRise = 4;
// Where TimerVuela's helicopter starts, above the screen's bottom edge (high
// enough for the character that points from its centre to stand whole on
// the screen), and how far it flies (9 ticks of 8 pixels).
constexpr int kFlyLeft = 70;
constexpr int kFlyAboveBottom = 200;
constexpr int kFlyTicks = 9;
constexpr int kFlyStep = 8;
constexpr int kNameQuestion = 339; // "Escribe tu nombre y apellidos:"

} // namespace

FpGmScreen::FpGmScreen(const Catalogue& catalogue, const FpGmTables& tables, const GmQuestionnaireTables& questionnaire,
                       Session& session, const Pictures& pictures, Printer* printer, QWidget* parent)
    : QWidget(parent), m_catalogue(catalogue), m_tables(tables), m_session(session), m_printer(printer),
      m_browser(std::make_unique<FpGmBrowser>(catalogue, tables))
{
    setObjectName("TForm3");
    setWindowTitle(text(338) + "  " + ToQStringTrimmed(m_session.CentreName));
    setFixedSize(1024, 768);
    setMouseTracking(true);
    ScreenFrame::Install(this, pictures.frameTiles(), "degradeMapa2");
    if (auto icons = pictures.list(IconPictures)) {
        m_icons = std::make_unique<PictureList>(*icons);
    }

    const ScreenKit kit(m_catalogue, this);
    m_heading = kit.heading("LabelFPGM", text(81), QRect(60, 66, 440, 34));
    kit.heading("LabelAno", text(175) + "  2011-2012", QRect(690, 66, 280, 34));

    m_panelSelTit = kit.titlePanel("PanelSelTit", QRect(60, 110, 440, 30));
    m_panelCarSel = kit.titlePanel("PanelCarSel", QRect(510, 110, 460, 30));

    // The start page's three ways in.
    QFont big("Arial", 14);
    big.setBold(true);
    m_botTit2 = button("botTit2", 190, QRect(kFirstButton, QSize(280, 60)));
    m_botLug2 = button("botLug2", 276, QRect(kFirstButton + QPoint(0, kButtonStep), QSize(280, 60)));
    m_botSalir = button("botSalir", 54, QRect(kFirstButton + QPoint(0, 2 * kButtonStep), QSize(280, 60)));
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
    if (auto frames = pictures.list(CharacterFrames)) {
        m_frames = std::make_unique<PictureList>(*frames);
    }
    m_pointer = new QLabel(this);
    m_pointer->setObjectName("Puntero");
    m_pointer->resize(56, 168);
    m_pointer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pointer->hide();
    m_pilotTimer.setObjectName("piloto");
    m_pilotTimer.setInterval(200);
    connect(&m_pilotTimer, &QTimer::timeout, this, &FpGmScreen::tickPointer);
    m_guide = new QLabel(this);
    m_guide->setObjectName("CajaGuia");
    {
        QFont f("Times New Roman", 11 + m_session.LargeFontAdjust);
        f.setBold(true);
        m_guide->setFont(f);
        m_guide->setIndent(8);
        SetBackgroundColour(m_guide, Qt::yellow);
        m_guide->setFrameShape(QFrame::Box);
        m_guide->hide();
    }
    m_labAyuGM = new QLabel(this);
    m_labAyuGM->setObjectName("LabAyuGM");
    m_labAyuGM->setGeometry(width(), kTitleHintTop, 600, kHintHeight);
    {
        QFont f("Arial", 11);
        f.setBold(true);
        m_labAyuGM->setFont(f);
        SetBackgroundColour(m_labAyuGM, ToQColor(m_catalogue.Colours.TitlePanelColour));
        m_labAyuGM->setIndent(6);
        m_labAyuGM->hide();
    }
    m_heliPeque = new QLabel(this);
    m_heliPeque->setObjectName("HeliPeque");
    m_heliPeque->setPixmap(pictures.transparentBitmap("heli-peque.bmp"));
    m_heliPeque->setGeometry(width(), kTitleHintTop - kHeliPequeRise, 64, 32);
    m_heliPeque->hide();
    m_slideTimer.setObjectName("TimerAyu");
    m_slideTimer.setInterval(100);
    connect(&m_slideTimer, &QTimer::timeout, this, &FpGmScreen::tickSlide);
    m_flyTimer.setObjectName("TimerVuela");
    m_flyTimer.setInterval(100);
    connect(&m_flyTimer, &QTimer::timeout, this, &FpGmScreen::tickFly);
    connect(m_botTit2, &QPushButton::clicked, this, &FpGmScreen::byTitle);
    connect(m_botLug2, &QPushButton::clicked, this, &FpGmScreen::byPlace);
    connect(m_botSalir, &QPushButton::clicked, this, &FpGmScreen::goOut);

    // By title: groups and families, the titles of a family and what they lead to.
    m_listPreFam = list("ListPreFam", QRect(60, 146, 440, 9 * 33 + 4), 33);
    m_listPreFam->setIconSize(QSize(30, 30));
    m_listPreFam->viewport()->installEventFilter(this);
    m_labelTitulo = kit.titleLabel("Labeltitulo", text(307));
    m_labelTitulo2 = kit.titleLabel("LabelTitulo2", "  " + text(271));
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
    m_listSelFP = list("listSelFP", QRect(60, 146, 440, kTextListHeight));
    fillText({}, false);
    m_listSelFP->hide();

    m_botRequisitos = button("BotRequisitos", 29, QRect(60, 590, 140, 34));
    m_botPuesto = button("BotPuesto", 191, QRect(210, 590, 140, 34));
    m_botAsig = button("botAsig", 30, QRect(360, 590, 140, 34));
    m_botImprimir = button("BotImprimir", 36, QRect(60, 640, 140, 34));
    m_botRetroceder = button("BotRetrocederFP", 82, QRect(360, 640, 140, 34));
    connect(m_botRequisitos, &QPushButton::clicked, this, [this] { showDetail(TitleDetail::Requirements); });
    connect(m_botPuesto, &QPushButton::clicked, this, [this] { showDetail(TitleDetail::JobPosts); });
    connect(m_botAsig, &QPushButton::clicked, this, [this] { showDetail(TitleDetail::Modules); });
    connect(m_botImprimir, &QPushButton::clicked, this, &FpGmScreen::print);
    connect(m_botRetroceder, &QPushButton::clicked, this, &FpGmScreen::back);

    m_blink = new Blink(m_session, m_panelCarSel, this);

    // The finder: maps, places, the centre grid.
    m_finder = new MapFinder(this, catalogue, FpGmFinderConfig(catalogue), pictures, MapFinder::Layout{}, m_panelSelTit,
                             m_panelCarSel);
    m_finder->titleChosen = [this](int title) {
        m_browser->openTitleFromGrid(title);
        m_session.ShowTitleHint = true;
        openTitle(title);
    };
    m_finder->printCommunities = [this](const std::vector<int>& chosen) { printTitleSheet(chosen); };
    m_finder->gridShownChanged = [this] {
        m_listSelFP->hide();
        if (m_questionnaire->active()) {
            // The centres of the questionnaire's title end its printout.
            m_questionnaire->centresShown(m_finder->core().gridRows());
        }
    };
    m_finder->printButtonShown = [this](bool shown) { m_botImprimir->setVisible(shown); };

    // The Grado Medio questionnaire, on the same map and panels.
    m_questionnaire =
        new GmQuestionnairePanel(catalogue, questionnaire, m_icons.get(), this, GmQuestionnairePanel::Layout{});
    m_questionnaire->showHint = [this](const QString& hint) { slideHint(hint, kQuestionnaireHintTop, width() - 30); };
    m_questionnaire->hideHint = [this] { hideTitleHint(); };
    m_questionnaire->nothingTicked = [this] { flyHint(); };
    m_questionnaire->closeGuide = [this] { stopFlyHint(); };
    m_questionnaire->showTitle = [this](int title) { showQuestionnaireTitle(title); };
    m_questionnaire->leaveTitle = [this] { leaveQuestionnaireTitle(); };
    m_questionnaire->byPlace = [this] {
        m_session.GmQuestionnaireRequested = false;
        byPlace();
    };
    m_questionnaire->print = [this] { printQuestionnaire(); };
    m_questionnaire->leave = [this] { goOutOfQuestionnaire(); };

    hideAllBrowse();
}

FpGmScreen::~FpGmScreen() = default;

QString FpGmScreen::text(int line) const
{
    return ToQStringTrimmed(m_catalogue.Texts.Named(line));
}

QPushButton* FpGmScreen::button(const char* name, int line, const QRect& geometry)
{
    return ScreenKit(m_catalogue, this).button(name, line, geometry);
}

QListWidget* FpGmScreen::list(const char* name, const QRect& geometry, int rowHeight)
{
    return ScreenKit(m_catalogue, this).list(name, geometry, rowHeight);
}

void FpGmScreen::setStartButtons(bool visible)
{
    for (QPushButton* b : {m_botTit2, m_botLug2, m_botSalir}) {
        b->setVisible(visible);
    }
}

void FpGmScreen::hideTitleHint()
{
    m_slideTimer.stop();
    m_labAyuGM->hide();
    m_heliPeque->hide();
}

void FpGmScreen::finishEntrance()
{
    // The helicopter may still be on its way: every button goes to its place.
    m_heliTimer.stop();
    m_heli->hide();
    closeGuideBox();
    m_botTit2->move(kFirstButton);
    m_botLug2->move(kFirstButton + QPoint(0, kButtonStep));
    m_botSalir->move(kFirstButton + QPoint(0, 2 * kButtonStep));
    m_heliStep = 0;
    m_heliButton = 1;
    m_heliRow = 0;
}

void FpGmScreen::hideAllBrowse()
{
    hideTitleHint();
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_panelSelTit, m_panelCarSel, m_listPreFam, m_listTitFP, m_listFPExpli, m_labelTitulo, m_labelTitulo2,
             m_listSelFP, m_botRequisitos, m_botPuesto, m_botAsig, m_botImprimir, m_botRetroceder}) {
        w->hide();
    }
    if (m_finder != nullptr) {
        m_finder->hideAll();
    }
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
    if (m_session.GmQuestionnaireRequested) {
        // Every showing for the questionnaire starts it again at the areas.
        openQuestionnaire();
        return;
    }
    if (m_questionnaire->active()) {
        closeQuestionnaire(); // left without its button: the start page
    }
    if (m_finder->core().mode() != FinderMode::None || m_titleOpen || m_listPreFam->isVisible()) {
        return; // coming back to a screen in use: it stays as it was
    }
    hideAllBrowse();
    finishEntrance();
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
    if (m_heliButton >= 3) {
        m_heliTimer.stop();
        m_heli->hide();
        return;
    }
    ++m_heliStep;
    const int x = 15 * m_heliStep;
    const int y = 6 * m_heliRow + 150;
    QPushButton* carried = m_heliButton == 1 ? m_botTit2 : m_botLug2;
    if (m_heliButton == 2 && m_heliStep == 1) {
        m_pointer->hide(); // the pointer left at the previous stop
    }
    carried->move(x - 300, y);
    carried->show();
    m_heli->move(x, y);
    if (m_heliStep < 36) {
        return;
    }
    // A stop: the button settles, the character points at it and its guide box opens.
    carried->move(x - 300, y - 20);
    if (m_heliButton == 2) {
        m_botSalir->move(x - 300, y - 20 + 120);
        m_botSalir->show();
    }
    m_heliTimer.stop();
    m_heliRow += 20;
    m_heliStep = 0;
    ++m_heliButton;
    startPointer(m_heli->geometry().center() - QPoint(28, 0), m_heliButton - 1, true);
}

void FpGmScreen::startPointer(QPoint at, int box, bool entrance)
{
    m_pointerAt = at;
    m_pointerFrame = 0;
    m_pointerBox = box;
    m_pointerInEntrance = entrance;
    m_pilotTimer.start();
}

void FpGmScreen::tickPointer()
{
    if (m_frames == nullptr || m_pointerFrame >= 8) {
        m_pilotTimer.stop();
        return;
    }
    m_pointer->setPixmap(m_frames->frame(m_pointerFrame));
    m_pointer->move(m_pointerAt + QPoint(10 * m_pointerFrame, 0));
    m_pointer->show();
    m_pointer->raise();
    if (++m_pointerFrame < 8) {
        return;
    }
    m_pilotTimer.stop();
    if (m_pointerInEntrance && m_heliButton < 3 && m_heli->isVisible()) {
        m_heliTimer.start();
    } else {
        m_heli->hide();
    }
    openGuideBox(m_pointerBox, m_pointer->pos() + QPoint(28, 0));
}

void FpGmScreen::openGuideBox(int box, QPoint at)
{
    // Three lines in a yellow box just above the pointer: lines 154-156 for the
    // first button, 157-159 for the second, 160-162 for the hint.
    const int first = 154 + 3 * (box - 1);
    m_guide->setText(text(first) + "\n" + text(first + 1) + "\n" + text(first + 2));
    m_guide->adjustSize();
    const int width = std::max(118, m_guide->width() + 16);
    m_guide->setGeometry(std::max(44, at.x() - 34), std::max(62, at.y() - 54), width, 53);
    m_guide->show();
    m_guide->raise();
}

void FpGmScreen::closeGuideBox()
{
    m_guide->hide();
    m_pointer->hide();
    m_pilotTimer.stop();
}

void FpGmScreen::tickSlide()
{
    // The hint slides in from the right with the small helicopter ahead of it.
    m_labAyuGM->move(m_labAyuGM->x() - 40, m_labAyuGM->y());
    m_labAyuGM->resize(std::max(0, width() - 80 - m_labAyuGM->x()), m_labAyuGM->height());
    m_heliPeque->move(m_labAyuGM->x() - 85, m_heliPeque->y());
    m_labAyuGM->show();
    m_heliPeque->show();
    if (m_labAyuGM->x() < 300) {
        m_slideTimer.stop();
    }
}

void FpGmScreen::byTitle()
{
    setStartButtons(false);
    finishEntrance();
    hideAllBrowse();
    m_titleOpen = false;
    m_browser->start();
    m_panelSelTit->show();
    m_botRetroceder->show();
    showBrowseList();
    if (m_session.ShowTitleHint) {
        m_session.ShowTitleHint = false;
        slideHint(text(440) + ". " + text(442) + " " + text(443), kTitleHintTop, width());
    }
}

void FpGmScreen::slideHint(const QString& hint, int top, int fromX)
{
    m_labAyuGM->setText(hint);
    m_labAyuGM->setGeometry(fromX, top, 0, kHintHeight);
    m_heliPeque->move(fromX, top - kHeliPequeRise);
    m_labAyuGM->hide();
    m_heliPeque->hide();
    m_slideTimer.start();
}

void FpGmScreen::flyHint()
{
    stopFlyHint();
    m_flyStep = 0;
    m_heli->move(kFlyLeft, height() - kFlyAboveBottom);
    m_heli->show();
    m_heli->raise();
    m_flyTimer.start();
}

void FpGmScreen::tickFly()
{
    if (!m_flyTimer.isActive()) {
        return;
    }
    ++m_flyStep;
    m_heli->move(kFlyLeft + kFlyStep * m_flyStep, height() - kFlyAboveBottom);
    if (m_flyStep < kFlyTicks) {
        return;
    }
    m_flyTimer.stop();
    m_flyStep = 0;
    startPointer(m_heli->geometry().center() - QPoint(28, 0), 3, false);
}

void FpGmScreen::stopFlyHint()
{
    // The helicopter is the hint's unless it is bringing the start buttons.
    if (m_flyTimer.isActive() || !m_pointerInEntrance) {
        m_flyTimer.stop();
        m_heli->hide();
    }
    closeGuideBox();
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
    m_listPreFam->clearSelection();
    m_listPreFam->setCurrentIndex(QModelIndex());
    m_listPreFam->show();
    m_panelSelTit->setText(ToQString(m_browser->titlePanel()));
}

bool FpGmScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listPreFam->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        return true; // the press before it chose the row; the second press of a double click does nothing more
    }
    if (watched == m_listPreFam->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_listPreFam->indexAt(mouse->position().toPoint());
        if (index.isValid() && mouse->button() == Qt::LeftButton) {
            clickPreFam(index.row());
        }
        // The screen chooses what stays selected: the list would otherwise
        // select the row under the mouse in the list just rebuilt.
        return true;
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
    m_listPreFam->setCurrentRow(row); // only the family clicked stays selected
    showTitles();
}

void FpGmScreen::showTitles()
{
    m_listTitFP->clear();
    for (const TitleRow& t : m_browser->titleRows()) {
        m_listTitFP->addItem(ToQString(t.name));
    }
    // As tall as its titles, whole rows only, up to 300 pixels; the job
    // posts (an empty line and five texts) below it.
    const int rowHeight = RowHeightFor(m_listTitFP->font());
    const int frame = 2 * m_listTitFP->frameWidth();
    const int titles = static_cast<int>(m_browser->titleRows().size());
    m_labelTitulo->setGeometry(510, 146, 460, 22);
    m_listTitFP->move(510, 170);
    FitWholeRows(*m_listTitFP, rowHeight, std::min(titles * rowHeight + frame, 300));
    const int below = m_listTitFP->geometry().bottom() + 1;
    m_labelTitulo2->setGeometry(510, below + 12, 460, 22);
    m_listFPExpli->move(510, below + 36);
    FitWholeRows(*m_listFPExpli, RowHeightFor(m_listFPExpli->font()), 6 * rowHeight + frame);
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
    closeGuideBox();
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
    // The title's name replaces whatever the panel showed (a place) before it blinks.
    const QString name = ToQString(GmTitleName(m_catalogue, title));
    m_panelCarSel->setText(name);
    m_blink->start(name);
    m_finder->startByTitle(title);
}

void FpGmScreen::showDetail(TitleDetail detail)
{
    const DetailList details = TitleDetails(m_catalogue, m_browser->selectedTitle(), detail);
    m_panelSelTit->setText(ToQString(details.caption));
    // The list takes the place of a community's centres.
    m_finder->hideGrid();
    fillText(details.lines, false);
}

void FpGmScreen::fillText(const std::vector<std::string>& lines, bool fixedPitch)
{
    m_listSelFP->clear();
    m_listSelFP->resize(m_listSelFP->width(), kTextListHeight);
    // A printed sheet keeps its columns: the fixed-pitch font at the size
    // where its widest line fits.
    const QFont font = fixedPitch ? FixedPitchFontFor(PrintLineWidth, RowWidth(*m_listSelFP) - 2 * CellTextMargin)
                                  : QFont("Comic Sans MS", 10 + m_session.LargeFontAdjust);
    m_listSelFP->setFont(font);
    FitWholeRows(*m_listSelFP, RowHeightFor(font), kTextListHeight);
    for (const std::string& line : lines) {
        m_listSelFP->addItem(ToQStringTrimmed(line));
    }
    m_listSelFP->show();
    m_listSelFP->raise();
}

void FpGmScreen::tickStars()
{
    m_finder->tickStars();
}

CentreFinder& FpGmScreen::finder()
{
    return m_finder->core();
}

void FpGmScreen::byPlace()
{
    setStartButtons(false);
    finishEntrance();
    hideAllBrowse();
    m_finder->startByPlace();
    m_botRetroceder->show();
}

void FpGmScreen::back()
{
    if (m_finder->printPanelShown()) {
        m_finder->closePrintPanel();
        return;
    }
    if (m_finder->core().mode() == FinderMode::ByPlace) {
        if (m_finder->back() == FinderBack::Left) {
            hideAllBrowse();
            setStartButtons(true);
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

void FpGmScreen::openQuestionnaire()
{
    finishEntrance();
    stopFlyHint();
    m_blink->stop();
    m_finder->leave();
    hideAllBrowse();
    m_titleOpen = false;
    setStartButtons(false);
    m_questionnaire->start();
}

void FpGmScreen::closeQuestionnaire()
{
    m_questionnaire->hideAll();
    stopFlyHint();
    m_blink->stop();
    m_finder->leave();
    hideAllBrowse();
}

void FpGmScreen::showQuestionnaireTitle(int title)
{
    // The centres of a community will take the empty list's place.
    m_panelSelTit->setText(QString());
    m_panelSelTit->show();
    m_panelCarSel->show();
    fillText({}, false);
    const QString name = ToQString(GmTitleName(m_catalogue, title));
    m_panelCarSel->setText(name);
    m_blink->start(name);
    // The map of the questionnaire's title has no stars: the finder starts
    // the title as usual, then the map alone is shown again.
    m_finder->startByTitle(title);
    m_finder->hideAll();
    m_finder->refresh();
}

void FpGmScreen::leaveQuestionnaireTitle()
{
    m_blink->stop();
    m_finder->leave();
    for (QWidget* w : std::initializer_list<QWidget*>{m_panelSelTit, m_panelCarSel, m_listSelFP}) {
        w->hide();
    }
}

void FpGmScreen::goOutOfQuestionnaire()
{
    m_session.GmQuestionnaireRequested = false;
    m_session.StudentName.clear();
    closeQuestionnaire();
    if (leaveQuestionnaire) {
        leaveQuestionnaire();
    } else if (leave) {
        leave();
    }
}

void FpGmScreen::printQuestionnaire()
{
    if (!m_questionnaire->run().printable()) {
        return;
    }
    if (m_session.StudentName.empty()) {
        // Asked once and kept until the questionnaire is left.
        const std::optional<QString> typed = askName ? askName(text(kNameQuestion)) : std::nullopt;
        if (!typed || typed->trimmed().isEmpty()) {
            return;
        }
        m_session.StudentName = ToCp1252(typed->trimmed()).substr(0, static_cast<std::size_t>(StudentNameLength));
    }
    if (m_printer == nullptr) {
        return;
    }
    const Printout printout = m_questionnaire->run().printout(m_session.StudentName);
    const ReportContext context = centresReport();
    auto buffer = std::make_unique<ListLineBuffer>();
    m_printer->print(this, ToQString(printout.listTitle),
                     [&](PageCanvas& canvas) { return PrintGmQuestionnaire(canvas, context, printout, *buffer); });
}

void FpGmScreen::goOut()
{
    finishEntrance();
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
    if (m_finder->printPanelShown()) {
        // Printing while the communities are being chosen prints those chosen.
        m_finder->acceptPrintPanel();
        return;
    }
    if (m_finder->core().mode() == FinderMode::ByPlace) {
        if (m_printer == nullptr) {
            return;
        }
        const std::optional<Printout> printout = m_finder->core().placePrintout();
        if (!printout) {
            return;
        }
        const ReportContext context = centresReport();
        auto buffer = std::make_unique<ListLineBuffer>();
        m_printer->print(this, ToQString(printout->listTitle),
                         [&](PageCanvas& canvas) { return PrintPrintout(canvas, context, *printout, *buffer); });
        return;
    }
    printTitleSheet(std::nullopt);
}

// The page header of a printout that lists the finder's centres, with the
// note that they are examples at the foot of every page.
ReportContext FpGmScreen::centresReport() const
{
    ReportContext context;
    context.CentreName = m_session.CentreName;
    context.HeaderLabel = std::string(m_catalogue.Texts.Named(175));
    context.Footnote = std::string(ExampleCentresNote);
    return context;
}

void FpGmScreen::printTitleSheet(const std::optional<std::vector<int>>& communities)
{
    const int title = m_browser->selectedTitle();
    if (title <= 0) {
        return;
    }
    const TitleSheet sheet = BuildTitleSheet(m_catalogue, m_finder->core().config(), title, communities);
    if (sheet.needsCommunityChoice) {
        m_finder->openPrintSelection();
        return;
    }
    // The sheet is shown where the centres were, then printed.
    fillText(sheet.printout.lines, true);
    m_panelSelTit->setText(text(321));
    m_finder->hideGrid(true);
    if (m_printer == nullptr) {
        return;
    }
    const ReportContext context = centresReport();
    auto buffer = std::make_unique<ListLineBuffer>();
    m_printer->print(this, ToQString(sheet.printout.listTitle),
                     [&](PageCanvas& canvas) { return PrintPrintout(canvas, context, sheet.printout, *buffer); });
}

} // namespace senvara
