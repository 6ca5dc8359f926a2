#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <numeric>

#include "Checker.h"
#include "MapLayout.h"
#include "MapRaster.h"
#include "Model.h"
#include "TestFiles.h"
#include "core/data/Geometry.h"

namespace senvara::edition {
namespace {

using maps::LabelImage;
using maps::Point;
using maps::Region;
using maps::Ring;
using senvara::testing::TempFolder;

const std::filesystem::path& RepositoryRoot()
{
    static const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return root;
}

// ---- The scanline fill ----------------------------------------------------

struct FillCase {
    const char* what;
    std::vector<Ring> rings;
    // Whether the pixel centre (x + 0.5, y + 0.5) is inside, worked out by
    // hand from the shape's own description.
    std::function<bool(double x, double y)> expected;
};

class Fills : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fills, SetExactlyThePixelsWhoseCentreIsInside)
{
    const FillCase& c = GetParam();
    LabelImage image(24, 20);
    const Region region = maps::MakeRegion(c.rings);
    maps::Fill(image, region, 7);
    int filled = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = c.expected(x + 0.5, y + 0.5);
            EXPECT_EQ(image.at(x, y), inside ? 7 : 0) << c.what << " at (" << x << ", " << y << ")";
            EXPECT_EQ(maps::Inside(region, {x + 0.5, y + 0.5}), inside) << c.what << " at (" << x << ", " << y << ")";
            filled += inside ? 1 : 0;
        }
    }
    EXPECT_GT(filled, 0) << c.what;
}

Ring Rectangle(double left, double top, double right, double bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Fills,
    ::testing::Values(FillCase{"a square on whole pixels",
                               {Rectangle(2, 3, 8, 9)},
                               [](double x, double y) { return x >= 2 && x < 8 && y >= 3 && y < 9; }},
                      FillCase{"a square whose edges run through pixel centres (left and top in, right and bottom out)",
                               {Rectangle(2.5, 1.5, 6.5, 4.5)},
                               [](double x, double y) { return x >= 2.5 && x < 6.5 && y >= 1.5 && y < 4.5; }},
                      FillCase{"a triangle given clockwise",
                               {{{1, 1}, {21, 1}, {1, 17}}},
                               [](double x, double y) { return x > 1 && y > 1 && (x - 1) / 20 + (y - 1) / 16 < 1; }},
                      FillCase{"a triangle given anticlockwise",
                               {{{1, 17}, {21, 1}, {1, 1}}},
                               [](double x, double y) { return x > 1 && y > 1 && (x - 1) / 20 + (y - 1) / 16 < 1; }},
                      FillCase{"a ring with a hole (an enclave)",
                               {Rectangle(1, 1, 19, 15), Rectangle(5, 4, 11, 9)},
                               [](double x, double y) {
                                   const bool outer = x >= 1 && x < 19 && y >= 1 && y < 15;
                                   const bool hole = x >= 5 && x < 11 && y >= 4 && y < 9;
                                   return outer && !hole;
                               }},
                      FillCase{"two overlapping islands are one region, not a hole",
                               {Rectangle(1, 1, 10, 10), Rectangle(6, 6, 16, 14)},
                               [](double x, double y) {
                                   return (x >= 1 && x < 10 && y >= 1 && y < 10) ||
                                          (x >= 6 && x < 16 && y >= 6 && y < 14);
                               }},
                      FillCase{"a shape partly outside the picture is cut at its edges",
                               {Rectangle(-5, -3, 4, 30)},
                               [](double x, double y) { return x < 4 && y >= 0; }}));

TEST(MapPicture, IsA24BitBmpOfItsSizeWithPaddedRows)
{
    maps::Picture picture(5, 3, maps::SeaColour);
    picture.set(0, 0, {10, 20, 30});
    const std::string bmp = picture.bmp();
    EXPECT_EQ(bmp.size(), 54u + 3u * 16u); // 5 pixels of 3 bytes padded to 16
    EXPECT_EQ(maps::BmpSize(bmp), std::make_pair(5, 3));
    // Rows are stored bottom-up, blue first: the top left pixel opens the last row.
    EXPECT_EQ(static_cast<unsigned char>(bmp[54 + 2 * 16]), 30);
    EXPECT_EQ(static_cast<unsigned char>(bmp[54 + 2 * 16 + 2]), 10);
    EXPECT_EQ(maps::BmpSize(bmp.substr(0, 60)), std::make_pair(0, 0));
}

