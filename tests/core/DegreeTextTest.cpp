#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/data/Files.h"
#include "core/university/DegreeText.h"

namespace senvara {
namespace {

using Lines = std::vector<std::string>;

const Lines BlankSection(BlankSectionLines, "  ");

struct SectionCase {
    const char* name;
    Lines file;
    int code;
    Lines section; // BlankSection when none is found
};

class DegreeSections : public ::testing::TestWithParam<SectionCase> {};

TEST_P(DegreeSections, RunFromTheMarkerToTheNextOne)
{
    const SectionCase& c = GetParam();
    EXPECT_EQ(FindDegreeSection(c.file, c.code), c.section) << c.name;
    EXPECT_EQ(HasDegreeSection(c.file, c.code), c.section != BlankSection) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, DegreeSections,
    ::testing::Values(
        SectionCase{"FromTheSecondLineAfterTheMarker",
                    {"Cabecera", "<<  7 Estudios Ingleses", "", "Grado en Estudios Ingleses", "Perfil del Alumno",
                     "Texto", "<< 17 Medicina", "", "Grado en Medicina", "<<999"},
                    7,
                    {"Grado en Estudios Ingleses", "Perfil del Alumno", "Texto"}},
        SectionCase{"InTheMiddle",
                    {"<<  7", "", "A", "B", "<< 17 Medicina", "", "Grado en Medicina", "Texto", "<<999"},
                    17,
                    {"Grado en Medicina", "Texto"}},
        SectionCase{"MarkerAnywhereInTheLine", {"-- <<  7 --", "", "Grado", "<<999"}, 7, {"Grado"}},
        SectionCase{"CodeRightAlignedInThree", {"<<7 Estudios Ingleses", "", "A", "B", "<<999"}, 7, BlankSection},
        SectionCase{"TwoDigitsAreNoPartOfThree", {"<<123", "", "A", "B", "<<999"}, 12, BlankSection},
        SectionCase{"ThreeDigits", {"<<123", "", "A", "<<999"}, 123, {"A"}},
        SectionCase{"LastSectionHasNoEnd", {"<<  7", "", "Grado", "Texto"}, 7, BlankSection},
        SectionCase{"UnknownCode", {"<<  7", "", "Grado", "<<999"}, 8, BlankSection},
        // The next marker is searched from the third line after the marker on:
        // a "<<" line before that is skipped, not an end.
        SectionCase{
            "MarkerLineInsideIsSkipped", {"<<  7", "", "<< nota", "Grado", "Texto", "<< 17"}, 7, {"Grado", "Texto"}},
        SectionCase{"FirstMarkerCounts", {"<<  7", "", "Primero", "<<  7", "", "Segundo", "<<999"}, 7, {"Primero"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DegreeSectionMarkers, RightAlignTheCode)
{
    EXPECT_EQ(DegreeSectionMarker(7), "<<  7");
    EXPECT_EQ(DegreeSectionMarker(42), "<< 42");
    EXPECT_EQ(DegreeSectionMarker(217), "<<217");
}

struct ParagraphCase {
    const char* name;
    std::string line; // a line after the title
    DescriptionParagraph::Kind kind;
    std::string text;
};

class DescriptionLines : public ::testing::TestWithParam<ParagraphCase> {};

TEST_P(DescriptionLines, AreClassifiedByTheirBeginningOrAsHeadings)
{
    const ParagraphCase& c = GetParam();
    const auto paragraphs = ClassifySection({"* Grado en Medicina", c.line});
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0], (DescriptionParagraph{DescriptionParagraph::Kind::Title, "* Grado en Medicina"}))
        << "the first line is the title, whatever it begins with";
    EXPECT_EQ(paragraphs[1], (DescriptionParagraph{c.kind, c.text})) << c.line;
}

using Kind = DescriptionParagraph::Kind;

INSTANTIATE_TEST_SUITE_P(
    Lines, DescriptionLines,
    ::testing::Values(
        ParagraphCase{"Bullet", "* Museos y archivos", Kind::Bullet, "Museos y archivos"},
        ParagraphCase{"BulletWithoutBlank", "*Museos", Kind::Bullet, "useos"},
        ParagraphCase{"BulletAlone", "*", Kind::Bullet, ""},
        ParagraphCase{"Heading", "Perfil del Alumno", Kind::Heading, "Perfil del Alumno"},
        ParagraphCase{"HeadingBlanksAndCase", "  SALIDAS profesionales  ", Kind::Heading, "  SALIDAS profesionales  "},
        ParagraphCase{"ShortHeading", "Perfil", Kind::Heading, "Perfil"},
        ParagraphCase{"CatalanHeading", "pla d'estudis", Kind::Heading, "pla d'estudis"},
        // Only a-z change case: an accented capital is another letter.
        ParagraphCase{"AccentedSmallLetters", "QU\xE9 ESTUDIAR\xE9", Kind::Heading, "QU\xE9 ESTUDIAR\xE9"},
        ParagraphCase{"AccentedCapitals", "QU\xC9 ESTUDIAR\xC9", Kind::Plain, "QU\xC9 ESTUDIAR\xC9"},
        ParagraphCase{"GalicianHeading",
                      "Sa\xED"
                      "das profesionais",
                      Kind::Heading,
                      "Sa\xED"
                      "das profesionais"},
        ParagraphCase{"LongerThanAHeading", "Perfil profesional", Kind::Plain, "Perfil profesional"},
        ParagraphCase{"HeadingWithColon", "Salidas Profesionales:", Kind::Plain, "Salidas Profesionales:"},
        ParagraphCase{"Empty", "", Kind::Plain, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct RedWordsCase {
    const char* name;
    std::string text; // Windows-1252
    std::vector<TextRange> ranges;
};

class RedWordsOfAText : public ::testing::TestWithParam<RedWordsCase> {};

TEST_P(RedWordsOfAText, AreWholeWordsOfAnyCase)
{
    EXPECT_EQ(FindRedWords(GetParam().text), GetParam().ranges) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RedWordsOfAText,
    ::testing::Values(RedWordsCase{"Alone", "trabajar", {{0, 8}}},
                      RedWordsCase{"Capitals", "Profesiones y TRABAJAR.", {{0, 11}, {14, 8}}},
                      // "OCUPACIÓN": the accented capital folds as well.
                      RedWordsCase{"AccentedCapital", "Cada OCUPACI\xD3N cuenta", {{5, 9}}},
                      RedWordsCase{"Repeated", "la ocupaci\xF3n, trabajar y trabajar", {{3, 9}, {14, 8}, {25, 8}}},
                      RedWordsCase{"InBrackets", "(trabajar)", {{1, 8}}},
                      // Inside longer words, accented letters included: no.
                      RedWordsCase{"LongerWord", "trabajaremos juntos", {}},
                      RedWordsCase{"Prefixed", "desocupaci\xF3n", {}},
                      RedWordsCase{"AccentedBefore", "\xE9trabajar", {}},
                      RedWordsCase{"AccentedAfter", "trabajar\xE1n", {}}, RedWordsCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DegreeTexts, ComeFromTheLanguageFolderWhenItHasThem)
{
    MemoryFiles files;
    files.set("grados.txt", "<<  1\r\n\r\nGrado\r\n");
    files.set("catVal\\grados.txt", "<<  1\r\n\r\nGrau\r\n");

    EXPECT_EQ(ReadDegreeTexts(files, "catVal\\"), (std::optional<Lines>{{"<<  1", "", "Grau"}}));
    EXPECT_EQ(ReadDegreeTexts(files, "galego\\"), (std::optional<Lines>{{"<<  1", "", "Grado"}}))
        << "a language folder without the file: the program folder's";
    EXPECT_EQ(ReadDegreeTexts(files, ""), (std::optional<Lines>{{"<<  1", "", "Grado"}}));
}

TEST(DegreeTexts, MissingOrUnreadableGiveTheReason)
{
    MemoryFiles files;
    std::string error;
    EXPECT_EQ(ReadDegreeTexts(files, "catVal\\", &error), std::nullopt);
    EXPECT_EQ(error, "grados.txt: missing");

    files.setUnreadable("grados.txt", "permission denied");
    EXPECT_EQ(ReadDegreeTexts(files, "", &error), std::nullopt);
    EXPECT_NE(error.find("grados.txt"), std::string::npos) << error;
    EXPECT_NE(error.find("permission denied"), std::string::npos) << error;
}

} // namespace
} // namespace senvara
