// The university reader ("LUGAR").
#include <memory>
#include <type_traits>

#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

namespace {
struct Universities {
    TextList names;
    TextList hosts;
    std::remove_reference_t<decltype(UniversityTables::codes)> codes{};
    int count = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("LUGAR", input.all());
    auto u = std::make_unique<Universities>();
    const UniversityTables tables{u->names, u->hosts, u->codes, u->count};
    fuzz::Consume(ReadUniversities(files, "LUGAR", tables));
    fuzz::ConsumeList(u->names);
    fuzz::ConsumeList(u->hosts);
    for (int i = 0; i < u->count; ++i) {
        fuzz::Consume(u->codes.at(static_cast<std::size_t>(i)));
    }
    return 0;
}
