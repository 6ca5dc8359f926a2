#include "TestFiles.h"

#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>

namespace senvara::testing {

TempFolder::TempFolder()
{
    static std::atomic<unsigned> counter{0};
    std::random_device seed;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate =
            base / ("senvara-test-" + std::to_string(seed()) + "-" + std::to_string(counter.fetch_add(1)));
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TempFolder::write(std::string_view name, std::string_view bytes) const
{
    const auto file = m_path / std::filesystem::path(std::string(name));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string CrLf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view end, bool endLast)
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (endLast || i + 1 < lines.size()) {
            out += end;
        }
    }
    return out;
}

std::string NumberedLines(int n, std::string_view prefix)
{
    std::string out;
    for (int i = 1; i <= n; ++i) {
        out += std::string(prefix) + std::to_string(i) + "\r\n";
    }
    return out;
}

std::string IntBytes(const std::vector<std::int32_t>& values)
{
    std::string out;
    out.reserve(values.size() * 4);
    for (const std::int32_t v : values) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) {
            out += static_cast<char>((u >> shift) & 0xFF);
        }
    }
    return out;
}

std::string TwoDigits(int n)
{
    // Appended, not added to a literal: GCC 12 at -O3 warns falsely
    // (-Wrestrict) about a literal plus a temporary string.
    std::string digits(n < 10 ? "0" : "");
    digits += std::to_string(n);
    return digits;
}

std::string Padded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

std::string SubjectFile(int groups, int blockLines)
{
    std::vector<std::string> lines;
    for (int g = 1; g <= groups; ++g) {
        lines.push_back("Titulo " + std::to_string(g));
        for (int s = 1; s < blockLines; ++s) {
            lines.push_back("Asignatura " + std::to_string(g) + "." + std::to_string(s));
        }
    }
    return CrLf(lines);
}

namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

} // namespace

std::string BmpPicture(int width, int height)
{
    const auto rowBytes = static_cast<std::uint32_t>((width * 3 + 3) / 4 * 4);
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::string out = "BM";
    PutLittleEndian(out, 54 + pixelBytes, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 54, 4); // where the pixels start
    PutLittleEndian(out, 40, 4); // an info header
    PutLittleEndian(out, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(height), 4);
    PutLittleEndian(out, 1, 2);  // planes
    PutLittleEndian(out, 24, 2); // bits per pixel
    PutLittleEndian(out, 0, 4);  // no compression
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    out.append(pixelBytes, '\x80');
    return out;
}

std::string GifPicture()
{
    // Screen 1 x 1 with a two-colour table, one 1 x 1 image, the trailer.
    return std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00"
                       "\x00\x00\x00\xFF\xFF\xFF"
                       "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                       "\x02\x02\x44\x01\x00"
                       "\x3B",
                       35);
}

} // namespace senvara::testing
