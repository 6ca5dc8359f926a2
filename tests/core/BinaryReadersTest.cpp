#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/data/BinaryReaders.h"
#include "core/data/Catalogue.h"

namespace senvara {
namespace {

using testing::IntBytes;

// n little-endian integers counting up from `first`.
std::string CountingInts(std::size_t n, std::int32_t first)
{
    std::vector<std::int32_t> values(n);
    for (std::size_t i = 0; i < n; ++i) {
        values[i] = first + static_cast<std::int32_t>(i);
    }
    return IntBytes(values);
}

// One record of `size` bytes, all of value `fill`.
std::string Record(std::size_t size, char fill)
{
    return std::string(size, fill);
}

// A binary reader seen from outside: its file, record size and how many whole
// records it reads at least.
struct BinaryCase {
    const char* file;
    std::size_t recordSize;
    std::size_t records;
    bool repeats; // reads groups of `records` records until the end of the file
    std::function<ReadStatus(const FileSource&, Catalogue&)> read;
};

std::vector<BinaryCase> BinaryCases()
{
    return {
        {"datluggs", 114400, 4, false,
         [](const FileSource& f, Catalogue& c) { return ReadTitlesByCentre(f, "datluggs", c.GsTitlesByCentre); }},
        {"datluggm", 114400, 4, false,
         [](const FileSource& f, Catalogue& c) { return ReadTitlesByCentre(f, "datluggm", c.GmTitlesByCentre); }},
        {"datlugip", 114400, 4, false,
         [](const FileSource& f, Catalogue& c) { return ReadTitlesByCentre(f, "datlugip", c.PcpiTitlesByCentre); }},
        {"datgrados", 16800, 1, false,
         [](const FileSource& f, Catalogue& c) { return ReadDegreeRecords(f, "datgrados", c.DegreeRecords); }},
        {"datFPS", 20000, 1, false,
         [](const FileSource& f, Catalogue& c) { return ReadFpGsData(f, "datFPS", c.FpGsData); }},
        {"datFPM", 4000, 1, false,
         [](const FileSource& f, Catalogue& c) { return ReadFpGmData(f, "datFPM", c.FpGmData); }},
        {"datgruB", 1020, 3, true,
         [](const FileSource& f, Catalogue& c) { return ReadWeightTables(f, "datgruB", c.WeightTables); }},
        {"datcarn", 30300, 5, true,
         [](const FileSource& f, Catalogue& c) { return ReadCutoffTables(f, "datcarn", c.CutoffTables); }},
        {"puntos3", 714864, 1, false,
         [](const FileSource& f, Catalogue& c) { return ReadMapHitTables(f, "puntos3", c.MapHitTables); }},
    };
}

class BinaryReader : public ::testing::TestWithParam<BinaryCase> {
protected:
    ReadStatus readBytes(const std::string& bytes)
    {
        MemoryFiles files;
        files.set(GetParam().file, bytes);
        return GetParam().read(files, *m_catalogue);
    }

    std::unique_ptr<Catalogue> m_catalogue = MakeCatalogue();
};

TEST_P(BinaryReader, MissingFileIsAnInputOutputError)
{
    MemoryFiles files;
    const ReadStatus status = GetParam().read(files, *m_catalogue);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ReadErrorKind::InputOutput);
    EXPECT_EQ(status.error().file, GetParam().file);
    EXPECT_FALSE(status.error().message.empty());
}

TEST_P(BinaryReader, UnreadableFileIsAnInputOutputError)
{
    MemoryFiles files;
    files.setUnreadable(GetParam().file, "bloqueado");
    const ReadStatus status = GetParam().read(files, *m_catalogue);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ReadErrorKind::InputOutput);
}

TEST_P(BinaryReader, ReadsAFileOfWholeRecords)
{
    EXPECT_TRUE(readBytes(Record(GetParam().recordSize * GetParam().records, '\0')).ok());
}

TEST_P(BinaryReader, OneByteShortIsAnInputOutputError)
{
    const ReadStatus status = readBytes(Record(GetParam().recordSize * GetParam().records - 1, '\0'));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ReadErrorKind::InputOutput);
    EXPECT_EQ(status.error().file, GetParam().file);
}

