// The map pictures ("mapa", "mapac", "mapam") and their hit grids ("puntos3").
#include "MapLayout.h"
#include "Model.h"

#include "core/data/Geometry.h"

namespace senvara::edition {
namespace {

// The outlines live beside the sources of the editions, shared by all of them.
constexpr const char* kOutlines = "../assets/spain-communities.txt";

void reportMissing(Problems& problems, const std::string& file, const maps::LabelImage& labels, int highest,
                   const std::string& what)
{
    std::vector<bool> seen(static_cast<std::size_t>(highest) + 1, false);
    for (int y = 1; y < labels.height(); ++y) {
        for (int x = 1; x < labels.width(); ++x) {
            const int v = labels.at(x, y);
            if (v <= highest) {
                seen[static_cast<std::size_t>(v)] = true;
            }
        }
    }
    for (int r = 1; r <= highest; ++r) {
        if (!seen[static_cast<std::size_t>(r)]) {
            problems.add(file, 0, what + " " + std::to_string(r) + " has no pixel on its map");
        }
    }
}

} // namespace

void CompileMaps(CompileModel& model, Edition& edition, Problems& problems)
{
    using maps::LabelImage;
    const auto outlineFile = ReadSourceFile(model.sourceRoot, kOutlines, problems);
    if (!outlineFile) {
        return;
    }
    const auto outlines = maps::ReadSpainOutlines(*outlineFile, problems);
    Problems ignored; // the geography step reports the sources' faults
    const auto districtFile = ReadSourceFile(model.sourceRoot, "comarcas.tsv", ignored);
    const auto zoneFile = ReadSourceFile(model.sourceRoot, "zonas-madrid.tsv", ignored);
    if (!outlines || !districtFile || !zoneFile) {
        return;
    }
    const maps::DrawnMap communities = maps::DrawCommunityMap(*outlines);
    const maps::DrawnMap districts = maps::DrawDistrictMap(*outlines, maps::DistrictCapitals(*districtFile));
    const maps::DrawnMap zones = maps::DrawZoneMap(*outlines, maps::ZoneCentres(*zoneFile));

    // The program finds the community under a star and under a hit rectangle
    // from the grid; a layout that misses one is a fault of the outlines.
    for (int c = 1; c <= CommunityTotal; ++c) {
        const MapPoint star = CommunityStarPoints[static_cast<std::size_t>(c - 1)];
        const auto [x, y] = maps::MovedRectCentre(c);
        if (communities.labels.at(star.x, star.y) != c || communities.labels.at(x, y) != c) {
            problems.add(outlineFile->name, 0,
                         "community " + std::to_string(c) + " does not lie under its star and hit rectangle");
        }
    }
    reportMissing(problems, outlineFile->name, communities.labels, CommunityTotal, "community");
    reportMissing(problems, districtFile->name, districts.labels, 41, "district");
    reportMissing(problems, zoneFile->name, zones.labels, 28, "zone");

    // Row X of "puntos3" is map column X (1..281): the community grid, then
    // the district grid, then the zone grid, each from row 1 down.
    ShippedBinary grids;
    for (int x = 1; x <= maps::MapWidth; ++x) {
        for (int y = 1; y <= maps::CommunityMapHeight; ++y) {
            grids.putInt(communities.labels.at(x, y));
        }
        for (const LabelImage* labels : {&districts.labels, &zones.labels}) {
            for (int y = 1; y <= maps::RegionalMapHeight; ++y) {
                grids.putInt(labels->at(x, y));
            }
        }
    }
    edition.set("puntos3", grids);
    edition.files["mapa"] = maps::PaintMap(communities).bmp();
    edition.files["mapac"] = maps::PaintMap(districts).bmp();
    edition.files["mapam"] = maps::PaintMap(zones).bmp();
}

} // namespace senvara::edition
