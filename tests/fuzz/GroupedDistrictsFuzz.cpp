// The grouped district reader ("comarcasm"); the first byte gives the width.
// Every zone member must name an entry of that zone.
#include <cstdlib>

#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const int width = static_cast<int>(input.parameter()) - 8;
    const MemoryFiles files = fuzz::OneFile("comarcasm", input.rest());
    ReadLog log;
    GroupedDistrictTable table;
    const ReadStatus status = ReadGroupedDistricts(files, log, "comarcasm", width, table);
    fuzz::Consume(status);
    for (int e = 0; e <= table.count; ++e) {
        const auto ei = static_cast<std::size_t>(e);
        fuzz::Consume(table.names.at(ei).view());
        fuzz::Consume(table.codes.at(ei).view());
        fuzz::Consume(table.parents.at(ei));
    }
    if (status.ok()) {
        for (std::size_t zone = 1; zone <= GroupedDistrictTable::zones; ++zone) {
            const auto& members = table.members.at(zone);
            for (int m = 1; m <= members.at(0); ++m) {
                const auto entry = static_cast<std::size_t>(members.at(static_cast<std::size_t>(m)));
                if (table.parents.at(entry) != static_cast<std::int32_t>(zone)) {
                    std::abort();
                }
            }
        }
    }
    fuzz::Consume(log);
    return 0;
}
