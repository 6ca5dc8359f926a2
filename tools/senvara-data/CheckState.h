#pragma once

// The checker's working state, shared by the files that check each part of an
// edition (CheckStudies.cpp, CheckPlaces.cpp); only Checker.h is public.
#include "Checker.h"
#include "Edition.h"
#include "MapRaster.h"
#include "core/data/BinaryReaders.h"
#include "core/data/Catalogue.h"
#include "core/data/EsoLoading.h"
#include "core/data/Families.h"
#include "core/data/Geometry.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/data/Loading.h"
#include "core/data/TextReaders.h"
#include "core/text/Cp1252.h"
#include "core/text/Text.h"
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace senvara::edition::detail {

struct TextFileRule {
    const char* name;
    std::size_t width; // the longest line the program keeps whole
    bool language;     // read from the language folder in a regional edition
};

// Every text file the program reads at start-up, with the width its reader keeps.
inline constexpr TextFileRule kTextFiles[] = {
    {"textos", 75, true},    {"carreran", 60, true},   {"carreranb", 60, true},    {"OTROS", 45, true},
    {"CUALIDAD", 60, true},  {"INTERES", 60, true},    {"ITINERAR", 54, true},     {"FP", 60, true},
    {"REQFP", 45, true},     {"asignafp", 60, true},   {"asignaot", 60, true},     {"ACTIVIDA", 60, true},
    {"familias", 60, true},  {"COMUNIDA", 45, false},  {"LUGAR", 137, false},      {"COMUINT", 114, false},
    {"LU1", 60, false},      {"LU2", 60, false},       {"LU3", 60, false},         {"LU4", 60, false},
    {"dobles", 40, false},   {"comarcas", 32, false},  {"comarcasm", 29, false},   {"MATERIAS", 60, true},
    {"INFORMA", 60, true},   {"FPS", 50, true},        {"CUESTION", 50, true},     {"CUESGM", 75, true},
    {"FP2", 60, true},       {"asignagm", 60, true},   {"fpip", 60, true},         {"IPmodulos", 60, true},
    {"certifica", 60, true}, {"certificaH", 90, true}, {"materiasp", 70, true},    {"PROFESIO", 56, true},
    {"FRACORTAS", 70, true}, {"FRALARGAS", 134, true}, {"grados.txt", 600, false},
};

inline constexpr const char* kBinaryFiles[] = {"datluggs", "datluggm", "datlugip", "datgrados", "datFPS",
                                               "datFPM",   "datgruB",  "datcarn",  "puntos3"};

inline std::string utf8(std::string_view cp1252)
{
    return Cp1252ToUtf8(cp1252);
}

// The keys of "INFORMA" that some screen lists, and the subject codes of the
// itinerary chart's buttons and path summaries (d1 d2 d3 [d4 d5 d6 d7]: the
// lines of block d1 and group d2 or d3, then of block d4 and group d5, d6 or d7).
inline constexpr int kInformationKeys[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           28, 29, 30, 31, 34, 35, 36, 37, 38, 39, 41, 42, 43, 44, 45, 46, 99};
inline constexpr const char* kSubjectCodes[] = {"1123038", "2014038", "1143058", "2054058", "1153058", "2064058",
                                                "1133048", "2034048", "1173048", "2044048", "1163068", "2074068",
                                                "1163048", "2074048", "501",     "502"};

// The files of the guidance content, loaded only for the check.
struct GuidanceTables {
    TextList qualities;
    TextList interests;
    TextList questions;
    TextList subjects;
    TextList information;
    TextList higherTitles;
    WeightTableSet groups;
    GmQuestionnaireTables gm;
    int gmTitlesReached = 0;
};

class Check {
public:
    Check(const std::filesystem::path& folder, const CheckOptions& options)
        : m_root(folder), m_folder(folder), m_options(options), m_catalogue(MakeCatalogue())
    {
    }

    CheckResult run()
    {
        for (const TextFileRule& rule : kTextFiles) {
            checkTextFormat(rule);
        }
        for (const char* name : kBinaryFiles) {
            if (!has(name) && m_options.requireAll) {
                problem(name, 0, "missing");
            }
        }
        loadAll();
        checkProfessions();
        checkFpGrade(false);
        checkFpGrade(true);
        checkFamilies();
        checkDegrees();
        checkOtherStudies();
        checkDegreeTexts();
        checkProgrammes();
        checkCertificates();
        checkUniversities();
        checkGeography();
        checkMaps();
        checkCentres();
        checkCentreLines();
        checkCentreOffer();
        checkMarks();
        checkGuidance();
        checkProfessionsQuestionnaire();
        if (m_options.summary) {
            summarise();
            summariseCentres();
        }
        return std::move(m_result);
    }

private:
    std::string lang(const char* name) const { return m_options.languageFolder + name; }
    bool has(const std::string& name) const { return m_folder.resolve(name).has_value(); }
    bool loaded(const std::string& name) const { return m_loaded.contains(name); }
    void problem(const std::string& file, int line, std::string message)
    {
        m_result.problems.add(file, line, std::move(message));
    }

    // Runs a reader on a file that is there; its messages become problems.
    void load(const std::string& name, const std::function<ReadStatus(ReadLog&)>& read)
    {
        if (!has(name)) {
            return;
        }
        ReadLog log;
        const ReadStatus status = read(log);
        for (const Notice& n : log.notices) {
            problem(n.file, 0, utf8(n.text));
        }
        if (!status.ok()) {
            problem(name, 0, utf8(status.error().message));
        } else if (log.notices.empty()) {
            m_loaded.insert(name);
        }
    }

    void checkTextFormat(const TextFileRule& rule);
    void loadAll();
    void checkProfessions();
    void checkFpGrade(bool higher);
    void checkFamilies();
    void checkGroups(const char* grade, int firstLine, const TextList& families, int lastPlain);
    void checkDegrees();
    void checkOtherStudies();
    void checkDegreeTexts();
    void checkProgrammes();
    void checkCertificates();
    void checkUniversities();
    void checkWeightingDocuments();
    void checkGeography();
    void checkMaps();
    void checkPictureAgainstGrid(const std::string& name, const maps::Picture& picture, const MapHitTableSet& grids,
                                 MapHitTableSet::Map map);
    void checkCentres();
    // A centre line as the checks of CheckCentres.cpp read it (Windows-1252).
    struct CentreLine {
        int list = 0;   // 1..4
        int number = 0; // line of the list
        int place = 0;  // 1..64
        int community = 0;
        std::string locality;      // the locality field, trailing blanks removed
        bool runsIntoName = false; // the locality fills its field and the name follows without a blank
        std::string name;          // from the column after the locality field to column 44, trimmed
        std::string column45;      // the district or zone code, or a blank
        std::string telephone;     // columns 46-54
    };
    [[nodiscard]] std::vector<CentreLine> centreLines() const;
    void checkCentreLines();
    void checkCentreOffer();
    void summariseCentres();
    void checkMarks();
    void checkGuidance();
    void checkQuestionnaireGroups(const GuidanceTables& g);
    void checkEsoQuestions(const GuidanceTables& g);
    void checkItinerary();
    void checkGmQuestionnaire(GuidanceTables& g);
    void checkEsoInformation(const GuidanceTables& g);
    void checkInterfaceTexts();
    void checkResources();
    void checkProfessionsQuestionnaire();
    // The community of each (centre list, key), from "COMUNIDA" and the map codes.
    std::map<std::pair<int, char>, int> communityOfKey() const;
    void checkGroupCodes(const std::string& file, const TextList& lines, std::size_t codeLength,
                         std::set<char>& grouped);
    bool checkGroupedList(const std::string& file, const TextList& lines, std::size_t codeLength);
    void summarise();

    std::filesystem::path m_root;
    DataFolder m_folder;
    CheckOptions m_options;
    std::unique_ptr<Catalogue> m_catalogue;
    HigherStudiesTables m_higher;
    CheckResult m_result;
    std::set<std::string> m_loaded;
    int m_weightingDocuments = 0;
};

} // namespace senvara::edition::detail
