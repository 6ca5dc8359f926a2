#include "MapLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

#include "core/data/Geometry.h"

namespace senvara::edition::maps {
namespace {

// Where the peninsula goes on the community map: pixel = scale * file + offset.
// The two scales differ: the file is in Mercator, the map keeps the wider
// look of a plain latitude-longitude grid. These constants (and those of the
// islands below) were found by tools/maps/fit-layout.mjs, which maximises the
// smallest distance between the program's fixed star points and hit
// rectangle centres and the coast of their community.
constexpr double PeninsulaScaleX = 0.5755;
constexpr double PeninsulaScaleY = 0.4545;
constexpr double PeninsulaOffsetX = -112.1;
constexpr double PeninsulaOffsetY = 32.5;
// The Balearic Islands move a little, off their true place.
constexpr double BalearicShiftX = -1.5;
constexpr double BalearicShiftY = -1.25;
// The Canary Islands: the peninsula's scale, each island grown around its own
// middle so that it can be clicked, placed in the inset at the lower right.
constexpr double CanaryGrowth = 1.4;
constexpr double CanaryOffsetX = 166.0;
constexpr double CanaryOffsetY = -78.5;
constexpr int InsetMargin = 3;

constexpr int CeutaCommunity = 18;
constexpr int MelillaCommunity = 19;

Point mid(const Ring& ring)
{
    Point sum;
    for (const Point& p : ring) {
        sum.x += p.x;
        sum.y += p.y;
    }
    const auto n = static_cast<double>(ring.size());
    return {sum.x / n, sum.y / n};
}

struct Box {
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::lowest();

