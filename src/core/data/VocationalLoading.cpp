#include "core/data/VocationalLoading.h"

#include <string>

#include "core/data/BinaryReaders.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/data/TextReaders.h"
#include "core/text/Text.h"

namespace senvara {

namespace {

std::string inFolder(std::string_view folder, std::string_view name)
{
    return std::string(folder) + std::string(name);
}

// The positions (1-based) of the lines whose column 2 is "-".
std::vector<int> headingLines(const TextList& lines)
{
    std::vector<int> headings;
    for (int i = 1; i <= lines.count; ++i) {
        if (lines[static_cast<std::size_t>(i)].at(1) == '-') {
            headings.push_back(i);
        }
    }
    return headings;
}

} // namespace

LoadReport LoadFpGmTables(std::string_view languageFolder, const Catalogue& catalogue, FpGmTables& tables)
{
    LoadReport report;
    LoadSequence(report).check([&] {
        const ReadStatus status =
            ReadFamilyGroups(catalogue.FamilyNames, inFolder(languageFolder, "familias"), 30, tables.GmFamilyGroups);
        if (status.ok()) {
            tables.GroupCount = static_cast<int>(tables.GmFamilyGroups.size());
        }
        return status;
    });
    return report;
}

void SplitProgrammeGroups(TextList& lines, InitialProgrammeTables& tables)
{
    for (std::size_t g = 0; g < InitialProgrammeTables::groupCount; ++g) {
        const std::string_view line = lines[g + 1].view();
        tables.PcpiGroups[g].code = Columns(line, 1, 4);
        tables.PcpiGroups[g].name = Columns(line, 5, 60);
    }
    DropLeadingLines(lines, static_cast<int>(InitialProgrammeTables::groupCount));
    tables.PcpiHeadings = headingLines(lines);
}

LoadReport LoadInitialProgrammeTables(const FileSource& files, std::string_view languageFolder, Catalogue& catalogue,
                                      InitialProgrammeTables& tables, ReadLog& log)
{
    LoadReport report;
    LoadSequence steps(report, &log);
    Catalogue& c = catalogue;

    // The groups leave "fpip" as soon as it is read: the catalogue screen
    // relies on the renumbered programme lines even when a later file of this
    // screen fails.
    steps
        .then("fpip",
              [&] { return ReadTextList(files, log, inFolder(languageFolder, "fpip"), c.PcpiLines, ListWidthB); })
        .then([&] { SplitProgrammeGroups(c.PcpiLines, tables); })
        .then(
            "IPmodulos",
            [&] { return ReadTextList(files, log, inFolder(languageFolder, "IPmodulos"), c.PcpiModules, ListWidthB); })
        .then("datlugip", [&] { return ReadTitlesByCentre(files, "datlugip", c.PcpiTitlesByCentre); })
        .then("LU2", [&] { return ReadTextList(files, log, "LU2", tables.PcpiCentreList2, ListWidthA); })
        .then([&] { BlankZoneColumn(tables.PcpiCentreList2); });
    return report;
}

void SplitCertificateGroups(TextList& lines, CertificateTables& tables)
{
    for (std::size_t g = 0; g < CertificateTables::groupCount; ++g) {
        const std::string_view line = lines[g + 1].view();
        tables.CertificateGroups[g].code = Columns(line, 1, 8);
        tables.CertificateGroups[g].name = Columns(line, 9, 60);
    }
    DropLeadingLines(lines, static_cast<int>(CertificateTables::groupCount));
    tables.CertificateHeadings = headingLines(lines);
}

void SplitCertificateRequirements(CertificateTextList& texts, CertificateTables& tables)
{
    for (std::size_t r = 0; r < CertificateTables::requirementCount; ++r) {
        const auto& line = texts[r + 1];
        tables.CertificateRequirements[r].code = line.at(0);
        tables.CertificateRequirements[r].text = Columns(line.view(), 2, 1 + RequirementTextWidth);
    }
    DropLeadingLines(texts, static_cast<int>(CertificateTables::requirementCount));
}

LoadReport LoadCertificateTables(const FileSource& files, std::string_view languageFolder, Catalogue& catalogue,
                                 CertificateTables& tables, ReadLog& log)
{
    LoadReport report;
    LoadSequence steps(report, &log);
    Catalogue& c = catalogue;

    steps
        .then("certifica",
              [&] {
                  return ReadTextList(files, log, inFolder(languageFolder, "certifica"), c.CertificateLines,
                                      ListWidthB);
              })
        .then([&] { SplitCertificateGroups(c.CertificateLines, tables); })
        .then("certificaH",
              [&] { return ReadTextPrefixes(files, log, inFolder(languageFolder, "certificaH"), c.CertificateTexts); })
        .then([&] { SplitCertificateRequirements(c.CertificateTexts, tables); });
    return report;
}

} // namespace senvara