TEST_P(BinaryReader, OneByteOverIsOnlyAnErrorForRepeatedRecords)
{
    const ReadStatus status = readBytes(Record(GetParam().recordSize * GetParam().records + 1, '\0'));
    EXPECT_EQ(status.ok(), !GetParam().repeats) << "a repeated read meets a partial record";
    if (!status.ok()) {
        EXPECT_EQ(status.error().kind, ReadErrorKind::InputOutput);
    }
}

TEST_P(BinaryReader, EmptyFileIsShortUnlessRecordsRepeat)
{
    const ReadStatus status = readBytes("");
    EXPECT_EQ(status.ok(), GetParam().repeats) << "a repeated read of no records changes nothing";
}

TEST_P(BinaryReader, TextBytesNeverCrashTheReader)
{
    // A text file put in place of a binary one: high bytes, NUL, line ends.
    std::string bytes;
    while (bytes.size() < GetParam().recordSize * GetParam().records) {
        bytes += std::string("L\xE9nea\0\r\n\xFF", 9);
    }
    const ReadStatus status = readBytes(bytes);
    if (!status.ok()) {
        EXPECT_TRUE(status.error().kind == ReadErrorKind::InputOutput || status.error().kind == ReadErrorKind::Range);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BinaryReader, ::testing::ValuesIn(BinaryCases()),
                         [](const ::testing::TestParamInfo<BinaryCase>& info) { return std::string(info.param.file); });

TEST(TitlesByCentreReader, RecordKBelongsToCentreListK)
{
    constexpr std::size_t values = TitlesByCentre::centres * TitlesByCentre::slots;
    std::string bytes;
    for (std::int32_t k = 1; k <= 4; ++k) {
        std::vector<std::int32_t> block(values, 0);
        block[0] = 2; // centre 1 teaches two titles
        block[1] = 10 * k;
        block[2] = 10 * k + 1;
        block[3] = 99; // past its count
        block[(1100 - 1) * 26] = 25;
        block[(1100 - 1) * 26 + 25] = 1000 + k;
        bytes += IntBytes(block);
    }
    MemoryFiles files;
    files.set("datluggm", bytes);
    auto catalogue = MakeCatalogue();
    ASSERT_TRUE(ReadTitlesByCentre(files, "datluggm", catalogue->GmTitlesByCentre).ok());
    for (std::size_t k = 0; k < 4; ++k) {
        const TitlesByCentre& block = catalogue->GmTitlesByCentre[k];
        const auto n = static_cast<std::int32_t>(k + 1);
        EXPECT_TRUE(block.teaches(1, 10 * n));
        EXPECT_TRUE(block.teaches(1, 10 * n + 1));
        EXPECT_FALSE(block.teaches(1, 99)) << "only the first n titles count";
        EXPECT_TRUE(block.teaches(1100, 1000 + n)) << "the 25th title of the last centre";
    }
}

TEST(TitlesByCentreReader, AShortFileKeepsTheRecordsReadBeforeIt)
{
    constexpr std::size_t values = TitlesByCentre::centres * TitlesByCentre::slots;
    MemoryFiles files;
    files.set("datluggs", CountingInts(values * 2, 1) + std::string(114399, '\0'));
    auto catalogue = MakeCatalogue();
    const ReadStatus status = ReadTitlesByCentre(files, "datluggs", catalogue->GsTitlesByCentre);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ReadErrorKind::InputOutput);
    EXPECT_EQ(catalogue->GsTitlesByCentre[0].values[0], 1);
    EXPECT_EQ(catalogue->GsTitlesByCentre[1].values[values - 1], static_cast<std::int32_t>(values * 2));
    EXPECT_EQ(catalogue->GsTitlesByCentre[2].values[0], 0) << "the short record is not stored";
}

