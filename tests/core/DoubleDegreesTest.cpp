#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/data/TextReaders.h"

namespace senvara {
namespace {

using testing::CrLf;

// Degree records whose field 9 (the code "dobles" uses) is given per degree.
std::unique_ptr<DegreeRecordTable> RecordsWithCodes(const std::vector<std::int32_t>& codes)
{
    auto records = std::make_unique<DegreeRecordTable>();
    for (std::size_t d = 0; d < codes.size(); ++d) {
        records->values[d][9] = codes[d];
    }
    return records;
}

struct LookupCase {
    const char* label;
    std::int32_t code;
    int degreeCount;
    int index;
};

class DegreeLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(DegreeLookup, FindsTheFirstDegreeWithTheCode)
{
    // Degrees 1..5 carry codes 101, 102, 103, 102, 0.
    const auto records = RecordsWithCodes({101, 102, 103, 102, 0});
    EXPECT_EQ(DegreeIndexByCode(*records, GetParam().degreeCount, GetParam().code), GetParam().index)
        << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DegreeLookup,
    ::testing::Values(LookupCase{"first degree", 101, 5, 1}, LookupCase{"a shared code gives the first", 102, 5, 2},
                      LookupCase{"unknown code", 999, 5, 0},
                      LookupCase{"only the first degreeCount records count", 103, 2, 0},
                      LookupCase{"last counted record", 103, 3, 3}, LookupCase{"no degrees", 101, 0, 0},
                      LookupCase{"negative count", 101, -4, 0}, LookupCase{"count past the table", 7, 100000, 0},
                      LookupCase{"code 0 of an unused record is found", 0, 300, 5}));

TEST(DegreeLookup, RecordThreeHundredIsTheLastOneSearched)
{
    auto records = std::make_unique<DegreeRecordTable>();
    records->values[299][9] = 77;
    EXPECT_EQ(DegreeIndexByCode(*records, 300, 77), 300);
    EXPECT_EQ(DegreeIndexByCode(*records, 299, 77), 0);
}

// A group line: code in columns 1-2, name from column 3.
std::string Group(std::string_view code, std::string_view name)
{
    return std::string(code) + std::string(name);
}

// A member line: columns 1-4 free text, 5-7 and 8-10 degree codes, 11-14 its code.
std::string Member(std::string_view first, std::string_view second, std::string_view code)
{
    return "  - " + std::string(first) + std::string(second) + std::string(code);
}

struct DoublesRun {
    std::unique_ptr<DegreeRecordTable> records = RecordsWithCodes({101, 102, 103, 104});
    std::unique_ptr<DoubleDegreeTable> table = std::make_unique<DoubleDegreeTable>();
    ReadLog log;
    ReadStatus status;
};

std::unique_ptr<DoublesRun> ReadDoubles(const std::string& bytes)
{
    MemoryFiles files;
    files.set("dobles", bytes);
    auto run = std::make_unique<DoublesRun>();
    run->status = ReadDoubleDegrees(files, run->log, "dobles", *run->records, 4, *run->table);
    return run;
}

TEST(DoubleDegreeReader, GroupsAndTheirMembers)
{
    const auto run =
        ReadDoubles(CrLf({Group("07", "Derecho y Empresa"), Member("101", "102", "DADE"), Member("103", "999", "X1  "),
                          Group(" 9", "Ingenier\xED"
                                      "as"),
                          Member("104", "101", "ING")}));
    ASSERT_TRUE(run->status.ok());
    EXPECT_TRUE(run->log.notices.empty());
    const DoubleDegreeTable& t = *run->table;
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.groupNames[0].view(), "dobles");
    EXPECT_EQ(t.groupCodes[1], 7);
    EXPECT_EQ(t.groupNames[1].view(), "Derecho y Empresa");
    EXPECT_EQ(t.groupCodes[2], 9);
    EXPECT_EQ(t.groupNames[2].view(), "Ingenier\xED"
                                      "as");
    EXPECT_EQ(t.memberCounts[1], 2);
    EXPECT_EQ(t.members[1][1].firstDegree, 1);
    EXPECT_EQ(t.members[1][1].secondDegree, 2);
    EXPECT_EQ(t.members[1][1].code.view(), "DADE");
    EXPECT_FALSE(t.members[1][1].mark);
    EXPECT_EQ(t.members[1][2].firstDegree, 3);
    EXPECT_EQ(t.members[1][2].secondDegree, 0) << "an unknown degree code gives no degree";
    EXPECT_EQ(t.members[1][2].code.view(), "X1  ");
    EXPECT_EQ(t.memberCounts[2], 1);
    EXPECT_EQ(t.members[2][1].firstDegree, 4);
    EXPECT_EQ(t.members[2][1].code.view(), "ING");
}

TEST(DoubleDegreeReader, AMemberBeforeAnyGroupGoesToGroupZero)
{
    const auto run = ReadDoubles(CrLf({Member("102", "103", "PRE1"), Group("01", "Primero")}));
    ASSERT_TRUE(run->status.ok());
    EXPECT_EQ(run->table->memberCounts[0], 1);
    EXPECT_EQ(run->table->members[0][1].firstDegree, 2);
    EXPECT_EQ(run->table->members[0][1].code.view(), "PRE1");
    EXPECT_EQ(run->table->count, 1);
    EXPECT_EQ(run->table->memberCounts[1], 0);
}

struct KeyCase {
    const char* label;
    std::string key;
    bool opensGroup;
    bool isMember;
};

class DoubleDegreeKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DoubleDegreeKeys, TheFirstTwoColumnsDecideWhatALineIs)
{
    const std::string line = GetParam().key + "  101102CODE";
    const auto run = ReadDoubles(CrLf({Group("01", "Uno"), line}));
    ASSERT_TRUE(run->status.ok());
    EXPECT_EQ(run->table->count, GetParam().opensGroup ? 2 : 1) << GetParam().label;
    EXPECT_EQ(run->table->memberCounts[1], GetParam().isMember ? 1 : 0) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(Keys, DoubleDegreeKeys,
                         ::testing::Values(KeyCase{"00 is ignored", "00", false, false},
                                           KeyCase{"0 with a blank is ignored", " 0", false, false},
                                           KeyCase{"a negative value is ignored", "-5", false, false},
                                           KeyCase{"99 opens a group", "99", true, false},
                                           KeyCase{"1 opens a group", " 1", true, false},
                                           KeyCase{"blanks make a member", "  ", false, true},
                                           KeyCase{"a trailing blank makes a member", "1 ", false, true},
                                           KeyCase{"letters make a member", "ab", false, true},
                                           KeyCase{"a high byte makes a member", "\xD1\x31", false, true}));

TEST(DoubleDegreeReader, AnEmptyLineIsAMember)
{
    const auto run = ReadDoubles(CrLf({Group("01", "Uno"), ""}));
    ASSERT_TRUE(run->status.ok());
    EXPECT_EQ(run->table->memberCounts[1], 1);
    EXPECT_EQ(run->table->members[1][1].code.view(), "");
    EXPECT_EQ(run->log.notices.size(), 2u) << "both degree fields are empty, so both are reported";
}

TEST(DoubleDegreeReader, ABadDegreeCodeIsReportedOncePerField)
{
    const auto run = ReadDoubles(
        CrLf({Group("01", "Uno"), Member("1x1", "102", "A"), Member("abc", "   ", "B"), Member(" 103", "", "")}));
    ASSERT_TRUE(run->status.ok());
    ASSERT_EQ(run->log.notices.size(), 3u);
    for (const Notice& notice : run->log.notices) {
        EXPECT_EQ(notice.kind, NoticeKind::BadDoubleDegreeCode);
        EXPECT_EQ(notice.text, "ERROR en fichero de dobles");
    }
    EXPECT_FALSE(run->log.startupFailed);
    const DoubleDegreeTable& t = *run->table;
    EXPECT_EQ(t.memberCounts[1], 3) << "reading continues";
    EXPECT_EQ(t.members[1][1].firstDegree, 0);
    EXPECT_EQ(t.members[1][1].secondDegree, 2);
    EXPECT_EQ(t.members[1][2].firstDegree, 0);
    EXPECT_EQ(t.members[1][2].secondDegree, 0);
    // " 103" puts " 10" in columns 5-7 and "3" in 8-10.
    EXPECT_EQ(t.members[1][3].firstDegree, 0);
    EXPECT_EQ(t.members[1][3].secondDegree, 0);
}

TEST(DoubleDegreeReader, GroupNamesKeepFortyCharactersOfColumns3To37)
{
    const auto run = ReadDoubles(CrLf({Group("01", std::string(35, 'n') + "TAIL")}));
    ASSERT_TRUE(run->status.ok());
    EXPECT_EQ(run->table->groupNames[1].view(), std::string(35, 'n'));
}

TEST(DoubleDegreeReader, AtMostTwentyFiveMembersPerGroup)
{
    std::vector<std::string> lines{Group("01", "Uno")};
    for (int m = 1; m <= 25; ++m) {
        lines.push_back(Member("101", "102", "M"));
    }
    const auto full = ReadDoubles(CrLf(lines));
    ASSERT_TRUE(full->status.ok());
    EXPECT_EQ(full->table->memberCounts[1], 25);

    lines.push_back(Member("101", "102", "M26"));
    const auto over = ReadDoubles(CrLf(lines));
    ASSERT_FALSE(over->status.ok());
    EXPECT_EQ(over->status.error().kind, ReadErrorKind::Range);
    EXPECT_EQ(over->table->memberCounts[1], 25);
    EXPECT_EQ(over->table->count, 1);
}

TEST(DoubleDegreeReader, AtMostTwoHundredGroups)
{
    std::vector<std::string> lines;
    for (int g = 1; g <= 200; ++g) {
        lines.push_back(Group("05", "G" + std::to_string(g)));
    }
    const auto full = ReadDoubles(CrLf(lines));
    ASSERT_TRUE(full->status.ok());
    EXPECT_EQ(full->table->count, 200);
    EXPECT_EQ(full->table->groupNames[200].view(), "G200");

    lines.push_back(Group("05", "G201"));
    const auto over = ReadDoubles(CrLf(lines));
    ASSERT_FALSE(over->status.ok());
    EXPECT_EQ(over->status.error().kind, ReadErrorKind::Range);
    EXPECT_EQ(over->table->count, 200);
}

TEST(DoubleDegreeReader, MissingFileIsReported)
{
    MemoryFiles files;
    ReadLog log;
    auto records = RecordsWithCodes({});
    auto table = std::make_unique<DoubleDegreeTable>();
    table->count = 3;
    ASSERT_TRUE(ReadDoubleDegrees(files, log, "dobles", *records, 0, *table).ok());
    ASSERT_EQ(log.notices.size(), 1u);
    EXPECT_EQ(log.notices[0].text, "Faltan ficheros (dobles). Vuelva a instalar el programa");
    EXPECT_TRUE(log.startupFailed);
    EXPECT_EQ(table->count, 3);
    EXPECT_TRUE(table->groupNames[0].empty());
}

} // namespace
} // namespace senvara

