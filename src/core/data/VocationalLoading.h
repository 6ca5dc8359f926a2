#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/Loading.h"

namespace senvara {

// Drops the first `first` lines of a list: line first + i becomes line i and
// the count drops by `first`, never below 0. Entries past the new count keep
// what they held, as after any read.
template <std::size_t Width, std::size_t Capacity> void DropLeadingLines(NumberedList<Width, Capacity>& list, int first)
{
    const int remaining = list.count > first ? list.count - first : 0;
    for (int i = 1; i <= remaining; ++i) {
        list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i + first)];
    }
    list.count = remaining;
}

// --- FP Grado Medio screen ---

// Tables that the FP Grado Medio screen owns.
struct FpGmTables {
    std::array<TFamilyGroup, 9> GmFamilyGroups{}; // group g at g - 1
    int GroupCount = 0;                           // 9 once the groups are read
};

// The FP Grado Medio screen reads no file: it takes its nine family groups
// from lines 30..38 of "familias" as the higher-studies screen stored them. A
// family field that is not a number is a conversion error.
LoadReport LoadFpGmTables(std::string_view languageFolder, const Catalogue& catalogue, FpGmTables& tables);

// --- Initial vocational programmes screen ---

// A group of initial vocational programmes: the first three characters of the
// code are the group characters of the programmes it gathers (a code that
// begins with "0" makes the group a shortcut to the centre finder by place).
struct TPcpiGroup {
    ShortText<4> code;
    ShortText<60> name;
};

// Tables that the initial-programme screen owns.
struct InitialProgrammeTables {
    static constexpr std::size_t groupCount = 9;

    std::array<TPcpiGroup, groupCount> PcpiGroups{}; // group g at g - 1
    std::vector<int> PcpiHeadings;                   // lines of PcpiLines whose column 2 is "-"
    TextList PcpiCentreList2;                        // the screen's own copy of "LU2"
};

// Moves the first nine lines of "fpip" out into the groups (columns 1-4 the
// code, 5-60 the name), renumbers the rest from 1 and collects the headings.
void SplitProgrammeGroups(TextList& lines, InitialProgrammeTables& tables);

// Everything the initial-programme screen loads when it is created, in order:
// "fpip" (split into groups and programmes at once) and "IPmodulos" with the
// language folder, then "datlugip" and "LU2" from the program folder.
LoadReport LoadInitialProgrammeTables(const FileSource& files, std::string_view languageFolder, Catalogue& catalogue,
                                      InitialProgrammeTables& tables, ReadLog& log);

// --- Professional certificates screen ---

// A group of professional certificates: one family letter per position of the
// code.
struct TCertificateGroup {
    ShortText<8> code;
    ShortText<60> name;
};

inline constexpr int RequirementTextWidth = 28;

// An access requirement of the certificates: the code character that a
// certificate's text line cites, and the requirement's text.
struct CertificateRequirement {
    char code = ' ';
    ShortText<RequirementTextWidth> text;
};

// Tables that the certificate screen owns (the catalogue screen reads them too).
struct CertificateTables {
    static constexpr std::size_t groupCount = 9;
    static constexpr std::size_t requirementCount = 9;

    std::array<TCertificateGroup, groupCount> CertificateGroups{}; // group g at g - 1
    std::vector<int> CertificateHeadings;                          // family heading lines of CertificateLines
    std::array<CertificateRequirement, requirementCount> CertificateRequirements{}; // entry r at r - 1
};

// Moves the first nine lines of "certifica" out into the groups (columns 1-8
// the code, 9-60 the name), renumbers the rest from 1 and collects the family
// headings (column 2 "-").
void SplitCertificateGroups(TextList& lines, CertificateTables& tables);

// Moves the first nine lines of "certificaH" out into the requirements (column
// 1 the code, 2-29 the text) and renumbers the rest from 1, so that text line i
// belongs to certificate line i.
void SplitCertificateRequirements(CertificateTextList& texts, CertificateTables& tables);

// Everything the certificate screen loads when it is created: "certifica" and
// "certificaH" with the language folder, each split as soon as it is read.
LoadReport LoadCertificateTables(const FileSource& files, std::string_view languageFolder, Catalogue& catalogue,
                                 CertificateTables& tables, ReadLog& log);

} // namespace senvara
