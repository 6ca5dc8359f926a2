// The whole-picture check the start-up makes of every picture: the input
// checked as a bitmap and as a GIF. Its bytes are kept in a buffer of their
// own size, so that any read past the end is caught.
#include <memory>

#include "core/data/PictureFiles.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const auto bytes = std::make_unique<char[]>(size);
    std::copy(input.all().begin(), input.all().end(), bytes.get());
    const std::string_view picture(bytes.get(), size);
    fuzz::Consume(IsWholePicture(picture, PictureFormat::Bmp) ? 1 : 0);
    fuzz::Consume(IsWholePicture(picture, PictureFormat::Gif) ? 2 : 0);
    return 0;
}
