#include "core/vocational/Places.h"

#include <algorithm>

#include "core/text/Text.h"
#include "core/vocational/Printouts.h"

namespace senvara {

namespace {

std::string padded(std::string_view text, std::size_t width)
{
    std::string result(text.substr(0, std::min(text.size(), width)));
    result.resize(width, ' ');
    return result;
}

bool isCommunity(int community)
{
    return community >= 1 && community <= CommunityTotal;
}

std::string_view communityLine(const Catalogue& catalogue, int community)
{
    if (!isCommunity(community) || community > catalogue.CommunityList.count) {
        return {};
    }
    return catalogue.CommunityList[static_cast<std::size_t>(community)].view();
}

const TextList* listOfGroup(const FinderConfig& config, int group)
{
    if (group < 1 || group > 4) {
        return nullptr;
    }
    return config.centreLists[static_cast<std::size_t>(group - 1)];
}

const TitlesByCentre* titlesOfGroup(const FinderConfig& config, int group)
{
    if (group < 1 || group > 4 || config.titlesByCentre == nullptr) {
        return nullptr;
    }
    return &(*config.titlesByCentre)[static_cast<std::size_t>(group - 1)];
}

// The title count of a centre as stored, before any clamping.
std::int32_t storedCount(const TitlesByCentre& block, int centre)
{
    if (centre < 1 || static_cast<std::size_t>(centre) > TitlesByCentre::centres) {
        return 0;
    }
    return block.values[static_cast<std::size_t>(centre - 1) * TitlesByCentre::slots];
}

ReadError tooManyRows(std::string_view what, std::size_t limit)
{
    return ReadError{ReadErrorKind::Range, "",
                     "Error de rango: m\xE1s de " + std::to_string(limit) + " " + std::string(what)};
}

} // namespace

std::string PlaceCode::text() const
{
    if (!valid()) {
        return {};
    }
    return std::string{static_cast<char>('0' + group), key};
}

PlaceCode PlaceCodeAt(const Catalogue& catalogue, int place)
{
    if (place < 1 || place > MapZoneTotal) {
        return {};
    }
    const auto& code = catalogue.MapZoneCodes[static_cast<std::size_t>(place)];
    const char g = code.at(0);
    if (code.size() < 2 || g < '1' || g > '4') {
        return {};
    }
    return PlaceCode{g - '0', code.at(1)};
}

std::string CommunityName(const Catalogue& catalogue, int community)
{
    return std::string(TrimRight(Columns(communityLine(catalogue, community), 3, 45)));
}

std::string CommunityHeadingName(const Catalogue& catalogue, int community)
{
    return UpperCp1252(Columns(communityLine(catalogue, community), 3, 32));
}

int FirstPlaceOf(const Catalogue& catalogue, int community)
{
    const auto value = ParseNumericField(Columns(communityLine(catalogue, community), 1, 2));
    return value ? *value : 0;
}

CommunityPlaces PlacesOfCommunity(const Catalogue& catalogue, int community)
{
    CommunityPlaces places;
    if (!isCommunity(community)) {
        return places;
    }
    places.community = community;
    places.firstPlace = FirstPlaceOf(catalogue, community);
    places.communityName = std::string(Columns(communityLine(catalogue, community), 3, 2 + PlaceNameWidth));
    const TextList& list = catalogue.CommunityList;
    for (int i = CommunityTotal + 1; i <= list.count; ++i) {
        const std::string_view line = list[static_cast<std::size_t>(i)].view();
        const auto owner = ParseNumericField(Columns(line, 1, 2));
        if (owner && *owner == community) {
            places.names.emplace_back(Columns(line, 3, 2 + PlaceNameWidth));
        }
    }
    if (places.names.empty()) {
        places.names.push_back(places.communityName);
    }
    for (const std::string& name : places.names) {
        places.names35.push_back(name.substr(0, std::min(name.size(), PlaceHeadingWidth)));
    }
    return places;
}

std::string CentreName(std::string_view line)
{
    return padded(Columns(line, 2, 1 + CentreNameWidth), CentreNameWidth);
}

std::string CentreTelephone(std::string_view line)
{
    return padded(Columns(line, 2 + CentreNameWidth, 1 + CentreNameWidth + CentreTelephoneWidth), CentreTelephoneWidth);
}

std::string CentreLocality(std::string_view line, bool longLocality)
{
    const std::size_t width = longLocality ? LongLocalityWidth : ShortLocalityWidth;
    return padded(Columns(line, 2, 1 + width), width);
}

bool CommunityTeaches(const Catalogue& catalogue, const FinderConfig& config, int community, int title)
{
    if (!isCommunity(community)) {
        return false;
    }
    const int first = FirstPlaceOf(catalogue, community);
    const int last = community < CommunityTotal ? FirstPlaceOf(catalogue, community + 1) - 1 : first;
    for (int place = first; place <= last; ++place) {
        const PlaceCode code = PlaceCodeAt(catalogue, place);
        const TextList* list = listOfGroup(config, code.group);
        const TitlesByCentre* block = titlesOfGroup(config, code.group);
        if (list == nullptr || block == nullptr) {
            continue;
        }
        for (int i = 1; i <= list->count; ++i) {
            if ((*list)[static_cast<std::size_t>(i)].at(0) == code.key &&
                block->teaches(static_cast<std::size_t>(i), title)) {
                return true;
            }
        }
    }
    return false;
}

std::array<bool, CommunityTotal + 1> CommunityHasTitle(const Catalogue& catalogue, const FinderConfig& config,
                                                       int title)
{
    std::array<bool, CommunityTotal + 1> flags{};
    for (int c = 1; c <= CommunityTotal; ++c) {
        flags[static_cast<std::size_t>(c)] = CommunityTeaches(catalogue, config, c, title);
    }
    return flags;
}

RowsResult TitleCentreRows(const Catalogue& catalogue, const FinderConfig& config, int community, int title)
{
    RowsResult result;
    const CommunityPlaces places = PlacesOfCommunity(catalogue, community);
    const PlaceCode firstCode = PlaceCodeAt(catalogue, places.firstPlace);
    const TextList* list = listOfGroup(config, firstCode.group);
    const TitlesByCentre* block = titlesOfGroup(config, firstCode.group);
    if (list == nullptr || block == nullptr) {
        return result;
    }
    auto& rows = result.rows;
    const bool headings = places.count() > 1;
    for (int d = 1; d <= places.count(); ++d) {
        const PlaceCode code = PlaceCodeAt(catalogue, places.placeNumber(d));
        const std::size_t heading = rows.size();
        if (headings) {
            rows.push_back({"- " + places.names35[static_cast<std::size_t>(d - 1)] + std::string(7, ' '), "", 0});
        }
        bool any = false;
        for (int i = 1; code.valid() && i <= list->count; ++i) {
            const std::string_view line = (*list)[static_cast<std::size_t>(i)].view();
            if (line.empty() || line.front() != code.key) {
                continue;
            }
            if (storedCount(*block, i) > static_cast<std::int32_t>(TitlesByCentre::maxTitles)) {
                result.error = tooManyRows("t\xEDtulos en un centro", TitlesByCentre::maxTitles);
                return result;
            }
            for (const std::int32_t t : block->titles(static_cast<std::size_t>(i))) {
                if (t != title) {
                    continue;
                }
                if (rows.size() >= static_cast<std::size_t>(MaxFinderRows)) {
                    result.error = tooManyRows("filas", MaxFinderRows);
                    return result;
                }
                rows.push_back({CentreName(line), CentreTelephone(line), 0});
                any = true;
            }
        }
        if (!any) {
            rows.resize(heading);
        } else {
            rows.push_back({std::string(60, ' '), "", 0});
        }
    }
    return result;
}

std::vector<std::string> CommunityPrintSection(const Catalogue& catalogue, const FinderConfig& config, int community,
                                               int title)
{
    const RowsResult centres = TitleCentreRows(catalogue, config, community, title);
    std::vector<std::string> lines;
    if (centres.rows.empty()) {
        return lines;
    }
    lines.push_back("***  " + CommunityHeadingName(catalogue, community) + config.printHeadingClose);
    lines.emplace_back();
    for (const GridRow& row : centres.rows) {
        lines.push_back(row.text + row.telephone);
    }
    return lines;
}

std::vector<std::string> QuestionnaireCentreLines(const Catalogue& catalogue, std::string_view titleShown,
                                                  const std::vector<GridRow>& rows)
{
    const UiTexts& texts = catalogue.Texts;
    std::vector<std::string> lines;
    lines.push_back(std::string(texts.Named(592)) + ": " + std::string(titleShown));
    lines.emplace_back();
    lines.push_back(std::string(texts.Named(593)) + ":");
    lines.emplace_back();
    for (const GridRow& row : rows) {
        lines.push_back(row.text + row.telephone);
    }
    return lines;
}

std::vector<std::string> BarcelonaRows(const Catalogue& catalogue)
{
    std::vector<std::string> rows;
    const DistrictTable& districts = catalogue.DistrictNames;
    const int last = std::min(districts.count, static_cast<int>(DistrictTable::capacity));
    for (int e = static_cast<int>(DistrictTable::keyedLines) + 1; e <= last; ++e) {
        rows.emplace_back(TrimRight(districts.names[static_cast<std::size_t>(e)].view()));
    }
    return rows;
}

std::string DistrictName(const Catalogue& catalogue, int district)
{
    const DistrictTable& districts = catalogue.DistrictNames;
    if (district < 1 || district > static_cast<int>(DistrictTable::capacity)) {
        return {};
    }
    return std::string(TrimRight(districts.names[static_cast<std::size_t>(district)].view()));
}

std::string ZoneCaption(const Catalogue& catalogue, int zone)
{
    const GroupedDistrictTable& zones = catalogue.DistrictNames2;
    if (zone < 1 || zone > static_cast<int>(GroupedDistrictTable::zones)) {
        return {};
    }
    const auto& members = zones.members[static_cast<std::size_t>(zone)];
    std::string caption;
    const int n = std::min(members[0], static_cast<int>(GroupedDistrictTable::perZone));
    for (int k = 1; k <= n; ++k) {
        const int entry = members[static_cast<std::size_t>(k)];
        if (entry < 1 || entry > static_cast<int>(GroupedDistrictTable::capacity)) {
            continue;
        }
        if (!caption.empty()) {
            caption += " - ";
        }
        caption += TrimRight(zones.names[static_cast<std::size_t>(entry)].view());
    }
    return caption;
}

} // namespace senvara
