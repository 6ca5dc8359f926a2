#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VocationalFixture.h"
#include "core/vocational/CentreFinder.h"
#include "core/vocational/FpGmLists.h"
#include "core/vocational/Printouts.h"

namespace senvara {
namespace {

using testing::FixtureEdition;
using testing::Pad;
using testing::W;
using namespace testing::titles;

class VocationalLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        edition = testing::LoadFixtureEdition();
        ASSERT_TRUE(edition->failures.empty()) << edition->failures.front();
    }
    [[nodiscard]] const Catalogue& catalogue() const { return *edition->catalogue; }

    std::unique_ptr<FixtureEdition> edition;
};

std::vector<std::string> Cp(const std::vector<std::string>& utf8)
{
    std::vector<std::string> out;
    for (const std::string& s : utf8) {
        out.push_back(W(s));
    }
    return out;
}

TEST_F(VocationalLists, GroupRowsAreTheNineGroupNames)
{
    const auto rows = GroupRows(edition->gm);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], W("Administración y comercio"));
    EXPECT_EQ(rows[8], "Sin familias");
}

struct FamilyCase {
    int group;
    std::vector<std::string> rows; // UTF-8
    std::vector<int> groupRowFamilies;
};

class VocationalFamiliesOfGroup : public VocationalLists, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(VocationalFamiliesOfGroup, ListsTheWayBackThenTheFamilies)
{
    const FamilyCase& c = GetParam();
    const FamilyListing listing = FamiliesOfGroup(catalogue(), edition->gm, c.group);
    EXPECT_EQ(listing.rows, Cp(c.rows));
    EXPECT_EQ(listing.groupRowFamilies, c.groupRowFamilies);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, VocationalFamiliesOfGroup,
    ::testing::Values(FamilyCase{1, {"Volver", "Administración y Gestión", "Comercio y Marketing"}, {2, 5}},
                      // An empty slot in the middle gives no row: the family after it
                      // keeps its own row.
                      FamilyCase{4, {"Volver", "Actividades Físicas y Deportivas", "Sanidad"}, {1, 4}},
                      // The sixth group: its families, then every "|" family without its "|".
                      FamilyCase{6,
                                 {"Volver", "Informática y Comunicaciones", "Comercio y Marketing",
                                  "Textil, Confección y Piel", "Vidrio y Cerámica"},
                                 {3, 5, 6, 7}},
                      FamilyCase{9, {"Volver"}, {}}, FamilyCase{0, {}, {}}, FamilyCase{10, {}, {}}));

struct TitlesCase {
    int family;
    std::vector<int> titles;
    std::vector<std::string> names; // UTF-8
};

class VocationalTitlesOfFamily : public VocationalLists, public ::testing::WithParamInterface<TitlesCase> {};

