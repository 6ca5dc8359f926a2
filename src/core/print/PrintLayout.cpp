#include "core/print/PrintLayout.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace senvara {

std::optional<int> DeviceCoordinate(double length, double scale)
{
    const double value = length * scale;
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = std::round(value);
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

void PrintLayout::PrintSetup(int columns, int rows, double unit)
{
    m_state.pageWidth = m_canvas.pageWidth();
    m_state.pageHeight = m_canvas.pageHeight();
    m_state.dotsPerInchX = m_canvas.dotsPerInchX();
    m_state.dotsPerInchY = m_canvas.dotsPerInchY();
    m_state.scaleX = m_state.dotsPerInchX / unit;
    m_state.scaleY = m_state.dotsPerInchY / unit;
    m_state.columns = columns;
    m_state.rows = rows;
    m_state.position = {};
}

std::optional<DevicePoint> PrintLayout::toDevice(double x, double y)
{
    if (m_failed) {
        return std::nullopt;
    }
    const auto dx = DeviceCoordinate(x, m_state.scaleX);
    const auto dy = DeviceCoordinate(y, m_state.scaleY);
    if (!dx || !dy) {
        m_failed = true;
        return std::nullopt;
    }
    return DevicePoint{*dx, *dy};
}

std::optional<DeviceRect> PrintLayout::toDevice(double x1, double y1, double x2, double y2)
{
    const auto first = toDevice(x1, y1);
    const auto second = toDevice(x2, y2);
    if (!first || !second) {
        return std::nullopt;
    }
    return DeviceRect{first->x, first->y, second->x, second->y};
}

void PrintLayout::MoveToInches(double x, double y)
{
    if (const auto point = toDevice(x, y)) {
        m_state.position = *point;
        m_canvas.moveTo(point->x, point->y);
    }
}

void PrintLayout::LineToInches(double x, double y)
{
    if (const auto point = toDevice(x, y)) {
        m_state.position = *point;
        m_canvas.lineTo(point->x, point->y);
    }
}

void PrintLayout::MoveToCell(int column, int row)
{
    if (m_failed) {
        return;
    }
    // The cell size is a fraction of the page: scale by the page, then divide.
    const auto x = DeviceCoordinate(static_cast<double>(column) * m_state.pageWidth / m_state.columns, 1.0);
    const auto y = DeviceCoordinate(static_cast<double>(row) * m_state.pageHeight / m_state.rows, 1.0);
    if (!x || !y) {
        m_failed = true;
        return;
    }
    m_state.position = {*x, *y};
    m_canvas.moveTo(*x, *y);
}

void PrintLayout::RectangleInches(double x1, double y1, double x2, double y2)
{
    if (const auto box = toDevice(x1, y1, x2, y2)) {
        m_canvas.rectangle(*box);
        m_state.position = {box->left, box->top};
        m_canvas.moveTo(box->left, box->top);
    }
}

void PrintLayout::EllipseInches(double x1, double y1, double x2, double y2)
{
    if (const auto box = toDevice(x1, y1, x2, y2)) {
        m_canvas.ellipse(*box);
        m_state.position = {box->left, box->top};
        m_canvas.moveTo(box->left, box->top);
    }
}

DeviceRect PrintLayout::RectInches(double x1, double y1, double x2, double y2)
{
    return toDevice(x1, y1, x2, y2).value_or(DeviceRect{});
}

void PrintLayout::TextLeft(std::string_view text)
{
    if (!m_failed) {
        m_canvas.drawText(m_state.position.x, m_state.position.y, text);
    }
}

void PrintLayout::TextCentred(std::string_view text)
{
    if (!m_failed) {
        m_canvas.drawText(m_state.position.x - m_canvas.textWidth(text) / 2, m_state.position.y, text);
    }
}

void PrintLayout::TextRight(std::string_view text)
{
    if (!m_failed) {
        m_canvas.drawText(m_state.position.x - m_canvas.textWidth(text), m_state.position.y, text);
    }
}

void PrintLayout::setFontFamily(std::string_view family)
{
    m_font.family = std::string(family);
    applyFont();
}

void PrintLayout::setFontSize(int pointSize)
{
    m_font.pointSize = pointSize;
    applyFont();
}

void PrintLayout::setBold(bool bold)
{
    m_font.bold = bold;
    applyFont();
}

void PrintLayout::setBrush(PageBrush brush)
{
    m_canvas.setBrush(brush);
}

void PrintLayout::applyFont()
{
    m_canvas.setFont(m_font.family, m_font.pointSize, m_font.bold);
}

void StretchPicture(PageCanvas& canvas, const DeviceRect& rectangle, std::string_view picture)
{
    canvas.stretchPicture(rectangle, picture);
}

} // namespace senvara
