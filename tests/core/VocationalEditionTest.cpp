// The vocational lists and the centre finder on the compiled Spanish edition:
// a few facts that the edition's data and maps must give. Skipped when the
// edition has not been built beside the binaries.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Startup.h"
#include "core/text/Cp1252.h"
#include "core/text/Text.h"
#include "core/vocational/CentreFinder.h"
#include "core/vocational/FpGmLists.h"
#include "core/vocational/GmQuestionnaire.h"
#include "core/vocational/Places.h"
#include "core/vocational/Printouts.h"

#ifndef SENVARA_EDITION_DIR
#define SENVARA_EDITION_DIR ""
#endif

namespace senvara {
namespace {

std::string W(std::string_view utf8)
{
    return Utf8ToCp1252(utf8).value_or("?");
}

struct LoadedEdition {
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    std::unique_ptr<StartupTables> tables = MakeStartupTables();
    Session session;
    bool completed = false;
};

// The edition is read once for the whole suite.
class VocationalEdition : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::filesystem::path folder(SENVARA_EDITION_DIR);
        if (folder.empty() || !std::filesystem::exists(folder / "FP2") ||
            !std::filesystem::exists(folder / "puntos3")) {
            return;
        }
        s_edition = std::make_unique<LoadedEdition>();
        const DataFolder files(folder);
        s_edition->completed =
            RunStartup(files, s_edition->session, *s_edition->catalogue, *s_edition->tables, StartupHooks{});
    }
    static void TearDownTestSuite() { s_edition.reset(); }

    void SetUp() override
    {
        if (!s_edition) {
            GTEST_SKIP() << "the Spanish edition is not in " << SENVARA_EDITION_DIR;
        }
        ASSERT_TRUE(s_edition->completed);
    }

    static const Catalogue& catalogue() { return *s_edition->catalogue; }
    static const StartupTables& tables() { return *s_edition->tables; }

    static int titleNumber(std::string_view utf8)
    {
        const std::string name = W(utf8);
        for (int t = 1; t <= catalogue().FpGmLines.count; ++t) {
            if (GmTitleName(catalogue(), t) == name) {
                return t;
            }
        }
        return 0;
    }

    static int communityNumber(std::string_view utf8)
    {
        for (int c = 1; c <= CommunityTotal; ++c) {
            if (CommunityName(catalogue(), c) == W(utf8)) {
                return c;
            }
        }
        return 0;
    }

    // A pixel of a regional map whose region is `value`.
    static std::optional<std::pair<int, int>> pixelOf(MapHitTableSet::Map map, int value)
    {
        for (int x = 1; x <= 281; ++x) {
            for (int y = 1; y <= 220; ++y) {
                if (catalogue().MapHitTables.at(map, x, y) == value) {
                    return std::pair{x, y};
                }
            }
        }
        return std::nullopt;
    }

    static inline std::unique_ptr<LoadedEdition> s_edition;
};

TEST_F(VocationalEdition, ATitleTaughtAcrossSpainHasStarsInSeveralCommunities)
{
    const int smr = titleNumber("Sistemas Microinformáticos y Redes");
    ASSERT_GT(smr, 0);
    const auto config = FpGmFinderConfig(catalogue());
    const auto flags = CommunityHasTitle(catalogue(), config, smr);
    int starred = 0;
    for (int c = 1; c <= CommunityTotal; ++c) {
        if (flags[static_cast<std::size_t>(c)]) {
            ++starred;
            // A community with a star lists the title's centres.
            const RowsResult rows = TitleCentreRows(catalogue(), config, c, smr);
            EXPECT_FALSE(rows.error.has_value()) << c;
            EXPECT_FALSE(rows.rows.empty()) << CommunityName(catalogue(), c);
        }
    }
    EXPECT_GE(starred, 10);
    EXPECT_TRUE(flags[static_cast<std::size_t>(communityNumber("Madrid"))]);
    EXPECT_TRUE(flags[static_cast<std::size_t>(communityNumber("Cataluña"))]);
}

TEST_F(VocationalEdition, StarsSitOnTheirCommunitiesAndClicksThereChooseThem)
{
    CentreFinder finder(catalogue(), FpGmFinderConfig(catalogue()));
    for (int c = 1; c <= CommunityTotal; ++c) {
        const MapPoint star = CommunityStarPoints[static_cast<std::size_t>(c - 1)];
        finder.startByTitle(1);
        SCOPED_TRACE(Cp1252ToUtf8(CommunityName(catalogue(), c)));
        const auto tip = finder.hoverCommunityMap(star.x, star.y);
        ASSERT_TRUE(tip.has_value());
        EXPECT_EQ(tip->region, c);
        EXPECT_EQ(tip->caption, CommunityName(catalogue(), c));
        EXPECT_TRUE(finder.clickCommunityMap().acted);
        EXPECT_EQ(finder.chosenCommunity(), c);
    }
    EXPECT_EQ(communityNumber("Cataluña"), 9);
    EXPECT_EQ(communityNumber("Madrid"), 13);
}

