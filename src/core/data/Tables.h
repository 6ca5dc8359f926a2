#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/text/ShortText.h"

namespace senvara {

// A numbered list of short texts: entries 1..count hold lines 1..count of a
// file, entry 0 the file name or a heading. Entries past the count keep
// whatever an earlier read left there.
template <std::size_t Width, std::size_t Capacity> struct NumberedList {
    using Entry = ShortText<Width>;
    static constexpr std::size_t width = Width;
    static constexpr std::size_t capacity = Capacity;

    std::array<Entry, Capacity + 1> entries{};
    int count = 0;

    Entry& operator[](std::size_t index) { return entries.at(index); }
    const Entry& operator[](std::size_t index) const { return entries.at(index); }

    // Entries 1..count.
    [[nodiscard]] std::span<const Entry> lines() const
    {
        const auto n = static_cast<std::size_t>(count < 0 ? 0 : count);
        return std::span<const Entry>(entries).subspan(1, n < Capacity ? n : Capacity);
    }
};

using TextList = NumberedList<60, 1100>;
using WideTextList = NumberedList<75, 1100>;
using ListLineBuffer = NumberedList<65, 1500>;
using CertificateTextList = NumberedList<90, 250>;

// Line numbers of the family headers of a catalogue: element k (from 1) is the
// 1-based file line of the k-th header. One spare element holds the line after
// the last title, which marks where the last family ends.
using FamilyLineNumbers = std::array<std::int32_t, TextList::capacity + 2>;

// The subjects or modules of the studies of one catalogue: group g (from 1)
// belongs to line g of the catalogue; slot s (from 1) is its s-th subject.
class SubjectTable {
public:
    using Entry = ShortText<60>;

    SubjectTable(std::size_t groups, std::size_t slots)
        : m_groups(groups), m_slots(slots), m_entries((groups + 1) * (slots + 1))
    {
    }

    [[nodiscard]] std::size_t groups() const { return m_groups; }
    [[nodiscard]] std::size_t slots() const { return m_slots; }

    // Empty text for a group or slot outside the table.
    [[nodiscard]] const Entry& at(std::size_t group, std::size_t slot) const
    {
        static const Entry none;
        if (group > m_groups || slot > m_slots) {
            return none;
        }
        return m_entries[group * (m_slots + 1) + slot];
    }
    Entry& at(std::size_t group, std::size_t slot) { return m_entries.at(group * (m_slots + 1) + slot); }

    int groupCount = 0; // groups opened by the last read

private:
    std::size_t m_groups;
    std::size_t m_slots;
    std::vector<Entry> m_entries;
};

// Which titles each centre of one centre list teaches: for centre c (1..1100)
// a count n and up to 25 title numbers, 26 integers as in the binary record.
struct TitlesByCentre {
    static constexpr std::size_t centres = 1100;
    static constexpr std::size_t slots = 26;
    static constexpr std::size_t maxTitles = slots - 1;

    std::array<std::int32_t, centres * slots> values{};

    // The titles of centre c that count: the first n, n kept within 0..25.
    [[nodiscard]] std::span<const std::int32_t> titles(std::size_t centre) const
    {
        if (centre < 1 || centre > centres) {
            return {};
        }
        const std::size_t base = (centre - 1) * slots;
        const std::int32_t n = values[base];
        const auto used = static_cast<std::size_t>(n < 0 ? 0 : (n > 25 ? 25 : n));
        return std::span<const std::int32_t>(values).subspan(base + 1, used);
    }

    [[nodiscard]] bool teaches(std::size_t centre, std::int32_t title) const
    {
        for (const std::int32_t t : titles(centre)) {
            if (t == title) {
                return true;
            }
        }
        return false;
    }
};

// Fixed-size records of 32-bit integers; record r (from 1) belongs to line r
// of the matching catalogue.
template <std::size_t Records, std::size_t Fields> struct IntegerRecords {
    static constexpr std::size_t records = Records;
    static constexpr std::size_t fields = Fields;

    std::array<std::array<std::int32_t, Fields>, Records> values{};

    // Field f (from 0) of record r (from 1); 0 outside the table.
    [[nodiscard]] std::int32_t field(std::size_t record, std::size_t f) const
    {
        if (record < 1 || record > Records || f >= Fields) {
            return 0;
        }
        return values[record - 1][f];
    }
};

using DegreeRecordTable = IntegerRecords<300, 14>;
using FpGsDataTable = IntegerRecords<200, 25>;
using FpGmDataTable = IntegerRecords<200, 5>;

// "datcarn": five blocks of 300 records of 101 bytes, one record per degree.
struct CutoffTableSet {
    static constexpr std::size_t blocks = 5;
    static constexpr std::size_t records = 300;
    static constexpr std::size_t recordSize = 101;
    using Record = std::array<std::uint8_t, recordSize>;

