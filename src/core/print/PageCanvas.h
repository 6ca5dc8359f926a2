#pragma once

#include <string_view>

namespace senvara {

enum class PageOrientation { Portrait, Landscape };

// How closed shapes and text cells are filled: not at all, or opaque white
// (text then hides whatever lies under its cell).
enum class PageBrush { Clear, White };

// A point in device pixels of the printable page, x to the right, y downwards.
struct DevicePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

// A box in device pixels given by two opposite corners.
struct DeviceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// The surface the report printers draw on: one printer document of pages.
// Everything is in device pixels of the printable area, whose top-left corner
// is (0, 0). The printers call, in this order: setOrientation, beginDocument,
// then the page geometry, fonts and drawing, newPage between pages, and
// endDocument. The first page exists from beginDocument on.
//
// Implementing it with QPainter on a QPrinter is direct: the orientation goes
// to the printer before QPainter::begin, the geometry is the printer's page
// rectangle in device pixels and its resolution, fonts are set in points,
// drawText(x, y) places the top of the text's line at y (draw at y + ascent),
// newPage is QPrinter::newPage and endDocument is QPainter::end.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    virtual void setOrientation(PageOrientation orientation) = 0;
    virtual void beginDocument() = 0;
    virtual void newPage() = 0;
    virtual void endDocument() = 0;

    // The printable page in device pixels and its resolution in dots per inch.
    [[nodiscard]] virtual int pageWidth() const = 0;
    [[nodiscard]] virtual int pageHeight() const = 0;
    [[nodiscard]] virtual int dotsPerInchX() const = 0;
    [[nodiscard]] virtual int dotsPerInchY() const = 0;

    // The font of the text drawn and measured from now on; the size is in
    // points, so the device size follows the resolution.
    virtual void setFont(std::string_view family, int pointSize, bool bold) = 0;
    virtual void setBrush(PageBrush brush) = 0;

    // The advance width of the text and the height of one line of text in the
    // current font, in device pixels. Texts are Windows-1252 bytes.
    [[nodiscard]] virtual int textWidth(std::string_view text) const = 0;
    [[nodiscard]] virtual int textHeight(std::string_view text) const = 0;

    // The pen: moveTo places it, lineTo draws from it to the point, which then
    // holds the pen.
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;

    // Outline of the box (filled with the brush when it is white), and the
    // ellipse inscribed in the box.
    virtual void rectangle(const DeviceRect& box) = 0;
    virtual void ellipse(const DeviceRect& box) = 0;

    // Text with the top-left corner of its line at (x, y).
    virtual void drawText(int x, int y, std::string_view text) = 0;

    // The named picture of the edition (for example "chica.bmp") stretched to
    // fill the box, drawn from a device-independent copy of its pixels so that
    // it prints the same on every printer.
    virtual void stretchPicture(const DeviceRect& box, std::string_view picture) = 0;
};

} // namespace senvara
