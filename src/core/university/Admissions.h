#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"

namespace senvara {

// The lists of the admissions screen: the degrees whose cut-off marks reached
// a threshold, the universities behind each, and the weighting documents.

// The three thresholds of the buttons (marks times ten).
inline constexpr int HighMarkThresholds[] = {60, 80, 100};
inline constexpr int HighMarkRowCapacity = 300;
inline constexpr int HighMarkUniversityCapacity = 80;

// A degree with marks at or above the threshold: the line of the list `L`
// (the name's first 40 characters, 3 blanks, k in 2 characters, 2 blanks,
// "(" the number of slots with a mark in 2 characters ")") and the
// universities and marks behind it.
struct HighMarkRow {
    int degree = 0;
    std::string line;
    std::vector<int> universities; // HighMarkUniversities
    std::vector<int> marks;        // HighMarkValues, times ten
};

// Every degree in order with at least one slot whose mark (10 means none, and
// such a slot does not count) reaches the threshold.
std::vector<HighMarkRow> HighMarkDegrees(const Catalogue& catalogue, int threshold);

// `listcalc` for a row: each university's name and its mark text (right-
// aligned in 3 characters with "," before the last digit; here a 10 is not
// replaced by "-").
std::vector<std::string> HighMarkUniversityLines(const Catalogue& catalogue, const HighMarkRow& row);

// The weighting documents among the names of the "pdf" folder: those whose
// extension is ".pdf" in any letter case, sorted.
std::vector<std::string> WeightingDocuments(const std::vector<std::string>& folderEntries);

} // namespace senvara
