// The subject reader of 26-line blocks: bit 0 of the first byte chooses the
// higher FP file ("asignafp", 170 groups) or the FP Grado Medio file
// ("asignagm", 1100 groups).
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const bool higherFp = (input.parameter() & 1u) != 0;
    const char* name = higherFp ? "asignafp" : "asignagm";
    const MemoryFiles files = fuzz::OneFile(name, input.rest());
    ReadLog log;
    SubjectTable table(higherFp ? 170 : 1100, 25);
    fuzz::Consume(ReadSubjectBlocks(files, log, name, higherFp, table));
    fuzz::ConsumeSubjects(table);
    fuzz::Consume(log);
    return 0;
}
