#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Edition.h"
#include "Source.h"

namespace senvara::edition {

struct FamilySource {
    char key = 0;
    int number = 0;
    std::string name; // UTF-8
};

struct FamilyGroupSource {
    std::string name;           // UTF-8
    std::array<char, 3> keys{}; // '\0' for an empty slot
    int line = 0;
};

// A title of an FP catalogue as compiled: where it stands and what it refers to.
struct FpLine {
    bool header = false;
    char family = 0;
    std::string text; // UTF-8: header text or title name
    int line = 0;     // source line
};

// Which studies lead to a profession: a university degree (regulated
// professions and the others that ask for a degree), an FP title (the
// technician and trade posts), or both. An FP title never leads to a
// profession of a degree, nor a degree to a post of FP.
enum class ProfessionLevel { Degree, Vocational, Both };

// A profession as compiled: its line of "PROFESIO" without the statement
// numbers, the short statements its source names (UTF-8, empty = none) and
// the studies that lead to it (not shipped: the compiler checks the links).
struct ProfessionSource {
    int line = 0;       // source line
    std::string name;   // UTF-8, as the studies name it
    std::string prefix; // columns 1-50: codes and name
    std::array<std::string, 2> statements;
    ProfessionLevel level = ProfessionLevel::Both;
};

struct PlaceSource {
    int number = 0;   // 1..64
    std::string code; // the map code: centre list and key
    int community = 0;
};

// A line of "fpip" after its groups: its number, family key, and whether it is
// a heading (which no centre may teach).
struct ProgrammeLine {
    int number = 0;
    char family = 0;
    bool heading = false;
};

// What the compilation steps learn from the sources and hand on to the
// steps that refer to it. Names are kept in UTF-8 as written in the sources.
struct CompileModel {
    std::filesystem::path sourceRoot;

    std::vector<FamilySource> families;
    std::vector<FamilyGroupSource> gmGroups;
    std::vector<FamilyGroupSource> gsGroups;
    std::vector<char> gmOther;
    std::vector<char> gsOther;
    bool familiesRead = false;

    std::map<std::string, int> activityByCode;
    std::map<std::string, int> professionByName;
    std::vector<ProfessionSource> professions; // in "PROFESIO" order
    std::map<std::string, int> subjectByName;
    std::map<std::string, int> degreeGroupByName;
    std::map<std::string, int> requirementByText;
    int areaCount = 0;

    std::map<std::string, int> degreeCodeByName; // the code each degree of grados.tsv carries
    std::map<std::string, int> universityByName; // 1-based line of "LUGAR"
    std::set<int> privateUniversities;
    std::vector<std::string> degreeOrder;                 // the degrees of grados.tsv in order
    std::vector<int> degreeBranch;                        // by degreeOrder: branch 1..5
    std::vector<std::vector<std::string>> degreeSubjects; // by degreeOrder: the weighted subjects
    std::vector<std::vector<int>> degreeUniversities;     // by degreeOrder: 1-based lines of "LUGAR"
    std::vector<std::string> universityNames;             // by "LUGAR" line - 1

    std::vector<PlaceSource> places;
    std::vector<ProgrammeLine> programmes;

    std::vector<FpLine> gmLines;
    std::vector<FpLine> gsLines;
    bool gmRead = false;
    bool gsRead = false;

    // The header position (1-based among the catalogue's family headers) of
    // each family key in "FP2" and "FP".
    [[nodiscard]] std::map<char, int> headerPositions(const std::vector<FpLine>& lines) const;
    [[nodiscard]] bool knowsFamily(char key) const;

    // The problem of a study of the given level (a degree, or an FP title)
    // leading to profession `number` of "PROFESIO", or empty when the link
    // is right (or the number unknown).
    [[nodiscard]] std::string crossLevelLink(ProfessionLevel study, int number) const;
};

// Each step reads its sources (skipping quietly when its own source file does
// not exist yet), adds its shipped files to the edition and reports problems
// with file and line.
void CompileBasicLists(CompileModel& model, Edition& edition, Problems& problems);
void CompileProfessionsQuestionnaire(CompileModel& model, Edition& edition, Problems& problems);
void CompileFpCatalogues(CompileModel& model, Edition& edition, Problems& problems);
void CompileFamilies(CompileModel& model, Edition& edition, Problems& problems);
void CompileDegrees(CompileModel& model, Edition& edition, Problems& problems);
void CompileOtherStudies(CompileModel& model, Edition& edition, Problems& problems);
void CompileDegreeTexts(CompileModel& model, Edition& edition, Problems& problems);
void CompileProgrammesAndCertificates(CompileModel& model, Edition& edition, Problems& problems);
void CompileUniversities(CompileModel& model, Edition& edition, Problems& problems);
void CompileGeography(CompileModel& model, Edition& edition, Problems& problems);
void CompileMaps(CompileModel& model, Edition& edition, Problems& problems);
void CompileCentres(CompileModel& model, Edition& edition, Problems& problems);
void CompileMarks(CompileModel& model, Edition& edition, Problems& problems);
void CompileWeightingDocuments(CompileModel& model, Edition& edition, Problems& problems);
void CompileGuidanceTexts(CompileModel& model, Edition& edition, Problems& problems);
void CompileSounds(CompileModel& model, Edition& edition, Problems& problems);

// The 19 autonomous communities in map order, community 1 first.
extern const std::array<const char*, 19> CommunityNames;

// All steps in order.
Edition CompileEdition(const std::filesystem::path& sourceRoot, Problems& problems);

} // namespace senvara::edition
