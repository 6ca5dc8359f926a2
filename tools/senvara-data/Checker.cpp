#include "CheckState.h"

namespace senvara::edition {
namespace detail {

void Check::checkTextFormat(const TextFileRule& rule)
{
    const std::string name = rule.language ? lang(rule.name) : std::string(rule.name);
    const FileContent content = m_folder.read(name);
    if (content.status == FileContent::Status::Missing) {
        if (m_options.requireAll) {
            problem(name, 0, "missing");
        }
        return;
    }
    if (content.status != FileContent::Status::Ok) {
        problem(name, 0, "cannot be read: " + content.reason);
        return;
    }
    const std::string& bytes = content.bytes;
    bool multibyte = false;
    for (const char c : bytes) {
        multibyte = multibyte || static_cast<unsigned char>(c) >= 0x80;
    }
    if (multibyte && IsValidUtf8(bytes)) {
        problem(name, 0, "looks like UTF-8; the program reads Windows-1252");
        return;
    }
    int line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        const bool end = i == bytes.size();
        const char c = end ? '\n' : bytes[i];
        if (c == '\r' || c == '\n') {
            if (end && i == start) {
                break;
            }
            if (!end && (c == '\n' || i + 1 >= bytes.size() || bytes[i + 1] != '\n')) {
                problem(name, line, "line does not end with CR LF");
            }
            if (end) {
                problem(name, line, "last line does not end with CR LF");
            }
            if (i - start > rule.width) {
                problem(name, line,
                        "line has " + std::to_string(i - start) + " characters, the program keeps " +
                            std::to_string(rule.width));
            }
            if (!end && c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            ++line;
            start = i + 1;
            continue;
        }
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            problem(name, line, "holds a control or undefined byte " + std::to_string(b));
        }
    }
}

void Check::loadAll()
{
    Catalogue& c = *m_catalogue;
    const FileSource& f = m_folder;
    load(lang("PROFESIO"), [&](ReadLog&) { return ReadProfessions(f, lang("PROFESIO"), c); });
    load(lang("ACTIVIDA"), [&](ReadLog& log) {
        const ReadStatus status = ReadTextPrefixes(f, log, lang("ACTIVIDA"), c.ActivityNames);
        SplitActivityCodes(c);
        return status;
    });
    load(lang("materiasp"), [&](ReadLog&) { return ReadSubjectNames(f, lang("materiasp"), m_higher.SubjectNames); });
    load(lang("ITINERAR"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("ITINERAR"), m_higher.AreaNames, ListWidthA); });
    load(lang("carreran"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("carreran"), c.DegreeNames, ListWidthA); });
    load(lang("carreranb"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("carreranb"), c.DegreeNamesB, ListWidthA); });
    load("datgrados", [&](ReadLog&) { return ReadDegreeRecords(f, "datgrados", c.DegreeRecords); });
    load("datcarn", [&](ReadLog&) { return ReadCutoffTables(f, "datcarn", c.CutoffTables); });
    load(lang("REQFP"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("REQFP"), c.FpGsRequirements, ListWidthC); });
    for (const bool higher : {false, true}) {
        const std::string catalogue = lang(higher ? "FP" : "FP2");
        TextList& lines = higher ? c.FpGsLines : c.FpGmLines;
        load(catalogue, [&](ReadLog& log) {
            const ReadStatus status = ReadTextList(f, log, catalogue, lines, ListWidthB);
            if (!status.ok()) {
                return status;
            }
            return higher ? ReadFamilyHeaders(f, log, catalogue, c.FpGsFamilies, c.FpGsFamilyLine, ListWidthB)
                          : ReadFamilyHeaders(f, log, catalogue, c.FpGmFamilies, c.FpGmFamilyLine, ListWidthB);
        });
        const std::string subjects = lang(higher ? "asignafp" : "asignagm");
        load(subjects, [&](ReadLog& log) {
            return ReadSubjectBlocks(f, log, subjects, higher, higher ? c.FpGsSubjects : c.FpGmSubjects);
        });
    }
    if (const int bar = FirstBarFamily(c.FpGsFamilies); bar > 0) {
        c.LastPlainFamilyGs = bar - 1;
    } else {
        c.LastPlainFamilyGs = c.FpGsFamilies.count;
    }
    c.LastPlainFamily = c.FpGmFamilies.count;
    SetFpGmFamilyBounds(c);
    load("datFPS", [&](ReadLog&) { return ReadFpGsData(f, "datFPS", c.FpGsData); });
    load("datFPM", [&](ReadLog&) { return ReadFpGmData(f, "datFPM", c.FpGmData); });
    load(lang("familias"), [&](ReadLog& log) { return ReadTextPrefixes(f, log, lang("familias"), c.FamilyNames); });
    load(lang("OTROS"), [&](ReadLog& log) { return ReadTextList(f, log, lang("OTROS"), c.OtherStudies, ListWidthC); });
    load(lang("asignaot"), [&](ReadLog& log) { return ReadOtherSubjects(f, log, lang("asignaot"), c.OtherSubjects); });
    load("LUGAR", [&](ReadLog&) {
        return ReadUniversities(f, "LUGAR",
                                {c.UniversityNames, c.UniversityHosts, c.UniversityCodes, c.UniversityCount});
    });
    load("COMUINT", [&](ReadLog&) { return ReadCommunityWebAddresses(f, "COMUINT", c.CommunityWebAddresses); });
    if (loaded(lang("carreran")) && loaded("datgrados")) {
        load("dobles", [&](ReadLog& log) {
            return ReadDoubleDegrees(f, log, "dobles", c.DegreeRecords, c.DegreeCount(), c.DoubleDegrees);
        });
    }
    load("COMUNIDA", [&](ReadLog& log) { return ReadTextList(f, log, "COMUNIDA", c.CommunityList, ListWidthC); });
    load("comarcas", [&](ReadLog& log) { return ReadDistricts(f, log, "comarcas", 20, c.DistrictNames); });
    load("comarcasm", [&](ReadLog& log) { return ReadGroupedDistricts(f, log, "comarcasm", 25, c.DistrictNames2); });
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string name = "LU" + std::to_string(k + 1);
        load(name, [&, name, k](ReadLog& log) { return ReadTextList(f, log, name, c.CentreLists[k], ListWidthA); });
    }
    load("datluggm", [&](ReadLog&) { return ReadTitlesByCentre(f, "datluggm", c.GmTitlesByCentre); });
    load("datluggs", [&](ReadLog&) { return ReadTitlesByCentre(f, "datluggs", c.GsTitlesByCentre); });
    load("datlugip", [&](ReadLog&) { return ReadTitlesByCentre(f, "datlugip", c.PcpiTitlesByCentre); });
    load(lang("fpip"), [&](ReadLog& log) { return ReadTextList(f, log, lang("fpip"), c.PcpiLines, ListWidthB); });
    load(lang("IPmodulos"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("IPmodulos"), c.PcpiModules, ListWidthB); });
    load(lang("certifica"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("certifica"), c.CertificateLines, ListWidthB); });
    load(lang("certificaH"),
         [&](ReadLog& log) { return ReadTextPrefixes(f, log, lang("certificaH"), c.CertificateTexts); });
}

