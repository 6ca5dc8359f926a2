// The weight table reader ("datgruB"): triples of 1020-byte records until the
// end of the file. The first byte shapes the file around one triple (up to four
// triples, a partial record, a short file).
#include <memory>

#include "core/data/BinaryReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("datgruB", fuzz::ShapeBinary(input.parameter(), input.rest(), 3 * 1020));
    auto tables = std::make_unique<WeightTableSet>();
    fuzz::Consume(ReadWeightTables(files, "datgruB", *tables));
    for (std::size_t block = 0; block <= WeightTableSet::blocks + 1; ++block) {
        for (std::size_t group = 0; group <= WeightTableSet::groups + 1; ++group) {
            for (const std::uint8_t member : tables->members(block, group)) {
                fuzz::Consume(member);
            }
        }
    }
    return 0;
}
