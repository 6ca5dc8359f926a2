#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "VocationalFixture.h"
#include "core/vocational/CentreFinder.h"
#include "core/vocational/Places.h"
#include "core/vocational/Printouts.h"

namespace senvara {

void PrintTo(const GridRow& row, std::ostream* os)
{
    *os << "{\"" << row.text << "\", \"" << row.telephone << "\", " << row.title << "}";
}

namespace {

using testing::FixtureCommunityRegions;
using testing::FixtureDistrictRegions;
using testing::FixtureEdition;
using testing::FixtureZoneRegions;
using testing::Pad;
using testing::PointIn;
using testing::W;
using namespace testing::titles;

// Column 0 of a centre row: "-" and the 44-character name field.
std::string CentreRow(std::string_view locality, std::string_view name, bool longLocality = false)
{
    return "-" + Pad(Pad(W(locality), longLocality ? 35 : 17) + W(name), 44);
}

// The same field without the "-", as the by-title list shows it.
std::string CentreName44(std::string_view locality, std::string_view name, bool longLocality = false)
{
    return CentreRow(locality, name, longLocality).substr(1);
}

std::string TitleLine(int title)
{
    return Pad(W(testing::FixtureFp2[static_cast<std::size_t>(title - 1)]), 60);
}

const std::string Blank60(60, ' ');

class VocationalFinder : public ::testing::Test {
protected:
    void SetUp() override
    {
        edition = testing::LoadFixtureEdition();
        ASSERT_TRUE(edition->failures.empty()) << edition->failures.front();
        finder = std::make_unique<CentreFinder>(*edition->catalogue, FpGmFinderConfig(*edition->catalogue));
    }

    void clickCommunity(int community)
    {
        const auto [x, y] = PointIn(FixtureCommunityRegions, community);
        finder->clickCommunityMapAt(x, y);
    }
    FinderStep clickDistrict(int district)
    {
        const auto [x, y] = PointIn(FixtureDistrictRegions, district);
        return finder->clickDistrictMapAt(x, y);
    }

