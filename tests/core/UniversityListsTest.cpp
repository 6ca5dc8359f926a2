#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UniversityFixture.h"
#include "core/text/Cp1252.h"
#include "core/university/DegreeLists.h"

namespace senvara {
namespace {

using namespace testing::university;

class UniversityLists : public ::testing::Test {
protected:
    void SetUp() override { edition = MakeUniversityEdition(); }
    [[nodiscard]] Catalogue& catalogue() const { return *edition->catalogue; }
    [[nodiscard]] const HigherStudiesTables& tables() const { return *edition->tables; }

    std::unique_ptr<UniversityEdition> edition;
};

// --- Degrees of a branch ---

// A row as the list shows it (UTF-8) and the degree it stands for (0: a heading).
using Row = std::pair<std::string, int>;

std::vector<Row> Rows(const DegreeListing& listing)
{
    std::vector<Row> rows;
    for (std::size_t i = 0; i < listing.rows.size(); ++i) {
        rows.emplace_back(Cp1252ToUtf8(listing.rows[i]), listing.rowDegree.at(i));
    }
    return rows;
}

struct BranchCase {
    int row;
    std::vector<Row> rows;
};

class DegreesOfBranch : public UniversityLists, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(DegreesOfBranch, ListsTheBranchDegreesUnderTheirGroups)
{
    const BranchCase& c = GetParam();
    const DegreeListing listing = DegreesOfBranchRow(catalogue(), c.row);
    EXPECT_EQ(Rows(listing), c.rows);
    ASSERT_EQ(listing.headingRow.size(), listing.rows.size());
    ASSERT_EQ(listing.rowDegree.size(), listing.rows.size());
    for (std::size_t i = 0; i < listing.rows.size(); ++i) {
        EXPECT_EQ(listing.headingRow[i], listing.rowDegree[i] == 0) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DegreesOfBranch,
                         ::testing::Values(
                             // Bellas Artes has no group: a grouped listing leaves it out, and no
                             // group without a degree of the branch leaves a heading.
                             BranchCase{0, {{"Filologías y lenguas", 0}, {"Estudios Ingleses", EstudiosIngleses}}},
                             // Rows 1 and 4 are flat, in file order, degrees without a group included.
                             BranchCase{1, {{"Matemáticas", Matematicas}, {"Estadística", Estadistica}}},
                             BranchCase{4,
                                        {{"Medicina", Medicina},
                                         {"Enfermería", Enfermeria},
                                         {"Óptica y Optometría", Optica},
                                         {"Psicología", Psicologia}}},
                             // Psicología (branch 5) shares its group with a branch-3 degree.
                             BranchCase{2,
                                        {{"Derecho y ciencias políticas", 0},
                                         {"Derecho", Derecho},
                                         {"Criminología y seguridad", 0},
                                         {"Criminología", Criminologia},
                                         {"Educación, magisterio y deporte", 0},
                                         {"Ciencias de la Actividad Física y del Deporte", Cafyd}}},
                             BranchCase{3,
                                        {{"Ingenierías industriales", 0},
                                         {"Ingeniería Mecánica", IngMecanica},
                                         {"Ingenierías informáticas", 0},
                                         {"Ingeniería Informática", IngInformatica},
                                         {"Ingeniería Informática", IngInformatica2}}},
                             // All degrees: every grouped degree under its group whatever its
                             // branch; the group without degrees and the degrees without a group
                             // are missing.
                             BranchCase{5,
                                        {{"Filologías y lenguas", 0},
                                         {"Estudios Ingleses", EstudiosIngleses},
                                         {"  Matemáticas y estadística", 0},
                                         {"Matemáticas", Matematicas},
                                         {"Estadística", Estadistica},
                                         {"Ciencias de la salud: medicina y enfermería", 0},
                                         {"Medicina", Medicina},
                                         {"Enfermería", Enfermeria},
                                         {"Derecho y ciencias políticas", 0},
                                         {"Derecho", Derecho},
                                         {"Criminología y seguridad", 0},
                                         {"Criminología", Criminologia},
                                         {"Educación, magisterio y deporte", 0},
                                         {"Ciencias de la Actividad Física y del Deporte", Cafyd},
                                         {"Psicología", Psicologia},
                                         {"Ingenierías industriales", 0},
                                         {"Ingeniería Mecánica", IngMecanica},
                                         {"Ingenierías informáticas", 0},
                                         {"Ingeniería Informática", IngInformatica},
                                         {"Ingeniería Informática", IngInformatica2}}},
                             BranchCase{6, {}}, BranchCase{-1, {}}),
                         [](const auto& info) {
                             const int row = info.param.row;
                             return row < 0 ? std::string("RowBefore") : "Row" + std::to_string(row);
                         });

TEST_F(UniversityLists, ABranchWhoseDegreesHaveNoGroupListsNothing)
{
    catalogue().DegreeRecords.values[EstudiosIngleses - 1][1] = 0;
    const DegreeListing listing = DegreesOfBranchRow(catalogue(), 0);
    EXPECT_TRUE(listing.rows.empty());
    EXPECT_FALSE(listing.grouped());
}

// --- Groupings ---

// The tree as an outline (UTF-8): a heading's text, a degree's text and
// number, children indented by two blanks.
void Outline(const std::vector<DegreeTreeNode>& nodes, const std::string& indent, std::vector<std::string>& out)
{
    for (const DegreeTreeNode& node : nodes) {
        out.push_back(indent + Cp1252ToUtf8(node.text) + (node.heading() ? "" : " #" + std::to_string(node.degree)));
        Outline(node.children, indent + "  ", out);
    }
}

std::vector<std::string> Outline(const std::vector<DegreeTreeNode>& nodes)
{
    std::vector<std::string> out;
    Outline(nodes, "", out);
    return out;
}

struct GroupingCase {
    Grouping grouping;
    std::vector<std::string> outline;
};

class DegreeGroupings : public UniversityLists, public ::testing::WithParamInterface<GroupingCase> {};

TEST_P(DegreeGroupings, BuildTheTree)
{
    EXPECT_EQ(Outline(BuildGrouping(catalogue(), tables(), GetParam().grouping)), GetParam().outline);
}

INSTANTIATE_TEST_SUITE_P(Groupings, DegreeGroupings,
                         ::testing::Values(
                             // A group's heading comes with its first degree and holds every degree
                             // of the group; a degree without a group stands on its own. Leading
                             // blanks of a group name go.
                             GroupingCase{Grouping::ByGroup,
                                          {"Filologías y lenguas (1)",
                                           "  Estudios Ingleses #1",
                                           "Matemáticas y estadística (2)",
                                           "  Matemáticas #2",
                                           "  Estadística #5",
                                           "Ciencias de la salud: medicina y enfermería (2)",
                                           "  Medicina #3",
                                           "  Enfermería #6",
                                           "Bellas Artes #4",
                                           "Derecho y ciencias políticas (1)",
                                           "  Derecho #7",
                                           "Criminología y seguridad (1)",
                                           "  Criminología #8",
                                           "Educación, magisterio y deporte (2)",
                                           "  Ciencias de la Actividad Física y del Deporte #9",
                                           "  Psicología #14",
                                           "Ingenierías industriales (1)",
                                           "  Ingeniería Mecánica #10",
                                           "Ingenierías informáticas (2)",
                                           "  Ingeniería Informática #11",
                                           "  Ingeniería Informática #13",
                                           "Óptica y Optometría #12"}},
                             // First-area degrees before second-area ones; a degree under both of
                             // its areas; area 12's degrees under area 11; empty headings stay.
                             GroupingCase{Grouping::ByArea,
                                          {"Científica (ciencias experimentales)",
                                           "  Matemáticas #2",
                                           "  Estadística #5",
                                           "  Medicina #3",
                                           "Artística (artes plásticas, música y escena)",
                                           "  Bellas Artes #4",
                                           "Sanitaria y de la salud",
                                           "  Medicina #3",
                                           "  Enfermería #6",
                                           "  Óptica y Optometría #12",
                                           "  Psicología #14",
                                           "Técnica y de ingeniería",
                                           "  Ingeniería Mecánica #10",
                                           "  Ingeniería Informática #11",
                                           "  Ingeniería Informática #13",
                                           "  Óptica y Optometría #12",
                                           "Económica y empresarial",
                                           "  Estadística #5",
                                           "Jurídica y de la Administración",
                                           "  Derecho #7",
                                           "  Criminología #8",
                                           "Comunicación e información",
                                           "Humanística",
                                           "  Estudios Ingleses #1",
                                           "Lingüística e idiomas",
                                           "  Estudios Ingleses #1",
                                           "Educativa y social",
                                           "  Matemáticas #2",
                                           "  Enfermería #6",
                                           "  Ciencias de la Actividad Física y del Deporte #9",
                                           "  Psicología #14",
                                           "Seguridad, defensa y protección civil",
                                           "  Criminología #8",
                                           "  Ciencias de la Actividad Física y del Deporte #9"}},
                             // Spanish order: "Óptica" among the O's, equal names in file order.
                             GroupingCase{Grouping::Alphabetical,
                                          {"Bellas Artes #4", "Ciencias de la Actividad Física y del Deporte #9",
                                           "Criminología #8", "Derecho #7", "Enfermería #6", "Estadística #5",
                                           "Estudios Ingleses #1", "Ingeniería Informática #11",
                                           "Ingeniería Informática #13", "Ingeniería Mecánica #10", "Matemáticas #2",
                                           "Medicina #3", "Óptica y Optometría #12", "Psicología #14"}}),
                         [](const auto& info) {
                             switch (info.param.grouping) {
                             case Grouping::ByGroup:
                                 return "ByGroup";
                             case Grouping::ByArea:
                                 return "ByArea";
                             case Grouping::Alphabetical:
                                 return "Alphabetical";
                             case Grouping::ByActivity:
                                 break;
                             }
                             return "ByActivity";
                         });

TEST_F(UniversityLists, ActivitySectorsListTheDegreesLeadingToTheirProfessions)
{
    // The degrees under each sector, by either code of a profession, once each.
    const std::map<int, std::vector<int>> expected = {
        {5, {IngMecanica}},
        {10, {IngMecanica}},
        {13, {Optica}},
        {15, {Matematicas, Estadistica}},
        {16, {Derecho, Criminologia}},
        {17, {Matematicas, Estadistica, IngInformatica, IngInformatica2}},
        {20, {BellasArtes}},
        {21, {EstudiosIngleses, Matematicas}},
        {22, {Medicina, Enfermeria, Optica, Psicologia}},
        {25, {Psicologia}},
        {26, {Cafyd}},
        {27, {Matematicas, Medicina, Estadistica, IngInformatica, IngInformatica2}},
        {29, {Criminologia}},
        {30, {EstudiosIngleses}},
    };
    const std::vector<DegreeTreeNode> tree = BuildGrouping(catalogue(), tables(), Grouping::ByActivity);

    std::vector<std::pair<std::string, std::vector<int>>> shown;
    for (const DegreeTreeNode& node : tree) {
        EXPECT_TRUE(node.heading());
        std::vector<int> degrees;
        for (const DegreeTreeNode& child : node.children) {
            degrees.push_back(child.degree);
            EXPECT_EQ(child.text, W(FixtureDegrees()[static_cast<std::size_t>(child.degree - 1)].name));
        }
        shown.emplace_back(Cp1252ToUtf8(node.text), degrees);
    }
    std::vector<std::pair<std::string, std::vector<int>>> wanted;
    for (int s = 1; s <= static_cast<int>(FixtureActivities.size()); ++s) {
        if (s == 23 || s == 24) {
            continue; // never shown, though Ingeniería Mecánica leads to sector 24
        }
        const auto it = expected.find(s);
        wanted.emplace_back(FixtureActivities[static_cast<std::size_t>(s - 1)],
                            it != expected.end() ? it->second : std::vector<int>{});
    }
    EXPECT_EQ(shown, wanted);
}

TEST_F(UniversityLists, TreeRowsNumberTheNodesHeadingFirst)
{
    const auto tree = BuildGrouping(catalogue(), tables(), Grouping::ByGroup);
    EXPECT_EQ(TreeRowDegrees(tree), (std::vector<int>{0,
                                                      EstudiosIngleses,
                                                      0,
                                                      Matematicas,
                                                      Estadistica,
                                                      0,
                                                      Medicina,
                                                      Enfermeria,
                                                      BellasArtes,
                                                      0,
                                                      Derecho,
                                                      0,
                                                      Criminologia,
                                                      0,
                                                      Cafyd,
                                                      Psicologia,
                                                      0,
                                                      IngMecanica,
                                                      0,
                                                      IngInformatica,
                                                      IngInformatica2,
                                                      Optica}));
}

// --- Universities of a degree ---

struct MarkCase {
    int value;
    std::string text;
};

class MarkTexts : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkTexts, PutTheCommaBeforeTheLastDigit)
{
    EXPECT_EQ(MarkText(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkTexts,
                         ::testing::Values(MarkCase{52, " 5,2"}, MarkCase{123, "12,3"}, MarkCase{10, "  - "},
                                           MarkCase{0, "  ,0"}, MarkCase{5, "  ,5"}, MarkCase{11, " 1,1"},
                                           MarkCase{100, "10,0"}, MarkCase{255, "25,5"}),
                         [](const auto& info) { return "Value" + std::to_string(info.param.value); });

std::string TitleLine()
{
    return "-" + std::string(17, ' ') + Text(593);
}

std::string MarksLine()
{
    return std::string(30, ' ') + Text(296);
}

std::string UniversityLine(int university, const std::string& mark)
{
    return std::string(" \x95 ") + Pad(W(FixtureUniversities[static_cast<std::size_t>(university - 1)].first), 45) +
           mark;
}

std::string CommunityLine(int community)
{
    return "- " + W(FixtureCommunities[static_cast<std::size_t>(community - 1)]);
}

struct UniversitiesCase {
    int degree;
    std::vector<std::string> lines;
    std::map<int, int> communityRows; // community: row of its heading
};

class UniversitiesOfADegree : public UniversityLists, public ::testing::WithParamInterface<UniversitiesCase> {};

TEST_P(UniversitiesOfADegree, GroupsTheUniversitiesByCommunity)
{
    const UniversitiesCase& c = GetParam();
    const UniversityListing listing = UniversitiesOfDegree(catalogue(), c.degree);
    EXPECT_EQ(listing.lines, c.lines);
    for (int k = 1; k <= CommunityTotal; ++k) {
        const auto it = c.communityRows.find(k);
        const auto i = static_cast<std::size_t>(k - 1);
        EXPECT_EQ(listing.CommunityStarFlag[i], it != c.communityRows.end()) << "community " << k;
        EXPECT_EQ(listing.CommunityListRow[i], it != c.communityRows.end() ? it->second : 0) << "community " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Degrees, UniversitiesOfADegree,
    ::testing::Values(
        // Communities in their order, universities in slot order under them.
        UniversitiesCase{Medicina,
                         {TitleLine(), MarksLine(), CommunityLine(1), UniversityLine(Granada, "12,2"),
                          UniversityLine(Sevilla, "12,3"), CommunityLine(9), UniversityLine(Barcelona, "12,1"),
                          CommunityLine(13), UniversityLine(Autonoma, "12,5"), UniversityLine(Complutense, "12,6")},
                         {{1, 2}, {9, 5}, {13, 7}}},
        UniversitiesCase{Matematicas,
                         {TitleLine(), MarksLine(), CommunityLine(13), UniversityLine(Complutense, " 9,2"),
                          CommunityLine(16), UniversityLine(Valencia, "  - ")},
                         {{13, 2}, {16, 4}}},
        // A slot naming no university belongs to no community.
        UniversitiesCase{
            BellasArtes, {TitleLine(), MarksLine(), CommunityLine(2), UniversityLine(Zaragoza, " 5,5")}, {{2, 2}}},
        UniversitiesCase{Estadistica, {TitleLine(), MarksLine()}, {}}, UniversitiesCase{0, {}, {}},
        UniversitiesCase{DegreeTotal + 1, {}, {}}),
    [](const auto& info) { return "Degree" + std::to_string(info.param.degree); });

} // namespace
} // namespace senvara
