#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/ShortText.h"

namespace senvara {

// The text without its trailing space characters (tabs and other blanks stay).
std::string_view TrimRight(std::string_view text);

// True when the text is empty or holds only spaces.
bool IsBlank(std::string_view text);

// n - 1 copies of ch: empty for n <= 1, never more than 80 characters.
std::string Padding(int n, char ch);

// Characters `first`..`last` (1-based, inclusive) of a text; the part that lies
// past the end of the text is simply missing, as when a short line is read.
std::string_view Columns(std::string_view text, std::size_t first, std::size_t last);

// Characters from `first` (1-based) to the end.
std::string_view ColumnsFrom(std::string_view text, std::size_t first);

// A numeric field of a data file: a decimal integer with optional leading
// blanks and an optional sign. An empty field, a trailing blank, any other
// character or a value outside the 32-bit range is a conversion error (nullopt).
std::optional<std::int32_t> ParseNumericField(std::string_view field);

// The line padded with width - 1 blanks and cut to `width` characters, which is
// how the list readers give every line of a file its fixed width.
std::string PadToWidth(std::string_view line, int width);

// Assigns PadToWidth(line, width), cut to the text's capacity, without building
// an intermediate string: the list readers do this for every line they read.
template <std::size_t N> void AssignPadded(ShortText<N>& text, std::string_view line, int width)
{
    if (width <= 0) {
        text.clear();
        return;
    }
    const auto w = static_cast<std::size_t>(width);
    const std::size_t taken = std::min(line.size(), w);
    std::size_t total = taken;
    if (taken < w) {
        total = std::min(w, taken + std::min<std::size_t>(w - 1, 80));
    }
    text.assignPadded(line.substr(0, taken), total, ' ');
}

} // namespace senvara
