// The FP Grado Medio questionnaire: areas, activities, the title-code rule,
// the result list, the steps back and forth, and its printout.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "VocationalFixture.h"
#include "core/data/EsoLoading.h"
#include "core/print/RecordingCanvas.h"
#include "core/vocational/CentreFinder.h"
#include "core/vocational/FinderConfig.h"
#include "core/vocational/FpGmLists.h"
#include "core/vocational/GmQuestionnaire.h"

namespace senvara {
namespace {

using testing::FixtureCommunityRegions;
using testing::FixtureEdition;
using testing::Pad;
using testing::PointIn;
using testing::W;
using namespace testing::titles;

// The interface texts the questionnaire shows and prints.
void SetQuestionnaireTexts(UiTexts& texts)
{
    const std::map<int, std::string> lines = {
        {163, "Marca lo que te interesa"},
        {164, "Marca las actividades"},
        {165, "que te gustan"},
        {189, "Pulsa un título"},
        {583, "Familia"},
        {592, "Título elegido"},
        {593, "Dónde estudiar"},
        {594, "¿Qué te interesa?"},
        {595, "¿Qué te gusta hacer?"},
    };
    for (const auto& [n, text] : lines) {
        texts.catalogue[static_cast<std::size_t>(n)] = W(text);
    }
    texts.CopyNamedTexts();
}

// --- The title-code rule, on a catalogue of many families ---

// Titles per family of the catalogue below: family 3 has none, family 5 as
// many as "T" may mark, family 13 more, family 14 is one of the other ("|")
// families.
const std::vector<int> TitlesPerFamily = {2, 1, 0, 5, 10, 1, 1, 1, 1, 1, 3, 3, 11, 2};

class GmCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::string> fp2;
        for (std::size_t f = 1; f <= TitlesPerFamily.size(); ++f) {
            fp2.push_back(f == TitlesPerFamily.size() ? "-|Otra familia" : "-Familia " + std::to_string(f));
            for (int k = 1; k <= TitlesPerFamily[f - 1]; ++k) {
                fp2.push_back(TitleName(static_cast<int>(f), k));
                lineOf[{static_cast<int>(f), k}] = static_cast<int>(fp2.size());
            }
        }
        MemoryFiles files;
        files.set("FP2", testing::CrLf(fp2));
        ReadLog log;
        Catalogue& c = *catalogue;
        ASSERT_TRUE(ReadTextList(files, log, "FP2", c.FpGmLines, ListWidthB).ok());
        ASSERT_TRUE(ReadFamilyHeaders(files, log, "FP2", c.FpGmFamilies, c.FpGmFamilyLine, ListWidthB).ok());
        SetFpGmFamilyBounds(c);
        SetQuestionnaireTexts(c.Texts);
    }

    static std::string TitleName(int family, int k)
    {
        return "Titulo " + std::to_string(family) + "." + std::to_string(k);
    }
    // The FpGmLines line of title k of a family.
    [[nodiscard]] int line(int family, int k) const { return lineOf.at({family, k}); }

    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    std::map<std::pair<int, int>, int> lineOf;
};

struct CodeCase {
    std::string code;
    int family;
    std::vector<int> titles; // k-th titles of the family
};

void PrintTo(const CodeCase& c, std::ostream* out)
{
    *out << '"' << c.code << '"';
}

