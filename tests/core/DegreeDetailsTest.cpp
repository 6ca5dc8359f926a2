#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "UniversityFixture.h"
#include "core/text/Cp1252.h"
#include "core/university/DegreeDetails.h"
#include "core/university/DegreeLists.h"
#include "core/university/DegreeText.h"

namespace senvara {
namespace {

using namespace testing::university;

class DegreeDetails : public ::testing::Test {
protected:
    void SetUp() override { edition = MakeUniversityEdition(); }
    [[nodiscard]] Catalogue& catalogue() const { return *edition->catalogue; }
    [[nodiscard]] HigherStudiesTables& tables() const { return *edition->tables; }

    std::unique_ptr<UniversityEdition> edition;
};

std::string Bulleted(const std::string& text)
{
    return "\x95  " + text;
}

std::string SubjectLine(int subject)
{
    return Bulleted(W(FixtureSubjects[static_cast<std::size_t>(subject - 1)]));
}

// --- Mark statistics ---

// The name of a table case, for the test's name.
const auto CaseName = [](const auto& info) { return std::string(info.param.name); };

struct StatisticsCase {
    const char* name;
    std::vector<int> marks; // block 3 slots, mark times ten
    int n;
    double average;
    int above5;
    int above6;
    std::vector<std::string> markLines; // the requirement lines about the marks
};

class MarkStatisticsOfADegree : public DegreeDetails, public ::testing::WithParamInterface<StatisticsCase> {};

TEST_P(MarkStatisticsOfADegree, CountOnlyRealMarks)
{
    const StatisticsCase& c = GetParam();
    SetMarks(catalogue(), Matematicas, c.marks);
    const MarkStatistics s = DegreeMarkStatistics(catalogue(), Matematicas);
    EXPECT_EQ(s.n, c.n);
    EXPECT_DOUBLE_EQ(s.average, c.average);
    EXPECT_EQ(s.above5, c.above5);
    EXPECT_EQ(s.above6, c.above6);

    // The lines between UiTexts line 674 and the empty line before the branch.
    const auto lines = DegreeRequirements(catalogue(), tables(), Matematicas).lines;
    ASSERT_GE(lines.size(), 4u);
    ASSERT_EQ(lines[2], Text(674));
    const auto end = std::find(lines.begin() + 3, lines.end(), "");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, end), c.markLines);
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkStatisticsOfADegree,
                         ::testing::Values(
                             // Values of 11 or less are no marks (10 is "no mark"): none of the lines.
                             StatisticsCase{"NoRealMark", {10, 10, 0, 11}, 0, 0, 0, 0, {}},
                             StatisticsCase{"NoSlot", {}, 0, 0, 0, 0, {}},
                             // An average of exactly 6 counts as high.
                             StatisticsCase{"AverageOfSixIsHigh", {50, 70}, 2, 60, 1, 1, {Text(721) + " 6.0"}},
                             StatisticsCase{"HighSkipsTheNoMark", {124, 10, 96}, 2, 110, 2, 2, {Text(721) + " 11.0"}},
                             // Low, and exactly a fifth above 5: not "some high marks".
                             StatisticsCase{"LowAFifthAboveFive", {61, 50, 50, 50, 50}, 5, 52.2, 1, 1, {Text(720)}},
                             // Low, two fifths above 5 and one above 6.
                             StatisticsCase{"LowSomeHigh", {61, 51, 50, 50, 50}, 5, 52.4, 2, 1, {Text(720), Text(722)}},
                             StatisticsCase{"LowNoneAboveSix", {59, 55, 11}, 2, 57, 2, 0, {Text(720)}}),
                         CaseName);

TEST_F(DegreeDetails, NoStatisticsOutsideTheDegrees)
{
    EXPECT_EQ(DegreeMarkStatistics(catalogue(), 0).n, 0);
    EXPECT_EQ(DegreeMarkStatistics(catalogue(), DegreeTotal + 1).n, 0);
}

struct AverageCase {
    const char* name;
    double average;
    std::string text;
};

class AverageMarks : public ::testing::TestWithParam<AverageCase> {};

TEST_P(AverageMarks, AreWrittenWithOneDecimal)
{
    EXPECT_EQ(AverageMarkText(GetParam().average), GetParam().text) << GetParam().average;
}

