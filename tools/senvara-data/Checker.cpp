#include "Checker.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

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

#include "MapRaster.h"

namespace senvara::edition {
namespace {

struct TextFileRule {
    const char* name;
    std::size_t width; // the longest line the program keeps whole
    bool language;     // read from the language folder in a regional edition
};

// Every text file the program reads at start-up, with the width its reader keeps.
constexpr TextFileRule kTextFiles[] = {
    {"textos", 75, true},    {"carreran", 60, true},   {"carreranb", 60, true},  {"OTROS", 45, true},
    {"CUALIDAD", 60, true},  {"INTERES", 60, true},    {"ITINERAR", 54, true},   {"FP", 60, true},
    {"REQFP", 45, true},     {"asignafp", 60, true},   {"asignaot", 60, true},   {"ACTIVIDA", 60, true},
    {"familias", 60, true},  {"COMUNIDA", 45, false},  {"LUGAR", 137, false},    {"COMUINT", 114, false},
    {"LU1", 60, false},      {"LU2", 60, false},       {"LU3", 60, false},       {"LU4", 60, false},
    {"dobles", 40, false},   {"comarcas", 32, false},  {"comarcasm", 29, false}, {"MATERIAS", 60, true},
    {"INFORMA", 60, true},   {"FPS", 50, true},        {"CUESTION", 50, true},   {"CUESGM", 75, true},
    {"FP2", 60, true},       {"asignagm", 60, true},   {"fpip", 60, true},       {"IPmodulos", 60, true},
    {"certifica", 60, true}, {"certificaH", 90, true}, {"materiasp", 70, true},  {"PROFESIO", 56, true},
};

constexpr const char* kBinaryFiles[] = {"datluggs", "datluggm", "datlugip", "datgrados", "datFPS",
                                        "datFPM",   "datgruB",  "datcarn",  "puntos3"};

std::string utf8(std::string_view cp1252)
{
    return Cp1252ToUtf8(cp1252);
}

class Check {
public:
    Check(const std::filesystem::path& folder, const CheckOptions& options)
        : m_folder(folder), m_options(options), m_catalogue(MakeCatalogue())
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
        checkProgrammes();
        checkCertificates();
        checkUniversities();
        checkGeography();
        checkMaps();
        checkCentres();
        checkMarks();
        if (m_options.summary) {
            summarise();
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
    void checkProgrammes();
    void checkCertificates();
    void checkUniversities();
    void checkGeography();
    void checkMaps();
    void checkCentres();
    void checkMarks();
    // The community of each (centre list, key), from "COMUNIDA" and the map codes.
    std::map<std::pair<int, char>, int> communityOfKey() const;
    void checkGroupCodes(const std::string& file, const TextList& lines, std::size_t codeLength,
                         std::set<char>& grouped);
    bool checkGroupedList(const std::string& file, const TextList& lines, std::size_t codeLength);
    void summarise();

    DataFolder m_folder;
    CheckOptions m_options;
    std::unique_ptr<Catalogue> m_catalogue;
    HigherStudiesTables m_higher;
    CheckResult m_result;
    std::set<std::string> m_loaded;
};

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

void Check::checkProfessions()
{
    const Catalogue& c = *m_catalogue;
    if (!loaded(lang("ACTIVIDA")) || !loaded(lang("PROFESIO"))) {
        return;
    }
    std::set<std::string> codes;
    for (int a = 1; a <= c.ActivityNames.count; ++a) {
        const std::string code = c.ActivityCodes[static_cast<std::size_t>(a)].str();
        if (code.size() != 4 || IsBlank(code) || !codes.insert(code).second) {
            problem(lang("ACTIVIDA"), a, "sector code \"" + utf8(code) + "\" is blank, short or repeated");
        }
    }
    if (c.ActivityNames.count > 30) {
        problem(lang("ACTIVIDA"), 0, "more than 30 activity sectors");
    }
    for (int p = 1; p <= c.ProfessionCount; ++p) {
        const auto& pair = c.ProfessionActivityCodes[static_cast<std::size_t>(p)];
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string code = pair[k].str();
            if ((k == 0 || !IsBlank(code)) && !codes.contains(code)) {
                problem(lang("PROFESIO"), p, "activity sector \"" + utf8(code) + "\" is not in ACTIVIDA");
            }
        }
        if (IsBlank(c.ProfessionNames[static_cast<std::size_t>(p)].view())) {
            problem(lang("PROFESIO"), p, "profession without a name");
        }
    }
}

void Check::checkFpGrade(bool higher)
{
    const Catalogue& c = *m_catalogue;
    const std::string catalogue = lang(higher ? "FP" : "FP2");
    const std::string subjects = lang(higher ? "asignafp" : "asignagm");
    const std::string records = higher ? "datFPS" : "datFPM";
    if (!loaded(catalogue)) {
        return;
    }
    const TextList& lines = higher ? c.FpGsLines : c.FpGmLines;
    const TextList& families = higher ? c.FpGsFamilies : c.FpGmFamilies;
    const SubjectTable& table = higher ? c.FpGsSubjects : c.FpGmSubjects;
    if (loaded(subjects) && table.groupCount != lines.count) {
        problem(subjects, 0,
                "holds " + std::to_string(table.groupCount) + " blocks for the " + std::to_string(lines.count) +
                    " lines of " + catalogue);
    }
    if (lines.count > 0 && lines[1].at(0) != '-') {
        problem(catalogue, 1, "the first line must be a family header (beginning with \"-\")");
    }
    bool bar = false;
    for (int k = 1; k <= families.count; ++k) {
        const bool isBar = families[static_cast<std::size_t>(k)].at(0) == '|';
        if (bar && !isBar) {
            const auto line = (higher ? c.FpGsFamilyLine : c.FpGmFamilyLine)[static_cast<std::size_t>(k)];
            problem(catalogue, line, "a family not beginning with \"|\" after one that does: those come last");
        }
        bar = bar || isBar;
    }
    const std::size_t maxLines = higher ? 170 : 192;
    if (static_cast<std::size_t>(lines.count) > maxLines) {
        problem(catalogue, 0,
                "has " + std::to_string(lines.count) + " lines, the program holds " + std::to_string(maxLines));
    }
    if (!loaded(records)) {
        return;
    }
    const int professions = c.ProfessionCount;
    int family = 0;
    for (int t = 1; t <= 200; ++t) {
        const auto field = [&](std::size_t f) {
            return higher ? c.FpGsData.field(static_cast<std::size_t>(t), f)
                          : c.FpGmData.field(static_cast<std::size_t>(t), f);
        };
        const std::size_t fields = higher ? 25 : 5;
        if (t > lines.count) {
            for (std::size_t f = 0; f < fields; ++f) {
                if (field(f) != 0) {
                    problem(records, t,
                            "record beyond the " + std::to_string(lines.count) + " lines of " + catalogue +
                                " is not empty");
                    break;
                }
            }
            continue;
        }
        const bool header = lines[static_cast<std::size_t>(t)].at(0) == '-';
        const int familyField = field(higher ? 23 : 3);
        if (header) {
            if (familyField != 0) {
                problem(records, t, "a family header carries a family number");
            }
            family = 0;
            continue;
        }
        const std::string title = utf8(TrimRight(lines[static_cast<std::size_t>(t)].view()));
        if (familyField < 1 || familyField > FamilyTotal) {
            problem(records, t, "title \"" + title + "\" has family number " + std::to_string(familyField));
        } else if (family != 0 && familyField != family) {
            problem(records, t, "title \"" + title + "\" has another family number than the titles before it");
        }
        family = familyField;
        const std::size_t firstProfession = higher ? 17 : 0;
        const std::size_t lastProfession = higher ? 22 : 2;
        bool anyProfession = false;
        for (std::size_t f = firstProfession; f <= lastProfession; ++f) {
            if (field(f) < 0 || field(f) > professions) {
                problem(records, t,
                        "title \"" + title + "\": profession " + std::to_string(field(f)) + " is not in PROFESIO");
            }
            anyProfession = anyProfession || field(f) > 0;
        }
        if (!anyProfession) {
            problem(records, t, "title \"" + title + "\" leads to no profession");
        }
        if (higher) {
            bool anyArea = false;
            for (std::size_t f = 0; f <= 3; ++f) {
                if (field(f) < 0 || field(f) > 13) {
                    problem(records, t, "title \"" + title + "\": area " + std::to_string(field(f)) + " out of 1..13");
                }
                anyArea = anyArea || field(f) > 0;
            }
            if (!anyArea) {
                problem(records, t, "title \"" + title + "\" has no interest area");
            }
            for (std::size_t f = 4; f <= 16; ++f) {
                if (field(f) < 0 || field(f) > c.FpGsRequirements.count) {
                    problem(records, t,
                            "title \"" + title + "\": requirement line " + std::to_string(field(f)) +
                                " is not in REQFP");
                }
            }
        }
    }
}

void Check::checkGroups(const char* grade, int firstLine, const TextList& families, int lastPlain)
{
    const std::string file = lang("familias");
    std::map<int, int> groupOf;
    for (int g = 0; g < 9; ++g) {
        const int line = firstLine + g;
        TFamilyGroup group;
        const ReadStatus status =
            ParseFamilyGroup(file, static_cast<std::size_t>(line),
                             m_catalogue->FamilyNames[static_cast<std::size_t>(line)].view(), group);
        if (!status.ok()) {
            problem(file, line, utf8(status.error().message));
            continue;
        }
        if (group.name.empty()) {
            problem(file, line, std::string(grade) + " group without a name");
        }
        for (std::size_t s = 0; s < 3; ++s) {
            const int f = group.families[s];
            if (f == 0) {
                continue;
            }
            if (f < 0 || f > lastPlain) {
                problem(file, line,
                        std::string(grade) + " group names family " + std::to_string(f) +
                            ", which is not a plain family of the catalogue (1.." + std::to_string(lastPlain) + ")");
            } else if (!groupOf.emplace(f, line).second) {
                problem(file, line, std::string(grade) + " family " + std::to_string(f) + " is in two groups");
            }
        }
        if (g == 5 && (group.families[0] == 0 || group.families[1] == 0 || group.families[2] != 0)) {
            problem(file, line, std::string(grade) + " sixth group must use exactly its first two slots");
        }
    }
    for (int f = 1; f <= lastPlain && f <= families.count; ++f) {
        if (!groupOf.contains(f)) {
            problem(file, 0,
                    std::string(grade) + " family \"" + utf8(TrimRight(families[static_cast<std::size_t>(f)].view())) +
                        "\" is in no group: students cannot reach it");
        }
    }
}

void Check::checkFamilies()
{
    const Catalogue& c = *m_catalogue;
    const std::string file = lang("familias");
    if (!loaded(file)) {
        return;
    }
    for (int i = 1; i <= FamilyTotal; ++i) {
        const auto& line = c.FamilyNames[static_cast<std::size_t>(i)];
        if (line.at(0) != FamilyKeyFromNumber(i) ||
            IsBlank(line.view().substr(std::min<std::size_t>(1, line.size())))) {
            problem(file, i, std::string("line must hold family key ") + FamilyKeyFromNumber(i) + " and its name");
        }
    }
    if (!IsBlank(c.FamilyNames[27].view())) {
        problem(file, 27, "must be empty: the family list ends there");
    }
    if (loaded(lang("FP2"))) {
        checkGroups("Grado Medio", 30, c.FpGmFamilies,
                    FirstBarFamily(c.FpGmFamilies) > 0 ? FirstBarFamily(c.FpGmFamilies) - 1 : c.FpGmFamilies.count);
    }
    if (loaded(lang("FP"))) {
        checkGroups("Grado Superior", 40, c.FpGsFamilies, c.LastPlainFamilyGs);
    }
}

void Check::checkDegrees()
{
    const Catalogue& c = *m_catalogue;
    const std::string names = lang("carreran");
    if (!loaded(names) || !loaded("datgrados")) {
        return;
    }
    if (c.DegreeCount() > 300) {
        problem(names, 0, "more than 300 degrees");
    }
    std::set<std::string> seen;
    std::set<int> codes;
    for (int d = 1; d <= 300; ++d) {
        const auto field = [&](std::size_t f) { return c.DegreeRecords.field(static_cast<std::size_t>(d), f); };
        if (d > c.DegreeCount()) {
            for (std::size_t f = 0; f < 14; ++f) {
                if (field(f) != 0) {
                    problem("datgrados", d, "record beyond the degrees of carreran is not empty");
                    break;
                }
            }
            continue;
        }
        const std::string name = utf8(TrimRight(c.DegreeNames[static_cast<std::size_t>(d)].view()));
        if (name.empty() || !seen.insert(name).second) {
            problem(names, d, "degree name \"" + name + "\" is empty or repeated");
        }
        const auto bad = [&](const std::string& what) { problem("datgrados", d, "degree \"" + name + "\": " + what); };
        if (field(0) < 1 || field(0) > 5) {
            bad("branch " + std::to_string(field(0)) + " out of 1..5");
        }
        if (field(1) < 0 || field(1) > c.DegreeNamesB.count) {
            bad("group " + std::to_string(field(1)) + " is not a line of carreranb");
        }
        if (field(2) < 1 || field(2) > 12 || field(3) < 0 || field(3) > 12) {
            bad("interest areas must be 1..12 (the second may be 0)");
        }
        bool anyProfession = false;
        for (std::size_t f = 4; f <= 7; ++f) {
            if (field(f) < 0 || field(f) > c.ProfessionCount) {
                bad("profession " + std::to_string(field(f)) + " is not in PROFESIO");
            }
            anyProfession = anyProfession || field(f) > 0;
        }
        if (!anyProfession) {
            bad("leads to no profession");
        }
        if (field(8) < 0 || field(8) > FamilyTotal) {
            bad("family " + std::to_string(field(8)) + " out of 0..26");
        }
        if (field(9) < 1 || field(9) > 999 || !codes.insert(field(9)).second) {
            bad("code " + std::to_string(field(9)) + " is missing, out of 1..999 or repeated");
        }
        for (std::size_t f = 10; f <= 13; ++f) {
            if (field(f) != 50 && (field(f) < 0 || field(f) > m_higher.SubjectNames.count)) {
                bad("subject " + std::to_string(field(f)) + " is not a line of materiasp");
            }
        }
    }
}

void Check::checkOtherStudies()
{
    const Catalogue& c = *m_catalogue;
    if (loaded(lang("OTROS")) && loaded(lang("asignaot")) && c.OtherSubjects.groupCount != c.OtherStudies.count) {
        problem(lang("asignaot"), 0,
                "holds " + std::to_string(c.OtherSubjects.groupCount) + " descriptions for the " +
                    std::to_string(c.OtherStudies.count) + " lines of OTROS");
    }
}

// The first lines of "fpip" and "certifica" are nine groups whose codes list the
// family keys they show ("*" fills; a code beginning with "0" is a shortcut).
void Check::checkGroupCodes(const std::string& file, const TextList& lines, std::size_t codeLength,
                            std::set<char>& grouped)
{
    for (std::size_t g = 1; g <= 9; ++g) {
        const std::string_view line = lines[g].view();
        if (line.at(0) == '0') {
            continue;
        }
        for (std::size_t i = 0; i < codeLength; ++i) {
            const char key = line.size() > i ? line[i] : ' ';
            if (key == '*' || (i == codeLength - 1 && codeLength == 4)) {
                continue;
            }
            if (FamilyNumberFromKey(std::string_view(&key, 1)) == 0) {
                problem(file, static_cast<int>(g), std::string("group code holds \"") + key + "\", not a family key");
            } else {
                grouped.insert(key);
            }
        }
        if (IsBlank(line.substr(std::min(codeLength, line.size())))) {
            problem(file, static_cast<int>(g), "group without a name");
        }
    }
}

// A list of nine groups followed by family headings and entries ("fpip",
// "certifica"): every entry begins with a family key that some group shows.
bool Check::checkGroupedList(const std::string& file, const TextList& lines, std::size_t codeLength)
{
    if (lines.count < 9) {
        problem(file, 0, "needs the 9 group lines first");
        return false;
    }
    std::set<char> grouped;
    checkGroupCodes(file, lines, codeLength, grouped);
    for (int n = 10; n <= lines.count; ++n) {
        const std::string_view line = lines[static_cast<std::size_t>(n)].view();
        const char key = line.at(0);
        if (FamilyNumberFromKey(std::string_view(&key, 1)) == 0) {
            problem(file, n, "line does not begin with a family key");
        } else if (!grouped.contains(key)) {
            problem(file, n, std::string("family ") + key + " is in no group: students cannot reach it");
        }
        if (IsBlank(line.substr(1)) || (line.at(1) == '-' && IsBlank(line.substr(2)))) {
            problem(file, n, "entry or heading without text");
        }
    }
    return true;
}

void Check::checkProgrammes()
{
    const Catalogue& c = *m_catalogue;
    const std::string file = lang("fpip");
    if (!loaded(file) || !checkGroupedList(file, c.PcpiLines, 4)) {
        return;
    }
    const int programmes = c.PcpiLines.count - 9;
    if (programmes > 110) {
        problem(file, 0, "more than 110 programmes and headings: IPmodulos holds ten lines for each of 110");
    }
    if (loaded(lang("IPmodulos")) && c.PcpiModules.count != 10 * programmes) {
        problem(lang("IPmodulos"), 0,
                "holds " + std::to_string(c.PcpiModules.count) + " lines; ten per programme line of fpip make " +
                    std::to_string(10 * programmes));
    }
}

void Check::checkCertificates()
{
    const Catalogue& c = *m_catalogue;
    const std::string file = lang("certifica");
    const std::string texts = lang("certificaH");
    if (!loaded(file) || !checkGroupedList(file, c.CertificateLines, 8)) {
        return;
    }
    if (!loaded(texts)) {
        return;
    }
    if (c.CertificateTexts.count != c.CertificateLines.count) {
        problem(texts, 0,
                "holds " + std::to_string(c.CertificateTexts.count) + " lines for the " +
                    std::to_string(c.CertificateLines.count) + " lines of certifica");
        return;
    }
    std::string codes;
    for (std::size_t r = 1; r <= 9; ++r) {
        codes += c.CertificateTexts[r].at(0);
    }
    for (int n = 10; n <= c.CertificateTexts.count; ++n) {
        if (c.CertificateLines[static_cast<std::size_t>(n)].at(1) == '-') {
            continue; // a family heading: its text line is not read
        }
        const std::string_view line = c.CertificateTexts[static_cast<std::size_t>(n)].view();
        for (std::size_t i = 0; i < 3; ++i) {
            const char code = i < line.size() ? line[i] : ' ';
            if (code != ' ' && codes.find(code) == std::string::npos) {
                problem(texts, n, std::string("requirement code \"") + code + "\" is not one of the first nine lines");
            }
        }
        const auto hours = ParseNumericField(TrimRight(Columns(line, 4, 6)));
        if (!hours || *hours <= 0) {
            problem(texts, n, "columns 4-6 must hold the hours of training");
        }
        if (IsBlank(ColumnsFrom(line, 8))) {
            problem(texts, n, "certificate without a description");
        }
    }
}

void Check::checkUniversities()
{
    const Catalogue& c = *m_catalogue;
    if (loaded("LUGAR")) {
        for (int u = 1; u <= c.UniversityCount; ++u) {
            const int community = c.UniversityCommunity(u);
            if (community < 1 || community > CommunityTotal) {
                problem("LUGAR", u, "community " + std::to_string(community) + " out of 1..19");
            }
            if (IsBlank(c.UniversityNames[static_cast<std::size_t>(u)].view()) ||
                c.UniversityHosts[static_cast<std::size_t>(u)].empty()) {
                problem("LUGAR", u, "university without a name or a web host");
            }
        }
    }
    if (loaded("COMUINT")) {
        if (c.CommunityWebAddresses.count != CommunityTotal) {
            problem("COMUINT", 0, "needs one line for each of the 19 communities");
        }
        for (int k = 1; k <= c.CommunityWebAddresses.count; ++k) {
            if (c.CommunityWebAddresses[static_cast<std::size_t>(k)].empty()) {
                problem("COMUINT", k, "community without a web address");
            }
        }
    }
    if (loaded("dobles")) {
        const DoubleDegreeTable& d = c.DoubleDegrees;
        if (d.memberCounts[0] > 0) {
            problem("dobles", 0, "double degrees before the first group");
        }
        std::set<int> codes;
        for (int g = 1; g <= d.count; ++g) {
            if (!codes.insert(d.groupCodes[static_cast<std::size_t>(g)]).second) {
                problem("dobles", 0,
                        "group code " + std::to_string(d.groupCodes[static_cast<std::size_t>(g)]) + " is used twice");
            }
            for (int m = 1; m <= d.memberCounts[static_cast<std::size_t>(g)]; ++m) {
                const DoubleDegreeMember& member = d.members[static_cast<std::size_t>(g)][static_cast<std::size_t>(m)];
                if (member.firstDegree == 0 || member.secondDegree == 0) {
                    problem("dobles", 0,
                            "double degree " + std::to_string(m) + " of university " + std::to_string(g) +
                                " names a degree code that no degree has");
                }
            }
        }
    }
}

void Check::checkGeography()
{
    const Catalogue& c = *m_catalogue;
    if (loaded("COMUNIDA")) {
        const TextList& list = c.CommunityList;
        if (list.count < CommunityTotal) {
            problem("COMUNIDA", 0, "needs the 19 communities first");
        } else {
            // Community k's places are numbered from its first place on, one per
            // place line (a community without place lines is one place).
            std::array<int, CommunityTotal + 1> places{};
            for (int n = CommunityTotal + 1; n <= list.count; ++n) {
                const auto k = ParseNumericField(Columns(list[static_cast<std::size_t>(n)].view(), 1, 2));
                if (!k || *k < 1 || *k > CommunityTotal) {
                    problem("COMUNIDA", n, "a place line begins with its community number 1..19");
                } else {
                    places[static_cast<std::size_t>(*k)]++;
                }
            }
            int expected = 1;
            for (int k = 1; k <= CommunityTotal; ++k) {
                const auto first = ParseNumericField(Columns(list[static_cast<std::size_t>(k)].view(), 1, 2));
                if (!first || *first != expected) {
                    problem("COMUNIDA", k, "the community's first place should be " + std::to_string(expected));
                }
                expected += std::max(places[static_cast<std::size_t>(k)], 1);
            }
            if (expected - 1 != MapZoneTotal) {
                problem("COMUNIDA", 0, "the places add up to " + std::to_string(expected - 1) + ", the map has 64");
            }
        }
    }
    if (loaded("comarcas")) {
        std::set<int> keys;
        for (std::size_t n = 1; n <= DistrictTable::keyedLines; ++n) {
            keys.insert(c.DistrictNames.keys[n]);
        }
        if (keys.size() != DistrictTable::keyedLines || *keys.begin() != 1 || *keys.rbegin() != 41) {
            problem("comarcas", 0, "the first 41 lines must number the districts 1..41, each once");
        }
        if (c.DistrictNames.count <= static_cast<int>(DistrictTable::keyedLines)) {
            problem("comarcas", 0, "no area of Barcelona follows the 41 districts");
        }
    }
    if (loaded("comarcasm")) {
        for (std::size_t z = 1; z <= GroupedDistrictTable::zones; ++z) {
            if (c.DistrictNames2.members[z][0] == 0) {
                problem("comarcasm", 0, "zone " + std::to_string(z) + " has no line");
            }
        }
    }
}

std::map<std::pair<int, char>, int> Check::communityOfKey() const
{
    std::map<std::pair<int, char>, int> communities;
    const TextList& list = m_catalogue->CommunityList;
    for (int k = 1; k <= CommunityTotal && k <= list.count; ++k) {
        const auto first = ParseNumericField(Columns(list[static_cast<std::size_t>(k)].view(), 1, 2));
        const auto next = k < CommunityTotal && k + 1 <= list.count
                              ? ParseNumericField(Columns(list[static_cast<std::size_t>(k + 1)].view(), 1, 2))
                              : std::optional<std::int32_t>(MapZoneTotal + 1);
        for (int place = first.value_or(0); place >= 1 && place < next.value_or(0) && place <= MapZoneTotal; ++place) {
            const std::string_view code = DefaultMapZoneCodes[static_cast<std::size_t>(place - 1)];
            communities[{code[0] - '0', code[1]}] = k;
        }
    }
    return communities;
}

void Check::checkCentres()
{
    const Catalogue& c = *m_catalogue;
    if (!loaded("COMUNIDA")) {
        return;
    }
    const auto communities = communityOfKey();
    // Which communities teach each title: by table, title number -> communities.
    std::array<std::map<int, std::set<int>>, 3> taught;
    const std::array<const std::array<TitlesByCentre, 4>*, 3> tables = {&c.GmTitlesByCentre, &c.GsTitlesByCentre,
                                                                        &c.PcpiTitlesByCentre};
    const std::array<const char*, 3> tableNames = {"datluggm", "datluggs", "datlugip"};
    const auto isTitle = [&](std::size_t table, int t) {
        if (table == 2) {
            const int line = t + 9;
            return t >= 1 && line <= c.PcpiLines.count && c.PcpiLines[static_cast<std::size_t>(line)].at(1) != '-';
        }
        const TextList& lines = table == 0 ? c.FpGmLines : c.FpGsLines;
        return t >= 1 && t <= lines.count && lines[static_cast<std::size_t>(t)].at(0) != '-';
    };
    for (int k = 1; k <= 4; ++k) {
        const std::string name = "LU" + std::to_string(k);
        if (!loaded(name)) {
            continue;
        }
        const TextList& list = c.CentreList(k);
        for (int n = 1; n <= list.count; ++n) {
            const char key = list[static_cast<std::size_t>(n)].at(0);
            const auto community = communities.find({k, key});
            if (community == communities.end()) {
                problem(name, n, std::string("key \"") + key + "\" is no place of this centre list");
                continue;
            }
            for (std::size_t t = 0; t < tables.size(); ++t) {
                if (!loaded(tableNames[t])) {
                    continue;
                }
                const std::int32_t count =
                    (*tables[t])[static_cast<std::size_t>(k - 1)].values[static_cast<std::size_t>(n - 1) * 26];
                if (count < 0 || count > 25) {
                    problem(tableNames[t], n,
                            name + ": a centre's title count " + std::to_string(count) + " is out of 0..25");
                }
                for (const std::int32_t title :
                     (*tables[t])[static_cast<std::size_t>(k - 1)].titles(static_cast<std::size_t>(n))) {
                    if (!isTitle(t, title)) {
                        problem(tableNames[t], n,
                                name + ": " + std::to_string(title) + " is not a title of its catalogue");
                    } else {
                        taught[t][title].insert(community->second);
                    }
                }
            }
        }
        // The start-up adjustments read Madrid's zone codes in LU2 from the first
        // key-8 line to the next key-D line, and Catalonia's district codes in LU4
        // from the first key-5 line on: every centre of those places must lie there.
        const int special = k == 2 ? 13 : k == 4 ? 9 : 0;
        if (special != 0) {
            int first = 0;
            int end = list.count;
            for (int n = 1; n <= list.count; ++n) {
                const char key = list[static_cast<std::size_t>(n)].at(0);
                if (first == 0 && (k == 2 ? key == '8' : (key == '5' || key == 'A'))) {
                    first = n;
                } else if (k == 2 && first != 0 && key == 'D' && end == list.count) {
                    end = n - 1;
                }
            }
            for (int n = 1; n <= list.count; ++n) {
                const auto community = communities.find({k, list[static_cast<std::size_t>(n)].at(0)});
                if (community != communities.end() && community->second == special &&
                    (first == 0 || n < first || n > end)) {
                    problem(name, n,
                            "this centre lies outside the lines whose district or zone codes are read at start-up");
                }
            }
        }
    }
    const std::array<int, 3> wanted = {3, 3, 2};
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (!loaded(tableNames[t])) {
            continue;
        }
        const int titles = t == 2 ? c.PcpiLines.count - 9 : (t == 0 ? c.FpGmLines : c.FpGsLines).count;
        for (int title = 1; title <= titles; ++title) {
            const auto found = taught[t].find(title);
            const int n = found == taught[t].end() ? 0 : static_cast<int>(found->second.size());
            if (isTitle(t, title) && n < wanted[t]) {
                problem(tableNames[t], 0,
                        "title " + std::to_string(title) + " is taught in " + std::to_string(n) +
                            " communities, fewer than " + std::to_string(wanted[t]));
            }
        }
    }
}

void Check::checkMarks()
{
    const Catalogue& c = *m_catalogue;
    if (!loaded("datcarn") || !loaded(lang("carreran"))) {
        return;
    }
    const auto& universities = c.CutoffTables.values[0];
    const auto& marks = c.CutoffTables.values[2];
    for (std::size_t d = 1; d <= CutoffTableSet::records; ++d) {
        const auto& list = universities[d - 1];
        const auto& mark = marks[d - 1];
        if (static_cast<int>(d) > c.DegreeCount()) {
            if (list[0] != 0 || mark[0] != 0) {
                problem("datcarn", static_cast<int>(d), "record beyond the degrees of carreran is not empty");
            }
            continue;
        }
        const std::string name = utf8(TrimRight(c.DegreeNames[d].view()));
        if (list[0] == 0 || list[0] > 100) {
            problem("datcarn", static_cast<int>(d), "degree \"" + name + "\" is taught at no university");
        }
        if (mark[0] != list[0]) {
            problem("datcarn", static_cast<int>(d), "degree \"" + name + "\": the marks do not match its universities");
        }
        std::set<int> seen;
        for (std::size_t i = 1; i <= std::min<std::size_t>(list[0], 100); ++i) {
            if (list[i] < 1 || (loaded("LUGAR") && list[i] > c.UniversityCount) || !seen.insert(list[i]).second) {
                problem("datcarn", static_cast<int>(d),
                        "degree \"" + name + "\": university " + std::to_string(list[i]) + " is unknown or repeated");
            }
            if (mark[i] != 10 && (mark[i] < 50 || mark[i] > 140)) {
                problem("datcarn", static_cast<int>(d),
                        "degree \"" + name + "\": mark " + std::to_string(mark[i]) +
                            " is neither 5.0..14.0 nor \"no mark\"");
            }
        }
    }
}

// The map pictures and their hit grids: the program hit-tests the pictures
// with the grids of "puntos3" and draws the stars at fixed points, so each
// region must be on its grid and each star on its own community.
void Check::checkMaps()
{
    struct PictureRule {
        const char* name;
        int height;
    };
    for (const PictureRule rule : {PictureRule{"mapa", 196}, PictureRule{"mapac", 220}, PictureRule{"mapam", 220}}) {
        const FileContent content = m_folder.read(rule.name);
        if (content.status == FileContent::Status::Missing) {
            if (m_options.requireAll) {
                problem(rule.name, 0, "missing");
            }
            continue;
        }
        if (content.status != FileContent::Status::Ok) {
            problem(rule.name, 0, "cannot be read: " + content.reason);
            continue;
        }
        const auto [width, height] = maps::BmpSize(content.bytes);
        if (width == 0) {
            problem(rule.name, 0, "is not a 24-bit BMP picture");
        } else if (width != 281 || height != rule.height) {
            problem(rule.name, 0,
                    "is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, the map is 281 x " +
                        std::to_string(rule.height));
        }
    }
    if (!has("puntos3")) {
        return;
    }
    auto grids = std::make_unique<MapHitTableSet>();
    if (const ReadStatus status = ReadMapHitTables(m_folder, "puntos3", *grids); !status.ok()) {
        problem("puntos3", 0, utf8(status.error().message));
        return;
    }
    using Map = MapHitTableSet::Map;
    // District entries beyond 41 are the areas of Barcelona, which the list
    // opened by district 37 offers; the grid may name them too.
    const int districts = loaded("comarcas") ? std::max(m_catalogue->DistrictNames.count, 41) : 41;
    struct GridRule {
        Map map;
        const char* what;
        int rows;
        int highest;  // the highest region number
        int required; // regions 1..required must each have a pixel
    };
    for (const GridRule rule :
         {GridRule{Map::Communities, "community", 196, CommunityTotal, CommunityTotal},
          GridRule{Map::Districts, "district", 220, districts, 41}, GridRule{Map::Zones, "zone", 220, 28, 28}}) {
        std::vector<bool> seen(256, false);
        int wrong = 0;
        std::string first;
        for (int x = 1; x <= 281; ++x) {
            for (int y = 1; y <= rule.rows; ++y) {
                const int v = grids->at(rule.map, x, y);
                seen[static_cast<std::size_t>(v)] = true;
                if (v > rule.highest && wrong++ == 0) {
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") holds " + std::to_string(v);
                }
            }
        }
        if (wrong > 0) {
            problem("puntos3", 0,
                    std::string("the ") + rule.what + " grid has " + std::to_string(wrong) + " values beyond region " +
                        std::to_string(rule.highest) + ", first " + first);
        }
        for (int r = 1; r <= rule.required; ++r) {
            if (!seen[static_cast<std::size_t>(r)]) {
                problem("puntos3", 0, std::string(rule.what) + " " + std::to_string(r) + " has no pixel on its grid");
            }
        }
    }
    for (int c = 1; c <= CommunityTotal; ++c) {
        const MapPoint star = CommunityStarPoints[static_cast<std::size_t>(c - 1)];
        if (const int v = grids->at(Map::Communities, star.x, star.y); v != c) {
            problem("puntos3", 0,
                    "the star of community " + std::to_string(c) + " at (" + std::to_string(star.x) + ", " +
                        std::to_string(star.y) + ") lies on region " + std::to_string(v));
        }
        // The initial-programme screen hit-tests rectangles with the mouse
        // moved by (5, 90); their centres must fall on the community as well.
        const MapRect& r = CommunityHitRects[static_cast<std::size_t>(c - 1)];
        const int x = (r.left + r.right) / 2 - 5;
        const int y = (r.top + r.bottom) / 2 - 90;
        if (const int v = grids->at(Map::Communities, x, y); v != c) {
            problem("puntos3", 0,
                    "the hit rectangle of community " + std::to_string(c) + " has its centre (" + std::to_string(x) +
                        ", " + std::to_string(y) + ") on region " + std::to_string(v));
        }
    }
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

} // namespace

CheckResult CheckEdition(const std::filesystem::path& folder, const CheckOptions& options)
{
    return Check(folder, options).run();
}

} // namespace senvara::edition