class GmCodeRule : public GmCodes, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(GmCodeRule, MarksTheTitlesTheCodeNames)
{
    const CodeCase& c = GetParam();
    const GmCodeTitles marked = TitlesOfGmCode(*catalogue, c.code);
    ASSERT_FALSE(marked.error) << marked.error->message;
    EXPECT_EQ(marked.family, c.family);
    std::vector<int> expected;
    for (const int k : c.titles) {
        expected.push_back(line(c.family, k));
    }
    EXPECT_EQ(marked.titles, expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, GmCodeRule,
                         ::testing::Values(CodeCase{"BT", 11, {1, 2, 3}}, // every title of family 11
                                           CodeCase{"CZ", 12, {1, 2}},    // titles 1 and 2 of family 12
                                           CodeCase{"45", 4, {5}},        // title 5 of family 4
                                           CodeCase{"11", 1, {1}}, CodeCase{"1Z", 1, {1, 2}},
                                           CodeCase{"4T", 4, {1, 2, 3, 4, 5}},
                                           CodeCase{"5T", 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                           // A family without titles: "T" marks nothing and is no error.
                                           CodeCase{"3T", 3, {}}, CodeCase{"E2", 14, {2}}));

class GmBadCode : public GmCodes, public ::testing::WithParamInterface<std::string> {};

TEST_P(GmBadCode, IsARangeErrorThatMarksNothing)
{
    const GmCodeTitles marked = TitlesOfGmCode(*catalogue, GetParam());
    ASSERT_TRUE(marked.error);
    EXPECT_EQ(marked.error->kind, ReadErrorKind::Range);
    EXPECT_EQ(marked.error->file, "CUESGM");
    EXPECT_NE(marked.error->message.find(GetParam()), std::string::npos) << marked.error->message;
    EXPECT_TRUE(marked.titles.empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, GmBadCode,
                         ::testing::Values("DT",                   // "T" on family 13, which has 11 titles
                                           "0T", "V1", "b1", "?1", // no family by the first character
                                           "F1",                   // family 15: the catalogue has 14
                                           "46",                   // family 4 has 5 titles
                                           "2Z",                   // family 2 has no title 2
                                           "40", "4X", "4t", "4 ", // no title rule by the second
                                           "4", "", "451"));

TEST_F(GmCodes, ResultsGroupTheMarkedTitlesByFamily)
{
    // Codes in any order, one title marked twice: families in family order,
    // titles in title order, each once; the "|" of the other families is not shown.
    const GmResultList results = GmResults(*catalogue, {"CZ", "45", "E1", "BT", "41", "B2"});
    ASSERT_FALSE(results.error);
    const std::vector<GmResultRow> expected = {
        {" - Familia:  Familia 4", 0},  {"Titulo 4.1", line(4, 1)},       {"Titulo 4.5", line(4, 5)},
        {" - Familia:  Familia 11", 0}, {"Titulo 11.1", line(11, 1)},     {"Titulo 11.2", line(11, 2)},
        {"Titulo 11.3", line(11, 3)},   {" - Familia:  Familia 12", 0},   {"Titulo 12.1", line(12, 1)},
        {"Titulo 12.2", line(12, 2)},   {" - Familia:  Otra familia", 0}, {"Titulo 14.1", line(14, 1)},
    };
    EXPECT_EQ(results.rows, expected);
}

TEST_F(GmCodes, ABadCodeAmongGoodOnesGivesNoResults)
{
    const GmResultList results = GmResults(*catalogue, {"41", "DT", "BT"});
    ASSERT_TRUE(results.error);
    EXPECT_EQ(results.error->kind, ReadErrorKind::Range);
    EXPECT_TRUE(results.rows.empty());
}

// --- Areas and activities, on the finder's fixture edition ---

// Eleven area lines, then activities: title code, primary and secondary area, text.
const std::vector<std::string> CuesgmLines = {
    "Área 1",
    "Área 2",
    "Área 3",
    "Área 4",
    "Área 5",
    "Área 6",
    "Área 7",
    "Área 8",
    "Área 9",
    "Área 10",
    "Buscar por lugar",
    "3150 Montar ordenadores",         // 1 -> Sistemas Microinformáticos y Redes
    "2130 Llevar las cuentas",         // 2 -> Gestión Administrativa
    "4Z70 Cuidar a los enfermos",      // 3 -> Cuidados Auxiliares, Emergencias Sanitarias
    "5137 Vender productos de salud",  // 4 -> Comercio (secondary area 7)
    "6T00 Diseñar ropa y zapatos",     // 5 -> every title of Textil, Confección y Piel
    "7105 Decorar piezas de cerámica", // 6 -> Operaciones de Fabricación (secondary area 5)
    "1120 Guiar rutas por la montaña", // 7 -> Conducción de Act. Físico-Deportivas
    "4370 Despachar medicamentos",     // 8 -> Farmacia y Parafarmacia
    "X190 Una actividad mal codificada",
};

std::unique_ptr<GmQuestionnaireTables> LoadCuesgm()
{
    auto tables = std::make_unique<GmQuestionnaireTables>();
    for (std::size_t i = 0; i < CuesgmLines.size(); ++i) {
        tables->Lines[i + 1] = W(CuesgmLines[i]);
    }
    tables->Lines.count = static_cast<int>(CuesgmLines.size());
    if (!SplitGmQuestionnaire("CUESGM", *tables).ok()) {
        return nullptr;
    }
    return tables;
}

class GmQuestionnaireFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        edition = testing::LoadFixtureEdition();
        ASSERT_TRUE(edition->failures.empty()) << edition->failures.front();
        SetQuestionnaireTexts(edition->catalogue->Texts);
        tables = LoadCuesgm();
        ASSERT_TRUE(tables);
        questionnaire = std::make_unique<GmQuestionnaire>(*edition->catalogue, *tables);
    }

    [[nodiscard]] std::vector<int> activitiesShown() const
    {
        std::vector<int> activities;
        for (const GmActivityRow& row : questionnaire->activityRows()) {
            activities.push_back(row.activity);
        }
        return activities;
    }

    // The row of the result list behind which a title stands.
    [[nodiscard]] int resultRowOf(int title) const
    {
        const auto& rows = questionnaire->resultRows();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].title == title) {
                return static_cast<int>(r);
            }
        }
        return -1;
    }

    // The by-title centre list of a community, as the map shows it.
    [[nodiscard]] std::vector<GridRow> centresOf(int title, int community) const
    {
        CentreFinder finder(*edition->catalogue, FpGmFinderConfig(*edition->catalogue));
        finder.startByTitle(title);
        const auto [x, y] = PointIn(FixtureCommunityRegions, community);
        EXPECT_TRUE(finder.clickCommunityMapAt(x, y).acted);
        return finder.gridRows();
    }

    std::unique_ptr<FixtureEdition> edition;
    std::unique_ptr<GmQuestionnaireTables> tables;
    std::unique_ptr<GmQuestionnaire> questionnaire;
};

