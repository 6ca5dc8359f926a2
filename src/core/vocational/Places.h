#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/ReadStatus.h"
#include "core/vocational/FinderConfig.h"

namespace senvara {

// Widths of the fields of a centre line ("LU1".."LU4", 60 characters).
inline constexpr std::size_t CentreNameWidth = 44;     // columns 2-45
inline constexpr std::size_t CentreTelephoneWidth = 9; // columns 46-54
inline constexpr std::size_t ShortLocalityWidth = 17;  // columns 2-18
inline constexpr std::size_t LongLocalityWidth = 35;   // columns 2-36
inline constexpr std::size_t PlaceNameWidth = 55;      // PlaceNames: columns 3-57 of COMUNIDA
inline constexpr std::size_t PlaceHeadingWidth = 35;   // the copy used for headings
inline constexpr int MaxFinderRows = 1500;             // rows of the centre grid (ListLines)
inline constexpr int MaxFinderCandidates = 1100;       // centres of one place

// A place code of MapZoneCodes: the group (1..4, the centre list) and the key
// that begins its centres' lines. Group 0 for a code that names no list.
struct PlaceCode {
    int group = 0;
    char key = ' ';
    [[nodiscard]] bool valid() const { return group >= 1 && group <= 4; }
    [[nodiscard]] std::string text() const;
};

// MapZoneCodes[place] (1..64); an invalid code outside.
PlaceCode PlaceCodeAt(const Catalogue& catalogue, int place);

// The community's name: columns 3-45 of its CommunityList line, trailing
// blanks removed ("" outside 1..19).
std::string CommunityName(const Catalogue& catalogue, int community);

// Columns 3-32 of the community's line in upper case, as the title sheet's
// community headings show it.
std::string CommunityHeadingName(const Catalogue& catalogue, int community);

// The number in columns 1-2 of the community's line (0 when not a number).
int FirstPlaceOf(const Catalogue& catalogue, int community);

// The places of a community: FirstPlace, PlaceCount and PlaceNames.
struct CommunityPlaces {
    int community = 0;
    int firstPlace = 0;
    std::string communityName;        // PlaceNames[0]: columns 3-57 of the community line
    std::vector<std::string> names;   // place k (1-based) at k - 1: columns 3-57 of its line
    std::vector<std::string> names35; // the same cut to 35 characters, for headings
    [[nodiscard]] int count() const { return static_cast<int>(names.size()); }
    // The place number of place k (1-based): firstPlace + k - 1.
    [[nodiscard]] int placeNumber(int k) const { return firstPlace + k - 1; }
};

// The lines 20.. of CommunityList whose columns 1-2 give the community, in
// file order; a community without place lines is its own single place.
CommunityPlaces PlacesOfCommunity(const Catalogue& catalogue, int community);

// Centre line fields (lines of 60 characters, column 1 the key).
std::string CentreName(std::string_view line);      // columns 2-45
std::string CentreTelephone(std::string_view line); // columns 46-54
std::string CentreLocality(std::string_view line, bool longLocality);

// CommunityHasTitle of one community: whether a centre of one of its places
// (FirstPlace(c) .. FirstPlace(c + 1) - 1, community 19 only its first place)
// teaches the title; each place is looked up in the list of its own group.
bool CommunityTeaches(const Catalogue& catalogue, const FinderConfig& config, int community, int title);

// The flags of communities 1..19 (entry 0 unused).
std::array<bool, CommunityTotal + 1> CommunityHasTitle(const Catalogue& catalogue, const FinderConfig& config,
                                                       int title);

// A row of a centre list: column 0 of the grid (ListLines), the telephone
// (ListLines2) and, for the by-place grid, the title behind the row (RowTitles;
// 0 for centre, blank and heading rows).
struct GridRow {
    std::string text;
    std::string telephone;
    int title = 0;
    friend bool operator==(const GridRow&, const GridRow&) = default;
};

// A list that the finder built, or the range error that stopped it (the rows
// built before the error are kept).
struct RowsResult {
    std::vector<GridRow> rows;
    int top = 0; // the grid's top row: the first centre of the chosen locality
    std::optional<ReadError> error;
};

// The by-title centre list of a community: for each place a heading "- " +
// its 35-character name + 7 blanks (only when the community has several
// places, withdrawn when the place gives no centre), one row per centre and
// per time it lists the title (name of 44 characters and telephone), and a
// row of 60 blanks after each place that gave centres. Every place is looked
// up in the centre list of the community's first place.
RowsResult TitleCentreRows(const Catalogue& catalogue, const FinderConfig& config, int community, int title);

// The section of one community in a title sheet: "***  " + heading name +
// the configured close, an empty line, then each row as name followed by
// telephone. Empty for a community without centres.
std::vector<std::string> CommunityPrintSection(const Catalogue& catalogue, const FinderConfig& config, int community,
                                               int title);

// The lines that the Grado Medio questionnaire printout takes from a centre
// list: UiTexts line 592 + ": " + the title, an empty line, line 593 + ":",
// an empty line, then each row as name followed by telephone.
std::vector<std::string> QuestionnaireCentreLines(const Catalogue& catalogue, std::string_view titleShown,
                                                  const std::vector<GridRow>& rows);

// The areas of Barcelona (`listBarcelona`): DistrictNames entries from 42 on,
// in file order, trailing blanks removed.
std::vector<std::string> BarcelonaRows(const Catalogue& catalogue);

// The district's name (1..count of DistrictNames), trailing blanks removed.
std::string DistrictName(const Catalogue& catalogue, int district);

// The names of the two or three lines of a Madrid zone (1..28) joined by " - ".
std::string ZoneCaption(const Catalogue& catalogue, int zone);

} // namespace senvara
