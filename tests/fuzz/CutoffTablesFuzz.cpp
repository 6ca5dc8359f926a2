// The cut-off table reader ("datcarn"): groups of five 30300-byte records.
#include <memory>

#include "core/data/BinaryReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("datcarn", fuzz::ShapeBinary(input.parameter(), input.rest(), 5 * 30300));
    auto tables = std::make_unique<CutoffTableSet>();
    fuzz::Consume(ReadCutoffTables(files, "datcarn", *tables));
    for (const auto& block : tables->values) {
        for (std::size_t r = 0; r < CutoffTableSet::records; r += 13) {
            fuzz::Consume(block.at(r).at(0) + block.at(r).at(CutoffTableSet::recordSize - 1));
        }
    }
    return 0;
}
