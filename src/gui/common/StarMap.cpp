#include "gui/common/StarMap.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

#include "core/data/Catalogue.h"
#include "core/text/Text.h"
#include "gui/common/ListScroll.h"
#include "gui/common/QtText.h"
#include "gui/common/Stars.h"

namespace senvara {

namespace {

constexpr QSize kMapSize{281, 196};
constexpr int kBelowMap = 10;

} // namespace

StarMap::StarMap(const Catalogue& catalogue, const QPixmap& map, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      m_catalogue(catalogue), m_map(map), m_timer(this)
{
    setObjectName(QStringLiteral("TForm7"));
    const QSize mapSize = m_map.isNull() ? kMapSize : m_map.size();
    setFixedSize(mapSize.width(), mapSize.height() + kBelowMap);
    setWindowTitle(QString());

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("MapaEstrellas"));
    m_picture->setGeometry(QRect(QPoint(0, 0), mapSize));
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->setMouseTracking(true);
    m_picture->installEventFilter(this);

    m_panel = new QLabel(this);
    m_panel->setObjectName(QStringLiteral("PanelMapa"));
    m_panel->setAutoFillBackground(true);
    QPalette colours = m_panel->palette();
    colours.setColor(QPalette::Window, Qt::yellow);
    colours.setColor(QPalette::WindowText, Qt::black);
    m_panel->setPalette(colours);
    QFont bold = m_panel->font();
    bold.setBold(true);
    m_panel->setFont(bold);
    m_panel->setFrameShape(QFrame::Box);
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setTextFormat(Qt::PlainText);
    m_panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_panel->resize(catalogue.MapPanelWidth, panelHeight);
    m_panel->hide();

    m_timer.setObjectName(QStringLiteral("TimerEstrellas"));
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &StarMap::tick);
    resetCanvas();
}

void StarMap::setCommunities(const StarFlags& starFlags, const ListRows& listRows)
{
    m_flags = starFlags;
    m_rows = listRows;
}

void StarMap::resetCanvas()
{
    m_canvas = m_map.isNull() ? QImage(kMapSize, QImage::Format_RGB32) : m_map.toImage();
    if (m_map.isNull()) {
        m_canvas.fill(Qt::white);
    }
    m_picture->setPixmap(QPixmap::fromImage(m_canvas));
}

void StarMap::showMap(const QRect& screen)
{
    resetCanvas();
    move(screen.left() + screen.width() - width(), screen.top());
    show();
    m_timer.start();
}

void StarMap::hideMap()
{
    m_timer.stop();
    m_panel->hide();
    hide();
}

void StarMap::tick()
{
    PulsingStars::Flags flags{};
    std::copy(m_flags.begin(), m_flags.end(), flags.begin() + 1);
    DrawStars(m_canvas, m_stars.tick(flags));
    m_picture->setPixmap(QPixmap::fromImage(m_canvas));
}

int StarMap::regionAt(QPoint mapPoint) const
{
    return m_catalogue.MapHitTables.at(MapHitTableSet::Map::Communities, mapPoint.x(), mapPoint.y());
}

QString StarMap::communityName(int region) const
{
    if (region < 1 || region > CommunityTotal) {
        return {};
    }
    return ToQStringTrimmed(ColumnsFrom(m_catalogue.CommunityList[static_cast<std::size_t>(region)].view(), 3));
}

void StarMap::pointAt(QPoint mapPoint)
{
    if (mapPoint.x() < 1 || mapPoint.x() > kMapSize.width() || mapPoint.y() < 1 || mapPoint.y() > kMapSize.height()) {
        return;
    }
    m_panel->move(m_picture->mapTo(this, mapPoint));
    m_panel->resize(m_catalogue.MapPanelWidth, panelHeight);
    m_region = regionAt(mapPoint);
    m_panel->setText(communityName(m_region));
    m_panel->show();
    m_panel->raise();
}

void StarMap::clickAt(QPoint mapPoint)
{
    pointAt(mapPoint);
    if (m_region < 1 || m_region > CommunityTotal) {
        return;
    }
    const int row = m_rows[static_cast<std::size_t>(m_region - 1)];
    if (row < 1) {
        return;
    }
    if (m_list != nullptr) {
        ScrollRowToTop(*m_list, row);
    }
    Q_EMIT communityChosen(m_region, row);
}

bool StarMap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picture) {
        if (event->type() == QEvent::MouseMove) {
            pointAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* release = static_cast<QMouseEvent*>(event);
            if (release->button() == Qt::LeftButton && m_picture->rect().contains(release->position().toPoint())) {
                clickAt(release->position().toPoint());
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace senvara
