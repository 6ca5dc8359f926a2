#include "MapRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

namespace senvara::edition::maps {
namespace {

bool insideRing(const Ring& ring, Point p)
{
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point& a = ring[i];
        const Point& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool insidePiece(const Piece& piece, Point p)
{
    bool inside = insideRing(piece.outline, p);
    for (const Ring& hole : piece.holes) {
        inside = inside != insideRing(hole, p);
    }
    return inside;
}

// The x where each edge of the ring crosses the horizontal line at y, with the
// same half-open rule as insideRing.
void crossings(const Ring& ring, double y, std::vector<double>& xs)
{
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point& a = ring[i];
        const Point& b = ring[j];
        if ((a.y > y) != (b.y > y)) {
            xs.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
        }
    }
}

void scanPiece(int width, int height, const Piece& piece, const std::function<void(int, int)>& visit)
{
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
    for (const Point& p : piece.outline) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int first = std::max(0, static_cast<int>(std::floor(top - 0.5)));
    const int last = std::min(height - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<double> xs;
    for (int y = first; y <= last; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        crossings(piece.outline, cy, xs);
        for (const Ring& hole : piece.holes) {
            crossings(hole, cy, xs);
        }
        std::sort(xs.begin(), xs.end());
        // The centre x + 0.5 is inside when an odd number of crossings lie
        // strictly to its right, as in insideRing: x0 <= x + 0.5 < x1 for a
        // pair (x0, x1) of the sorted crossings.
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int from = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5)));
            const int to = std::min(width - 1, static_cast<int>(std::ceil(xs[k + 1] - 0.5)) - 1);
            for (int x = from; x <= to; ++x) {
                visit(x, y);
            }
        }
    }
}

Rgb shade(Rgb c, double f)
{
    return {static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f), static_cast<std::uint8_t>(c.b * f)};
}

void putLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k) {
        out += static_cast<char>((value >> (8 * k)) & 0xFF);
    }
}

std::uint32_t getLe(const std::string& in, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int k = bytes - 1; k >= 0; --k) {
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(k)]);
    }
    return value;
}

} // namespace

Region MakeRegion(const std::vector<Ring>& rings)
{
    Region region;
    std::vector<int> holeOf(rings.size(), -1);
    for (std::size_t h = 0; h < rings.size(); ++h) {
        for (std::size_t o = 0; o < rings.size() && holeOf[h] < 0; ++o) {
            if (o != h && !rings[h].empty() &&
                std::all_of(rings[h].begin(), rings[h].end(), [&](Point p) { return insideRing(rings[o], p); })) {
                holeOf[h] = static_cast<int>(o);
            }
        }
    }
    std::vector<int> pieceOf(rings.size(), -1);
    for (std::size_t r = 0; r < rings.size(); ++r) {
        if (holeOf[r] < 0 && rings[r].size() >= 3) {
            pieceOf[r] = static_cast<int>(region.size());
            region.push_back({rings[r], {}});
        }
    }
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const int owner = holeOf[r] >= 0 ? pieceOf[static_cast<std::size_t>(holeOf[r])] : -1;
        if (owner >= 0 && rings[r].size() >= 3) {
            region[static_cast<std::size_t>(owner)].holes.push_back(rings[r]);
        }
    }
    return region;
}

Region Transformed(const Region& region, const std::function<Point(Point)>& move)
{
    Region out = region;
    for (Piece& piece : out) {
        for (Point& p : piece.outline) {
            p = move(p);
        }
        for (Ring& hole : piece.holes) {
            for (Point& p : hole) {
                p = move(p);
            }
        }
    }
    return out;
}

bool Inside(const Region& region, Point p)
{
    return std::any_of(region.begin(), region.end(), [&](const Piece& piece) { return insidePiece(piece, p); });
}

double DistanceToEdge(const Region& region, Point p)
{
    double best = std::numeric_limits<double>::max();
    auto ring = [&](const Ring& r) {
        for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
            const double dx = r[i].x - r[j].x;
            const double dy = r[i].y - r[j].y;
            const double length = dx * dx + dy * dy;
            double t = length > 0 ? ((p.x - r[j].x) * dx + (p.y - r[j].y) * dy) / length : 0;
            t = std::clamp(t, 0.0, 1.0);
            best = std::min(best, std::hypot(r[j].x + t * dx - p.x, r[j].y + t * dy - p.y));
        }
    };
    for (const Piece& piece : region) {
        ring(piece.outline);
        for (const Ring& hole : piece.holes) {
            ring(hole);
        }
    }
    return best;
}

LabelImage::LabelImage(int width, int height)
    : m_width(width), m_height(height), m_labels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0)
{
}

std::uint8_t LabelImage::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return m_labels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
}

void LabelImage::set(int x, int y, std::uint8_t label)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
        m_labels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = label;
    }
}

void Scan(int width, int height, const Region& region, const std::function<void(int, int)>& visit)
{
    for (const Piece& piece : region) {
        if (piece.outline.size() >= 3) {
            scanPiece(width, height, piece, visit);
        }
    }
}

void Fill(LabelImage& image, const Region& region, std::uint8_t label, const std::function<bool(int, int)>& where)
{
    Scan(image.width(), image.height(), region, [&](int x, int y) {
        if (!where || where(x, y)) {
            image.set(x, y, label);
        }
    });
}

Picture::Picture(int width, int height, Rgb background)
    : m_width(width), m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background)
{
}

void Picture::set(int x, int y, Rgb colour)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
        m_pixels[index(x, y)] = colour;
    }
}

void Picture::paste(const Picture& other, int x, int y)
{
    for (int v = 0; v < other.height(); ++v) {
        for (int u = 0; u < other.width(); ++u) {
            set(x + u, y + v, other.at(u, v));
        }
    }
}

