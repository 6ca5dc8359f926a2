// The web address reader ("COMUINT").
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("COMUINT", input.all());
    TextList list;
    fuzz::Consume(ReadCommunityWebAddresses(files, "COMUINT", list));
    fuzz::ConsumeList(list);
    return 0;
}
