#pragma once

// Shared pieces of the fuzz targets: splitting the input into a parameter byte
// and the file bytes, shaping binary files to their record sizes, and a sink
// that keeps the compiler from dropping what the readers produced.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/data/ReadStatus.h"
#include "core/data/Tables.h"

namespace senvara::fuzz {

inline volatile std::int64_t sink = 0;

inline void Consume(std::int64_t value)
{
    sink = sink + value;
}

inline void Consume(std::string_view text)
{
    std::int64_t sum = static_cast<std::int64_t>(text.size());
    for (const char c : text) {
        sum += static_cast<unsigned char>(c);
    }
    Consume(sum);
}

inline void Consume(const ReadStatus& status)
{
    Consume(status.ok() ? 1 : static_cast<std::int64_t>(status.error().kind) + 2);
    if (!status.ok()) {
        Consume(status.error().message);
    }
}

inline void Consume(const ReadLog& log)
{
    Consume(log.startupFailed ? 1 : 0);
    for (const Notice& notice : log.notices) {
        Consume(static_cast<std::int64_t>(notice.kind));
        Consume(notice.text);
    }
}

// Entry 0 and every counted entry of a numbered list, read through the
// checked accessors so that a count beyond the capacity would be caught.
template <std::size_t Width, std::size_t Capacity> void ConsumeList(const NumberedList<Width, Capacity>& list)
{
    Consume(list.count);
    Consume(list[0].view());
    for (const auto& entry : list.lines()) {
        Consume(entry.view());
    }
    const int last = std::min(list.count, static_cast<int>(Capacity));
    for (int i = 1; i <= last; ++i) {
        Consume(list[static_cast<std::size_t>(i)].size());
    }
}

inline void ConsumeSubjects(const SubjectTable& table)
{
    Consume(table.groupCount);
    for (int g = 0; g <= table.groupCount + 1; ++g) {
        for (std::size_t s = 0; s <= table.slots() + 1; ++s) {
            Consume(table.at(static_cast<std::size_t>(g), s).view());
        }
    }
}

// The fuzz input: an optional leading parameter byte, then the file's bytes.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_bytes(reinterpret_cast<const char*>(data), size) {}

    [[nodiscard]] std::string_view all() const { return m_bytes; }

    // The first byte (0 for an empty input) and the bytes after it.
    [[nodiscard]] std::uint8_t parameter() const
    {
        return m_bytes.empty() ? 0 : static_cast<std::uint8_t>(m_bytes.front());
    }
    [[nodiscard]] std::string_view rest() const { return m_bytes.empty() ? m_bytes : m_bytes.substr(1); }

private:
    std::string_view m_bytes;
};

// The catalogue is several megabytes: the targets that need one share it, as
// the readers they drive only write the tables they fill.
inline Catalogue& SharedCatalogue()
{
    static const std::unique_ptr<Catalogue> shared = MakeCatalogue();
    return *shared;
}

// One file in memory under the given name.
inline MemoryFiles OneFile(std::string_view name, std::string_view bytes)
{
    MemoryFiles files;
    files.set(name, std::string(bytes));
    return files;
}

// Builds a binary file from a small fuzz input so that the readers are also
// driven past their size checks. The low three bits of `shape` choose how:
//   0: the bytes as they are;
//   1: the bytes repeated to exactly `copies` whole files;
//   2: as 1, plus a partial record (a file a little too long);
//   3: as 1, minus a few bytes (a short file);
//   4: each byte widened to a little-endian 32-bit integer, repeated to
//      exactly `copies` whole files (keeps integer values within 0..255).
// The next two bits give `copies` (1..4).
inline std::string ShapeBinary(std::uint8_t shape, std::string_view bytes, std::size_t wholeSize)
{
    const unsigned mode = shape & 7u;
    const std::size_t copies = 1 + ((shape >> 3) & 3u);
    if (mode == 0 || mode > 4) {
        return std::string(bytes);
    }
    std::string pattern;
    if (mode == 4) {
        for (const char c : bytes) {
            pattern += c;
            pattern.append(3, '\0');
        }
    } else {
        pattern = std::string(bytes);
    }
    if (pattern.empty()) {
        pattern.assign(4, '\0');
    }
    std::size_t size = wholeSize * copies;
    if (mode == 2) {
        size += 1 + bytes.size() % wholeSize;
    } else if (mode == 3) {
        size -= std::min(size, 1 + bytes.size() % 64);
    }
    // Repeat by doubling: files of several hundred kilobytes are built from
    // patterns of a few bytes on every run.
    std::string out = pattern;
    out.reserve(size);
    while (out.size() < size) {
        out.append(out, 0, std::min(out.size(), size - out.size()));
    }
    out.resize(size);
    return out;
}

} // namespace senvara::fuzz