TEST(IntegerRecordReader, FieldsAreLittleEndianAndSigned)
{
    std::vector<std::int32_t> values(300 * 14, 0);
    values[0] = 3;  // degree 1, field 0: branch
    values[9] = -2; // degree 1, field 9
    values[299 * 14 + 13] = 0x01020304;
    MemoryFiles files;
    files.set("datgrados", IntBytes(values) + "extra bytes are not read");
    auto catalogue = MakeCatalogue();
    ASSERT_TRUE(ReadDegreeRecords(files, "datgrados", catalogue->DegreeRecords).ok());
    EXPECT_EQ(catalogue->DegreeRecords.field(1, 0), 3);
    EXPECT_EQ(catalogue->DegreeRecords.field(1, 9), -2);
    EXPECT_EQ(catalogue->DegreeRecords.field(300, 13), 0x01020304);
    EXPECT_EQ(catalogue->DegreeRecords.field(301, 0), 0) << "outside the table reads as 0";
    EXPECT_EQ(catalogue->DegreeRecords.field(0, 0), 0);
    EXPECT_EQ(catalogue->DegreeRecords.field(1, 14), 0);
}

TEST(IntegerRecordReader, AShortRecordLeavesTheTableUnchanged)
{
    MemoryFiles files;
    files.set("datFPM", CountingInts(999, 5));
    auto catalogue = MakeCatalogue();
    catalogue->FpGmData.values[0][0] = 42;
    const ReadStatus status = ReadFpGmData(files, "datFPM", catalogue->FpGmData);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().kind, ReadErrorKind::InputOutput);
    EXPECT_EQ(catalogue->FpGmData.values[0][0], 42);
}

TEST(IntegerRecordReader, FpGsDataHoldsTwentyFiveFieldsPerTitle)
{
    MemoryFiles files;
    files.set("datFPS", CountingInts(200 * 25, 0));
    auto catalogue = MakeCatalogue();
    ASSERT_TRUE(ReadFpGsData(files, "datFPS", catalogue->FpGsData).ok());
    EXPECT_EQ(catalogue->FpGsData.field(2, 23), 25 + 23);
    EXPECT_EQ(catalogue->FpGsData.field(200, 24), 200 * 25 - 1);
}

// "datgruB": records of 1020 bytes; record r filled with byte r.
std::string WeightRecords(int n)
{
    std::string out;
    for (int r = 1; r <= n; ++r) {
        out += Record(1020, static_cast<char>(r));
    }
    return out;
}

struct WeightCase {
    int records;
    bool ok;
    std::array<int, 3> blocks; // the record each block holds afterwards (0: untouched)
};

class WeightTableReader : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightTableReader, TheLastCompleteTripleRemains)
{
    MemoryFiles files;
    files.set("datgruB", WeightRecords(GetParam().records));
    auto catalogue = MakeCatalogue();
    const ReadStatus status = ReadWeightTables(files, "datgruB", catalogue->WeightTables);
    EXPECT_EQ(status.ok(), GetParam().ok);
    if (!status.ok()) {
        EXPECT_EQ(status.error().kind, ReadErrorKind::InputOutput);
    }
    for (std::size_t b = 0; b < 3; ++b) {
        const auto& block = catalogue->WeightTables.values[b];
        EXPECT_EQ(block[0][0], GetParam().blocks[b]) << "block " << b + 1;
        EXPECT_EQ(block[19][50], GetParam().blocks[b]) << "block " << b + 1 << ", last byte";
    }
}

INSTANTIATE_TEST_SUITE_P(Records, WeightTableReader,
                         ::testing::Values(WeightCase{0, true, {0, 0, 0}}, WeightCase{3, true, {1, 2, 3}},
                                           WeightCase{6, true, {4, 5, 6}},
                                           // the fifth read fails: record 4 has already replaced block 1
                                           WeightCase{4, false, {4, 2, 3}}, WeightCase{2, false, {1, 2, 0}},
                                           WeightCase{9, true, {7, 8, 9}}));

TEST(WeightTables, MembersFollowTheCountByte)
{
    WeightTableSet tables;
    tables.values[1][4] = {};
    tables.values[1][4][0] = 3;
    tables.values[1][4][1] = 7;
    tables.values[1][4][2] = 8;
    tables.values[1][4][3] = 9;
    tables.values[1][4][4] = 10;
    const auto members = tables.members(2, 5);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0], 7);
    EXPECT_EQ(members[2], 9);
    tables.values[0][0][0] = 255;
    EXPECT_EQ(tables.members(1, 1).size(), 50u) << "a count past 50 keeps to the group";
    EXPECT_TRUE(tables.members(0, 1).empty());
    EXPECT_TRUE(tables.members(4, 1).empty());
    EXPECT_TRUE(tables.members(1, 21).empty());
}

