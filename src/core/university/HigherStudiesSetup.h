#pragma once

#include <string_view>

namespace senvara {

// The point size of the school's name on the higher-studies screen by its
// length: long names are written smaller so that they fit; an empty name
// keeps the designed size (0 here).
int CentreLabelFontSize(std::string_view centreName);

} // namespace senvara
