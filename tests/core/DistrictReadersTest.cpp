#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/data/TextReaders.h"

namespace senvara {
namespace {

using testing::CrLf;

using testing::Padded;
using testing::TwoDigits;

// Line n of the keyed part of "comarcas": a code, the district number (given
// in reverse order so that the key, not the line, places the entry) and a
// 20-character name.
std::string KeyedDistrict(int n)
{
    const int key = 42 - n;
    return "c" + std::to_string(n % 10) + TwoDigits(key) + Padded("Comarca " + std::to_string(key), 20);
}

std::vector<std::string> DistrictLines(int keyed, int areas)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= keyed; ++n) {
        lines.push_back(KeyedDistrict(n));
    }
    for (int a = 1; a <= areas; ++a) {
        lines.push_back("B" + std::to_string(a % 10) + Padded("Barcelona area " + std::to_string(a), 30) + "rest");
    }
    return lines;
}

struct DistrictRun {
    std::unique_ptr<DistrictTable> table = std::make_unique<DistrictTable>();
    ReadLog log;
    ReadStatus status;
};

DistrictRun ReadDistrictFile(const std::string& bytes, int presetCount = 0)
{
    MemoryFiles files;
    files.set("comarcas", bytes);
    DistrictRun run;
    run.table->count = presetCount;
    run.status = ReadDistricts(files, run.log, "comarcas", 20, *run.table);
    return run;
}

TEST(DistrictReader, KeyedLinesGoToTheirNumberAndTheRestFollowFrom42)
{
    const DistrictRun run = ReadDistrictFile(CrLf(DistrictLines(41, 3)));
    ASSERT_TRUE(run.status.ok());
    EXPECT_TRUE(run.log.notices.empty());
    EXPECT_EQ(run.table->count, 44);
    EXPECT_EQ(run.table->keys[1], 41);
    EXPECT_EQ(run.table->keys[41], 1);
    EXPECT_EQ(run.table->names[41].view(), Padded("Comarca 41", 20)) << "line 1 carries district 41";
    EXPECT_EQ(run.table->codes[41].view(), "c1");
    EXPECT_EQ(run.table->names[1].view(), Padded("Comarca 1", 20));
    EXPECT_EQ(run.table->codes[1].view(), "c1") << "line 41";
    EXPECT_EQ(run.table->names[42].view(), Padded("Barcelona area 1", 30)) << "30 characters from column 3";
    EXPECT_EQ(run.table->codes[42].view(), "B1");
    EXPECT_EQ(run.table->names[44].view(), Padded("Barcelona area 3", 30));
}

TEST(DistrictReader, ThirtyLinesShowMal31AndLeaveTheCountUnset)
{
    const DistrictRun run = ReadDistrictFile(CrLf(DistrictLines(30, 0)), 7);
    EXPECT_TRUE(run.status.ok()) << "the message ends the reading, not the loading step";
    ASSERT_EQ(run.log.notices.size(), 1u);
    EXPECT_EQ(run.log.notices[0].kind, NoticeKind::BadDistrictKey);
    EXPECT_EQ(run.log.notices[0].text, "mal 31");
    EXPECT_EQ(run.log.notices[0].file, "comarcas");
    EXPECT_FALSE(run.log.startupFailed);
    EXPECT_EQ(run.table->count, 7);
    EXPECT_EQ(run.table->names[12].view(), Padded("Comarca 12", 20)) << "what was read stays";
    EXPECT_TRUE(run.table->names[11].empty()) << "line 31 would have carried district 11";
}

struct BadKeyCase {
    const char* label;
    std::string key;
    int line;
    const char* notice; // empty: accepted
};

class DistrictKeys : public ::testing::TestWithParam<BadKeyCase> {};

