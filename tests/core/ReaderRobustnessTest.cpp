#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/data/Catalogue.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/data/TextReaders.h"
#include "core/data/UiTexts.h"

// Every text reader against damaged and unusual files: whatever the bytes, a
// reader stores what the file format says, or ends with a typed error; it never
// crashes and never writes past a table.

namespace senvara {
namespace {

using testing::JoinLines;

// The tables the readers fill, with three degrees whose "dobles" codes are
// 101, 102 and 103.
struct Workspace {
    Workspace()
    {
        for (std::size_t d = 0; d < 3; ++d) {
            catalogue->DegreeRecords.values[d][9] = static_cast<std::int32_t>(101 + d);
        }
        catalogue->DegreeNames.count = 3;
    }

    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    std::unique_ptr<HigherStudiesTables> higher = std::make_unique<HigherStudiesTables>();
    std::unique_ptr<WideTextList> wide = std::make_unique<WideTextList>();
    ReadLog log;
};

std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F) {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

template <class List> std::string DumpList(const List& list, std::size_t extra = 1)
{
    std::string out = "count " + std::to_string(list.count) + ":";
    const std::size_t last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(list.count, 0)) + extra, List::capacity);
    for (std::size_t i = 0; i <= last; ++i) {
        out += "[" + Escaped(list[i].view()) + "]";
    }
    return out;
}

std::string DumpSubjects(const SubjectTable& table)
{
    std::string out = "groups " + std::to_string(table.groupCount) + ":";
    for (std::size_t g = 0; g <= static_cast<std::size_t>(table.groupCount) + 1; ++g) {
        for (std::size_t s = 0; s <= table.slots(); ++s) {
            out += "[" + Escaped(table.at(g, s).view()) + "]";
        }
    }
    return out;
}

struct ReaderCase {
    const char* file;
    bool reports; // a missing file is a notice rather than an input/output error
    std::vector<std::string> fixture;
    std::function<std::string()> overLimit; // one line, group or entry past the reader's limit
    std::function<ReadStatus(const FileSource&, Workspace&)> read;
    std::function<std::string(const Workspace&)> dump;
};

std::string Repeat(int n, const std::string& line)
{
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += line + "\r\n";
    }
    return out;
}

std::vector<std::string> Numbered(int n, const std::string& prefix)
{
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) {
        out.push_back(prefix + std::to_string(i));
    }
    return out;
}

std::vector<std::string> DistrictFixture()
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 41; ++n) {
        lines.push_back("d" + std::to_string(n % 10) + (n < 10 ? "0" : "") + std::to_string(n) + "Comarca " +
                        std::to_string(n));
    }
    lines.push_back("b1Barcelona Eixample");
    lines.push_back("b2Barcelona Gr\xE0"
                    "cia");
    return lines;
}

