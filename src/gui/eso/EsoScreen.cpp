#include "gui/eso/EsoScreen.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "core/eso/EducationMap.h"
#include "core/eso/EsoQuestionnaire.h"
#include "gui/common/HelpPanel.h"
#include "gui/common/QtText.h"
#include "gui/common/ScreenFrame.h"
#include "gui/common/ScreenKit.h"
#include "gui/eso/EducationMapPanel.h"
#include "gui/eso/EsoQuestionnairePanel.h"

namespace senvara {

namespace {

const QRect kHelp(40, 116, 256, 300);
const QRect kMenu(40, 430, 256, 240);
const QPoint kMapAt(300, 110);
constexpr int kMenuButtonHeight = 46;
constexpr int kMenuButtonStep = 56;

} // namespace

EsoScreen::EsoScreen(const Catalogue& catalogue, const EsoTables& tables, Session& session, const Pictures& pictures,
                     const PictureList* characterFrames, Sound* sound, Printer* printer, QWidget* parent)
    : QWidget(parent), m_catalogue(catalogue), m_session(session)
{
    setObjectName("TForm2");
    const ScreenKit kit(catalogue, this);
    setWindowTitle(kit.text(338) + "  " + ToQStringTrimmed(m_session.CentreName));
    setFixedSize(1024, 768);
    setMouseTracking(true);
    m_background = ScreenFrame::Install(this, pictures.frameTiles(), "degradeIti").background;
    if (m_background != nullptr) {
        m_background->setMouseTracking(true);
        m_background->installEventFilter(this);
    }

    // The school and the school year.
    kit.centreLabel("LabelAno2", m_session.CentreName, QRect(60, 66, 560, 40));
    kit.heading("LabelAno", kit.text(175) + "\n" + CourseLabel, QRect(760, 62, 224, 44), 11);

    m_help = new HelpPanel(m_session, characterFrames, sound, 8, this, "payuda");
    m_help->setGeometry(kHelp);
    SetUpEightLineHelp(*m_help, kit.panelColour(), m_session.LargeFontAdjust);

    // The menu, and the questionnaires' sub-menu that opens beside it.
    m_panelMenu = new QFrame(this);
    m_panelMenu->setObjectName("PanelMenu");
    m_panelMenu->setGeometry(kMenu);
    m_panelMenu->setFrameShape(QFrame::StyledPanel);
    SetBackgroundColour(m_panelMenu, kit.panelColour());
    const auto menuButton = [&](QFrame* menu, const char* name, const QString& caption, int row, int width) {
        QPushButton* b =
            kit.button(name, caption, QRect(10, 10 + row * kMenuButtonStep, width, kMenuButtonHeight), menu);
        QFont f("Times New Roman", 12 + m_session.LargeFontAdjust);
        f.setBold(true);
        b->setFont(f);
        b->installEventFilter(this);
        b->show();
        return b;
    };
    m_botCuestio = menuButton(m_panelMenu, "botCuestio", kit.text(52), 0, kMenu.width() - 20);
    m_botItinerarios = menuButton(m_panelMenu, "BotItinerarios", kit.text(21), 1, kMenu.width() - 20);
    m_botExplica = menuButton(m_panelMenu, "BotExplica", kit.text(263), 2, kMenu.width() - 20);
    m_back = menuButton(m_panelMenu, "BitAcabarLogse", kit.text(82), 3, kMenu.width() - 20);

    m_panelMenu2 = new QFrame(this);
    m_panelMenu2->setObjectName("PanelMenu2");
    m_panelMenu2->setFrameShape(QFrame::StyledPanel);
    SetBackgroundColour(m_panelMenu2, kit.panelColour());
    m_panelMenu2->setGeometry(kMenu.right() - 20, kMenu.top(), 440, 20 + 3 * kMenuButtonStep - 10);
    m_panelMenu2->installEventFilter(this);
    const struct {
        const char* name;
        int caption;
        int hint;
    } entries[] = {{"BotCuestio1", 76, 3}, {"BotCuestio2", 77, 4}, {"BotCuestio3", 91, 75}};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = menuButton(m_panelMenu2, entries[i].name, kit.text(entries[i].caption), i, 420);
        b->setToolTip(kit.text(entries[i].hint));
        connect(b, &QPushButton::clicked, this, [this, i] {
            m_panelMenu2->hide();
            if (i == 1) {
                // The short Grado Medio questionnaire lives on the FP Grado Medio screen.
                m_questionnaire->run().chooseGmQuestionnaire();
                m_session.GmQuestionnaireRequested = true;
                if (openGmQuestionnaire) {
                    openGmQuestionnaire();
                }
                return;
            }
            beginQuestionnaire(i == 2);
        });
    }
    m_panelMenu2->hide();

