// The long-line reader ("certificaH"): the first 90 characters of at most 250 lines.
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("certificaH", input.all());
    ReadLog log;
    CertificateTextList list;
    fuzz::Consume(ReadTextPrefixes(files, log, "certificaH", list));
    fuzz::ConsumeList(list);
    fuzz::Consume(log);
    return 0;
}
