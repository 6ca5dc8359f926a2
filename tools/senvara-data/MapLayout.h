#pragma once

// The three maps of the centre finder: the communities of Spain ("mapa") and
// the schematic maps of the Catalan districts ("mapac") and of the zones of
// Madrid ("mapam"), laid out from the outlines in data/assets.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "MapRaster.h"
#include "Source.h"

namespace senvara::edition::maps {

inline constexpr int MapWidth = 281;
inline constexpr int CommunityMapHeight = 196;
inline constexpr int RegionalMapHeight = 220;
inline constexpr int CataloniaCommunity = 9;
inline constexpr int MadridCommunity = 13;

// The outlines of data/assets/spain-communities.txt, in the coordinates of
// the file (x to the east, y to the south).
struct SpainOutlines {
    // x = a * longitude + c, y = b * m(latitude) + d (Mercator).
    double a = 0;
    double c = 0;
    double b = 0;
    double d = 0;
    int inset = 0;                                 // the community drawn in an inset
    std::array<std::vector<Ring>, 20> communities; // 1..19
    std::array<std::string, 20> names;

    [[nodiscard]] Point project(double longitude, double latitude) const;
};

// Reads the outlines; nullopt (and problems with the line) when the file is
// not well formed or lacks a community.
std::optional<SpainOutlines> ReadSpainOutlines(const SourceFile& file, Problems& problems);

// The mark of a region on a regional map: a town given by its position.
struct Site {
    int region = 0;
    double latitude = 0;
    double longitude = 0;
};

// A map as drawn: the region under each pixel of the picture, one column and
// one row more than the picture (the hit grid is read from column 1 and row 1
// on; the extra column and row are left empty), and where each region went.
struct DrawnMap {
    LabelImage labels;
    std::vector<Region> regions; // by region number, in picture pixels (community map only)
    std::vector<Point> marks;    // the sites, in picture pixels (regional maps only)
    std::vector<int> markRegions;
    std::vector<std::pair<Point, Point>> frames; // boxes drawn around insets, in pixels
};

// The community map: the peninsula and the Balearic Islands as a whole, the
// Canary Islands in an inset at the lower right, Ceuta and Melilla enlarged
// around their stars, so that every star point and every hit rectangle of the
// program lands on its community.
DrawnMap DrawCommunityMap(const SpainOutlines& outlines);

// A schematic regional map: the outline of the community filled with the
// cells of the sites (each pixel takes the region of the nearest site).
// `lens` > 0 enlarges the surroundings of the first site of region
// `lensRegion` by a logarithmic lens of that radius (in file units).
DrawnMap DrawRegionalMap(const SpainOutlines& outlines, int community, const std::vector<Site>& sites, double lens = 0,
                         int lensRegion = 0);

// The district capitals of "comarcas.tsv" (districts 1..41; the areas of
// Barcelona are not on the map) and the zone centres of "zonas-madrid.tsv"
// (each zone at the middle of the places its lines name). The fields are
// checked by the geography step; lines it rejects are left out here.
std::vector<Site> DistrictCapitals(const SourceFile& districts);
std::vector<Site> ZoneCentres(const SourceFile& zones);

// The Catalan district map and the Madrid zone map (the city enlarged).
DrawnMap DrawDistrictMap(const SpainOutlines& outlines, const std::vector<Site>& capitals);
DrawnMap DrawZoneMap(const SpainOutlines& outlines, const std::vector<Site>& centres);

// The picture of a drawn map, without the extra column and row.
Picture PaintMap(const DrawnMap& map);

// The pixel of the community map where the program's hit rectangle of
// community c (1..19), moved as the initial-programme screen moves the mouse,
// has its centre.
std::pair<int, int> MovedRectCentre(int community);

} // namespace senvara::edition::maps