    m_map = new EducationMapPanel(catalogue, m_session.LargeFontAdjust, this);
    m_map->move(kMapAt);
    m_map->hide();

    connect(m_botItinerarios, &QPushButton::clicked, this, [this] {
        if (sectionNotAvailable) {
            sectionNotAvailable();
        }
    });
    connect(m_botExplica, &QPushButton::clicked, this, &EsoScreen::openMap);
    connect(m_back, &QPushButton::clicked, this, &EsoScreen::goBack);

    m_questionnaire =
        new EsoQuestionnairePanel(catalogue, tables, session, pictures, printer, this, QRect(300, 110, 684, 640));
    m_questionnaire->showHelp = [this](int n) { showHelp(n); };
    m_questionnaire->askYesNo = [this](const QString& q) { return askYesNo && askYesNo(q); };
    m_questionnaire->askName = [this](const QString& q) { return askName ? askName(q) : std::nullopt; };
    m_questionnaire->closed = [this] {
        showMenu();
        if (m_session.OpenedFromAssistant && leave) {
            leave();
        }
    };
    m_questionnaire->openGmQuestionnaire = [this] {
        showMenu();
        m_session.GmQuestionnaireRequested = true;
        if (openGmQuestionnaire) {
            openGmQuestionnaire();
        }
    };
}

EsoScreen::~EsoScreen() = default;

void EsoScreen::enter(Mode mode)
{
    closeViews();
    m_back->show();
    m_botCuestio->setEnabled(true);
    const bool itineraries = mode == Mode::Itineraries;
    m_botItinerarios->setVisible(itineraries);
    m_botExplica->setVisible(itineraries);
    m_botCuestio->setVisible(!itineraries);
    // The buttons on show stand one under another from the top.
    int row = 0;
    for (QPushButton* b : m_panelMenu->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!b->isHidden()) {
            b->move(10, 10 + row++ * kMenuButtonStep);
        }
    }
    m_panelMenu->resize(m_panelMenu->width(), 20 + row * kMenuButtonStep - (kMenuButtonStep - kMenuButtonHeight));
    // The help character speaks when there is something to say.
    m_help->stop();
    m_help->hide();
}

void EsoScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_botCuestio->isVisible()) {
        showHelp(1);
    }
}

void EsoScreen::showHelp(int n)
{
    if (const auto lines = EsoHelpMessage(m_catalogue, n)) {
        m_lastHelp = lines;
    }
    std::vector<std::optional<QString>> steps;
    if (m_lastHelp) {
        for (const std::string& line : *m_lastHelp) {
            steps.emplace_back(ToQString(line));
        }
    }
    m_help->setLines(std::move(steps));
    m_help->show();
    m_help->start();
}

void EsoScreen::beginQuestionnaire(bool check)
{
    m_botItinerarios->hide();
    m_botExplica->hide();
    m_panelMenu2->hide();
    m_back->hide();
    m_botCuestio->setEnabled(false);
    m_questionnaire->begin(check ? EsoRun::Check : EsoRun::Complete);
}

void EsoScreen::showMenu()
{
    m_botCuestio->show();
    m_botCuestio->setEnabled(true);
    m_back->show();
    m_panelMenu->show();
}

void EsoScreen::openMap()
{
    m_panelMenu2->hide();
    m_botCuestio->hide();
    m_map->open();
    m_map->raise();
}

void EsoScreen::closeViews()
{
    m_questionnaire->hideAll();
    m_map->stop();
    m_map->hide();
    m_panelMenu2->hide();
}

void EsoScreen::goBack()
{
    closeViews();
    m_help->stop();
    if (leave) {
        leave();
    }
}

bool EsoScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        if ((watched == m_botCuestio && m_botCuestio->isEnabled()) || watched == m_panelMenu2 ||
            (watched->parent() == m_panelMenu2)) {
            m_panelMenu2->show();
            m_panelMenu2->raise();
        } else if (watched == m_background || watched == m_botItinerarios || watched == m_botExplica) {
            m_panelMenu2->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EsoScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape ends a questionnaire in progress (AcabarCues), else leaves.
        if (m_questionnaire->active()) {
            m_questionnaire->finish();
        } else {
            goBack();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace senvara
