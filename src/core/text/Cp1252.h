#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace senvara {

// Exact conversions between the single-byte Windows-1252 code page of the data
// files and UTF-8. All 256 byte values round-trip: the five byte values that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// C1 control characters of the same number.
std::string Cp1252ToUtf8(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text, or nullopt when the text is not valid
// UTF-8 or holds a character that Windows-1252 cannot represent. When given,
// `badOffset` receives the byte offset of the first offending character.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8, std::size_t* badOffset = nullptr);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// truncated sequences).
bool IsValidUtf8(std::string_view bytes);

// The Unicode code point that a Windows-1252 byte stands for.
char32_t Cp1252CodePoint(unsigned char byte);

} // namespace senvara
