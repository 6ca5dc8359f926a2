#include "core/text/Collation.h"

#include <array>
#include <cstdint>

namespace senvara {

namespace {

constexpr std::uint8_t kBlank = 1;
constexpr std::uint8_t kPunctuation = 2;
constexpr std::uint8_t kFirstDigit = 10;
constexpr std::uint8_t kFirstLetter = 40;

// The base letter of a Windows-1252 letter, or 0 for any other byte; 'ñ'
// answers '~' so that the caller can place it after 'n'.
char baseLetter(unsigned char c)
{
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(c);
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c - 'A' + 'a');
    }
    switch (c) {
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xE4:
    case 0xE5:
    case 0xC0:
    case 0xC1:
    case 0xC2:
    case 0xC3:
    case 0xC4:
    case 0xC5:
        return 'a';
    case 0xE7:
    case 0xC7:
        return 'c';
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB:
    case 0xC8:
    case 0xC9:
    case 0xCA:
    case 0xCB:
        return 'e';
    case 0xEC:
    case 0xED:
    case 0xEE:
    case 0xEF:
    case 0xCC:
    case 0xCD:
    case 0xCE:
    case 0xCF:
        return 'i';
    case 0xF1:
    case 0xD1:
        return '~';
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0xF6:
    case 0xD2:
    case 0xD3:
    case 0xD4:
    case 0xD5:
    case 0xD6:
        return 'o';
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC:
    case 0xD9:
    case 0xDA:
    case 0xDB:
    case 0xDC:
        return 'u';
    case 0xFD:
    case 0xFF:
    case 0xDD:
    case 0x9F:
        return 'y';
    default:
        return 0;
    }
}

std::uint8_t weight(unsigned char c)
{
    if (c == ' ') {
        return kBlank;
    }
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(kFirstDigit + (c - '0'));
    }
    const char letter = baseLetter(c);
    if (letter == 0) {
        return kPunctuation;
    }
    if (letter == '~') {
        return static_cast<std::uint8_t>(kFirstLetter + ('n' - 'a') + 1); // ñ right after n
    }
    const int index = letter - 'a';
    return static_cast<std::uint8_t>(kFirstLetter + index + (letter > 'n' ? 2 : 0));
}

} // namespace

std::string SpanishCollationKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (const char ch : text) {
        key.push_back(static_cast<char>(weight(static_cast<unsigned char>(ch))));
    }
    return key;
}

bool SpanishLess(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t wa = weight(static_cast<unsigned char>(a[i]));
        const std::uint8_t wb = weight(static_cast<unsigned char>(b[i]));
        if (wa != wb) {
            return wa < wb;
        }
    }
    return a.size() < b.size();
}

} // namespace senvara