std::vector<ReaderCase> ReaderCases()
{
    return {
        {"COMUNIDA",
         true,
         {"01Andalucia", "", "05Arag\xF3n con un nombre largo que pasa de cuarenta y cinco"},
         [] { return Repeat(1101, "01x"); },
         [](const FileSource& f, Workspace& w) {
             return ReadTextList(f, w.log, "COMUNIDA", w.catalogue->CommunityList, ListWidthC);
         },
         [](const Workspace& w) { return DumpList(w.catalogue->CommunityList); }},
        {"CUESGM",
         true,
         {"Area 1", std::string(80, 'w'), "A 12 actividad"},
         [] { return Repeat(1101, "A 12"); },
         [](const FileSource& f, Workspace& w) { return ReadWideTextList(f, w.log, "CUESGM", *w.wide, 75); },
         [](const Workspace& w) { return DumpList(*w.wide); }},
        {"familias",
         true,
         {"010203Grupo", "  Familia con blancos  ", std::string(70, 'f')},
         [] { return Repeat(1101, "Familia"); },
         [](const FileSource& f, Workspace& w) {
             return ReadTextPrefixes(f, w.log, "familias", w.catalogue->FamilyNames);
         },
         [](const Workspace& w) { return DumpList(w.catalogue->FamilyNames); }},
        {"certificaH",
         true,
         {std::string(95, 'c'), "Certificado"},
         [] { return Repeat(251, "c"); },
         [](const FileSource& f, Workspace& w) {
             return ReadTextPrefixes(f, w.log, "certificaH", w.catalogue->CertificateTexts);
         },
         [](const Workspace& w) { return DumpList(w.catalogue->CertificateTexts); }},
        {"FP2",
         true,
         {"-Agraria", "GM 1", "-|Otras familias", "GM 2"},
         [] { return Repeat(1101, "-F"); },
         [](const FileSource& f, Workspace& w) {
             return ReadFamilyHeaders(f, w.log, "FP2", w.catalogue->FpGmFamilies, w.catalogue->FpGmFamilyLine,
                                      ListWidthB);
         },
         [](const Workspace& w) {
             std::string out = DumpList(w.catalogue->FpGmFamilies);
             for (int k = 1; k <= w.catalogue->FpGmFamilies.count + 1; ++k) {
                 out += " " + std::to_string(w.catalogue->FpGmFamilyLine[static_cast<std::size_t>(k)]);
             }
             return out;
         }},
        {"asignafp", true, Numbered(30, "Modulo "), [] { return Repeat(5001, "m"); },
         [](const FileSource& f, Workspace& w) {
             return ReadSubjectBlocks(f, w.log, "asignafp", true, w.catalogue->FpGsSubjects);
         },
         [](const Workspace& w) { return DumpSubjects(w.catalogue->FpGsSubjects); }},
        {"asignagm", true, Numbered(30, "Modulo "), [] { return Repeat(5001, "m"); },
         [](const FileSource& f, Workspace& w) {
             return ReadSubjectBlocks(f, w.log, "asignagm", false, w.catalogue->FpGmSubjects);
         },
         [](const Workspace& w) { return DumpSubjects(w.catalogue->FpGmSubjects); }},
        {"asignaot", true, Numbered(60, "Asignatura "), [] { return Repeat(2501, "a"); },
         [](const FileSource& f, Workspace& w) {
             return ReadOtherSubjects(f, w.log, "asignaot", w.catalogue->OtherSubjects);
         },
         [](const Workspace& w) { return DumpSubjects(w.catalogue->OtherSubjects); }},
        {"textos",
         true,
         {"Cerrar   ", "  Imprimir", std::string(80, 't')},
         [] { return Repeat(1101, "t"); },
         [](const FileSource& f, Workspace& w) { return ReadUiTexts(f, w.log, "textos", w.catalogue->Texts); },
         [](const Workspace& w) { return DumpList(w.catalogue->Texts.catalogue, 5); }},
        {"LUGAR",
         false,
         {"01Universidad de Sevilla             us.es   ", "xxSin codigo", "7"},
         [] { return Repeat(1101, "01U"); },
         [](const FileSource& f, Workspace& w) {
             Catalogue& c = *w.catalogue;
             return ReadUniversities(f, "LUGAR",
                                     {c.UniversityNames, c.UniversityHosts, c.UniversityCodes, c.UniversityCount});
         },
         [](const Workspace& w) {
             const Catalogue& c = *w.catalogue;
             std::string out = DumpList(c.UniversityNames) + DumpList(c.UniversityHosts);
             for (int u = 1; u <= c.UniversityCount; ++u) {
                 out += " " + std::to_string(c.UniversityCommunity(u));
             }
             return out;
         }},
        {"COMUINT",
         false,
         {"01Andalucia   www.juntadeandalucia.es   ", "corta"},
         [] { return Repeat(1101, "c"); },
         [](const FileSource& f, Workspace& w) {
             return ReadCommunityWebAddresses(f, "COMUINT", w.catalogue->CommunityWebAddresses);
         },
         [](const Workspace& w) { return DumpList(w.catalogue->CommunityWebAddresses); }},
        {"dobles",
         true,
         {"  - 102103PRE1", "01Derecho y Empresa", "  - 101102ABCD", "00ignorada", "  - 1x1102E"},
         [] { return Repeat(201, "05Grupo"); },
         [](const FileSource& f, Workspace& w) {
             Catalogue& c = *w.catalogue;
             return ReadDoubleDegrees(f, w.log, "dobles", c.DegreeRecords, c.DegreeCount(), c.DoubleDegrees);
         },
         [](const Workspace& w) {
             const DoubleDegreeTable& t = w.catalogue->DoubleDegrees;
             std::string out = DumpList(t.groupNames);
             for (std::size_t g = 0; g <= static_cast<std::size_t>(t.count); ++g) {
                 out += " g" + std::to_string(t.groupCodes[g]) + "/" + std::to_string(t.memberCounts[g]);
                 for (std::size_t m = 1; m <= static_cast<std::size_t>(t.memberCounts[g]); ++m) {
                     const DoubleDegreeMember& member = t.members[g][m];
                     out += " " + std::to_string(member.firstDegree) + "," + std::to_string(member.secondDegree) + "," +
                            Escaped(member.code.view());
                 }
             }
             return out;
         }},
        {"comarcas", false, DistrictFixture(),
         [] {
             std::string out = JoinLines(DistrictFixture(), "\r\n");
             return out + Repeat(18, "b9Barcelona");
         },
         [](const FileSource& f, Workspace& w) {
             return ReadDistricts(f, w.log, "comarcas", 20, w.catalogue->DistrictNames);
         },
         [](const Workspace& w) {
             const DistrictTable& t = w.catalogue->DistrictNames;
             std::string out = "count " + std::to_string(t.count);
             for (std::size_t e = 0; e <= DistrictTable::capacity; ++e) {
                 out += "[" + Escaped(t.codes[e].view()) + Escaped(t.names[e].view()) + "]";
             }
             return out;
         }},
        {"comarcasm",
         false,
         {"m101Centro", "m228Vallecas", "m301Retiro"},
         [] { return Repeat(101, "zz99Zona"); },
         [](const FileSource& f, Workspace& w) {
             return ReadGroupedDistricts(f, w.log, "comarcasm", 25, w.catalogue->DistrictNames2);
         },
         [](const Workspace& w) {
             const GroupedDistrictTable& t = w.catalogue->DistrictNames2;
             std::string out = "count " + std::to_string(t.count);
             for (std::size_t e = 0; e <= GroupedDistrictTable::capacity; ++e) {
                 out +=
                     "[" + Escaped(t.codes[e].view()) + std::to_string(t.parents[e]) + Escaped(t.names[e].view()) + "]";
             }
             for (std::size_t z = 1; z <= GroupedDistrictTable::zones; ++z) {
                 for (const int m : t.members[z]) {
                     out += " " + std::to_string(m);
                 }
             }
             return out;
         }},
        {"materiasp",
         false,
         {"Lengua", std::string(75, 'm')},
         [] { return Repeat(31, "Asignatura"); },
         [](const FileSource& f, Workspace& w) { return ReadSubjectNames(f, "materiasp", w.higher->SubjectNames); },
         [](const Workspace& w) { return DumpList(w.higher->SubjectNames); }},
        {"PROFESIO",
         false,
         {"A001 B002 Enfermero", "C003"},
         [] { return Repeat(251, "A001 B002 Oficio"); },
         [](const FileSource& f, Workspace& w) { return ReadProfessions(f, "PROFESIO", *w.catalogue); },
         [](const Workspace& w) {
             const Catalogue& c = *w.catalogue;
             std::string out = "count " + std::to_string(c.ProfessionCount);
             for (std::size_t p = 0; p <= Catalogue::professionCapacity; ++p) {
                 out += "[" + Escaped(c.ProfessionActivityCodes[p][0].view()) +
                        Escaped(c.ProfessionActivityCodes[p][1].view()) + Escaped(c.ProfessionNames[p].view()) + "]";
             }
             return out;
         }},
    };
}

