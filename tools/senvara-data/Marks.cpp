// The universities of each degree and their estimated cut-off marks
// ("datcarn"): five blocks of 300 records of 101 bytes, one record per degree.
// Block 1: how many universities teach the degree, then their numbers; block 3:
// the same count, then each university's mark times ten (10 = no mark).
#include <algorithm>
#include <cmath>
#include <set>

#include "Model.h"

namespace senvara::edition {
namespace {

constexpr std::size_t kDegrees = 300;
constexpr std::size_t kRecord = 101;
constexpr std::size_t kSlots = kRecord - 1;
constexpr std::uint8_t kNoMark = 10;

struct BaseMark {
    std::string pattern;
    int tenths = 50;
};

std::vector<BaseMark> readBaseMarks(const CompileModel& model, Problems& problems)
{
    std::vector<BaseMark> marks;
    const auto file = ReadSourceFile(model.sourceRoot, "notas-base.tsv", problems);
    if (!file) {
        return marks;
    }
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        double mark = 0;
        try {
            std::size_t used = 0;
            mark = f.size() == 2 ? std::stod(f[1], &used) : 0;
            mark = used == f[1].size() ? mark : 0;
        } catch (const std::exception&) {
        }
        if (f.size() != 2 || f[0].empty() || mark < 5.0 || mark > 14.0) {
            problems.add(file->name, line.number, "expected text<TAB>mark from 5.0 to 14.0");
            continue;
        }
        marks.push_back({f[0], static_cast<int>(std::lround(mark * 10))});
    }
    return marks;
}

} // namespace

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
    const auto bases = readBaseMarks(model, problems);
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
    std::string blocks(5 * kDegrees * kRecord, '\0');
    for (std::size_t d = 0; d < universities.size() && d < kDegrees; ++d) {
        const std::string& name = model.degreeOrder[d];
        int base = 50;
        for (const BaseMark& b : bases) {
            if (name.find(b.pattern) != std::string::npos) {
                base = b.tenths;
                break;
            }
        }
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
            const int mark = std::clamp(base + spread, 50, 140);
            third[i + 1] = static_cast<char>(model.privateUniversities.contains(u) ? kNoMark : mark);
        }
    }
    edition.files["datcarn"] = blocks;
}

} // namespace senvara::edition