TEST(CutoffTableReader, GroupsOfFiveRecordsFillTheFiveBlocks)
{
    std::string bytes;
    for (int r = 1; r <= 10; ++r) {
        bytes += Record(30300, static_cast<char>(r));
    }
    MemoryFiles files;
    files.set("datcarn", bytes);
    auto catalogue = MakeCatalogue();
    ASSERT_TRUE(ReadCutoffTables(files, "datcarn", catalogue->CutoffTables).ok());
    for (std::size_t b = 0; b < 5; ++b) {
        EXPECT_EQ(catalogue->CutoffTables.values[b][0][0], static_cast<int>(b + 6))
            << "a longer file overwrites with later groups";
        EXPECT_EQ(catalogue->CutoffTables.values[b][299][100], static_cast<int>(b + 6));
    }
}

// "puntos3": 281 rows of 636 integers; row x holds matrix A (196), B (220), C (220).
std::string HitRows(const std::function<std::int32_t(int x, int y)>& value)
{
    std::vector<std::int32_t> values;
    values.reserve(281 * 636);
    for (int x = 1; x <= 281; ++x) {
        for (int y = 1; y <= 636; ++y) {
            values.push_back(value(x, y));
        }
    }
    return IntBytes(values);
}

TEST(MapHitTableReader, SplitsEachRowIntoTheThreeMatrices)
{
    MemoryFiles files;
    files.set("puntos3", HitRows([](int x, int y) { return (x * 7 + y) % 256; }));
    auto catalogue = MakeCatalogue();
    ASSERT_TRUE(ReadMapHitTables(files, "puntos3", catalogue->MapHitTables).ok());
    using Map = MapHitTableSet::Map;
    const MapHitTableSet& m = catalogue->MapHitTables;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {1, 196}, {140, 77}, {281, 196}}) {
        EXPECT_EQ(m.at(Map::Communities, x, y), (x * 7 + y) % 256) << x << "," << y;
    }
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {281, 220}, {50, 100}}) {
        EXPECT_EQ(m.at(Map::Districts, x, y), (x * 7 + 196 + y) % 256) << x << "," << y;
        EXPECT_EQ(m.at(Map::Zones, x, y), (x * 7 + 416 + y) % 256) << x << "," << y;
    }
    EXPECT_EQ(m.at(Map::Communities, 0, 1), 0);
    EXPECT_EQ(m.at(Map::Communities, 1, 197), 0) << "matrix A has 196 rows";
    EXPECT_EQ(m.at(Map::Districts, 282, 1), 0);
    EXPECT_EQ(m.at(Map::Zones, 1, 221), 0);
    EXPECT_EQ(m.at(Map::Zones, -1, -1), 0);
}

struct HitValueCase {
    std::int32_t value;
    bool ok;
};

class MapHitValues : public ::testing::TestWithParam<HitValueCase> {};

TEST_P(MapHitValues, RegionValuesMustBeBytes)
{
    MemoryFiles files;
    const std::int32_t bad = GetParam().value;
    files.set("puntos3", HitRows([bad](int x, int y) { return x == 200 && y == 600 ? bad : 1; }));
    auto catalogue = MakeCatalogue();
    const ReadStatus status = ReadMapHitTables(files, "puntos3", catalogue->MapHitTables);
    EXPECT_EQ(status.ok(), GetParam().ok);
    if (!status.ok()) {
        EXPECT_EQ(status.error().kind, ReadErrorKind::Range);
        EXPECT_EQ(status.error().file, "puntos3");
    }
}

INSTANTIATE_TEST_SUITE_P(Values, MapHitValues,
                         ::testing::Values(HitValueCase{0, true}, HitValueCase{255, true}, HitValueCase{256, false},
                                           HitValueCase{-1, false}, HitValueCase{0x7FFFFFFF, false}));

} // namespace
} // namespace senvara