TEST_P(VocationalTitlesOfFamily, TakesTheLinesBetweenTwoHeaders)
{
    const TitlesCase& c = GetParam();
    std::vector<TitleRow> expected;
    for (std::size_t i = 0; i < c.titles.size(); ++i) {
        expected.push_back({c.titles[i], W(c.names[i])});
    }
    EXPECT_EQ(TitlesOfFamily(catalogue(), c.family), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Families, VocationalTitlesOfFamily,
    ::testing::Values(TitlesCase{1, {2}, {"Conducción de Act. Físico-Deportivas en el Medio Natural"}},
                      TitlesCase{
                          4,
                          {TitleCuidados, 9, 10},
                          {"Cuidados Auxiliares de Enfermería", "Emergencias Sanitarias", "Farmacia y Parafarmacia"}},
                      // The last family ends at the line count + 1 that the loading stores.
                      TitlesCase{7, {17}, {"Operaciones de Fabricación de Productos Cerámicos"}}, TitlesCase{0, {}, {}},
                      TitlesCase{8, {}, {}}));

TEST_F(VocationalLists, BrowsingGroupsFamiliesAndTitles)
{
    FpGmBrowser browser(catalogue(), edition->gm);
    EXPECT_EQ(browser.level(), FpGmBrowser::Level::Groups);
    EXPECT_EQ(browser.titlePanel(), W("Elija un grupo de familias"));
    EXPECT_EQ(browser.listIcons(), (std::vector<int>{1, 2, 5, 12, 0, 9, 19, 16, 21}));

    ASSERT_TRUE(browser.clickList(5)); // the sixth group
    EXPECT_EQ(browser.level(), FpGmBrowser::Level::Families);
    EXPECT_EQ(browser.selectedGroup(), 6);
    EXPECT_EQ(browser.titlePanel(), "Elija una familia");
    EXPECT_EQ(browser.listRows().size(), 5u);

    ASSERT_TRUE(browser.clickList(3)); // Textil, Confección y Piel: family 6
    EXPECT_EQ(browser.family(), 6);
    EXPECT_EQ(browser.titleRows(),
              (std::vector<TitleRow>{{14, W("Confección y Moda")}, {15, W("Calzado y Marroquinería")}}));
    EXPECT_EQ(browser.explanation(), std::vector<std::string>(6, "")) << "the header's block is blank";

    // Hovering the same row twice rebuilds the explanation once.
    EXPECT_TRUE(browser.hoverTitle(1));
    EXPECT_FALSE(browser.hoverTitle(1));
    EXPECT_TRUE(browser.hoverTitle(2));
    EXPECT_FALSE(browser.hoverTitle(3)) << "past the last title";
    EXPECT_EQ(browser.hoverRow(), 2);

    EXPECT_EQ(browser.openTitle(1), 15);
    EXPECT_EQ(browser.openTitle(2), 0);
    EXPECT_EQ(browser.selectedTitle(), 15);

    ASSERT_TRUE(browser.clickList(0)); // the way back
    EXPECT_EQ(browser.level(), FpGmBrowser::Level::Groups);
    EXPECT_TRUE(browser.titleRows().empty());
    EXPECT_FALSE(browser.clickList(9));
}

TEST_F(VocationalLists, FamilyDescriptionAndTitleJobsFillTheExplanation)
{
    FpGmBrowser browser(catalogue(), edition->gm);
    ASSERT_TRUE(browser.clickList(1)); // Informática y comunicaciones
    ASSERT_TRUE(browser.clickList(1)); // family 3, header line 5
    EXPECT_EQ(browser.explanation(),
              Cp({"", "Instalar y mantener equipos informáticos", "y redes de datos.", "", "", ""}));
    ASSERT_TRUE(browser.hoverTitle(1));
    EXPECT_EQ(browser.explanation(),
              Cp({"", "Técnico instalador-reparador de equipos informáticos", "Técnico de soporte informático",
                  "Técnico de redes de datos", "Reparador de periféricos", "Operador de tele-asistencia"}));
    EXPECT_EQ(browser.openTitle(0), TitleSmr);
}

TEST_F(VocationalLists, AnEmptySlotDoesNotShiftTheFamiliesAfterIt)
{
    FpGmBrowser browser(catalogue(), edition->gm);
    ASSERT_TRUE(browser.clickList(3)); // " 1 0 4": rows Volver, family 1, family 4
    EXPECT_EQ(browser.groupRowFamilies(), (std::vector<int>{1, 4}));
    // Row 2 shows family 4 and opens it, with its own icon.
    EXPECT_EQ(browser.listIcons(), (std::vector<int>{43, 1, 2}));
    ASSERT_TRUE(browser.clickList(2));
    EXPECT_EQ(browser.family(), 4);
    EXPECT_EQ(browser.titleRows().front().title, TitleCuidados);
    // Rows past the third take the icon of the later families.
    EXPECT_EQ(FamilyRowIcons({3, 5, 6, 7}, 5), (std::vector<int>{43, 39, 32, 3, 9}));
}

struct DetailCase {
    int title;
    TitleDetail detail;
    std::string caption;            // UTF-8
    std::vector<std::string> lines; // UTF-8
};

class VocationalTitleDetails : public VocationalLists, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(VocationalTitleDetails, ShowsTheButtonsList)
{
    const DetailCase& c = GetParam();
    const DetailList list = TitleDetails(catalogue(), c.title, c.detail);
    EXPECT_EQ(list.caption, W(c.caption));
    EXPECT_EQ(list.lines, Cp(c.lines));
}

std::vector<std::string> WithBlanks(std::vector<std::string> lines, std::size_t total)
{
    lines.resize(total);
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Details, VocationalTitleDetails,
    ::testing::Values(
        // Only the "17" lines of INFORMA, from column 3.
        DetailCase{TitleSmr,
                   TitleDetail::Requirements,
                   "",
                   {"Título de Graduado en ESO", "o prueba de acceso a ciclos de Grado Medio",
                    "o un título de Técnico o de Técnico Auxiliar"}},
        DetailCase{TitleGestion,
                   TitleDetail::JobPosts,
                   "Puestos de trabajo",
                   {"Auxiliar administrativo", "Ayudante de oficina", "Auxiliar de gestión de personal", "", ""}},
        DetailCase{TitleGestion, TitleDetail::Modules, "Qué estudiaré",
                   WithBlanks({"Comunicación empresarial y atención al cliente", "",
                               "Operaciones administrativas de compra-venta", "Empresa y Administración",
                               "Tratamiento informático de la información"},
                              20)}));

TEST_F(VocationalLists, TitleSheetOfChosenCommunities)
{
    const auto config = FpGmFinderConfig(catalogue());
    const TitleSheet sheet = BuildTitleSheet(catalogue(), config, TitleCuidados, std::vector<int>{18, 3});
    EXPECT_FALSE(sheet.needsCommunityChoice);
    const Printout& p = sheet.printout;
    EXPECT_EQ(p.listTitle, W("Cuidados Auxiliares de Enfermería (Grado Medio)"));

    std::vector<std::string> expected =
        Cp({"** Requisitos de acceso **", "Título de Graduado en ESO", "o prueba de acceso a ciclos de Grado Medio",
            "o un título de Técnico o de Técnico Auxiliar", "", "** Puestos de trabajo **", "Auxiliar de enfermería",
            "Auxiliar de geriatría", "", "", "", "", "** Qué estudiaré **", "Técnicas básicas de enfermería"});
    // 19 blank module slots, of which 11 are dropped.
    expected.insert(expected.end(), 8, "");
    expected.push_back(std::string(34, '_'));
    expected.emplace_back("");
    expected.push_back("-CENTROS DONDE SE IMPARTE");
    expected.emplace_back("");
    expected.push_back("***  " + Pad("CEUTA", 30) + "  ***");
    expected.emplace_back("");
    expected.push_back(Pad(Pad("Ceuta", 17) + "IES Abyla", 44) + "956000009");
    expected.push_back(std::string(60, ' '));
    expected.push_back("***  " + Pad("ASTURIAS", 30) + "  ***");
    expected.emplace_back("");
    expected.push_back(Pad(Pad(W("Gijón"), 17) + W("IES Calderón de la Barca"), 44) + "985000002");
    expected.push_back(std::string(60, ' '));
    EXPECT_EQ(p.lines, expected);

    // The three headings, then every "***" line.
    EXPECT_EQ(p.bold.BoldLineCount, 5);
    EXPECT_EQ((std::vector<int>(p.bold.BoldLines.begin(), p.bold.BoldLines.begin() + 5)),
              (std::vector<int>{1, 6, 13, 27, 31}));
    for (int line = 1; line <= p.count(); ++line) {
        EXPECT_EQ(p.bold.Contains(line), line == 1 || line == 6 || line == 13 || line == 27 || line == 31)
            << "line " << line;
    }
}

TEST_F(VocationalLists, TitleSheetOfEveryCommunityWithinTheLimitIsPrinted)
{
    const auto config = FpGmFinderConfig(catalogue());
    const TitleSheet sheet = BuildTitleSheet(catalogue(), config, TitleSmr, std::nullopt);
    EXPECT_FALSE(sheet.needsCommunityChoice);
    // Communities in map order: every one with centres gets its heading.
    std::vector<std::string> headings;
    for (const std::string& line : sheet.printout.lines) {
        if (line.starts_with("***")) {
            headings.push_back(line);
        }
    }
    std::vector<std::string> expected;
    for (const char* name : {"ANDALUCÍA", "ARAGÓN", "ASTURIAS", "CASTILLA-LA MANCHA", "CATALUÑA", "MADRID",
                             "COMUNITAT VALENCIANA", "MELILLA"}) {
        expected.push_back("***  " + Pad(W(name), 30) + "  ***");
    }
    EXPECT_EQ(headings, expected);
    EXPECT_EQ(sheet.printout.bold.BoldLineCount, 3 + 8);
    // Eleven modules and nine blank slots: all nine blanks are dropped.
    EXPECT_EQ(sheet.printout.lines[static_cast<std::size_t>(sheet.printout.bold.BoldLines[2] + 11)],
              std::string(34, '_'));
}

// Makes a centre list the selected title 25 times, so that it gives 25 rows.
void TeachTimes(Catalogue& catalogue, int list, int centre, int title, int times)
{
    auto& values = catalogue.GmTitlesByCentre[static_cast<std::size_t>(list - 1)].values;
    const std::size_t base = static_cast<std::size_t>(centre - 1) * TitlesByCentre::slots;
    values[base] = times;
    for (int t = 1; t <= times; ++t) {
        values[base + static_cast<std::size_t>(t)] = title;
    }
}

TEST_F(VocationalLists, ALongSheetOfEveryCommunityWaitsForTheStudentsChoice)
{
    Catalogue& c = *edition->catalogue;
    TeachTimes(c, 3, 1, TitleSmr, 25); // Almería
    TeachTimes(c, 2, 3, TitleSmr, 25); // Madrid
    TeachTimes(c, 1, 1, TitleSmr, 25); // Asturias
    TeachTimes(c, 1, 2, TitleSmr, 25); // Asturias
    TeachTimes(c, 2, 5, TitleSmr, 25); // Madrid
    TeachTimes(c, 2, 8, TitleSmr, 25); // Madrid: área territorial Norte
    const auto config = FpGmFinderConfig(c);
    const TitleSheet all = BuildTitleSheet(c, config, TitleSmr, std::nullopt);
    EXPECT_GT(all.printout.count(), TitleSheetLineLimit);
    EXPECT_TRUE(all.needsCommunityChoice);

    // The student picks communities on the map; removing the first keeps the others in order.
    CentreFinder finder(c, config);
    finder.startByTitle(TitleSmr);
    finder.openPrintSelection();
    for (const int community : {1, 13, 3, 1}) {
        const auto [x, y] = testing::PointIn(testing::FixtureCommunityRegions, community);
        finder.clickCommunityMapAt(x, y);
    }
    EXPECT_EQ(finder.chosenCommunities(), (std::vector<int>{1, 13, 3})) << "a community is chosen once";
    EXPECT_EQ(finder.printSelectionRows(), Cp({"Andalucía", "Madrid", "Asturias"}));
    finder.removeChosenCommunity(0);
    EXPECT_EQ(finder.chosenCommunities(), (std::vector<int>{13, 3}));
    EXPECT_EQ(finder.printSelectionRows(), Cp({"Madrid", "Asturias"}));
    EXPECT_TRUE(finder.printSelecting());
    const std::vector<int> chosen = finder.acceptPrintSelection();
    EXPECT_FALSE(finder.printSelecting());
    EXPECT_TRUE(finder.chosenCommunities().empty());

    // A chosen sheet is printed even when it is still long.
    const TitleSheet some = BuildTitleSheet(c, config, TitleSmr, chosen);
    EXPECT_FALSE(some.needsCommunityChoice);
    EXPECT_GT(some.printout.count(), TitleSheetLineLimit);
    std::vector<std::string> headings;
    for (const std::string& line : some.printout.lines) {
        if (line.starts_with("***")) {
            headings.push_back(line);
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"***  " + Pad("MADRID", 30) + "  ***",
                                                  "***  " + Pad("ASTURIAS", 30) + "  ***"}));
}