    void add(Point p)
    {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    void add(const Region& region)
    {
        for (const Piece& piece : region) {
            for (const Point& p : piece.outline) {
                add(p);
            }
        }
    }
    [[nodiscard]] double width() const { return right - left; }
    [[nodiscard]] double height() const { return bottom - top; }
};

Point pixelCentre(int x, int y)
{
    return {x + 0.5, y + 0.5};
}

// Ceuta and Melilla: their outline stretched over a box around the star and
// the hit rectangle's centre, grown until both lie well inside.
Region aroundStar(const std::vector<Ring>& rings, int community)
{
    const Region shape = MakeRegion(rings);
    Box box;
    box.add(shape);
    const MapPoint star = CommunityStarPoints[static_cast<std::size_t>(community - 1)];
    const auto [rx, ry] = MovedRectCentre(community);
    const Point a = pixelCentre(star.x, star.y);
    const Point b = pixelCentre(rx, ry);
    const Point centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
    Region placed;
    for (int grow = 0; grow < 20; ++grow) {
        const double width = std::max(10.0, std::abs(a.x - b.x) + 6) + grow;
        const double height = std::max(10.0, std::abs(a.y - b.y) + 6) + grow;
        placed = Transformed(shape, [&](Point p) {
            return Point{centre.x + (p.x - (box.left + box.right) / 2) * width / std::max(box.width(), 1e-9),
                         centre.y + (p.y - (box.top + box.bottom) / 2) * height / std::max(box.height(), 1e-9)};
        });
        if (Inside(placed, a) && Inside(placed, b) && DistanceToEdge(placed, a) >= 1.5 &&
            DistanceToEdge(placed, b) >= 1.5) {
            break;
        }
    }
    return placed;
}

void clearExtraColumnAndRow(LabelImage& labels)
{
    for (int y = 0; y < labels.height(); ++y) {
        labels.set(labels.width() - 1, y, 0);
    }
    for (int x = 0; x < labels.width(); ++x) {
        labels.set(x, labels.height() - 1, 0);
    }
}

// Points along every edge, so that a curved mapping bends the edges too.
Ring densified(const Ring& ring, double step)
{
    Ring out;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % ring.size()];
        const int parts = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / step)));
        for (int k = 0; k < parts; ++k) {
            const double t = static_cast<double>(k) / parts;
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

bool parseNumbers(std::istringstream& in, std::vector<double>& values)
{
    std::string word;
    while (in >> word) {
        try {
            std::size_t used = 0;
            values.push_back(std::stod(word, &used));
            if (used != word.size() || !std::isfinite(values.back())) {
                return false;
            }
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

} // namespace

Point SpainOutlines::project(double longitude, double latitude) const
{
    const double m =
        std::log(std::tan(std::numbers::pi / 4 + latitude * std::numbers::pi / 360)) * 180 / std::numbers::pi;
    return {a * longitude + c, b * m + d};
}

std::optional<SpainOutlines> ReadSpainOutlines(const SourceFile& file, Problems& problems)
{
    SpainOutlines out;
    const std::size_t before = problems.size();
    int current = 0;
    bool projection = false;
    for (const SourceLine& line : file.content()) {
        std::istringstream in(line.text);
        std::string key;
        in >> key;
        std::vector<double> values;
        if (key == "community") {
            int n = 0;
            in >> n;
            std::string name;
            std::getline(in, name);
            if (n < 1 || n > 19 || !out.communities[static_cast<std::size_t>(n)].empty()) {
                problems.add(file.name, line.number, "a community is numbered 1..19 and comes once");
                current = 0;
                continue;
            }
            current = n;
            out.names[static_cast<std::size_t>(n)] = Trim(name);
        } else if (key == "ring") {
            if (!parseNumbers(in, values) || values.size() < 6 || values.size() % 2 != 0 || current == 0) {
                problems.add(file.name, line.number, "a ring is at least three points x y after its community");
                continue;
            }
            Ring ring;
            for (std::size_t k = 0; k < values.size(); k += 2) {
                ring.push_back({values[k], values[k + 1]});
            }
            out.communities[static_cast<std::size_t>(current)].push_back(std::move(ring));
        } else if (key == "mercator") {
            if (!parseNumbers(in, values) || values.size() != 4) {
                problems.add(file.name, line.number, "expected mercator A C B D");
                continue;
            }
            out.a = values[0];
            out.c = values[1];
            out.b = values[2];
            out.d = values[3];
            projection = true;
        } else if (key == "inset") {
            in >> out.inset;
        } else if (key != "viewbox") {
            problems.add(file.name, line.number, "unknown line \"" + key + "\"");
        }
    }
    if (!projection) {
        problems.add(file.name, 0, "lacks the mercator line");
    }
    for (int n = 1; n <= 19; ++n) {
        if (out.communities[static_cast<std::size_t>(n)].empty()) {
            problems.add(file.name, 0, "community " + std::to_string(n) + " has no ring");
        }
    }
    if (out.inset < 1 || out.inset > 19) {
        problems.add(file.name, 0, "the inset line names no community");
    }
    if (problems.size() != before) {
        return std::nullopt;
    }
    return out;
}

std::pair<int, int> MovedRectCentre(int community)
{
    const MapRect& r = CommunityHitRects[static_cast<std::size_t>(community - 1)];
    return {(r.left + r.right) / 2 - 5, (r.top + r.bottom) / 2 - 90};
}

DrawnMap DrawCommunityMap(const SpainOutlines& outlines)
{
    DrawnMap map{LabelImage(MapWidth + 1, CommunityMapHeight + 1), std::vector<Region>(20), {}, {}, {}};
    const auto peninsula = [](Point p) {
        return Point{PeninsulaScaleX * p.x + PeninsulaOffsetX, PeninsulaScaleY * p.y + PeninsulaOffsetY};
    };
    for (int c = 1; c <= 19; ++c) {
        const auto& rings = outlines.communities[static_cast<std::size_t>(c)];
        Region& placed = map.regions[static_cast<std::size_t>(c)];
        if (c == outlines.inset) {
            // Each island grows around its own middle, decided in file
            // coordinates so that grown islands may overlap without cutting
            // holes in each other.
            for (const Piece& island : MakeRegion(rings)) {
                const Point m = mid(island.outline);
                const Region grown = Transformed({island}, [&](Point p) {
                    return Point{PeninsulaScaleX * (m.x + (p.x - m.x) * CanaryGrowth) + CanaryOffsetX,
                                 PeninsulaScaleY * (m.y + (p.y - m.y) * CanaryGrowth) + CanaryOffsetY};
                });
                placed.insert(placed.end(), grown.begin(), grown.end());
            }
            Box box;
            box.add(placed);
            map.frames.push_back({{std::floor(box.left) - InsetMargin, std::floor(box.top) - InsetMargin},
                                  {std::ceil(box.right) + InsetMargin, std::ceil(box.bottom) + InsetMargin}});
        } else if (c == CeutaCommunity || c == MelillaCommunity) {
            placed = aroundStar(rings, c);
        } else if (c == 4) {
            placed = Transformed(MakeRegion(rings), [&](Point p) {
                const Point q = peninsula(p);
                return Point{q.x + BalearicShiftX, q.y + BalearicShiftY};
            });
        } else {
            placed = Transformed(MakeRegion(rings), peninsula);
        }
        Fill(map.labels, placed, static_cast<std::uint8_t>(c));
    }
    clearExtraColumnAndRow(map.labels);
    return map;
}

DrawnMap DrawRegionalMap(const SpainOutlines& outlines, int community, const std::vector<Site>& sites, double lens,
                         int lensRegion)
{
    DrawnMap map{LabelImage(MapWidth + 1, RegionalMapHeight + 1), {}, {}, {}, {}};
    std::vector<Point> at;
    for (const Site& s : sites) {
        at.push_back(outlines.project(s.longitude, s.latitude));
    }
    Point focus;
    for (std::size_t k = 0; k < sites.size(); ++k) {
        if (sites[k].region == lensRegion) {
            focus = at[k];
            break;
        }
    }
    // The lens: distance r from the focus becomes lens * ln(1 + r / lens).
    const auto magnify = [&](Point p) {
        if (lens <= 0) {
            return p;
        }
        const double r = std::hypot(p.x - focus.x, p.y - focus.y);
        if (r == 0) {
            return p;
        }
        const double f = lens * std::log1p(r / lens) / r;
        return Point{focus.x + (p.x - focus.x) * f, focus.y + (p.y - focus.y) * f};
    };
    const auto unmagnify = [&](Point q) {
        if (lens <= 0) {
            return q;
        }
        const double r = std::hypot(q.x - focus.x, q.y - focus.y);
        if (r == 0) {
            return q;
        }
        const double f = lens * std::expm1(r / lens) / r;
        return Point{focus.x + (q.x - focus.x) * f, focus.y + (q.y - focus.y) * f};
    };
    std::vector<Ring> bent;
    for (const Ring& ring : outlines.communities[static_cast<std::size_t>(community)]) {
        Ring r = densified(ring, 0.25);
        for (Point& p : r) {
            p = magnify(p);
        }
        bent.push_back(std::move(r));
    }
    const Region shape = MakeRegion(bent);
    Box box;
    box.add(shape);
    const double margin = 6;
    const double scale =
        std::min((MapWidth - 2 * margin) / box.width(), (RegionalMapHeight - 2 * margin) / box.height());
    const double offsetX = (MapWidth - scale * box.width()) / 2 - scale * box.left;
    const double offsetY = (RegionalMapHeight - scale * box.height()) / 2 - scale * box.top;
    const Region placed = Transformed(shape, [&](Point p) {
        return Point{scale * p.x + offsetX, scale * p.y + offsetY};
    });
    Scan(map.labels.width(), map.labels.height(), placed, [&](int x, int y) {
        const Point p = unmagnify({(x + 0.5 - offsetX) / scale, (y + 0.5 - offsetY) / scale});
        double best = std::numeric_limits<double>::max();
        int region = 0;
        for (std::size_t k = 0; k < at.size(); ++k) {
            const double d = std::hypot(p.x - at[k].x, p.y - at[k].y);
            if (d < best) {
                best = d;
                region = sites[k].region;
            }
        }
        map.labels.set(x, y, static_cast<std::uint8_t>(region));
    });
    clearExtraColumnAndRow(map.labels);
    for (std::size_t k = 0; k < at.size(); ++k) {
        const Point q = magnify(at[k]);
        map.marks.push_back({scale * q.x + offsetX, scale * q.y + offsetY});
        map.markRegions.push_back(sites[k].region);
    }
    return map;
}

namespace {

std::vector<Site> readSites(const SourceFile& file, std::size_t fields, std::size_t latitudeField)
{
    std::vector<Site> sites;
    for (const SourceLine& line : file.content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() != fields) {
            continue;
        }
        try {
            sites.push_back({std::stoi(f[0]), std::stod(f[latitudeField]), std::stod(f[latitudeField + 1])});
        } catch (const std::exception&) {
        }
    }
    return sites;
}

// The lenses of the regional maps (file units, about 3 km each): a mild one
// on the Barcelonès (district 37), whose cell would be a few pixels wide, and
// a strong one on the city of Madrid, centred on zone 1, Centro, so that its
// 21 districts can be clicked.
constexpr double BarcelonaLens = 40.0;
constexpr int BarcelonaLensDistrict = 37;
constexpr double MadridLens = 2.0;
constexpr int MadridLensZone = 1;

} // namespace

std::vector<Site> DistrictCapitals(const SourceFile& districts)
{
    return readSites(districts, 6, 4);
}

std::vector<Site> ZoneCentres(const SourceFile& zones)
{
    const std::vector<Site> lines = readSites(zones, 5, 3);
    std::vector<Site> centres;
    std::vector<int> count;
    for (const Site& line : lines) {
        auto at = std::find_if(centres.begin(), centres.end(), [&](const Site& s) { return s.region == line.region; });
        if (at == centres.end()) {
            centres.push_back({line.region, 0, 0});
            count.push_back(0);
            at = centres.end() - 1;
        }
        at->latitude += line.latitude;
        at->longitude += line.longitude;
        count[static_cast<std::size_t>(at - centres.begin())]++;
    }
    for (std::size_t k = 0; k < centres.size(); ++k) {
        centres[k].latitude /= count[k];
        centres[k].longitude /= count[k];
    }
    return centres;
}

DrawnMap DrawDistrictMap(const SpainOutlines& outlines, const std::vector<Site>& capitals)
{
    return DrawRegionalMap(outlines, CataloniaCommunity, capitals, BarcelonaLens, BarcelonaLensDistrict);
}

DrawnMap DrawZoneMap(const SpainOutlines& outlines, const std::vector<Site>& centres)
{
    return DrawRegionalMap(outlines, MadridCommunity, centres, MadridLens, MadridLensZone);
}

Picture PaintMap(const DrawnMap& drawn)
{
    const Picture full = Paint(drawn.labels);
    Picture picture(drawn.labels.width() - 1, drawn.labels.height() - 1, SeaColour);
    picture.paste(full, 0, 0);
    constexpr Rgb frame = InsetFrameColour;
    for (const auto& [from, to] : drawn.frames) {
        const int left = static_cast<int>(from.x);
        const int top = static_cast<int>(from.y);
        const int right = static_cast<int>(to.x);
        const int bottom = static_cast<int>(to.y);
        for (int x = left; x <= right; ++x) {
            for (const int y : {top, bottom}) {
                if (drawn.labels.at(x, y) == 0) {
                    picture.set(x, y, frame);
                }
            }
        }
        for (int y = top; y <= bottom; ++y) {
            for (const int x : {left, right}) {
                if (drawn.labels.at(x, y) == 0) {
                    picture.set(x, y, frame);
                }
            }
        }
    }
    return picture;
}

} // namespace senvara::edition::maps
