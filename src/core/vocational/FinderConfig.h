#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/Geometry.h"

namespace senvara {

// Said wherever the finder's centres are shown or printed: the centres, what
// they teach and their telephones are examples, not the official offer.
inline constexpr std::string_view ExampleCentresNote = "Centros y tel\xE9"
                                                       "fonos de ejemplo: consulta la oferta oficial de tu comunidad.";

struct InitialProgrammeTables;

// How a community map click is turned into a community.
enum class CommunityHitTest {
    Grid,       // the community grid of MapHitTables (FP Grado Medio, FP Grado Superior)
    Rectangles, // CommunityHitRects at (X + 5, Y + 90) (initial programmes)
};

// What distinguishes the centre finder of one screen from the others. The
// tables are borrowed from the Catalogue (or the screen's own tables) and must
// outlive the finder.
struct FinderConfig {
    // The studies the centres teach: the catalogue whose line numbers the
    // titles-by-centre table stores, and the column (1-based) from which a
    // row of the by-place grid shows a study's text.
    const TextList* titleLines = nullptr;
    std::size_t titleTextColumn = 1;
    const std::array<TitlesByCentre, 4>* titlesByCentre = nullptr;
    // The centre list of each group (1..4 at 0..3).
    std::array<const TextList*, 4> centreLists{};

    CommunityHitTest hitTest = CommunityHitTest::Grid;
    // Where the map tooltip goes, relative to the mouse position.
    MapPoint communityTooltipOffset{0, 130};
    MapPoint regionalTooltipOffset{0, 100};

    bool regionalMaps = true;    // the district map for community 9 and the zone map for community 13
    bool stars = true;           // CommunityHasTitle and the pulsing stars when a title is opened
    bool telephoneButton = true; // without it the by-place grid always shows the telephones
    bool beepOnEmptyList = false;
    bool questionnaireSection = true;        // the centre list also feeds the Grado Medio questionnaire printout
    std::string printHeadingClose = "  ***"; // closes "***  " + community name in the title sheet
    bool placeInTitlePanel = false;          // the by-place grid puts the place in PanelSelTit, not line 294
    std::vector<std::string> longLocalityCodes = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};
    // Places (number, number) whose centres are looked up with the code of another place.
    std::vector<std::pair<int, int>> placeCodeAliases;
    int localityCapacity = 1100; // more locality rows than this is a range error
    int placePrintoutLine = 113; // UiTexts line closing the by-place printout's title

    // Arts mode of the higher-studies screen: when set and it gives lines for
    // the community, a community click in by-title mode shows those lines
    // instead of the centres teaching the title.
    std::function<std::optional<std::vector<std::string>>(int community)> artsList;
};

// The three screens' finders.
FinderConfig FpGmFinderConfig(const Catalogue& catalogue);
FinderConfig FpGsFinderConfig(const Catalogue& catalogue);
FinderConfig PcpiFinderConfig(const Catalogue& catalogue, const InitialProgrammeTables& tables);

} // namespace senvara