TEST_F(GmQuestionnaireFixture, AreaListIsTheElevenLinesTrimmed)
{
    const std::vector<std::string> rows = questionnaire->areaRows();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], W("Área 1"));
    EXPECT_EQ(rows[9], W("Área 10"));
    EXPECT_EQ(rows[10], "Buscar por lugar");
}

struct ChosenCase {
    std::vector<int> tickedRows;
    std::vector<int> areas;
};

std::ostream& operator<<(std::ostream& out, const std::vector<int>& values)
{
    for (const int v : values) {
        out << v << ' ';
    }
    return out;
}

void PrintTo(const ChosenCase& c, std::ostream* out)
{
    *out << "rows " << c.tickedRows;
}

class GmChosen : public ::testing::TestWithParam<ChosenCase> {};

TEST_P(GmChosen, TickedRowsGiveAreaCodes)
{
    EXPECT_EQ(GmChosenAreas(GetParam().tickedRows), GetParam().areas);
}

INSTANTIATE_TEST_SUITE_P(Rows, GmChosen,
                         ::testing::Values(ChosenCase{{0, 8}, {1, 9}},
                                           // The tenth area is code 0; rows in list order whatever the tick order.
                                           ChosenCase{{9, 4, 0}, {1, 5, 0}},
                                           // The by-place row, rows outside the list and a repeated tick.
                                           ChosenCase{{10, -1, 11, 3, 3}, {4}}, ChosenCase{{}, {}}));

