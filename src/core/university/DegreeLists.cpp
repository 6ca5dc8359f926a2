#include "core/university/DegreeLists.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "core/text/Collation.h"
#include "core/text/Text.h"

namespace senvara {

namespace {

// Fields of a degree record.
constexpr std::size_t kBranchField = 0;
constexpr std::size_t kGroupField = 1;
constexpr std::size_t kFirstAreaField = 2;
constexpr std::size_t kSecondAreaField = 3;
constexpr std::size_t kFirstProfessionField = 4;
constexpr std::size_t kLastProfessionField = 7;

// Cut-off blocks: the universities (1) and their marks (3).
constexpr std::size_t kUniversityBlock = 0;
constexpr std::size_t kMarkBlock = 2;

constexpr int kAreaCount = 12;
constexpr std::array<int, 2> kHiddenActivities{23, 24};

std::int32_t field(const Catalogue& c, int degree, std::size_t f)
{
    return c.DegreeRecords.field(static_cast<std::size_t>(degree), f);
}

int degreeCount(const Catalogue& c)
{
    return std::clamp(c.DegreeCount(), 0, static_cast<int>(DegreeRecordTable::records));
}

std::string trimmed(std::string_view text)
{
    return std::string(TrimRight(text));
}

std::string cut(std::string_view text, std::size_t width)
{
    return std::string(text.substr(0, std::min(text.size(), width)));
}

// Counts the nodes of a tree as the list would number them, stopping at the capacity.
struct NodeBudget {
    int used = 0;
    bool take()
    {
        if (used >= DegreeListCapacity) {
            return false;
        }
        ++used;
        return true;
    }
};

} // namespace

std::vector<std::string> BranchRows(const Catalogue& catalogue, const HigherStudiesTables& tables)
{
    std::vector<std::string> rows;
    for (int b = 1; b <= 5; ++b) {
        rows.push_back(trimmed(tables.BranchNames[static_cast<std::size_t>(b)]));
    }
    rows.emplace_back(TrimRight(catalogue.Texts.Named(523)));
    return rows;
}

int BranchRowPicture(int row)
{
    static constexpr std::array<int, BranchRowCount> pictures{0, 5, 1, 4, 2, 3};
    return row >= 0 && row < BranchRowCount ? pictures[static_cast<std::size_t>(row)] : 0;
}

std::string DegreeName(const Catalogue& catalogue, int degree)
{
    if (degree < 1 || degree > degreeCount(catalogue)) {
        return {};
    }
    return trimmed(catalogue.DegreeNames[static_cast<std::size_t>(degree)].view());
}

bool DegreeListing::grouped() const
{
    return std::find(headingRow.begin(), headingRow.end(), true) != headingRow.end();
}

DegreeListing DegreesOfBranchRow(const Catalogue& catalogue, int row)
{
    DegreeListing listing;
    if (row < 0 || row >= BranchRowCount) {
        return listing;
    }
    const int n = degreeCount(catalogue);
    const int branch = row + 1;
    const bool all = row == AllDegreesRow;
    const auto full = [&] { return static_cast<int>(listing.rows.size()) >= DegreeListCapacity; };
    const auto add = [&](std::string text, int degree, bool heading) {
        listing.rows.push_back(std::move(text));
        listing.rowDegree.push_back(degree);
        listing.headingRow.push_back(heading);
    };
    if (row == 1 || row == 4) {
        for (int d = 1; d <= n && !full(); ++d) {
            if (field(catalogue, d, kBranchField) == branch) {
                add(DegreeName(catalogue, d), d, false);
            }
        }
        return listing;
    }
    const int groups = std::clamp(catalogue.DegreeNamesB.count, 0, static_cast<int>(TextList::capacity));
    // The degrees of each group, in degree order, gathered in one pass.
    std::vector<std::vector<int>> byGroup(static_cast<std::size_t>(groups) + 1);
    for (int d = 1; d <= n; ++d) {
        const int g = field(catalogue, d, kGroupField);
        if (g >= 1 && g <= groups && (all || field(catalogue, d, kBranchField) == branch)) {
            byGroup[static_cast<std::size_t>(g)].push_back(d);
        }
    }
    for (int g = 1; g <= groups && !full(); ++g) {
        // A heading row only ever stands among the first 400 rows.
        if (static_cast<int>(listing.rows.size()) >= HeadingRowCapacity) {
            break;
        }
        add(trimmed(catalogue.DegreeNamesB[static_cast<std::size_t>(g)].view()), 0, true);
        const std::size_t headingAt = listing.rows.size() - 1;
        for (const int d : byGroup[static_cast<std::size_t>(g)]) {
            if (full()) {
                break;
            }
            add(DegreeName(catalogue, d), d, false);
        }
        if (listing.rows.size() == headingAt + 1) {
            listing.rows.pop_back();
            listing.rowDegree.pop_back();
            listing.headingRow.pop_back();
        }
    }
    return listing;
}

std::vector<DegreeTreeNode> BuildGrouping(const Catalogue& catalogue, const HigherStudiesTables& tables,
                                          Grouping grouping)
{
    std::vector<DegreeTreeNode> nodes;
    NodeBudget budget;
    const int n = degreeCount(catalogue);
    const auto degreeNode = [&](int d) { return DegreeTreeNode{DegreeName(catalogue, d), d, {}}; };

    switch (grouping) {
    case Grouping::ByGroup: {
        std::vector<bool> shown(static_cast<std::size_t>(TextList::capacity) + 1, false);
        for (int d = 1; d <= n; ++d) {
            const int g = field(catalogue, d, kGroupField);
            if (g == 0 || g < 0 || g > static_cast<int>(TextList::capacity)) {
                if (!budget.take()) {
                    break;
                }
                nodes.push_back(degreeNode(d));
                continue;
            }
            if (shown[static_cast<std::size_t>(g)]) {
                continue;
            }
            shown[static_cast<std::size_t>(g)] = true;
            if (!budget.take()) {
                break;
            }
            DegreeTreeNode heading{{}, 0, {}};
            for (int m = d; m <= n; ++m) {
                if (field(catalogue, m, kGroupField) == g && budget.take()) {
                    heading.children.push_back(degreeNode(m));
                }
            }
            const std::string name = g <= catalogue.DegreeNamesB.count
                                         ? trimmed(catalogue.DegreeNamesB[static_cast<std::size_t>(g)].view())
                                         : std::string();
            const std::size_t start = name.find_first_not_of(' ');
            heading.text = (start == std::string::npos ? std::string() : name.substr(start)) + " (" +
                           std::to_string(heading.children.size()) + ")";
            nodes.push_back(std::move(heading));
        }
        break;
    }
    case Grouping::ByArea:
        for (int a = 1; a <= kAreaCount; ++a) {
            if (a < kAreaCount) {
                if (!budget.take()) {
                    break;
                }
                nodes.push_back({trimmed(tables.AreaNames[static_cast<std::size_t>(a)].view()), 0, {}});
            }
            if (nodes.empty()) {
                break;
            }
            DegreeTreeNode& heading = nodes.back();
            for (const std::size_t f : {kFirstAreaField, kSecondAreaField}) {
                for (int d = 1; d <= n; ++d) {
                    if (field(catalogue, d, f) == a && budget.take()) {
                        heading.children.push_back(degreeNode(d));
                    }
                }
            }
        }
        break;
    case Grouping::ByActivity: {
        const int activities = std::clamp(catalogue.ActivityNames.count, 0, static_cast<int>(TextList::capacity));
        const int professions =
            std::clamp(catalogue.ProfessionCount, 0, static_cast<int>(Catalogue::professionCapacity));
        // The degrees that lead to each profession, and the professions of
        // each activity code, gathered once.
        std::vector<std::vector<int>> degreesOf(static_cast<std::size_t>(professions) + 1);
        for (int d = 1; d <= n; ++d) {
            for (std::size_t f = kFirstProfessionField; f <= kLastProfessionField; ++f) {
                const int p = field(catalogue, d, f);
                if (p >= 1 && p <= professions) {
                    degreesOf[static_cast<std::size_t>(p)].push_back(d);
                }
            }
        }
        std::map<std::string_view, std::vector<int>> professionsOf;
        for (int p = 1; p <= professions; ++p) {
            const auto& codes = catalogue.ProfessionActivityCodes[static_cast<std::size_t>(p)];
            professionsOf[codes[0].view()].push_back(p);
            if (codes[1].view() != codes[0].view()) {
                professionsOf[codes[1].view()].push_back(p);
            }
        }
        std::vector<int> degrees;
        for (int s = 1; s <= activities; ++s) {
            if (std::find(kHiddenActivities.begin(), kHiddenActivities.end(), s) != kHiddenActivities.end()) {
                continue;
            }
            if (!budget.take()) {
                break;
            }
            DegreeTreeNode heading{trimmed(catalogue.ActivityNames[static_cast<std::size_t>(s)].view()), 0, {}};
            degrees.clear();
            const auto found = professionsOf.find(catalogue.ActivityCodes[static_cast<std::size_t>(s)].view());
            if (found != professionsOf.end()) {
                // At most 250 professions of a sector count, in profession order.
                std::vector<int> collected = found->second;
                std::sort(collected.begin(), collected.end());
                collected.resize(std::min<std::size_t>(collected.size(), ProfessionsPerActivity));
                for (const int p : collected) {
                    const auto& leading = degreesOf[static_cast<std::size_t>(p)];
                    degrees.insert(degrees.end(), leading.begin(), leading.end());
                }
            }
            std::sort(degrees.begin(), degrees.end());
            degrees.erase(std::unique(degrees.begin(), degrees.end()), degrees.end());
            for (const int d : degrees) {
                if (budget.take()) {
                    heading.children.push_back(degreeNode(d));
                }
            }
            nodes.push_back(std::move(heading));
        }
        break;
    }
    case Grouping::Alphabetical: {
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 1);
        std::vector<std::string> names(static_cast<std::size_t>(n) + 1);
        for (int d = 1; d <= n; ++d) {
            names[static_cast<std::size_t>(d)] =
                trimmed(cut(catalogue.DegreeNames[static_cast<std::size_t>(d)].view(), AlphabeticalNameWidth));
        }
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return SpanishLess(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]);
        });
        for (const int d : order) {
            if (!budget.take()) {
                break;
            }
            nodes.push_back({names[static_cast<std::size_t>(d)], d, {}});
        }
        break;
    }
    }
    return nodes;
}

