// The header reader ("FP", "FP2"): the first byte gives the width, the rest is
// the file. The line numbers of the headers must be increasing file lines.
#include <cstdlib>

#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const int width = static_cast<int>(input.parameter()) - 8;
    const MemoryFiles files = fuzz::OneFile("FP", input.rest());
    ReadLog log;
    TextList families;
    FamilyLineNumbers lineNumbers{};
    fuzz::Consume(ReadFamilyHeaders(files, log, "FP", families, lineNumbers, width));
    fuzz::ConsumeList(families);
    for (int k = 2; k <= families.count; ++k) {
        if (lineNumbers.at(static_cast<std::size_t>(k)) <= lineNumbers.at(static_cast<std::size_t>(k - 1))) {
            std::abort();
        }
    }
    fuzz::Consume(lineNumbers.at(static_cast<std::size_t>(families.count)));
    fuzz::Consume(log);
    return 0;
}
