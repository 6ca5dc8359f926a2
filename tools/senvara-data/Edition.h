#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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

// One degree's line of a weighting document: the Bachillerato subjects that
// weigh 0,2 and those that weigh 0,1 in the specific part of the PAU.
struct WeightingRow {
    std::string degree; // UTF-8
    std::string branch; // the branch of knowledge, a heading of the document
    std::vector<std::string> high;
    std::vector<std::string> low;
};

// The weighting document of a public university, written as a PDF file by the
// renderer (the compiler itself stays free of any drawing library).
struct WeightingDocument {
    std::string university; // UTF-8
    std::string fileName;   // "pdf/" + the university's name + ".pdf"
    std::vector<WeightingRow> rows;
};

// The file name of a university's weighting document: its name with every
// character that a file name cannot hold on the schools' systems ("/" in
// "Universidad del País Vasco/EHU", or any of \\ : * ? " < > |) written as "-".
std::string DocumentFileName(std::string_view university);

// The compiled files, by the exact name the program reads.
struct Edition {
    std::map<std::string, std::string> files;
    std::vector<WeightingDocument> weightingDocuments;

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
