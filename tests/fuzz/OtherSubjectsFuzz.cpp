// The subject reader of 51-line blocks ("asignaot").
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("asignaot", input.all());
    ReadLog log;
    SubjectTable table(50, 60);
    fuzz::Consume(ReadOtherSubjects(files, log, "asignaot", table));
    fuzz::ConsumeSubjects(table);
    fuzz::Consume(log);
    return 0;
}
