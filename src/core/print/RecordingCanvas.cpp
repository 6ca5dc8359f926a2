#include "core/print/RecordingCanvas.h"

namespace senvara {

CanvasCall& RecordingCanvas::record(CanvasCall::Kind kind)
{
    CanvasCall& call = m_calls.emplace_back();
    call.kind = kind;
    call.page = m_page;
    call.fontFamily = m_fontFamily;
    call.fontSize = m_fontSize;
    call.bold = m_bold;
    call.brush = m_brush;
    call.orientation = m_orientation;
    return call;
}

void RecordingCanvas::setOrientation(PageOrientation orientation)
{
    m_orientation = orientation;
    record(CanvasCall::Kind::Orientation);
}

void RecordingCanvas::beginDocument()
{
    // A new document starts with the platform's defaults.
    m_brush = PageBrush::Clear;
    m_open = true;
    ++m_documents;
    m_page = 1;
    ++m_pages;
    record(CanvasCall::Kind::BeginDocument);
}

void RecordingCanvas::newPage()
{
    ++m_page;
    ++m_pages;
    record(CanvasCall::Kind::NewPage);
}

void RecordingCanvas::endDocument()
{
    record(CanvasCall::Kind::EndDocument);
    m_open = false;
}

int RecordingCanvas::pageWidth() const
{
    return m_orientation == PageOrientation::Portrait ? m_geometry.portraitWidth : m_geometry.portraitHeight;
}

int RecordingCanvas::pageHeight() const
{
    return m_orientation == PageOrientation::Portrait ? m_geometry.portraitHeight : m_geometry.portraitWidth;
}

void RecordingCanvas::setFont(std::string_view family, int pointSize, bool bold)
{
    m_fontFamily = std::string(family);
    m_fontSize = pointSize;
    m_bold = bold;
    record(CanvasCall::Kind::Font);
}

void RecordingCanvas::setBrush(PageBrush brush)
{
    m_brush = brush;
    record(CanvasCall::Kind::Brush);
}

int RecordingCanvas::textWidth(std::string_view text) const
{
    return static_cast<int>(text.size()) * m_fontSize * m_geometry.charWidthPerPoint;
}

int RecordingCanvas::textHeight(std::string_view /*text*/) const
{
    return m_fontSize * m_geometry.lineHeightPerPoint;
}

void RecordingCanvas::moveTo(int x, int y)
{
    CanvasCall& call = record(CanvasCall::Kind::MoveTo);
    call.x = x;
    call.y = y;
}

void RecordingCanvas::lineTo(int x, int y)
{
    CanvasCall& call = record(CanvasCall::Kind::LineTo);
    call.x = x;
    call.y = y;
}

void RecordingCanvas::rectangle(const DeviceRect& box)
{
    CanvasCall& call = record(CanvasCall::Kind::Rectangle);
    call.x = box.left;
    call.y = box.top;
    call.right = box.right;
    call.bottom = box.bottom;
}

void RecordingCanvas::ellipse(const DeviceRect& box)
{
    CanvasCall& call = record(CanvasCall::Kind::Ellipse);
    call.x = box.left;
    call.y = box.top;
    call.right = box.right;
    call.bottom = box.bottom;
}

void RecordingCanvas::drawText(int x, int y, std::string_view text)
{
    CanvasCall& call = record(CanvasCall::Kind::Text);
    call.x = x;
    call.y = y;
    call.text = std::string(text);
}

void RecordingCanvas::stretchPicture(const DeviceRect& box, std::string_view picture)
{
    CanvasCall& call = record(CanvasCall::Kind::Picture);
    call.x = box.left;
    call.y = box.top;
    call.right = box.right;
    call.bottom = box.bottom;
    call.text = std::string(picture);
}

std::vector<CanvasCall> RecordingCanvas::callsOf(CanvasCall::Kind kind, int page) const
{
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : m_calls) {
        if (call.kind == kind && (page <= 0 || call.page == page)) {
            found.push_back(call);
        }
    }
    return found;
}

} // namespace senvara