namespace senvara {
namespace {

struct MemberLookupCase {
    const char* label;
    std::vector<std::int32_t> recordCodes; // field 9 of degrees 1, 2, ...
    int degreeCount;
};

class MemberLookup : public ::testing::TestWithParam<MemberLookupCase> {};

TEST_P(MemberLookup, MembersFindTheSameDegreeAsDegreeIndexByCode)
{
    const auto records = RecordsWithCodes(GetParam().recordCodes);
    std::vector<std::string> lines{"01Grupo"};
    for (int code = -2; code <= 12; ++code) {
        const std::string field = std::to_string(code);
        const std::string padded = std::string(3 - std::min<std::size_t>(3, field.size()), ' ') + field;
        lines.push_back("    " + padded + padded + "CODE");
    }
    MemoryFiles files;
    files.set("dobles", CrLf(lines));
    ReadLog log;
    auto table = std::make_unique<DoubleDegreeTable>();
    ASSERT_TRUE(ReadDoubleDegrees(files, log, "dobles", *records, GetParam().degreeCount, *table).ok());
    ASSERT_EQ(table->memberCounts[1], 15);
    for (int m = 1; m <= 15; ++m) {
        const std::int32_t code = m - 3;
        const int expected = DegreeIndexByCode(*records, GetParam().degreeCount, code);
        EXPECT_EQ(table->members[1][static_cast<std::size_t>(m)].firstDegree, expected)
            << GetParam().label << ", code " << code;
        EXPECT_EQ(table->members[1][static_cast<std::size_t>(m)].secondDegree, expected)
            << GetParam().label << ", code " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, MemberLookup,
    ::testing::Values(MemberLookupCase{"distinct codes", {1, 2, 3, 4}, 4},
                      MemberLookupCase{"shared codes give the first degree", {5, 3, 5, 3, 5}, 5},
                      MemberLookupCase{"records past the degree count are not searched", {1, 2, 3, 4, 5, 6}, 3},
                      MemberLookupCase{"negative codes", {-1, -2, -1}, 3}, MemberLookupCase{"no degrees", {1, 2}, 0},
                      MemberLookupCase{"a negative count", {1, 2}, -1},
                      MemberLookupCase{"a count past the table", {7, 7}, 5000},
                      MemberLookupCase{"descending codes", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 10}));

} // namespace
} // namespace senvara
