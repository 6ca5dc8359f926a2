// The integer record readers: bits 5-6 of the first byte choose "datgrados",
// "datFPS" or "datFPM"; the other bits shape the file around its record size.
#include <memory>

#include "core/data/BinaryReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

namespace {
template <std::size_t Records, std::size_t Fields> void consumeRecords(const IntegerRecords<Records, Fields>& table)
{
    for (std::size_t r = 0; r <= Records + 1; ++r) {
        for (std::size_t f = 0; f <= Fields; ++f) {
            fuzz::Consume(table.field(r, f));
        }
    }
}

template <class Table, class Reader>
void readOne(const fuzz::FuzzInput& input, const char* name, std::size_t fileSize, Reader reader)
{
    const std::uint8_t shape = input.parameter() & 0x1Fu;
    const MemoryFiles files = fuzz::OneFile(name, fuzz::ShapeBinary(shape, input.rest(), fileSize));
    auto table = std::make_unique<Table>();
    fuzz::Consume(reader(files, name, *table));
    consumeRecords(*table);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    switch ((input.parameter() >> 5) % 3) {
    case 0:
        readOne<DegreeRecordTable>(input, "datgrados", 300 * 14 * 4, ReadDegreeRecords);
        break;
    case 1:
        readOne<FpGsDataTable>(input, "datFPS", 200 * 25 * 4, ReadFpGsData);
        break;
    default:
        readOne<FpGmDataTable>(input, "datFPM", 200 * 5 * 4, ReadFpGmData);
        break;
    }
    return 0;
}
