#include "core/university/Admissions.h"

#include <algorithm>

#include "core/text/Text.h"

namespace senvara {

namespace {

constexpr std::size_t kUniversityBlock = 0;
constexpr std::size_t kMarkBlock = 2;
constexpr int kNoMark = 10;

std::string rightAligned(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

} // namespace

std::vector<HighMarkRow> HighMarkDegrees(const Catalogue& catalogue, int threshold)
{
    std::vector<HighMarkRow> rows;
    const int degrees = std::clamp(catalogue.DegreeCount(), 0, static_cast<int>(CutoffTableSet::records));
    for (int d = 1; d <= degrees && static_cast<int>(rows.size()) < HighMarkRowCapacity; ++d) {
        const auto& universities = catalogue.CutoffTables.values[kUniversityBlock][static_cast<std::size_t>(d - 1)];
        const auto& marks = catalogue.CutoffTables.values[kMarkBlock][static_cast<std::size_t>(d - 1)];
        const int slots = std::min<int>(marks[0], static_cast<int>(CutoffTableSet::recordSize) - 1);
        HighMarkRow row;
        row.degree = d;
        int withMark = 0;
        for (int i = 1; i <= slots; ++i) {
            const int mark = marks[static_cast<std::size_t>(i)];
            if (mark == kNoMark) {
                continue;
            }
            ++withMark;
            if (mark >= threshold && static_cast<int>(row.universities.size()) < HighMarkUniversityCapacity) {
                row.universities.push_back(universities[static_cast<std::size_t>(i)]);
                row.marks.push_back(mark);
            }
        }
        if (row.universities.empty()) {
            continue;
        }
        const std::string_view name = catalogue.DegreeNames[static_cast<std::size_t>(d)].view();
        row.line = PadToWidth(name.substr(0, std::min<std::size_t>(name.size(), 40)), 40) + "   " +
                   rightAligned(static_cast<int>(row.universities.size()), 2) + "  (" + rightAligned(withMark, 2) + ")";
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> HighMarkUniversityLines(const Catalogue& catalogue, const HighMarkRow& row)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < row.universities.size() && i < row.marks.size(); ++i) {
        const int u = row.universities[i];
        const std::string name = u >= 1 && u <= catalogue.UniversityCount
                                     ? std::string(catalogue.UniversityNames[static_cast<std::size_t>(u)].view())
                                     : std::string();
        const std::string digits = rightAligned(row.marks[i], 3);
        lines.push_back(PadToWidth(name, ListWidthC) + digits.substr(0, 2) + "," + digits.substr(2));
    }
    return lines;
}

std::vector<std::string> WeightingDocuments(const std::vector<std::string>& folderEntries)
{
    std::vector<std::string> documents;
    for (const std::string& entry : folderEntries) {
        if (entry == "." || entry == "..") {
            continue;
        }
        const std::size_t dot = entry.rfind('.');
        if (dot == std::string::npos) {
            continue;
        }
        std::string extension = entry.substr(dot);
        for (char& c : extension) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        if (extension == ".PDF") {
            documents.push_back(entry);
        }
    }
    std::sort(documents.begin(), documents.end());
    return documents;
}

} // namespace senvara
