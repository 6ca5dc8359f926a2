// The Bachillerato subject reader ("materiasp"): at most 30 lines of 70 characters.
#include "core/data/HigherStudiesLoading.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("materiasp", input.all());
    NumberedList<70, 30> list;
    fuzz::Consume(ReadSubjectNames(files, "materiasp", list));
    fuzz::ConsumeList(list);
    return 0;
}
