// The ESO interest questionnaire: answer cycling, labels and stars, scores,
// the grade and the study-habits check, the complete results with the area
// ranking and recommendations, the titles of an area, the grid's flows and
// the printed and saved lines.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "core/data/Files.h"
#include "core/data/TextReaders.h"
#include "core/eso/EsoQuestionnaire.h"
#include "core/eso/EsoScoring.h"
#include "core/print/RecordingCanvas.h"
#include "core/text/Cp1252.h"
#include "core/text/Text.h"

namespace senvara {
namespace {

using testing::Padded;

std::string W(std::string_view utf8)
{
    return Utf8ToCp1252(utf8).value_or("?");
}

std::string Blanks(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

// --- The fixture: a few questions, groups and itinerary lines ---

const std::map<int, std::string>& FixtureTexts()
{
    static const std::map<int, std::string> texts = {
        {37, "Respuesta"},
        {46, "Grados"},
        {52, "Cuestionario"},
        {80, "Ciclos de FP de Grado Superior"},
        {84, "Universidad"},
        {123, "O también"},
        {124, "(Orientación)"},
        {125, "Consulta a tu orientador/a."},
        {127, "Nada"},
        {128, "Muy poco"},
        {129, "Algo"},
        {130, "Bastante"},
        {131, "Muchísimo, de veras"}, // longer than a label: cut to 12
        {132, "Nunca"},
        {133, "A veces"},
        {134, "Casi siempre"},
        {135, "Siempre"},
        {136, "Nada"},
        {137, "Poco"},
        {138, "Bastante"},
        {139, "Mucho"},
        {140, "No"},
        {141, "Sí"},
        {142, "Hábitos buenos."},
        {143, "Sigue así."},
        {144, "Hábitos aceptables."},
        {145, "Mejora algunos."},
        {146, "Hábitos a mejorar."},
        {147, "Con esfuerzo lo lograrás."},
        {148, "Estás cerca del 5:"},
        {149, "pide ayuda a tu tutor/a."},
        {150, "Habla con tu tutor/a."},
        {151, "Mira también la FP."},
        {152, "Tu nota es:"},
        {153, "Te recomendamos:"},
        {201, "Pulsa la flecha para seguir."},
        {202, "Pulsa la flecha para ver la FP."},
        {240, "Tus áreas preferidas:"},
        {386, "Fuerzas Armadas y Seguridad:"},
        {387, "Ejército"},
        {388, "Policía"},
        {389, "Bomberos"},
    };
    return texts;
}

std::string Ui(int line)
{
    return W(FixtureTexts().at(line));
}

// ITINERAR lines 1..52 (empty strings for the lines the program does not use).
// Areas 8 and 9 begin with the same 20 characters.
const std::vector<std::string>& ItineraryTexts()
{
    static const std::vector<std::string> lines = {
        "", // line 0: none
        "Científica",
        "Artística",
        "Sanitaria",
        "Técnica",
        "Económica",
        "Jurídica",
        "Comunicación",
        "Letras y humanidades (historia)",
        "Letras y humanidades (idiomas)",
        "Educativa y social",
        "Seguridad y defensa",
        "Deporte",
        "Oficios",
        "",
        "",
        "",
        "",
        "",
        "",
        "", // 14..20
        "RESULTADOS DEL CUESTIONARIO",
        "Bachillerato de Artes",
        "Itin. de Humanidades",
        "Itin. de CC. Sociales",
        "Ciclo Formativo de Grado Medio",
        "Itin. de CC. de la Salud",
        "Itin. tecnológico",
        "",
        "", // 28, 29
        "TUS ÁREAS PROFESIONALES",
        "",
        "Nota",
        "Tus áreas, de la más a la menos afín",
        "CONSEJOS",
        "  - Consejo 14 (1)",
        "  - Consejo 14 (2)", // 35-36
        "  - Consejo 15 (1)",
        "  - Consejo 15 (2)",
        "  - Consejo 15 (3)", // 37-39
        "  - Consejo 16 (1)",
        "  - Consejo 16 (2)", // 40-41
        "  - Consejo 17 (1)",
        "  - Consejo 17 (2)", // 42-43
        "  - Consejo 18 (1)",
        "  - Consejo 18 (2)", // 44-45
        "  - Consejo 19 (1)",
        "  - Consejo 19 (2)", // 46-47
        "  Hábitos buenos en todo.",
        "  Sigue así.", // 48-49
        "Cierre 1",
        "Cierre 2",
        "Cierre 3", // 50-52
    };
    return lines;
}

// ITINERAR line n as the reader keeps it: padded to its width of 54.
std::string It(int n)
{
    return Padded(W(ItineraryTexts().at(static_cast<std::size_t>(n))), 54);
}

// An area's line of the ranking: its name in 45 characters and the score.
std::string AreaLine(int area, std::string_view score)
{
    return Padded(W(ItineraryTexts().at(static_cast<std::size_t>(area))), 45) + std::string(score);
}

constexpr int HabitQuestions = 35;
constexpr int FirstInterestQuestion = 36; // area a's question is 35 + a
constexpr int YesNoQuestion = 49;
constexpr int AmountQuestion = 50;
constexpr int TypeSixQuestion = 51;
constexpr int MalformedQuestion = 52;
constexpr int QuestionCount = 52;

// Habit questions 1..35 are class 5 and four levels (0, 4, 7, 10 points);
// one interest question per area (class 8, five levels: 0 .. 20 points);
// then a yes/no question, an amount question, a type 6 and one whose
// columns 1-2 are no digits.
std::vector<std::string> QuestionLines()
{
    std::vector<std::string> lines;
    for (int q = 1; q <= HabitQuestions; ++q) {
        lines.push_back("54 " + W("¿Hábito ") + std::to_string(q) + "?");
    }
    for (int a = 1; a <= 13; ++a) {
        lines.push_back("85 " + W("¿Te interesa el área ") + std::to_string(a) + "?");
    }
    lines.push_back("32 " + W("¿Sí o no?"));
    lines.push_back("23 Cantidad");
    lines.push_back("46 Tipo seis");
    lines.push_back("x? Mal escrita");
    return lines;
}

// The default groups: area a = its habit question a and its interest question
// 35 + a; the habit groups 14..19 share out questions 1..35; 20 holds them all.
const std::vector<std::pair<int, std::vector<int>>>& DefaultGroups()
{
    static const std::vector<std::pair<int, std::vector<int>>> groups = [] {
        std::vector<std::pair<int, std::vector<int>>> g;
        for (int a = 1; a <= 13; ++a) {
            g.push_back({a, {a, 35 + a}});
        }
        g.push_back({14, {1, 2, 3, 4, 5, 6}});
        g.push_back({15, {7, 8, 9, 10, 11, 12}});
        g.push_back({16, {13, 14, 15, 16, 17, 18}});
        g.push_back({17, {19, 20, 21, 22, 23, 24}});
        g.push_back({18, {25, 26, 27, 28, 29, 30}});
        g.push_back({19, {31, 32, 33, 34, 35}});
        std::vector<int> all;
        for (int q = 1; q <= HabitQuestions; ++q) {
            all.push_back(q);
        }
        g.push_back({20, all});
        return g;
    }();
    return groups;
}

class EsoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [n, text] : FixtureTexts()) {
            catalogue->Texts.catalogue[static_cast<std::size_t>(n)] = W(text);
        }
        catalogue->Texts.CopyNamedTexts();

