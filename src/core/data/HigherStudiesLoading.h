#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/Loading.h"

namespace senvara {

// Tables that the higher-studies screen owns.
struct HigherStudiesTables {
    TextList AreaNames;     // "itinerar"; its count is then set to 12
    TextList QualityItems;  // "CUALIDAD"
    TextList InterestItems; // "INTERES"
    TextList QualityResults;
    TextList InterestResults;
    TextList AreaDetail;
    NumberedList<70, 30> SubjectNames;        // "materiasp": the Bachillerato subjects
    std::array<std::string, 6> BranchNames{}; // 1..5: interface text lines 515..519
    std::array<std::int32_t, DegreeRecordTable::records + 1> DegreeBranch{};
    std::vector<std::string> BarcelonaAreas; // districts from entry 42 on, for `listBarcelona`
};

// Reads "materiasp": each line cut to 70 characters; at most 30 lines.
ReadStatus ReadSubjectNames(const FileSource& files, std::string_view name, NumberedList<70, 30>& list);

// Reads "PROFESIO": per line two four-character activity codes (columns 1-4 and
// 6-9) and a name (columns 11-50); at most 250 lines.
ReadStatus ReadProfessions(const FileSource& files, std::string_view name, Catalogue& catalogue);

// Splits each "ACTIVIDA" line into its code (columns 1-4) and its name (from
// column 6 on).
void SplitActivityCodes(Catalogue& catalogue);

// The start-up adjustments of the centre lists: in "LU4" key "A" becomes "5"
// and, from the first line with key "5" on, each line's district code (key and
// column 45) is kept and column 45 blanked; in "LU2" key "H" becomes "8" and,
// from the first line with key "8" up to the line before the next line with
// key "D", each zone code is kept and column 45 blanked.
void AdjustCentreLists(Catalogue& catalogue);

// Column 45 blanked from the first line with key "8" up to the line before the
// next line with key "D", keys unchanged (the initial-programme screen's own
// copy of "LU2").
void BlankZoneColumn(TextList& centreList);

// Everything the higher-studies screen loads when it is created, in order: the
// set-up routine's files (with the language folder), which ends the step when a
// missing file has marked the start as failed, then the shared geography,
// centre and record files (from the program folder).
LoadReport LoadHigherStudiesTables(const FileSource& files, std::string_view languageFolder, Catalogue& catalogue,
                                   HigherStudiesTables& tables, ReadLog& log);

} // namespace senvara
