#include "core/data/Files.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace senvara {

namespace fs = std::filesystem;

std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

namespace {

// Splits "galego\textos" into its parts; nullopt for names that would leave
// the folder or are not names at all.
std::optional<std::vector<std::string>> nameParts(std::string_view name)
{
    std::vector<std::string> parts;
    std::string current;
    auto flush = [&]() -> bool {
        if (current.empty() || current == "." || current == "..") {
            return false;
        }
        parts.push_back(current);
        current.clear();
        return true;
    };
    for (const char c : name) {
        if (c == '\\' || c == '/') {
            if (!flush()) {
                return std::nullopt;
            }
        } else if (c == '\0' || c == ':') {
            return std::nullopt;
        } else {
            current += c;
        }
    }
    if (!flush()) {
        return std::nullopt;
    }
    return parts;
}

std::string memoryKey(std::string_view name)
{
    std::string key = LowerAscii(name);
    std::replace(key.begin(), key.end(), '\\', '/');
    return key;
}

} // namespace

DataFolder::DataFolder(fs::path root) : m_root(std::move(root)) {}

const DataFolder::Listing& DataFolder::listing(const fs::path& folder) const
{
    const auto found = m_listings.find(folder);
    if (found != m_listings.end()) {
        return found->second;
    }
    Listing entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entryName = it->path().filename().string();
        entries.emplace(LowerAscii(entryName), entryName);
    }
    return m_listings.emplace(folder, std::move(entries)).first->second;
}

std::optional<fs::path> DataFolder::resolve(std::string_view name) const
{
    const auto parts = nameParts(name);
    if (!parts) {
        return std::nullopt;
    }
    fs::path current = m_root;
    for (const std::string& part : *parts) {
        const Listing& entries = listing(current);
        const auto [first, last] = entries.equal_range(LowerAscii(part));
        if (first == last) {
            return std::nullopt;
        }
        std::string chosen = first->second;
        for (auto it = first; it != last; ++it) {
            if (it->second == part) {
                chosen = it->second;
            }
        }
        current /= chosen;
    }
    return current;
}

FileContent DataFolder::read(std::string_view name) const
{
    FileContent result;
    const auto path = resolve(name);
    std::error_code ec;
    // One look at the file: its size is only known for a regular file, so a
    // folder or anything else under the name is as missing as no file at all.
    const auto size = path ? fs::file_size(*path, ec) : 0;
    if (!path || ec) {
        result.status = FileContent::Status::Missing;
        return result;
    }
    if (size > largestFile) {
        result.status = FileContent::Status::Unreadable;
        result.reason = "demasiado grande";
        return result;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        result.status = FileContent::Status::Missing;
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(size));
    in.read(result.bytes.data(), static_cast<std::streamsize>(size));
    result.bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        result.status = FileContent::Status::Unreadable;
        result.reason = "error de lectura";
        result.bytes.clear();
        return result;
    }
    result.status = FileContent::Status::Ok;
    return result;
}

void MemoryFiles::set(std::string_view name, std::string bytes)
{
    FileContent content;
    content.status = FileContent::Status::Ok;
    content.bytes = std::move(bytes);
    m_files[memoryKey(name)] = std::move(content);
}

void MemoryFiles::setUnreadable(std::string_view name, std::string reason)
{
    FileContent content;
    content.status = FileContent::Status::Unreadable;
    content.reason = std::move(reason);
    m_files[memoryKey(name)] = std::move(content);
}

void MemoryFiles::remove(std::string_view name)
{
    m_files.erase(memoryKey(name));
}

FileContent MemoryFiles::read(std::string_view name) const
{
    const auto found = m_files.find(memoryKey(name));
    if (found == m_files.end()) {
        return {};
    }
    return found->second;
}

namespace {

// The position of the first CR or LF at or after `from`, or the size. Loading
// spends much of its time here, so x86 machines look at 16 bytes at a time.
std::size_t lineEnd(std::string_view bytes, std::size_t from)
{
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; from + 16 <= size; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const int ends = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (ends != 0) {
            return from + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(ends)));
        }
    }
#endif
    while (from < size && data[from] != '\r' && data[from] != '\n') {
        ++from;
    }
    return from;
}

} // namespace

std::string_view LineReader::next()
{
    if (atEnd()) {
        return {};
    }
    const std::size_t start = m_pos;
    const std::size_t end = lineEnd(m_bytes, start);
    if (end == m_bytes.size()) {
        m_pos = m_bytes.size();
        return m_bytes.substr(start);
    }
    m_pos = end + 1;
    if (m_bytes[end] == '\r' && m_pos < m_bytes.size() && m_bytes[m_pos] == '\n') {
        ++m_pos;
    }
    return m_bytes.substr(start, end - start);
}

} // namespace senvara
