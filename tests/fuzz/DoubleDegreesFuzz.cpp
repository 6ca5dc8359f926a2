// The double-degree reader ("dobles") against a set of degree records whose
// codes repeat; the first byte gives how many degree records count (0..510,
// beyond the 300 records on purpose).
#include <cstdlib>
#include <memory>

#include "core/data/TextReaders.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

namespace {
const DegreeRecordTable& degreeRecords()
{
    static const auto records = [] {
        auto table = std::make_unique<DegreeRecordTable>();
        for (std::size_t r = 0; r < DegreeRecordTable::records; ++r) {
            table->values[r][9] = static_cast<std::int32_t>((r * 7) % 250);
        }
        return table;
    }();
    return *records;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const int degreeCount = 2 * static_cast<int>(input.parameter());
    const MemoryFiles files = fuzz::OneFile("dobles", input.rest());
    ReadLog log;
    auto table = std::make_unique<DoubleDegreeTable>();
    fuzz::Consume(ReadDoubleDegrees(files, log, "dobles", degreeRecords(), degreeCount, *table));
    fuzz::ConsumeList(table->groupNames);
    for (int g = 0; g <= table->count; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        fuzz::Consume(table->groupCodes.at(gi));
        for (int m = 1; m <= table->memberCounts.at(gi); ++m) {
            const DoubleDegreeMember& member = table->members.at(gi).at(static_cast<std::size_t>(m));
            const int limit = std::min(degreeCount, static_cast<int>(DegreeRecordTable::records));
            if (member.firstDegree < 0 || member.firstDegree > limit || member.secondDegree < 0 ||
                member.secondDegree > limit) {
                std::abort();
            }
            fuzz::Consume(member.firstDegree + member.secondDegree);
            fuzz::Consume(member.code.view());
        }
    }
    fuzz::Consume(log);
    return 0;
}
