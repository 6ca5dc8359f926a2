#pragma once

#include <string_view>

namespace senvara {

inline constexpr int FamilyTotal = 26;

// The number of the professional family a key stands for: "1".."9" are 1..9,
// "A".."Q" are 10..26. A key is compared as text with "9": above it the
// letter rule applies, otherwise it is read as a decimal number. 0 when the
// key stands for no family.
int FamilyNumberFromKey(std::string_view key);

// The key of family 1..26, or '\0'.
char FamilyKeyFromNumber(int number);

} // namespace senvara
