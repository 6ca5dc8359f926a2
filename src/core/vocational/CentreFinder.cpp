#include "core/vocational/CentreFinder.h"

#include <algorithm>
#include <utility>

#include "core/text/Text.h"

namespace senvara {

namespace {

constexpr int CommunityMapWidth = 281;
constexpr int CommunityMapHeight = 196;
constexpr int RegionalMapHeight = 220;
constexpr int DistrictCount = 41;
constexpr int ZoneCount = 28;
constexpr int BarcelonaDistrict = 37;
constexpr int FirstBarcelonaArea = 42;
constexpr int InertBarcelonaRow = 4; // the heading among the areas of Barcelona
constexpr int DistrictCommunity = 9; // Cataluña: the district map
constexpr int ZoneCommunity = 13;    // Madrid: the zone map
constexpr int ZoneTooltipWidth = 250;
constexpr int DistrictGroup = 4;
constexpr int ZoneGroup = 2;
constexpr const char* ZonePlaceName = "Madrid";
constexpr int NoCentreLine = 292;          // "Ninguno en esta comunidad"
constexpr int PrintSelectionHeading = 321; // the title sheet's heading while its communities are chosen

bool inMap(int x, int y, int height)
{
    return x > 0 && x <= CommunityMapWidth && y > 0 && y <= height;
}

ReadError rangeError(std::string_view what, int limit)
{
    return ReadError{ReadErrorKind::Range, "",
                     "Error de rango: m\xE1s de " + std::to_string(limit) + " " + std::string(what)};
}

const TitlesByCentre* titlesOfGroup(const FinderConfig& config, int group)
{
    if (group < 1 || group > 4 || config.titlesByCentre == nullptr) {
        return nullptr;
    }
    return &(*config.titlesByCentre)[static_cast<std::size_t>(group - 1)];
}

const TextList* listOfGroup(const FinderConfig& config, int group)
{
    if (group < 1 || group > 4) {
        return nullptr;
    }
    return config.centreLists[static_cast<std::size_t>(group - 1)];
}

} // namespace

// --- Finder ---

CentreFinder::CentreFinder(const Catalogue& catalogue, FinderConfig config)
    : m_catalogue(catalogue), m_config(std::move(config))
{
}

void CentreFinder::startByTitle(int title)
{
    leave();
    m_mode = FinderMode::ByTitle;
    m_view = FinderView::TitleMap;
    m_title = title;
    if (m_config.stars) {
        m_hasTitle = CommunityHasTitle(m_catalogue, m_config, title);
        m_starsRunning = true;
        m_stars.reset();
    }
}

void CentreFinder::startByPlace()
{
    leave();
    m_mode = FinderMode::ByPlace;
    m_view = FinderView::CommunityMap;
    m_gridShown = true;
}

void CentreFinder::leave()
{
    m_mode = FinderMode::None;
    m_view = FinderView::Idle;
    m_community = 0;
    m_district = 0;
    m_zone = 0;
    m_places = {};
    m_districtMapOn = false;
    m_zoneMapOn = false;
    m_barcelonaShown = false;
    m_localityStep = false;
    m_locality = 0;
    m_selectedRow = -1;
    m_placeName.clear();
    m_localities.clear();
    m_listRows.clear();
    m_rows.clear();
    m_topRow = 0;
    m_gridShown = false;
    m_placeShown = false;
    m_artsLines.clear();
    m_hasTitle = {};
    m_starsRunning = false;
    m_printSelecting = false;
    m_chosen.clear();
}

int CentreFinder::communityAt(int x, int y) const
{
    if (m_config.hitTest == CommunityHitTest::Rectangles) {
        return CommunityAtPoint(x + 5, y + 90);
    }
    const int region = m_catalogue.MapHitTables.at(MapHitTableSet::Map::Communities, x, y);
    return region;
}

std::optional<MapTooltip> CentreFinder::hoverCommunityMap(int x, int y)
{
    if (!inMap(x, y, CommunityMapHeight)) {
        return std::nullopt;
    }
    m_currentRegion = communityAt(x, y);
    MapTooltip tip;
    tip.region = m_currentRegion;
    tip.position = {x + m_config.communityTooltipOffset.x, y + m_config.communityTooltipOffset.y};
    tip.width = m_catalogue.MapPanelWidth;
    if (m_currentRegion >= 1 && m_currentRegion <= CommunityTotal) {
        tip.caption = CommunityName(m_catalogue, m_currentRegion);
    }
    return tip;
}

std::optional<MapTooltip> CentreFinder::hoverDistrictMap(int x, int y)
{
    if (!inMap(x, y, RegionalMapHeight)) {
        return std::nullopt;
    }
    m_currentRegion = m_catalogue.MapHitTables.at(MapHitTableSet::Map::Districts, x, y);
    MapTooltip tip;
    tip.region = m_currentRegion;
    tip.position = {x + m_config.regionalTooltipOffset.x, y + m_config.regionalTooltipOffset.y};
    tip.width = m_catalogue.MapPanelWidth;
    if (m_currentRegion >= 1 && m_currentRegion <= DistrictCount) {
        tip.caption = DistrictName(m_catalogue, m_currentRegion);
        tip.handCursor = true;
    }
    return tip;
}

std::optional<MapTooltip> CentreFinder::hoverZoneMap(int x, int y)
{
    if (!inMap(x, y, RegionalMapHeight)) {
        return std::nullopt;
    }
    m_currentRegion = m_catalogue.MapHitTables.at(MapHitTableSet::Map::Zones, x, y);
    MapTooltip tip;
    tip.region = m_currentRegion;
    tip.position = {x + m_config.regionalTooltipOffset.x, y + m_config.regionalTooltipOffset.y};
    tip.width = ZoneTooltipWidth;
    if (m_currentRegion >= 1 && m_currentRegion <= ZoneCount) {
        tip.caption = ZoneCaption(m_catalogue, m_currentRegion);
        tip.handCursor = true;
    }
    return tip;
}

FinderStep CentreFinder::clickCommunityMapAt(int x, int y)
{
    if (!hoverCommunityMap(x, y)) {
        return {};
    }
    return clickCommunityMap();
}

FinderStep CentreFinder::clickDistrictMapAt(int x, int y)
{
    if (!hoverDistrictMap(x, y)) {
        return {};
    }
    return clickDistrictMap();
}

FinderStep CentreFinder::clickZoneMapAt(int x, int y)
{
    if (!hoverZoneMap(x, y)) {
        return {};
    }
    return clickZoneMap();
}

FinderStep CentreFinder::clickCommunityMap()
{
    const bool mapOnShow = m_printSelecting || m_view == FinderView::TitleMap || m_view == FinderView::CommunityMap;
    if (!mapOnShow || m_currentRegion < 1 || m_currentRegion > CommunityTotal) {
        return {};
    }
    m_community = m_currentRegion;
    if (m_printSelecting) {
        if (std::find(m_chosen.begin(), m_chosen.end(), m_community) == m_chosen.end()) {
            m_chosen.push_back(m_community);
            return {true, false, std::nullopt};
        }
        return {};
    }
    m_places = PlacesOfCommunity(m_catalogue, m_community);
    return chooseCommunity();
}

FinderStep CentreFinder::chooseCommunity()
{
    FinderStep step{true, false, std::nullopt};
    if (m_mode == FinderMode::ByTitle) {
        m_artsLines.clear();
        if (m_config.artsList) {
            if (auto lines = m_config.artsList(m_community)) {
                m_artsLines = std::move(*lines);
                m_rows.clear();
                m_gridShown = false;
                return step;
            }
        }
        RowsResult result = TitleCentreRows(m_catalogue, m_config, m_community, m_title);
        m_rows = std::move(result.rows);
        step.error = std::move(result.error);
        if (m_rows.empty() && !step.error) {
            m_rows.push_back({std::string(m_catalogue.Texts.Named(NoCentreLine)), "", 0});
            step.beep = m_config.beepOnEmptyList;
        }
        m_topRow = 0;
        m_gridShown = true;
        return step;
    }

    // By place.
    m_localityStep = false;
    m_barcelonaShown = false;
    m_districtMapOn = m_config.regionalMaps && m_community == DistrictCommunity;
    m_zoneMapOn = m_config.regionalMaps && m_community == ZoneCommunity;
    m_district = 0;
    m_zone = 0;
    m_selectedRow = -1;
    if (m_places.count() == 1) {
        m_placeName = m_places.names.front();
        m_view = FinderView::LocalityList;
        return placeClick(-1);
    }
    m_listRows = m_places.names;
    m_view = m_districtMapOn ? FinderView::DistrictMap : (m_zoneMapOn ? FinderView::ZoneMap : FinderView::PlaceList);
    return step;
}

FinderStep CentreFinder::clickDistrictMap()
{
    if (m_view != FinderView::DistrictMap || m_currentRegion < 1 || m_currentRegion > DistrictCount) {
        return {};
    }
    if (m_currentRegion == BarcelonaDistrict) {
        m_barcelonaShown = true;
        return {true, false, std::nullopt};
    }
    m_district = m_currentRegion;
    return placeClick(-1);
}

FinderStep CentreFinder::clickZoneMap()
{
    if (m_view != FinderView::ZoneMap || m_currentRegion < 1 || m_currentRegion > ZoneCount) {
        return {};
    }
    m_zone = m_currentRegion;
    return placeClick(-1);
}

FinderStep CentreFinder::clickBarcelona(int row)
{
    const int rows = static_cast<int>(BarcelonaRows(m_catalogue).size());
    if (!m_barcelonaShown || row < 0 || row >= rows || row == InertBarcelonaRow) {
        return {};
    }
    m_currentRegion = FirstBarcelonaArea + row;
    m_district = m_currentRegion;
    return placeClick(-1);
}

void CentreFinder::closeBarcelona()
{
    m_barcelonaShown = false;
}

FinderStep CentreFinder::clickPlaceList(int row)
{
    if (!placeListShown() || row < -1 || row >= static_cast<int>(m_listRows.size())) {
        return {};
    }
    m_selectedRow = row;
    return placeClick(row);
}

PlaceCode CentreFinder::codeOfPlace(int place) const
{
    for (const auto& [from, to] : m_config.placeCodeAliases) {
        if (place == from) {
            return PlaceCodeAt(m_catalogue, to);
        }
    }
    return PlaceCodeAt(m_catalogue, place);
}

FinderStep CentreFinder::placeClick(int row)
{
    m_placeShown = true;
    const int k = m_places.count() >= 2 ? row + 1 : 1;
    if (k == 0 && !m_districtMapOn && !m_zoneMapOn) {
        return {true, false, std::nullopt};
    }
    const bool firstCall = !m_localityStep;
    if (firstCall) {
        m_placeCode = codeOfPlace(m_places.placeNumber(k));
        if (m_places.count() >= 2 && row >= 0 && row < static_cast<int>(m_listRows.size())) {
            m_placeName = m_listRows[static_cast<std::size_t>(row)];
        }
    } else {
        m_locality = row + 1;
    }
    const std::string code = m_placeCode.text();
    m_longLocality = std::find(m_config.longLocalityCodes.begin(), m_config.longLocalityCodes.end(), code) !=
                     m_config.longLocalityCodes.end();
    return buildPlace(firstCall);
}

FinderStep CentreFinder::buildPlace(bool firstCall)
{
    FinderStep step{true, false, std::nullopt};
    if (!m_districtMapOn && !m_zoneMapOn && firstCall) {
        // The localities: one row per run of consecutive centres of one locality.
        m_localities.clear();
        const TextList* list = listOfGroup(m_config, m_placeCode.group);
        const TitlesByCentre* block = titlesOfGroup(m_config, m_placeCode.group);
        int candidates = 0;
        for (int i = 1; list != nullptr && block != nullptr && i <= list->count; ++i) {
            const std::string_view line = (*list)[static_cast<std::size_t>(i)].view();
            if (line.empty() || line.front() != m_placeCode.key || block->titles(static_cast<std::size_t>(i)).empty()) {
                continue;
            }
            if (++candidates > MaxFinderCandidates) {
                step.error = rangeError("centros", MaxFinderCandidates);
                break;
            }
            const std::string locality = CentreLocality(line, m_longLocality);
            if (m_localities.empty() || m_localities.back().name != locality) {
                if (static_cast<int>(m_localities.size()) >= m_config.localityCapacity) {
                    step.error = rangeError("localidades", m_config.localityCapacity);
                    break;
                }
                m_localities.push_back({locality, i});
            }
        }
        m_listRows.clear();
        for (const Locality& locality : m_localities) {
            m_listRows.push_back(locality.name);
        }
        m_selectedRow = -1;
        m_locality = 0;
        m_localityStep = true;
        m_view = FinderView::LocalityList;
        m_rows.clear();
        m_topRow = 0;
        m_gridShown = true;
        return step;
    }

    if (m_zoneMapOn) {
        m_placeName = ZonePlaceName;
    }
    RowsResult result = placeRows();
    m_rows = std::move(result.rows);
    m_topRow = result.top;
    step.error = std::move(result.error);
    m_gridShown = true;
    return step;
}

RowsResult CentreFinder::placeRows() const
{
    RowsResult result;
    int group = m_placeCode.group;
    if (m_districtMapOn) {
        group = DistrictGroup;
    } else if (m_zoneMapOn) {
        group = ZoneGroup;
    }
    const TextList* list = listOfGroup(m_config, group);
    const TitlesByCentre* block = titlesOfGroup(m_config, group);
    if (list == nullptr || block == nullptr) {
        return result;
    }

    // The code that the centres' district or zone code must equal.
    std::string areaCode;
    if (m_districtMapOn && m_district >= 1 && m_district <= static_cast<int>(DistrictTable::capacity)) {
        areaCode = m_catalogue.DistrictNames.codes[static_cast<std::size_t>(m_district)].str();
    } else if (m_zoneMapOn && m_zone >= 1 && m_zone <= static_cast<int>(GroupedDistrictTable::zones)) {
        const auto& members = m_catalogue.DistrictNames2.members[static_cast<std::size_t>(m_zone)];
        const int entry = members[1];
        if (members[0] >= 1 && entry >= 1 && entry <= static_cast<int>(GroupedDistrictTable::capacity)) {
            areaCode = m_catalogue.DistrictNames2.codes[static_cast<std::size_t>(entry)].str();
        }
    }
    const bool regional = m_districtMapOn || m_zoneMapOn;
    const auto& areaCodes = m_catalogue.CentreAreaCodes[static_cast<std::size_t>(group - 1)];

    std::vector<int> candidates;
    for (int i = 1; i <= list->count; ++i) {
        const std::string_view line = (*list)[static_cast<std::size_t>(i)].view();
        bool take = false;
        if (regional) {
            take = !areaCode.empty() && areaCodes[static_cast<std::size_t>(i)] == std::string_view(areaCode);
        } else {
            take =
                !line.empty() && line.front() == m_placeCode.key && !block->titles(static_cast<std::size_t>(i)).empty();
        }
        if (take) {
            if (static_cast<int>(candidates.size()) >= MaxFinderCandidates) {
                result.error = rangeError("centros", MaxFinderCandidates);
                return result;
            }
            candidates.push_back(i);
        }
    }

    const int firstOfLocality = !regional && m_locality >= 1 && m_locality <= static_cast<int>(m_localities.size())
                                    ? m_localities[static_cast<std::size_t>(m_locality - 1)].firstCentre
                                    : 0;
    const TextList* titles = m_config.titleLines;
    auto& rows = result.rows;
    auto full = [&rows, &result] {
        if (rows.size() >= static_cast<std::size_t>(MaxFinderRows)) {
            result.error = rangeError("filas", MaxFinderRows);
            return true;
        }
        return false;
    };
    for (const int i : candidates) {
        const std::string_view line = (*list)[static_cast<std::size_t>(i)].view();
        if (i == firstOfLocality) {
            result.top = static_cast<int>(rows.size());
        }
        const std::int32_t stored = block->values[static_cast<std::size_t>(i - 1) * TitlesByCentre::slots];
        if (stored > static_cast<std::int32_t>(TitlesByCentre::maxTitles)) {
            result.error = rangeError("t\xEDtulos en un centro", static_cast<int>(TitlesByCentre::maxTitles));
            return result;
        }
        if (full()) {
            return result;
        }
        const std::size_t centreRow = rows.size();
        rows.push_back({"-" + CentreName(line), CentreTelephone(line), 0});
        for (const std::int32_t t : block->titles(static_cast<std::size_t>(i))) {
            if (full()) {
                return result;
            }
            std::string text;
            if (titles != nullptr && t >= 1 && static_cast<std::size_t>(t) <= TextList::capacity) {
                text = ColumnsFrom((*titles)[static_cast<std::size_t>(t)].view(), m_config.titleTextColumn);
            }
            rows.push_back({text, "", t});
        }
        if (rows.size() == centreRow + 1) {
            rows.pop_back();
        } else {
            if (full()) {
                return result;
            }
            rows.push_back({std::string(60, ' '), "", 0});
        }
    }
    return result;
}

FinderStep CentreFinder::toggleTelephones()
{
    m_showTelephones = !m_showTelephones;
    if (!telephoneButtonShown()) {
        return {};
    }
    return placeClick(m_selectedRow);
}

int CentreFinder::doubleClickGrid(int row)
{
    if (m_mode != FinderMode::ByPlace || !m_gridShown) {
        return 0;
    }
    const int title = titleAtRow(row);
    if (title == 0) {
        return 0;
    }
    leave();
    m_mode = FinderMode::ByTitle;
    return title;
}

void CentreFinder::hideByPlaceViews()
{
    m_view = FinderView::CommunityMap;
    m_localityStep = false;
    m_locality = 0;
    m_districtMapOn = false;
    m_zoneMapOn = false;
    m_barcelonaShown = false;
    m_district = 0;
    m_zone = 0;
    m_selectedRow = -1;
    m_listRows.clear();
    m_rows.clear();
    m_topRow = 0;
    m_gridShown = false;
    m_placeShown = false;
    m_placeName.clear();
}

FinderBack CentreFinder::back()
{
    m_printSelecting = false;
    if (m_localityStep && m_places.count() > 1) {
        m_localityStep = false;
        m_locality = 0;
        m_rows.clear();
        m_topRow = 0;
        m_listRows = m_places.names35;
        m_selectedRow = -1;
        m_view = FinderView::PlaceList;
        (void)placeClick(-1);
        return FinderBack::Stepped;
    }
    m_localityStep = false;
    if (m_mode == FinderMode::ByPlace && m_view != FinderView::CommunityMap) {
        hideByPlaceViews();
        return FinderBack::Stepped;
    }
    leave();
    return FinderBack::Left;
}

void CentreFinder::openPrintSelection()
{
    m_printSelecting = true;
    m_chosen.clear();
}

std::vector<std::string> CentreFinder::printSelectionRows() const
{
    std::vector<std::string> rows;
    for (const int c : m_chosen) {
        rows.emplace_back(TrimRight(Columns(m_catalogue.CommunityList[static_cast<std::size_t>(c)].view(), 3, 62)));
    }
    return rows;
}

void CentreFinder::removeChosenCommunity(int row)
{
    if (row < 0 || row >= static_cast<int>(m_chosen.size())) {
        return;
    }
    m_chosen.erase(m_chosen.begin() + row);
}

std::vector<int> CentreFinder::acceptPrintSelection()
{
    m_printSelecting = false;
    std::vector<int> chosen = std::move(m_chosen);
    m_chosen.clear();
    return chosen;
}

std::optional<Printout> CentreFinder::placePrintout() const
{
    if (m_mode != FinderMode::ByPlace || !m_placeShown) {
        return std::nullopt;
    }
    Printout printout;
    printout.listTitle = std::string(m_catalogue.Texts.Named(289)) + ": " + choicePanel() + " - " +
                         std::string(m_catalogue.Texts.Named(m_config.placePrintoutLine));
    printout.bold.Clear();
    const RowsResult rows = placeRows();
    for (const GridRow& row : rows.rows) {
        printout.add(row.text.substr(0, std::min<std::size_t>(row.text.size(), CentreNameWidth)) + row.telephone);
    }
    return printout;
}

std::string CentreFinder::chosenPlaceName() const
{
    return std::string(TrimRight(m_placeName));
}

std::string CentreFinder::choicePanel() const
{
    if (m_mode != FinderMode::ByPlace) {
        return {};
    }
    if (m_districtMapOn) {
        return m_district > 0 ? DistrictName(m_catalogue, m_district) : std::string();
    }
    return chosenPlaceName();
}

std::string CentreFinder::titlePanel() const
{
    if (m_printSelecting) {
        return std::string(m_catalogue.Texts.Named(PrintSelectionHeading));
    }
    switch (m_mode) {
    case FinderMode::ByTitle:
        return m_community > 0 ? std::string(m_catalogue.Texts.Named(323)) : std::string();
    case FinderMode::ByPlace:
        return m_config.placeInTitlePanel ? choicePanel() : std::string(m_catalogue.Texts.Named(294));
    case FinderMode::None:
        break;
    }
    return {};
}

bool CentreFinder::placeListShown() const
{
    return m_mode == FinderMode::ByPlace && (m_view == FinderView::PlaceList || m_view == FinderView::LocalityList);
}

std::vector<std::string> CentreFinder::barcelonaRows() const
{
    return BarcelonaRows(m_catalogue);
}

std::vector<GridRow> CentreFinder::gridRows() const
{
    std::vector<GridRow> rows = m_rows;
    if (m_mode == FinderMode::ByPlace && !showTelephones()) {
        for (GridRow& row : rows) {
            row.telephone.clear();
        }
    }
    return rows;
}

bool CentreFinder::centresListed() const
{
    if (!m_artsLines.empty()) {
        return true;
    }
    if (!m_gridShown || m_rows.empty()) {
        return false;
    }
    return !(m_rows.size() == 1 && m_rows.front().text == m_catalogue.Texts.Named(NoCentreLine));
}

bool CentreFinder::barcelonaRowIsHeading(int row)
{
    return row == InertBarcelonaRow;
}

int CentreFinder::titleAtRow(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return 0;
    }
    return m_rows[static_cast<std::size_t>(row)].title;
}

bool CentreFinder::printButtonShown() const
{
    return m_mode == FinderMode::ByPlace && m_placeShown;
}

bool CentreFinder::telephoneButtonShown() const
{
    return m_config.telephoneButton && printButtonShown();
}

} // namespace senvara
