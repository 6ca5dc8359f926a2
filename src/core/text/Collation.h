#pragma once

#include <string>
#include <string_view>

namespace senvara {

// Spanish alphabetical order of Windows-1252 texts, as a dictionary orders
// them: case and accents do not count ("Álgebra" sorts with "algebra"), "ñ"
// is a letter of its own after "n", "ç" goes with "c" and "ü" with "u";
// blanks come before punctuation, punctuation before digits and digits
// before letters.
std::string SpanishCollationKey(std::string_view text);

// True when `a` comes before `b` in that order (equal texts are not less).
bool SpanishLess(std::string_view a, std::string_view b);

} // namespace senvara
