// University degrees: "carreran" and the records of "datgrados".
#include <set>

#include "Model.h"

#include "core/data/Families.h"

namespace senvara::edition {
namespace {

constexpr std::size_t kMaxDegrees = 300;
constexpr std::size_t kFields = 14;

std::vector<int> references(Problems& problems, const std::string& file, int line, const std::string& text,
                            const std::map<std::string, int>& index, std::size_t limit, std::string_view what)
{
    std::vector<int> out;
    if (text == "-") {
        return out;
    }
    for (const std::string& name : SplitList(text, ';')) {
        const auto found = index.find(name);
        if (found == index.end()) {
            problems.add(file, line, "unknown " + std::string(what) + " \"" + name + "\"");
        } else if (out.size() == limit) {
            problems.add(file, line, "more than " + std::to_string(limit) + " " + std::string(what) + "s");
        } else {
            out.push_back(found->second);
        }
    }
    return out;
}

} // namespace

void CompileDegrees(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "grados.tsv", problems);
    if (!file) {
        return;
    }
    ShippedText names;
    ShippedBinary records;
    std::set<std::string> seenNames;
    std::set<int> seenCodes;
    std::size_t count = 0;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        const std::string& name = file->name;
        if (f.size() != 9) {
            problems.add(name, line.number,
                         "expected 9 tab-separated fields: name branch group area1 area2 professions family code "
                         "subjects");
            continue;
        }
        std::array<std::int32_t, kFields> r{};
        const auto text = ToField(problems, name, line.number, f[0], 60, "degree name");
        if (!seenNames.insert(f[0]).second) {
            problems.add(name, line.number, "degree \"" + f[0] + "\" appears twice");
        }
        r[0] = ToNumber(problems, name, line.number, f[1], 1, 5, "branch").value_or(0);
        if (f[2] != "-") {
            const auto group = model.degreeGroupByName.find(f[2]);
            if (group == model.degreeGroupByName.end()) {
                problems.add(name, line.number, "unknown degree group \"" + f[2] + "\"");
            } else {
                r[1] = group->second;
            }
        }
        const int areas = std::max(std::min(model.areaCount, 12), 1);
        r[2] = ToNumber(problems, name, line.number, f[3], 1, areas, "area1").value_or(0);
        r[3] = ToNumber(problems, name, line.number, f[4], 0, areas, "area2").value_or(0);
        const auto professions = references(problems, name, line.number, f[5], model.professionByName, 4, "profession");
        if (professions.empty()) {
            problems.add(name, line.number, "degree \"" + f[0] + "\" has no profession");
        }
        for (const int profession : professions) {
            if (const std::string wrong = model.crossLevelLink(ProfessionLevel::Degree, profession); !wrong.empty()) {
                problems.add(name, line.number, wrong);
            }
        }
        std::copy(professions.begin(), professions.end(), r.begin() + 4);
        if (f[6] != "-") {
            r[8] = FamilyNumberFromKey(f[6]);
            if (f[6].size() != 1 || r[8] == 0) {
                problems.add(name, line.number, "unknown family key \"" + f[6] + "\"");
            }
        }
        r[9] = ToNumber(problems, name, line.number, f[7], 1, 999, "code").value_or(0);
        model.degreeCodeByName.emplace(f[0], r[9]);
        model.degreeOrder.push_back(f[0]);
        model.degreeBranch.push_back(r[0]);
        model.degreeSubjects.push_back(f[8] == "-" ? std::vector<std::string>{} : SplitList(f[8], ';'));
        if (r[9] != 0 && !seenCodes.insert(r[9]).second) {
            problems.add(name, line.number, "code " + f[7] + " is used by two degrees");
        }
        const auto subjects = references(problems, name, line.number, f[8], model.subjectByName, 4, "subject");
        std::copy(subjects.begin(), subjects.end(), r.begin() + 10);
        names.add(text.value_or(""));
        if (++count <= kMaxDegrees) {
            for (const std::int32_t v : r) {
                records.putInt(v);
            }
        }
    }
    if (count > kMaxDegrees) {
        problems.add(file->name, 0, "has " + std::to_string(count) + " degrees, at most 300");
    }
    for (std::size_t d = std::min(count, kMaxDegrees); d < kMaxDegrees; ++d) {
        for (std::size_t k = 0; k < kFields; ++k) {
            records.putInt(0);
        }
    }
    edition.set("carreran", names);
    edition.set("datgrados", records);
}

} // namespace senvara::edition