TEST(MapPicture, NeighbouringRegionsGetDifferentColours)
{
    LabelImage labels(30, 10);
    for (int region = 1; region <= 5; ++region) {
        maps::Fill(labels, maps::MakeRegion({Rectangle((region - 1) * 6, 0, region * 6, 10)}),
                   static_cast<std::uint8_t>(region));
    }
    const maps::Picture picture = maps::Paint(labels);
    for (int region = 1; region < 5; ++region) {
        const maps::Rgb a = picture.at((region - 1) * 6 + 3, 5);
        const maps::Rgb b = picture.at(region * 6 + 3, 5);
        EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b) << "regions " << region << " and " << region + 1;
    }
}

// ---- The maps drawn from the outlines of data/assets ------------------------

class RealMaps : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Problems problems;
        const auto file = ReadSourceFile(RepositoryRoot() / "data", "assets/spain-communities.txt", problems);
        ASSERT_TRUE(file.has_value());
        s_outlines = maps::ReadSpainOutlines(*file, problems);
        ASSERT_TRUE(s_outlines.has_value());
        ASSERT_TRUE(problems.empty());
        CompileModel model;
        model.sourceRoot = RepositoryRoot() / "data" / "es";
        s_edition = Edition{};
        Problems mapProblems;
        CompileMaps(model, s_edition, mapProblems);
        s_problems = mapProblems.all();
    }

    static std::optional<maps::SpainOutlines> s_outlines;
    static Edition s_edition;
    static std::vector<Problem> s_problems;
};

std::optional<maps::SpainOutlines> RealMaps::s_outlines;
Edition RealMaps::s_edition;
std::vector<Problem> RealMaps::s_problems;

TEST_F(RealMaps, EveryStarAndMovedHitRectangleLiesOnItsCommunity)
{
    const maps::DrawnMap map = maps::DrawCommunityMap(*s_outlines);
    for (int c = 1; c <= CommunityTotal; ++c) {
        const MapPoint star = CommunityStarPoints[static_cast<std::size_t>(c - 1)];
        EXPECT_EQ(map.labels.at(star.x, star.y), c) << "star of community " << c;
        const auto [x, y] = maps::MovedRectCentre(c);
        EXPECT_EQ(map.labels.at(x, y), c) << "hit rectangle of community " << c;
    }
}

TEST_F(RealMaps, TheCommunitiesKeepTheirPlaceOnTheMap)
{
    const maps::DrawnMap map = maps::DrawCommunityMap(*s_outlines);
    // The middle of each community, from its pixels.
    std::array<double, 20> sumX{}, sumY{}, count{};
    for (int y = 0; y < map.labels.height(); ++y) {
        for (int x = 0; x < map.labels.width(); ++x) {
            const auto c = map.labels.at(x, y);
            sumX[c] += x;
            sumY[c] += y;
            count[c] += 1;
        }
    }
    const auto middle = [&](int c) { return Point{sumX[c] / count[c], sumY[c] / count[c]}; };
    for (int c = 1; c <= CommunityTotal; ++c) {
        ASSERT_GT(count[static_cast<std::size_t>(c)], 0) << "community " << c;
    }
    // Galicia west of Cataluña, Asturias north of Andalucía, Madrid between
    // Castilla y León (north) and Castilla-La Mancha (south), the Balearic
    // Islands east of Valencia.
    EXPECT_LT(middle(11).x, middle(9).x);
    EXPECT_LT(middle(3).y, middle(1).y);
    EXPECT_LT(middle(8).y, middle(13).y);
    EXPECT_LT(middle(13).y, middle(7).y);
    EXPECT_GT(middle(4).x, middle(16).x);
    // Ceuta and Melilla are big enough to be clicked: a 5 x 5 square at least.
    for (const int c : {18, 19}) {
        EXPECT_GE(count[static_cast<std::size_t>(c)], 25) << "community " << c;
    }
}

TEST_F(RealMaps, EveryDistrictAndZoneHasItsCellAndItsCapitalInIt)
{
    ASSERT_TRUE(s_problems.empty()) << Problems::Format(s_problems.front());
    Problems ignored;
    const auto districts = ReadSourceFile(RepositoryRoot() / "data" / "es", "comarcas.tsv", ignored);
    const auto zones = ReadSourceFile(RepositoryRoot() / "data" / "es", "zonas-madrid.tsv", ignored);
    ASSERT_TRUE(districts && zones);
    struct Case {
        const char* what;
        maps::DrawnMap map;
        int regions;
    };
    for (const Case& c : {Case{"districts", maps::DrawDistrictMap(*s_outlines, maps::DistrictCapitals(*districts)), 41},
                          Case{"zones", maps::DrawZoneMap(*s_outlines, maps::ZoneCentres(*zones)), 28}}) {
        std::vector<int> pixels(256, 0);
        for (int y = 0; y < c.map.labels.height(); ++y) {
            for (int x = 0; x < c.map.labels.width(); ++x) {
                pixels[c.map.labels.at(x, y)]++;
            }
        }
        for (int r = 1; r <= c.regions; ++r) {
            EXPECT_GT(pixels[static_cast<std::size_t>(r)], 0) << c.what << ": region " << r;
        }
        EXPECT_EQ(std::accumulate(pixels.begin() + c.regions + 1, pixels.end(), 0), 0) << c.what;
        // The cells are the nearest-site cells: a site inside the outline has
        // its own region on its pixel or right beside it.
        ASSERT_EQ(c.map.marks.size(), c.map.markRegions.size());
        for (std::size_t k = 0; k < c.map.marks.size(); ++k) {
            const int x = static_cast<int>(c.map.marks[k].x);
            const int y = static_cast<int>(c.map.marks[k].y);
            if (c.map.labels.at(x, y) == 0) {
                continue;
            }
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    found = found || c.map.labels.at(x + dx, y + dy) == c.map.markRegions[k];
                }
            }
            EXPECT_TRUE(found) << c.what << ": site of region " << c.map.markRegions[k];
        }
    }
}

