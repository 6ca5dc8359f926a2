// "familias": the 26 families, then the family groups of both grades, whose
// family numbers are the positions of the family headers in "FP2" and "FP".
#include <algorithm>

#include "Model.h"

namespace senvara::edition {
namespace {

constexpr int kFirstGmGroupLine = 30;
constexpr int kFirstGsGroupLine = 40;
constexpr std::size_t kSharedGroup = 5; // the sixth group, followed by the other families

void groupLines(const CompileModel& model, const std::vector<FamilyGroupSource>& groups,
                const std::vector<FpLine>& catalogue, const std::vector<char>& others, const char* grade,
                std::vector<std::string>& out, Problems& problems)
{
    const std::string file = "familias.tsv";
    const auto positions = model.headerPositions(catalogue);
    std::map<char, int> grouped;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const FamilyGroupSource& group = groups[g];
        std::string line;
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const char key = group.keys[slot];
            int number = 0;
            if (key != '\0') {
                const auto found = positions.find(key);
                if (found == positions.end()) {
                    problems.add(file, group.line,
                                 std::string("family ") + key + " has no " + grade + " titles in the catalogue");
                } else if (std::find(others.begin(), others.end(), key) != others.end()) {
                    problems.add(file, group.line,
                                 std::string("family ") + key +
                                     " is one of the other families and joins the sixth group by itself");
                } else {
                    number = found->second;
                    if (!grouped.emplace(key, group.line).second) {
                        problems.add(file, group.line, std::string("family ") + key + " is in two groups");
                    }
                }
            }
            line += RightAligned(number, 2);
        }
        if (g == kSharedGroup && (group.keys[0] == '\0' || group.keys[1] == '\0' || group.keys[2] != '\0')) {
            problems.add(file, group.line,
                         "the sixth group uses exactly its first two slots: the other families follow them");
        }
        line += ToField(problems, file, group.line, group.name, 54, "group name").value_or("");
        out.push_back(line);
    }
    for (const FpLine& l : catalogue) {
        const bool other = std::find(others.begin(), others.end(), l.family) != others.end();
        if (l.header && !other && !grouped.contains(l.family)) {
            problems.add(file, 0, std::string("family ") + l.family + " has " + grade + " titles but is in no group");
        }
    }
}

} // namespace

void CompileFamilies(CompileModel& model, Edition& edition, Problems& problems)
{
    if (!model.familiesRead) {
        return;
    }
    std::vector<std::string> lines(48);
    for (std::size_t i = 0; i < model.families.size() && i < 26; ++i) {
        const FamilySource& f = model.families[i];
        lines[i] = std::string(1, f.key) + ToField(problems, "familias.tsv", 0, f.name, 59, "family name").value_or("");
    }
    std::vector<std::string> gm;
    std::vector<std::string> gs;
    if (!model.gmRead || !model.gsRead) {
        problems.add("familias.tsv", 0, "the family groups need fp/grado-medio.txt and fp/grado-superior.txt");
    }
    if (model.gmRead) {
        groupLines(model, model.gmGroups, model.gmLines, model.gmOther, "Grado Medio", gm, problems);
    }
    if (model.gsRead) {
        groupLines(model, model.gsGroups, model.gsLines, model.gsOther, "Grado Superior", gs, problems);
    }
    for (std::size_t g = 0; g < 9; ++g) {
        if (g < gm.size()) {
            lines[kFirstGmGroupLine - 1 + g] = gm[g];
        }
        if (g < gs.size()) {
            lines[kFirstGsGroupLine - 1 + g] = gs[g];
        }
    }
    ShippedText out;
    for (const std::string& line : lines) {
        out.add(line);
    }
    edition.set("familias", out);
}

} // namespace senvara::edition