TEST_P(DistrictKeys, ANonNumericKeyStopsTheReadingWithMal)
{
    std::vector<std::string> lines = DistrictLines(41, 2);
    lines[static_cast<std::size_t>(GetParam().line - 1)].replace(2, 2, GetParam().key);
    const DistrictRun run = ReadDistrictFile(CrLf(lines));
    ASSERT_TRUE(run.status.ok());
    if (std::string(GetParam().notice).empty()) {
        EXPECT_TRUE(run.log.notices.empty()) << GetParam().label;
        EXPECT_EQ(run.table->count, 43);
    } else {
        ASSERT_EQ(run.log.notices.size(), 1u) << GetParam().label;
        EXPECT_EQ(run.log.notices[0].text, GetParam().notice);
        EXPECT_EQ(run.table->count, 0);
        EXPECT_TRUE(run.table->names[42].empty()) << "nothing after the bad line is read";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, DistrictKeys,
                         ::testing::Values(BadKeyCase{"letters", "ab", 5, "mal 5"},
                                           BadKeyCase{"blank key", "  ", 1, "mal 1"},
                                           BadKeyCase{"trailing blank", "7 ", 41, "mal 41"},
                                           BadKeyCase{"leading blank is fine", " 7", 35, ""},
                                           BadKeyCase{"high byte", "\xE9\x31", 2, "mal 2"},
                                           BadKeyCase{"nul byte", std::string("1\0", 2), 3, "mal 3"}));

TEST(DistrictReader, ALineWithoutKeyColumnsShowsMal)
{
    std::vector<std::string> lines = DistrictLines(41, 0);
    lines[9] = "c";
    const DistrictRun run = ReadDistrictFile(CrLf(lines));
    ASSERT_EQ(run.log.notices.size(), 1u);
    EXPECT_EQ(run.log.notices[0].text, "mal 10");
}

TEST(DistrictReader, EmptyFileShowsMal1)
{
    const DistrictRun run = ReadDistrictFile("");
    ASSERT_TRUE(run.status.ok());
    ASSERT_EQ(run.log.notices.size(), 1u);
    EXPECT_EQ(run.log.notices[0].text, "mal 1");
}

TEST(DistrictReader, AKeyPastTheTableIsARangeError)
{
    std::vector<std::string> lines = DistrictLines(41, 0);
    lines[3].replace(2, 2, "61");
    const DistrictRun run = ReadDistrictFile(CrLf(lines));
    ASSERT_FALSE(run.status.ok());
    EXPECT_EQ(run.status.error().kind, ReadErrorKind::Range);
    lines[3].replace(2, 2, "-1");
    const DistrictRun negative = ReadDistrictFile(CrLf(lines));
    ASSERT_FALSE(negative.status.ok());
    EXPECT_EQ(negative.status.error().kind, ReadErrorKind::Range);
}

TEST(DistrictReader, AtMostSixtyEntries)
{
    const DistrictRun full = ReadDistrictFile(CrLf(DistrictLines(41, 19)));
    ASSERT_TRUE(full.status.ok());
    EXPECT_EQ(full.table->count, 60);
    EXPECT_EQ(full.table->names[60].view(), Padded("Barcelona area 19", 30));

    const DistrictRun over = ReadDistrictFile(CrLf(DistrictLines(41, 20)));
    ASSERT_FALSE(over.status.ok());
    EXPECT_EQ(over.status.error().kind, ReadErrorKind::Range);
    EXPECT_EQ(over.table->count, 60);
}

TEST(DistrictReader, ShortNamesAreNotPadded)
{
    std::vector<std::string> lines = DistrictLines(41, 1);
    lines[0] = "c14";
    lines[0].replace(2, 2, "41");
    lines[41] = "B";
    const DistrictRun run = ReadDistrictFile(CrLf(lines));
    ASSERT_TRUE(run.status.ok());
    EXPECT_EQ(run.table->names[41].view(), "");
    EXPECT_EQ(run.table->names[42].view(), "");
    EXPECT_EQ(run.table->codes[42].view(), "B");
}

// ------------------------------------------------------------------ comarcasm

std::string ZoneLine(std::string_view code, std::string_view parent, std::string_view name)
{
    return std::string(code) + std::string(parent) + std::string(name);
}

struct ZoneRun {
    std::unique_ptr<GroupedDistrictTable> table = std::make_unique<GroupedDistrictTable>();
    ReadLog log;
    ReadStatus status;
};

ZoneRun ReadZoneFile(const std::string& bytes)
{
    MemoryFiles files;
    files.set("comarcasm", bytes);
    ZoneRun run;
    run.table->count = 5;
    run.table->names[0] = "old";
    run.table->members[1] = {9, 9, 9, 9};
    run.status = ReadGroupedDistricts(files, run.log, "comarcasm", 25, *run.table);
    return run;
}

TEST(GroupedDistrictReader, EntriesAndTheirZones)
{
    const ZoneRun run =
        ReadZoneFile(CrLf({ZoneLine("m1", "01", "Centro" + std::string(30, '.')), ZoneLine("m2", "28", "Vallecas"),
                           ZoneLine("m3", " 1", "Retiro"), ZoneLine("m4", "29", "Fuera"), ZoneLine("m5", "00", "Nada"),
                           ZoneLine("m6", "01", "Salamanca")}));
    ASSERT_TRUE(run.status.ok());
    EXPECT_TRUE(run.log.notices.empty());
    EXPECT_EQ(run.table->count, 6);
    EXPECT_TRUE(run.table->names[0].empty()) << "entry 0's name is cleared";
    EXPECT_EQ(run.table->names[1].view(), "Centro" + std::string(19, '.')) << "25 characters from column 5";
    EXPECT_EQ(run.table->codes[1].view(), "m1");
    EXPECT_EQ(run.table->parents[3], 1);
    EXPECT_EQ(run.table->members[1][0], 3);
    EXPECT_EQ(run.table->members[1][1], 1);
    EXPECT_EQ(run.table->members[1][2], 3);
    EXPECT_EQ(run.table->members[1][3], 6);
    EXPECT_EQ(run.table->members[28][0], 1);
    EXPECT_EQ(run.table->members[28][1], 2);
    for (std::size_t zone = 2; zone <= 27; ++zone) {
        EXPECT_EQ(run.table->members[zone][0], 0) << "zone " << zone;
    }
}

TEST(GroupedDistrictReader, AFourthEntryOfAZoneIsARangeError)
{
    const ZoneRun run = ReadZoneFile(CrLf(
        {ZoneLine("za", "04", "1"), ZoneLine("zb", "04", "2"), ZoneLine("zc", "04", "3"), ZoneLine("zd", "04", "4")}));
    ASSERT_FALSE(run.status.ok());
    EXPECT_EQ(run.status.error().kind, ReadErrorKind::Range);
    EXPECT_EQ(run.table->count, 5) << "the count is not set";
}

struct ZoneKeyCase {
    int badLine;
    const char* notice;
};

class GroupedDistrictKeys : public ::testing::TestWithParam<ZoneKeyCase> {};

TEST_P(GroupedDistrictKeys, ANonNumericParentShowsTheLinesReadAndStops)
{
    std::vector<std::string> lines;
    for (int k = 1; k <= 6; ++k) {
        lines.push_back(ZoneLine("z" + std::to_string(k), k == GetParam().badLine ? "x1" : TwoDigits(k), "Zona"));
    }
    const ZoneRun run = ReadZoneFile(CrLf(lines));
    ASSERT_TRUE(run.status.ok());
    ASSERT_EQ(run.log.notices.size(), 1u);
    EXPECT_EQ(run.log.notices[0].kind, NoticeKind::BadDistrictKey);
    EXPECT_EQ(run.log.notices[0].text, GetParam().notice);
    EXPECT_EQ(run.table->count, 5) << "the count is not set";
    EXPECT_EQ(run.table->members[1][0], 9) << "the zones are not built";
}

INSTANTIATE_TEST_SUITE_P(Lines, GroupedDistrictKeys,
                         ::testing::Values(ZoneKeyCase{1, "mal 0"}, ZoneKeyCase{4, "mal 3"}, ZoneKeyCase{6, "mal 5"}));

TEST(GroupedDistrictReader, EmptyFileGivesNoEntries)
{
    const ZoneRun run = ReadZoneFile("");
    ASSERT_TRUE(run.status.ok());
    EXPECT_TRUE(run.log.notices.empty());
    EXPECT_EQ(run.table->count, 0);
    EXPECT_EQ(run.table->members[1][0], 0);
}

TEST(GroupedDistrictReader, AtMostOneHundredEntries)
{
    auto lines = [](int n) {
        std::vector<std::string> out;
        for (int k = 1; k <= n; ++k) {
            out.push_back(ZoneLine("zz", "99", "Sin zona"));
        }
        return CrLf(out);
    };
    const ZoneRun full = ReadZoneFile(lines(100));
    ASSERT_TRUE(full.status.ok());
    EXPECT_EQ(full.table->count, 100);
    const ZoneRun over = ReadZoneFile(lines(101));
    ASSERT_FALSE(over.status.ok());
    EXPECT_EQ(over.status.error().kind, ReadErrorKind::Range);
    EXPECT_EQ(over.table->count, 5);
}

} // namespace
} // namespace senvara
