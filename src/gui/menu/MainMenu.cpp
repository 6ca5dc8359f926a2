#include "gui/menu/MainMenu.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "core/text/Text.h"
#include "gui/common/HelpPanel.h"
#include "gui/common/Pictures.h"
#include "gui/common/QtText.h"

namespace senvara {

namespace {

constexpr int kPlainStageWidth = 1024;
constexpr int kPlainStageHeight = 768;
constexpr QColor kNavy(0, 0, 128);

QColor colour(const Rgb& c)
{
    return QColor(c.r, c.g, c.b);
}

// Draws the walker, the opening door and the zoom over the menu's labels.
class Overlay : public QWidget {
public:
    explicit Overlay(std::function<void(QPainter&)> paint, QWidget* parent) : QWidget(parent), m_paint(std::move(paint))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName("MenuOverlay");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_paint(p);
    }

private:
    std::function<void(QPainter&)> m_paint;
};

// A label with a shadow two pixels down and right.
class ShadowLabel : public QLabel {
public:
    ShadowLabel(QColor shadow, QWidget* parent) : QLabel(parent), m_shadow(shadow) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setFont(font());
        p.setPen(m_shadow);
        p.drawText(rect().translated(2, 2), Qt::AlignCenter, text());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QColor m_shadow;
};

} // namespace

