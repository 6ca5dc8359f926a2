#include "core/text/Text.h"

#include <algorithm>
#include <limits>

namespace senvara {

std::string_view TrimRight(std::string_view text)
{
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string Padding(int n, char ch)
{
    constexpr int longest = 80;
    if (n <= 1) {
        return {};
    }
    return std::string(static_cast<std::size_t>(std::min(n - 1, longest)), ch);
}

std::string_view Columns(std::string_view text, std::size_t first, std::size_t last)
{
    if (first < 1 || last < first || first > text.size()) {
        return {};
    }
    return text.substr(first - 1, last - first + 1);
}

std::string_view ColumnsFrom(std::string_view text, std::size_t first)
{
    if (first < 1 || first > text.size()) {
        return {};
    }
    return text.substr(first - 1);
}

std::optional<std::int32_t> ParseNumericField(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    if (i == field.size()) {
        return std::nullopt;
    }
    // Accumulate as a negative number so that the most negative value fits.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 - (c - '0');
        if (value < lowest) {
            return std::nullopt;
        }
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

std::string PadToWidth(std::string_view line, int width)
{
    if (width <= 0) {
        return {};
    }
    const auto w = static_cast<std::size_t>(width);
    std::string result(line.substr(0, w));
    // The line followed by Padding(width, ' ') and cut to the width: a non-empty
    // line ends exactly at the width and an empty one one blank short of it.
    if (result.size() < w) {
        result += Padding(width, ' ');
        result.resize(std::min(result.size(), w));
    }
    return result;
}

} // namespace senvara
