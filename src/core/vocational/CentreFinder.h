#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/ReadStatus.h"
#include "core/scene/Furniture.h"
#include "core/vocational/FinderConfig.h"
#include "core/vocational/Places.h"
#include "core/vocational/Printouts.h"

namespace senvara {

enum class FinderMode { None, ByTitle, ByPlace };

// What the finder has on show. The grid (`reja`) may be on show as well; see
// CentreFinder::gridShown.
enum class FinderView {
    Idle,         // nothing: the screen's own page
    TitleMap,     // by title: the community map with the stars, and the centres of a clicked community
    CommunityMap, // by place: the community map
    PlaceList,    // by place: the places of the chosen community in `ListSelLugFP`
    LocalityList, // by place: the localities of the chosen place (LocalityStep), and the grid
    DistrictMap,  // by place, community 9: `mapac` (with `listBarcelona` when district 37 was clicked)
    ZoneMap,      // by place, community 13: `mapam`
};

// The map tooltip `PanelMapa` after a mouse move over a map.
struct MapTooltip {
    int region = 0;      // CurrentRegion
    std::string caption; // empty when the mouse is over no region
    MapPoint position;   // where the panel goes, in map coordinates
    int width = 115;
    bool handCursor = false;
};

// What an operation did, for the screen.
struct FinderStep {
    bool acted = false;             // the finder changed what it shows
    bool beep = false;              // the system beep (empty by-title list on the programme screen)
    std::optional<ReadError> error; // a range error stopped the operation
};

// The back button's outcome.
enum class FinderBack {
    Stepped, // the finder went back one step and still shows something
    Left,    // the finder was at its first step and is now idle: the screen goes back itself
};

// The centre finder by map, one per screen. Its operations are the student's
// steps (mouse moves and clicks on the maps, the place list, the grid and the
// buttons); after each the screen shows what the accessors give.
class CentreFinder {
public:
    CentreFinder(const Catalogue& catalogue, FinderConfig config);

    [[nodiscard]] const FinderConfig& config() const { return m_config; }
    [[nodiscard]] FinderMode mode() const { return m_mode; }
    [[nodiscard]] FinderView view() const { return m_view; }

    // --- Starting and leaving ---

    // A title has been opened: the community map with its stars.
    void startByTitle(int title);
    // `botLug2`: the community map for choosing a place; the grid is emptied.
    void startByPlace();
    // Hides everything, stops the stars; the telephone toggle is kept.
    void leave();

    // --- Maps (x, y in map pixels) ---

    // Mouse moves: nullopt (nothing changes) outside the map; otherwise
    // CurrentRegion becomes the region under the mouse and the tooltip is given.
    std::optional<MapTooltip> hoverCommunityMap(int x, int y);
    std::optional<MapTooltip> hoverDistrictMap(int x, int y);
    std::optional<MapTooltip> hoverZoneMap(int x, int y);
    // The community under a point, as the configured hit test gives it (0 = none, the sea).
    [[nodiscard]] int communityAt(int x, int y) const;

    // Clicks act on CurrentRegion, the region of the last mouse move.
    FinderStep clickCommunityMap();
    FinderStep clickDistrictMap();
    FinderStep clickZoneMap();
    // Mouse move then click at the same point.
    FinderStep clickCommunityMapAt(int x, int y);
    FinderStep clickDistrictMapAt(int x, int y);
    FinderStep clickZoneMapAt(int x, int y);

    // `listBarcelona` row (0-based): area 42 + row; the fifth row does nothing.
    FinderStep clickBarcelona(int row);
    // `BotCerrar`: closes `listBarcelona`.
    void closeBarcelona();

    // --- Place list, grid, telephones ---

    // A click on `ListSelLugFP` row (0-based; -1 when nothing is selected):
    // a place, or a locality in the locality step.
    FinderStep clickPlaceList(int row);
    // `BotTelefono`: flips the telephone column and runs the place click again.
    FinderStep toggleTelephones();
    // A double click on a grid row in by-place mode: the title behind it (0 for
    // a centre, blank or heading row: nothing happens). Otherwise the locality
    // step ends, the finder becomes idle in by-title mode and the screen opens
    // the title (then startByTitle).
    int doubleClickGrid(int row);

    // `BotRetrocederFP`.
    FinderBack back();

    // --- Print selection (`PanelImp`) ---

    // Opened when the title sheet of every community is too long: the map
    // clicks now choose communities.
    void openPrintSelection();
    [[nodiscard]] bool printSelecting() const { return m_printSelecting; }
    // The chosen communities in the order chosen, and their `ListImp` rows.
    [[nodiscard]] const std::vector<int>& chosenCommunities() const { return m_chosen; }
    [[nodiscard]] std::vector<std::string> printSelectionRows() const;
    // A click on `ListImp` row (0-based): the community is no longer chosen.
    void removeChosenCommunity(int row);
    // `BotAceptar`: ends the selection; the communities to print, in order.
    std::vector<int> acceptPrintSelection();

