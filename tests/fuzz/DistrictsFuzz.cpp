// The district reader ("comarcas"); the first byte gives the width (-8..247).
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const int width = static_cast<int>(input.parameter()) - 8;
    const MemoryFiles files = fuzz::OneFile("comarcas", input.rest());
    ReadLog log;
    DistrictTable table;
    fuzz::Consume(ReadDistricts(files, log, "comarcas", width, table));
    fuzz::Consume(table.count);
    for (int e = 0; e <= table.count; ++e) {
        fuzz::Consume(table.names.at(static_cast<std::size_t>(e)).view());
        fuzz::Consume(table.codes.at(static_cast<std::size_t>(e)).view());
    }
    for (const std::int32_t key : table.keys) {
        fuzz::Consume(key);
    }
    fuzz::Consume(log);
    return 0;
}