MainMenu::MainMenu(const Catalogue& catalogue, Session& session, MenuPictures pictures,
                   const PictureList* characterFrames, Sound* sound, QWidget* parent)
    : QWidget(parent), m_catalogue(catalogue), m_session(session), m_pictures(std::move(pictures)),
      m_piloto(new QTimer(this)), m_timerPuerta(new QTimer(this)), m_timerZoom(new QTimer(this)),
      m_timerTexto(new QTimer(this))
{
    setObjectName("Tform0");
    setFixedSize(kPlainStageWidth, kPlainStageHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    m_piloto->setObjectName("piloto");
    m_piloto->setInterval(200);
    m_timerPuerta->setObjectName("TimerPuerta");
    m_timerPuerta->setInterval(200);
    m_timerZoom->setObjectName("TimerZoom");
    m_timerZoom->setInterval(100);
    m_timerTexto->setObjectName("TimerTexto");
    m_timerTexto->setInterval(3000);
    connect(m_piloto, &QTimer::timeout, this, &MainMenu::tickWalker);
    connect(m_timerPuerta, &QTimer::timeout, this, &MainMenu::tickDoor);
    connect(m_timerZoom, &QTimer::timeout, this, &MainMenu::tickZoom);
    connect(m_timerTexto, &QTimer::timeout, this, &MainMenu::tickBubbleText);

    const QString cr = "\n";
    auto t = [this](int line) { return text(line); };
    auto joined = [&](std::initializer_list<int> lines) {
        QStringList parts;
        for (const int l : lines) {
            parts << t(l);
        }
        return parts.join(cr);
    };

    // The upper doors: information on studies; the lower: questionnaires and the assistant.
    // Two doors end their caption or hint with a line break of their own.
    makeDoor("LabelCarreras", 46, 84, t(84), joined({306, 551}) + cr, 1);
    makeDoor("LabelCat", 220, 84, t(103), t(224), 2);
    makeDoor("LabelFpS", 394, 84, t(513), joined({318, 316, 317}), 3);
    makeDoor("LabelIti", 568, 84, t(21), joined({179, 180}), 4);
    makeDoor("LabelFPM", 742, 84, t(512), joined({113, 154, 155, 156, 157, 158, 159}), 5);
    makeDoor("LabelFPip", 915, 84, t(514) + cr + t(172) + cr, t(172) + cr + t(584), 6);
    makeDoor("LabelProfe", 220, 483, t(622) + " " + t(623), t(641), 7);
    makeDoor("LabelCuesB", 394, 483, joined({8, 9, 10, 11}), joined({305, 301, 302}), 8);
    makeDoor("LabelCuesE", 568, 483, joined({8, 9, 10, 12}), t(305) + cr + t(509) + " " + t(510), 9);
    makeDoor("LabelAsistente", 915, 483, t(6), QString(), 11);
    // Until the walker has arrived these two doors give no hint.
    for (auto& [label, door] : m_doors) {
        if (door <= 2) {
            label->setProperty("hintOff", true);
        }
    }

    const QColor headingText = colour(m_catalogue.Colours.HeadingTextColour);
    const QColor headingBack = colour(m_catalogue.Colours.HeadingBackColour);

    m_imageDejar = new QLabel(this);
    m_imageDejar->setObjectName("ImageDejar");
    m_imageDejar->setGeometry(kPlainStageWidth - 118, 262, 110, 150);
    m_imageDejar->setPixmap(m_pictures.sign);
    m_imageDejar->setCursor(Qt::PointingHandCursor);
    m_imageDejar->setToolTip(t(580));
    m_imageDejar->installEventFilter(this);
    m_dejar = new QLabel(m_imageDejar);
    m_dejar->setObjectName("LabelDejar");
    m_dejar->setGeometry(8, 14, 86, 52);
    m_dejar->setText(t(587) + cr + t(588));
    m_dejar->setAlignment(Qt::AlignCenter);
    m_dejar->setWordWrap(true);
    m_dejar->setToolTip(t(580));
    m_dejar->setCursor(Qt::PointingHandCursor);
    QFont dejarFont("Arial", 10);
    dejarFont.setBold(true);
    m_dejar->setFont(dejarFont);
    m_dejar->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_dejar->installEventFilter(this);
    QPalette dp = m_dejar->palette();
    dp.setColor(QPalette::WindowText, headingText);
    m_dejar->setPalette(dp);

    QFont headingFont("Arial", 14);
    headingFont.setBold(true);
    auto heading = [&](const char* name, const QString& value, int y) {
        auto* l = new ShadowLabel(kNavy, this);
        l->setObjectName(name);
        l->setFont(headingFont);
        l->setText(value);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, headingBack);
        p.setColor(QPalette::WindowText, headingText);
        l->setPalette(p);
        const int w = l->fontMetrics().horizontalAdvance(value) + 24;
        l->setGeometry(kPlainStageWidth / 2 - w / 2, y, w, 28);
        return l;
    };
    m_centro = heading("LabelCentro", ToQString(TrimRight(m_session.CentreName)), 690);
    m_ano = heading("LabelAno", "2011-2012", 724);
    if (m_session.CentreName.empty()) {
        m_centro->hide();
    }

    m_bubble = new QLabel(this);
    m_bubble->setObjectName("Bocadillo1");
    m_bubble->setGeometry(338, 236, 260, 120);
    m_bubble->setPixmap(m_pictures.bubble);
    m_bubble->hide();
    QFont bubbleFont("Comic Sans MS", 11);
    bubbleFont.setBold(true);
    auto bubbleText = [&](const char* name, const QString& value) {
        auto* l = new QLabel(m_bubble);
        l->setObjectName(name);
        l->setGeometry(12, 8, 236, 80);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setFont(bubbleFont);
        l->setText(value);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(128, 0, 0));
        l->setPalette(p);
        l->hide();
        return l;
    };
    m_bubbleText1 = bubbleText("LabelBocadillo1", t(264) + cr + "Senvara." + cr + t(175) + " " + "2011-2012" + ".");
    m_bubbleText2 = bubbleText("labelBocadillo2", joined({16, 265, 266, 267}));

    // The animated figure stands in the lower corner that has no door.
    m_faraon = new QLabel(this);
    m_faraon->setObjectName("Imagefaraon");
    m_faraon->setGeometry(60, 483, 96, 120);
    if (!m_pictures.fountainFile.isEmpty()) {
        m_fountain = new QMovie(m_pictures.fountainFile, QByteArray(), this);
        // Each frame is drawn with its bottom-left colour transparent, like every picture of the menu.
        connect(m_fountain, &QMovie::frameChanged, this, [this] {
            m_faraon->setPixmap(QPixmap::fromImage(Pictures::WithTransparency(m_fountain->currentImage())));
        });
        m_fountain->start();
    }

    m_back = new QPushButton(t(222), this);
    m_back->setObjectName("BotRetroce");
    m_back->setGeometry(kPlainStageWidth / 2 - 60, 640, 120, 30);
    m_back->setCursor(Qt::PointingHandCursor);
    connect(m_back, &QPushButton::clicked, this, [this] {
        if (closeRequested) {
            closeRequested();
        }
    });

    auto* about = new QPushButton(this);
    about->setObjectName("BotAcerca");
    about->setGeometry(kPlainStageWidth - 40, kPlainStageHeight - 40, 28, 28);
    about->setIcon(QIcon(m_pictures.info));
    about->setIconSize(QSize(20, 20));
    about->setToolTip("Acerca de Senvara");
    about->setCursor(Qt::PointingHandCursor);
    connect(about, &QPushButton::clicked, this, [this] {
        if (openAbout) {
            openAbout();
        }
    });

    m_help = new HelpPanel(m_session, characterFrames, sound, 5, this);
    m_help->setGeometry(262, 236, 500, 190);
    m_help->setColour(colour(m_catalogue.Colours.panel));
    m_help->setShowEveryStep(true);
    m_help->setRule(PlainHelpRule);
    m_help->setInterval(200);
    // Steps 1, 2, 4, 6 and 8 type lines 14 to 18; the others only move the character.
    m_help->setLines({t(14), t(15), std::nullopt, t(16), std::nullopt, t(17), std::nullopt, t(18)});
    m_help->arrange();
    m_help->hide();
    if (QTimer* helpTimer = m_help->timer()) {
        helpTimer->setObjectName("TimerAyuda");
    }

    auto* overlay = new Overlay(
        [this](QPainter& p) {
            if (m_zoomVisible && !m_pictures.tile.isNull()) {
                const QRect r(QPoint(m_zoomRect.left, m_zoomRect.top), QPoint(m_zoomRect.right, m_zoomRect.bottom));
                p.drawPixmap(r, m_pictures.tile);
            }
            if (m_walkerVisible && m_walkerFrame >= 0 && m_walkerFrame < static_cast<int>(m_pictures.walker.size())) {
                p.drawPixmap(m_walkerAt.x, m_walkerAt.y, m_pictures.walker[static_cast<std::size_t>(m_walkerFrame)]);
            }
            if (m_doorVisible && m_doorFrame >= 0 && m_doorFrame < static_cast<int>(m_pictures.door.size())) {
                p.drawPixmap(m_doorAt.x, m_doorAt.y, m_pictures.door[static_cast<std::size_t>(m_doorFrame)]);
            }
        },
        this);
    overlay->setGeometry(rect());
    overlay->raise();
}

