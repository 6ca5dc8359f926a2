#include "gui/common/BubbleHint.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>

#include "core/scene/Furniture.h"
#include "gui/common/QtText.h"

namespace senvara {

namespace {

// A plain hint window's rectangle is the text's plus this margin.
constexpr int kPlainMarginWidth = 6;
constexpr int kPlainMarginHeight = 2;
// The text sits 5 pixels inside the bubble and 22 more below the tail.
constexpr int kTextInset = 5;
constexpr int kTextTop = 22;
// The bubble opens below the mouse pointer.
constexpr int kBelowPointer = 20;

const QColor kOuterFrame(160, 160, 160);
const QColor kInnerFrame(96, 96, 96);

BubbleHint* g_instance = nullptr;

// The region without a band `width` pixels wide along its edge.
QRegion Shrunk(const QRegion& region, int width)
{
    return region & region.translated(width, 0) & region.translated(-width, 0) & region.translated(0, width) &
           region.translated(0, -width);
}

void FillRegion(QPainter& painter, const QRegion& region, const QColor& colour)
{
    for (const QRect& r : region) {
        painter.fillRect(r, colour);
    }
}

} // namespace

BubbleWindow::BubbleWindow()
    : QWidget(nullptr,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("TMonHint"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QToolTip::font());
}

QSize BubbleWindow::TextRect(const QString& text, const QFont& font)
{
    const QRect box = QFontMetrics(font).boundingRect(QRect(0, 0, maxTextWidth, 0), Qt::AlignLeft | Qt::TextWordWrap,
                                                      WithLineBreaks(text));
    return {box.width() + kPlainMarginWidth, box.height() + kPlainMarginHeight};
}

QRegion BubbleWindow::Shape(QSize bubble)
{
    const int top = HintBubbleGeometry::bodyTop;
    const qreal radius = HintBubbleGeometry::cornerSize / 2.0;
    QPainterPath body;
    body.addRoundedRect(QRectF(0, top, bubble.width(), bubble.height() - top), radius, radius);
    QPolygon tail;
    for (const MapPoint& p : HintBubbleGeometry::tail) {
        tail << QPoint(p.x, p.y);
    }
    return QRegion(body.toFillPolygon().toPolygon(), Qt::WindingFill) | QRegion(tail);
}

void BubbleWindow::setHint(const QString& text)
{
    m_text = WithLineBreaks(text);
    const QSize textRect = TextRect(m_text, font());
    const HintBubbleGeometry geometry = BubbleForText(textRect.width(), textRect.height());
    resize(geometry.width, geometry.height);
    m_shape = Shape(size());
    setMask(m_shape);
    update();
}

QRect BubbleWindow::textArea() const
{
    return rect().adjusted(kTextInset, kTextInset + kTextTop, -kTextInset, -kTextInset);
}

void BubbleWindow::paint(QPainter& painter) const
{
    const QPalette colours = QToolTip::palette();
    painter.fillRect(rect(), colours.color(QPalette::Inactive, QPalette::ToolTipBase));
    FillRegion(painter, m_shape - Shrunk(m_shape, 2), kInnerFrame);
    FillRegion(painter, m_shape - Shrunk(m_shape, 1), kOuterFrame);
    painter.setFont(font());
    painter.setPen(colours.color(QPalette::Inactive, QPalette::ToolTipText));
    painter.drawText(textArea(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_text);
}

void BubbleWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter);
}

QImage BubbleWindow::render(const QColor& beneath) const
{
    QImage bubble(size(), QImage::Format_ARGB32_Premultiplied);
    bubble.fill(Qt::transparent);
    {
        QPainter painter(&bubble);
        paint(painter);
    }
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(beneath);
    QPainter painter(&picture);
    painter.setClipRegion(m_shape);
    painter.drawImage(0, 0, bubble);
    return picture;
}

BubbleHint::BubbleHint(QObject* parent)
    : QObject(parent), m_window(std::make_unique<BubbleWindow>()), m_pause(this), m_hide(this)
{
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &BubbleHint::pauseEnded);
    m_hide.setSingleShot(true);
    connect(&m_hide, &QTimer::timeout, this, &BubbleHint::hideHint);
}

BubbleHint::~BubbleHint()
{
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

BubbleHint* BubbleHint::install(QApplication& application)
{
    if (g_instance == nullptr) {
        g_instance = new BubbleHint(&application);
        application.installEventFilter(g_instance);
    }
    return g_instance;
}

BubbleHint* BubbleHint::instance()
{
    return g_instance;
}

QWidget* BubbleHint::HintOwner(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty()) {
            return w;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

void BubbleHint::showFor(QWidget* widget)
{
    if (widget != nullptr) {
        showFor(widget, widget->mapToGlobal(widget->rect().center()));
    }
}

void BubbleHint::showFor(QWidget* widget, const QPoint& globalPos)
{
    QWidget* owner = HintOwner(widget);
    if (owner == nullptr) {
        hideHint();
        return;
    }
    m_owner = owner;
    m_dismissed = false;
    m_pause.stop();
    m_window->setHint(owner->toolTip());

    QPoint at(globalPos.x(), globalPos.y() + kBelowPointer);
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos); screen != nullptr) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - m_window->width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - m_window->height())));
    }
    m_window->move(at);
    m_window->show();
    m_pauseMs = laterPause;
    // As long as a plain tooltip stays: ten seconds and a little per character.
    m_hide.start(10000 + 40 * static_cast<int>(m_window->hint().size()));
}

void BubbleHint::hideHint()
{
    m_hide.stop();
    m_window->hide();
}

void BubbleHint::follow(QWidget* underMouse)
{
    if (underMouse != nullptr && underMouse->window() == m_window.get()) {
        return;
    }
    QWidget* owner = HintOwner(underMouse);
    if (owner == m_owner) {
        return;
    }
    hideHint();
    m_pause.stop();
    m_owner = owner;
    m_dismissed = false;
    if (owner != nullptr) {
        m_pause.start(std::max(0, m_pauseMs));
    }
}

void BubbleHint::endPause()
{
    if (m_pause.isActive()) {
        m_pause.stop();
        pauseEnded();
    }
}

void BubbleHint::pauseEnded()
{
    if (m_owner != nullptr && m_owner->isVisible() && !m_dismissed) {
        showFor(m_owner, QCursor::pos());
    }
}

bool BubbleHint::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // The bubble replaces the platform's tooltip.
        return watched->isWidgetType() && HintOwner(static_cast<QWidget*>(watched)) != nullptr;
    case QEvent::MouseMove:
        if (watched->isWidgetType()) {
            const auto* move = static_cast<QMouseEvent*>(event);
            follow(QApplication::widgetAt(move->globalPosition().toPoint()));
        }
        break;
    case QEvent::Leave:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            follow(QApplication::widgetAt(QCursor::pos()));
        }
        break;
    case QEvent::Hide:
        if (watched == m_owner) {
            m_pause.stop();
            hideHint();
            m_owner = nullptr;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (m_owner != nullptr) {
            m_dismissed = true;
            m_pause.stop();
            hideHint();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace senvara
