// The degree descriptions ("grados.txt"): reading, finding every code's
// section, classifying its lines and finding the red words.
#include "core/university/DegreeText.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const MemoryFiles files = fuzz::OneFile("grados.txt", input.all());
    const auto lines = ReadDegreeTexts(files, "");
    if (!lines) {
        return 0;
    }
    for (const int code : {0, 1, 7, 42, 258, 999}) {
        fuzz::Consume(HasDegreeSection(*lines, code) ? 1 : 0);
        for (const DescriptionParagraph& p : ClassifySection(FindDegreeSection(*lines, code))) {
            fuzz::Consume(p.text);
            for (const TextRange& r : FindRedWords(p.text)) {
                fuzz::Consume(p.text.substr(r.offset, r.length));
            }
        }
    }
    return 0;
}
