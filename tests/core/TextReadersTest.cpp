#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/data/Catalogue.h"
#include "core/data/TextReaders.h"
#include "core/text/Text.h"

namespace senvara {
namespace {

using testing::CrLf;
using testing::NumberedLines;

std::string Blanks(std::size_t n)
{
    return std::string(n, ' ');
}

// The tables are large: tests keep them on the heap.
template <class T> std::unique_ptr<T> Fresh()
{
    return std::make_unique<T>();
}

// ---------------------------------------------------------------- list reader

struct PadCase {
    const char* label;
    std::string line;
    int width;
    std::string entry;
};

class ListReaderWidth : public ::testing::TestWithParam<PadCase> {};

TEST_P(ListReaderWidth, PadsAndCutsEveryLineToTheWidth)
{
    MemoryFiles files;
    files.set("COMUNIDA", GetParam().line + "\r\n");
    ReadLog log;
    auto list = Fresh<TextList>();
    ASSERT_TRUE(ReadTextList(files, log, "COMUNIDA", *list, GetParam().width).ok());
    EXPECT_EQ(list->count, 1);
    EXPECT_EQ((*list)[1].view(), GetParam().entry) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ListReaderWidth,
    ::testing::Values(PadCase{"a community line of 11 characters, width 45", "01Andalucia", 45,
                              "01Andalucia" + Blanks(34)},
                      PadCase{"an empty line gives width - 1 blanks", "", 45, Blanks(44)},
                      PadCase{"a line of exactly the width", std::string(60, 'a'), 60, std::string(60, 'a')},
                      PadCase{"a longer line is cut", std::string(59, 'a') + "bcd", 60, std::string(59, 'a') + "b"},
                      PadCase{"a line longer than width 45 keeps 45", std::string(50, 'z'), 45, std::string(45, 'z')},
                      PadCase{"trailing blanks of the line stay", "ab  ", 6, "ab    "},
                      PadCase{"leading blanks stay", "  ab", 5, "  ab "},
                      PadCase{"width 1 keeps one character", "xyz", 1, "x"},
                      PadCase{"width 1 and an empty line", "", 1, ""}, PadCase{"width 0 stores nothing", "xyz", 0, ""},
                      PadCase{"a negative width stores nothing", "xyz", -5, ""},
                      PadCase{"a width over the entry size is cut to 60", "short", 90, "short" + Blanks(55)},
                      PadCase{"Windows-1252 letters are single bytes", "Le\xF3n", 6, "Le\xF3n  "},
                      PadCase{"a NUL byte belongs to the line", std::string("a\0b", 3), 4, std::string("a\0b ", 4)}),
    [](const ::testing::TestParamInfo<PadCase>& info) { return "case" + std::to_string(info.index); });

TEST(ListReader, StoresTheNameInEntryZeroAndTheLinesFromOne)
{
    MemoryFiles files;
    files.set("OTROS", CrLf({"uno", "dos", "tres"}));
    ReadLog log;
    auto list = Fresh<TextList>();
    ASSERT_TRUE(ReadTextList(files, log, "OTROS", *list, 5).ok());
    EXPECT_EQ((*list)[0].view(), "OTROS");
    EXPECT_EQ((*list)[1].view(), "uno  ");
    EXPECT_EQ((*list)[2].view(), "dos  ");
    EXPECT_EQ((*list)[3].view(), "tres ");
    EXPECT_EQ(list->count, 3);
    EXPECT_TRUE(log.notices.empty());
    EXPECT_FALSE(log.startupFailed);
}

TEST(ListReader, EntryZeroHoldsTheLanguageFolderAndIsCutTo60)
{
    MemoryFiles files;
    files.set("galego\\carreran", "x\r\n");
    const std::string longName = std::string(70, 'd') + "\\carreran";
    files.set(longName, "x\r\n");
    ReadLog log;
    auto list = Fresh<TextList>();
    ASSERT_TRUE(ReadTextList(files, log, "galego\\carreran", *list, 60).ok());
    EXPECT_EQ((*list)[0].view(), "galego\\carreran");
    ASSERT_TRUE(ReadTextList(files, log, longName, *list, 60).ok());
    EXPECT_EQ((*list)[0].view(), longName.substr(0, 60));
}

struct LimitCase {
    int lines;
    bool ok;
    int count;
};

class ListReaderLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ListReaderLimit, KeepsAtMost1100Lines)
{
    MemoryFiles files;
    files.set("LU1", NumberedLines(GetParam().lines));
    ReadLog log;
    auto list = Fresh<TextList>();
    auto wide = Fresh<WideTextList>();
    const ReadStatus status = ReadTextList(files, log, "LU1", *list, 10);
    const ReadStatus wideStatus = ReadWideTextList(files, log, "LU1", *wide, 10);
    for (const ReadStatus* s : {&status, &wideStatus}) {
        EXPECT_EQ(s->ok(), GetParam().ok);
        if (!s->ok()) {
            EXPECT_EQ(s->error().kind, ReadErrorKind::Range);
            EXPECT_EQ(s->error().file, "LU1");
            EXPECT_FALSE(s->error().message.empty());
        }
    }
    EXPECT_EQ(list->count, GetParam().count);
    EXPECT_EQ(wide->count, GetParam().count);
    EXPECT_EQ((*list)[1100].view(), GetParam().lines >= 1100 ? "L1100     " : "");
    EXPECT_EQ((*wide)[1100].view(), GetParam().lines >= 1100 ? "L1100     " : "");
}

INSTANTIATE_TEST_SUITE_P(Counts, ListReaderLimit,
                         ::testing::Values(LimitCase{0, true, 0}, LimitCase{1099, true, 1099},
                                           LimitCase{1100, true, 1100}, LimitCase{1101, false, 1100},
                                           LimitCase{5000, false, 1100}));

TEST(ListReader, SecondReadReplacesTheCountAndKeepsLaterEntries)
{
    MemoryFiles files;
    files.set("artesplas", CrLf({"a1", "a2", "a3"}));
    files.set("musica", CrLf({"m1"}));
    ReadLog log;
    auto list = Fresh<TextList>();
    ASSERT_TRUE(ReadTextList(files, log, "artesplas", *list, 3).ok());
    ASSERT_TRUE(ReadTextList(files, log, "musica", *list, 3).ok());
    EXPECT_EQ((*list)[0].view(), "musica");
    EXPECT_EQ(list->count, 1);
    EXPECT_EQ((*list)[1].view(), "m1 ");
    EXPECT_EQ((*list)[2].view(), "a2 ") << "entries beyond the new count keep their old content";
    ASSERT_EQ(list->lines().size(), 1u);
}

TEST(ListReader, MissingFileIsReportedAndTheListStaysAsItWas)
{
    MemoryFiles files;
    files.set("REQFP", CrLf({"r1"}));
    ReadLog log;
    auto list = Fresh<TextList>();
    ASSERT_TRUE(ReadTextList(files, log, "REQFP", *list, 45).ok());
    files.remove("REQFP");
    const ReadStatus status = ReadTextList(files, log, "euskera\\REQFP", *list, 45);
    EXPECT_TRUE(status.ok()) << "a missing file is a notice, not an error that ends the step";
    ASSERT_EQ(log.notices.size(), 1u);
    EXPECT_EQ(log.notices[0].kind, NoticeKind::MissingFile);
    EXPECT_EQ(log.notices[0].text, "Faltan ficheros (euskera\\REQFP). Vuelva a instalar el programa");
    EXPECT_EQ(log.notices[0].file, "euskera\\REQFP");
    EXPECT_TRUE(log.startupFailed);
    EXPECT_EQ((*list)[0].view(), "REQFP");
    EXPECT_EQ(list->count, 1);
}

TEST(ListReader, UnreadableFileIsAnInputOutputError)
{
    MemoryFiles files;
    files.setUnreadable("FP", "bloqueado");
    ReadLog log;
    auto list = Fresh<TextList>();
    const ReadStatus status = ReadTextList(files, log, "FP", *list, 60);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ReadErrorKind::InputOutput);
    EXPECT_FALSE(log.startupFailed);
    EXPECT_TRUE((*list)[0].empty());
}

