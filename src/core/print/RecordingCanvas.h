#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/print/PageCanvas.h"

namespace senvara {

// One call made on a RecordingCanvas, with the page it fell on (0 before the
// document began) and the font and brush in effect.
struct CanvasCall {
    enum class Kind {
        Orientation,
        BeginDocument,
        NewPage,
        EndDocument,
        Font,
        Brush,
        MoveTo,
        LineTo,
        Rectangle,
        Ellipse,
        Text,
        Picture,
    };

    Kind kind = Kind::Text;
    int page = 0;
    int x = 0; // point, or the box's left and top
    int y = 0;
    int right = 0; // the box's right and bottom
    int bottom = 0;
    std::string text; // the text drawn, the picture's name
    std::string fontFamily;
    int fontSize = 0;
    bool bold = false;
    PageBrush brush = PageBrush::Clear;
    PageOrientation orientation = PageOrientation::Portrait;
};

// A canvas that prints nothing and remembers every call, for tests and for
// checking a printout without a printer. Its metrics are simple and exact: a
// character is `charWidthPerPoint` device pixels wide per point of font size,
// and a line `lineHeightPerPoint` pixels high per point.
class RecordingCanvas : public PageCanvas {
public:
    struct Geometry {
        int portraitWidth = 4800; // 8 x 10.6 inches at 600 dots per inch
        int portraitHeight = 6360;
        int dotsPerInchX = 600;
        int dotsPerInchY = 600;
        int charWidthPerPoint = 5; // 0.6 em at 600 dots per inch
        int lineHeightPerPoint = 10;
    };

    RecordingCanvas() = default;
    explicit RecordingCanvas(const Geometry& geometry) : m_geometry(geometry) {}

    void setOrientation(PageOrientation orientation) override;
    void beginDocument() override;
    void newPage() override;
    void endDocument() override;

    [[nodiscard]] int pageWidth() const override;
    [[nodiscard]] int pageHeight() const override;
    [[nodiscard]] int dotsPerInchX() const override { return m_geometry.dotsPerInchX; }
    [[nodiscard]] int dotsPerInchY() const override { return m_geometry.dotsPerInchY; }

    void setFont(std::string_view family, int pointSize, bool bold) override;
    void setBrush(PageBrush brush) override;
    [[nodiscard]] int textWidth(std::string_view text) const override;
    [[nodiscard]] int textHeight(std::string_view text) const override;

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(const DeviceRect& box) override;
    void ellipse(const DeviceRect& box) override;
    void drawText(int x, int y, std::string_view text) override;
    void stretchPicture(const DeviceRect& box, std::string_view picture) override;

    [[nodiscard]] const std::vector<CanvasCall>& calls() const { return m_calls; }
    // The calls of one kind, in order; with page > 0 only those on that page.
    [[nodiscard]] std::vector<CanvasCall> callsOf(CanvasCall::Kind kind, int page = 0) const;
    // Pages of the documents printed so far (each begun document has one more
    // than its new pages).
    [[nodiscard]] int pageCount() const { return m_pages; }
    [[nodiscard]] int documentCount() const { return m_documents; }
    [[nodiscard]] bool documentOpen() const { return m_open; }
    [[nodiscard]] const Geometry& geometry() const { return m_geometry; }

private:
    CanvasCall& record(CanvasCall::Kind kind);

    Geometry m_geometry;
    std::vector<CanvasCall> m_calls;
    PageOrientation m_orientation = PageOrientation::Portrait;
    std::string m_fontFamily;
    int m_fontSize = 10;
    bool m_bold = false;
    PageBrush m_brush = PageBrush::Clear;
    int m_page = 0;
    int m_pages = 0;
    int m_documents = 0;
    bool m_open = false;
};

} // namespace senvara
