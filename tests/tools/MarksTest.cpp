#include <gtest/gtest.h>

#include "Marks.h"
#include "SmallEdition.h"
#include "core/data/BinaryReaders.h"
#include "core/data/Catalogue.h"

namespace senvara::edition {
namespace {

struct WordsCase {
    const char* name;
    const char* text;
    bool holds;
};

class Words : public ::testing::TestWithParam<WordsCase> {};

TEST_P(Words, AreFoundWholeOnly)
{
    const WordsCase& c = GetParam();
    EXPECT_EQ(HoldsWords(c.name, c.text), c.holds) << c.name << " / " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Words,
    ::testing::Values(WordsCase{"Física", "Física", true},
                      WordsCase{"Ciencias de la Actividad Física y del Deporte", "Física", true},
                      WordsCase{"Bioquímica", "Química", false}, WordsCase{"Biotecnología", "Tecnología", false},
                      WordsCase{"Matemáticas", "Matemática", false},
                      WordsCase{"Nanociencia y Nanotecnología", "Nanociencia", true},
                      WordsCase{"Óptica y Optometría", "Óptica", true},
                      WordsCase{"Ingeniería Informática - Ingeniería del Software", "Ingeniería Informática", true},
                      WordsCase{"Español: Lengua y Literatura", "Español", true},
                      // found inside a word first, then as a word
                      WordsCase{"Químicas y Química", "Química", true}, WordsCase{"Física", "", false}));

// The lines of a notas-base.tsv in file order: general texts before the
// specific ones they would shadow under a first-found rule.
const std::vector<MarkRule>& Rules()
{
    static const std::vector<MarkRule> rules = {
        {"Física", false, "", 100, 1},
        {"Arquitectura", false, "", 80, 2},
        {"Ciencias de la Actividad Física", false, "", 86, 3},
        {"Arquitectura Técnica", false, "", 50, 4},
        {"Arquitectura Naval", false, "", 56, 5},
        {"Química", false, "", 75, 6},
        {"Ingeniería Química", false, "", 70, 7},
        {"Ciencias Biomédicas", false, "", 114, 8},
        {"Bioquímica y Ciencias Biomédicas", true, "", 110, 9},
        {"Medicina", false, "", 122, 10},
        {"Medicina", true, "Universitat de Barcelona", 119, 11},
        {"Relaciones Laborales", false, "", 51, 12},
        {"Recursos Humanos", false, "", 52, 13},
    };
    return rules;
}

struct RuleCase {
    const char* degree;
    int line; // the line whose mark the degree takes, 0 for none
};

class MarkRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(MarkRules, TakeTheExactNameElseTheLongestWholeWords)
{
    const RuleCase& c = GetParam();
    const MarkRule* rule = DegreeMarkRule(Rules(), c.degree);
    EXPECT_EQ(rule == nullptr ? 0 : rule->line, c.line) << c.degree;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkRules,
    ::testing::Values(RuleCase{"Física", 1}, RuleCase{"Ciencias de la Actividad Física y del Deporte", 3},
                      RuleCase{"Arquitectura", 2}, RuleCase{"Arquitectura Técnica", 4},
                      RuleCase{"Arquitectura Naval", 5}, RuleCase{"Ingeniería Química", 7},
                      RuleCase{"Bioquímica", 0} /* "Química" is only part of a word */,
                      RuleCase{"Bioquímica y Ciencias Biomédicas", 9} /* its exact name beats a longer text */,
                      RuleCase{"Ciencias Biomédicas", 8},
                      RuleCase{"Medicina", 10} /* a university's own mark is not the degree's */,
                      RuleCase{"Relaciones Laborales y Recursos Humanos", 12} /* longest, then earliest */,
                      RuleCase{"Nanociencia y Nanotecnología", 0}));

// The small edition's two degrees at its two public universities, with a
// general text that holds a word of a specific one and a university's own mark.
std::map<std::string, std::string> MarkSources(const std::string& marks)
{
    auto sources = SmallSources();
    sources["notas-base.tsv"] = marks;
    sources["universidades.tsv"] += "13\tUniversidad Europea de Madrid\tuem.es\tprivada\n";
    sources["universidades-grados.tsv"] =
        "Ingeniería Informática\tUniversidad Complutense de Madrid; Universitat de Barcelona; Universidad Europea de "
        "Madrid\n"
        "Ciencias de la Actividad Física y del Deporte\tUniversitat de Barcelona\n";
    return sources;
}

TEST(Marks, CompileTheLongestTextAndAUniversitysOwnMark)
{
    Problems problems;
    const Edition edition = CompileSources(MarkSources("Física\t12.0\nCiencias de la Actividad Física\t8.6\n"
                                                       "=Ingeniería Informática\t7.5\tUniversitat de Barcelona\n"),
                                           problems);
    ASSERT_TRUE(problems.empty()) << Describe(problems);
    MemoryFiles files;
    files.set("datcarn", edition.files.at("datcarn"));
    auto c = MakeCatalogue();
    ASSERT_TRUE(ReadCutoffTables(files, "datcarn", c->CutoffTables).ok());
    const auto& universities = c->CutoffTables.values[0];
    const auto& marks = c->CutoffTables.values[2];
    ASSERT_EQ(universities[0][0], 3);
    EXPECT_EQ(universities[0][2], 2);
    EXPECT_GE(marks[0][1], 50) << "no line for Ingeniería Informática at the Complutense: 5.0 and the spread";
    EXPECT_LE(marks[0][1], 56);
    EXPECT_EQ(marks[0][2], 75) << "the university's own mark, without the spread";
    EXPECT_EQ(marks[0][3], 10) << "a private university publishes no mark";
    EXPECT_GE(marks[1][1], 80) << "8.6, not the 12.0 of \"Física\"";
    EXPECT_LE(marks[1][1], 92);
}

struct BrokenMarks {
    const char* what;
    const char* line;    // the third line of notas-base.tsv
    const char* problem; // expected among the problems
};

class BrokenMarkLines : public ::testing::TestWithParam<BrokenMarks> {};

TEST_P(BrokenMarkLines, AreRefusedWithTheirLine)
{
    const BrokenMarks& c = GetParam();
    Problems problems;
    CompileSources(MarkSources(std::string("# text\tmark\nFísica\t9.6\n") + c.line + "\n"), problems);
    const std::string all = Describe(problems);
    EXPECT_NE(all.find(std::string("notas-base.tsv:3: ") + c.problem), std::string::npos) << c.what << "\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMarkLines,
    ::testing::Values(
        BrokenMarks{"a mark above 14", "Informática\t14.5", "expected degree text<TAB>mark from 5.0 to 14.0"},
        BrokenMarks{"a mark that is not a number", "Informática\tdiez", "expected degree text<TAB>mark"},
        BrokenMarks{"a text of no degree", "Quimica\t7.0", "\"Quimica\" is in the name of no degree"},
        BrokenMarks{"a text found only inside a word", "Informátic\t7.0", "\"Informátic\" is in the name of no degree"},
        BrokenMarks{"an exact name of no degree", "=Medicina\t12.2", "\"Medicina\" is not a degree of grados.tsv"},
        BrokenMarks{"the same text twice", "Física\t9.0", "\"Física\" appears twice"},
        BrokenMarks{"a university's mark for a text", "Informática\t7.0\tUniversitat de Barcelona",
                    "a university's own mark needs \"=\" and an exact degree name"},
        BrokenMarks{"an unknown university", "=Ingeniería Informática\t7.0\tUniversitat de Girona",
                    "unknown university \"Universitat de Girona\""},
        BrokenMarks{"a university that does not teach the degree",
                    "=Ciencias de la Actividad Física y del Deporte\t8.0\tUniversidad Complutense de Madrid",
                    "Universidad Complutense de Madrid does not teach"},
        BrokenMarks{"a private university", "=Ingeniería Informática\t7.0\tUniversidad Europea de Madrid",
                    "Universidad Europea de Madrid is private"}));

} // namespace
} // namespace senvara::edition
