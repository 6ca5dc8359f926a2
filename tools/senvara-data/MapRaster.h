#pragma once

// Drawing of the finder's maps: outlines filled by scanlines into a picture of
// region numbers, painted in flat colours and written as 24-bit BMP files.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace senvara::edition::maps {

struct Point {
    double x = 0;
    double y = 0;
};

// A closed ring: the last point joins the first.
using Ring = std::vector<Point>;

// A piece of land: its outline, less the enclaves of other regions inside it.
struct Piece {
    Ring outline;
    std::vector<Ring> holes;
};

// A region is the union of its pieces (pieces may overlap).
using Region = std::vector<Piece>;

// Sorts rings into pieces: a ring lying wholly inside another ring of the same
// list is a hole of it, every other ring is the outline of a piece.
Region MakeRegion(const std::vector<Ring>& rings);

// The region with every point moved by `move`.
Region Transformed(const Region& region, const std::function<Point(Point)>& move);

// Whether the point lies inside the region, by the rule the fill uses
// (even-odd within each piece).
bool Inside(const Region& region, Point p);

// Distance from the point to the nearest edge of the region.
double DistanceToEdge(const Region& region, Point p);

// The region numbers of a picture, one byte a pixel. Pixel (x, y) covers the
// square [x, x + 1) x [y, y + 1) and belongs to a shape when its centre
// (x + 0.5, y + 0.5) does.
class LabelImage {
public:
    LabelImage(int width, int height);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    // 0 outside the image.
    [[nodiscard]] std::uint8_t at(int x, int y) const;
    void set(int x, int y, std::uint8_t label);

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_labels;
};

// Scanline fill: every pixel whose centre lies inside the region (same rule as
// Inside) takes the label. `where` may restrict it further (nullptr: none).
void Fill(LabelImage& image, const Region& region, std::uint8_t label,
          const std::function<bool(int x, int y)>& where = nullptr);

// Calls `visit` for every pixel whose centre lies inside the region.
void Scan(int width, int height, const Region& region, const std::function<void(int x, int y)>& visit);

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// A picture, row 0 at the top.
class Picture {
public:
    Picture(int width, int height, Rgb background);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] Rgb at(int x, int y) const { return m_pixels[index(x, y)]; }
    void set(int x, int y, Rgb colour);
    // Pastes another picture with its top left corner at (x, y).
    void paste(const Picture& other, int x, int y);

    // The picture as a 24-bit BMP file (bottom-up rows padded to 4 bytes).
    [[nodiscard]] std::string bmp() const;

private:
    [[nodiscard]] std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

inline constexpr Rgb SeaColour{204, 228, 246};
// The box drawn on the sea around an inset (the Canary Islands).
inline constexpr Rgb InsetFrameColour{120, 140, 160};

// Paints the labels in flat colours: label 0 is the sea, each region a soft
// colour that differs from its neighbours' (greedy colouring of the regions
// that touch), its edge against the sea and against the next region a darker
// shade of its fill.
Picture Paint(const LabelImage& labels);

// Width and height of a 24-bit BMP file; {0, 0} when it is not one.
std::pair<int, int> BmpSize(const std::string& bytes);

// The pixels of a 24-bit BMP file (either row order); nullopt when it is not one.
std::optional<Picture> ReadBmp(const std::string& bytes);

inline bool operator==(Rgb a, Rgb b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

} // namespace senvara::edition::maps
