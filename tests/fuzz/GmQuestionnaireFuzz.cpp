// The FP Grado Medio questionnaire ("CUESGM"): the wide list reader, then the
// split into interest areas and activity lines with their area digits.
#include <cstdlib>
#include <memory>

#include "core/data/EsoLoading.h"
#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("CUESGM", input.all());
    ReadLog log;
    auto tables = std::make_unique<GmQuestionnaireTables>();
    const ReadStatus read = ReadWideTextList(files, log, "CUESGM", tables->Lines, 75);
    fuzz::Consume(read);
    if (read.ok()) {
        fuzz::Consume(SplitGmQuestionnaire("CUESGM", *tables));
    }
    for (const auto& area : tables->GmInterestAreas) {
        fuzz::Consume(area.view());
    }
    fuzz::ConsumeList(tables->GmActivityLines);
    for (int j = 1; j <= tables->GmActivityLines.count; ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        const std::int32_t first = tables->FirstArea.at(i);
        const std::int32_t second = tables->SecondArea.at(i);
        if (j < tables->GmActivityLines.count && (first < 0 || first > 9 || second < 0 || second > 9)) {
            std::abort();
        }
        fuzz::Consume(first + second);
    }
    fuzz::Consume(log);
    return 0;
}
