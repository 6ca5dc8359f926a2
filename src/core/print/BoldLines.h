#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace senvara {

// The line numbers (1-based, in the printed buffer) that a report prints in
// bold. The calling screen fills it before printing; the report only reads it.
//
// Screens number the entries either from 0 (BoldLines[0] .. [count - 1]) or
// from 1 (BoldLines[1] .. [count]); a line is bold when it equals any of
// entries 0..BoldLineCount, so both ways work. Clear() before filling, or a
// number an earlier printout left in an entry still counts.
struct BoldLineList {
    static constexpr int capacity = 90;

    std::array<std::int32_t, capacity + 1> BoldLines{};
    int BoldLineCount = 0; // 0 means none

    // False when the count is 0 (none) or outside 0..90.
    [[nodiscard]] bool Contains(int line) const
    {
        if (BoldLineCount <= 0 || BoldLineCount > capacity) {
            return false;
        }
        for (int k = 0; k <= BoldLineCount; ++k) {
            if (BoldLines[static_cast<std::size_t>(k)] == line) {
                return true;
            }
        }
        return false;
    }

    // Appends a line after the last counted entry (entries from 1); false when
    // the list already holds 90.
    bool Add(int line)
    {
        if (BoldLineCount < 0 || BoldLineCount >= capacity) {
            return false;
        }
        ++BoldLineCount;
        BoldLines[static_cast<std::size_t>(BoldLineCount)] = line;
        return true;
    }

    void Clear()
    {
        BoldLines.fill(0);
        BoldLineCount = 0;
    }

    [[nodiscard]] bool InRange() const { return BoldLineCount >= 0 && BoldLineCount <= capacity; }
};

} // namespace senvara