std::vector<int> TreeRowDegrees(const std::vector<DegreeTreeNode>& nodes)
{
    std::vector<int> rows;
    const auto walk = [&](const auto& self, const std::vector<DegreeTreeNode>& level) -> void {
        for (const DegreeTreeNode& node : level) {
            rows.push_back(node.degree);
            self(self, node.children);
        }
    };
    walk(walk, nodes);
    return rows;
}

std::array<int, 5> GroupingComboLines()
{
    return {375, 374, 377, 376, 372};
}

int GroupingTextLine(int comboItem)
{
    const auto lines = GroupingComboLines();
    return comboItem >= 0 && comboItem < 5 ? lines[static_cast<std::size_t>(comboItem)] : lines[0];
}

std::string MarkText(int value)
{
    std::string digits = std::to_string(value);
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), ' ');
    }
    std::string text = digits.substr(0, digits.size() - 1) + "," + digits.substr(digits.size() - 1);
    if (text == " 1,0") {
        return "  - ";
    }
    return text;
}

UniversityListing UniversitiesOfDegree(const Catalogue& catalogue, int degree)
{
    UniversityListing listing;
    if (degree < 1 || degree > degreeCount(catalogue)) {
        return listing;
    }
    const auto d = static_cast<std::size_t>(degree - 1);
    const CutoffTableSet::Record& universities = catalogue.CutoffTables.values[kUniversityBlock][d];
    const CutoffTableSet::Record& marks = catalogue.CutoffTables.values[kMarkBlock][d];
    const int slots = std::min<int>(universities[0], static_cast<int>(CutoffTableSet::recordSize) - 1);

    struct Slot {
        std::string line;
        int community = 0;
    };
    std::vector<Slot> found;
    for (int i = 1; i <= slots; ++i) {
        const int u = universities[static_cast<std::size_t>(i)];
        const std::string name =
            u >= 1 && u <= catalogue.UniversityCount
                ? PadToWidth(catalogue.UniversityNames[static_cast<std::size_t>(u)].view(), ListWidthC)
                : std::string(static_cast<std::size_t>(ListWidthC), ' ');
        found.push_back(
            {cut(name, ListWidthC) + MarkText(marks[static_cast<std::size_t>(i)]), catalogue.UniversityCommunity(u)});
    }

    listing.lines.push_back("-" + std::string(17, ' ') + std::string(TrimRight(catalogue.Texts.Named(593))));
    listing.lines.push_back(std::string(30, ' ') + std::string(TrimRight(catalogue.Texts.Named(296))));
    for (int c = 1; c <= CommunityTotal; ++c) {
        std::vector<const Slot*> members;
        for (const Slot& s : found) {
            if (s.community == c) {
                members.push_back(&s);
            }
        }
        if (members.empty()) {
            continue;
        }
        const auto k = static_cast<std::size_t>(c - 1);
        listing.CommunityStarFlag[k] = true;
        listing.CommunityListRow[k] = static_cast<int>(listing.lines.size());
        const std::string_view community = c <= catalogue.CommunityList.count
                                               ? catalogue.CommunityList[static_cast<std::size_t>(c)].view()
                                               : std::string_view();
        listing.lines.push_back("- " + trimmed(ColumnsFrom(community, 3)));
        for (const Slot* s : members) {
            listing.lines.push_back(std::string(" ") + Bullet + " " + s->line);
        }
    }
    for (std::string& line : listing.lines) {
        line = cut(line, ListWidthA);
    }
    return listing;
}

} // namespace senvara
