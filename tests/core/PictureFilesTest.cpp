#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "TestFiles.h"
#include "core/data/PictureFiles.h"

namespace senvara {
namespace {

using testing::BmpPicture;
using testing::GifPicture;

// Overwrites a little-endian field of a file.
std::string WithField(std::string bytes, std::size_t at, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::string WithoutLastBytes(const std::string& bytes, std::size_t n)
{
    return bytes.substr(0, bytes.size() - n);
}

// A 3 x 2 bitmap of 8 bits per pixel with a palette of two colours.
std::string PalettedBmp()
{
    std::string bytes = BmpPicture(1, 1); // for its header
    bytes.resize(54);
    bytes = WithField(bytes, 10, 54 + 8, 4); // pixels after the palette
    bytes = WithField(bytes, 18, 3, 4);
    bytes = WithField(bytes, 22, 2, 4);
    bytes = WithField(bytes, 28, 8, 2);
    bytes += std::string(8, '\x7F');     // two palette entries
    bytes += std::string(2 * 4, '\x01'); // rows of 3 bytes padded to 4
    return bytes;
}

// A 4 x 2 bitmap of 8-bit run lengths announcing `imageBytes` bytes of them.
std::string RunLengthBmp(std::uint32_t imageBytes, std::size_t present)
{
    std::string bytes = BmpPicture(1, 1);
    bytes.resize(54);
    bytes = WithField(bytes, 18, 4, 4);
    bytes = WithField(bytes, 22, 2, 4);
    bytes = WithField(bytes, 28, 8, 2);
    bytes = WithField(bytes, 30, 1, 4); // RLE8
    bytes = WithField(bytes, 34, imageBytes, 4);
    return bytes + std::string(present, '\x00');
}

struct PictureCase {
    const char* name;
    std::function<std::string()> bytes;
    PictureFormat format;
    bool whole;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

class WholePicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(WholePicture, OnlyAWholePictureOfItsFormatCounts)
{
    const PictureCase& c = GetParam();
    EXPECT_EQ(IsWholePicture(c.bytes(), c.format), c.whole);
}

const std::string bmp = BmpPicture(5, 3); // rows of 15 bytes padded to 16

INSTANTIATE_TEST_SUITE_P(
    Pictures, WholePicture,
    ::testing::Values(
        PictureCase{"Bmp24", [] { return bmp; }, PictureFormat::Bmp, true},
        PictureCase{"BmpTopDown", [] { return WithField(bmp, 22, static_cast<std::uint32_t>(-3), 4); },
                    PictureFormat::Bmp, true},
        PictureCase{"BmpWithTrailingBytes", [] { return bmp + "xx"; }, PictureFormat::Bmp, true},
        PictureCase{"BmpPaletted", [] { return PalettedBmp(); }, PictureFormat::Bmp, true},
        PictureCase{"BmpPalettedCutShort", [] { return WithoutLastBytes(PalettedBmp(), 1); }, PictureFormat::Bmp,
                    false},
        PictureCase{"BmpLastByteMissing", [] { return WithoutLastBytes(bmp, 1); }, PictureFormat::Bmp, false},
        PictureCase{"BmpHalf", [] { return bmp.substr(0, bmp.size() / 2); }, PictureFormat::Bmp, false},
        PictureCase{"BmpHeaderOnly", [] { return bmp.substr(0, 54); }, PictureFormat::Bmp, false},
        PictureCase{"BmpFileHeaderOnly", [] { return bmp.substr(0, 14); }, PictureFormat::Bmp, false},
        PictureCase{"Empty", [] { return std::string(); }, PictureFormat::Bmp, false},
        PictureCase{"Text", [] { return std::string(200, 'x'); }, PictureFormat::Bmp, false},
        PictureCase{"BmpNoWidth", [] { return WithField(bmp, 18, 0, 4); }, PictureFormat::Bmp, false},
        PictureCase{"BmpNoHeight", [] { return WithField(bmp, 22, 0, 4); }, PictureFormat::Bmp, false},
        PictureCase{"BmpHugeWidth", [] { return WithField(bmp, 18, 0x7FFFFFFF, 4); }, PictureFormat::Bmp, false},
        PictureCase{"BmpOddDepth", [] { return WithField(bmp, 28, 7, 2); }, PictureFormat::Bmp, false},
        PictureCase{"BmpTwoPlanes", [] { return WithField(bmp, 26, 2, 2); }, PictureFormat::Bmp, false},
        PictureCase{"BmpUnknownHeader", [] { return WithField(bmp, 14, 20, 4); }, PictureFormat::Bmp, false},
        PictureCase{"BmpPixelsPastTheEnd", [] { return WithField(bmp, 10, 1000, 4); }, PictureFormat::Bmp, false},
        PictureCase{"BmpPixelsInsideTheHeader", [] { return WithField(bmp, 10, 20, 4); }, PictureFormat::Bmp, false},
        PictureCase{"BmpHoldingAPng", [] { return WithField(bmp, 30, 5, 4); }, PictureFormat::Bmp, false},
        PictureCase{"BmpBitFieldsOf24Bits", [] { return WithField(bmp, 30, 3, 4); }, PictureFormat::Bmp, false},
        PictureCase{"BmpRunLengths", [] { return RunLengthBmp(6, 6); }, PictureFormat::Bmp, true},
        PictureCase{"BmpRunLengthsCutShort", [] { return RunLengthBmp(6, 5); }, PictureFormat::Bmp, false},
        PictureCase{"BmpRunLengthsOfNoSize", [] { return RunLengthBmp(0, 6); }, PictureFormat::Bmp, false},
        PictureCase{"GifAsBmp", [] { return GifPicture(); }, PictureFormat::Bmp, false},
        PictureCase{"Gif", [] { return GifPicture(); }, PictureFormat::Gif, true},
        PictureCase{"Gif87a", [] { return "GIF87a" + GifPicture().substr(6); }, PictureFormat::Gif, true},
        PictureCase{"GifWithAnExtension",
                    [] {
                        // A graphic control extension before the image.
                        const std::string g = GifPicture();
                        return g.substr(0, 19) + std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8) + g.substr(19);
                    },
                    PictureFormat::Gif, true},
        PictureCase{"GifWithoutTrailer", [] { return WithoutLastBytes(GifPicture(), 1); }, PictureFormat::Gif, false},
        PictureCase{"GifCutInItsData", [] { return WithoutLastBytes(GifPicture(), 3); }, PictureFormat::Gif, false},
        PictureCase{"GifCutInItsColourTable", [] { return GifPicture().substr(0, 16); }, PictureFormat::Gif, false},
        PictureCase{"GifWithoutImage",
                    [] {
                        const std::string g = GifPicture();
                        return g.substr(0, 19) + ";";
                    },
                    PictureFormat::Gif, false},
        PictureCase{"GifUnknownBlock",
                    [] {
                        std::string g = GifPicture();
                        g[19] = '\x2D';
                        return g;
                    },
                    PictureFormat::Gif, false},
        PictureCase{"GifNoWidth", [] { return WithField(GifPicture(), 6, 0, 2); }, PictureFormat::Gif, false},
        PictureCase{"BmpAsGif", [] { return bmp; }, PictureFormat::Gif, false},
        PictureCase{"TextAsGif", [] { return std::string("GIF89a y nada m\xE1s"); }, PictureFormat::Gif, false}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

struct FormatCase {
    const char* name;
    PictureFormat format;
};

class FormatOfName : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatOfName, GifByItsExtensionOtherwiseBmp)
{
    EXPECT_EQ(PictureFormatOf(GetParam().name), GetParam().format) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, FormatOfName,
    ::testing::Values(FormatCase{"fuente.gif", PictureFormat::Gif}, FormatCase{"FUENTE.GIF", PictureFormat::Gif},
                      FormatCase{"heli.bmp", PictureFormat::Bmp}, FormatCase{"mapa", PictureFormat::Bmp},
                      FormatCase{"gif", PictureFormat::Bmp}, FormatCase{"fuentegif", PictureFormat::Bmp}));

} // namespace
} // namespace senvara
