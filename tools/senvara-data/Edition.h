#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "Source.h"

namespace senvara::edition {

// A shipped text file: Windows-1252 lines, each ended by CR LF.
class ShippedText {
public:
    void add(std::string_view line);
    void addBlank() { add({}); }
    [[nodiscard]] const std::string& bytes() const { return m_bytes; }
    [[nodiscard]] int lineCount() const { return m_lines; }

private:
    std::string m_bytes;
    int m_lines = 0;
};

// A shipped binary file of little-endian 32-bit integers and bytes.
class ShippedBinary {
public:
    void putInt(std::int32_t value);
    void putByte(std::uint8_t value) { m_bytes += static_cast<char>(value); }
    [[nodiscard]] const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// The compiled files, by the exact name the program reads.
struct Edition {
    std::map<std::string, std::string> files;

    void set(const std::string& name, const ShippedText& text) { files[name] = text.bytes(); }
    void set(const std::string& name, const ShippedBinary& binary) { files[name] = binary.bytes(); }
};

// Writes every file of the edition into the folder (created if needed).
bool WriteEdition(const Edition& edition, const std::filesystem::path& out, Problems& problems);

// The number right-aligned in `width` characters, as the fixed numeric
// columns of the shipped files hold it (" 7" for 7 in two columns).
std::string RightAligned(int value, std::size_t width);

// A text of exactly `width` characters: cut never (the caller checked it
// fits), padded with blanks.
std::string PadRight(std::string_view text, std::size_t width);

} // namespace senvara::edition
