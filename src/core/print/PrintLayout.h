#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/print/PageCanvas.h"

namespace senvara {

// The page as the last PrintSetup read it, the character grid and the current
// position. Valid between PrintSetup and the end of the document.
struct LayoutState {
    int pageWidth = 0;  // device pixels
    int pageHeight = 0; // device pixels
    int dotsPerInchX = 0;
    int dotsPerInchY = 0;
    double scaleX = 0.0; // device pixels per layout unit
    double scaleY = 0.0;
    int columns = 0; // character grid
    int rows = 0;
    DevicePoint position;
};

// The font the layout last gave the canvas.
struct LayoutFont {
    std::string family;
    int pointSize = 10;
    bool bold = false;
    friend bool operator==(const LayoutFont&, const LayoutFont&) = default;
};

// A length times a scale, rounded to the nearest integer (halves away from
// zero); nullopt when the result does not fit a 32-bit integer.
std::optional<int> DeviceCoordinate(double length, double scale);

// Places text and shapes by physical length (inches, with a unit of 1.0) or by
// a character-cell grid, whatever the printer's resolution.
//
// A coordinate that does not fit a 32-bit integer is a range error: the
// operation that met it draws nothing, nor does any later one, and failed()
// tells the report printer to stop.
class PrintLayout {
public:
    explicit PrintLayout(PageCanvas& canvas) : m_canvas(canvas) {}

    // Reads the page size and resolution, sets the scales (dots per inch /
    // unit) and the grid of columns x rows, and puts the position at (0, 0).
    void PrintSetup(int columns, int rows, double unit);

    void MoveToInches(double x, double y);
    void LineToInches(double x, double y);
    // Position (round(column x page width / columns), round(row x page height / rows)).
    void MoveToCell(int column, int row);

    // Outline and ellipse of the box of two corners; the first corner becomes
    // the position.
    void RectangleInches(double x1, double y1, double x2, double y2);
    void EllipseInches(double x1, double y1, double x2, double y2);
    // The device box of the two corners; draws nothing.
    [[nodiscard]] DeviceRect RectInches(double x1, double y1, double x2, double y2);

    // Text with its left edge, its centre (x minus half its width, rounded
    // towards zero) or its right edge at the position, top at the position's y.
    void TextLeft(std::string_view text);
    void TextCentred(std::string_view text);
    void TextRight(std::string_view text);

    // Each change hands the whole font to the canvas.
    void setFontFamily(std::string_view family);
    void setFontSize(int pointSize);
    void setBold(bool bold);
    void setBrush(PageBrush brush);

    [[nodiscard]] const LayoutState& state() const { return m_state; }
    [[nodiscard]] const LayoutFont& font() const { return m_font; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] PageCanvas& canvas() { return m_canvas; }

private:
    std::optional<DevicePoint> toDevice(double x, double y);
    std::optional<DeviceRect> toDevice(double x1, double y1, double x2, double y2);
    void applyFont();

    PageCanvas& m_canvas;
    LayoutState m_state;
    LayoutFont m_font;
    bool m_failed = false;
};

// Draws a picture of the edition stretched into a device box.
void StretchPicture(PageCanvas& canvas, const DeviceRect& rectangle, std::string_view picture);

} // namespace senvara