TEST(WideListReader, KeepsUpTo75Characters)
{
    MemoryFiles files;
    files.set("CUESGM", CrLf({std::string(80, 'q'), "ab"}));
    ReadLog log;
    auto list = Fresh<WideTextList>();
    ASSERT_TRUE(ReadWideTextList(files, log, "CUESGM", *list, 75).ok());
    EXPECT_EQ((*list)[1].view(), std::string(75, 'q'));
    EXPECT_EQ((*list)[2].view(), "ab" + Blanks(73));
}

// -------------------------------------------------------------- prefix reader

TEST(PrefixReader, StoresTheFirstCharactersAsTheyAre)
{
    MemoryFiles files;
    files.set("familias", CrLf({"ab   ", "", std::string(70, 'f'), " x"}));
    ReadLog log;
    auto list = Fresh<TextList>();
    ASSERT_TRUE(ReadTextPrefixes(files, log, "familias", *list).ok());
    EXPECT_EQ((*list)[0].view(), "familias");
    EXPECT_EQ((*list)[1].view(), "ab   ") << "no trimming";
    EXPECT_EQ((*list)[2].view(), "") << "no padding";
    EXPECT_EQ((*list)[3].view(), std::string(60, 'f'));
    EXPECT_EQ((*list)[4].view(), " x");
    EXPECT_EQ(list->count, 4);
}