struct ActivitiesCase {
    std::vector<int> areas;
    std::vector<int> activities;
};

void PrintTo(const ActivitiesCase& c, std::ostream* out)
{
    *out << "areas " << c.areas;
}

class GmActivities : public GmQuestionnaireFixture, public ::testing::WithParamInterface<ActivitiesCase> {};

TEST_P(GmActivities, ListsThoseOfAChosenArea)
{
    std::vector<int> shown;
    for (const GmActivityRow& row : GmActivitiesOfAreas(*tables, GetParam().areas)) {
        shown.push_back(row.activity);
    }
    EXPECT_EQ(shown, GetParam().activities);
}

INSTANTIATE_TEST_SUITE_P(Areas, GmActivities,
                         ::testing::Values(
                             // Only the tenth area: the primary area 0; a secondary 0 means none, never the tenth.
                             ActivitiesCase{{0}, {5, 6}},
                             // Primary or secondary area.
                             ActivitiesCase{{5}, {1, 6}}, ActivitiesCase{{7}, {3, 4, 8}},
                             // Several areas: file order, each activity once.
                             ActivitiesCase{{7, 3}, {2, 3, 4, 8}}, ActivitiesCase{{4}, {}}, ActivitiesCase{{}, {}}));

TEST_F(GmQuestionnaireFixture, ActivityRowsKeepTheirTextAndTitleCode)
{
    const std::vector<GmActivityRow> rows = GmActivitiesOfAreas(*tables, {0});
    const std::vector<GmActivityRow> expected = {{5, W(" Diseñar ropa y zapatos"), "6T"},
                                                 {6, W(" Decorar piezas de cerámica"), "71"}};
    EXPECT_EQ(rows, expected);
}

// --- Steps ---

struct ForwardCase {
    std::vector<int> tickedRows;
    GmForward outcome;
    GmStep step;
};

void PrintTo(const ForwardCase& c, std::ostream* out)
{
    *out << "rows " << c.tickedRows;
}

