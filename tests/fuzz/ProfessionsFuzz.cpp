// The profession reader ("PROFESIO") and the split of the activity codes of
// "ACTIVIDA" (the same bytes read as the activity list).
#include <memory>

#include "core/data/HigherStudiesLoading.h"
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    MemoryFiles files;
    files.set("PROFESIO", std::string(input.all()));
    files.set("ACTIVIDA", std::string(input.all()));
    Catalogue& c = fuzz::SharedCatalogue();
    fuzz::Consume(ReadProfessions(files, "PROFESIO", c));
    for (int n = 0; n <= c.ProfessionCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        fuzz::Consume(c.ProfessionNames.at(i).view());
        fuzz::Consume(c.ProfessionActivityCodes.at(i)[0].view());
        fuzz::Consume(c.ProfessionActivityCodes.at(i)[1].view());
    }
    ReadLog log;
    fuzz::Consume(ReadTextPrefixes(files, log, "ACTIVIDA", c.ActivityNames));
    SplitActivityCodes(c);
    fuzz::ConsumeList(c.ActivityNames);
    for (int n = 1; n <= c.ActivityNames.count; ++n) {
        fuzz::Consume(c.ActivityCodes.at(static_cast<std::size_t>(n)).view());
    }
    return 0;
}
