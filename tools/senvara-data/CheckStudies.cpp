// Checks of the studies: professions, FP catalogues, families, degrees, other studies,
// initial programmes and certificates.
#include "CheckState.h"

namespace senvara::edition::detail {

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

} // namespace senvara::edition::detail