void Check::summarise()
{
    const Catalogue& c = *m_catalogue;
    auto& out = m_result.summary;
    for (const bool higher : {false, true}) {
        const TextList& lines = higher ? c.FpGsLines : c.FpGmLines;
        const TextList& families = higher ? c.FpGsFamilies : c.FpGmFamilies;
        const FamilyLineNumbers& starts = higher ? c.FpGsFamilyLine : c.FpGmFamilyLine;
        int titles = 0;
        out.push_back(std::string(higher ? "FP Grado Superior" : "FP Grado Medio") + " titles per family:");
        for (int k = 1; k <= families.count; ++k) {
            const int next = k < families.count ? starts[static_cast<std::size_t>(k + 1)] : lines.count + 1;
            const int n = next - starts[static_cast<std::size_t>(k)] - 1;
            titles += n;
            out.push_back("  " + utf8(TrimRight(families[static_cast<std::size_t>(k)].view())) + ": " +
                          std::to_string(n));
        }
        out.push_back("  total: " + std::to_string(titles) + " titles in " + std::to_string(families.count) +
                      " families");
    }
    std::array<int, 6> perBranch{};
    for (int d = 1; d <= std::min(c.DegreeCount(), 300); ++d) {
        const int b = c.DegreeRecords.field(static_cast<std::size_t>(d), 0);
        perBranch[static_cast<std::size_t>(b >= 1 && b <= 5 ? b : 0)]++;
    }
    out.push_back("Degrees per branch:");
    for (int b = 1; b <= 5; ++b) {
        out.push_back("  branch " + std::to_string(b) + ": " + std::to_string(perBranch[static_cast<std::size_t>(b)]));
    }
    out.push_back("  total: " + std::to_string(c.DegreeCount()) + " degrees in " +
                  std::to_string(c.DegreeNamesB.count) + " groups");
    out.push_back("Studies per family (degrees, FP superior, FP medio, PCPI, certificates):");
    for (int f = 1; f <= FamilyTotal; ++f) {
        std::array<int, 5> n{};
        for (int d = 1; d <= std::min(c.DegreeCount(), 300); ++d) {
            n[0] += c.DegreeRecords.field(static_cast<std::size_t>(d), 8) == f ? 1 : 0;
        }
        for (int t = 1; t <= std::min(c.FpGsLines.count, 200); ++t) {
            n[1] += c.FpGsData.field(static_cast<std::size_t>(t), 23) == f ? 1 : 0;
        }
        for (int t = 1; t <= std::min(c.FpGmLines.count, 200); ++t) {
            n[2] += c.FpGmData.field(static_cast<std::size_t>(t), 3) == f ? 1 : 0;
        }
        const char key = FamilyKeyFromNumber(f);
        for (int p = 10; p <= c.PcpiLines.count; ++p) {
            const auto& line = c.PcpiLines[static_cast<std::size_t>(p)];
            n[3] += line.at(0) == key && line.at(1) != '-' ? 1 : 0;
        }
        for (int p = 10; p <= c.CertificateLines.count; ++p) {
            const auto& line = c.CertificateLines[static_cast<std::size_t>(p)];
            n[4] += line.at(0) == key && line.at(1) != '-' ? 1 : 0;
        }
        const std::string name =
            f <= c.FamilyNames.count
                ? utf8(TrimRight(ColumnsFrom(c.FamilyNames[static_cast<std::size_t>(f)].view(), 2)))
                : std::string(1, key);
        out.push_back("  " + std::string(1, key) + " " + name + ": " + std::to_string(n[0]) + ", " +
                      std::to_string(n[1]) + ", " + std::to_string(n[2]) + ", " + std::to_string(n[3]) + ", " +
                      std::to_string(n[4]));
    }
    if (c.CentreLists[0].count > 0) {
        const auto communities = communityOfKey();
        std::array<int, CommunityTotal + 1> perCommunity{};
        int total = 0;
        for (int k = 1; k <= 4; ++k) {
            const TextList& list = c.CentreList(k);
            for (int n = 1; n <= list.count; ++n) {
                const auto found = communities.find({k, list[static_cast<std::size_t>(n)].at(0)});
                perCommunity[static_cast<std::size_t>(found == communities.end() ? 0 : found->second)]++;
                ++total;
            }
        }
        out.push_back("Centres per community:");
        for (int k = 1; k <= CommunityTotal; ++k) {
            out.push_back("  " + std::to_string(k) + ": " + std::to_string(perCommunity[static_cast<std::size_t>(k)]));
        }
        out.push_back("  total: " + std::to_string(total));
    }
    if (c.UniversityCount > 0) {
        out.push_back("Universities per community:");
        for (int k = 1; k <= CommunityTotal; ++k) {
            int n = 0;
            for (int u = 1; u <= c.UniversityCount; ++u) {
                n += c.UniversityCommunity(u) == k ? 1 : 0;
            }
            out.push_back("  " + std::to_string(k) + ": " + std::to_string(n));
        }
        out.push_back("  total: " + std::to_string(c.UniversityCount));
    }
    out.push_back("Weighting documents (pdf): " + std::to_string(m_weightingDocuments));
    if (c.DoubleDegrees.count > 0) {
        int members = 0;
        for (int g = 1; g <= c.DoubleDegrees.count; ++g) {
            members += c.DoubleDegrees.memberCounts[static_cast<std::size_t>(g)];
        }
        out.push_back("Double degrees: " + std::to_string(members) + " in " + std::to_string(c.DoubleDegrees.count) +
                      " groups");
    }
    out.push_back("Professions: " + std::to_string(c.ProfessionCount));
    out.push_back("Activity sectors: " + std::to_string(c.ActivityNames.count));
    out.push_back("Other studies: " + std::to_string(c.OtherStudies.count));
    out.push_back("Initial programmes and headings: " + std::to_string(std::max(c.PcpiLines.count - 9, 0)));
    out.push_back("Certificates and headings: " + std::to_string(std::max(c.CertificateLines.count - 9, 0)));
}

} // namespace detail

CheckResult CheckEdition(const std::filesystem::path& folder, const CheckOptions& options)
{
    return detail::Check(folder, options).run();
}

} // namespace senvara::edition