TEST(LongLineReader, KeepsNinetyCharacters)
{
    MemoryFiles files;
    files.set("certificaH", CrLf({std::string(89, 'c') + "de", "x"}));
    ReadLog log;
    auto list = Fresh<CertificateTextList>();
    ASSERT_TRUE(ReadTextPrefixes(files, log, "certificaH", *list).ok());
    EXPECT_EQ((*list)[1].view(), std::string(89, 'c') + "d");
    EXPECT_EQ((*list)[2].view(), "x");
}

struct PrefixLimitCase {
    bool longLines;
    int lines;
    bool ok;
    int count;
};

class PrefixReaderLimit : public ::testing::TestWithParam<PrefixLimitCase> {};

TEST_P(PrefixReaderLimit, RangeErrorBeyondTheLimit)
{
    const auto& c = GetParam();
    MemoryFiles files;
    files.set("f", NumberedLines(c.lines));
    ReadLog log;
    ReadStatus status;
    int count = 0;
    if (c.longLines) {
        auto list = Fresh<CertificateTextList>();
        status = ReadTextPrefixes(files, log, "f", *list);
        count = list->count;
    } else {
        auto list = Fresh<TextList>();
        status = ReadTextPrefixes(files, log, "f", *list);
        count = list->count;
    }
    EXPECT_EQ(status.ok(), c.ok);
    if (!c.ok) {
        EXPECT_EQ(status.error().kind, ReadErrorKind::Range);
    }
    EXPECT_EQ(count, c.count);
}

INSTANTIATE_TEST_SUITE_P(Limits, PrefixReaderLimit,
                         ::testing::Values(PrefixLimitCase{false, 1100, true, 1100},
                                           PrefixLimitCase{false, 1101, false, 1100},
                                           PrefixLimitCase{true, 250, true, 250},
                                           PrefixLimitCase{true, 251, false, 250}, PrefixLimitCase{true, 0, true, 0}));

// -------------------------------------------------------------- header reader

TEST(HeaderReader, HeadersOnLinesThreeAndTenGiveTwoFamilies)
{
    std::vector<std::string> lines(12, "Titulo");
    lines[2] = "-Familia uno";
    lines[9] = "-|Familia dos";
    MemoryFiles files;
    files.set("FP", CrLf(lines));
    ReadLog log;
    auto families = Fresh<TextList>();
    (*families)[0] = "cabecera";
    FamilyLineNumbers numbers{};
    ASSERT_TRUE(ReadFamilyHeaders(files, log, "FP", *families, numbers, 60).ok());
    EXPECT_EQ(families->count, 2);
    EXPECT_EQ(numbers[1], 3);
    EXPECT_EQ(numbers[2], 10);
    EXPECT_EQ((*families)[1].view(), "Familia uno" + Blanks(49));
    EXPECT_EQ((*families)[2].view(), "|Familia dos" + Blanks(48));
    EXPECT_EQ((*families)[0].view(), "cabecera") << "entry 0 is left as it is";
}

