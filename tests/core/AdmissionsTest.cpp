// The admissions screen's lists: degrees with high cut-off marks at each
// threshold, the universities behind a degree, the weighting documents.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/Catalogue.h"
#include "core/university/Admissions.h"

using namespace senvara;

namespace {

// Degree d's slots: (university, mark times ten).
void SetSlots(Catalogue& c, int degree, const std::vector<std::pair<int, int>>& slots)
{
    auto& universities = c.CutoffTables.values[0][static_cast<std::size_t>(degree - 1)];
    auto& marks = c.CutoffTables.values[2][static_cast<std::size_t>(degree - 1)];
    universities[0] = static_cast<std::uint8_t>(slots.size());
    marks[0] = static_cast<std::uint8_t>(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        universities[i + 1] = static_cast<std::uint8_t>(slots[i].first);
        marks[i + 1] = static_cast<std::uint8_t>(slots[i].second);
    }
}

std::unique_ptr<Catalogue> AdmissionsCatalogue()
{
    auto c = MakeCatalogue();
    const char* degrees[] = {"Medicina", "Historia", "Un grado sin notas",
                             "Odontolog\xED"
                             "a"};
    for (int d = 1; d <= 4; ++d) {
        c->DegreeNames[static_cast<std::size_t>(d)] = degrees[d - 1];
    }
    c->DegreeNames.count = 4;
    const char* universities[] = {"Universidad de Granada", "Universidad de Sevilla", "Universidad de Oviedo"};
    for (int u = 1; u <= 3; ++u) {
        c->UniversityNames[static_cast<std::size_t>(u)] = universities[u - 1];
    }
    c->UniversityCount = 3;
    SetSlots(*c, 1, {{1, 123}, {2, 118}, {3, 10}});
    SetSlots(*c, 2, {{1, 65}, {2, 10}, {3, 58}});
    SetSlots(*c, 3, {{1, 10}, {2, 10}});
    SetSlots(*c, 4, {{3, 100}, {2, 80}});
    return c;
}

} // namespace

TEST(HighMarks, EachThresholdListsTheDegreesThatReachIt)
{
    const auto c = AdmissionsCatalogue();
    struct Case {
        int threshold;
        std::vector<int> degrees;
        std::vector<std::size_t> counts;
    };
    const Case cases[] = {
        {60, {1, 2, 4}, {2, 1, 2}},
        {80, {1, 4}, {2, 2}},
        {100, {1, 4}, {2, 1}},
        {124, {}, {}},
    };
    for (const Case& k : cases) {
        const auto rows = HighMarkDegrees(*c, k.threshold);
        std::vector<int> degrees;
        std::vector<std::size_t> counts;
        for (const HighMarkRow& r : rows) {
            degrees.push_back(r.degree);
            counts.push_back(r.universities.size());
        }
        EXPECT_EQ(degrees, k.degrees) << "threshold " << k.threshold;
        EXPECT_EQ(counts, k.counts) << "threshold " << k.threshold;
    }
    // The buttons' thresholds are 60, 80 and 100.
    EXPECT_EQ(HighMarkThresholds[1], 80);
    EXPECT_EQ(HighMarkThresholds[2], 100);
}

TEST(HighMarks, TheTotalCountsOnlySlotsWithAMark)
{
    const auto c = AdmissionsCatalogue();
    const auto rows = HighMarkDegrees(*c, 60);
    ASSERT_EQ(rows.size(), 3u);
    // Historia: 65, no mark, 58: one of two.
    EXPECT_EQ(rows[1].line, "Historia" + std::string(32, ' ') + "    1  ( 2)");
    EXPECT_EQ(rows[0].line.substr(40), "    2  ( 2)");
    EXPECT_EQ(rows[1].line.size(), 40u + 11u);
}

TEST(HighMarks, UniversitiesOfARowWithTheirMarks)
{
    const auto c = AdmissionsCatalogue();
    const auto rows = HighMarkDegrees(*c, 60);
    const auto lines = HighMarkUniversityLines(*c, rows[0]);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Universidad de Granada" + std::string(23, ' ') + "12,3");
    EXPECT_EQ(lines[1].substr(45), "11,8");
    // A mark of 10 would show as " 1,0" here: only marks at the threshold are listed.
    const HighMarkRow ten{1, "", {2}, {10}};
    EXPECT_EQ(HighMarkUniversityLines(*c, ten).front().substr(45), " 1,0");
}

TEST(WeightingDocuments, OnlyPdfFilesInAnyCaseSorted)
{
    const std::vector<std::string> entries{".",      "..",       "uva.PDF", "ugr.pdf",     "notas.txt",
                                           "us.Pdf", "uco.pdfx", "README",  "uam.pdf.bak", "a.pd"};
    EXPECT_EQ(WeightingDocuments(entries), (std::vector<std::string>{"ugr.pdf", "us.Pdf", "uva.PDF"}));
    EXPECT_TRUE(WeightingDocuments({}).empty());
}