TEST_F(VocationalEdition, TheSixthGroupEndsWithTheOtherFamilies)
{
    const auto groups = GroupRows(tables().fpGm);
    ASSERT_EQ(groups.size(), 9u);
    for (const std::string& name : groups) {
        EXPECT_FALSE(name.empty());
    }
    const FamilyListing sixth = FamiliesOfGroup(catalogue(), tables().fpGm, 6);
    ASSERT_GE(sixth.rows.size(), 3u);
    EXPECT_EQ(sixth.rows[sixth.rows.size() - 2], W("Textil, Confección y Piel"));
    EXPECT_EQ(sixth.rows.back(), W("Vidrio y Cerámica"));
    // Every row opens the family it shows.
    for (std::size_t row = 1; row < sixth.rows.size(); ++row) {
        const int family = sixth.groupRowFamilies[row - 1];
        EXPECT_EQ(std::string(TrimRight(catalogue().FpGmFamilies[static_cast<std::size_t>(family)].view()))
                      .ends_with(sixth.rows[row]),
                  true)
            << sixth.rows[row];
        EXPECT_FALSE(TitlesOfFamily(catalogue(), family).empty());
    }
}

TEST_F(VocationalEdition, EveryTitleHasJobsAndModules)
{
    for (int group = 1; group <= 9; ++group) {
        const FamilyListing listing = FamiliesOfGroup(catalogue(), tables().fpGm, group);
        for (std::size_t row = 1; row < listing.rows.size(); ++row) {
            for (const TitleRow& title : TitlesOfFamily(catalogue(), listing.groupRowFamilies[row - 1])) {
                SCOPED_TRACE(Cp1252ToUtf8(title.name));
                EXPECT_FALSE(IsBlank(TitleDetails(catalogue(), title.title, TitleDetail::JobPosts).lines.front()));
                EXPECT_FALSE(IsBlank(TitleDetails(catalogue(), title.title, TitleDetail::Modules).lines.front()));
            }
        }
    }
    EXPECT_FALSE(GmRequirementLines(catalogue()).empty());
}

TEST_F(VocationalEdition, TheTitleSheetOfAWidelyTaughtTitleAsksForCommunities)
{
    const int smr = titleNumber("Sistemas Microinformáticos y Redes");
    ASSERT_GT(smr, 0);
    const auto config = FpGmFinderConfig(catalogue());
    const TitleSheet all = BuildTitleSheet(catalogue(), config, smr, std::nullopt);
    EXPECT_TRUE(all.needsCommunityChoice);
    const TitleSheet madrid = BuildTitleSheet(catalogue(), config, smr, std::vector<int>{13});
    EXPECT_FALSE(madrid.needsCommunityChoice);
    EXPECT_EQ(madrid.printout.bold.BoldLineCount, 4);
}

TEST_F(VocationalEdition, CataloniaByPlaceGoesThroughItsDistricts)
{
    CentreFinder finder(catalogue(), FpGmFinderConfig(catalogue()));
    finder.startByPlace();
    const MapPoint star = CommunityStarPoints[8];
    ASSERT_TRUE(finder.clickCommunityMapAt(star.x, star.y).acted);
    ASSERT_EQ(finder.view(), FinderView::DistrictMap);

    const auto barcelones = pixelOf(MapHitTableSet::Map::Districts, 37);
    ASSERT_TRUE(barcelones.has_value());
    const auto tip = finder.hoverDistrictMap(barcelones->first, barcelones->second);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->caption, W("Barcelonès"));
    ASSERT_TRUE(finder.clickDistrictMap().acted);
    ASSERT_TRUE(finder.barcelonaShown());
    const auto areas = finder.barcelonaRows();
    ASSERT_GT(areas.size(), 5u);
    EXPECT_EQ(areas[4], "Distritos de Barcelona:");
    EXPECT_FALSE(finder.clickBarcelona(4).acted);
    ASSERT_TRUE(finder.clickBarcelona(5).acted);
    EXPECT_EQ(finder.choicePanel(), areas[5]);
    EXPECT_FALSE(finder.gridRows().empty());

    // Every district with centres gives a grid whose title rows name titles.
    int withCentres = 0;
    for (int district = 1; district <= 41; ++district) {
        if (district == 37) {
            continue;
        }
        const auto pixel = pixelOf(MapHitTableSet::Map::Districts, district);
        ASSERT_TRUE(pixel.has_value()) << district;
        ASSERT_TRUE(finder.clickDistrictMapAt(pixel->first, pixel->second).acted) << district;
        withCentres += finder.gridRows().empty() ? 0 : 1;
        for (std::size_t row = 0; row < finder.gridRows().size(); ++row) {
            const int title = finder.titleAtRow(static_cast<int>(row));
            EXPECT_TRUE(title == 0 || !GmTitleName(catalogue(), title).empty());
        }
    }
    EXPECT_GE(withCentres, 30);
}