        std::vector<std::string> itinerary;
        for (std::size_t n = 1; n < ItineraryTexts().size(); ++n) {
            itinerary.push_back(W(ItineraryTexts()[n]));
        }
        MemoryFiles files;
        files.set("ITINERAR", testing::CrLf(itinerary));
        files.set("CUESTION", testing::CrLf(QuestionLines()));
        ReadLog log;
        ASSERT_TRUE(ReadTextList(files, log, "ITINERAR", tables->ItineraryLines, EsoItineraryWidth).ok());
        ASSERT_TRUE(ReadTextList(files, log, "CUESTION", tables->EsoQuestions, EsoQuestionWidth).ok());
        for (const auto& [g, members] : DefaultGroups()) {
            setGroup(g, members);
        }
    }

    void setGroup(int g, const std::vector<int>& members)
    {
        WeightTableSet::Group& group = catalogue->WeightTables.values[2][static_cast<std::size_t>(g - 1)];
        group.fill(0);
        group[0] = static_cast<std::uint8_t>(members.size());
        for (std::size_t k = 0; k < members.size(); ++k) {
            group[k + 1] = static_cast<std::uint8_t>(members[k]);
        }
    }

    // Rows 1..52 filled from the questions, with the answers given (question,
    // value); the others keep the first value.
    [[nodiscard]] EsoQuestionRows rowsWith(const std::map<int, int>& answers) const
    {
        EsoQuestionRows rows(EsoRowCapacity + 1);
        for (int q = 1; q <= tables->EsoQuestions.count; ++q) {
            rows[static_cast<std::size_t>(q)] = EsoRowFromQuestion(tables->EsoQuestions[static_cast<std::size_t>(q)]);
        }
        for (const auto& [q, value] : answers) {
            rows[static_cast<std::size_t>(q)].answer = value;
        }
        return rows;
    }

    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    std::unique_ptr<EsoTables> tables = std::make_unique<EsoTables>();
    Session session;
};

// Answers of the habit questions from runs of equal values: {{14, 4}, {5, 3}}
// gives questions 1..14 the value 4 and 15..19 the value 3 (1 after that).
std::map<int, int> HabitAnswers(const std::vector<std::pair<int, int>>& runs)
{
    std::map<int, int> answers;
    int q = 1;
    for (const auto& [count, value] : runs) {
        for (int k = 0; k < count; ++k) {
            answers[q++] = value;
        }
    }
    return answers;
}

// --- Answers, labels, scores ---

struct CycleCase {
    int type;
    int value;
    int next;
};

class CycleAnswerCases : public ::testing::TestWithParam<CycleCase> {};

TEST_P(CycleAnswerCases, WrapsAfterTheTypesLastValue)
{
    const CycleCase& c = GetParam();
    EXPECT_EQ(CycleAnswer(c.value, c.type), c.next) << "type " << c.type << ", value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Types, CycleAnswerCases,
                         ::testing::Values(CycleCase{2, 1, 2}, CycleCase{2, 2, 1},                     // yes/no
                                           CycleCase{3, 3, 4}, CycleCase{3, 4, 1}, CycleCase{4, 4, 1}, // four levels
                                           CycleCase{5, 4, 5}, CycleCase{5, 5, 1},                     // five levels
                                           CycleCase{2, 0, 1},                     // a row never filled
                                           CycleCase{6, 1, 1}, CycleCase{0, 3, 3}, // other types keep the value
                                           CycleCase{7, 2, 2}));

struct LabelCase {
    int type;
    std::vector<std::string> labels; // values 1..
    std::vector<std::string> stars;
};

class AnswerLabelCases : public EsoFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(AnswerLabelCases, ComeFromTheInterfaceTextsCutToTwelve)
{
    const LabelCase& c = GetParam();
    const std::optional<AnswerLabelSet> set = SetAnswerLabels(catalogue->Texts, c.type);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->labels[0], "");
    EXPECT_EQ(set->stars[0], "");
    for (std::size_t v = 1; v <= c.labels.size(); ++v) {
        EXPECT_EQ(set->labels[v], W(c.labels[v - 1])) << "value " << v;
        EXPECT_EQ(set->stars[v], c.stars[v - 1]) << "value " << v;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, AnswerLabelCases,
    ::testing::Values(
        LabelCase{2, {"No", "Sí"}, {"", "***"}},
        LabelCase{3, {"Nada", "Poco", "Bastante", "Mucho"}, {"", "*", "**", "***"}},
        LabelCase{4, {"Nunca", "A veces", "Casi siempre", "Siempre"}, {"", "*", "**", "***"}},
        LabelCase{5, {"Nada", "Muy poco", "Algo", "Bastante", "Muchísimo, d"}, {"", "*", "*", "**", "***"}},
        LabelCase{6, {"Nada", "Muy poco", "Algo", "Bastante", "Muchísimo, d"}, {"", "*", "*", "**", "***"}}));

TEST_F(EsoFixture, OtherTypesHaveNoLabels)
{
    for (const int type : {0, 1, 7, 9}) {
        EXPECT_FALSE(SetAnswerLabels(catalogue->Texts, type)) << type;
    }
}

struct ScoreCase {
    int weightClass;
    int maximum;
    int yes;                 // type 2, value 2
    std::vector<int> graded; // types 3, 4, 5, values 1..5
};

