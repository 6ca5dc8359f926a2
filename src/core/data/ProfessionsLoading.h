#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/Loading.h"

namespace senvara {

// Tables that the professions screen owns. Statements, sectors and
// professions are numbered from 1 in file order.
struct ProfessionsTables {
    static constexpr std::size_t shortPhraseCapacity = 120;
    static constexpr std::size_t longPhraseCapacity = 120;
    static constexpr std::size_t activityCapacity = 30;
    static constexpr std::size_t lastIndexedProfession = 249;
    static constexpr std::size_t studiesPerProfession = 50;

    // "FRACORTAS": two activity codes (four blanks = none) and a text.
    std::array<std::array<ShortText<4>, 2>, shortPhraseCapacity + 1> ShortPhraseCodes{};
    std::array<ShortText<60>, shortPhraseCapacity + 1> ShortPhrases{};
    int ShortPhraseCount = 0;

    // "FRALARGAS": a text and four activity codes.
    std::array<ShortText<135>, longPhraseCapacity + 1> LongPhrases{};
    std::array<std::array<ShortText<4>, 4>, longPhraseCapacity + 1> LongPhraseCodes{};
    int LongPhraseCount = 0;

    // "ACTIVIDA" as this screen reads it: the names (the codes go to the
    // shared ActivityCodes).
    std::array<ShortText<60>, activityCapacity + 1> ProfActivityNames{};
    int ActivityCount = 0;

    // "profesio": the two short statements of each profession (0 = none); the
    // codes and names go to the shared profession tables.
    std::array<std::array<int, 2>, Catalogue::professionCapacity + 1> ProfessionPhrases{};

    // For profession p (1..249): the degrees, FP Grado Superior lines and FP
    // Grado Medio lines that lead to it, ascending, once per matching field.
    std::array<std::vector<int>, lastIndexedProfession + 1> DegreesByProfession{};
    std::array<std::vector<int>, lastIndexedProfession + 1> FpGsByProfession{};
    std::array<std::vector<int>, lastIndexedProfession + 1> FpGmByProfession{};
};

// The screen's own reader: every line is extended with 22 blanks before its
// columns are cut. A missing file is an input/output error (this screen's
// files are not reported as missing); more lines than a table holds is a range
// error.
ReadStatus ReadShortPhrases(const FileSource& files, std::string_view name, ProfessionsTables& tables);
ReadStatus ReadLongPhrases(const FileSource& files, std::string_view name, ProfessionsTables& tables);
ReadStatus ReadProfActivities(const FileSource& files, std::string_view name, Catalogue& catalogue,
                              ProfessionsTables& tables);
// Columns 51-53 and 54-56 of each profession line: a number, or 0 when the
// field is not one.
ReadStatus ReadProfessionPhrases(const FileSource& files, std::string_view name, ProfessionsTables& tables);

// Builds the three study indexes from the degree and FP records already
// loaded. More than 50 studies for one profession is a range error naming the
// records' file.
ReadStatus BuildStudyIndexes(const Catalogue& catalogue, ProfessionsTables& tables);

// Everything the professions screen loads when it is created, each file with
// the language folder: "FRACORTAS", "FRALARGAS", "ACTIVIDA", "profesio", then
// the study indexes.
LoadReport LoadProfessionsTables(const FileSource& files, std::string_view languageFolder, Catalogue& catalogue,
                                 ProfessionsTables& tables);

} // namespace senvara
