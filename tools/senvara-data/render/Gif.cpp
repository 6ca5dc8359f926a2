#include "Gif.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace senvara::edition {

namespace {

constexpr int kReds = 6;
constexpr int kGreens = 7;
constexpr int kBlues = 6;

int level(int value, int levels)
{
    return (value * (levels - 1) + 127) / 255;
}

std::uint8_t paletteIndex(QRgb c)
{
    return static_cast<std::uint8_t>((level(qRed(c), kReds) * kGreens + level(qGreen(c), kGreens)) * kBlues +
                                     level(qBlue(c), kBlues));
}

// Writes codes of a growing width, least significant bit first, in sub-blocks
// of at most 255 bytes.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : m_out(out) {}
    void put(int code, int width)
    {
        m_bits |= static_cast<std::uint32_t>(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            byte(static_cast<char>(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    void finish()
    {
        if (m_count > 0) {
            byte(static_cast<char>(m_bits & 0xFF));
        }
        flushBlock();
        m_out += '\0'; // block terminator
    }

private:
    void byte(char b)
    {
        m_block += b;
        if (m_block.size() == 255) {
            flushBlock();
        }
    }
    void flushBlock()
    {
        if (!m_block.empty()) {
            m_out += static_cast<char>(m_block.size());
            m_out += m_block;
            m_block.clear();
        }
    }
    std::string& m_out;
    std::string m_block;
    std::uint32_t m_bits = 0;
    int m_count = 0;
};

void lzw(std::string& out, const std::vector<std::uint8_t>& pixels)
{
    constexpr int kMinCodeSize = 8;
    constexpr int kClear = 1 << kMinCodeSize;
    constexpr int kEnd = kClear + 1;
    out += static_cast<char>(kMinCodeSize);
    BitWriter bits(out);
    std::unordered_map<std::uint32_t, int> table; // (prefix << 8 | byte) -> code
    int width = kMinCodeSize + 1;
    int last = kEnd; // the highest code in use
    bits.put(kClear, width);
    int prefix = -1;
    for (const std::uint8_t p : pixels) {
        if (prefix < 0) {
            prefix = p;
            continue;
        }
        const std::uint32_t key = static_cast<std::uint32_t>(prefix) << 8 | p;
        if (const auto found = table.find(key); found != table.end()) {
            prefix = found->second;
            continue;
        }
        bits.put(prefix, width);
        table.emplace(key, ++last);
        if (last >= (1 << width) && width < 12) {
            ++width;
        }
        if (last == 4095) {
            // The table is full: start again, as a decoder will.
            bits.put(kClear, width);
            table.clear();
            width = kMinCodeSize + 1;
            last = kEnd;
        }
        prefix = p;
    }
    if (prefix >= 0) {
        bits.put(prefix, width);
    }
    bits.put(kEnd, width);
    bits.finish();
}

void u16(std::string& out, int v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

} // namespace

std::string WriteAnimatedGif(const std::vector<GifFrame>& frames)
{
    if (frames.empty()) {
        return {};
    }
    const int w = frames.front().image.width();
    const int h = frames.front().image.height();
    std::string out = "GIF89a";
    u16(out, w);
    u16(out, h);
    out += static_cast<char>(0xF7); // global palette of 256 colours, 8 bits a channel
    out += '\0';                    // background colour
    out += '\0';                    // square pixels
    for (int i = 0; i < 256; ++i) {
        const int r = i / (kGreens * kBlues);
        const int g = (i / kBlues) % kGreens;
        const int b = i % kBlues;
        const bool inCube = i < kReds * kGreens * kBlues;
        out += static_cast<char>(inCube ? r * 255 / (kReds - 1) : 0);
        out += static_cast<char>(inCube ? g * 255 / (kGreens - 1) : 0);
        out += static_cast<char>(inCube ? b * 255 / (kBlues - 1) : 0);
    }
    // Loop for ever.
    out += "\x21\xFF\x0BNETSCAPE2.0\x03\x01";
    u16(out, 0);
    out += '\0';
    for (const GifFrame& frame : frames) {
        const QImage image = frame.image.convertToFormat(QImage::Format_RGB32).scaled(w, h);
        out += "\x21\xF9\x04";
        out += static_cast<char>(1 << 2); // keep the frame until the next one replaces it
        u16(out, (frame.delayMs + 5) / 10);
        out += '\0';
        out += '\0';
        out += '\x2C';
        u16(out, 0);
        u16(out, 0);
        u16(out, w);
        u16(out, h);
        out += '\0'; // no local palette, not interlaced
        std::vector<std::uint8_t> pixels;
        pixels.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                pixels.push_back(paletteIndex(line[x]));
            }
        }
        lzw(out, pixels);
    }
    out += '\x3B';
    return out;
}

} // namespace senvara::edition