    std::unique_ptr<FixtureEdition> edition;
    std::unique_ptr<CentreFinder> finder;
};

// --- Hit tests ---

struct HoverCase {
    int x;
    int y;
    std::optional<int> region; // nullopt: outside the map, nothing changes
    std::string caption;       // UTF-8
};

class VocationalCommunityHover : public VocationalFinder, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(VocationalCommunityHover, GivesTheRegionUnderTheMouse)
{
    const HoverCase& c = GetParam();
    const auto tip = finder->hoverCommunityMap(c.x, c.y);
    if (!c.region) {
        EXPECT_FALSE(tip.has_value());
        EXPECT_EQ(finder->currentRegion(), 1) << "the start value stays";
        return;
    }
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->region, *c.region);
    EXPECT_EQ(finder->currentRegion(), *c.region);
    EXPECT_EQ(tip->caption, W(c.caption));
    EXPECT_EQ(std::pair(tip->position.x, tip->position.y), std::pair(c.x, c.y + 130));
    EXPECT_EQ(tip->width, 115);
}

INSTANTIATE_TEST_SUITE_P(Grid, VocationalCommunityHover,
                         ::testing::Values(HoverCase{50, 170, 1, "Andalucía"}, HoverCase{230, 50, 9, "Cataluña"},
                                           HoverCase{120, 90, 13, "Madrid"}, HoverCase{100, 40, 0, ""},
                                           HoverCase{3, 3, 25, ""}, HoverCase{1, 1, 25, ""}, HoverCase{281, 196, 0, ""},
                                           HoverCase{0, 50, std::nullopt, ""}, HoverCase{282, 50, std::nullopt, ""},
                                           HoverCase{50, 197, std::nullopt, ""}, HoverCase{50, 0, std::nullopt, ""}));

TEST_F(VocationalFinder, RegionalHoversGiveDistrictNamesAndZoneLines)
{
    struct Case {
        bool zones;
        int x;
        int y;
        std::optional<int> region;
        std::string caption;
        int width;
        bool hand;
    };
    const std::vector<Case> cases = {
        {false, 15, 15, 2, "Alt Empordà", 115, true},
        {false, 105, 105, 37, "Barcelonès", 115, true},
        {false, 200, 200, 0, "", 115, false},
        {false, 15, 220, 0, "", 115, false},
        {false, 15, 221, std::nullopt, "", 0, false},
        {true, 15, 15, 1, "Centro - Sol - Embajadores", 250, true},
        {true, 35, 15, 2, "Arganzuela - Delicias", 250, true},
        {true, 100, 100, 0, "", 250, false},
        {true, 282, 15, std::nullopt, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::W(c.caption) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        const auto tip = c.zones ? finder->hoverZoneMap(c.x, c.y) : finder->hoverDistrictMap(c.x, c.y);
        ASSERT_EQ(tip.has_value(), c.region.has_value());
        if (!tip) {
            continue;
        }
        EXPECT_EQ(tip->region, *c.region);
        EXPECT_EQ(tip->caption, W(c.caption));
        EXPECT_EQ(tip->width, c.width);
        EXPECT_EQ(tip->handCursor, c.hand);
        EXPECT_EQ(std::pair(tip->position.x, tip->position.y), std::pair(c.x, c.y + 100));
    }
}

TEST_F(VocationalFinder, RectanglesHitTestOnTheProgrammeScreen)
{
    CentreFinder pcpi(*edition->catalogue, PcpiFinderConfig(*edition->catalogue, *edition->programmes));
    struct Case {
        int x;
        int y;
        int community;
    };
    // The point (x + 5, y + 90) is tried against the rectangles in order;
    // the left and top - 1 edges belong to a rectangle, the right and bottom do not.
    for (const Case& c : std::vector<Case>{{64, 128, 1},    // (69, 218): Andalucía's corner
                                           {63, 128, 0},    // one left of it
                                           {64, 127, 1},    // top - 1
                                           {64, 126, 0},    // above
                                           {126, 128, 0},   // the right edge (131) is outside
                                           {1, 1, 0},       // the sea
                                           {179, 44, 9}}) { // (184, 134): Cataluña
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(pcpi.communityAt(c.x, c.y), c.community);
        const auto tip = pcpi.hoverCommunityMap(c.x, c.y);
        ASSERT_TRUE(tip.has_value());
        EXPECT_EQ(tip->region, c.community);
        EXPECT_EQ(std::pair(tip->position.x, tip->position.y), std::pair(c.x + 55, c.y + 50));
    }
}

TEST_F(VocationalFinder, MovingOutsideTheMapKeepsTheRegionForTheClick)
{
    finder->startByPlace();
    ASSERT_TRUE(finder->hoverCommunityMap(20, 150));
    EXPECT_FALSE(finder->hoverCommunityMap(300, 150));
    EXPECT_EQ(finder->currentRegion(), 1);
    EXPECT_TRUE(finder->clickCommunityMap().acted);
    EXPECT_EQ(finder->chosenCommunity(), 1);
}

struct SeaCase {
    FinderMode mode;
    int x;
    int y;
};

class VocationalSeaClick : public VocationalFinder, public ::testing::WithParamInterface<SeaCase> {};

TEST_P(VocationalSeaClick, ListsNothing)
{
    const SeaCase& c = GetParam();
    if (c.mode == FinderMode::ByTitle) {
        finder->startByTitle(TitleSmr);
    } else {
        finder->startByPlace();
    }
    const FinderView view = finder->view();
    const FinderStep step = finder->clickCommunityMapAt(c.x, c.y);
    EXPECT_FALSE(step.acted);
    EXPECT_EQ(finder->view(), view);
    EXPECT_EQ(finder->chosenCommunity(), 0);
    EXPECT_TRUE(finder->gridRows().empty());
    EXPECT_TRUE(finder->placeListRows().empty());
}

INSTANTIATE_TEST_SUITE_P(Points, VocationalSeaClick,
                         ::testing::Values(SeaCase{FinderMode::ByTitle, 100, 40}, SeaCase{FinderMode::ByPlace, 100, 40},
                                           SeaCase{FinderMode::ByTitle, 3, 3}, SeaCase{FinderMode::ByPlace, 3, 3}));

// --- Stars ---

TEST_F(VocationalFinder, CommunitiesWithTheTitleGetAStar)
{
    struct Case {
        int title;
        std::vector<int> communities;
    };
    const std::vector<Case> cases = {
        // Castilla-La Mancha through Toledo, the last place of its range;
        // Melilla through its single place.
        {TitleSmr, {1, 2, 3, 7, 9, 13, 16, 19}},
        {TitleCuidados, {1, 3, 9, 13, 18}},
        {TitleGestion, {1, 2, 7, 9}},
        {TitleFarmacia, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        finder->startByTitle(c.title);
        std::vector<int> starred;
        for (int community = 1; community <= CommunityTotal; ++community) {
            if (finder->communityHasTitle()[static_cast<std::size_t>(community)]) {
                starred.push_back(community);
            }
        }
        EXPECT_EQ(starred, c.communities);
        EXPECT_TRUE(finder->starsRunning());
    }
    finder->leave();
    EXPECT_FALSE(finder->starsRunning());
}

// --- By title ---

TEST_F(VocationalFinder, ByTitleListsEveryTimeACentreNamesTheTitle)
{
    finder->startByTitle(TitleSmr);
    clickCommunity(1);
    EXPECT_EQ(finder->view(), FinderView::TitleMap);
    EXPECT_EQ(finder->titlePanel(), "Centros que lo imparten");
    const std::vector<GridRow> expected = {
        {"- " + Pad(W("Almería"), 35) + "       ", "", 0},
        {CentreName44("Almería", "IES Alhadra"), "950000001", 0},
        {CentreName44("Almería", "IES Celia Viñas"), "950000002", 0},
        {CentreName44("Almería", "IES Celia Viñas"), "950000002", 0}, // it lists the title twice
        {Blank60, "", 0},
        {"- " + Pad(W("Cádiz"), 35) + "       ", "", 0},
        {CentreName44("Jerez de la Frontera", "IES Álvar Núñez"), "956000002", 0},
        {Blank60, "", 0},
        {"- " + Pad("Sevilla (ciudad)", 35) + "       ", "", 0},
        {CentreName44("Sevilla-Triana", "IES Sur", true), "954000001", 0},
        {CentreName44("Sevilla-Macarena", "IES Sol", true), "954000003", 0},
        {Blank60, "", 0},
    };
    EXPECT_EQ(finder->gridRows(), expected);
    EXPECT_TRUE(finder->gridShown());
    EXPECT_EQ(finder->gridTopRow(), 0);

    // Another community on the same map replaces the list; one place: no headings.
    clickCommunity(3);
    EXPECT_EQ(finder->gridRows(),
              (std::vector<GridRow>{{CentreName44("Oviedo", "IES Alfonso II"), "985000001", 0},
                                    {CentreName44("Gijón", "IES Calderón de la Barca"), "985000002", 0},
                                    {Blank60, "", 0}}));
}

TEST_F(VocationalFinder, ACommunityWithoutTheTitleGivesTheMessageRow)
{
    struct Case {
        bool programmes;
        int title;
        bool beep;
    };
    for (const Case& c : std::vector<Case>{{false, TitleSmr, false}, {true, ProgrammeOficina, true}}) {
        CentreFinder f(*edition->catalogue, c.programmes ? PcpiFinderConfig(*edition->catalogue, *edition->programmes)
                                                         : FpGmFinderConfig(*edition->catalogue));
        f.startByTitle(c.title);
        // Ceuta: on the grid, or (85, 255) in its rectangle.
        const auto [x, y] = c.programmes ? std::pair{80, 165} : PointIn(FixtureCommunityRegions, 18);
        const FinderStep step = f.clickCommunityMapAt(x, y);
        EXPECT_TRUE(step.acted);
        EXPECT_EQ(f.chosenCommunity(), 18);
        EXPECT_EQ(step.beep, c.beep);
        EXPECT_EQ(f.gridRows(), (std::vector<GridRow>{{W("No hay centros con este título"), "", 0}}));
    }
}

TEST_F(VocationalFinder, QuestionnaireLinesFollowTheCentreList)
{
    finder->startByTitle(TitleSmr);
    clickCommunity(3);
    EXPECT_EQ(
        QuestionnaireCentreLines(*edition->catalogue, W("Sistemas Microinformáticos y Redes"), finder->gridRows()),
        (std::vector<std::string>{W("Título elegido: Sistemas Microinformáticos y Redes"), "", "Centros:", "",
                                  CentreName44("Oviedo", "IES Alfonso II") + "985000001",
                                  CentreName44("Gijón", "IES Calderón de la Barca") + "985000002", Blank60}));
}

// --- By place: places and localities ---

struct LocalityCase {
    int community;
    int placeRow;                        // -1: the community is its own single place
    std::vector<std::string> localities; // UTF-8, before padding
    bool longLocality;
    std::string place; // UTF-8
};

class VocationalLocalities : public VocationalFinder, public ::testing::WithParamInterface<LocalityCase> {};

TEST_P(VocationalLocalities, RunsOfOneLocalityFormOneRow)
{
    const LocalityCase& c = GetParam();
    finder->startByPlace();
    clickCommunity(c.community);
    if (c.placeRow >= 0) {
        ASSERT_EQ(finder->view(), FinderView::PlaceList);
        ASSERT_TRUE(finder->clickPlaceList(c.placeRow).acted);
    }
    EXPECT_EQ(finder->view(), FinderView::LocalityList);
    EXPECT_TRUE(finder->localityStep());
    EXPECT_EQ(finder->longLocalityKey(), c.longLocality);
    std::vector<std::string> expected;
    for (const std::string& locality : c.localities) {
        expected.push_back(Pad(W(locality), c.longLocality ? 35 : 17));
    }
    EXPECT_EQ(finder->placeListRows(), expected);
    EXPECT_EQ(finder->choicePanel(), W(c.place));
    EXPECT_EQ(finder->titlePanel(), "Elija un lugar en el mapa");
    EXPECT_TRUE(finder->gridShown());
    EXPECT_TRUE(finder->gridRows().empty()) << "nothing is listed until a locality is chosen";
    EXPECT_TRUE(finder->printButtonShown());
    EXPECT_TRUE(finder->telephoneButtonShown());
}

INSTANTIATE_TEST_SUITE_P(Places, VocationalLocalities,
                         ::testing::Values(
                             // Two consecutive centres of Almería form one row; the Almería after
                             // El Ejido is a row of its own; a centre without titles is left out.
                             LocalityCase{1, 0, {"Almería", "El Ejido", "Almería"}, false, "Almería"},
                             // A locality longer than 17 characters is cut.
                             LocalityCase{1, 1, {"Cádiz", "Jerez de la Front"}, false, "Cádiz"},
                             // Sevilla (ciudad) is one of the places with 35-character localities.
                             LocalityCase{1, 8, {"Sevilla-Triana", "Sevilla-Macarena"}, true, "Sevilla (ciudad)"},
                             LocalityCase{1, 2, {}, false, "Córdoba"},
                             LocalityCase{2, 2, {"Zaragoza-Delicias"}, true, "Zaragoza (ciudad)"},
                             // A community without place lines is its own place: straight to its localities.
                             LocalityCase{3, -1, {"Oviedo", "Gijón"}, false, "Asturias"},
                             LocalityCase{19, -1, {"Melilla"}, false, "Melilla"}));

TEST_F(VocationalFinder, PlaceListShowsTheCommunitysPlaces)
{
    finder->startByPlace();
    clickCommunity(7);
    EXPECT_EQ(finder->view(), FinderView::PlaceList);
    EXPECT_TRUE(finder->placeListShown());
    EXPECT_TRUE(finder->gridRows().empty());
    EXPECT_EQ(finder->placeListRows(),
              (std::vector<std::string>{Pad("Albacete", 43), Pad("Ciudad Real", 43), Pad("Cuenca", 43),
                                        Pad("Guadalajara", 43), Pad("Toledo", 43)}));
    EXPECT_FALSE(finder->printButtonShown());
    EXPECT_FALSE(finder->clickPlaceList(5).acted) << "past the last place";
    EXPECT_TRUE(finder->clickPlaceList(-1).acted);
    EXPECT_EQ(finder->view(), FinderView::PlaceList) << "nothing selected: the student picks again";
    EXPECT_TRUE(finder->printButtonShown());
}

TEST_F(VocationalFinder, ALocalityFillsTheGridWithThePlaceAndScrollsToIt)
{
    finder->startByPlace();
    clickCommunity(1);
    finder->clickPlaceList(0);                    // Almería
    ASSERT_TRUE(finder->clickPlaceList(1).acted); // El Ejido
    EXPECT_EQ(finder->chosenLocality(), 2);
    const std::vector<GridRow> expected = {
        {CentreRow("Almería", "IES Alhadra"), "", 0},
        {TitleLine(TitleSmr), "", TitleSmr},
        {TitleLine(TitleGestion), "", TitleGestion},
        {Blank60, "", 0},
        {CentreRow("Almería", "IES Celia Viñas"), "", 0},
        {TitleLine(TitleSmr), "", TitleSmr},
        {TitleLine(TitleSmr), "", TitleSmr},
        {Blank60, "", 0},
        {CentreRow("El Ejido", "IES Santa María del Águila"), "", 0},
        {TitleLine(TitleCuidados), "", TitleCuidados},
        {Blank60, "", 0},
        {CentreRow("Almería", "IES Al-Ándalus"), "", 0},
        {TitleLine(TitleGestion), "", TitleGestion},
        {Blank60, "", 0},
    };
    EXPECT_EQ(finder->gridRows(), expected) << "no telephones until the button is pressed";
    EXPECT_EQ(finder->gridTopRow(), 8);
    EXPECT_EQ(finder->titleAtRow(5), TitleSmr);
    EXPECT_EQ(finder->titleAtRow(8), 0);
    EXPECT_EQ(finder->titleAtRow(14), 0);

    // The telephone button rebuilds the grid: same rows with telephones, same top row.
    ASSERT_TRUE(finder->toggleTelephones().acted);
    EXPECT_TRUE(finder->showTelephones());
    EXPECT_TRUE(finder->localityStep());
    EXPECT_EQ(finder->gridTopRow(), 8);
    ASSERT_EQ(finder->gridRows().size(), expected.size());
    EXPECT_EQ(finder->gridRows()[8].telephone, "950000003");
    EXPECT_EQ(finder->gridRows()[9].telephone, "");

    // The other run of Almería.
    finder->clickPlaceList(2);
    EXPECT_EQ(finder->gridTopRow(), 11);
    ASSERT_TRUE(finder->toggleTelephones().acted);
    EXPECT_EQ(finder->gridTopRow(), 11);
    EXPECT_EQ(finder->gridRows()[8].telephone, "");
}

TEST_F(VocationalFinder, ThePlacePrintoutHoldsTheGridsRows)
{
    finder->startByPlace();
    clickCommunity(3); // Asturias
    finder->clickPlaceList(1);
    const auto printout = finder->placePrintout();
    ASSERT_TRUE(printout.has_value());
    EXPECT_EQ(printout->listTitle, "Centros de: Asturias - Grado Medio");
    EXPECT_EQ(printout->lines,
              (std::vector<std::string>{
                  CentreRow("Oviedo", "IES Alfonso II").substr(0, 44) + "985000001", TitleLine(TitleSmr).substr(0, 44),
                  std::string(44, ' '), CentreRow("Gijón", "IES Calderón de la Barca").substr(0, 44) + "985000002",
                  TitleLine(TitleSmr).substr(0, 44), TitleLine(TitleCuidados).substr(0, 44), std::string(44, ' ')}));
    EXPECT_EQ(printout->bold.BoldLineCount, 0);

    CentreFinder idle(*edition->catalogue, FpGmFinderConfig(*edition->catalogue));
    EXPECT_FALSE(idle.placePrintout().has_value());
}

TEST_F(VocationalFinder, ADoubleClickOnATitleRowOpensIt)
{
    finder->startByPlace();
    clickCommunity(3);
    finder->clickPlaceList(0);
    EXPECT_EQ(finder->doubleClickGrid(0), 0) << "a centre row";
    EXPECT_EQ(finder->doubleClickGrid(2), 0) << "a blank row";
    EXPECT_EQ(finder->mode(), FinderMode::ByPlace);
    EXPECT_EQ(finder->doubleClickGrid(5), TitleCuidados);
    EXPECT_EQ(finder->mode(), FinderMode::ByTitle);
    EXPECT_EQ(finder->view(), FinderView::Idle);
    EXPECT_FALSE(finder->localityStep());
    EXPECT_FALSE(finder->gridShown());
    finder->startByTitle(TitleCuidados);
    EXPECT_EQ(finder->view(), FinderView::TitleMap);
}

// --- Regional maps ---

TEST_F(VocationalFinder, CataloniaOpensTheDistrictMap)
{
    finder->startByPlace();
    clickCommunity(9);
    EXPECT_EQ(finder->view(), FinderView::DistrictMap);
    EXPECT_TRUE(finder->districtMapOn());
    EXPECT_FALSE(finder->placeListShown());

    // A centre without titles is withdrawn; only the district's code counts.
    ASSERT_TRUE(clickDistrict(2).acted);
    EXPECT_EQ(finder->chosenDistrict(), 2);
    EXPECT_EQ(finder->choicePanel(), W("Alt Empordà"));
    EXPECT_FALSE(finder->localityStep());
    EXPECT_EQ(finder->gridRows(), (std::vector<GridRow>{{CentreRow("Figueres", "IES Ramon Muntaner"), "", 0},
                                                        {TitleLine(TitleCuidados), "", TitleCuidados},
                                                        {Blank60, "", 0}}));
    EXPECT_EQ(finder->gridTopRow(), 0);

    const auto printout = finder->placePrintout();
    ASSERT_TRUE(printout.has_value());
    EXPECT_EQ(printout->listTitle, W("Centros de: Alt Empordà - Grado Medio"));

    ASSERT_TRUE(clickDistrict(40).acted); // Vallès Occidental
    EXPECT_EQ(finder->gridRows().front().text, CentreRow("Sabadell", "IES Nord", true));

    // The telephone button rebuilds the district's grid.
    ASSERT_TRUE(finder->toggleTelephones().acted);
    EXPECT_EQ(finder->gridRows().front().telephone, "937000001");
}

TEST_F(VocationalFinder, BarcelonesOpensTheListOfBarcelonaAreas)
{
    finder->startByPlace();
    clickCommunity(9);
    ASSERT_TRUE(clickDistrict(37).acted);
    EXPECT_TRUE(finder->barcelonaShown());
    EXPECT_EQ(finder->chosenDistrict(), 0);
    EXPECT_TRUE(finder->gridRows().empty());
    EXPECT_EQ(finder->barcelonaRows(),
              (std::vector<std::string>{"Badalona", "L'Hospitalet de Llobregat", W("Sant Adrià de Besòs"),
                                        "Santa Coloma de Gramenet",
                                        "Distritos de Barcelona:", "Barcelona: Ciutat Vella", "Barcelona: Eixample"}));

    struct Case {
        int row;
        bool acts;
        int district;
        std::string first; // column 0 of the first grid row
    };
    const std::vector<Case> cases = {
        {0, true, 42, CentreRow("Badalona", "IES Ebro", true)},
        {4, false, 42, CentreRow("Badalona", "IES Ebro", true)}, // the fifth row does nothing
        {5, true, 47, CentreRow("Barcelona-Ciutat Vella", "IES Tajo", true)},
        {6, true, 48, CentreRow("Barcelona-Eixample", "IES Mar", true)},
        {7, false, 48, CentreRow("Barcelona-Eixample", "IES Mar", true)},
        {-1, false, 48, CentreRow("Barcelona-Eixample", "IES Mar", true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(finder->clickBarcelona(c.row).acted, c.acts);
        EXPECT_EQ(finder->chosenDistrict(), c.district);
        ASSERT_FALSE(finder->gridRows().empty());
        EXPECT_EQ(finder->gridRows().front().text, c.first);
    }
    EXPECT_EQ(finder->choicePanel(), "Barcelona: Eixample");
    finder->closeBarcelona();
    EXPECT_FALSE(finder->barcelonaShown());
    EXPECT_FALSE(finder->clickBarcelona(0).acted) << "the list is closed";
}

TEST_F(VocationalFinder, MadridOpensTheZoneMap)
{
    finder->startByPlace();
    clickCommunity(13);
    EXPECT_EQ(finder->view(), FinderView::ZoneMap);
    EXPECT_TRUE(finder->zoneMapOn());
    const auto [x, y] = PointIn(FixtureZoneRegions, 1);
    ASSERT_TRUE(finder->clickZoneMapAt(x, y).acted);
    EXPECT_EQ(finder->chosenZone(), 1);
    EXPECT_EQ(finder->choicePanel(), "Madrid");
    EXPECT_EQ(finder->gridRows(), (std::vector<GridRow>{{CentreRow("Madrid-Centro", "IES Fray Luis de León"), "", 0},
                                                        {TitleLine(TitleSmr), "", TitleSmr},
                                                        {Blank60, "", 0},
                                                        {CentreRow("Madrid-Centro", "CIFP Atlántico"), "", 0},
                                                        {TitleLine(TitleCuidados), "", TitleCuidados},
                                                        {Blank60, "", 0}}));
    EXPECT_FALSE(finder->clickZoneMapAt(100, 100).acted) << "outside every zone";
    EXPECT_EQ(finder->chosenZone(), 1);
    const auto [x2, y2] = PointIn(FixtureZoneRegions, 2);
    ASSERT_TRUE(finder->clickZoneMapAt(x2, y2).acted);
    EXPECT_EQ(finder->gridRows().front().text, CentreRow("Madrid-Arganzuela", "IES El Greco"));
}

// --- Back ---

using Step = std::function<void(CentreFinder&)>;

struct BackCase {
    std::string name;
    std::vector<Step> steps;
    // After each back: the view, and whether the finder is left.
    std::vector<std::pair<FinderView, FinderBack>> backs;
};

class VocationalBackOrder : public VocationalFinder, public ::testing::WithParamInterface<BackCase> {};

TEST_P(VocationalBackOrder, WalksBackOneStepAtATime)
{
    const BackCase& c = GetParam();
    for (const Step& step : c.steps) {
        step(*finder);
    }
    for (std::size_t i = 0; i < c.backs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(finder->back(), c.backs[i].second);
        EXPECT_EQ(finder->view(), c.backs[i].first);
    }
    EXPECT_EQ(finder->mode(), FinderMode::None);
}

Step ByPlace()
{
    return [](CentreFinder& f) { f.startByPlace(); };
}
Step ByTitle(int title)
{
    return [title](CentreFinder& f) { f.startByTitle(title); };
}
Step Community(int community)
{
    return [community](CentreFinder& f) {
        const auto [x, y] = PointIn(FixtureCommunityRegions, community);
        f.clickCommunityMapAt(x, y);
    };
}
Step Row(int row)
{
    return [row](CentreFinder& f) { f.clickPlaceList(row); };
}
Step District(int district)
{
    return [district](CentreFinder& f) {
        const auto [x, y] = PointIn(FixtureDistrictRegions, district);
        f.clickDistrictMapAt(x, y);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Paths, VocationalBackOrder,
    ::testing::Values(BackCase{"CommunityMap", {ByPlace()}, {{FinderView::Idle, FinderBack::Left}}},
                      BackCase{"Places",
                               {ByPlace(), Community(1)},
                               {{FinderView::CommunityMap, FinderBack::Stepped}, {FinderView::Idle, FinderBack::Left}}},
                      // The locality step of a community with several places goes back to its places.
                      BackCase{"Localities",
                               {ByPlace(), Community(1), Row(0), Row(1)},
                               {{FinderView::PlaceList, FinderBack::Stepped},
                                {FinderView::CommunityMap, FinderBack::Stepped},
                                {FinderView::Idle, FinderBack::Left}}},
                      // With a single place the locality step simply ends.
                      BackCase{"SinglePlace",
                               {ByPlace(), Community(3), Row(0)},
                               {{FinderView::CommunityMap, FinderBack::Stepped}, {FinderView::Idle, FinderBack::Left}}},
                      BackCase{"District",
                               {ByPlace(), Community(9), District(2)},
                               {{FinderView::CommunityMap, FinderBack::Stepped}, {FinderView::Idle, FinderBack::Left}}},
                      BackCase{"ByTitle", {ByTitle(TitleSmr), Community(1)}, {{FinderView::Idle, FinderBack::Left}}}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return info.param.name; });

TEST_F(VocationalFinder, BackToThePlacesListsTheShortNamesAndForgetsTheGrid)
{
    finder->startByPlace();
    clickCommunity(1);
    finder->clickPlaceList(7); // Málaga (resto de la provincia)
    finder->back();
    EXPECT_FALSE(finder->localityStep());
    EXPECT_TRUE(finder->gridRows().empty());
    ASSERT_EQ(finder->placeListRows().size(), 10u);
    EXPECT_EQ(finder->placeListRows()[7], W("Málaga (resto de la provincia)") + std::string(5, ' '));
    // A place chosen anew starts the locality step again.
    ASSERT_TRUE(finder->clickPlaceList(0).acted);
    EXPECT_TRUE(finder->localityStep());
    EXPECT_EQ(finder->choicePanel(), W("Almería"));
}

// --- The initial-programme screen's finder ---

TEST_F(VocationalFinder, TheProgrammeScreenUsesItsOwnListAndPlaceAlias)
{
    CentreFinder pcpi(*edition->catalogue, PcpiFinderConfig(*edition->catalogue, *edition->programmes));
    pcpi.startByPlace();
    EXPECT_FALSE(pcpi.starsRunning());
    ASSERT_TRUE(pcpi.clickCommunityMapAt(179, 44).acted); // Cataluña: no district map here
    EXPECT_EQ(pcpi.view(), FinderView::PlaceList);
    EXPECT_FALSE(pcpi.districtMapOn());
    // Place 35 takes the code of place 34 ("45"): the city's lines, whose key "A" became "5".
    ASSERT_TRUE(pcpi.clickPlaceList(1).acted);
    EXPECT_TRUE(pcpi.longLocalityKey());
    EXPECT_EQ(pcpi.placeListRows(), (std::vector<std::string>{Pad("Barcelona-Eixample", 35), Pad("Badalona", 35)}));
    ASSERT_TRUE(pcpi.clickPlaceList(0).acted);
    // Programmes show their text from column 2; telephones are always there.
    EXPECT_EQ(pcpi.gridRows(), (std::vector<GridRow>{{CentreRow("Barcelona-Eixample", "IES Mar", true), "933000002", 0},
                                                     {Pad("Auxiliar de oficina", 59), "", ProgrammeOficina},
                                                     {Blank60, "", 0},
                                                     {CentreRow("Badalona", "IES Ebro", true), "933000003", 0},
                                                     {Pad("Auxiliar de oficina", 59), "", ProgrammeOficina},
                                                     {Blank60, "", 0}}));
    EXPECT_FALSE(pcpi.telephoneButtonShown());
    const auto printout = pcpi.placePrintout();
    ASSERT_TRUE(printout.has_value());
    EXPECT_EQ(printout->listTitle, W("Centros de: Barcelona (resto de la provincia) - Iniciación Profesional"));

    // By title, Madrid's places are looked up in the screen's own "LU2",
    // whose periphery keeps its key "H" and whose zone column is blanked.
    pcpi.startByTitle(ProgrammeOficina);
    ASSERT_TRUE(pcpi.clickCommunityMapAt(108, 85).acted); // (113, 175): Madrid's rectangle
    EXPECT_EQ(pcpi.chosenCommunity(), 13);
    EXPECT_EQ(pcpi.gridRows(),
              (std::vector<GridRow>{{"- " + Pad("Madrid (ciudad)", 35) + "       ", "", 0},
                                    {CentreName44("Madrid-Centro", "IES Fray Luis de León"), "914000001", 0},
                                    {CentreName44("Madrid-Arganzuela", "IES El Greco"), "914000003", 0},
                                    {Blank60, "", 0},
                                    {"- " + Pad("Madrid (ciudad): periferia", 35) + "       ", "", 0},
                                    {CentreName44("Madrid-Villaverde", "IES Juan de la Cierva"), "917000001", 0},
                                    {Blank60, "", 0}}));

    // The Grado Medio finder reads the shared list, where the periphery's
    // "H" became "8": its centre is listed under the city.
    CentreFinder gm(*edition->catalogue, FpGmFinderConfig(*edition->catalogue));
    gm.startByTitle(TitleCuidados);
    const auto [mx, my] = PointIn(FixtureCommunityRegions, 13);
    ASSERT_TRUE(gm.clickCommunityMapAt(mx, my).acted);
    EXPECT_EQ(gm.gridRows(),
              (std::vector<GridRow>{{"- " + Pad("Madrid (ciudad)", 35) + "       ", "", 0},
                                    {CentreName44("Madrid-Centro", "CIFP Atlántico"), "914000002", 0},
                                    {CentreName44("Madrid-Villaverde", "IES Juan de la Cierva"), "917000001", 0},
                                    {Blank60, "", 0}}));
}

// --- Data errors ---

TEST_F(VocationalFinder, OverlongListsAreRangeErrors)
{
    Catalogue& c = *edition->catalogue;
    // A centre of Almería naming 26 titles.
    auto& block = c.GmTitlesByCentre[2].values;
    block[0] = 26;
    finder->startByTitle(TitleSmr);
    clickCommunity(1);
    FinderStep step = finder->clickCommunityMap();
    ASSERT_TRUE(step.error.has_value());
    EXPECT_EQ(step.error->kind, ReadErrorKind::Range);

    // Sixty centres of Almería with 25 titles each: more than 1500 grid rows.
    TextList& lu3 = c.CentreLists[2];
    for (int i = 1; i <= 60; ++i) {
        lu3[static_cast<std::size_t>(i)] = lu3[1];
        const std::size_t base = static_cast<std::size_t>(i - 1) * TitlesByCentre::slots;
        block[base] = 25;
        for (std::size_t t = 1; t <= 25; ++t) {
            block[base + t] = TitleSmr;
        }
    }
    lu3.count = 60;
    finder->startByPlace();
    clickCommunity(1);
    finder->clickPlaceList(0);
    step = finder->clickPlaceList(0);
    ASSERT_TRUE(step.error.has_value());
    EXPECT_EQ(step.error->kind, ReadErrorKind::Range);
    EXPECT_EQ(finder->gridRows().size(), static_cast<std::size_t>(MaxFinderRows));
    // By title the same centres give 60 x 25 rows and the heading: over the limit too.
    finder->startByTitle(TitleSmr);
    clickCommunity(1);
    step = finder->clickCommunityMap();
    ASSERT_TRUE(step.error.has_value());
}

// --- Arts mode ---

TEST_F(VocationalFinder, ArtsModeReplacesTheCentreList)
{
    TextList arts;
    arts[1] = "Escuelas de arte";
    arts[2] = "f1";
    for (int s = 0; s < 18; ++s) {
        arts[static_cast<std::size_t>(3 + s)] = "  Estudio " + std::to_string(s);
    }
    auto centre = [](std::string community, std::string name, std::string studies) {
        return community + Pad(W(name), 22) + "950000000" + std::string(7, ' ') + studies;
    };
    arts[21] = centre("01", "EA Almería", "0017xx");
    arts[22] = centre("13", "EA La Palma", "05");
    arts[23] = centre("19", "EA Melilla", "18");
    arts[24] = "fin";
    arts.count = 24;
    const ArtsList list{&arts, arts.count};

    EXPECT_EQ(ArtsCentreLines(list, 1), (std::vector<std::string>{W("-   EA Almería  -  Tel. 950000000"), "Estudio 0",
                                                                  "Estudio 17", "-   EA Melilla  -  Tel. 950000000"}));
    EXPECT_EQ(ArtsCentreLines(list, 18), ArtsCentreLines(list, 1)) << "Ceuta and Melilla count as community 1";
    EXPECT_EQ(ArtsPrintLines(*edition->catalogue, list),
              (std::vector<std::string>{W("- Andalucía"), W("  EA Almería  -  Tel. 950000000"), "Estudio 0",
                                        "Estudio 17", "- Madrid", "  EA La Palma  -  Tel. 950000000", "Estudio 5",
                                        "- Melilla", "  EA Melilla  -  Tel. 950000000"}));

    FinderConfig config = FpGsFinderConfig(*edition->catalogue);
    bool artsMode = true;
    config.artsList = [&](int community) -> std::optional<std::vector<std::string>> {
        if (!artsMode) {
            return std::nullopt;
        }
        return ArtsCentreLines(list, community);
    };
    CentreFinder gs(*edition->catalogue, config);
    gs.startByTitle(1);
    const auto [x, y] = PointIn(FixtureCommunityRegions, 13);
    ASSERT_TRUE(gs.clickCommunityMapAt(x, y).acted);
    EXPECT_EQ(gs.artsLines(), (std::vector<std::string>{"-   EA La Palma  -  Tel. 950000000", "Estudio 5"}));
    EXPECT_FALSE(gs.gridShown());
    artsMode = false;
    ASSERT_TRUE(gs.clickCommunityMap().acted);
    EXPECT_TRUE(gs.artsLines().empty());
    EXPECT_TRUE(gs.gridShown());
}

} // namespace
} // namespace senvara
