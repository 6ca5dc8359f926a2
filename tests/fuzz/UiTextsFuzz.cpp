// The interface text catalogue ("textos") and the copy into the named texts.
// Bit 0 of the first byte chooses a language folder.
#include <cstdlib>
#include <memory>

#include "core/data/UiTexts.h"
#include "fuzz/FuzzInput.h"

using namespace senvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input(data, size);
    const std::string_view folder = (input.parameter() & 1u) != 0 ? "galego\\" : "";
    MemoryFiles files;
    files.set(std::string(folder) + "textos", std::string(input.rest()));
    ReadLog log;
    auto texts = std::make_unique<UiTexts>();
    fuzz::Consume(LoadUiTexts(files, log, folder, *texts));
    texts->CopyNamedTexts();
    fuzz::ConsumeList(texts->catalogue);
    for (int line = -1; line <= UiTexts::lastNamedLine + 1; ++line) {
        const std::string_view named = texts->Named(line);
        if (named.size() > static_cast<std::size_t>(UiTexts::MaxLength(line))) {
            std::abort();
        }
        fuzz::Consume(named);
    }
    fuzz::Consume(log);
    return 0;
}