    std::array<std::array<Record, records>, blocks> values{};
};

// "datgruB": three blocks of 20 groups of 51 bytes (a count, then up to 50
// statement or question numbers).
struct WeightTableSet {
    static constexpr std::size_t blocks = 3;
    static constexpr std::size_t groups = 20;
    static constexpr std::size_t groupSize = 51;
    using Group = std::array<std::uint8_t, groupSize>;

    std::array<std::array<Group, groups>, blocks> values{};

    // The statement numbers of group g (1..20) of block b (1..3).
    [[nodiscard]] std::span<const std::uint8_t> members(std::size_t block, std::size_t group) const
    {
        if (block < 1 || block > blocks || group < 1 || group > groups) {
            return {};
        }
        const Group& g = values[block - 1][group - 1];
        const std::size_t n = g[0] < groupSize - 1 ? g[0] : groupSize - 1;
        return std::span<const std::uint8_t>(g).subspan(1, n);
    }
};

// The region under each pixel of the three maps.
struct MapHitTableSet {
    enum class Map { Communities, Districts, Zones };
    static constexpr std::size_t columns = 281;
    static constexpr std::size_t communityRows = 196;
    static constexpr std::size_t regionalRows = 220;

    std::array<std::uint8_t, columns * communityRows> communities{}; // matrix A
    std::array<std::uint8_t, columns * regionalRows> districts{};    // matrix B
    std::array<std::uint8_t, columns * regionalRows> zones{};        // matrix C

    // Region at map column x (1..281), row y (1..196 or 1..220); 0 outside.
    [[nodiscard]] std::uint8_t at(Map map, int x, int y) const
    {
        const std::size_t rows = map == Map::Communities ? communityRows : regionalRows;
        if (x < 1 || y < 1 || static_cast<std::size_t>(x) > columns || static_cast<std::size_t>(y) > rows) {
            return 0;
        }
        const std::size_t index = static_cast<std::size_t>(x - 1) * rows + static_cast<std::size_t>(y - 1);
        switch (map) {
        case Map::Communities:
            return communities[index];
        case Map::Districts:
            return districts[index];
        case Map::Zones:
            return zones[index];
        }
        return 0;
    }
};

// One double degree of a group of "dobles".
struct DoubleDegreeMember {
    std::int32_t firstDegree = 0;  // index into DegreeNames, 0 when unknown
    std::int32_t secondDegree = 0; // index into DegreeNames, 0 when unknown
    ShortText<4> code;
    bool mark = false;
};

struct DoubleDegreeTable {
    static constexpr std::size_t maxGroups = 200;
    static constexpr std::size_t maxMembers = 25;

    NumberedList<40, maxGroups> groupNames;               // entry 0: the file name
    std::array<std::int32_t, maxGroups + 1> groupCodes{}; // group g's code at g
    std::array<int, maxGroups + 1> memberCounts{};        // group 0 gathers members before any group
    std::array<std::array<DoubleDegreeMember, maxMembers + 1>, maxGroups + 1> members{};
    int count = 0;
};

// "comarcas": districts 1..41 keyed by the number in the file, then the areas
// of Barcelona from entry 42 on.
struct DistrictTable {
    static constexpr std::size_t capacity = 60;
    static constexpr std::size_t keyedLines = 41;

    std::array<ShortText<30>, capacity + 1> names{};
    std::array<ShortText<2>, capacity + 1> codes{};
    std::array<std::int32_t, keyedLines + 1> keys{}; // keys[n]: the number on line n
    int count = 0;
};

// "comarcasm": entries with a parent zone 1..28; each zone gathers up to three.
struct GroupedDistrictTable {
    static constexpr std::size_t capacity = 100;
    static constexpr std::size_t zones = 28;
    static constexpr std::size_t perZone = 3;

    std::array<ShortText<25>, capacity + 1> names{};
    std::array<ShortText<2>, capacity + 1> codes{};
    std::array<std::int32_t, capacity + 1> parents{};
    std::array<std::array<int, perZone + 1>, zones + 1> members{}; // members[z][0]: how many
    int count = 0;
};

} // namespace senvara
