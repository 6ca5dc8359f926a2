#pragma once

#include <array>
#include <string_view>

#include "core/data/Files.h"
#include "core/data/ReadStatus.h"
#include "core/data/Tables.h"

namespace senvara {

// The interface texts: the catalogue read from "textos" and the named texts
// that the screens show, each the first characters of its catalogue line up to
// its own maximum length.
class UiTexts {
public:
    static constexpr int lastNamedLine = 749;
    static constexpr int namedTextCount = 662;

    // The catalogue: entry 0 the file name, entry N line N of the file with
    // its trailing blanks removed. Lines the file does not have stay empty.
    WideTextList catalogue;

    // Maximum length of the named text of a catalogue line; 0 for a line that
    // has no named text.
    static int MaxLength(int line);

    // Named text N, or an empty text for a line without one.
    [[nodiscard]] std::string_view Named(int line) const;

    // Sets every named text from its catalogue line, cut to its maximum length.
    void CopyNamedTexts();

private:
    std::array<ShortText<75>, lastNamedLine + 1> m_named{};
};

// The catalogue reader: "Faltan ficheros" when the file cannot be opened;
// a range error on line 1101 (lines up to 1100 stay stored).
ReadStatus ReadUiTexts(const FileSource& files, ReadLog& log, std::string_view name, UiTexts& texts);

// Reads "textos", from the language folder when one is set ("catVal\").
ReadStatus LoadUiTexts(const FileSource& files, ReadLog& log, std::string_view languageFolder, UiTexts& texts);

} // namespace senvara
