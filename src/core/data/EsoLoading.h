#pragma once

#include <array>
#include <string_view>

#include "core/data/Catalogue.h"
#include "core/data/Loading.h"

namespace senvara {

// The FP Grado Medio questionnaire's lines ("CUESGM"): 11 interest areas, then
// the activity lines, each with two area digits in columns 3 and 4.
struct GmQuestionnaireTables {
    static constexpr std::size_t areaCount = 11;
    static constexpr std::size_t activityCapacity = 100;

    WideTextList Lines; // the file as read
    std::array<ShortText<75>, areaCount + 1> GmInterestAreas{};
    WideTextList GmActivityLines;
    std::array<std::int32_t, activityCapacity> FirstArea{};  // activity j at j - 1
    std::array<std::int32_t, activityCapacity> SecondArea{}; // activity j at j - 1
};

// Tables that the ESO screen owns.
struct EsoTables {
    TextList SubjectLines;                            // "MATERIAS"
    TextList EsoQuestions;                            // "CUESTION"
    TextList FpGsBranchLines;                         // "FPS"
    TextList ItineraryLines;                          // "ITINERAR"
    std::array<ShortText<35>, 28> ItineraryTexts35{}; // lines 21..27
    NumberedList<80, 1100> ItineraryTexts80;          // lines 30 onward
    int ItineraryCount = 0;
    TextList EsoResultLines;
    TextList RelatedTitleLines;
};

inline constexpr int EsoQuestionWidth = 50;
inline constexpr int EsoItineraryWidth = 54;

// Splits the "CUESGM" lines: lines 1..11 are the interest areas, the rest the
// activity lines. A non-digit in column 3 or 4 of an activity line is a
// conversion error; more than 100 activity lines a range error.
ReadStatus SplitGmQuestionnaire(std::string_view file, GmQuestionnaireTables& tables);

// After "FP2" is read: LastPlainFamily is the family before the first whose
// header begins with "|" (unchanged when there is none), and the line-number
// entry after the last family is the catalogue's line count + 1.
void SetFpGmFamilyBounds(Catalogue& catalogue);

// Everything the ESO screen loads when it is created, in order, with the
// language folder for its text files.
LoadReport LoadEsoTables(const FileSource& files, std::string_view languageFolder, Catalogue& catalogue,
                         EsoTables& tables, GmQuestionnaireTables& questionnaire, ReadLog& log);

} // namespace senvara
