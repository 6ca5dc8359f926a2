#include "core/data/Families.h"

#include "core/text/Text.h"

namespace senvara {

int FamilyNumberFromKey(std::string_view key)
{
    if (key.empty()) {
        return 0;
    }
    if (key > std::string_view("9")) {
        const char c = key.front();
        const int number = c - 'A' + 10;
        return key.size() == 1 && number >= 10 && number <= FamilyTotal ? number : 0;
    }
    const auto value = ParseNumericField(key);
    return value && *value >= 1 && *value <= 9 ? *value : 0;
}

char FamilyKeyFromNumber(int number)
{
    if (number >= 1 && number <= 9) {
        return static_cast<char>('0' + number);
    }
    if (number >= 10 && number <= FamilyTotal) {
        return static_cast<char>('A' + number - 10);
    }
    return '\0';
}

} // namespace senvara
