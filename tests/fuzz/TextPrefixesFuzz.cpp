// The prefix reader ("ACTIVIDA", "familias"): the first 60 characters of each line.
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("ACTIVIDA", input.all());
    ReadLog log;
    TextList list;
    fuzz::Consume(ReadTextPrefixes(files, log, "ACTIVIDA", list));
    fuzz::ConsumeList(list);
    fuzz::Consume(log);
    return 0;
}
