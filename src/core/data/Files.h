#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace senvara {

// What opening a data file gave: its bytes, or why there are none.
struct FileContent {
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Missing;
    std::string bytes;
    std::string reason; // for Unreadable: what went wrong, in Windows-1252
};

// Where the readers take their files from. Names are passed as the program
// writes them: relative, with "\" between a language folder and the file name
// ("galego\textos"). Lookups ignore letter case, as the data files' names were
// always case-insensitive ("itinerar" and "ITINERAR" are one file).
class FileSource {
public:
    virtual ~FileSource() = default;
    [[nodiscard]] virtual FileContent read(std::string_view name) const = 0;
};

// The files of a folder on disk (the program folder) and its sub-folders.
// A name never leaves the folder: absolute names and ".." parts are refused.
class DataFolder final : public FileSource {
public:
    // Files larger than this are refused as unreadable: no data file comes
    // anywhere near it, and a stray huge file must not exhaust memory.
    static constexpr std::size_t largestFile = 16u * 1024u * 1024u;

    explicit DataFolder(std::filesystem::path root);

    [[nodiscard]] FileContent read(std::string_view name) const override;

    // The path a name resolves to, or nullopt when no such file exists.
    [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view name) const;

    [[nodiscard]] const std::filesystem::path& root() const { return m_root; }

private:
    // Entries of one folder by lower-cased name; an exact-case match wins.
    using Listing = std::multimap<std::string, std::string>;
    const Listing& listing(const std::filesystem::path& folder) const;

    std::filesystem::path m_root;
    mutable std::map<std::filesystem::path, Listing> m_listings;
};

// Files held in memory, for tests, fuzzing and benchmarks.
class MemoryFiles final : public FileSource {
public:
    void set(std::string_view name, std::string bytes);
    void setUnreadable(std::string_view name, std::string reason);
    void remove(std::string_view name);
    [[nodiscard]] FileContent read(std::string_view name) const override;

private:
    std::map<std::string, FileContent> m_files; // by lower-cased name with "/" for "\"
};

// Splits file bytes into lines. CR LF, LF and a lone CR each end a line; a last
// line without a line end still counts; an empty file has no lines. Every other
// byte, NUL and 0x80-0xFF included, belongs to the line.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}

    [[nodiscard]] bool atEnd() const { return m_pos >= m_bytes.size(); }

    // The next line, or an empty view past the end (as reading past the end of
    // a text file gives an empty line).
    std::string_view next();

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

// ASCII lower case, for comparing file names.
std::string LowerAscii(std::string_view text);

} // namespace senvara
