// The line splitting and padding that every text reader relies on, checked
// against plain byte-by-byte versions: LineReader must give the same lines as
// a straightforward scan, and AssignPadded the same text as PadToWidth.
#include <cstdlib>
#include <vector>

#include "core/data/Files.h"
#include "core/text/Text.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

namespace {
// CR LF, LF and a lone CR each end a line; a last line without an end counts.
std::vector<std::string_view> referenceLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.push_back(bytes.substr(start, i - start));
            i += (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size()) {
        lines.push_back(bytes.substr(start));
    }
    return lines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const int width = static_cast<int>(input.parameter()) - 8;
    const std::vector<std::string_view> expected = referenceLines(input.rest());
    LineReader reader(input.rest());
    std::size_t n = 0;
    while (!reader.atEnd()) {
        const std::string_view line = reader.next();
        if (n >= expected.size() || line != expected[n] || line.data() != expected[n].data()) {
            std::abort();
        }
        ShortText<60> padded;
        AssignPadded(padded, line, width);
        const std::string reference = PadToWidth(line, width);
        if (padded.view() != std::string_view(reference).substr(0, 60)) {
            std::abort();
        }
        fuzz::Consume(padded.view());
        ++n;
    }
    if (n != expected.size() || !reader.next().empty()) {
        std::abort();
    }
    return 0;
}
