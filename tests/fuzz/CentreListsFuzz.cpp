// The centre lists: the input read as "LU2" and "LU4" with the list reader,
// then the start-up adjustments that take out the zone and district codes.
#include <memory>

#include "core/data/HigherStudiesLoading.h"
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    MemoryFiles files;
    files.set("LU2", std::string(input.all()));
    files.set("LU4", std::string(input.all()));
    Catalogue& c = fuzz::SharedCatalogue();
    c.CentreAreaCodes = {};
    ReadLog log;
    fuzz::Consume(ReadTextList(files, log, "LU2", c.CentreLists[1], ListWidthA));
    fuzz::Consume(ReadTextList(files, log, "LU4", c.CentreLists[3], ListWidthA));
    auto ownCopy = std::make_unique<TextList>(c.CentreLists[1]);
    AdjustCentreLists(c);
    BlankZoneColumn(*ownCopy);
    for (const std::size_t k : {1u, 3u}) {
        fuzz::ConsumeList(c.CentreLists[k]);
        for (int i = 1; i <= c.CentreLists[k].count; ++i) {
            fuzz::Consume(c.CentreAreaCodes[k].at(static_cast<std::size_t>(i)).view());
        }
    }
    fuzz::ConsumeList(*ownCopy);
    return 0;
}
