// The titles-by-centre reader ("datluggs", "datluggm", "datlugip"); the first
// byte shapes the rest of the input into a file around its full size.
#include <memory>

#include "core/data/BinaryReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t fileSize = 4 * TitlesByCentre::centres * TitlesByCentre::slots * 4;
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("datluggs", fuzz::ShapeBinary(input.parameter(), input.rest(), fileSize));
    auto blocks = std::make_unique<std::array<TitlesByCentre, 4>>();
    fuzz::Consume(ReadTitlesByCentre(files, "datluggs", *blocks));
    for (const TitlesByCentre& block : *blocks) {
        for (std::size_t centre = 0; centre <= TitlesByCentre::centres + 1; centre += 37) {
            for (const std::int32_t title : block.titles(centre)) {
                fuzz::Consume(title);
            }
            fuzz::Consume(block.teaches(centre, 3) ? 1 : 0);
        }
    }
    return 0;
}
