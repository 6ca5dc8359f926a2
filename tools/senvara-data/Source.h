#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace senvara::edition {

// One thing wrong in a source or an edition: where, and what.
struct Problem {
    std::string file;
    int line = 0; // 0 when the problem is about the whole file
    std::string message;
};

class Problems {
public:
    void add(std::string file, int line, std::string message);
    [[nodiscard]] bool empty() const { return m_all.empty(); }
    [[nodiscard]] std::size_t size() const { return m_all.size(); }
    [[nodiscard]] const std::vector<Problem>& all() const { return m_all; }

    // "file:line: message", or "file: message" for a whole file.
    static std::string Format(const Problem& problem);

private:
    std::vector<Problem> m_all;
};

struct SourceLine {
    int number = 0;
    std::string text; // UTF-8, without its line end
};

// A UTF-8 source file of the edition, split into numbered lines.
struct SourceFile {
    std::string name; // path relative to the source folder, for messages
    std::vector<SourceLine> lines;

    // The lines that are neither blank nor comments (beginning with "#").
    [[nodiscard]] std::vector<SourceLine> content() const;
};

// Reads a source file; nullopt when it does not exist. A file that is not
// valid UTF-8 or holds CR line ends is reported.
std::optional<SourceFile> ReadSourceFile(const std::filesystem::path& root, const std::string& relative,
                                         Problems& problems);

// A "key: value" line of a block source.
struct KeyLine {
    int number = 0;
    std::string key;
    std::string value;
};

// The content lines of a block source as keys and values; a line without
// "key:" is reported.
std::vector<KeyLine> ParseKeyLines(const SourceFile& file, Problems& problems);

// The fields of a tab-separated line.
std::vector<std::string> SplitTabs(std::string_view line);

// Splits "a; b;c" into trimmed, non-empty parts.
std::vector<std::string> SplitList(std::string_view text, char separator);

std::string Trim(std::string_view text);

// The Windows-1252 form of a UTF-8 field that must fit `maxLength` characters;
// nullopt (and a problem naming the file and line) when it does not fit or
// holds a character that Windows-1252 cannot represent.
std::optional<std::string> ToField(Problems& problems, const std::string& file, int line, std::string_view utf8,
                                   std::size_t maxLength, std::string_view what);

// A whole number within [low, high]; nullopt and a problem otherwise.
std::optional<int> ToNumber(Problems& problems, const std::string& file, int line, std::string_view text, int low,
                            int high, std::string_view what);

// Number of characters a UTF-8 text has (for messages).
std::size_t Utf8Length(std::string_view utf8);

} // namespace senvara::edition
