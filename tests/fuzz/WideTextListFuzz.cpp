// The wide list reader ("CUESGM") with any width taken from the first byte.
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const int width = static_cast<int>(input.parameter()) - 8;
    const MemoryFiles files = fuzz::OneFile("CUESGM", input.rest());
    ReadLog log;
    WideTextList list;
    fuzz::Consume(ReadWideTextList(files, log, "CUESGM", list, width));
    fuzz::ConsumeList(list);
    fuzz::Consume(log);
    return 0;
}
