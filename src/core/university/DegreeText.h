#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Files.h"

namespace senvara {

// The degree descriptions of "grados.txt": a degree's section begins at a
// line that holds "<<" and the degree's code right-aligned in three
// characters ("<<  7" for code 7) anywhere in it. Its text runs from the
// second line after that marker to the line before the next line holding
// "<<" (searched from the third line after the marker on); lines that begin
// with "<<" inside are skipped. The file ends with a closing marker so that
// the last degree's section has an end.

inline constexpr std::string_view DegreeTextFile = "grados.txt";
inline constexpr int BlankSectionLines = 101;

// The lines of "grados.txt": the language folder's when it has one, else
// the program folder's. Missing or unreadable in both: nullopt, the reason in
// `error`.
std::optional<std::vector<std::string>> ReadDegreeTexts(const FileSource& files, std::string_view languageFolder,
                                                        std::string* error = nullptr);

// "<<" and the code right-aligned in three characters.
std::string DegreeSectionMarker(int code);

// The section of a code; when its marker or the next marker is missing, 101
// lines of two blanks.
std::vector<std::string> FindDegreeSection(const std::vector<std::string>& fileLines, int code);

// True when FindDegreeSection found the section (and did not give the blank one).
bool HasDegreeSection(const std::vector<std::string>& fileLines, int code);

// The headings of a description, as written in the four languages.
const std::vector<std::string_view>& DescriptionHeadings();

// A line of a section as the description shows it.
struct DescriptionParagraph {
    enum class Kind { Title, Heading, Bullet, Plain };
    Kind kind = Kind::Plain;
    std::string text; // a bullet's text from its third character on
    friend bool operator==(const DescriptionParagraph&, const DescriptionParagraph&) = default;
};

// The first line is the title; a line beginning with "*" a bullet; a line
// equal to a heading (blanks around it and the case of a-z aside) a heading;
// any other line plain text.
std::vector<DescriptionParagraph> ClassifySection(const std::vector<std::string>& section);

// The words coloured red in a description.
const std::vector<std::string_view>& RedWords();

// Where the red words stand in a text, as (offset, length) pairs in order:
// whole words only, without regard to case (accented capitals included).
struct TextRange {
    std::size_t offset = 0;
    std::size_t length = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};
std::vector<TextRange> FindRedWords(std::string_view text);

} // namespace senvara