TEST(HeaderReader, OnlyAMinusInColumnOneMakesAHeader)
{
    MemoryFiles files;
    files.set("FP2", CrLf({" -no", "", "-", "x-no", "-" + std::string(70, 'h')}));
    ReadLog log;
    auto families = Fresh<TextList>();
    FamilyLineNumbers numbers{};
    ASSERT_TRUE(ReadFamilyHeaders(files, log, "FP2", *families, numbers, 60).ok());
    ASSERT_EQ(families->count, 2);
    EXPECT_EQ(numbers[1], 3);
    EXPECT_EQ((*families)[1].view(), Blanks(59)) << "a lone '-' is a header with an empty name";
    EXPECT_EQ(numbers[2], 5);
    EXPECT_EQ((*families)[2].view(), std::string(60, 'h'));
}

TEST(HeaderReader, MoreThan1100HeadersIsARangeError)
{
    std::string bytes;
    for (int i = 0; i < 1101; ++i) {
        bytes += "-F\r\n";
    }
    MemoryFiles files;
    files.set("FP2", bytes);
    ReadLog log;
    auto families = Fresh<TextList>();
    FamilyLineNumbers numbers{};
    const ReadStatus status = ReadFamilyHeaders(files, log, "FP2", *families, numbers, 60);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ReadErrorKind::Range);
    EXPECT_EQ(families->count, 1100);
    EXPECT_EQ(numbers[1100], 1100);
    EXPECT_EQ(numbers[1101], 0);
}

// ------------------------------------------------------------ subject readers

std::string SubjectBlocks(int lines, int blockLines)
{
    std::string out;
    for (int i = 0; i < lines; ++i) {
        const int group = i / blockLines + 1;
        const int slot = i % blockLines;
        out +=
            (slot == 0 ? "heading " + std::to_string(group) : "g" + std::to_string(group) + "s" + std::to_string(slot));
        out += "\r\n";
    }
    return out;
}

std::string Subject(int group, int slot)
{
    std::string text = "g" + std::to_string(group) + "s" + std::to_string(slot);
    return text + Blanks(60 - text.size());
}

TEST(SubjectReader, FiftyTwoLinesGiveTwoFullGroups)
{
    MemoryFiles files;
    files.set("asignafp", SubjectBlocks(52, 26));
    ReadLog log;
    SubjectTable table(170, 25);
    ASSERT_TRUE(ReadSubjectBlocks(files, log, "asignafp", true, table).ok());
    EXPECT_EQ(table.groupCount, 2);
    for (int g = 1; g <= 2; ++g) {
        for (int s = 1; s <= 25; ++s) {
            EXPECT_EQ(table.at(g, s).view(), Subject(g, s)) << "group " << g << " slot " << s;
        }
    }
    EXPECT_TRUE(table.at(3, 1).empty());
}

TEST(SubjectReader, FiftyThirdLineOpensAThirdGroupThatStaysEmpty)
{
    MemoryFiles files;
    ReadLog log;
    SubjectTable table(170, 25);
    // An earlier read left subjects in group 3; the new heading clears them.
    files.set("asignafp", SubjectBlocks(78, 26));
    ASSERT_TRUE(ReadSubjectBlocks(files, log, "asignafp", true, table).ok());
    files.set("asignafp", SubjectBlocks(53, 26));
    ASSERT_TRUE(ReadSubjectBlocks(files, log, "asignafp", true, table).ok());
    EXPECT_EQ(table.groupCount, 3);
    for (int s = 1; s <= 25; ++s) {
        EXPECT_TRUE(table.at(3, s).empty()) << "slot " << s;
    }
    EXPECT_EQ(table.at(2, 25).view(), Subject(2, 25));
}

TEST(SubjectReader, ShortLinesArePaddedAndHeadingsAreNotStored)
{
    MemoryFiles files;
    files.set("asignagm", CrLf({"Cabecera", "", "Modulo"}));
    ReadLog log;
    SubjectTable table(1100, 25);
    ASSERT_TRUE(ReadSubjectBlocks(files, log, "asignagm", false, table).ok());
    EXPECT_EQ(table.groupCount, 1);
    EXPECT_EQ(table.at(1, 1).view(), Blanks(59));
    EXPECT_EQ(table.at(1, 2).view(), "Modulo" + Blanks(54));
    EXPECT_TRUE(table.at(1, 3).empty());
    EXPECT_TRUE(table.at(1, 0).empty()) << "slot 0 never receives the heading";
}

