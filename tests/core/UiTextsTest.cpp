#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/data/UiTexts.h"

namespace senvara {
namespace {

using testing::CrLf;
using testing::TempFolder;

// A "textos" whose line `line` holds `text` and every other line "tN".
std::string TextsWith(int lines, int line, const std::string& text)
{
    std::vector<std::string> out;
    for (int n = 1; n <= lines; ++n) {
        std::string numbered = "t";
        numbered += std::to_string(n);
        out.push_back(n == line ? text : numbered);
    }
    return CrLf(out);
}

struct StoredCase {
    const char* label;
    std::string line;
    std::string stored;
};

class CatalogueLine : public ::testing::TestWithParam<StoredCase> {};

TEST_P(CatalogueLine, IsStoredWithoutTrailingSpacesAndCutTo75)
{
    MemoryFiles files;
    files.set("textos", TextsWith(3, 2, GetParam().line));
    ReadLog log;
    auto texts = std::make_unique<UiTexts>();
    ASSERT_TRUE(ReadUiTexts(files, log, "textos", *texts).ok());
    EXPECT_EQ(texts->catalogue[2].view(), GetParam().stored) << GetParam().label;
    EXPECT_EQ(texts->catalogue[3].view(), "t3");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogueLine,
    ::testing::Values(StoredCase{"trailing spaces go", "Cerrar   ", "Cerrar"},
                      StoredCase{"leading blanks stay", "  Cerrar", "  Cerrar"},
                      StoredCase{"a trailing tab stays", "Cerrar\t", "Cerrar\t"},
                      StoredCase{"spaces before a tab stay", "Cerrar \t ", "Cerrar \t"},
                      StoredCase{"a line of blanks is empty", "      ", ""}, StoredCase{"an empty line", "", ""},
                      StoredCase{"80 characters keep 75", std::string(80, 'x'), std::string(75, 'x')},
                      StoredCase{"trimmed before cutting", std::string(75, 'y') + "     ", std::string(75, 'y')},
                      StoredCase{"blanks inside the first 75 stay when the line goes on",
                                 std::string(70, 'z') + "     " + "tail", std::string(70, 'z') + "     "},
                      StoredCase{"Windows-1252 kept as it is", "Qu\xE9 estudiar\xE9", "Qu\xE9 estudiar\xE9"},
                      StoredCase{"a NUL byte kept", std::string("a\0b", 3), std::string("a\0b", 3)}));

TEST(UiTextsReader, StoresTheFileNameInEntryZero)
{
    MemoryFiles files;
    files.set("catVal\\textos", CrLf({"Hola"}));
    ReadLog log;
    auto texts = std::make_unique<UiTexts>();
    ASSERT_TRUE(LoadUiTexts(files, log, "catVal\\", *texts).ok());
    EXPECT_EQ(texts->catalogue[0].view(), "catVal\\textos");
    EXPECT_EQ(texts->catalogue[1].view(), "Hola");
    EXPECT_TRUE(texts->catalogue[2].empty()) << "lines the file does not have stay empty";
}

TEST(UiTextsReader, LanguageFolderOnDiskIsFoundWhateverItsCase)
{
    TempFolder folder;
    folder.write("textos", CrLf({"Espa\xF1ol"}));
    folder.write("CATVAL/TEXTOS", CrLf({"Catal\xE0"}));
    const DataFolder files(folder.path());
    ReadLog log;
    auto texts = std::make_unique<UiTexts>();
    ASSERT_TRUE(LoadUiTexts(files, log, "catVal\\", *texts).ok());
    EXPECT_EQ(texts->catalogue[1].view(), "Catal\xE0");
    EXPECT_EQ(texts->catalogue[0].view(), "catVal\\textos");
    ASSERT_TRUE(LoadUiTexts(files, log, "", *texts).ok());
    EXPECT_EQ(texts->catalogue[1].view(), "Espa\xF1ol");
    EXPECT_EQ(texts->catalogue[0].view(), "textos");
}

TEST(UiTextsReader, MissingFileIsReportedWithItsFolder)
{
    MemoryFiles files;
    files.set("textos", "x\r\n");
    ReadLog log;
    auto texts = std::make_unique<UiTexts>();
    ASSERT_TRUE(LoadUiTexts(files, log, "galego\\", *texts).ok());
    ASSERT_EQ(log.notices.size(), 1u);
    EXPECT_EQ(log.notices[0].kind, NoticeKind::MissingFile);
    EXPECT_EQ(log.notices[0].text, "Faltan ficheros (galego\\textos). Vuelva a instalar el programa");
    EXPECT_TRUE(log.startupFailed);
    EXPECT_TRUE(texts->catalogue[0].empty()) << "the catalogue stays empty";
    EXPECT_TRUE(texts->catalogue[1].empty());
}

struct CatalogueLimitCase {
    int lines;
    bool ok;
};

class UiTextsLimit : public ::testing::TestWithParam<CatalogueLimitCase> {};

TEST_P(UiTextsLimit, HoldsAtMost1100Lines)
{
    MemoryFiles files;
    files.set("textos", testing::NumberedLines(GetParam().lines, "t"));
    ReadLog log;
    auto texts = std::make_unique<UiTexts>();
    const ReadStatus status = ReadUiTexts(files, log, "textos", *texts);
    EXPECT_EQ(status.ok(), GetParam().ok);
    if (!status.ok()) {
        EXPECT_EQ(status.error().kind, ReadErrorKind::Range);
    }
    EXPECT_EQ(texts->catalogue[1100].view(), "t1100") << "lines up to 1100 stay stored";
    EXPECT_EQ(texts->catalogue.count, 1100);
    // The lines kept make the named texts as a file of 1100 lines would.
    texts->CopyNamedTexts();
    EXPECT_EQ(texts->Named(1), "t1");
    EXPECT_EQ(texts->Named(749), "t749");
}

INSTANTIATE_TEST_SUITE_P(Counts, UiTextsLimit,
                         ::testing::Values(CatalogueLimitCase{1100, true}, CatalogueLimitCase{1101, false},
                                           CatalogueLimitCase{2000, false}));

struct LengthCase {
    int line;
    int length;
};

class NamedTextLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(NamedTextLength, FollowsTheTableOfMaximumLengths)
{
    EXPECT_EQ(UiTexts::MaxLength(GetParam().line), GetParam().length) << "line " << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NamedTextLength,
    ::testing::Values(LengthCase{0, 0}, LengthCase{-1, 0}, LengthCase{1, 40}, LengthCase{2, 6}, LengthCase{13, 11},
                      LengthCase{82, 40}, LengthCase{163, 75}, LengthCase{188, 2}, LengthCase{252, 8},
                      LengthCase{389, 50}, LengthCase{390, 0}, LengthCase{409, 0}, LengthCase{410, 30},
                      LengthCase{418, 0}, LengthCase{428, 30}, LengthCase{429, 0}, LengthCase{439, 0},
                      LengthCase{440, 30}, LengthCase{487, 0}, LengthCase{489, 0}, LengthCase{490, 22},
                      LengthCase{602, 50}, LengthCase{603, 0}, LengthCase{621, 0}, LengthCase{622, 20},
                      LengthCase{670, 2}, LengthCase{675, 0}, LengthCase{676, 0}, LengthCase{677, 10},
                      LengthCase{679, 0}, LengthCase{688, 0}, LengthCase{689, 70}, LengthCase{698, 60},
                      LengthCase{699, 0}, LengthCase{710, 0}, LengthCase{711, 60}, LengthCase{749, 45},
                      LengthCase{750, 0}, LengthCase{1100, 0}));

TEST(NamedTexts, ThereAre662)
{
    int named = 0;
    for (int line = 1; line <= 1100; ++line) {
        named += UiTexts::MaxLength(line) > 0 ? 1 : 0;
    }
    EXPECT_EQ(named, UiTexts::namedTextCount);
}

struct NamedCase {
    const char* label;
    int line;
    std::string text;
    std::string named;
};

class NamedTextCopy : public ::testing::TestWithParam<NamedCase> {};

TEST_P(NamedTextCopy, HoldsTheFirstCharactersOfItsLine)
{
    MemoryFiles files;
    files.set("textos", TextsWith(760, GetParam().line, GetParam().text));
    ReadLog log;
    auto texts = std::make_unique<UiTexts>();
    ASSERT_TRUE(ReadUiTexts(files, log, "textos", *texts).ok());
    texts->CopyNamedTexts();
    EXPECT_EQ(texts->Named(GetParam().line), GetParam().named) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NamedTextCopy,
    ::testing::Values(NamedCase{"80 characters, maximum 40", 1, std::string(80, 'a'), std::string(40, 'a')},
                      NamedCase{"shorter than the maximum", 13, "Cerrar   ", "Cerrar"},
                      NamedCase{"maximum 2", 188, "ESO", "ES"},
                      NamedCase{"maximum 75", 163, std::string(80, 'm'), std::string(75, 'm')},
                      NamedCase{"an empty line", 82, "", ""}, NamedCase{"a line of blanks", 82, "     ", ""},
                      NamedCase{"a line without named text", 390, "never shown", ""},
                      NamedCase{"the last named line", 749, std::string(50, 'z'), std::string(45, 'z')},
                      NamedCase{"past the last named line", 750, "never shown", ""},
                      NamedCase{"cut may leave inner blanks", 2, "Ciclo formativo", "Ciclo "}));

TEST(NamedTexts, LinesOutsideTheCatalogueAreEmpty)
{
    auto texts = std::make_unique<UiTexts>();
    texts->catalogue[1] = "x";
    texts->CopyNamedTexts();
    EXPECT_EQ(texts->Named(1), "x");
    EXPECT_EQ(texts->Named(0), "");
    EXPECT_EQ(texts->Named(-3), "");
    EXPECT_EQ(texts->Named(100000), "");
}

TEST(NamedTexts, ALaterChangeOfTheCatalogueIsNotReflectedUntilCopiedAgain)
{
    auto texts = std::make_unique<UiTexts>();
    texts->catalogue[36] = "Imprimir";
    texts->CopyNamedTexts();
    texts->catalogue[36] = "Otra cosa";
    EXPECT_EQ(texts->Named(36), "Imprimir");
    texts->catalogue[36].clear();
    texts->CopyNamedTexts();
    EXPECT_EQ(texts->Named(36), "") << "copying again replaces every named text";
}

TEST(NamedTexts, AShortFileLeavesTheMissingNamedTextsEmpty)
{
    MemoryFiles files;
    files.set("textos", TextsWith(10, 0, ""));
    ReadLog log;
    auto texts = std::make_unique<UiTexts>();
    ASSERT_TRUE(ReadUiTexts(files, log, "textos", *texts).ok());
    texts->CopyNamedTexts();
    EXPECT_EQ(texts->Named(10), "t10");
    EXPECT_EQ(texts->Named(11), "");
    EXPECT_TRUE(log.notices.empty()) << "nothing is reported";
}

} // namespace
} // namespace senvara