class GmAreaForward : public GmQuestionnaireFixture, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(GmAreaForward, LeavesTheAreaListOnlyWithAnAreaTicked)
{
    const GmMove move = questionnaire->forward(GetParam().tickedRows);
    EXPECT_EQ(move.outcome, GetParam().outcome);
    EXPECT_FALSE(move.error);
    EXPECT_EQ(questionnaire->step(), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Ticks, GmAreaForward,
                         ::testing::Values(ForwardCase{{}, GmForward::NothingTicked, GmStep::Areas},
                                           ForwardCase{{11}, GmForward::NothingTicked, GmStep::Areas},
                                           ForwardCase{{10}, GmForward::ByPlace, GmStep::Areas},
                                           // The by-place choice wins over the areas ticked with it.
                                           ForwardCase{{3, 10}, GmForward::ByPlace, GmStep::Areas},
                                           ForwardCase{{4}, GmForward::Moved, GmStep::Activities},
                                           // An area without activities still opens their (empty) list.
                                           ForwardCase{{3}, GmForward::Moved, GmStep::Activities}));

TEST_F(GmQuestionnaireFixture, GoingBackRestoresTheTicksOfBothLists)
{
    ASSERT_EQ(questionnaire->forward({6, 4}).outcome, GmForward::Moved); // areas 5 and 7
    EXPECT_EQ(questionnaire->chosenAreas(), (std::vector<int>{5, 7}));
    EXPECT_EQ(activitiesShown(), (std::vector<int>{1, 3, 4, 6, 8}));
    EXPECT_TRUE(questionnaire->activityTicks().empty());
    ASSERT_EQ(questionnaire->forward({2, 0}).outcome, GmForward::Moved); // activities 4 and 1
    EXPECT_EQ(questionnaire->step(), GmStep::Results);

    ASSERT_TRUE(questionnaire->back());
    EXPECT_EQ(questionnaire->step(), GmStep::Activities);
    EXPECT_EQ(questionnaire->activityTicks(), (std::vector<int>{0, 2}));

    ASSERT_TRUE(questionnaire->back());
    EXPECT_EQ(questionnaire->step(), GmStep::Areas);
    EXPECT_EQ(questionnaire->areaTicks(), (std::vector<int>{4, 6}));
    EXPECT_FALSE(questionnaire->back()); // the first step

    // Area 7 alone: activity 4 is still listed and keeps its tick, activity 1 is gone.
    ASSERT_EQ(questionnaire->forward({6}).outcome, GmForward::Moved);
    EXPECT_EQ(activitiesShown(), (std::vector<int>{3, 4, 8}));
    EXPECT_EQ(questionnaire->activityTicks(), (std::vector<int>{1}));

    // A new entrance starts again at the area list with nothing ticked.
    questionnaire->start();
    EXPECT_EQ(questionnaire->step(), GmStep::Areas);
    EXPECT_TRUE(questionnaire->areaTicks().empty());
    EXPECT_TRUE(questionnaire->activityTicks().empty());
}

TEST_F(GmQuestionnaireFixture, ResultsOfTheTickedActivities)
{
    ASSERT_EQ(questionnaire->forward({9, 6}).outcome, GmForward::Moved); // areas 7 and 10
    EXPECT_EQ(activitiesShown(), (std::vector<int>{3, 4, 5, 6, 8}));
    EXPECT_EQ(questionnaire->forward({}).outcome, GmForward::NothingTicked);
    EXPECT_EQ(questionnaire->step(), GmStep::Activities);

    ASSERT_EQ(questionnaire->forward({0, 2, 4}).outcome, GmForward::Moved); // "4Z", "6T", "43"
    const std::vector<GmResultRow> expected = {
        {" - Familia:  Sanidad", 0},
        {W("Cuidados Auxiliares de Enfermería"), TitleCuidados},
        {"Emergencias Sanitarias", TitleEmergencias},
        {"Farmacia y Parafarmacia", TitleFarmacia},
        {W(" - Familia:  Textil, Confección y Piel"), 0},
        {W("Confección y Moda"), TitleConfeccion},
        {W("Calzado y Marroquinería"), TitleCalzado},
    };
    EXPECT_EQ(questionnaire->resultRows(), expected);
    EXPECT_EQ(questionnaire->forward({0}).outcome, GmForward::None); // no right arrow any more

    // A family heading chooses nothing; a title row opens the title, as does a
    // row of `ListPeque` once a title is on the map.
    EXPECT_EQ(questionnaire->chooseTitle(0), 0);
    EXPECT_EQ(questionnaire->chooseTitle(7), 0);
    EXPECT_EQ(questionnaire->step(), GmStep::Results);
    EXPECT_EQ(questionnaire->chooseTitle(2), TitleEmergencias);
    EXPECT_EQ(questionnaire->step(), GmStep::Title);
    EXPECT_EQ(questionnaire->chooseTitle(6), TitleCalzado);
    EXPECT_EQ(questionnaire->selectedTitle(), TitleCalzado);

    ASSERT_TRUE(questionnaire->back());
    EXPECT_EQ(questionnaire->step(), GmStep::Results);
    EXPECT_EQ(questionnaire->selectedTitle(), 0);
}

TEST_F(GmQuestionnaireFixture, ABadTitleCodeStopsTheStepAndChangesNothing)
{
    ASSERT_EQ(questionnaire->forward({8, 4}).outcome, GmForward::Moved); // areas 5 and 9
    EXPECT_EQ(activitiesShown(), (std::vector<int>{1, 6, 9}));
    const Printout before = questionnaire->printout("");

    const GmMove move = questionnaire->forward({0, 2}); // "31" and the bad "X1"
    EXPECT_EQ(move.outcome, GmForward::Failed);
    ASSERT_TRUE(move.error);
    EXPECT_EQ(move.error->kind, ReadErrorKind::Range);
    EXPECT_EQ(questionnaire->step(), GmStep::Activities);
    EXPECT_TRUE(questionnaire->resultRows().empty());
    EXPECT_EQ(questionnaire->printout("").lines, before.lines);

    // The good activity alone goes on.
    EXPECT_EQ(questionnaire->forward({0}).outcome, GmForward::Moved);
}

TEST_F(GmQuestionnaireFixture, HintOfEachStep)
{
    EXPECT_EQ(questionnaire->hint(), "Marca lo que te interesa");
    questionnaire->forward({4});
    EXPECT_EQ(questionnaire->hint(), "Marca las actividades que te gustan");
    questionnaire->forward({0});
    EXPECT_EQ(questionnaire->hint(), W("Pulsa un título"));
    questionnaire->chooseTitle(1);
    EXPECT_EQ(questionnaire->hint(), "");
}

// --- The printout ---

TEST_F(GmQuestionnaireFixture, PrintoutOfAreasActivitiesAndTheCentresShownLast)
{
    questionnaire->forward({9, 4}); // areas 5 and 10: activities 1, 5, 6
    questionnaire->forward({0, 2}); // "31" and "71"
    EXPECT_FALSE(questionnaire->printable());
    ASSERT_EQ(questionnaire->chooseTitle(resultRowOf(TitleSmr)), TitleSmr);
    EXPECT_FALSE(questionnaire->printable());

    questionnaire->showCentres(centresOf(TitleSmr, 3)); // Asturias
    EXPECT_TRUE(questionnaire->printable());
    const std::string name = "Alumna con un nombre largo que pasa de cuarenta y cinco letras";
    const Printout p = questionnaire->printout(name);
    EXPECT_EQ(p.listTitle, name.substr(0, 45));
    const std::string blank60(60, ' ');
    const std::vector<std::string> expected = {
        W("¿Qué te interesa?"),
        "",
        W("Área 5"),
        W("Área 10"),
        "",
        W("¿Qué te gusta hacer?"),
        "",
        " Montar ordenadores",
        W(" Decorar piezas de cerámica"),
        "",
        W("Título elegido: Sistemas Microinformáticos y Redes"),
        "",
        W("Dónde estudiar:"),
        "",
        Pad(W("Oviedo"), 17) + Pad("IES Alfonso II", 27) + "985000001",
        Pad(W("Gijón"), 17) + Pad(W("IES Calderón de la Barca"), 27) + "985000002",
        blank60,
    };
    EXPECT_EQ(p.lines, expected);
    // The three headings: the areas, the activities and the chosen title.
    EXPECT_EQ(p.bold.BoldLineCount, 3);
    EXPECT_EQ(p.bold.BoldLines[0], 1);
    EXPECT_EQ(p.bold.BoldLines[1], 6);
    EXPECT_EQ(p.bold.BoldLines[2], 11);

    // Another title's centres replace the section; a community without its
    // centres gives the list's single message row.
    ASSERT_EQ(questionnaire->chooseTitle(resultRowOf(TitleCeramica)), TitleCeramica);
    EXPECT_FALSE(questionnaire->printable());
    questionnaire->showCentres(centresOf(TitleCeramica, 3));
    const Printout q = questionnaire->printout(name);
    ASSERT_EQ(q.count(), 10 + 5);
    EXPECT_EQ(std::vector<std::string>(q.lines.begin(), q.lines.begin() + 10),
              std::vector<std::string>(p.lines.begin(), p.lines.begin() + 10));
    EXPECT_EQ(q.lines[10], W("Título elegido: Operaciones de Fabricación de Productos Cerámicos"));
    EXPECT_EQ(q.lines[14], W("No hay centros con este título"));
    EXPECT_EQ(q.bold.BoldLines[2], 11);

    // Going back to the activities and forward again rewrites the activity
    // part instead of adding a second one; the section waits for a new list.
    ASSERT_TRUE(questionnaire->back());
    ASSERT_TRUE(questionnaire->back());
    EXPECT_FALSE(questionnaire->printable());
    questionnaire->forward({1}); // "6T" alone
    const Printout r = questionnaire->printout(name);
    const std::vector<std::string> activityPart = {
        W("¿Qué te interesa?"),       "", W("Área 5"), W("Área 10"), "", W("¿Qué te gusta hacer?"), "",
        W(" Diseñar ropa y zapatos"), "", "",
    };
    EXPECT_EQ(r.lines, activityPart);
    EXPECT_EQ(r.bold.BoldLines[2], 10);
}

TEST_F(GmQuestionnaireFixture, PrintsTheThreeHeadingsInBold)
{
    questionnaire->forward({4});
    questionnaire->forward({0});
    questionnaire->chooseTitle(resultRowOf(TitleSmr));
    questionnaire->showCentres(centresOf(TitleSmr, 3));
    const Printout printout = questionnaire->printout("Ana");

    RecordingCanvas canvas;
    ReportContext context;
    context.CentreName = "IES Miguel Servet";
    auto buffer = std::make_unique<ListLineBuffer>();
    ASSERT_TRUE(PrintGmQuestionnaire(canvas, context, printout, *buffer).ok());

    std::map<std::string, CanvasCall> drawn;
    for (const CanvasCall& call : canvas.callsOf(CanvasCall::Kind::Text)) {
        drawn[call.text] = call;
    }
    const std::vector<std::pair<std::string, bool>> lines = {
        {W("¿Qué te interesa?"), true},
        {W("Área 5"), false},
        {W("¿Qué te gusta hacer?"), true},
        {" Montar ordenadores", false},
        {W("Título elegido: Sistemas Microinformáticos y Redes"), true},
        {W("Dónde estudiar:"), false},
    };
    for (const auto& [text, bold] : lines) {
        const auto it = drawn.find(text);
        ASSERT_NE(it, drawn.end()) << text;
        EXPECT_EQ(it->second.bold, bold) << text;
        EXPECT_EQ(it->second.fontFamily, "Courier New") << text;
        EXPECT_EQ(it->second.fontSize, 10) << text;
    }
    EXPECT_NE(drawn.find("Ana"), drawn.end()); // the page heading
}

// An activity longer than a printed line goes on over a second line, indented,
// instead of losing its end.
TEST_F(GmQuestionnaireFixture, ALongActivityGoesOnOverASecondPrintedLine)
{
    const std::string activity = "Montar, ampliar y reparar ordenadores de sobremesa y de portátiles";
    auto lines = CuesgmLines;
    lines[11] = "3150 " + activity;
    GmQuestionnaireTables longTables;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        longTables.Lines[i + 1] = W(lines[i]);
    }
    longTables.Lines.count = static_cast<int>(lines.size());
    ASSERT_TRUE(SplitGmQuestionnaire("CUESGM", longTables).ok());
    GmQuestionnaire q(*edition->catalogue, longTables);
    q.start();
    ASSERT_EQ(q.forward({4}).outcome, GmForward::Moved); // area 5
    ASSERT_EQ(q.activityRows().front().activity, 1);
    ASSERT_GT(q.activityRows().front().text.size(), static_cast<std::size_t>(PrintLineWidth));
    ASSERT_EQ(q.forward({0}).outcome, GmForward::Moved);
    const Printout p = q.printout("Ana");
    std::string joined;
    for (std::size_t i = 6; i < p.lines.size() && !p.lines[i].empty(); ++i) {
        EXPECT_LE(p.lines[i].size(), static_cast<std::size_t>(PrintLineWidth));
        if (i > 6) {
            EXPECT_TRUE(p.lines[i].starts_with("   ")) << p.lines[i];
        }
        joined += (joined.empty() ? "" : " ") + std::string(p.lines[i].substr(p.lines[i].find_first_not_of(' ')));
    }
    EXPECT_EQ(joined, W(activity));
}

} // namespace
} // namespace senvara