MainMenu::~MainMenu() = default;

QString MainMenu::text(int line) const
{
    return ToQString(m_catalogue.Texts.Named(line));
}

QLabel* MainMenu::makeDoor(const char* name, int x, int y, const QString& caption, const QString& hint, int door)
{
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setGeometry(x, y, 83, 120);
    l->setText(caption);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    l->setToolTip(hint);
    l->setAutoFillBackground(true);
    QFont f("Arial", 9);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    setLabelBack(l, Qt::black);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    m_doors.emplace_back(l, door);
    return l;
}

void MainMenu::setLabelBack(QLabel* label, const QColor& c)
{
    QPalette p = label->palette();
    if (p.color(QPalette::Window) != c) {
        p.setColor(QPalette::Window, c);
        label->setPalette(p);
    }
}

void MainMenu::resetHover()
{
    for (auto& [label, door] : m_doors) {
        setLabelBack(label, Qt::black);
    }
    QPalette dp = m_dejar->palette();
    dp.setColor(QPalette::WindowText, colour(m_catalogue.Colours.HeadingTextColour));
    m_dejar->setPalette(dp);
}

QTimer* MainMenu::timer(const char* name) const
{
    return findChild<QTimer*>(name);
}

void MainMenu::startWalker()
{
    m_walker = MenuWalker();
    m_piloto->start();
}