struct Outcome {
    ReadStatus status;
    std::vector<Notice> notices;
    bool startupFailed = false;
    std::string table;
};

class ReaderRobustness : public ::testing::TestWithParam<ReaderCase> {
protected:
    // Reads `bytes` as the case's file into fresh tables (or the given ones).
    Outcome readBytes(const std::string& bytes, Workspace* into = nullptr) const
    {
        MemoryFiles files;
        files.set(GetParam().file, bytes);
        return readFrom(files, into);
    }

    Outcome readFrom(const FileSource& files, Workspace* into = nullptr) const
    {
        Workspace fresh;
        Workspace& w = into != nullptr ? *into : fresh;
        w.log = ReadLog{};
        Outcome outcome;
        outcome.status = GetParam().read(files, w);
        outcome.notices = w.log.notices;
        outcome.startupFailed = w.log.startupFailed;
        outcome.table = GetParam().dump(w);
        return outcome;
    }

    [[nodiscard]] std::string fixture(std::string_view end = "\r\n", bool endLast = true) const
    {
        return JoinLines(GetParam().fixture, end, endLast);
    }

    // A failed read must say which file and be one of the typed errors.
    static void ExpectTypedError(const ReadStatus& status, std::string_view file)
    {
        if (status.ok()) {
            return;
        }
        EXPECT_EQ(status.error().file, file);
        EXPECT_FALSE(status.error().message.empty());
        const ReadErrorKind kind = status.error().kind;
        EXPECT_TRUE(kind == ReadErrorKind::InputOutput || kind == ReadErrorKind::Range ||
                    kind == ReadErrorKind::Conversion);
    }
};

