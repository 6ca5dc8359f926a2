// The map hit table reader ("puntos3"): 281 rows of 636 integers, each 0..255.
// Shape 4 of the first byte widens every input byte to one integer, which
// reaches the success path; the others mostly give out-of-range values.
#include <memory>

#include "core/data/BinaryReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t fileSize = MapHitTableSet::columns * 636 * 4;
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("puntos3", fuzz::ShapeBinary(input.parameter(), input.rest(), fileSize));
    auto tables = std::make_unique<MapHitTableSet>();
    fuzz::Consume(ReadMapHitTables(files, "puntos3", *tables));
    using Map = MapHitTableSet::Map;
    for (int x = 0; x <= 282; x += 7) {
        for (int y = 0; y <= 221; y += 5) {
            fuzz::Consume(tables->at(Map::Communities, x, y) + tables->at(Map::Districts, x, y) +
                          tables->at(Map::Zones, x, y));
        }
    }
    return 0;
}