class ScoreCases : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreCases, FollowTheWeightClass)
{
    const ScoreCase& c = GetParam();
    EXPECT_EQ(MaxScore(c.weightClass), c.maximum);
    EXPECT_EQ(AnswerScore(2, c.weightClass, 2), c.yes);
    EXPECT_EQ(AnswerScore(1, c.weightClass, 2), 0);
    EXPECT_EQ(AnswerScore(3, c.weightClass, 2), 0);
    for (const int type : {3, 4, 5}) {
        EXPECT_EQ(AnswerScore(0, c.weightClass, type), 0) << "a row never filled";
        for (int v = 1; v <= 5; ++v) {
            EXPECT_EQ(AnswerScore(v, c.weightClass, type), c.graded[static_cast<std::size_t>(v - 1)])
                << "type " << type << ", value " << v;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, ScoreCases,
                         ::testing::Values(ScoreCase{2, 3, 3, {0, 1, 2, 3, 0}}, ScoreCase{3, 5, 5, {0, 1, 3, 5, 0}},
                                           ScoreCase{4, 7, 7, {0, 2, 5, 7, 0}}, ScoreCase{5, 10, 10, {0, 4, 7, 10, 0}},
                                           ScoreCase{8, 20, 20, {0, 5, 10, 15, 20}},
                                           ScoreCase{9, 30, 30, {0, 8, 16, 23, 30}},
                                           // unknown classes score nothing and still count 7
                                           ScoreCase{0, 7, 0, {0, 0, 0, 0, 0}}, ScoreCase{6, 7, 0, {0, 0, 0, 0, 0}}));

TEST(EsoQuestionRows, TakeClassTypeAndTextFromTheQuestionLine)
{
    const EsoQuestionRow row = EsoRowFromQuestion(Padded("85 " + W("¿Te gustaría?"), 50));
    EXPECT_EQ(row.answer, 1);
    EXPECT_EQ(row.weightClass, 8);
    EXPECT_EQ(row.type, 5);
    EXPECT_EQ(row.text.str(), Padded(" " + W("¿Te gustaría?"), 48));

    const EsoQuestionRow bad = EsoRowFromQuestion("x? Mal");
    EXPECT_EQ(bad.weightClass, 0);
    EXPECT_EQ(bad.type, 0);
    EXPECT_EQ(EsoRowFromQuestion("").text.str(), "");
}

struct ScoreTextCase {
    double value;
    std::string text;
};

class ScoreTextCases : public ::testing::TestWithParam<ScoreTextCase> {};

TEST_P(ScoreTextCases, HaveOneDecimalInFourCharacters)
{
    EXPECT_EQ(ScoreText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, ScoreTextCases,
                         ::testing::Values(ScoreTextCase{0.0, " 0.0"}, ScoreTextCase{4.96, " 5.0"},
                                           ScoreTextCase{5.04, " 5.0"}, ScoreTextCase{6.666, " 6.7"},
                                           ScoreTextCase{9.9996, "10.0"}, ScoreTextCase{10.0, "10.0"}));

// --- The grade and the study-habits check ---

TEST_F(EsoFixture, GradeCountsOnlyTheFirst35Questions)
{
    // Every habit question at its best; the interest questions do not count.
    const EsoQuestionRows rows = rowsWith(HabitAnswers({{35, 4}}));
    EXPECT_NEAR(EsoGrade(rows, QuestionCount), 10.0 * 350 / 350.01, 1e-9);
    EXPECT_EQ(ScoreText(EsoGrade(rows, QuestionCount)), "10.0");
    // Rows beyond the run score nothing but still count in the maximum.
    EXPECT_NEAR(EsoGrade(rows, 10), 10.0 * 100 / 350.01, 1e-9);
    EXPECT_EQ(EsoGrade(rowsWith({}), QuestionCount), 0.0);
}

struct CheckCase {
    std::string name;
    std::vector<std::pair<int, int>> answers; // runs of habit answers
    bool pending;                             // BorderlineNoticePending before
    std::string grade;                        // as shown
    std::vector<int> verdict;                 // UiTexts of lines 4, 5, 6, 7 (0 = empty)
    int line12;                               // 125 or 0 (empty)
    int line13;                               // 201, 202 or 0
    bool canContinue;
    bool pendingAfter;
};

void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckVerdicts : public EsoFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckVerdicts, FollowTheGradeAsShown)
{
    const CheckCase& c = GetParam();
    const EsoQuestionRows rows = rowsWith(HabitAnswers(c.answers));
    bool pending = c.pending;
    const EsoResults results = CheckResults(*catalogue, *tables, rows, EsoCheckLength, pending);

    EXPECT_EQ(ScoreText(results.grade), c.grade);
    ASSERT_EQ(results.EsoResultCount(), 13);
    const std::vector<std::string>& l = results.lines;
    EXPECT_EQ(l[0], Padded(Blanks(7) + W("RESULTADOS DEL CUESTIONARIO"), 60));
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], Ui(124));
    for (std::size_t k = 0; k < 4; ++k) {
        const int n = c.verdict[k];
        EXPECT_EQ(l[3 + k], n == 0 ? std::string() : Ui(n)) << "line " << 4 + k;
    }
    for (std::size_t k = 7; k <= 10; ++k) {
        EXPECT_EQ(l[k], "") << "line " << k + 1;
    }
    EXPECT_EQ(l[11], c.line12 == 0 ? std::string() : Blanks(3) + Ui(c.line12));
    EXPECT_EQ(l[12], c.line13 == 0 ? std::string() : Ui(c.line13));
    EXPECT_EQ(results.canContinue, c.canContinue);
    EXPECT_EQ(pending, c.pendingAfter);
    EXPECT_FALSE(results.complete);
}

