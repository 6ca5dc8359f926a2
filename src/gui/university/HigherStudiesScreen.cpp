#include "gui/university/HigherStudiesScreen.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "gui/common/HelpPanel.h"
#include "gui/common/QtText.h"
#include "gui/common/ScreenFrame.h"
#include "gui/common/ScreenKit.h"
#include "gui/common/StarMap.h"
#include "gui/university/DegreeBrowserPanel.h"

namespace senvara {

namespace {

constexpr int kMenuButtonWidth = 300;
constexpr int kMenuButtonHeight = 44;
constexpr int kMenuButtonStep = 52;
const QPoint kMenuAt(80, 160);

} // namespace

HigherStudiesScreen::HigherStudiesScreen(const Catalogue& catalogue, const HigherStudiesTables& tables,
                                         Session& session, const Pictures& pictures, const FileSource& files,
                                         const PictureList* characterFrames, Sound* sound, Printer* printer,
                                         QWidget* parent)
    : QWidget(parent), m_catalogue(catalogue), m_session(session)
{
    setObjectName("TForm1");
    const ScreenKit kit(m_catalogue, this);
    setWindowTitle(kit.text(338) + "  " + ToQStringTrimmed(m_session.CentreName));
    setFixedSize(1024, 768);
    setMouseTracking(true);
    m_background = ScreenFrame::Install(this, pictures.frameTiles(), "degradeini").background;
    if (m_background != nullptr) {
        m_background->setMouseTracking(true);
        m_background->installEventFilter(this);
    }

    // The school and the school year.
    // Both stay clear of the star map, which opens at the top right.
    QLabel* centre = kit.centreLabel("labelCentro", m_session.CentreName, QRect(60, 66, 420, 40));
    QLabel* year = kit.heading("LabelAno", kit.text(175) + "  " + CourseLabel, QRect(490, 66, 244, 40), 13);
    for (QLabel* l : {centre, year}) {
        auto* shadow = new QGraphicsDropShadowEffect(l);
        shadow->setColor(QColor(0, 0, 128));
        shadow->setOffset(2, 2);
        shadow->setBlurRadius(0);
        l->setGraphicsEffect(shadow);
    }

    buildMenu();

    m_help = new HelpPanel(m_session, characterFrames, sound, 8, this, "payuda");
    m_help->setGeometry(430, 160, 554, 300);
    SetUpEightLineHelp(*m_help, kit.panelColour(), m_session.LargeFontAdjust);
    m_help->hide();

    m_degrees = new DegreeBrowserPanel(catalogue, tables, session, pictures, files, printer, this);
    m_degrees->backToMenu = [this] { showUniversityMenu(); };
    m_degrees->openAdmissions = [this](bool weighting) {
        if (openAdmissions) {
            openAdmissions(weighting);
        }
    };
}

HigherStudiesScreen::~HigherStudiesScreen() = default;

QPushButton* HigherStudiesScreen::menuButton(QFrame* menu, const char* name, const QString& caption, int row)
{
    const ScreenKit kit(m_catalogue, this);
    QPushButton* b =
        kit.button(name, caption, QRect(10, 10 + row * kMenuButtonStep, kMenuButtonWidth, kMenuButtonHeight), menu);
    QFont f("Times New Roman", 12 + m_session.LargeFontAdjust);
    f.setBold(true);
    b->setFont(f);
    b->installEventFilter(this);
    b->show();
    return b;
}

void HigherStudiesScreen::buildMenu()
{
    const ScreenKit kit(m_catalogue, this);
    const auto panel = [&](const char* name, int rows) {
        auto* p = new QFrame(this);
        p->setObjectName(name);
        p->setFrameShape(QFrame::StyledPanel);
        p->resize(kMenuButtonWidth + 20, 20 + rows * kMenuButtonStep - (kMenuButtonStep - kMenuButtonHeight));
        SetBackgroundColour(p, kit.panelColour());
        p->installEventFilter(this);
        p->hide();
        return p;
    };
    m_panelMenu = panel("PanelMenu", 7);
    m_panelMenu->move(kMenuAt);
    QPushButton* all = menuButton(m_panelMenu, "menunuevo1", kit.text(523), 0);
    QPushButton* byUniversity = menuButton(m_panelMenu, "menuCarUni3", kit.text(503), 1);
    m_botinfo = menuButton(m_panelMenu, "Botinfo", kit.text(79), 2);
    QPushButton* masters = menuButton(m_panelMenu, "BotMaster", kit.text(551), 3);
    m_menui4 = menuButton(m_panelMenu, "Menui4", kit.text(524), 4);
    QPushButton* others = menuButton(m_panelMenu, "menui6", kit.text(300), 5);
    QPushButton* back = menuButton(m_panelMenu, "menui5", kit.text(82), 6);

    // The sub-menus open to the right of the button that opens them.
    m_panelMenu2 = panel("PanelMenu2", 3);
    m_panelMenu2->move(m_panelMenu->x() + m_panelMenu->width() + 4, m_panelMenu->y() + m_botinfo->y() - 30);
    QPushButton* info1 = menuButton(m_panelMenu2, "botinfo1", kit.text(553), 0);
    QPushButton* info2 = menuButton(m_panelMenu2, "botinfo2", kit.text(111) + "  " + kit.text(178), 1);
    QPushButton* info3 = menuButton(m_panelMenu2, "botinfo3", kit.text(346) + "  " + kit.text(347), 2);
    m_panelMenu4 = panel("PanelMenu4", 4);
    m_panelMenu4->move(m_panelMenu->x() + m_panelMenu->width() + 4, m_panelMenu->y() + m_menui4->y() - 30);
    QPushButton* plastic = menuButton(m_panelMenu4, "BotArtesPlas", kit.text(525), 0);
    QPushButton* music = menuButton(m_panelMenu4, "BotMusica", kit.text(526), 1);
    QPushButton* dance = menuButton(m_panelMenu4, "BotDanza", kit.text(527), 2);
    QPushButton* drama = menuButton(m_panelMenu4, "BotDramatico", kit.text(528), 3);

    connect(all, &QPushButton::clicked, this, [this] {
        m_panelMenu->hide();
        showSubMenu(nullptr);
        m_help->stop();
        m_help->hide();
        m_degrees->openByDegree();
    });
    connect(back, &QPushButton::clicked, this, &HigherStudiesScreen::backToCaller);
    for (QPushButton* later : {byUniversity, masters, others, info1, info2, info3, plastic, music, dance, drama}) {
        connect(later, &QPushButton::clicked, this, [this] {
            if (sectionNotAvailable) {
                sectionNotAvailable();
            }
        });
    }
}

void HigherStudiesScreen::setStarMap(StarMap* map)
{
    m_degrees->setStarMap(map);
}

void HigherStudiesScreen::showSubMenu(QFrame* menu)
{
    m_panelMenu2->setVisible(menu == m_panelMenu2);
    m_panelMenu4->setVisible(menu == m_panelMenu4);
    if (menu != nullptr) {
        menu->raise();
    }
}

void HigherStudiesScreen::showUniversityMenu()
{
    if (m_degrees->active()) {
        m_degrees->hideAll();
    }
    showSubMenu(nullptr);
    m_panelMenu->show();
    m_panelMenu->raise();
    if (QWidget* first = m_panelMenu->findChild<QWidget*>("menunuevo1")) {
        first->setFocus();
    }
}

void HigherStudiesScreen::backToCaller()
{
    m_panelMenu->hide();
    showSubMenu(nullptr);
    if (leave) {
        leave();
    }
}

void HigherStudiesScreen::showHelp(const std::vector<QString>& lines)
{
    std::vector<std::optional<QString>> steps;
    for (const QString& line : lines) {
        steps.emplace_back(line);
    }
    m_help->setLines(std::move(steps));
    m_help->show();
    m_help->raise();
    m_help->start();
}

bool HigherStudiesScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        if (watched == m_botinfo || watched == m_panelMenu2) {
            showSubMenu(m_panelMenu2);
        } else if (watched == m_menui4 || watched == m_panelMenu4) {
            showSubMenu(m_panelMenu4);
        } else if (watched == m_background) {
            showSubMenu(nullptr);
        } else if (auto* b = qobject_cast<QPushButton*>(watched); b != nullptr && b->parentWidget() == m_panelMenu) {
            // Any other button of the menu closes the sub-menus.
            showSubMenu(nullptr);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HigherStudiesScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_degrees->active()) {
            m_degrees->back();
        } else if (m_panelMenu->isVisible()) {
            backToCaller();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void HigherStudiesScreen::hideEvent(QHideEvent* event)
{
    // The star map stays on top only while its list is on show.
    if (m_degrees != nullptr) {
        m_degrees->hideStarMapOnly();
    }
    QWidget::hideEvent(event);
}

} // namespace senvara
