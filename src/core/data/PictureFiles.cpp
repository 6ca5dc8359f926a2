#include "core/data/PictureFiles.h"

#include <cstddef>
#include <cstdint>

namespace senvara {

namespace {

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t LargestHeaderSize = 124; // BITMAPV5HEADER

enum Compression : std::uint32_t { None = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

bool isWholeBmp(std::string_view bytes)
{
    if (bytes.size() < FileHeaderSize + CoreHeaderSize || bytes.substr(0, 2) != "BM") {
        return false;
    }
    const std::uint32_t pixels = littleEndian(bytes, 10, 4);
    const std::uint32_t header = littleEndian(bytes, 14, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = None;
    std::uint32_t imageBytes = 0;
    if (header == CoreHeaderSize) {
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        planes = littleEndian(bytes, 22, 2);
        bits = littleEndian(bytes, 24, 2);
    } else if (header >= InfoHeaderSize && header <= LargestHeaderSize &&
               bytes.size() >= FileHeaderSize + InfoHeaderSize) {
        width = static_cast<std::int32_t>(littleEndian(bytes, 18, 4));
        height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
        planes = littleEndian(bytes, 26, 2);
        bits = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
        imageBytes = littleEndian(bytes, 34, 4);
    } else {
        return false;
    }
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (width <= 0 || height == 0 || planes != 1 || !knownDepth || pixels < FileHeaderSize + header ||
        pixels > bytes.size()) {
        return false;
    }
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    std::uint64_t needed = 0;
    switch (compression) {
    case None:
        needed = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4 * rows;
        break;
    case BitFields:
    case AlphaBitFields:
        if (bits != 16 && bits != 32) {
            return false;
        }
        needed = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4 * rows;
        break;
    case Rle8:
    case Rle4:
        // Run lengths are stored bottom-up, and only their header says how
        // many bytes they take.
        if (bits != (compression == Rle8 ? 8u : 4u) || height < 0 || imageBytes == 0) {
            return false;
        }
        needed = imageBytes;
        break;
    default:
        return false; // JPEG or PNG inside a bitmap: not something the program shows
    }
    return pixels + needed <= bytes.size();
}

// Reads a GIF block by block; false when a block runs past the end.
class GifWalker {
public:
    explicit GifWalker(std::string_view bytes) : m_bytes(bytes) {}

    bool whole()
    {
        if (m_bytes.size() < 13 || (m_bytes.substr(0, 6) != "GIF87a" && m_bytes.substr(0, 6) != "GIF89a")) {
            return false;
        }
        if (littleEndian(m_bytes, 6, 2) == 0 || littleEndian(m_bytes, 8, 2) == 0) {
            return false;
        }
        m_at = 13;
        if (!skipColourTable(static_cast<unsigned char>(m_bytes[10]))) {
            return false;
        }
        int images = 0;
        while (m_at < m_bytes.size()) {
            switch (m_bytes[m_at++]) {
            case 0x21: // an extension: its label, then data blocks
                if (!skip(1) || !skipDataBlocks()) {
                    return false;
                }
                break;
            case 0x2C: { // an image: descriptor, colour table, code size, data blocks
                if (m_at + 9 > m_bytes.size() || littleEndian(m_bytes, m_at + 4, 2) == 0 ||
                    littleEndian(m_bytes, m_at + 6, 2) == 0) {
                    return false;
                }
                const auto packed = static_cast<unsigned char>(m_bytes[m_at + 8]);
                m_at += 9;
                if (!skipColourTable(packed) || m_at >= m_bytes.size()) {
                    return false;
                }
                const auto codeSize = static_cast<unsigned char>(m_bytes[m_at++]);
                if (codeSize < 1 || codeSize > 11 || !skipDataBlocks()) {
                    return false;
                }
                ++images;
                break;
            }
            case 0x3B: // the trailer
                return images > 0;
            default:
                return false;
            }
        }
        return false; // no trailer: cut short
    }

private:
    bool skip(std::size_t n)
    {
        if (n > m_bytes.size() - m_at) {
            return false;
        }
        m_at += n;
        return true;
    }

    // A colour table follows when bit 7 of the packed byte is set.
    bool skipColourTable(unsigned char packed) { return (packed & 0x80) == 0 || skip(3u << ((packed & 0x07) + 1)); }

    bool skipDataBlocks()
    {
        while (m_at < m_bytes.size()) {
            const auto size = static_cast<unsigned char>(m_bytes[m_at++]);
            if (size == 0) {
                return true;
            }
            if (!skip(size)) {
                return false;
            }
        }
        return false;
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
};

} // namespace

PictureFormat PictureFormatOf(std::string_view name)
{
    if (name.size() >= 4) {
        const std::string_view tail = name.substr(name.size() - 4);
        bool gif = tail[0] == '.';
        for (std::size_t i = 1; i < 4 && gif; ++i) {
            gif = (tail[i] | 0x20) == ".gif"[i];
        }
        if (gif) {
            return PictureFormat::Gif;
        }
    }
    return PictureFormat::Bmp;
}

bool IsWholePicture(std::string_view bytes, PictureFormat format)
{
    return format == PictureFormat::Gif ? GifWalker(bytes).whole() : isWholeBmp(bytes);
}

} // namespace senvara