std::string Picture::bmp() const
{
    const auto rowBytes = static_cast<std::uint32_t>((m_width * 3 + 3) / 4 * 4);
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(m_height);
    std::string out = "BM";
    putLe(out, 54 + imageBytes, 4); // file size
    putLe(out, 0, 4);               // reserved
    putLe(out, 54, 4);              // offset of the pixels
    putLe(out, 40, 4);              // BITMAPINFOHEADER
    putLe(out, static_cast<std::uint32_t>(m_width), 4);
    putLe(out, static_cast<std::uint32_t>(m_height), 4);
    putLe(out, 1, 2);  // planes
    putLe(out, 24, 2); // bits per pixel
    putLe(out, 0, 4);  // no compression
    putLe(out, imageBytes, 4);
    putLe(out, 2835, 4); // 72 dots per inch
    putLe(out, 2835, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    for (int y = m_height - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < m_width; ++x) {
            const Rgb c = at(x, y);
            out += static_cast<char>(c.b);
            out += static_cast<char>(c.g);
            out += static_cast<char>(c.r);
        }
        out.append(rowBytes - (out.size() - start), '\0');
    }
    return out;
}

std::pair<int, int> BmpSize(const std::string& bytes)
{
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || getLe(bytes, 14, 4) < 40 ||
        getLe(bytes, 28, 2) != 24) {
        return {0, 0};
    }
    const auto width = static_cast<std::int32_t>(getLe(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(getLe(bytes, 22, 4));
    const std::size_t rowBytes = (static_cast<std::size_t>(std::max(width, 0)) * 3 + 3) / 4 * 4;
    const std::size_t rows = static_cast<std::size_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
    if (width <= 0 || rows == 0 || bytes.size() < getLe(bytes, 10, 4) + rowBytes * rows) {
        return {0, 0};
    }
    return {width, static_cast<int>(rows)};
}

std::optional<Picture> ReadBmp(const std::string& bytes)
{
    const auto [width, height] = BmpSize(bytes);
    if (width == 0) {
        return std::nullopt;
    }
    const bool bottomUp = static_cast<std::int32_t>(getLe(bytes, 22, 4)) > 0;
    const std::size_t offset = getLe(bytes, 10, 4);
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    Picture picture(width, height, Rgb{});
    for (int y = 0; y < height; ++y) {
        const std::size_t row = offset + rowBytes * static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 3;
            picture.set(x, y,
                        Rgb{static_cast<std::uint8_t>(bytes[at + 2]), static_cast<std::uint8_t>(bytes[at + 1]),
                            static_cast<std::uint8_t>(bytes[at])});
        }
    }
    return picture;
}

Picture Paint(const LabelImage& labels)
{
    // Soft fills, chosen so that neighbours differ.
    static constexpr std::array<Rgb, 8> palette = {{
        {246, 215, 160}, // sand
        {190, 222, 168}, // sage
        {242, 188, 176}, // salmon
        {202, 200, 236}, // lavender
        {250, 238, 166}, // straw
        {172, 214, 212}, // teal
        {228, 198, 228}, // lilac
        {212, 210, 196}, // stone
    }};
    std::array<std::set<int>, 256> touches;
    int highest = 0;
    for (int y = 0; y < labels.height(); ++y) {
        for (int x = 0; x < labels.width(); ++x) {
            const int a = labels.at(x, y);
            highest = std::max(highest, a);
            for (const int b : {static_cast<int>(labels.at(x + 1, y)), static_cast<int>(labels.at(x, y + 1))}) {
                if (a != 0 && b != 0 && a != b) {
                    touches[static_cast<std::size_t>(a)].insert(b);
                    touches[static_cast<std::size_t>(b)].insert(a);
                }
            }
        }
    }
    std::array<int, 256> colourOf{};
    colourOf.fill(-1);
    for (int region = 1; region <= highest; ++region) {
        // The first colour no coloured neighbour has, starting from a colour
        // that moves on with the region number so that the map does not lean
        // on the first colours.
        for (std::size_t k = 0; k < palette.size(); ++k) {
            const int colour = static_cast<int>((static_cast<std::size_t>(region) + k) % palette.size());
            bool taken = false;
            for (const int other : touches[static_cast<std::size_t>(region)]) {
                taken = taken || colourOf[static_cast<std::size_t>(other)] == colour;
            }
            if (!taken) {
                colourOf[static_cast<std::size_t>(region)] = colour;
                break;
            }
        }
        if (colourOf[static_cast<std::size_t>(region)] < 0) {
            colourOf[static_cast<std::size_t>(region)] = region % static_cast<int>(palette.size());
        }
    }
    Picture picture(labels.width(), labels.height(), SeaColour);
    for (int y = 0; y < labels.height(); ++y) {
        for (int x = 0; x < labels.width(); ++x) {
            const int a = labels.at(x, y);
            if (a == 0) {
                continue;
            }
            const Rgb fill = palette[static_cast<std::size_t>(colourOf[static_cast<std::size_t>(a)])];
            // The coast on every side; a border between regions once, on the
            // region to the left of it or above it.
            const bool coast = (x > 0 && labels.at(x - 1, y) == 0) || (y > 0 && labels.at(x, y - 1) == 0) ||
                               (x + 1 < labels.width() && labels.at(x + 1, y) == 0) ||
                               (y + 1 < labels.height() && labels.at(x, y + 1) == 0);
            const int right = labels.at(x + 1, y);
            const int below = labels.at(x, y + 1);
            const bool border = (right != 0 && right != a) || (below != 0 && below != a);
            picture.set(x, y, coast ? shade(fill, 0.45) : border ? shade(fill, 0.62) : fill);
        }
    }
    return picture;
}

} // namespace senvara::edition::maps
