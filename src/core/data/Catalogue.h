#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/data/Geometry.h"
#include "core/data/Tables.h"
#include "core/data/UiTexts.h"

namespace senvara {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colours shared by every screen. Edition "B" gives the heading and title
// colours their green, yellow and maroon; every other edition keeps them black.
struct SharedColours {
    Rgb panel{241, 217, 192};      // help panels and most list boxes
    Rgb list{253, 236, 192};       // main lists and the splash
    Rgb light1{255, 239, 206};     // backgrounds of the higher-studies and catalogue screens
    Rgb light2{216, 249, 153};     // second background slot
    Rgb printPanel{192, 220, 206}; // print preview lists and panels
    Rgb selection{254, 208, 100};  // selected panels
    Rgb text{0, 0, 0};
    Rgb HeadingTextColour{0, 0, 0};
    Rgb HeadingBackColour{0, 0, 0};
    Rgb TitlePanelColour{0, 0, 0};
    Rgb TitlePanelTextColour{0, 0, 0};
    Rgb SceneTextColour{0, 0, 0};
    Rgb SceneHighlightColour{0, 0, 0};

    void ApplyEdition(char editionLetter);
};

inline constexpr const char* CourseLabel = "2011-2012";

// Widths handed to the list reader.
inline constexpr int ListWidthA = 60;
inline constexpr int ListWidthB = 60;
inline constexpr int ListWidthC = 45;
inline constexpr int ListWidthD = 40;
inline constexpr int CertLineWidth = 90;

// A group of professional families: a name and three family numbers (0 = none).
struct TFamilyGroup {
    std::string name;
    std::array<std::int32_t, 3> families{};
};

// The program's knowledge: every shared table with its count, filled once by
// the loading steps of the screens and read-only afterwards (except the
// scratch buffers). Entry 0 of a list holds the file it was read from.
struct Catalogue {
    Catalogue();

    // Study catalogues.
    TextList DegreeNames;  // "carreran"; its count is DegreeCount
    TextList DegreeNamesB; // "carreranb": names of the degree groups
    TextList OtherStudies; // "OTROS"
    TextList FpGsLines;    // "FP": titles and family headers together
    TextList FpGsFamilies; // "FP", header lines only
    FamilyLineNumbers FpGsFamilyLine{};
    TextList FpGsRequirements; // "REQFP"
    TextList FamilyNames;      // "familias"
    TextList ActivityNames;    // "ACTIVIDA", codes split off at start-up
    TextList InfoTexts;        // "INFORMA"
    TextList FpGmLines;        // "FP2"
    TextList FpGmFamilies;     // "FP2", header lines only
    FamilyLineNumbers FpGmFamilyLine{};
    TextList PcpiLines;                   // "fpip"
    TextList PcpiModules;                 // "IPmodulos"
    TextList CertificateLines;            // "certifica"
    CertificateTextList CertificateTexts; // "certificaH"

    SubjectTable FpGsSubjects{170, 25};  // "asignafp"
    SubjectTable FpGmSubjects{1100, 25}; // "asignagm": slots 1-5 jobs, 6-25 modules
    SubjectTable OtherSubjects{50, 60};  // "asignaot": slots 1..50 filled

    // Families of "FP2" and "FP" before the first whose header begins with "|".
    int LastPlainFamily = 0;
    int LastPlainFamilyGs = 0;
    std::array<TFamilyGroup, 9> GsFamilyGroups{}; // "familias" lines 40..48

    // Activities and professions ("ACTIVIDA", "PROFESIO").
    std::array<ShortText<4>, TextList::capacity + 1> ActivityCodes{};
    static constexpr std::size_t professionCapacity = 250;
    std::array<ShortText<50>, professionCapacity + 1> ProfessionNames{};
    std::array<std::array<ShortText<4>, 2>, professionCapacity + 1> ProfessionActivityCodes{};
    int ProfessionCount = 0;

    // Geography and centres.
    TextList CommunityList; // "COMUNIDA"; its count is CommunityCount
    TextList UniversityNames;
    TextList UniversityHosts;
    std::array<std::int32_t, TextList::capacity> UniversityCodes{}; // university u at u - 1
    int UniversityCount = 0;
    TextList CommunityWebAddresses;
    std::array<TextList, 4> CentreLists; // CentreList1..CentreList4 ("LU1".."LU4")
    // District and zone codes taken out of column 45 of "LU4" and "LU2" at
    // start-up, by centre line (two characters: the key and the code).
    std::array<std::array<ShortText<2>, TextList::capacity + 1>, 4> CentreAreaCodes{};
    std::array<TitlesByCentre, 4> GsTitlesByCentre{};
    std::array<TitlesByCentre, 4> GmTitlesByCentre{};
    std::array<TitlesByCentre, 4> PcpiTitlesByCentre{};
    DoubleDegreeTable DoubleDegrees;
    DistrictTable DistrictNames;
    GroupedDistrictTable DistrictNames2;

    // Per-title records.
    DegreeRecordTable DegreeRecords;
    FpGsDataTable FpGsData;
    FpGmDataTable FpGmData;
    CutoffTableSet CutoffTables;
    WeightTableSet WeightTables;

    // Map geometry.
    MapHitTableSet MapHitTables;
    std::array<ShortText<2>, MapZoneTotal + 1> MapZoneCodes{};
    void ResetMapZoneCodes();

    // Interface texts.
    UiTexts Texts;

    // Scratch buffers: their content belongs to whichever screen filled them last.
    TextList WorkList;
    TextList ScratchList;
    std::array<int, 4> ArtsListCounts{}; // "artesplas", "musica", "danza", "dramatico"
    WideTextList WorkList75;
    ListLineBuffer ListLines;
    ListLineBuffer ListLines2;
    ListLineBuffer ListLines3;

    // Start values.
    SharedColours Colours;
    bool PlainMode = true;
    int CurrentMapRegion = 1;
    int MapPanelWidth = 115;

    [[nodiscard]] int DegreeCount() const { return DegreeNames.count; }
    [[nodiscard]] int CommunityCount() const { return CommunityList.count; }
    // The community (1..19) of university u (1-based); 0 outside the table.
    [[nodiscard]] std::int32_t UniversityCommunity(int u) const
    {
        return u >= 1 && u <= UniversityCount ? UniversityCodes[static_cast<std::size_t>(u - 1)] : 0;
    }
    [[nodiscard]] const TextList& CentreList(int k) const { return CentreLists.at(static_cast<std::size_t>(k - 1)); }
};

// The catalogue is several megabytes: it always lives on the heap.
std::unique_ptr<Catalogue> MakeCatalogue();

} // namespace senvara
