// The family groups of "familias": the whole input read as the family list
// (prefix reader) and lines 40..48 parsed into groups; the first line is also
// parsed on its own, as any line of the file may be.
#include <memory>

#include "core/data/Loading.h"
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

namespace {
void consumeGroup(const TFamilyGroup& group)
{
    fuzz::Consume(group.name);
    for (const std::int32_t family : group.families) {
        fuzz::Consume(family);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    TFamilyGroup single;
    LineReader lines(input.all());
    fuzz::Consume(ParseFamilyGroup("familias", 1, lines.next(), single));
    consumeGroup(single);

    const MemoryFiles files = fuzz::OneFile("familias", input.all());
    ReadLog log;
    auto families = std::make_unique<TextList>();
    fuzz::Consume(ReadTextPrefixes(files, log, "familias", *families));
    std::array<TFamilyGroup, 9> groups{};
    fuzz::Consume(ReadFamilyGroups(*families, "familias", 40, groups));
    for (const TFamilyGroup& group : groups) {
        consumeGroup(group);
    }
    fuzz::Consume(FirstBarFamily(*families));
    return 0;
}
