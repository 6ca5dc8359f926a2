#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/data/Catalogue.h"
#include "core/data/Geometry.h"

namespace senvara {
namespace {

struct PointCase {
    const char* label;
    int x;
    int y;
    int community;
};

class CommunityHit : public ::testing::TestWithParam<PointCase> {};

TEST_P(CommunityHit, FindsTheCommunityUnderThePoint)
{
    EXPECT_EQ(CommunityAtPoint(GetParam().x, GetParam().y), GetParam().community) << GetParam().label;
}

// Community 1 is (69,218)-(131,236); community 19 is (130,251)-(144,262).
INSTANTIATE_TEST_SUITE_P(
    Edges, CommunityHit,
    ::testing::Values(PointCase{"top-left corner", 69, 218, 1}, PointCase{"one pixel above the top edge", 69, 217, 1},
                      PointCase{"two pixels above the top edge", 69, 216, 0},
                      PointCase{"left of the left edge", 68, 220, 0}, PointCase{"on the right edge", 131, 220, 0},
                      PointCase{"just inside the right edge", 130, 220, 1},
                      PointCase{"on the bottom edge", 100, 236, 0},
                      PointCase{"just above the bottom edge", 100, 235, 1}, PointCase{"last community", 143, 261, 19},
                      PointCase{"last community's right edge", 144, 255, 0}, PointCase{"origin", 0, 0, 0},
                      PointCase{"negative", -5, -5, 0}, PointCase{"far away", 10000, 10000, 0},
                      PointCase{"community 15 is narrow", 148, 140, 15}, PointCase{"community 2", 160, 150, 2}));

class EveryCommunityRect : public ::testing::TestWithParam<int> {};

TEST_P(EveryCommunityRect, CornersInsideAndEdgesOutside)
{
    const int community = GetParam();
    const MapRect& r = CommunityHitRects[static_cast<std::size_t>(community - 1)];
    EXPECT_EQ(CommunityAtPoint(r.left, r.top - 1), community) << "one pixel above the top edge is inside";
    EXPECT_EQ(CommunityAtPoint(r.right - 1, r.bottom - 1), community);
    EXPECT_NE(CommunityAtPoint(r.right, r.top), community) << "the right edge is outside";
    EXPECT_NE(CommunityAtPoint(r.left, r.bottom), community) << "the bottom edge is outside";
    EXPECT_NE(CommunityAtPoint(r.left - 1, r.top), community);
    EXPECT_NE(CommunityAtPoint(r.left, r.top - 2), community);
}

INSTANTIATE_TEST_SUITE_P(Communities, EveryCommunityRect, ::testing::Range(1, CommunityTotal + 1));

TEST(CommunityStars, OnePointPerCommunityOnTheMap)
{
    ASSERT_EQ(CommunityStarPoints.size(), 19u);
    EXPECT_EQ(CommunityStarPoints[0].x, 102);
    EXPECT_EQ(CommunityStarPoints[0].y, 141);
    EXPECT_EQ(CommunityStarPoints[18].x, 136);
    EXPECT_EQ(CommunityStarPoints[18].y, 174);
    for (const MapPoint& p : CommunityStarPoints) {
        EXPECT_GE(p.x, 1);
        EXPECT_LE(p.x, 281);
        EXPECT_GE(p.y, 1);
        EXPECT_LE(p.y, 196) << "stars lie on the community map";
    }
}

TEST(MapZoneCodes, SixtyFourDistinctPlacesOfTheFourCentreLists)
{
    std::set<std::string_view> seen;
    for (const std::string_view code : DefaultMapZoneCodes) {
        ASSERT_EQ(code.size(), 2u);
        EXPECT_GE(code[0], '1');
        EXPECT_LE(code[0], '4');
        seen.insert(code);
    }
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_EQ(DefaultMapZoneCodes.front(), "37");
    EXPECT_EQ(DefaultMapZoneCodes.back(), "32");
}

TEST(MapZoneCodes, TheCatalogueStartsWithThemOneBased)
{
    auto catalogue = MakeCatalogue();
    EXPECT_TRUE(catalogue->MapZoneCodes[0].empty());
    EXPECT_EQ(catalogue->MapZoneCodes[1].view(), "37");
    EXPECT_EQ(catalogue->MapZoneCodes[34].view(), "45");
    EXPECT_EQ(catalogue->MapZoneCodes[64].view(), "32");
    catalogue->MapZoneCodes[1] = "99";
    catalogue->ResetMapZoneCodes();
    EXPECT_EQ(catalogue->MapZoneCodes[1].view(), "37");
}

// ------------------------------------------------------------- titles by centre

struct CentreCase {
    const char* label;
    std::int32_t count;
    std::size_t titles;
};

class CentreTitleCount : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentreTitleCount, OnlyTheFirstNTitlesCount)
{
    auto table = std::make_unique<TitlesByCentre>();
    table->values[26 * 4] = GetParam().count; // centre 5
    for (std::size_t s = 1; s <= 25; ++s) {
        table->values[26 * 4 + s] = static_cast<std::int32_t>(s);
    }
    EXPECT_EQ(table->titles(5).size(), GetParam().titles) << GetParam().label;
    EXPECT_EQ(table->teaches(5, 1), GetParam().titles >= 1) << GetParam().label;
    EXPECT_EQ(table->teaches(5, 25), GetParam().titles == 25) << GetParam().label;
    EXPECT_TRUE(table->titles(4).empty());
    EXPECT_TRUE(table->titles(6).empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, CentreTitleCount,
                         ::testing::Values(CentreCase{"a centre with no titles teaches nothing", 0, 0},
                                           CentreCase{"one title", 1, 1}, CentreCase{"all 25", 25, 25},
                                           CentreCase{"a count past 25 keeps to the record", 26, 25},
                                           CentreCase{"a negative count teaches nothing", -3, 0}));

TEST(CentreTitles, CentresOutsideTheListTeachNothing)
{
    auto table = std::make_unique<TitlesByCentre>();
    table->values[0] = 1;
    table->values[1] = 0;
    EXPECT_TRUE(table->teaches(1, 0));
    EXPECT_FALSE(table->teaches(0, 0));
    EXPECT_TRUE(table->titles(0).empty());
    EXPECT_TRUE(table->titles(1101).empty());
}

// ---------------------------------------------------------------- numbered lists

TEST(NumberedList, LinesAreEntriesOneToCount)
{
    auto list = std::make_unique<TextList>();
    (*list)[0] = "heading";
    (*list)[1] = "a";
    (*list)[2] = "b";
    list->count = 2;
    ASSERT_EQ(list->lines().size(), 2u);
    EXPECT_EQ(list->lines()[0].view(), "a");
    list->count = -1;
    EXPECT_TRUE(list->lines().empty());
    list->count = 5000;
    EXPECT_EQ(list->lines().size(), 1100u) << "a count past the capacity stays inside the list";
    EXPECT_THROW((void)(*list)[1101], std::out_of_range);
}

TEST(SubjectTables, OutsideTheTableIsEmpty)
{
    SubjectTable table(2, 3);
    table.at(2, 3) = "last";
    const SubjectTable& view = table;
    EXPECT_EQ(view.at(2, 3).view(), "last");
    EXPECT_TRUE(view.at(3, 1).empty());
    EXPECT_TRUE(view.at(1, 4).empty());
    EXPECT_THROW((void)table.at(3, 1), std::out_of_range);
}

TEST(SharedColours, EditionBGivesTheHeadingColours)
{
    SharedColours colours;
    colours.ApplyEdition('B');
    EXPECT_EQ(colours.HeadingTextColour, (Rgb{217, 250, 63}));
    EXPECT_EQ(colours.HeadingBackColour, (Rgb{66, 119, 64}));
    EXPECT_EQ(colours.TitlePanelTextColour, (Rgb{128, 0, 0}));
    colours.ApplyEdition('A');
    EXPECT_EQ(colours.HeadingTextColour, (Rgb{0, 0, 0}));
    EXPECT_EQ(colours.TitlePanelColour, (Rgb{0, 0, 0}));
    EXPECT_EQ(colours.panel, (Rgb{241, 217, 192})) << "the other colours do not depend on the edition";
}

} // namespace
} // namespace senvara
