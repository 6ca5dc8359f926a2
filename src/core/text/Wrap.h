#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace senvara {

// A paragraph wrapped at word boundaries into lines of at most `width`
// characters, so that nothing is lost on paper; a word longer than a whole
// line is split where the line ends. A bulleted paragraph begins with the
// Windows-1252 bullet and its later lines are indented under its text.
std::vector<std::string> WrapParagraph(std::string_view text, bool bullet, std::size_t width = 65);

} // namespace senvara
