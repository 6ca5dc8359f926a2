#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/print/BoldLines.h"
#include "core/print/Listing.h"
#include "core/print/PageCanvas.h"
#include "core/print/PrintStatus.h"
#include "core/vocational/FinderConfig.h"

namespace senvara {

inline constexpr int PrintLineWidth = 65;       // an entry of ListLines
inline constexpr int TitleSheetLineLimit = 150; // beyond: the student chooses the communities
inline constexpr int PrintoutCapacity = 1500;   // entries 1..1500 of ListLines

// A printout being built: entry 0 (the list title) and entries 1.. (each at
// most 65 characters), with the lines to print in bold.
struct Printout {
    std::string listTitle;
    std::vector<std::string> lines;
    BoldLineList bold;

    // Appends a line cut to 65 characters; returns its entry number (from 1).
    int add(std::string_view line);
    [[nodiscard]] int count() const { return static_cast<int>(lines.size()); }
};

// Copies the printout into a print buffer (entry 0 the list title, entries
// 1..count). More than 1500 lines is a range error; nothing is copied then.
PrintStatus FillListLines(const Printout& printout, ListLineBuffer& buffer);

// Prints the printout with PrintColumns in the fixed-pitch font (74 lines or
// fewer go to PrintListing at size 10), the printout's bold lines in the
// context. The buffer is the print buffer (ListLines) it is copied into.
PrintStatus PrintPrintout(PageCanvas& canvas, ReportContext context, const Printout& printout, ListLineBuffer& buffer);

// The title sheet of a Grado Medio title.
struct TitleSheet {
    Printout printout;
    // All communities were asked for and the sheet is longer than 150 lines:
    // nothing is printed, the print selection opens instead.
    bool needsCommunityChoice = false;
};

// Builds the title sheet: entry 0 the title name + " (" + line 113 + ")";
// the requirements under "** " + line 29 + " **" (BoldLines[0]), the job posts
// under "** " + line 199 + " **" (BoldLines[1]), the modules under "** " +
// line 312 + " **" (BoldLines[2], up to 11 trailing blank modules dropped),
// a rule of 34 underscores, "-" + line 317 in upper case, and the centre
// section of every community (all 19 when `communities` is nullopt, else
// those given, in their order). Every line beginning "***" is a further bold
// line. A sheet of all communities longer than 150 lines needs a choice.
TitleSheet BuildTitleSheet(const Catalogue& catalogue, const FinderConfig& config, int title,
                           const std::optional<std::vector<int>>& communities);

// Windows-1252 upper case (letters with accents included).
std::string UpperCp1252(std::string_view text);

// Arts mode of the higher-studies screen: the centres of a list of arts
// studies (ScratchList). The line beginning "f1" is followed by the 18 study
// names (from column 3); the lines after those, up to the one before the
// last, are centres (columns 1-2 the community, 3-24 the name, 25-33 the
// telephone, 41-50 up to five two-digit study numbers).
struct ArtsList {
    const TextList* lines = nullptr;
    int count = 0;
};

// The lines of one community (18 and 19 count as community 1): per centre
// "-   " + name + "  -  Tel. " + telephone, then the names of its studies.
std::vector<std::string> ArtsCentreLines(const ArtsList& list, int community);

// The printout lines of every centre: "- " + community name opening each
// change of community, centre lines beginning with two blanks.
std::vector<std::string> ArtsPrintLines(const Catalogue& catalogue, const ArtsList& list);

} // namespace senvara
