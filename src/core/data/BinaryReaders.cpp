#include "core/data/BinaryReaders.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>

#include "core/data/TextReaders.h"

namespace senvara {
namespace {

std::int32_t littleEndianInt(const char* p)
{
    const auto b = [p](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
    return static_cast<std::int32_t>(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
}

void decodeInts(std::string_view bytes, std::int32_t* out, std::size_t count)
{
    if constexpr (std::endian::native == std::endian::little) {
        // The file's byte order is the machine's: the records are the values.
        std::memcpy(out, bytes.data(), count * 4);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = littleEndianInt(bytes.data() + i * 4);
        }
    }
}

// Walks a file as consecutive records of a fixed size.
class RecordCursor {
public:
    RecordCursor(std::string_view name, std::string_view bytes, std::size_t recordSize)
        : m_name(name), m_bytes(bytes), m_recordSize(recordSize)
    {
    }

    [[nodiscard]] bool atEnd() const { return m_pos >= m_bytes.size(); }

    // The next whole record, or the input/output error of a short read.
    ReadStatus next(std::string_view& record)
    {
        if (m_bytes.size() - std::min(m_pos, m_bytes.size()) < m_recordSize) {
            return ShortFileError(m_name, m_pos + m_recordSize, m_bytes.size());
        }
        record = m_bytes.substr(m_pos, m_recordSize);
        m_pos += m_recordSize;
        return {};
    }

private:
    std::string_view m_name;
    std::string_view m_bytes;
    std::size_t m_recordSize;
    std::size_t m_pos = 0;
};

template <std::size_t Records, std::size_t Fields>
ReadStatus readIntegerRecords(const FileSource& files, std::string_view name, IntegerRecords<Records, Fields>& table)
{
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    RecordCursor cursor(name, file.bytes(), Records * Fields * 4);
    std::string_view record;
    if (ReadStatus status = cursor.next(record); !status.ok()) {
        return status;
    }
    for (std::size_t r = 0; r < Records; ++r) {
        decodeInts(record.substr(r * Fields * 4), table.values[r].data(), Fields);
    }
    return {};
}

// Reads groups of `Blocks` records into the blocks in order until the end of
// the file; a short record ends the reading with an input/output error.
template <class Block, std::size_t Blocks, class Fill>
ReadStatus readRecordGroups(const FileSource& files, std::string_view name, std::size_t recordSize,
                            std::array<Block, Blocks>& blocks, Fill fill)
{
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    RecordCursor cursor(name, file.bytes(), recordSize);
    while (!cursor.atEnd()) {
        for (Block& block : blocks) {
            std::string_view record;
            if (ReadStatus status = cursor.next(record); !status.ok()) {
                return status;
            }
            fill(block, record);
        }
    }
    return {};
}

template <class Block> void copyBytes(Block& block, std::string_view record)
{
    static_assert(std::is_trivially_copyable_v<Block>);
    std::memcpy(&block, record.data(), sizeof(Block));
}

} // namespace

ReadStatus ReadTitlesByCentre(const FileSource& files, std::string_view name, std::array<TitlesByCentre, 4>& blocks)
{
    constexpr std::size_t values = TitlesByCentre::centres * TitlesByCentre::slots;
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    RecordCursor cursor(name, file.bytes(), values * 4);
    for (TitlesByCentre& block : blocks) {
        std::string_view record;
        if (ReadStatus status = cursor.next(record); !status.ok()) {
            return status;
        }
        decodeInts(record, block.values.data(), values);
    }
    return {};
}

ReadStatus ReadDegreeRecords(const FileSource& files, std::string_view name, DegreeRecordTable& table)
{
    return readIntegerRecords(files, name, table);
}

ReadStatus ReadFpGsData(const FileSource& files, std::string_view name, FpGsDataTable& table)
{
    return readIntegerRecords(files, name, table);
}

ReadStatus ReadFpGmData(const FileSource& files, std::string_view name, FpGmDataTable& table)
{
    return readIntegerRecords(files, name, table);
}

ReadStatus ReadWeightTables(const FileSource& files, std::string_view name, WeightTableSet& tables)
{
    using Block = std::array<WeightTableSet::Group, WeightTableSet::groups>;
    static_assert(sizeof(Block) == 1020);
    return readRecordGroups(files, name, sizeof(Block), tables.values, copyBytes<Block>);
}

ReadStatus ReadCutoffTables(const FileSource& files, std::string_view name, CutoffTableSet& tables)
{
    using Block = std::array<CutoffTableSet::Record, CutoffTableSet::records>;
    static_assert(sizeof(Block) == 30300);
    return readRecordGroups(files, name, sizeof(Block), tables.values, copyBytes<Block>);
}

ReadStatus ReadMapHitTables(const FileSource& files, std::string_view name, MapHitTableSet& tables)
{
    constexpr std::size_t rowValues = 636;
    constexpr std::size_t columns = MapHitTableSet::columns;
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    RecordCursor cursor(name, file.bytes(), columns * rowValues * 4);
    std::string_view record;
    if (ReadStatus status = cursor.next(record); !status.ok()) {
        return status;
    }
    constexpr std::size_t a = MapHitTableSet::communityRows;
    constexpr std::size_t b = MapHitTableSet::regionalRows;
    // Each row holds matrix A's column, then matrix B's, then matrix C's; the
    // first value out of range ends the reading where it stands. A column is
    // converted whole first (a loop the compiler can vectorise) and walked
    // value by value only when it holds a value out of range.
    auto copyColumn = [](const char* values, std::size_t rows, std::uint8_t* column) -> std::optional<std::int32_t> {
        std::array<std::uint8_t, MapHitTableSet::regionalRows> converted{};
        std::uint32_t outOfRange = 0;
        for (std::size_t y = 0; y < rows; ++y) {
            const auto value = static_cast<std::uint32_t>(littleEndianInt(values + y * 4));
            outOfRange |= value >> 8;
            converted[y] = static_cast<std::uint8_t>(value);
        }
        if (outOfRange == 0) {
            std::memcpy(column, converted.data(), rows);
            return std::nullopt;
        }
        for (std::size_t y = 0; y < rows; ++y) {
            const std::int32_t value = littleEndianInt(values + y * 4);
            if (value < 0 || value > 255) {
                return value;
            }
            column[y] = static_cast<std::uint8_t>(value);
        }
        return std::nullopt;
    };
    for (std::size_t x = 0; x < columns; ++x) {
        const char* row = record.data() + x * rowValues * 4;
        auto bad = copyColumn(row, a, tables.communities.data() + x * a);
        if (!bad) {
            bad = copyColumn(row + a * 4, b, tables.districts.data() + x * b);
        }
        if (!bad) {
            bad = copyColumn(row + (a + b) * 4, b, tables.zones.data() + x * b);
        }
        if (bad) {
            return OutOfRangeError(name, x + 1, "el valor " + std::to_string(*bad) + " no es una regi\xF3n (0..255)");
        }
    }
    return {};
}

} // namespace senvara