// Habit questions score 0, 4, 7 or 10 (values 1..4); the maximum is 350.
INSTANTIATE_TEST_SUITE_P(
    Grades, CheckVerdicts,
    ::testing::Values(
        CheckCase{"AllBest", {{35, 4}}, true, "10.0", {142, 143, 0, 0}, 125, 201, true, true},
        CheckCase{"SixPointOne", {{21, 4}, {1, 2}}, true, " 6.1", {142, 143, 0, 0}, 125, 201, true, true},
        // 60 % in every habit group: 6.0, acceptable, no group weak
        CheckCase{"SixEveryGroupSix",
                  {{2, 4}, {4, 2}, {2, 4}, {4, 2}, {2, 4}, {4, 2}, {2, 4}, {4, 2}, {2, 4}, {4, 2}, {3, 4}},
                  true,
                  " 6.0",
                  {144, 0, 0, 0},
                  125,
                  201,
                  true,
                  true},
        // 60 % overall, group 17 at 50 %: weak habits add UiTexts 145
        CheckCase{"SixWeakGroup", {{21, 4}}, true, " 6.0", {144, 145, 0, 0}, 125, 201, true, true},
        CheckCase{"ExactlyFive", {{14, 4}, {5, 3}}, true, " 5.0", {144, 145, 0, 0}, 125, 201, true, true},
        // 174 points: 4.97 shows as 5.0 and passes as 5.0
        CheckCase{"FiveAsShown", {{14, 4}, {2, 3}, {5, 2}}, true, " 5.0", {144, 145, 0, 0}, 125, 201, true, true},
        CheckCase{"BorderlineNotice", {{15, 4}, {1, 2}}, true, " 4.4", {146, 147, 148, 149}, 0, 0, false, false},
        CheckCase{"BorderlineAgain", {{15, 4}, {1, 2}}, false, " 4.4", {150, 151, 0, 0}, 125, 202, false, false},
        CheckCase{"BelowBorderline", {{15, 4}}, true, " 4.3", {150, 151, 0, 0}, 125, 202, false, true},
        CheckCase{"AllFirst", {}, true, " 0.0", {150, 151, 0, 0}, 125, 202, false, true}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(EsoFixture, FirstWeakHabitGroupStopsAtTheFirstUnderSix)
{
    // Groups 14, 15 at their best; 16 at 50 %; 17 at 0.
    const EsoQuestionRows rows = rowsWith(HabitAnswers({{12, 4}, {3, 4}, {3, 1}}));
    EXPECT_EQ(FirstWeakHabitGroup(catalogue->WeightTables, rows, EsoCheckLength), 16);
    EXPECT_EQ(FirstWeakHabitGroup(catalogue->WeightTables, rowsWith(HabitAnswers({{35, 4}})), EsoCheckLength),
              std::nullopt);
}

TEST_F(EsoFixture, HabitGroupWithoutQuestionsInTheRunIsNotJudged)
{
    // Group 15 has no question at all and group 16 only one after 35: in the
    // check neither has a score. They are passed over, not taken as weak (the
    // verdict would say "improve some habits") nor as strong (group 17, which
    // is weak, would be missed).
    setGroup(15, {});
    setGroup(16, {40});
    EsoQuestionRows rows = rowsWith(HabitAnswers({{35, 4}}));
    EXPECT_EQ(FirstWeakHabitGroup(catalogue->WeightTables, rows, EsoCheckLength), std::nullopt);

    for (int q = 19; q <= 24; ++q) {
        rows[static_cast<std::size_t>(q)].answer = 1;
    }
    EXPECT_EQ(FirstWeakHabitGroup(catalogue->WeightTables, rows, EsoCheckLength), 17);

    // In the complete results the empty group gets no advice either, while
    // group 16 is judged by its question 40 (answered with the first value).
    rows = rowsWith(HabitAnswers({{35, 4}}));
    const EsoResults results = CompleteResults(*catalogue, *tables, rows, QuestionCount);
    EXPECT_EQ(results.weakGroups, std::vector<int>{16});
}

// --- The complete results ---

TEST_F(EsoFixture, AllFirstAnswersGiveTheWholeResultList)
{
    const EsoResults r = CompleteResults(*catalogue, *tables, rowsWith({}), QuestionCount);
    ASSERT_TRUE(r.complete);
    const std::string rule(56, '_');
    std::vector<std::string> expected = {
        Padded(Blanks(7) + W("RESULTADOS DEL CUESTIONARIO"), 60),
        "",
        Ui(124),
        Ui(146),
        Ui(147),
        Ui(152) + "  0.0",
        rule,
        "",
        Ui(153),
        // area 1: "27 o 26", the second field kept at 35 characters, cut to 60
        Padded(Blanks(6) + W("Itin. tecnológico o Itin. de CC. de la Salud"), 60),
        Blanks(6), // the first area is 1: no second recommendation
        rule,
        "",
        Padded(Blanks(8) + W("TUS ÁREAS PROFESIONALES"), 60),
        W("Tus áreas, de la más a la menos afín") + Blanks(9) + "Nota",
        "  " + Ui(240),
    };
    for (int a = 1; a <= 6; ++a) { // lines 17..22: every area 0.0, file order
        expected.push_back(AreaLine(a, " 0.0"));
    }
    expected.insert(expected.end(), {"", W("  Y los que más te gustan son:"), AreaLine(1, " 0.0"), AreaLine(2, " 0.0"),
                                     rule, "", It(34), ""});
    for (int n = 35; n <= 47; ++n) { // every habit group is weak
        expected.push_back(It(n));
    }
    expected.insert(expected.end(), {"", It(50), "", It(51), It(52)});

    EXPECT_EQ(r.lines, expected);
    EXPECT_EQ(r.EsoResultCount(), 48);
    for (int p = 1; p <= 13; ++p) {
        EXPECT_EQ(r.AreaOrder[static_cast<std::size_t>(p)], p);
    }
    EXPECT_EQ(r.firstRecommendationArea, 1);
    EXPECT_EQ(AreaOfResultLine(r, 17), 1);
    EXPECT_EQ(r.weakGroups, (std::vector<int>{14, 15, 16, 17, 18, 19}));
}

TEST_F(EsoFixture, EveryResultLineKeepsAtMostSixtyCharacters)
{
    // Long texts everywhere: the title (7 blanks + 54) and the ranking
    // heading (8 blanks + 54) are the lines the cut shortens.
    for (const int n : {123, 124, 146, 147, 152, 153, 240}) {
        catalogue->Texts.catalogue[static_cast<std::size_t>(n)] = std::string(75, 'x');
    }
    catalogue->Texts.CopyNamedTexts();
    const EsoResults r = CompleteResults(*catalogue, *tables, rowsWith({{37, 5}}), QuestionCount);
    for (const std::string& line : r.lines) {
        EXPECT_LE(line.size(), 60U) << line;
    }
    EXPECT_EQ(r.lines[0].size(), 60U);
    EXPECT_EQ(r.lines[13].size(), 60U);
}

TEST_F(EsoFixture, EqualTotalsKeepAreaOrder)
{
    // Areas 3 and 7 at their best, area 12 liked a little: 3 before 7.
    const EsoResults r =
        CompleteResults(*catalogue, *tables, rowsWith({{3, 4}, {38, 5}, {7, 4}, {42, 5}, {47, 3}}), QuestionCount);
    const std::array<int, 14> order{0, 3, 7, 12, 1, 2, 4, 5, 6, 8, 9, 10, 11, 13};
    EXPECT_EQ(r.AreaOrder, order);
    EXPECT_EQ(r.lines[16], AreaLine(3, "10.0"));
    EXPECT_EQ(r.lines[17], AreaLine(7, "10.0"));
    EXPECT_EQ(r.lines[18], AreaLine(12, " 3.3"));
}

TEST_F(EsoFixture, ScoresEqualAsShownKeepAreaOrder)
{
    // Area 9 has three questions, area 4 two, all at their best: 9.990 and
    // 9.983 both read 10.0, so area 4 stays first.
    setGroup(9, {9, 44, 47});
    const EsoResults r =
        CompleteResults(*catalogue, *tables, rowsWith({{4, 4}, {39, 5}, {9, 4}, {44, 5}, {47, 5}}), QuestionCount);
    EXPECT_GT(r.totals[9], r.totals[4]);
    EXPECT_EQ(r.AreaOrder[1], 4);
    EXPECT_EQ(r.AreaOrder[2], 9);
    EXPECT_EQ(r.AreaOrder[3], 12); // question 47 is area 12's as well
}

TEST(SortScoredLines, IsAStableRankingBestFirst)
{
    std::vector<ScoredLine> lines = {{1, 0.5, "a"}, {2, 0.9, "b"}, {3, 0.91, "c"}, {4, 0.1, "d"}, {5, 0.96, "e"}};
    SortScoredLines(lines);
    std::vector<int> areas;
    for (const ScoredLine& l : lines) {
        areas.push_back(l.area);
    }
    // 0.9 and 0.91 are both 0.9 as shown: file order; 0.96 is 1.0.
    EXPECT_EQ(areas, (std::vector<int>{5, 2, 3, 1, 4}));
}

struct RecommendationCase {
    int first;  // the area with the best total
    int second; // the area liked best
    std::string line10;
    std::string line11;
};

void PrintTo(const RecommendationCase& c, std::ostream* out)
{
    *out << "first " << c.first << ", second " << c.second;
}

class RecommendationLines : public EsoFixture, public ::testing::WithParamInterface<RecommendationCase> {};

TEST_P(RecommendationLines, AreBlankPaddedFieldsCutToSixty)
{
    const RecommendationCase& c = GetParam();
    const EsoResults r = CompleteResults(
        *catalogue, *tables, rowsWith({{c.first, 4}, {35 + c.first, 4}, {35 + c.second, 5}}), QuestionCount);
    ASSERT_EQ(r.firstRecommendationArea, c.first);
    ASSERT_EQ(r.secondRecommendationArea, c.second);
    EXPECT_EQ(r.lines[9], c.line10);
    EXPECT_EQ(r.lines[10], c.line11);
    EXPECT_EQ(r.lines[24].substr(0, 45), AreaLine(c.second, "").substr(0, 45)) << "line 25: the best liked";
}

std::string Field35(std::string_view utf8)
{
    return Padded(W(utf8), 35);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, RecommendationLines,
    ::testing::Values(
        // a pair of studies for area 1 or 10 leaves line 11 with its 6 blanks only
        RecommendationCase{1, 2,
                           (Blanks(6) + W("Itin. tecnológico o ") + Field35("Itin. de CC. de la Salud")).substr(0, 60),
                           Blanks(6)},
        RecommendationCase{10, 2,
                           (Blanks(6) + W("Itin. de CC. Sociales o ") + Field35("Itin. de Humanidades")).substr(0, 60),
                           Blanks(6)},
        RecommendationCase{2, 5, Blanks(6) + Field35("Bachillerato de Artes"),
                           Blanks(6) + W("O también ") + Field35("Itin. de CC. Sociales")},
        RecommendationCase{4, 13, Blanks(6) + Field35("Itin. tecnológico"),
                           Blanks(6) + W("O también ") + Field35("Ciclo Formativo de Grado Medio")},
        // the same study twice, or one inside the other: no second line
        RecommendationCase{5, 6, Blanks(6) + Field35("Itin. de CC. Sociales"), Blanks(6)},
        RecommendationCase{3, 1, Blanks(6) + Field35("Itin. de CC. de la Salud"), Blanks(6)},
        // areas 8 and 9 begin alike: the best liked is 8 all the same
        RecommendationCase{11, 8, Blanks(6) + Field35("Ciclo Formativo de Grado Medio"),
                           Blanks(6) + W("O también ") + Field35("Itin. de Humanidades")}));

TEST_F(EsoFixture, StudyRecommendationOutsideTheAreasIsEmpty)
{
    EXPECT_EQ(StudyRecommendation(*tables, 0), "");
    EXPECT_EQ(StudyRecommendation(*tables, 14), "");
    EXPECT_EQ(StudyRecommendation(*tables, 12), Field35("Ciclo Formativo de Grado Medio"));
}

TEST_F(EsoFixture, AdviceForEveryWeakHabitGroupInOrder)
{
    // Groups 16 and 19 at 0; group 15 at exactly 60 % is not weak.
    std::map<int, int> answers = HabitAnswers({{6, 4}, {2, 4}, {4, 2}, {6, 1}, {12, 4}, {5, 1}});
    const EsoResults r = CompleteResults(*catalogue, *tables, rowsWith(answers), QuestionCount);
    EXPECT_EQ(r.weakGroups, (std::vector<int>{16, 19}));
    const std::vector<std::string> tail(r.lines.begin() + 30, r.lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{It(40), It(41), It(46), It(47), "", It(50), "", It(51), It(52)}));

    const EsoResults good = CompleteResults(*catalogue, *tables, rowsWith(HabitAnswers({{35, 4}})), QuestionCount);
    EXPECT_TRUE(good.weakGroups.empty());
    EXPECT_EQ(good.lines[30], It(48));
    EXPECT_EQ(good.lines[31], It(49));
    EXPECT_EQ(good.lines[3], Ui(142));
    EXPECT_EQ(good.lines[5], Ui(152) + " 10.0");
}

// --- Pictures and the lines that react ---

TEST(AreaPicture, GivesEachAreaItsPicture)
{
    const std::vector<int> pictures = {0, 1, 9, 16, 13, 25, 29, 17, 23, 24, 14, 27, 26, 28, 0};
    for (int a = 0; a <= 14; ++a) {
        EXPECT_EQ(AreaPicture(a), pictures[static_cast<std::size_t>(a)]) << "area " << a;
    }
    EXPECT_EQ(AreaPicture(-1), 0);
}

TEST_F(EsoFixture, OnlyTheRankingLinesReact)
{
    const EsoResults r =
        CompleteResults(*catalogue, *tables, rowsWith({{5, 4}, {40, 4}, {44, 5}}), QuestionCount); // 5 first, 9 liked
    for (int line = 0; line <= r.EsoResultCount() + 1; ++line) {
        const int expected = line >= 17 && line <= 22 ? r.AreaOrder[static_cast<std::size_t>(line - 16)] : 0;
        EXPECT_EQ(AreaOfResultLine(r, line), expected) << "line " << line;
    }
    EXPECT_EQ(AreaOfResultLine(r, 17), 5);
    EXPECT_EQ(AreaOfResultLine(r, 18), 9);

    bool pending = true;
    const EsoResults check = CheckResults(*catalogue, *tables, rowsWith({}), EsoCheckLength, pending);
    for (int line = 0; line <= 14; ++line) {
        EXPECT_EQ(AreaOfResultLine(check, line), 0) << "check line " << line;
        EXPECT_FALSE(PictureOfResultLine(check, line)) << "check line " << line;
    }
}

TEST_F(EsoFixture, PicturesStandOnTheRecommendationAndRankingLines)
{
    const EsoResults r = CompleteResults(*catalogue, *tables, rowsWith({{5, 4}, {40, 4}, {44, 5}}), QuestionCount);
    EXPECT_EQ(PictureOfResultLine(r, 10), (ResultLinePicture{AreaPicture(5), 50, 75}));
    EXPECT_EQ(PictureOfResultLine(r, 17), (ResultLinePicture{AreaPicture(5), 0, 20}));
    EXPECT_EQ(PictureOfResultLine(r, 18), (ResultLinePicture{AreaPicture(9), 0, 20}));
    EXPECT_EQ(PictureOfResultLine(r, 22), (ResultLinePicture{AreaPicture(r.AreaOrder[6]), 0, 20}));
    EXPECT_EQ(PictureOfResultLine(r, 25), (ResultLinePicture{AreaPicture(9), 0, 20}));
    for (const int line : {1, 9, 11, 16, 23, 24, 26}) {
        EXPECT_FALSE(PictureOfResultLine(r, line)) << "line " << line;
    }
    EXPECT_EQ(EsoResultFontSize(r, -2), 9);
    EXPECT_TRUE(EsoLineInMaroon(r.lines[15]));
    EXPECT_FALSE(EsoLineInMaroon(r.lines[14]));
}

// --- Titles related to an area ---

class RelatedTitleFixture : public EsoFixture {
protected:
    void SetUp() override
    {
        EsoFixture::SetUp();
        Catalogue& c = *catalogue;
        const std::vector<std::pair<std::string, std::array<int, 5>>> fp = {
            {"-Sanidad", {0, 0, 0, 0, 0}},
            {"Laboratorio Clínico y Biomédico", {3, 1, 0, 0, 0}},
            {"Imagen para el Diagnóstico", {3, 0, 3, 0, 0}}, // area 3 twice: listed once
            {"Automoción", {13, 4, 0, 0, 0}},
            {"Enseñanza y Animación Sociodeportiva", {12, 10, 0, 0, 0}},
            {"Química Industrial", {0, 0, 0, 1, 2}}, // the fifth integer does not count
        };
        for (std::size_t i = 0; i < fp.size(); ++i) {
            c.FpGsLines[i + 1] = W(fp[i].first);
            for (std::size_t f = 0; f < 5; ++f) {
                c.FpGsData.values[i][f] = fp[i].second[f];
            }
        }
        c.FpGsLines.count = static_cast<int>(fp.size());

        const std::vector<std::pair<std::string, std::array<int, 5>>> degrees = {
            {"Medicina", {0, 0, 3, 1, 0}},
            {"Física", {0, 0, 1, 0, 0}},
            {"Criminología", {0, 0, 11, 0, 0}},
            {"Ciencias de la Actividad Física y del Deporte", {0, 0, 0, 12, 0}},
            {"Ingeniería Mecánica", {0, 0, 4, 13, 0}},
            {"Bellas Artes", {0, 2, 0, 0, 2}}, // second and fifth integers do not count
        };
        for (std::size_t i = 0; i < degrees.size(); ++i) {
            c.DegreeNames[i + 1] = W(degrees[i].first);
            for (std::size_t f = 0; f < 5; ++f) {
                c.DegreeRecords.values[i][f] = degrees[i].second[f];
            }
        }
        c.DegreeNames.count = static_cast<int>(degrees.size());
    }
};

struct RelatedCase {
    int area;
    std::vector<std::string> lines; // after the area's own line
};

void PrintTo(const RelatedCase& c, std::ostream* out)
{
    *out << "area " << c.area;
}

class RelatedTitleCases : public RelatedTitleFixture, public ::testing::WithParamInterface<RelatedCase> {};

TEST_P(RelatedTitleCases, ListTheAreasTitlesAndDegrees)
{
    const RelatedCase& c = GetParam();
    std::vector<std::string> expected = {(Blanks(3) + It(c.area)).substr(0, 60)};
    for (const std::string& line : c.lines) {
        expected.push_back(W(line));
    }
    EXPECT_EQ(RelatedTitles(*catalogue, *tables, c.area), expected);
}

const std::string FpHeading = "- Ciclos de FP de Grado Superior";
const std::string DegreeHeading = "- Universidad Grados";

INSTANTIATE_TEST_SUITE_P(
    Areas, RelatedTitleCases,
    ::testing::Values(RelatedCase{1,
                                  {"", FpHeading, "Laboratorio Clínico y Biomédico", "Química Industrial", "",
                                   DegreeHeading, "Medicina", "Física"}},
                      RelatedCase{3,
                                  {"", FpHeading, "Laboratorio Clínico y Biomédico", "Imagen para el Diagnóstico", "",
                                   DegreeHeading, "Medicina"}},
                      RelatedCase{2, {"", FpHeading, "", DegreeHeading}},
                      // 11: no FP titles, the forces and corps after the degrees
                      RelatedCase{11,
                                  {"", DegreeHeading, "Criminología", "Fuerzas Armadas y Seguridad:", "", "Ejército",
                                   "Policía", "Bomberos"}},
                      // 12: no FP titles, even one that names the area
                      RelatedCase{12, {"", DegreeHeading, "Ciencias de la Actividad Física y del Deporte"}},
                      // 13: no degrees, even one that names the area
                      RelatedCase{13, {"", FpHeading, "Automoción"}}));

TEST_F(RelatedTitleFixture, NoAreaNoTitles)
{
    EXPECT_TRUE(RelatedTitles(*catalogue, *tables, 0).empty());
    EXPECT_TRUE(RelatedTitles(*catalogue, *tables, 14).empty());
}

TEST_F(RelatedTitleFixture, TitlesPrintoutHeadsTheListWithTheSchool)
{
    const std::vector<std::string> related = RelatedTitles(*catalogue, *tables, 13);
    std::vector<std::string> expected = {Blanks(10) + "IES Ejemplo", "", std::string(60, '-'), ""};
    expected.insert(expected.end(), related.begin(), related.end());
    EXPECT_EQ(RelatedTitlesPrintLines("IES Ejemplo", related), expected);
    EXPECT_EQ(RelatedTitlesPrintLines(std::string(70, 'x'), {})[0], Blanks(10) + std::string(50, 'x'));
}

// --- The run: grid, answers, flows ---

class QuestionnaireRun : public RelatedTitleFixture {
protected:
    void SetUp() override
    {
        RelatedTitleFixture::SetUp();
        questionnaire = std::make_unique<EsoQuestionnaire>(*catalogue, *tables, session);
    }

    // Clicks row q until its answer is `value` (the type's values cycle).
    void answer(int q, int value)
    {
        for (int k = 0; k < 6 && questionnaire->row(q).answer != value; ++k) {
            ASSERT_TRUE(questionnaire->answerByClick(q));
        }
        ASSERT_EQ(questionnaire->row(q).answer, value) << "question " << q;
    }
    void answerHabits(const std::vector<std::pair<int, int>>& runs)
    {
        for (const auto& [q, value] : HabitAnswers(runs)) {
            answer(q, value);
        }
    }

    std::unique_ptr<EsoQuestionnaire> questionnaire;
};

TEST_F(QuestionnaireRun, CompleteRunFillsEveryQuestion)
{
    questionnaire->chooseRun(EsoRun::Complete);
    EXPECT_FALSE(questionnaire->restartQuestionDue());
    const EsoGridStart start = questionnaire->start();
    EXPECT_EQ(start.gridRows, QuestionCount + 1);
    EXPECT_TRUE(start.filledNow);
    EXPECT_EQ(start.firstFilled, 1);
    EXPECT_EQ(start.lastFilled, QuestionCount);
    EXPECT_EQ(start.topRow, 1);
    EXPECT_EQ(start.helpMessage, 31);

    const EsoRunState& s = questionnaire->state();
    EXPECT_TRUE(s.EsoQuestionnaireActive);
    EXPECT_EQ(s.EsoRowCount, QuestionCount);
    EXPECT_FALSE(s.EsoShortMode);
    EXPECT_TRUE(s.EsoGridFilled);
    EXPECT_EQ(questionnaire->row(36).answer, 1);
    EXPECT_EQ(questionnaire->cells(36), (EsoGridCells{W(" ¿Te interesa el área 1?"), "", ""}));
    EXPECT_EQ(questionnaire->headerCells(), (std::array<std::string, 3>{"Cuestionario", "Respuesta", "Not"}));
}

TEST_F(QuestionnaireRun, CheckRunHas35Rows)
{
    questionnaire->chooseRun(EsoRun::Check);
    const EsoGridStart start = questionnaire->start();
    EXPECT_EQ(start.gridRows, 36);
    EXPECT_EQ(start.lastFilled, 35);
    EXPECT_TRUE(questionnaire->state().EsoShortMode);
    EXPECT_FALSE(questionnaire->answerByClick(36)) << "outside the run";
}

TEST_F(QuestionnaireRun, ClickWritesLabelAndStarsEnterOnlyTheLabel)
{
    questionnaire->chooseRun(EsoRun::Complete);
    questionnaire->start();
    struct Step {
        bool click;
        std::string label;
        std::string stars;
    };
    const std::vector<Step> steps = {
        {true, "Muy poco", "*"},  {false, "Algo", "*"}, // Enter: the stars keep their old mark
        {false, "Bastante", "*"}, {true, "Muchísimo, d", "***"}, {true, "Nada", ""}, {false, "Muy poco", ""},
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        ASSERT_TRUE(step.click ? questionnaire->answerByClick(36) : questionnaire->answerByEnter(36));
        EXPECT_EQ(questionnaire->cells(36).label, W(step.label)) << "step " << k;
        EXPECT_EQ(questionnaire->cells(36).stars, step.stars) << "step " << k;
    }

    ASSERT_TRUE(questionnaire->answerByClick(YesNoQuestion));
    EXPECT_EQ(questionnaire->cells(YesNoQuestion), (EsoGridCells{W(" ¿Sí o no?"), W("Sí"), "***"}));
    ASSERT_TRUE(questionnaire->answerByClick(AmountQuestion));
    EXPECT_EQ(questionnaire->cells(AmountQuestion).label, "Poco");

    // A type without labels keeps its value; a type 6 row shows the
    // five-level labels but does not cycle.
    ASSERT_TRUE(questionnaire->answerByClick(MalformedQuestion));
    EXPECT_EQ(questionnaire->row(MalformedQuestion).answer, 1);
    ASSERT_TRUE(questionnaire->answerByClick(TypeSixQuestion));
    EXPECT_EQ(questionnaire->row(TypeSixQuestion).answer, 1);
    EXPECT_EQ(questionnaire->cells(TypeSixQuestion).label, "Nada");

    for (const int row : {-1, 0, QuestionCount + 1, 2000}) {
        EXPECT_FALSE(questionnaire->answerByClick(row)) << row;
        EXPECT_FALSE(questionnaire->answerByEnter(row)) << row;
    }
}

TEST_F(QuestionnaireRun, CheckOfFiveOrMoreContinuesAtQuestion36)
{
    questionnaire->chooseRun(EsoRun::Check);
    questionnaire->start();
    answerHabits({{14, 4}, {5, 3}}); // 5.0
    const EsoResults& results = questionnaire->showResults();
    EXPECT_EQ(results.lines[3], Ui(144));
    EXPECT_TRUE(questionnaire->state().EsoCanContinue);
    EXPECT_TRUE(questionnaire->state().EsoResultsShown);

    const EsoArrowOutcome arrow = questionnaire->continueAfterCheck();
    EXPECT_FALSE(arrow.toFpGradoMedio);
    EXPECT_EQ(arrow.grid.firstFilled, 36);
    EXPECT_EQ(arrow.grid.lastFilled, QuestionCount);
    EXPECT_EQ(arrow.grid.topRow, 36);
    EXPECT_EQ(arrow.grid.gridRows, QuestionCount + 1);
    EXPECT_EQ(arrow.grid.helpMessage, 30);
    EXPECT_TRUE(arrow.grid.filledNow);
    const EsoRunState& s = questionnaire->state();
    EXPECT_EQ(s.EsoRowCount, QuestionCount);
    EXPECT_FALSE(s.EsoShortMode);
    EXPECT_FALSE(s.EsoResultsShown);
    EXPECT_EQ(questionnaire->row(1).answer, 4) << "rows 1..35 keep their answers";
    EXPECT_EQ(questionnaire->row(15).answer, 3);
    EXPECT_EQ(questionnaire->row(40).answer, 1);

    answer(44, 5);
    const EsoResults& complete = questionnaire->showResults();
    EXPECT_TRUE(complete.complete);
    EXPECT_EQ(complete.secondRecommendationArea, 9);
}

TEST_F(QuestionnaireRun, CheckUnderFiveLeadsToFpGradoMedio)
{
    questionnaire->chooseRun(EsoRun::Check);
    questionnaire->start();
    questionnaire->showResults();
    EXPECT_FALSE(questionnaire->state().EsoCanContinue);
    const EsoArrowOutcome arrow = questionnaire->continueAfterCheck();
    EXPECT_TRUE(arrow.toFpGradoMedio);
    EXPECT_TRUE(session.GmQuestionnaireRequested);
    EXPECT_TRUE(questionnaire->state().EsoQuestionnaireDone);
    EXPECT_FALSE(questionnaire->state().EsoQuestionnaireActive);
}

TEST_F(QuestionnaireRun, BorderlineNoticeOnceUntilARestart)
{
    questionnaire->chooseRun(EsoRun::Check);
    questionnaire->start();
    answerHabits({{15, 4}, {1, 2}}); // 4.4
    EXPECT_EQ(questionnaire->showResults().lines[3], Ui(146));
    EXPECT_FALSE(questionnaire->state().BorderlineNoticePending);

    questionnaire->backToGrid();
    EXPECT_EQ(questionnaire->showResults().lines[3], Ui(150));
    EXPECT_EQ(questionnaire->results().lines[4], Ui(151));

    // Acabar, the check again and Yes to starting again: fresh answers, the
    // notice pending again, the student's name forgotten.
    session.StudentName = "Ana";
    questionnaire->close();
    questionnaire->chooseRun(EsoRun::Check);
    ASSERT_TRUE(questionnaire->restartQuestionDue());
    const EsoGridStart start = questionnaire->start(true);
    EXPECT_TRUE(start.filledNow);
    EXPECT_EQ(questionnaire->row(1).answer, 1);
    EXPECT_EQ(questionnaire->cells(1).label, "");
    EXPECT_TRUE(questionnaire->state().BorderlineNoticePending);
    EXPECT_FALSE(questionnaire->state().EsoQuestionnaireDone);
    EXPECT_EQ(session.StudentName, "");
    answerHabits({{15, 4}, {1, 2}});
    EXPECT_EQ(questionnaire->showResults().lines[3], Ui(146));
}

TEST_F(QuestionnaireRun, NoToStartingAgainKeepsTheAnswersForTheCompleteQuestionnaire)
{
    questionnaire->chooseRun(EsoRun::Check);
    questionnaire->start();
    answerHabits({{10, 4}});
    questionnaire->close();
    session.StudentName = "Ana";

    questionnaire->chooseRun(EsoRun::Check);
    ASSERT_TRUE(questionnaire->restartQuestionDue());
    const EsoGridStart start = questionnaire->start(false);
    const EsoRunState& s = questionnaire->state();
    EXPECT_EQ(s.EsoRowCount, QuestionCount) << "the run goes on as the complete questionnaire";
    EXPECT_FALSE(s.EsoShortMode);
    EXPECT_EQ(start.gridRows, QuestionCount + 1);
    EXPECT_EQ(questionnaire->row(10).answer, 4);
    EXPECT_EQ(questionnaire->cells(10).label, "Siempre");
    EXPECT_EQ(session.StudentName, "Ana");
    // The rows the check never filled are filled now, so they can be answered.
    EXPECT_FALSE(start.filledNow);
    EXPECT_EQ(start.firstFilled, 36);
    EXPECT_EQ(start.lastFilled, QuestionCount);
    EXPECT_TRUE(questionnaire->answerByClick(40));
    EXPECT_EQ(questionnaire->cells(40).label, "Muy poco");
    EXPECT_TRUE(questionnaire->showResults().complete);
}

TEST_F(QuestionnaireRun, StartingAgainAfterACompleteRunAsksFirst)
{
    questionnaire->chooseRun(EsoRun::Complete);
    questionnaire->start();
    EXPECT_FALSE(questionnaire->restartQuestionDue()) << "Acabar not pressed yet";
    questionnaire->close();
    questionnaire->chooseRun(EsoRun::Complete);
    ASSERT_TRUE(questionnaire->restartQuestionDue());
    const EsoGridStart start = questionnaire->start(false);
    EXPECT_FALSE(start.filledNow);
    EXPECT_GT(start.firstFilled, start.lastFilled) << "nothing to fill";
}

TEST_F(QuestionnaireRun, ResultLinesReactOnlyInTheCompleteResultsOnShow)
{
    questionnaire->chooseRun(EsoRun::Complete);
    questionnaire->start();
    answer(1, 4);
    answer(36, 5);
    EXPECT_EQ(questionnaire->areaOfResultLine(17), 0) << "no results yet";
    questionnaire->showResults();
    EXPECT_EQ(questionnaire->areaOfResultLine(17), 1);
    EXPECT_EQ(questionnaire->relatedTitlesOfLine(17), RelatedTitles(*catalogue, *tables, 1));
    for (const int line : {0, 1, 10, 16, 23, 25, 48, 100}) {
        EXPECT_EQ(questionnaire->areaOfResultLine(line), 0) << line;
        EXPECT_TRUE(questionnaire->relatedTitlesOfLine(line).empty()) << line;
    }
    questionnaire->backToGrid();
    EXPECT_EQ(questionnaire->areaOfResultLine(17), 0) << "the grid is on show";
}

TEST_F(QuestionnaireRun, FpGradoMedioButtonForgetsTheName)
{
    session.StudentName = "Ana";
    questionnaire->chooseGmQuestionnaire();
    EXPECT_EQ(session.StudentName, "");
    EXPECT_TRUE(session.GmQuestionnaireRequested);
}

// --- Student name, printing and saving ---

struct NameCase {
    std::string typed;
    std::string name;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class StudentNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(StudentNames, EndWithTheCourseWithinFortyFiveCharacters)
{
    EXPECT_EQ(EsoStudentName(GetParam().typed), GetParam().name);
    EXPECT_LE(EsoStudentName(GetParam().typed).size(), 45U);
}

INSTANTIATE_TEST_SUITE_P(Typed, StudentNames,
                         ::testing::Values(NameCase{"Ana", "Ana  -  4\xBA de ESO"},
                                           NameCase{W("José María"), W("José María  -  4º de ESO")},
                                           // 31 + 14 = 45: just fits
                                           NameCase{std::string(31, 'n'), std::string(31, 'n') + "  -  4\xBA de ESO"},
                                           // one more: the last character of the course goes
                                           NameCase{std::string(32, 'n'), std::string(32, 'n') + "  -  4\xBA de ES"},
                                           NameCase{std::string(45, 'n'), std::string(45, 'n')},
                                           NameCase{std::string(60, 'n'), std::string(45, 'n')}));

TEST_F(QuestionnaireRun, SavingTwiceGivesTheSameNameLineAndBytes)
{
    questionnaire->chooseRun(EsoRun::Complete);
    questionnaire->start();
    questionnaire->showResults();

    ASSERT_TRUE(StudentNameNeeded(session));
    SetEsoStudentName(session, "Ana");
    const std::vector<std::string> first = questionnaire->savedLines();
    const std::string firstBytes = questionnaire->savedBytes();

    EXPECT_FALSE(StudentNameNeeded(session)) << "the name is asked once";
    const std::vector<std::string> second = questionnaire->savedLines();
    EXPECT_EQ(second, first);
    EXPECT_EQ(questionnaire->savedBytes(), firstBytes);

    ASSERT_GE(first.size(), 2U);
    EXPECT_EQ(first[0], "Ana  -  4\xBA de ESO");
    EXPECT_EQ(first[1], "");
    EXPECT_EQ(std::vector<std::string>(first.begin() + 2, first.end()), questionnaire->results().lines);

    std::string expectedBytes;
    for (const std::string& line : first) {
        expectedBytes += line + "\r\n";
    }
    EXPECT_EQ(firstBytes, expectedBytes);
    EXPECT_EQ(firstBytes.substr(0, 21), "Ana  -  4\xBA de ESO\r\n\r\n");
}

TEST(EsoSavedBytes, EndEveryLineWithCrLf)
{
    EXPECT_EQ(EsoSavedBytes({"a", "", "  b  ", "\xBA"}), "a\r\n\r\n  b  \r\n\xBA\r\n");
    EXPECT_EQ(EsoSavedBytes({}), "");
}

TEST_F(QuestionnaireRun, PrintLinesPutTheNameFirstAndFourLinesInBold)
{
    questionnaire->chooseRun(EsoRun::Complete);
    questionnaire->start();
    const EsoResults& results = questionnaire->showResults();
    SetEsoStudentName(session, "Ana");
    const Printout printout = questionnaire->printout();

    EXPECT_EQ(printout.listTitle, "Ana  -  4\xBA de ESO");
    ASSERT_EQ(printout.count(), results.EsoResultCount() + 1);
    EXPECT_EQ(printout.lines[0], "");
    EXPECT_EQ(std::vector<std::string>(printout.lines.begin() + 1, printout.lines.end()), results.lines);
    EXPECT_EQ(printout.bold.BoldLineCount, 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(printout.bold.BoldLines[static_cast<std::size_t>(k)],
                  EsoBoldPrintLines[static_cast<std::size_t>(k - 1)]);
    }

    RecordingCanvas canvas;
    ReportContext context;
    context.CentreName = "IES Ejemplo";
    auto buffer = std::make_unique<ListLineBuffer>();
    ASSERT_TRUE(PrintEsoResults(canvas, context, printout, *buffer).ok());
    EXPECT_EQ((*buffer)[0].str(), "Ana  -  4\xBA de ESO");
    EXPECT_EQ(buffer->count, results.EsoResultCount() + 1);
    std::map<std::string, bool> bold;
    for (const CanvasCall& call : canvas.callsOf(CanvasCall::Kind::Text)) {
        bold[std::string(TrimRight(call.text))] = call.bold;
    }
    // Result lines 1, 10, 14 and 29 (print lines 2, 11, 15, 30) in bold.
    for (const int line : {1, 10, 14, 29}) {
        const std::string text(TrimRight(results.lines[static_cast<std::size_t>(line - 1)]));
        ASSERT_TRUE(bold.contains(text)) << text;
        EXPECT_TRUE(bold[text]) << text;
    }
    EXPECT_FALSE(bold[std::string(TrimRight(results.lines[8]))]);
}

} // namespace
} // namespace senvara