struct SubjectLimitCase {
    const char* label;
    int lines;
    int blockLines;
    bool higherFp; // ignored for 51-line blocks
    bool ok;
    int groupCount; // -1: unchanged (0)
};

class SubjectReaderLimit : public ::testing::TestWithParam<SubjectLimitCase> {};

TEST_P(SubjectReaderLimit, GroupsAndLinesStayWithinTheTable)
{
    const auto& c = GetParam();
    MemoryFiles files;
    files.set("s", SubjectBlocks(c.lines, c.blockLines));
    ReadLog log;
    ReadStatus status;
    int groups = 0;
    if (c.blockLines == 26) {
        SubjectTable table(c.higherFp ? 170 : 1100, 25);
        status = ReadSubjectBlocks(files, log, "s", c.higherFp, table);
        groups = table.groupCount;
        if (status.ok() && c.lines >= 2) {
            EXPECT_EQ(table.at(1, 1).view(), Subject(1, 1));
        }
    } else {
        SubjectTable table(50, 60);
        status = ReadOtherSubjects(files, log, "s", table);
        groups = table.groupCount;
        if (status.ok() && c.lines >= 51) {
            EXPECT_EQ(table.at(1, 50).view(), Subject(1, 50));
            EXPECT_TRUE(table.at(1, 51).empty()) << "slots past 50 stay empty";
        }
    }
    EXPECT_EQ(status.ok(), c.ok) << c.label;
    if (!status.ok()) {
        EXPECT_EQ(status.error().kind, ReadErrorKind::Range) << c.label;
    }
    EXPECT_EQ(groups, c.groupCount) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, SubjectReaderLimit,
    ::testing::Values(SubjectLimitCase{"empty file", 0, 26, true, true, 0},
                      SubjectLimitCase{"170 groups of the higher FP file", 170 * 26, 26, true, true, 170},
                      SubjectLimitCase{"a 171st higher FP group", 170 * 26 + 1, 26, true, false, 170},
                      SubjectLimitCase{"the FP Grado Medio file takes more groups", 170 * 26 + 1, 26, false, true, 171},
                      SubjectLimitCase{"5000 lines", 5000, 26, false, true, 193},
                      SubjectLimitCase{"5001 lines", 5001, 26, false, false, 0},
                      SubjectLimitCase{"51-line blocks", 102, 51, false, true, 2},
                      SubjectLimitCase{"2500 lines of 51-line blocks", 2500, 51, false, true, 50},
                      SubjectLimitCase{"2501 lines of 51-line blocks", 2501, 51, false, false, 0}));

// ------------------------------------------------------------ "LUGAR", "COMUINT"

// The university tables live in the catalogue; the community of university u
// is read back through UniversityCommunity(u).
struct Universities {
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    TextList& names = catalogue->UniversityNames;
    TextList& hosts = catalogue->UniversityHosts;
    int& count = catalogue->UniversityCount;
    UniversityTables tables() { return {names, hosts, catalogue->UniversityCodes, count}; }
    [[nodiscard]] std::int32_t community(int u) const { return catalogue->UniversityCommunity(u); }
};

std::string UniversityLine(std::string_view code, std::string_view name, std::string_view host)
{
    std::string line(code);
    line += std::string(name) + Blanks(35 - name.size());
    line += host;
    return line;
}

TEST(UniversityReader, SplitsCodeNameAndHost)
{
    const std::string longHost = std::string(70, 'h');
    MemoryFiles files;
    files.set("LUGAR",
              CrLf({UniversityLine("01",
                                   "Universidad de Almer\xED"
                                   "a",
                                   "ual.es" + Blanks(40)),
                    UniversityLine("xx", "Sin codigo", "x.es"), UniversityLine(" 9", "Nueve", longHost), "7", ""}));
    auto u = Fresh<Universities>();
    u->hosts[0] = "heading";
    ASSERT_TRUE(ReadUniversities(files, "LUGAR", u->tables()).ok());
    EXPECT_EQ(u->count, 5);
    EXPECT_EQ(u->names.count, 5);
    EXPECT_EQ(u->names[0].view(), "LUGAR");
    EXPECT_EQ(u->hosts[0].view(), "heading") << "the host list keeps its entry 0";
    EXPECT_EQ(u->community(1), 1);
    EXPECT_EQ(u->names[1].view(), "Universidad de Almer\xED"
                                  "a" +
                                      Blanks(13));
    EXPECT_EQ(u->hosts[1].view(), "ual.es");
    EXPECT_EQ(u->community(2), 0) << "a code that is not a number reads as no community";
    EXPECT_EQ(u->community(3), 9);
    EXPECT_EQ(u->hosts[3].view(), std::string(60, 'h'));
    EXPECT_EQ(u->community(4), 7);
    EXPECT_EQ(u->names[4].view(), "");
    EXPECT_EQ(u->community(5), 0);
}

