#include "Edition.h"

#include <fstream>

namespace senvara::edition {

void ShippedText::add(std::string_view line)
{
    m_bytes.append(line);
    m_bytes += "\r\n";
    ++m_lines;
}

void ShippedBinary::putInt(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        m_bytes += static_cast<char>((u >> shift) & 0xFF);
    }
}

bool WriteEdition(const Edition& edition, const std::filesystem::path& out, Problems& problems)
{
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        problems.add(out.string(), 0, "cannot create the folder: " + ec.message());
        return false;
    }
    bool ok = true;
    for (const auto& [name, bytes] : edition.files) {
        const auto path = out / name;
        std::filesystem::create_directories(path.parent_path(), ec);
        // Write beside and rename, so a program reading the folder never sees half a file.
        const auto temporary = path.string() + ".partial";
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!file) {
                problems.add(path.string(), 0, "cannot write the file");
                ok = false;
                continue;
            }
        }
        std::filesystem::rename(temporary, path, ec);
        if (ec) {
            problems.add(path.string(), 0, "cannot write the file: " + ec.message());
            ok = false;
        }
    }
    return ok;
}

std::string RightAligned(int value, std::size_t width)
{
    std::string digits = std::to_string(value);
    return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

std::string PadRight(std::string_view text, std::size_t width)
{
    std::string out(text);
    if (out.size() < width) {
        out.append(width - out.size(), ' ');
    }
    return out;
}

std::string DocumentFileName(std::string_view university)
{
    std::string name(university);
    for (char& ch : name) {
        if (std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos) {
            ch = '-';
        }
    }
    return name + ".pdf";
}

} // namespace senvara::edition
