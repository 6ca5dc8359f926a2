#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace senvara {

// A single-byte (Windows-1252) text that never holds more than N characters.
// Assigning a longer value keeps its first N characters, as every table of the
// data files expects. Storage is inline so that a table of them is one block.
template <std::size_t N> class ShortText {
    static_assert(N > 0 && N <= 255, "short texts hold at most 255 characters");

public:
    static constexpr std::size_t capacity = N;

    ShortText() = default;
    ShortText(std::string_view value) { assign(value); } // NOLINT: implicit by design
    ShortText(const char* value) { assign(std::string_view(value)); }
    ShortText(const std::string& value) { assign(std::string_view(value)); }

    ShortText& operator=(std::string_view value)
    {
        assign(value);
        return *this;
    }
    ShortText& operator=(const char* value)
    {
        assign(std::string_view(value));
        return *this;
    }
    ShortText& operator=(const std::string& value)
    {
        assign(std::string_view(value));
        return *this;
    }

    void assign(std::string_view value)
    {
        m_length = static_cast<std::uint8_t>(std::min(value.size(), N));
        std::copy_n(value.data(), m_length, m_chars.data());
    }

    // The value followed by copies of `fill` up to `length` characters, all cut
    // to N: how the list readers pad a line, without an intermediate string.
    void assignPadded(std::string_view value, std::size_t length, char fill)
    {
        const std::size_t total = std::min(length, N);
        const std::size_t copied = std::min(value.size(), total);
        std::copy_n(value.data(), copied, m_chars.data());
        std::fill(m_chars.data() + copied, m_chars.data() + total, fill);
        m_length = static_cast<std::uint8_t>(total);
    }

    void clear() { m_length = 0; }

    [[nodiscard]] std::size_t size() const { return m_length; }
    [[nodiscard]] bool empty() const { return m_length == 0; }
    [[nodiscard]] const char* data() const { return m_chars.data(); }
    [[nodiscard]] std::string_view view() const { return {m_chars.data(), m_length}; }
    [[nodiscard]] std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); } // NOLINT: implicit by design

    // Character at a 0-based position; a position past the end reads as a blank,
    // so column lookups on short lines never leave the text.
    [[nodiscard]] char at(std::size_t position) const { return position < m_length ? m_chars[position] : ' '; }

    // Replaces the character at a 0-based position that the text already holds.
    void set(std::size_t position, char c)
    {
        if (position < m_length) {
            m_chars[position] = c;
        }
    }

    friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }
    friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }

private:
    std::array<char, N> m_chars{};
    std::uint8_t m_length = 0;
};

} // namespace senvara
