// The universities of each degree and their estimated cut-off marks
// ("datcarn"): five blocks of 300 records of 101 bytes, one record per degree.
// Block 1: how many universities teach the degree, then their numbers; block 3:
// the same count, then each university's mark times ten (10 = no mark).
#include "Marks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "Model.h"

namespace senvara::edition {

namespace {

constexpr std::size_t kDegrees = 300;
constexpr std::size_t kRecord = 101;
constexpr std::size_t kSlots = kRecord - 1;
constexpr std::uint8_t kNoMark = 10;

bool IsWordByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

std::optional<int> ParseMark(const std::string& text)
{
    try {
        std::size_t used = 0;
        const double mark = std::stod(text, &used);
        if (used == text.size() && mark >= 5.0 && mark <= 14.0) {
            return static_cast<int>(std::lround(mark * 10));
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The lines of notas-base.tsv, checked against the degrees and the
// universities that teach them.
std::vector<MarkRule> ReadMarkRules(const CompileModel& model, const std::vector<std::vector<int>>& universities,
                                    Problems& problems)
{
    std::vector<MarkRule> rules;
    const auto file = ReadSourceFile(model.sourceRoot, "notas-base.tsv", problems);
    if (!file) {
        return rules;
    }
    std::set<std::tuple<bool, std::string, std::string>> seen;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        const auto tenths = f.size() == 2 || f.size() == 3 ? ParseMark(f[1]) : std::nullopt;
        if (!tenths || f[0].empty()) {
            problems.add(file->name, line.number,
                         "expected degree text<TAB>mark from 5.0 to 14.0, and optionally <TAB>university");
            continue;
        }
        MarkRule rule;
        rule.exact = f[0].starts_with('=');
        rule.degree = Trim(rule.exact ? std::string_view(f[0]).substr(1) : std::string_view(f[0]));
        rule.university = f.size() == 3 ? f[2] : std::string();
        rule.tenths = *tenths;
        rule.line = line.number;
        const auto degree = std::find(model.degreeOrder.begin(), model.degreeOrder.end(), rule.degree);
        if (rule.exact && degree == model.degreeOrder.end()) {
            problems.add(file->name, line.number, "\"" + rule.degree + "\" is not a degree of grados.tsv");
            continue;
        }
        if (!rule.exact && std::none_of(model.degreeOrder.begin(), model.degreeOrder.end(),
                                        [&](const std::string& name) { return HoldsWords(name, rule.degree); })) {
            problems.add(file->name, line.number, "\"" + rule.degree + "\" is in the name of no degree");
            continue;
        }
        if (!rule.university.empty()) {
            const auto u = model.universityByName.find(rule.university);
            if (!rule.exact) {
                problems.add(file->name, line.number, "a university's own mark needs \"=\" and an exact degree name");
                continue;
            }
            const auto& teaching = universities[static_cast<std::size_t>(degree - model.degreeOrder.begin())];
            if (u == model.universityByName.end()) {
                problems.add(file->name, line.number, "unknown university \"" + rule.university + "\"");
                continue;
            }
            if (std::find(teaching.begin(), teaching.end(), u->second) == teaching.end()) {
                problems.add(file->name, line.number,
                             rule.university + " does not teach \"" + rule.degree + "\" (universidades-grados.tsv)");
                continue;
            }
            if (model.privateUniversities.contains(u->second)) {
                problems.add(file->name, line.number, rule.university + " is private: it publishes no cut-off mark");
                continue;
            }
        }
        if (!seen.emplace(rule.exact, rule.degree, rule.university).second) {
            problems.add(file->name, line.number, "\"" + f[0] + "\" appears twice");
            continue;
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

} // namespace

bool HoldsWords(std::string_view name, std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    for (std::size_t at = name.find(text); at != std::string_view::npos; at = name.find(text, at + 1)) {
        const std::size_t end = at + text.size();
        if ((at == 0 || !IsWordByte(name[at - 1])) && (end == name.size() || !IsWordByte(name[end]))) {
            return true;
        }
    }
    return false;
}

const MarkRule* DegreeMarkRule(const std::vector<MarkRule>& rules, std::string_view degree)
{
    const MarkRule* best = nullptr;
    for (const MarkRule& rule : rules) {
        if (!rule.university.empty()) {
            continue;
        }
        if (rule.exact) {
            if (rule.degree == degree) {
                return &rule;
            }
        } else if (HoldsWords(degree, rule.degree) &&
                   (best == nullptr || Utf8Length(rule.degree) > Utf8Length(best->degree))) {
            best = &rule;
        }
    }
    return best;
}

void CompileMarks(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "universidades-grados.tsv", problems);
    if (!file) {
        return;
    }
    if (model.degreeOrder.empty() || model.universityByName.empty()) {
        problems.add(file->name, 0, "the universities of each degree need grados.tsv and universidades.tsv");
        return;
    }
    std::vector<std::vector<int>> universities(model.degreeOrder.size());
    std::vector<bool> seen(model.degreeOrder.size(), false);
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        const auto degree = std::find(model.degreeOrder.begin(), model.degreeOrder.end(), f.front());
        if (f.size() != 2 || degree == model.degreeOrder.end()) {
            problems.add(file->name, line.number, "expected a degree of grados.tsv<TAB>its universities");
            continue;
        }
        const auto d = static_cast<std::size_t>(degree - model.degreeOrder.begin());
        if (seen[d]) {
            problems.add(file->name, line.number, "degree \"" + f[0] + "\" appears twice");
        }
        seen[d] = true;
        std::set<int> unique;
        for (const std::string& name : SplitList(f[1], ';')) {
            const auto u = model.universityByName.find(name);
            if (u == model.universityByName.end()) {
                problems.add(file->name, line.number, "unknown university \"" + name + "\"");
            } else if (unique.insert(u->second).second) {
                universities[d].push_back(u->second);
            }
        }
        if (universities[d].empty() || universities[d].size() > kSlots) {
            problems.add(file->name, line.number, "a degree is taught at 1 to 100 universities");
        }
    }
    for (std::size_t d = 0; d < seen.size(); ++d) {
        if (!seen[d]) {
            problems.add(file->name, 0, "degree \"" + model.degreeOrder[d] + "\" has no universities");
        }
    }
    model.degreeUniversities = universities;
    const auto rules = ReadMarkRules(model, universities, problems);
    std::map<std::pair<std::string, int>, int> ownMarks; // (degree, university) -> mark times ten
    for (const MarkRule& rule : rules) {
        if (!rule.university.empty()) {
            ownMarks[{rule.degree, model.universityByName.at(rule.university)}] = rule.tenths;
        }
    }
    std::string blocks(5 * kDegrees * kRecord, '\0');
    for (std::size_t d = 0; d < universities.size() && d < kDegrees; ++d) {
        const std::string& name = model.degreeOrder[d];
        const MarkRule* rule = DegreeMarkRule(rules, name);
        const int base = rule != nullptr ? rule->tenths : 50;
        const auto& list = universities[d];
        const std::size_t n = std::min(list.size(), kSlots);
        char* first = blocks.data() + d * kRecord;
        char* third = blocks.data() + (2 * kDegrees + d) * kRecord;
        first[0] = static_cast<char>(n);
        third[0] = static_cast<char>(n);
        for (std::size_t i = 0; i < n; ++i) {
            const int u = list[i];
            first[i + 1] = static_cast<char>(u);
            // The same small spread on every build: up to 0.6 either way.
            const int spread = static_cast<int>((static_cast<unsigned>(u) * 2654435761U + d * 40503U) % 13U) - 6;
            const auto own = ownMarks.find({name, u});
            const int mark = own != ownMarks.end() ? own->second : std::clamp(base + spread, 50, 140);
            third[i + 1] = static_cast<char>(model.privateUniversities.contains(u) ? kNoMark : mark);
        }
    }
    edition.files["datcarn"] = blocks;
}

} // namespace senvara::edition