TEST_F(VocationalEdition, MadridByPlaceGoesThroughItsZones)
{
    CentreFinder finder(catalogue(), FpGmFinderConfig(catalogue()));
    finder.startByPlace();
    const MapPoint star = CommunityStarPoints[12];
    ASSERT_TRUE(finder.clickCommunityMapAt(star.x, star.y).acted);
    ASSERT_EQ(finder.view(), FinderView::ZoneMap);
    const auto centro = pixelOf(MapHitTableSet::Map::Zones, 1);
    ASSERT_TRUE(centro.has_value());
    const auto tip = finder.hoverZoneMap(centro->first, centro->second);
    ASSERT_TRUE(tip.has_value());
    EXPECT_TRUE(tip->caption.starts_with("Centro")) << tip->caption;
    ASSERT_TRUE(finder.clickZoneMap().acted);
    EXPECT_EQ(finder.choicePanel(), "Madrid");
    EXPECT_FALSE(finder.gridRows().empty());
}

TEST_F(VocationalEdition, EveryPlaceOfAndalusiaHasLocalitiesWithCentres)
{
    CentreFinder finder(catalogue(), FpGmFinderConfig(catalogue()));
    finder.startByPlace();
    const MapPoint star = CommunityStarPoints[0];
    ASSERT_TRUE(finder.clickCommunityMapAt(star.x, star.y).acted);
    ASSERT_EQ(finder.view(), FinderView::PlaceList);
    const std::size_t places = finder.placeListRows().size();
    EXPECT_EQ(places, 10u);
    for (std::size_t place = 0; place < places; ++place) {
        ASSERT_TRUE(finder.clickPlaceList(static_cast<int>(place)).acted);
        SCOPED_TRACE(Cp1252ToUtf8(finder.choicePanel()));
        ASSERT_FALSE(finder.placeListRows().empty());
        const std::size_t last = finder.placeListRows().size() - 1;
        ASSERT_TRUE(finder.clickPlaceList(static_cast<int>(last)).acted);
        EXPECT_FALSE(finder.gridRows().empty());
        EXPECT_LT(finder.gridTopRow(), static_cast<int>(finder.gridRows().size()));
        EXPECT_EQ(finder.back(), FinderBack::Stepped);
    }
}

TEST_F(VocationalEdition, EveryQuestionnaireActivityMarksTitles)
{
    const GmQuestionnaireTables& questionnaire = tables().gmQuestionnaire;
    // Every area (the tenth is code 0) lists activities; all of them together are every activity.
    std::vector<int> allAreas;
    for (int row = 0; row < 10; ++row) {
        const std::vector<int> area = GmChosenAreas({row});
        EXPECT_FALSE(GmActivitiesOfAreas(questionnaire, area).empty()) << "area row " << row;
        allAreas.push_back(area.front());
    }
    const std::vector<GmActivityRow> activities = GmActivitiesOfAreas(questionnaire, allAreas);
    ASSERT_EQ(static_cast<int>(activities.size()), questionnaire.GmActivityLines.count);
    std::vector<std::string> codes;
    for (const GmActivityRow& activity : activities) {
        const GmCodeTitles marked = TitlesOfGmCode(catalogue(), activity.code);
        EXPECT_FALSE(marked.error) << activity.activity << " " << marked.error->message;
        EXPECT_FALSE(marked.titles.empty()) << activity.activity << " " << activity.code;
        codes.push_back(activity.code);
    }
    const GmResultList results = GmResults(catalogue(), codes);
    EXPECT_FALSE(results.error);
    EXPECT_FALSE(results.rows.empty());
}

} // namespace
} // namespace senvara
