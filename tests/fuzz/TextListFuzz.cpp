// The list reader ("carreran", "FP", "LU1", ...) with any width: the first
// byte gives the width (-8..247), the rest is the file.
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const int width = static_cast<int>(input.parameter()) - 8;
    const MemoryFiles files = fuzz::OneFile("carreran", input.rest());
    ReadLog log;
    TextList list;
    fuzz::Consume(ReadTextList(files, log, "carreran", list, width));
    fuzz::ConsumeList(list);
    fuzz::Consume(log);
    return 0;
}
