#include "Source.h"

#include <fstream>
#include <sstream>

#include "core/text/Cp1252.h"
#include "core/text/Text.h"

namespace senvara::edition {

void Problems::add(std::string file, int line, std::string message)
{
    m_all.push_back({std::move(file), line, std::move(message)});
}

std::string Problems::Format(const Problem& problem)
{
    std::string out = problem.file;
    if (problem.line > 0) {
        out += ":" + std::to_string(problem.line);
    }
    return out + ": " + problem.message;
}

std::vector<SourceLine> SourceFile::content() const
{
    std::vector<SourceLine> out;
    for (const SourceLine& line : lines) {
        const std::string trimmed = Trim(line.text);
        if (trimmed.empty() || trimmed.front() == '#') {
            continue;
        }
        out.push_back(line);
    }
    return out;
}

std::optional<SourceFile> ReadSourceFile(const std::filesystem::path& root, const std::string& relative,
                                         Problems& problems)
{
    const auto path = root / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    SourceFile file;
    file.name = relative;
    std::size_t start = 0;
    int number = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        ++number;
        std::string text = bytes.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') {
            problems.add(relative, number, "line ends with CR: sources use LF line ends");
            text.pop_back();
        }
        if (!IsValidUtf8(text)) {
            problems.add(relative, number, "not valid UTF-8");
        }
        file.lines.push_back({number, std::move(text)});
        start = end + 1;
    }
    return file;
}

std::vector<KeyLine> ParseKeyLines(const SourceFile& file, Problems& problems)
{
    std::vector<KeyLine> out;
    for (const SourceLine& line : file.content()) {
        const auto colon = line.text.find(':');
        const std::string key = colon == std::string::npos ? std::string{} : Trim(line.text.substr(0, colon));
        if (colon == std::string::npos || key.empty() || key.find(' ') != std::string::npos) {
            problems.add(file.name, line.number, "expected \"key: value\"");
            continue;
        }
        std::string value = line.text.substr(colon + 1);
        if (!value.empty() && value.front() == ' ') {
            value.erase(0, 1);
        }
        // Trailing blanks are never meaningful in a value.
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
            value.pop_back();
        }
        out.push_back({line.number, key, value});
    }
    return out;
}

std::vector<std::string> SplitTabs(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.emplace_back(line.substr(start));
            return fields;
        }
        fields.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

std::string Trim(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t')) {
        ++first;
    }
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) {
        --last;
    }
    return std::string(text.substr(first, last - first));
}

std::vector<std::string> SplitList(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string part = Trim(text.substr(start, end - start));
        if (!part.empty()) {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    return parts;
}

std::size_t Utf8Length(std::string_view utf8)
{
    std::size_t n = 0;
    for (const char c : utf8) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

std::optional<std::string> ToField(Problems& problems, const std::string& file, int line, std::string_view utf8,
                                   std::size_t maxLength, std::string_view what)
{
    std::size_t bad = 0;
    auto bytes = Utf8ToCp1252(utf8, &bad);
    if (!bytes) {
        problems.add(file, line,
                     std::string(what) + ": character not representable in Windows-1252 at \"" +
                         std::string(utf8.substr(bad, 8)) + "\"");
        return std::nullopt;
    }
    if (bytes->size() > maxLength) {
        problems.add(file, line,
                     std::string(what) + " has " + std::to_string(bytes->size()) + " characters, at most " +
                         std::to_string(maxLength) + " fit: \"" + std::string(utf8) + "\"");
        return std::nullopt;
    }
    return bytes;
}

std::optional<int> ToNumber(Problems& problems, const std::string& file, int line, std::string_view text, int low,
                            int high, std::string_view what)
{
    const auto value = ParseNumericField(Trim(text));
    if (!value || *value < low || *value > high) {
        problems.add(file, line,
                     std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    return *value;
}

} // namespace senvara::edition