void MainMenu::tickWalker()
{
    const MenuWalker::Frame f = m_walker.tick();
    m_walkerVisible = true;
    m_walkerAt = f.position;
    m_walkerFrame = f.frameIndex;
    if (f.finished) {
        m_piloto->stop();
        m_timerTexto->start();
        for (auto& [label, door] : m_doors) {
            label->setProperty("hintOff", false);
        }
        m_bubble->show();
        m_bubbleText1->show();
        m_bubbleText2->hide();
    }
    update();
}

void MainMenu::tickBubbleText()
{
    m_bubbleText2->show();
    m_bubbleText1->hide();
    m_timerTexto->stop();
}

void MainMenu::ChooseDoor(QLabel* label, int door)
{
    if (m_timerPuerta->isActive() || m_timerZoom->isActive()) {
        return; // a door is already opening
    }
    m_door = door;
    m_doorLabel = label;
    m_piloto->stop();
    m_walker.stop();
    setLabelBack(label, Qt::black);
    m_timerTexto->stop();
    m_bubble->hide();
    m_bubbleText1->hide();
    m_bubbleText2->hide();
    label->setProperty("hintOff", true);
    m_doorAnimation.start(door, label->x());
    m_timerPuerta->start();
}

void MainMenu::tickDoor()
{
    const MenuDoor::Frame f = m_doorAnimation.tick();
    if (f.first) {
        m_walkerVisible = false; // the walker's last frame goes
        m_bubbleText1->hide();
        m_bubbleText2->hide();
        m_piloto->stop();
    }
    m_doorVisible = true;
    m_doorAt = f.position;
    m_doorFrame = f.frameIndex;
    if (f.finished) {
        m_timerPuerta->stop();
        m_zoom.start(m_door, m_pictures.tile.width(), m_pictures.tile.height(), m_doorAnimation.counter());
        m_timerZoom->start();
    }
    update();
}

void MainMenu::tickZoom()
{
    const MenuZoom::Frame f = m_zoom.tick();
    if (!f.finished) {
        m_zoomVisible = true;
        m_zoomRect = f.stretch;
        update();
        return;
    }
    m_timerZoom->stop();
    if (m_doorLabel != nullptr) {
        m_doorLabel->setProperty("hintOff", false);
    }
    // The menu is drawn clean again for the next time it is shown.
    m_zoomVisible = false;
    m_doorVisible = false;
    update();
    if (openSection) {
        openSection(m_door);
    }
}

void MainMenu::startHelp()
{
    if (m_timerPuerta->isActive() || m_timerZoom->isActive()) {
        return;
    }
    m_bubble->hide();
    m_help->show();
    m_help->raise();
    m_help->start();
}

void MainMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QPixmap& tile = m_pictures.tile;
    if (tile.isNull()) {
        return;
    }
    for (int y = 0; y < height(); y += tile.height()) {
        for (int x = 0; x < width(); x += tile.width()) {
            p.drawPixmap(x, y, tile);
        }
    }
}

void MainMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (closeRequested) {
            closeRequested();
        }
        return;
    }
    if (event->key() == Qt::Key_F1) {
        startHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainMenu::mouseMoveEvent(QMouseEvent* event)
{
    resetHover();
    QWidget::mouseMoveEvent(event);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (label == nullptr) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ToolTip && label->property("hintOff").toBool()) {
        return true; // this door's hint is switched off for now
    }
    if (label == m_dejar || label == m_imageDejar) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            QPalette dp = m_dejar->palette();
            dp.setColor(QPalette::WindowText, colour(m_catalogue.Colours.HeadingBackColour));
            m_dejar->setPalette(dp);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_session.HelpStep = 0;
            if (openCertificates) {
                openCertificates();
            }
            return true;
        }
        return false;
    }
    for (auto& [doorLabel, door] : m_doors) {
        if (doorLabel != label) {
            continue;
        }
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            if (!m_timerPuerta->isActive() && !m_timerZoom->isActive()) {
                setLabelBack(label, colour(m_catalogue.Colours.HeadingBackColour));
            }
            // A move over a door ends here: passed on to the menu it would
            // count as a move over the background and put the door out again.
            return event->type() == QEvent::MouseMove;
        }
        if (event->type() == QEvent::Leave) {
            setLabelBack(label, Qt::black);
        } else if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                ChooseDoor(label, door);
                return true;
            }
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace senvara