TEST_P(ReaderRobustness, TheFixtureReadsWithoutErrors)
{
    const Outcome outcome = readBytes(fixture());
    EXPECT_TRUE(outcome.status.ok()) << outcome.status.error().message;
    EXPECT_FALSE(outcome.startupFailed);
}

TEST_P(ReaderRobustness, MissingFileLeavesTheTableUnchanged)
{
    Workspace w;
    MemoryFiles files;
    files.set(GetParam().file, fixture());
    const Outcome before = readFrom(files, &w);
    files.remove(GetParam().file);
    const Outcome after = readFrom(files, &w);
    EXPECT_EQ(after.table, before.table);
    if (GetParam().reports) {
        EXPECT_TRUE(after.status.ok());
        ASSERT_EQ(after.notices.size(), 1u);
        EXPECT_EQ(after.notices[0].kind, NoticeKind::MissingFile);
        EXPECT_EQ(after.notices[0].text,
                  "Faltan ficheros (" + std::string(GetParam().file) + "). Vuelva a instalar el programa");
        EXPECT_TRUE(after.startupFailed);
    } else {
        ASSERT_FALSE(after.status.ok());
        EXPECT_EQ(after.status.error().kind, ReadErrorKind::InputOutput);
        EXPECT_EQ(after.status.error().file, GetParam().file);
        EXPECT_TRUE(after.notices.empty());
        EXPECT_FALSE(after.startupFailed);
    }
}

TEST_P(ReaderRobustness, UnreadableFileIsAnInputOutputError)
{
    MemoryFiles files;
    files.setUnreadable(GetParam().file, "acceso denegado");
    const Outcome outcome = readFrom(files);
    ASSERT_FALSE(outcome.status.ok());
    EXPECT_EQ(outcome.status.error().kind, ReadErrorKind::InputOutput);
    EXPECT_FALSE(outcome.startupFailed);
}

struct LineEnding {
    const char* label;
    const char* end;
    bool endLast;
};

TEST_P(ReaderRobustness, EveryKindOfLineEndGivesTheSameTable)
{
    const Outcome crlf = readBytes(fixture());
    for (const LineEnding& e : {LineEnding{"LF only", "\n", true}, LineEnding{"CR only", "\r", true},
                                LineEnding{"last line without a line end", "\r\n", false},
                                LineEnding{"LF and no end on the last line", "\n", false}}) {
        const Outcome other = readBytes(fixture(e.end, e.endLast));
        EXPECT_EQ(other.table, crlf.table) << e.label;
        EXPECT_EQ(other.status.ok(), crlf.status.ok()) << e.label;
    }
}

TEST_P(ReaderRobustness, EmptyFileIsNotAnError)
{
    const Outcome outcome = readBytes("");
    EXPECT_TRUE(outcome.status.ok()) << outcome.status.error().message;
    EXPECT_FALSE(outcome.startupFailed);
    for (const Notice& n : outcome.notices) {
        // Only the district file complains: its first 41 lines must carry a number.
        EXPECT_EQ(n.kind, NoticeKind::BadDistrictKey);
        EXPECT_EQ(n.text, "mal 1");
    }
}

