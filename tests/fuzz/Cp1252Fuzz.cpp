// The code page conversions: every byte string converts to UTF-8 and back to
// the same bytes, and converting any input as UTF-8 never crashes.
#include <cstdlib>

#include "core/text/Cp1252.h"
#include "core/text/Text.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const std::string utf8 = Cp1252ToUtf8(input.all());
    const auto back = Utf8ToCp1252(utf8);
    if (!back || *back != input.all()) {
        std::abort();
    }
    std::size_t bad = 0;
    const auto converted = Utf8ToCp1252(input.all(), &bad);
    fuzz::Consume(converted ? static_cast<std::int64_t>(converted->size()) : -static_cast<std::int64_t>(bad));
    for (const unsigned char byte : input.all()) {
        fuzz::Consume(static_cast<std::int64_t>(Cp1252CodePoint(byte)));
    }
    if (const auto value = ParseNumericField(input.all())) {
        fuzz::Consume(*value);
    }
    return 0;
}