INSTANTIATE_TEST_SUITE_P(Averages, AverageMarks,
                         ::testing::Values(AverageCase{"RoundedDown", 72.4, "7.2"}, AverageCase{"HalfUp", 72.5, "7.3"},
                                           AverageCase{"Six", 60, "6.0"}, AverageCase{"TwoDigits", 123.4, "12.3"},
                                           AverageCase{"BelowOne", 5, "0.5"}),
                         CaseName);

// --- Requirements ---

TEST_F(DegreeDetails, RequirementsOfADegree)
{
    const RequirementLines r = DegreeRequirements(catalogue(), tables(), Medicina);
    EXPECT_EQ(r.headingLine, 0);
    const std::vector<std::string> expected = {
        "-     " + Text(277),
        "",
        Text(674),
        Text(721) + " 12.3",
        "",
        Text(723),
        Text(724),
        Text(519),
        "",
        "-  " + Text(725),
        Text(726),
        SubjectLine(19),
        SubjectLine(11),
        SubjectLine(21),
        SubjectLine(4),
        "",
        Text(727), // every subject of the branch is listed already
        "",
        Text(730),
        Text(731),
        Text(732),
        "",
        "- " + Text(717),
        Text(711),
        Text(712),
        Text(713),
        Text(714),
        Text(715),
    };
    EXPECT_EQ(r.lines, expected);
    for (const std::string& line : r.lines) {
        EXPECT_LE(line.size(), 60u) << line;
    }
}

TEST_F(DegreeDetails, NoRequirementsOutsideTheDegrees)
{
    EXPECT_TRUE(DegreeRequirements(catalogue(), tables(), 0).lines.empty());
    EXPECT_TRUE(DegreeRequirements(catalogue(), tables(), DegreeTotal + 1).lines.empty());
}

struct SubjectsCase {
    const char* name;
    int branch;
    std::array<int, 4> subjects;
    std::vector<std::string> block; // after UiTexts line 726, up to line 730
};

class RequiredSubjects : public DegreeDetails, public ::testing::WithParamInterface<SubjectsCase> {};

TEST_P(RequiredSubjects, ListTheDegreeSubjectsThenTheBranchOthers)
{
    const SubjectsCase& c = GetParam();
    tables().DegreeBranch[Matematicas] = c.branch;
    SetSubjects(catalogue(), Matematicas, c.subjects);
    const auto lines = DegreeRequirements(catalogue(), tables(), Matematicas).lines;
    const auto first = std::find(lines.begin(), lines.end(), Text(726));
    const auto last = std::find(lines.begin(), lines.end(), Text(730));
    ASSERT_TRUE(first != lines.end() && last != lines.end());
    EXPECT_EQ(std::vector<std::string>(first + 1, last), c.block);
    EXPECT_NE(std::find(lines.begin(), lines.end(), tables().BranchNames[static_cast<std::size_t>(c.branch)]),
              lines.end());
}

std::string AnySubject()
{
    return "    " + W("Cualquier materia de modalidad");
}

INSTANTIATE_TEST_SUITE_P(
    Subjects, RequiredSubjects,
    ::testing::Values(
        // 50 first closes the list: the later fields are not read, so their
        // subjects are recommended.
        SubjectsCase{"AnySubjectFirst",
                     2,
                     {50, 4, 21, 0},
                     {AnySubject(), "", Text(727), SubjectLine(3), SubjectLine(21), SubjectLine(4), SubjectLine(10),
                      SubjectLine(23), ""}},
        // A listed subject is not recommended again; empty fields add nothing.
        SubjectsCase{
            "ListedNotRecommended",
            2,
            {4, 0, 21, 0},
            {SubjectLine(4), SubjectLine(21), "", Text(727), SubjectLine(3), SubjectLine(10), SubjectLine(23), ""}},
        SubjectsCase{"AnySubjectAfterOne",
                     5,
                     {19, 50, 11, 0},
                     {SubjectLine(19), AnySubject(), "", Text(727), SubjectLine(11), SubjectLine(4), ""}},
        SubjectsCase{"SocialSciences",
                     3,
                     {9, 16, 0, 0},
                     {SubjectLine(9), SubjectLine(16), "", Text(727), SubjectLine(13), SubjectLine(15), SubjectLine(18),
                      Bulleted(Text(729)), Bulleted(Text(728)), ""}},
        SubjectsCase{"ArtsAndHumanities",
                     1,
                     {18, 15, 13, 22},
                     {SubjectLine(18), SubjectLine(15), SubjectLine(13), SubjectLine(22), "", Text(727),
                      Bulleted(Text(728)), ""}},
        SubjectsCase{"Engineering",
                     4,
                     {4, 7, 21, 0},
                     {SubjectLine(4), SubjectLine(7), SubjectLine(21), "", Text(727), SubjectLine(3), SubjectLine(10),
                      SubjectLine(23), SubjectLine(8), SubjectLine(9), ""}}),
    CaseName);

