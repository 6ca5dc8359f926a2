#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace senvara {

// An error that ends the operation that met it: the rest of the screen's
// loading step is skipped (the tables keep what was stored before it).
enum class ReadErrorKind {
    InputOutput, // missing or unreadable file for the readers that do not report, short binary file
    Range,       // more lines, groups or entries than a table holds; a value out of its range
    Conversion,  // a field that must be a number is not
};

struct ReadError {
    ReadErrorKind kind = ReadErrorKind::InputOutput;
    std::string file;    // the name as passed to the reader
    std::string message; // Windows-1252, for the message box
};

// A message shown while reading that does not end the operation.
enum class NoticeKind {
    MissingFile,         // "Faltan ficheros (name). Vuelva a instalar el programa"; sets StartupFailed
    BadDistrictKey,      // "mal N": reading of the district file stops
    BadDoubleDegreeCode, // "ERROR en fichero de dobles": that degree stays unset
};

struct Notice {
    NoticeKind kind = NoticeKind::MissingFile;
    std::string file;
    std::string text; // Windows-1252, exactly as shown
};

// What the readers of one loading step have shown, and whether a missing file
// has marked the start as failed.
struct ReadLog {
    std::vector<Notice> notices;
    bool startupFailed = false;

    void add(NoticeKind kind, std::string_view file, std::string text)
    {
        notices.push_back({kind, std::string(file), std::move(text)});
        if (kind == NoticeKind::MissingFile) {
            startupFailed = true;
        }
    }
};

// The result of a reader: success, or the error that ended it.
class [[nodiscard]] ReadStatus {
public:
    ReadStatus() = default;
    ReadStatus(ReadError error) : m_failed(true), m_error(std::move(error)) {} // NOLINT: implicit by design

    [[nodiscard]] bool ok() const { return !m_failed; }
    [[nodiscard]] const ReadError& error() const { return m_error; }

private:
    bool m_failed = false;
    ReadError m_error;
};

// The messages of the program that belong to reading files.
std::string MissingFileMessage(std::string_view name);
ReadError InputOutputError(std::string_view name, std::string_view detail);
ReadError ShortFileError(std::string_view name, std::size_t needed, std::size_t present);
ReadError TooManyLinesError(std::string_view name, std::size_t limit);
ReadError OutOfRangeError(std::string_view name, std::size_t line, std::string_view what);
ReadError ConversionError(std::string_view name, std::size_t line, std::string_view field);

} // namespace senvara
