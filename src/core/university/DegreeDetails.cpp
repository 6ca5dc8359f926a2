#include "core/university/DegreeDetails.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/text/Text.h"
#include "core/university/DegreeLists.h"

namespace senvara {

namespace {

constexpr std::size_t kMarkBlock = 2;
constexpr std::size_t kFirstSubjectField = 10;
constexpr std::size_t kLastSubjectField = 13;
constexpr int kAnySubject = 50; // "any subject of the modality" closes the list
constexpr std::size_t kRequirementWidth = 60;
constexpr int kLongDegreeName = 49;

std::string text(const Catalogue& c, int line)
{
    return std::string(TrimRight(c.Texts.Named(line)));
}

std::string bulletLine(std::string_view item)
{
    return std::string(1, Bullet) + "  " + std::string(item);
}

} // namespace

MarkStatistics DegreeMarkStatistics(const Catalogue& catalogue, int degree)
{
    MarkStatistics s;
    if (degree < 1 || degree > std::min<int>(catalogue.DegreeCount(), CutoffTableSet::records)) {
        return s;
    }
    const CutoffTableSet::Record& marks =
        catalogue.CutoffTables.values[kMarkBlock][static_cast<std::size_t>(degree - 1)];
    const int slots = std::min<int>(marks[0], static_cast<int>(CutoffTableSet::recordSize) - 1);
    long sum = 0;
    for (int i = 1; i <= slots; ++i) {
        const int value = marks[static_cast<std::size_t>(i)];
        if (value <= 11) {
            continue;
        }
        ++s.n;
        sum += value;
        s.above5 += value > 50 ? 1 : 0;
        s.above6 += value > 60 ? 1 : 0;
    }
    s.average = s.n > 0 ? static_cast<double>(sum) / s.n : 0;
    return s;
}

std::string AverageMarkText(double average)
{
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%3.1f", std::round(average) / 10.0);
    return buffer.data();
}

std::vector<int> BranchSubjects(int branch)
{
    switch (branch) {
    case 2:
        return {3, 21, 4, 10, 23};
    case 3:
        return {9, 16, 13, 15, 18};
    case 4:
        return {4, 21, 7, 3, 10, 23, 8, 9};
    case 5:
        return {19, 11, 4};
    default:
        return {};
    }
}

RequirementLines DegreeRequirements(const Catalogue& catalogue, const HigherStudiesTables& tables, int degree)
{
    RequirementLines r;
    if (degree < 1 || degree > std::min<int>(catalogue.DegreeCount(), DegreeRecordTable::records)) {
        return r;
    }
    auto& lines = r.lines;
    const auto add = [&](std::string line) {
        lines.push_back(line.substr(0, std::min(line.size(), kRequirementWidth)));
    };

    r.headingLine = 0;
    add("-     " + text(catalogue, 277));
    add("");
    add(text(catalogue, 674));
    const MarkStatistics marks = DegreeMarkStatistics(catalogue, degree);
    if (marks.LowMarks()) {
        add(text(catalogue, 720));
    }
    if (marks.HighMarks()) {
        add(text(catalogue, 721) + " " + AverageMarkText(marks.average));
    }
    if (marks.SomeHighMarks()) {
        add(text(catalogue, 722));
    }

    const int branch = tables.DegreeBranch[static_cast<std::size_t>(degree)];
    add("");
    add(text(catalogue, 723));
    add(text(catalogue, 724));
    add(branch >= 1 && branch <= 5 ? std::string(TrimRight(tables.BranchNames[static_cast<std::size_t>(branch)]))
                                   : std::string());
    add("");
    add("-  " + text(catalogue, 725));
    add(text(catalogue, 726));

    const auto subjectName = [&](int s) {
        return s >= 1 && s <= tables.SubjectNames.count
                   ? std::string(TrimRight(tables.SubjectNames[static_cast<std::size_t>(s)].view()))
                   : std::string();
    };
    std::vector<int> listed;
    for (std::size_t f = kFirstSubjectField; f <= kLastSubjectField; ++f) {
        const int s = catalogue.DegreeRecords.field(static_cast<std::size_t>(degree), f);
        if (s == kAnySubject) {
            add("    " + text(catalogue, 55));
            break;
        }
        if (s > 0) {
            add(bulletLine(subjectName(s)));
            listed.push_back(s);
        }
    }

    add("");
    add(text(catalogue, 727));
    const auto recommend = [&](int s) {
        if (std::find(listed.begin(), listed.end(), s) == listed.end()) {
            add(bulletLine(subjectName(s)));
        }
    };
    if (branch == 1) {
        add(bulletLine(text(catalogue, 728)));
    } else {
        for (const int s : BranchSubjects(branch)) {
            recommend(s);
        }
        if (branch == 3) {
            add(bulletLine(text(catalogue, 729)));
            add(bulletLine(text(catalogue, 728)));
        }
    }

    add("");
    add(text(catalogue, 730));
    add(text(catalogue, 731));
    add(text(catalogue, 732));
    add("");
    add("- " + text(catalogue, 717));
    for (const int line : {711, 712, 713, 714, 715}) {
        add(text(catalogue, line));
    }
    return r;
}

DegreeSheet BuildDegreeSheet(const Catalogue& catalogue, const HigherStudiesTables& tables, int degree,
                             const std::vector<DescriptionParagraph>& description)
{
    DegreeSheet sheet;
    if (degree < 1 || degree > std::min<int>(catalogue.DegreeCount(), DegreeRecordTable::records)) {
        return sheet;
    }
    sheet.empty = false;
    Printout& p = sheet.printout;
    const std::string name = DegreeName(catalogue, degree);
    const std::size_t lead = name.find_first_not_of(' ');
    const std::string shown = lead == std::string::npos ? std::string() : name.substr(lead);
    p.listTitle = static_cast<int>(shown.size()) > kLongDegreeName ? name : text(catalogue, 522) + ": " + name;

    // The universities: the line of the marks' heading is bold. On paper a
    // column holds 50 characters: the names' padding gives up three blanks
    // (no university name is that long) so that every mark stays in it, and
    // the heading of the marks ends above them.
    const std::vector<std::string> universities = UniversitiesOfDegree(catalogue, degree).lines;
    for (std::size_t i = 0; i < universities.size(); ++i) {
        std::string line = universities[i];
        if (i == 1) {
            line = std::string(PrintedColumnWidth - 1 - TrimRight(catalogue.Texts.Named(296)).size(), ' ') +
                   std::string(TrimRight(catalogue.Texts.Named(296)));
        } else if (line.size() == 3 + ListWidthC + 4 && line.compare(ListWidthC, 3, "   ") == 0) {
            line.erase(ListWidthC, 3);
        }
        p.add(line);
    }
    p.bold.BoldLines[1] = 2;

    // The requirements after an empty line, their heading bold, without the
    // last four lines (the third from last becomes empty).
    p.add("");
    const RequirementLines requirements = DegreeRequirements(catalogue, tables, degree);
    p.bold.BoldLines[3] = p.count() + 1;
    for (const std::string& line : requirements.lines) {
        p.add(line);
    }
    if (p.count() >= 4) {
        p.lines[static_cast<std::size_t>(p.count() - 4)].clear();
        p.lines.resize(static_cast<std::size_t>(p.count() - 3));
    }

    // The description, every paragraph whole; its heading line, title and
    // section headings are bold too.
    p.bold.BoldLines[2] = p.add(std::string(13, ' ') + text(catalogue, 278));
    int bold = 4;
    for (const DescriptionParagraph& paragraph : description) {
        const auto wrapped =
            WrapParagraph(paragraph.text, paragraph.kind == DescriptionParagraph::Kind::Bullet, PrintedColumnWidth);
        const bool strong = paragraph.kind == DescriptionParagraph::Kind::Title ||
                            paragraph.kind == DescriptionParagraph::Kind::Heading;
        if (paragraph.kind == DescriptionParagraph::Kind::Heading) {
            p.add(""); // air above each heading on paper
        }
        for (std::size_t i = 0; i < wrapped.size(); ++i) {
            const int entry = p.add(wrapped[i]);
            if (strong && bold <= BoldLineList::capacity) {
                p.bold.BoldLines[static_cast<std::size_t>(bold++)] = entry;
            }
        }
    }
    p.bold.BoldLineCount = std::max(4, bold - 1);
    return sheet;
}

} // namespace senvara