TEST_F(RealMaps, GridsAndPicturesAgreeAndPassTheCheck)
{
    ASSERT_TRUE(s_problems.empty()) << Problems::Format(s_problems.front());
    const auto& files = s_edition.files;
    ASSERT_EQ(files.at("puntos3").size(), 714864u);
    EXPECT_EQ(maps::BmpSize(files.at("mapa")), std::make_pair(281, 196));
    EXPECT_EQ(maps::BmpSize(files.at("mapac")), std::make_pair(281, 220));
    EXPECT_EQ(maps::BmpSize(files.at("mapam")), std::make_pair(281, 220));
    // Pixel for pixel: a picture pixel shows the sea colour exactly where the
    // grid says there is no region (the inset frame aside, drawn on the sea).
    const std::string& grid = files.at("puntos3");
    const std::string& picture = files.at("mapa");
    for (int x = 1; x < 281; ++x) {
        for (int y = 1; y < 196; ++y) {
            const std::size_t at = (static_cast<std::size_t>(x - 1) * 636 + static_cast<std::size_t>(y - 1)) * 4;
            const bool land = grid[at] != 0;
            const std::size_t pixel = 54 + static_cast<std::size_t>(195 - y) * 844 + static_cast<std::size_t>(x) * 3;
            const bool sea = static_cast<unsigned char>(picture[pixel]) == maps::SeaColour.b &&
                             static_cast<unsigned char>(picture[pixel + 1]) == maps::SeaColour.g &&
                             static_cast<unsigned char>(picture[pixel + 2]) == maps::SeaColour.r;
            EXPECT_FALSE(land && sea) << "(" << x << ", " << y << ")";
        }
    }
    TempFolder folder;
    for (const char* name : {"puntos3", "mapa", "mapac", "mapam"}) {
        folder.write(name, files.at(name));
    }
    const CheckResult result = CheckEdition(folder.path(), {});
    for (const Problem& p : result.problems.all()) {
        ADD_FAILURE() << Problems::Format(p);
    }
}

// Sets value y (1-based) of row x of "puntos3".
void SetGrid(std::string& bytes, int x, int value, int y)
{
    const std::size_t at = (static_cast<std::size_t>(x - 1) * 636 + static_cast<std::size_t>(y - 1)) * 4;
    for (int k = 0; k < 4; ++k) {
        bytes[at + static_cast<std::size_t>(k)] =
            static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * k)) & 0xFF);
    }
}

struct BrokenMap {
    const char* what;
    std::function<void(std::map<std::string, std::string>&)> breakIt;
    const char* problem;
};

class BrokenMaps : public RealMaps, public ::testing::WithParamInterface<BrokenMap> {};