TEST_F(VocationalLists, PrintoutsFillTheBufferUpToItsCapacity)
{
    Printout p;
    p.listTitle = "Lista";
    EXPECT_EQ(p.add(std::string(80, 'x')), 1);
    EXPECT_EQ(p.lines[0].size(), static_cast<std::size_t>(PrintLineWidth));
    auto buffer = std::make_unique<ListLineBuffer>();
    ASSERT_TRUE(FillListLines(p, *buffer).ok());
    EXPECT_EQ(buffer->count, 1);
    EXPECT_EQ((*buffer)[0].view(), "Lista");
    for (int i = 1; i < PrintoutCapacity; ++i) {
        p.add("linea");
    }
    EXPECT_TRUE(FillListLines(p, *buffer).ok());
    p.add("una de mas");
    EXPECT_FALSE(FillListLines(p, *buffer).ok());
}

TEST(VocationalText, UpperCaseKeepsWindows1252Letters)
{
    EXPECT_EQ(UpperCp1252(W("Región de Murcia, Cataluña, País Vasco, Castilla y León")),
              W("REGIÓN DE MURCIA, CATALUÑA, PAÍS VASCO, CASTILLA Y LEÓN"));
    EXPECT_EQ(UpperCp1252(W("ç ü à ÷ ß 1-2")), W("Ç Ü À ÷ ß 1-2"));
}

} // namespace
} // namespace senvara
