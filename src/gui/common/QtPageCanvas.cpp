#include "gui/common/QtPageCanvas.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <string>

#include "gui/common/QtText.h"

namespace senvara {

namespace {

QRect ToQRect(const DeviceRect& box)
{
    // The two corners may come in either order; Qt wants a positive size.
    const int left = std::min(box.left, box.right);
    const int top = std::min(box.top, box.bottom);
    return {left, top, std::abs(box.right - box.left), std::abs(box.bottom - box.top)};
}

} // namespace

QtPageCanvas::QtPageCanvas(QPagedPaintDevice& device, Pictures pictures)
    : m_device(device), m_pictures(std::move(pictures))
{
    setFont("Arial", 10, false);
}

QtPageCanvas::~QtPageCanvas()
{
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

bool QtPageCanvas::painting() const
{
    return !m_failed && m_painter.isActive();
}

void QtPageCanvas::setOrientation(PageOrientation orientation)
{
    // The page direction belongs to the printer before the painter begins; a
    // printer that cannot turn its page keeps the direction it has.
    m_device.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

void QtPageCanvas::beginDocument()
{
    if (m_painter.isActive() || m_failed) {
        return;
    }
    if (!m_painter.begin(&m_device)) {
        m_failed = true;
        return;
    }
    ++m_documents;
    m_pages = 1;
    // Pictures keep their exact pixels (no JPEG artefacts around the drawing).
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform |
                             QPainter::LosslessImageRendering);
    // Measured again in case the resolution changed since the font was set.
    m_metrics.emplace(m_font, &m_device);
    applyStyle();
}

void QtPageCanvas::newPage()
{
    if (!painting()) {
        return;
    }
    if (!m_device.newPage()) {
        m_failed = true;
        m_painter.end();
        return;
    }
    ++m_pages;
}

void QtPageCanvas::endDocument()
{
    if (m_painter.isActive() && !m_painter.end()) {
        m_failed = true;
    }
}

int QtPageCanvas::pageWidth() const
{
    return m_device.width();
}

int QtPageCanvas::pageHeight() const
{
    return m_device.height();
}

int QtPageCanvas::dotsPerInchX() const
{
    return m_device.logicalDpiX();
}

int QtPageCanvas::dotsPerInchY() const
{
    return m_device.logicalDpiY();
}

int QtPageCanvas::penWidth() const
{
    return std::max(1, static_cast<int>(std::lround(m_device.logicalDpiX() / 144.0)));
}

void QtPageCanvas::setFont(std::string_view family, int pointSize, bool bold)
{
    QFont font{ToQString(family)};
    font.setPointSize(std::max(1, pointSize));
    font.setBold(bold);
    // Printer resolutions make hinting pointless, and unhinted glyphs keep the
    // advance widths exactly proportional to the size, as the layout expects.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    m_font = font;
    m_metrics.emplace(m_font, &m_device);
    if (painting()) {
        m_painter.setFont(m_font);
    }
}

void QtPageCanvas::setBrush(PageBrush brush)
{
    m_brush = brush;
    if (painting()) {
        applyStyle();
    }
}

void QtPageCanvas::applyStyle()
{
    QPen pen(Qt::black, penWidth());
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setFont(m_font);
    if (m_brush == PageBrush::White) {
        m_painter.setBrush(Qt::white);
        m_painter.setBackground(Qt::white);
        m_painter.setBackgroundMode(Qt::OpaqueMode);
    } else {
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setBackgroundMode(Qt::TransparentMode);
    }
}

int QtPageCanvas::textWidth(std::string_view text) const
{
    return m_metrics->horizontalAdvance(ToQString(text));
}

int QtPageCanvas::textHeight(std::string_view /*text*/) const
{
    return m_metrics->height();
}

void QtPageCanvas::moveTo(int x, int y)
{
    m_pen = QPoint(x, y);
}

void QtPageCanvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    if (painting()) {
        m_painter.drawLine(m_pen, to);
    }
    m_pen = to;
}

void QtPageCanvas::rectangle(const DeviceRect& box)
{
    if (painting()) {
        m_painter.drawRect(ToQRect(box));
    }
}

void QtPageCanvas::ellipse(const DeviceRect& box)
{
    if (painting()) {
        m_painter.drawEllipse(ToQRect(box));
    }
}

void QtPageCanvas::drawText(int x, int y, std::string_view text)
{
    if (!painting() || text.empty()) {
        return;
    }
    m_painter.drawText(QPoint(x, y + m_metrics->ascent()), ToQString(text));
}

QImage QtPageCanvas::picture(std::string_view name)
{
    if (const auto found = m_pictureCache.find(name); found != m_pictureCache.end()) {
        return found->second;
    }
    const QImage stored = m_pictures.image(ToQString(name));
    QImage drawn;
    if (stored.isNull()) {
        m_pictureProblem = m_pictures.lastProblem();
    } else {
        // Its bottom-left colour is the background: the header box shows through.
        drawn = Pictures::WithTransparency(stored).convertToFormat(QImage::Format_ARGB32);
    }
    m_pictureCache.emplace(std::string(name), drawn);
    return drawn;
}

void QtPageCanvas::stretchPicture(const DeviceRect& box, std::string_view name)
{
    if (!painting()) {
        return;
    }
    const QImage image = picture(name);
    if (image.isNull()) {
        return;
    }
    m_painter.drawImage(QRectF(ToQRect(box)), image, QRectF(image.rect()));
}

} // namespace senvara