TEST_P(BrokenMaps, AreReported)
{
    ASSERT_TRUE(s_problems.empty());
    std::map<std::string, std::string> files;
    for (const char* name : {"puntos3", "mapa", "mapac", "mapam"}) {
        files[name] = s_edition.files.at(name);
    }
    GetParam().breakIt(files);
    TempFolder folder;
    for (const auto& [name, bytes] : files) {
        folder.write(name, bytes);
    }
    std::string all;
    const CheckResult result = CheckEdition(folder.path(), {"", false, true});
    for (const Problem& p : result.problems.all()) {
        all += Problems::Format(p) + "\n";
    }
    EXPECT_NE(all.find(GetParam().problem), std::string::npos) << GetParam().what << "\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMaps,
    ::testing::Values(
        BrokenMap{"a community number beyond 19", [](auto& f) { SetGrid(f.at("puntos3"), 10, 20, 10); },
                  "community grid has 1 values beyond region 19"},
        BrokenMap{"a zone number beyond 28", [](auto& f) { SetGrid(f.at("puntos3"), 10, 29, 416 + 10); },
                  "zone grid has 1 values beyond region 28"},
        BrokenMap{"a star on the sea",
                  [](auto& f) { SetGrid(f.at("puntos3"), CommunityStarPoints[0].x, 0, CommunityStarPoints[0].y); },
                  "the star of community 1 at (102, 141) lies on region 0"},
        BrokenMap{"a hit rectangle's centre on another community",
                  [](auto& f) {
                      const auto [x, y] = maps::MovedRectCentre(13);
                      SetGrid(f.at("puntos3"), x, 7, y);
                  },
                  "the hit rectangle of community 13 has its centre"},
        BrokenMap{"a district without a pixel",
                  [](auto& f) {
                      std::string& g = f.at("puntos3");
                      for (int x = 1; x <= 281; ++x) {
                          for (int y = 1; y <= 220; ++y) {
                              const std::size_t at =
                                  (static_cast<std::size_t>(x - 1) * 636 + 196 + static_cast<std::size_t>(y - 1)) * 4;
                              if (g[at] == 37) {
                                  g[at] = 11;
                              }
                          }
                      }
                  },
                  "district 37 has no pixel on its grid"},
        BrokenMap{"a picture of the wrong size",
                  [](auto& f) { f.at("mapac") = maps::Picture(281, 196, maps::SeaColour).bmp(); },
                  "mapac: is 281 x 196 pixels, the map is 281 x 220"},
        BrokenMap{"a picture that is no BMP", [](auto& f) { f.at("mapam") = "GIF89a"; },
                  "mapam: is not a 24-bit BMP picture"},
        BrokenMap{"a missing picture", [](auto& f) { f.erase("mapa"); }, "mapa: missing"}));

// The three maps side by side with every star, moved hit rectangle centre,
// district capital and zone centre marked, written into the build folder for
// a look by eye ("maps-preview.bmp"); not part of any edition.
TEST_F(RealMaps, WritesAPreviewForTheEye)
{
    ASSERT_TRUE(s_problems.empty());
    const maps::DrawnMap communities = maps::DrawCommunityMap(*s_outlines);
    const maps::Picture picture = maps::PaintMap(communities);
    maps::Picture preview(3 * 281 + 20, 220, {255, 255, 255});
    preview.paste(picture, 0, 0);
    const auto dot = [&](int x, int y, maps::Rgb colour) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                preview.set(x + dx, y + dy, colour);
            }
        }
    };
    for (int c = 1; c <= CommunityTotal; ++c) {
        const MapPoint star = CommunityStarPoints[static_cast<std::size_t>(c - 1)];
        dot(star.x, star.y, {200, 0, 0});
        const auto [x, y] = maps::MovedRectCentre(c);
        preview.set(x, y, {0, 0, 160});
        preview.set(x - 1, y, {0, 0, 160});
        preview.set(x + 1, y, {0, 0, 160});
        preview.set(x, y - 1, {0, 0, 160});
        preview.set(x, y + 1, {0, 0, 160});
    }
    int left = 291;
    for (const auto& name : {"mapac", "mapam"}) {
        // The pictures as the edition ships them, read back from their BMP bytes.
        const std::string& bmp = s_edition.files.at(name);
        const auto [w, h] = maps::BmpSize(bmp);
        const std::size_t row = static_cast<std::size_t>((w * 3 + 3) / 4 * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::size_t at = 54 + static_cast<std::size_t>(h - 1 - y) * row + static_cast<std::size_t>(x) * 3;
                preview.set(left + x, y,
                            {static_cast<std::uint8_t>(bmp[at + 2]), static_cast<std::uint8_t>(bmp[at + 1]),
                             static_cast<std::uint8_t>(bmp[at])});
            }
        }
        left += 291;
    }
    Problems ignored;
    const auto districts = ReadSourceFile(RepositoryRoot() / "data" / "es", "comarcas.tsv", ignored);
    const auto zones = ReadSourceFile(RepositoryRoot() / "data" / "es", "zonas-madrid.tsv", ignored);
    ASSERT_TRUE(districts && zones);
    for (const Point& p : maps::DrawDistrictMap(*s_outlines, maps::DistrictCapitals(*districts)).marks) {
        dot(291 + static_cast<int>(p.x), static_cast<int>(p.y), {90, 30, 30});
    }
    for (const Point& p : maps::DrawZoneMap(*s_outlines, maps::ZoneCentres(*zones)).marks) {
        dot(582 + static_cast<int>(p.x), static_cast<int>(p.y), {90, 30, 30});
    }
    std::ofstream out(std::filesystem::current_path() / "maps-preview.bmp", std::ios::binary);
    const std::string bytes = preview.bmp();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good());
}

} // namespace
} // namespace senvara::edition