// --- Wrapping ---

std::vector<std::string> Words(const std::vector<std::string>& lines)
{
    std::vector<std::string> words;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        for (std::string word; in >> word;) {
            if (word != "\x95") {
                words.push_back(word);
            }
        }
    }
    return words;
}

std::string WithoutBlanks(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines) {
        for (const char ch : line) {
            if (ch != ' ' && ch != '\x95') {
                all.push_back(ch);
            }
        }
    }
    return all;
}

std::string LongParagraph()
{
    return W(
        "En lugar de centrarse en una sola lengua, el grado parte de la lingüística general y de la teoría de la "
        "literatura, y las aplica sobre todo al gallego y al español. Estudiarás cómo se describen los sonidos, las "
        "palabras y las frases, cómo cambian las lenguas con el tiempo y en la sociedad.");
}

struct WrapCase {
    const char* name;
    std::string text;
    bool bullet;
    std::size_t width;
    std::vector<std::string> lines; // empty: checked by the rules alone
    bool wholeWords = true;         // no word longer than a line
};

class WrappedParagraphs : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappedParagraphs, KeepEveryWordWithinTheWidth)
{
    const WrapCase& c = GetParam();
    const auto lines = WrapParagraph(c.text, c.bullet, c.width);
    ASSERT_FALSE(lines.empty());
    if (!c.lines.empty()) {
        EXPECT_EQ(lines, c.lines);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), c.width) << lines[i];
        if (c.bullet) {
            EXPECT_EQ(lines[i].substr(0, 3), i == 0 ? "\x95  " : "   ") << lines[i];
            EXPECT_NE(lines[i].substr(3, 1), " ") << lines[i];
        } else {
            EXPECT_FALSE(lines[i].starts_with(' ')) << lines[i];
        }
    }
    EXPECT_EQ(WithoutBlanks(lines), WithoutBlanks({c.text}));
    if (c.wholeWords) {
        EXPECT_EQ(Words(lines), Words({c.text}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, WrappedParagraphs,
    ::testing::Values(
        WrapCase{"Plain", LongParagraph(), false, 65, {}}, WrapCase{"Bullet", LongParagraph(), true, 50, {}},
        // A line filled to the last column is not broken early.
        WrapCase{"FullLine", "abcd efghi jk", false, 10, {"abcd efghi", "jk"}},
        WrapCase{"BulletBlanks", "abcd  efghi   jk", true, 12, {"\x95  abcd", "   efghi jk"}},
        // A word longer than a line is split where the line ends.
        WrapCase{"LongWord", "a abcdefghijklmnop b", false, 10, {"a", "abcdefghij", "klmnop b"}, false},
        WrapCase{"LongWordBullet", "abcdefghijklmnop", true, 10, {"\x95  abcdefg", "   hijklmn", "   op"}, false},
        WrapCase{"Empty", "", false, 65, {""}}),
    CaseName);

// --- The printed sheet ---

std::vector<DescriptionParagraph> MedicineDescription()
{
    return ClassifySection({
        W("Grado en Medicina"),
        W("Perfil del Alumno"),
        W("Es un grado para quien quiere cuidar de la salud de las personas y no teme un estudio largo y exigente: "
          "seis años de clases y prácticas en hospitales, y después la formación de especialista."),
        W("Salidas Profesionales"),
        W("* Médico de familia o especialista en un hospital o en un centro de salud, tras la formación MIR"),
        W("* Investigación biomédica"),
    });
}

TEST_F(DegreeDetails, SheetOfADegree)
{
    const auto description = MedicineDescription();
    const DegreeSheet sheet = BuildDegreeSheet(catalogue(), tables(), Medicina, description);
    ASSERT_FALSE(sheet.empty);
    const Printout& p = sheet.printout;
    EXPECT_EQ(p.listTitle, "Grado: Medicina");
    const auto entry = [&p](int n) { return p.lines.at(static_cast<std::size_t>(n - 1)); };

    // The universities, the heading of the marks bold and ending above them.
    const auto universities = UniversitiesOfDegree(catalogue(), Medicina).lines;
    EXPECT_EQ(entry(1), universities[0]);
    EXPECT_EQ(p.bold.BoldLines[1], 2);
    EXPECT_EQ(entry(2), std::string(22, ' ') + Text(296));
    EXPECT_EQ(entry(4), std::string(" \x95 ") + Pad(W("Universidad de Granada"), 42) + "12,2");
    EXPECT_EQ(entry(4).size(), entry(2).size()) << "the marks end under the heading";
    EXPECT_EQ(entry(3), universities[2]) << "community headings stay as they are";

    // After an empty line, the requirements (heading bold) without the last
    // three lines, the one before them emptied.
    const int first = static_cast<int>(universities.size()) + 2;
    EXPECT_EQ(entry(first - 1), "");
    EXPECT_EQ(p.bold.BoldLines[3], first);
    EXPECT_EQ(entry(first), "-     " + Text(277));
    auto requirements = DegreeRequirements(catalogue(), tables(), Medicina).lines;
    requirements.resize(requirements.size() - 3);
    requirements.back().clear();
    const int descriptionHeading = first + static_cast<int>(requirements.size());
    EXPECT_EQ(std::vector<std::string>(p.lines.begin() + first - 1, p.lines.begin() + descriptionHeading - 1),
              requirements);

    // The description under its heading; the title and headings bold.
    EXPECT_EQ(p.bold.BoldLines[2], descriptionHeading);
    EXPECT_EQ(entry(descriptionHeading), std::string(13, ' ') + Text(278));
    std::vector<int> bold(p.bold.BoldLines.begin() + 4, p.bold.BoldLines.begin() + p.bold.BoldLineCount + 1);
    std::vector<std::string> boldTexts;
    for (const int n : bold) {
        boldTexts.push_back(entry(n));
    }
    EXPECT_EQ(boldTexts,
              (std::vector<std::string>{W("Grado en Medicina"), W("Perfil del Alumno"), W("Salidas Profesionales")}));
    const std::vector<std::string> printed(p.lines.begin() + descriptionHeading, p.lines.end());
    std::vector<std::string> texts;
    for (const DescriptionParagraph& paragraph : description) {
        texts.push_back(paragraph.text);
    }
    EXPECT_EQ(Words(printed), Words(texts)) << "no word of the description is lost";

    for (const std::string& line : p.lines) {
        EXPECT_LE(line.size(), 65u) << line;
    }
    for (const std::string& line : printed) {
        EXPECT_LE(line.size(), PrintedColumnWidth) << line;
    }
}

TEST_F(DegreeDetails, NoSheetOutsideTheDegrees)
{
    for (const int degree : {0, DegreeTotal + 1}) {
        const DegreeSheet sheet = BuildDegreeSheet(catalogue(), tables(), degree, MedicineDescription());
        EXPECT_TRUE(sheet.empty);
        EXPECT_TRUE(sheet.printout.lines.empty());
        EXPECT_TRUE(sheet.printout.listTitle.empty());
    }
}

struct SheetTitleCase {
    const char* name;
    std::string stored; // the name as stored, before the padding of the list
    std::string title;
};

class SheetTitles : public DegreeDetails, public ::testing::WithParamInterface<SheetTitleCase> {};

TEST_P(SheetTitles, NameTheDegreeAloneWhenLong)
{
    catalogue().DegreeNames[Medicina] = Pad(GetParam().stored, ListWidthA);
    EXPECT_EQ(BuildDegreeSheet(catalogue(), tables(), Medicina, {}).printout.listTitle, GetParam().title);
}

// Degree names of 49 and 50 characters.
std::string Name49()
{
    return W("Ingeniería en Electrónica Industrial y Automática");
}
std::string Name50()
{
    return W("Ingeniería Informática de Servicios y Aplicaciones");
}

INSTANTIATE_TEST_SUITE_P(Names, SheetTitles,
                         ::testing::Values(SheetTitleCase{"FortyNine", Name49(), "Grado: " + Name49()},
                                           SheetTitleCase{"Fifty", Name50(), Name50()},
                                           // Leading blanks do not count.
                                           SheetTitleCase{"LeadingBlank", " " + Name49(), "Grado:  " + Name49()}),
                         CaseName);

} // namespace
} // namespace senvara