TEST(UniversityReader, HostEndsAtColumn137)
{
    MemoryFiles files;
    const std::string host = std::string(40, 'a') + Blanks(60) + "tail";
    files.set("LUGAR", UniversityLine("02", "U", host));
    auto u = Fresh<Universities>();
    ASSERT_TRUE(ReadUniversities(files, "LUGAR", u->tables()).ok());
    EXPECT_EQ(u->hosts[1].view(), std::string(40, 'a')) << "columns past 137 are not part of the host";
}

TEST(UniversityReader, MoreThan1100LinesIsARangeError)
{
    MemoryFiles files;
    files.set("LUGAR", NumberedLines(1101, "01"));
    auto u = Fresh<Universities>();
    const ReadStatus status = ReadUniversities(files, "LUGAR", u->tables());
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ReadErrorKind::Range);
    EXPECT_EQ(u->count, 1100);
    EXPECT_EQ(u->names.count, 1100);
}

TEST(WebAddressReader, TakesColumns15To114Trimmed)
{
    MemoryFiles files;
    files.set("COMUINT", CrLf({"01Andalucia   www.juntadeandalucia.es/educacion   ", "short", "",
                               std::string(14, 'x') + std::string(70, 'w')}));
    auto list = Fresh<TextList>();
    (*list)[0] = "heading";
    ASSERT_TRUE(ReadCommunityWebAddresses(files, "COMUINT", *list).ok());
    EXPECT_EQ(list->count, 4);
    EXPECT_EQ((*list)[0].view(), "heading") << "entry 0 is left as it is";
    EXPECT_EQ((*list)[1].view(), "www.juntadeandalucia.es/educacion");
    EXPECT_EQ((*list)[2].view(), "");
    EXPECT_EQ((*list)[3].view(), "");
    EXPECT_EQ((*list)[4].view(), std::string(60, 'w'));
}

TEST(WebAddressReader, MoreThan1100LinesIsARangeError)
{
    MemoryFiles files;
    files.set("COMUINT", NumberedLines(1101));
    auto list = Fresh<TextList>();
    const ReadStatus status = ReadCommunityWebAddresses(files, "COMUINT", *list);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ReadErrorKind::Range);
    EXPECT_EQ(list->count, 1100);
}

class NonReportingTextReader : public ::testing::TestWithParam<const char*> {};

TEST_P(NonReportingTextReader, MissingFileIsAnInputOutputErrorWithoutNotice)
{
    const std::string which = GetParam();
    MemoryFiles files;
    ReadLog log;
    ReadStatus status;
    if (which == "LUGAR") {
        auto u = Fresh<Universities>();
        status = ReadUniversities(files, "LUGAR", u->tables());
        EXPECT_EQ(u->count, 0);
        EXPECT_TRUE(u->names[0].empty());
    } else if (which == "COMUINT") {
        auto list = Fresh<TextList>();
        status = ReadCommunityWebAddresses(files, "COMUINT", *list);
    } else if (which == "comarcas") {
        auto table = Fresh<DistrictTable>();
        status = ReadDistricts(files, log, "comarcas", 20, *table);
    } else {
        auto table = Fresh<GroupedDistrictTable>();
        status = ReadGroupedDistricts(files, log, "comarcasm", 25, *table);
    }
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ReadErrorKind::InputOutput);
    EXPECT_EQ(status.error().file, which);
    EXPECT_TRUE(log.notices.empty());
    EXPECT_FALSE(log.startupFailed);
}

INSTANTIATE_TEST_SUITE_P(Readers, NonReportingTextReader,
                         ::testing::Values("LUGAR", "COMUINT", "comarcas", "comarcasm"));

} // namespace
} // namespace senvara