TEST_P(ReaderRobustness, OneLinePastTheLimitIsARangeError)
{
    const Outcome outcome = readBytes(GetParam().overLimit());
    ASSERT_FALSE(outcome.status.ok());
    EXPECT_EQ(outcome.status.error().kind, ReadErrorKind::Range);
    EXPECT_EQ(outcome.status.error().file, GetParam().file);
}

TEST_P(ReaderRobustness, VeryLongLinesAreCutNotOverflowed)
{
    std::vector<std::string> lines = GetParam().fixture;
    for (std::string& line : lines) {
        line += std::string(300, 'x');
    }
    lines.back() += std::string(70000, 'y');
    const Outcome outcome = readBytes(JoinLines(lines, "\r\n"));
    EXPECT_TRUE(outcome.status.ok()) << outcome.status.error().message;
}

TEST_P(ReaderRobustness, HighBytesAndNulBytesBelongToTheLines)
{
    std::vector<std::string> lines = GetParam().fixture;
    for (std::string& line : lines) {
        for (char& c : line) {
            if (c == 'a') {
                c = '\xE1';
            } else if (c == 'o') {
                c = '\0';
            } else if (c == 'e') {
                c = '\xFF';
            }
        }
    }
    const Outcome plain = readBytes(fixture());
    const Outcome outcome = readBytes(JoinLines(lines, "\r\n"));
    EXPECT_EQ(outcome.status.ok(), plain.status.ok());
    EXPECT_EQ(outcome.notices.size(), plain.notices.size()) << "no line was split or lost";
}

TEST_P(ReaderRobustness, DigitsReplacedByLettersGiveATypedResult)
{
    std::vector<std::string> lines = GetParam().fixture;
    for (std::string& line : lines) {
        for (char& c : line) {
            if (c >= '0' && c <= '9') {
                c = 'Z';
            }
        }
    }
    const Outcome outcome = readBytes(JoinLines(lines, "\r\n"));
    ExpectTypedError(outcome.status, GetParam().file);
    EXPECT_FALSE(outcome.startupFailed);
}

TEST_P(ReaderRobustness, ArbitraryBytesNeverCrashTheReader)
{
    std::mt19937 random(20112012);
    for (int round = 0; round < 20; ++round) {
        std::string bytes(static_cast<std::size_t>(random() % 3000), '\0');
        for (char& c : bytes) {
            // Plenty of line ends, digits and blanks so that fields are met.
            const unsigned pick = random() % 16;
            c = pick == 0   ? '\r'
                : pick == 1 ? '\n'
                : pick < 5  ? static_cast<char>('0' + random() % 10)
                : pick < 7  ? ' '
                            : static_cast<char>(random() % 256);
        }
        const Outcome outcome = readBytes(bytes);
        ExpectTypedError(outcome.status, GetParam().file);
        EXPECT_FALSE(outcome.startupFailed) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderRobustness, ::testing::ValuesIn(ReaderCases()),
                         [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.file); });

// Specific results of the damaged files above, where the format says what they give.
TEST(DamagedFiles, NulAndHighBytesAreKeptInTheEntries)
{
    MemoryFiles files;
    files.set("COMUNIDA", std::string("01Le\xF3n\0x\r\n", 10));
    ReadLog log;
    auto list = std::make_unique<TextList>();
    ASSERT_TRUE(ReadTextList(files, log, "COMUNIDA", *list, 10).ok());
    EXPECT_EQ((*list)[1].view(), std::string("01Le\xF3n\0x  ", 10));
}

TEST(DamagedFiles, ALoneCrBetweenLinesMakesTwoLines)
{
    MemoryFiles files;
    files.set("textos", "Uno\rDos\r\nTres");
    ReadLog log;
    auto texts = std::make_unique<UiTexts>();
    ASSERT_TRUE(ReadUiTexts(files, log, "textos", *texts).ok());
    EXPECT_EQ(texts->catalogue[1].view(), "Uno");
    EXPECT_EQ(texts->catalogue[2].view(), "Dos");
    EXPECT_EQ(texts->catalogue[3].view(), "Tres");
}

} // namespace
} // namespace senvara