    // --- Printouts ---

    // The by-place printout of the place on show (the same rows as the grid).
    [[nodiscard]] std::optional<Printout> placePrintout() const;

    // --- State ---

    [[nodiscard]] int currentRegion() const { return m_currentRegion; }
    [[nodiscard]] int selectedTitle() const { return m_title; }
    [[nodiscard]] int chosenCommunity() const { return m_community; }
    [[nodiscard]] int chosenDistrict() const { return m_district; }
    [[nodiscard]] int chosenZone() const { return m_zone; }
    [[nodiscard]] int chosenLocality() const { return m_locality; }
    [[nodiscard]] bool localityStep() const { return m_localityStep; }
    [[nodiscard]] bool longLocalityKey() const { return m_longLocality; }
    [[nodiscard]] bool districtMapOn() const { return m_districtMapOn; }
    [[nodiscard]] bool zoneMapOn() const { return m_zoneMapOn; }
    [[nodiscard]] bool barcelonaShown() const { return m_barcelonaShown; }
    [[nodiscard]] bool showTelephones() const { return m_showTelephones || !m_config.telephoneButton; }
    [[nodiscard]] const CommunityPlaces& places() const { return m_places; }
    // ChosenPlaceName without trailing blanks.
    [[nodiscard]] std::string chosenPlaceName() const;

    // What `PanelCarSel` shows in by-place mode (the place, the district, "Madrid").
    [[nodiscard]] std::string choicePanel() const;
    // What `PanelSelTit` shows: line 321 while the communities of a title
    // sheet are being chosen; else line 323 by title once a community is
    // chosen, line 294 (or the place) by place.
    [[nodiscard]] std::string titlePanel() const;

    [[nodiscard]] const std::array<bool, CommunityTotal + 1>& communityHasTitle() const { return m_hasTitle; }
    [[nodiscard]] bool starsRunning() const { return m_starsRunning; }
    PulsingStars& stars() { return m_stars; }

    // The rows `ListSelLugFP` shows (places, or localities in the locality step).
    [[nodiscard]] const std::vector<std::string>& placeListRows() const { return m_listRows; }
    [[nodiscard]] bool placeListShown() const;
    [[nodiscard]] std::vector<std::string> barcelonaRows() const;
    // The row of `listBarcelona` (0-based) that heads Barcelona's own
    // districts: a click on it does nothing.
    [[nodiscard]] static bool barcelonaRowIsHeading(int row);

    // The grid `reja`: its rows (the telephone column filled only when shown),
    // its top row, and whether it is on show.
    [[nodiscard]] std::vector<GridRow> gridRows() const;
    [[nodiscard]] int gridTopRow() const { return m_topRow; }
    [[nodiscard]] bool gridShown() const { return m_gridShown; }
    // The grid, or the arts lines, list centres (not only "Ninguno en esta
    // comunidad", nor an empty grid): the screen says they are examples.
    [[nodiscard]] bool centresListed() const;
    // RowTitles at a grid row (0 outside).
    [[nodiscard]] int titleAtRow(int row) const;
    // The arts lines that replace the grid in arts mode (`ListSel`).
    [[nodiscard]] const std::vector<std::string>& artsLines() const { return m_artsLines; }

    [[nodiscard]] bool printButtonShown() const;
    [[nodiscard]] bool telephoneButtonShown() const;

private:
    FinderStep chooseCommunity();
    FinderStep placeClick(int row);
    FinderStep buildPlace(bool firstCall);
    RowsResult placeRows() const;
    void hideByPlaceViews();
    PlaceCode codeOfPlace(int place) const;

    const Catalogue& m_catalogue;
    FinderConfig m_config;

    FinderMode m_mode = FinderMode::None;
    FinderView m_view = FinderView::Idle;
    int m_currentRegion = 1;
    int m_title = 0;
    int m_community = 0;
    int m_district = 0;
    int m_zone = 0;
    CommunityPlaces m_places;
    bool m_districtMapOn = false;
    bool m_zoneMapOn = false;
    bool m_barcelonaShown = false;

    bool m_localityStep = false;
    int m_locality = 0;
    int m_selectedRow = -1;
    bool m_longLocality = false;
    PlaceCode m_placeCode;
    std::string m_placeName;
    struct Locality {
        std::string name;
        int firstCentre = 0; // centre line of the run's first centre
    };
    std::vector<Locality> m_localities;

    bool m_showTelephones = false;
    std::vector<std::string> m_listRows;
    std::vector<GridRow> m_rows;
    int m_topRow = 0;
    bool m_gridShown = false;
    bool m_placeShown = false; // a place's grid was built (print and telephone buttons)
    std::vector<std::string> m_artsLines;

    std::array<bool, CommunityTotal + 1> m_hasTitle{};
    bool m_starsRunning = false;
    PulsingStars m_stars;

    bool m_printSelecting = false;
    std::vector<int> m_chosen;
};

} // namespace senvara
