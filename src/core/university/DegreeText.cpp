#include "core/university/DegreeText.h"

#include <algorithm>

namespace senvara {

namespace {

constexpr std::string_view kMarker = "<<";

// Capitals of a-z only, as the headings are compared.
std::string upperAscii(std::string_view text)
{
    std::string out(text);
    for (char& ch : out) {
        if (ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    return out;
}

std::string_view trimBoth(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Windows-1252 lower case: A-Z and the accented capitals.
unsigned char lower(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<unsigned char>(c + 0x20);
    }
    if (c == 0x8A || c == 0x8C || c == 0x8E) { // Š Œ Ž
        return static_cast<unsigned char>(c + 0x10);
    }
    return c;
}

bool isWordCharacter(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C ||
           c == 0x9E || c == 0x9F;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& ch : out) {
        ch = static_cast<char>(lower(static_cast<unsigned char>(ch)));
    }
    return out;
}

} // namespace

std::optional<std::vector<std::string>> ReadDegreeTexts(const FileSource& files, std::string_view languageFolder,
                                                        std::string* error)
{
    FileContent content;
    if (!languageFolder.empty()) {
        content = files.read(std::string(languageFolder) + std::string(DegreeTextFile));
    }
    if (content.status != FileContent::Status::Ok) {
        content = files.read(DegreeTextFile);
    }
    if (content.status != FileContent::Status::Ok) {
        if (error != nullptr) {
            *error = content.status == FileContent::Status::Missing
                         ? std::string(DegreeTextFile) + ": missing"
                         : std::string(DegreeTextFile) + ": " + content.reason;
        }
        return std::nullopt;
    }
    std::vector<std::string> lines;
    LineReader reader(content.bytes);
    while (!reader.atEnd()) {
        lines.emplace_back(reader.next());
    }
    return lines;
}

std::string DegreeSectionMarker(int code)
{
    std::string digits = std::to_string(code);
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), ' ');
    }
    return std::string(kMarker) + digits;
}

namespace {

// The first and the one-past-last line of a code's section, or nothing.
bool sectionBounds(const std::vector<std::string>& lines, int code, std::size_t& first, std::size_t& end)
{
    const std::string marker = DegreeSectionMarker(code);
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.find(marker) != std::string::npos; });
    if (at == lines.end()) {
        return false;
    }
    const auto m = static_cast<std::size_t>(at - lines.begin());
    for (std::size_t i = m + 3; i < lines.size(); ++i) {
        if (lines[i].find(kMarker) != std::string::npos) {
            first = m + 2;
            end = i;
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> FindDegreeSection(const std::vector<std::string>& fileLines, int code)
{
    std::size_t first = 0;
    std::size_t end = 0;
    if (!sectionBounds(fileLines, code, first, end)) {
        return std::vector<std::string>(BlankSectionLines, "  ");
    }
    std::vector<std::string> section;
    for (std::size_t i = first; i < end; ++i) {
        if (!fileLines[i].starts_with(kMarker)) {
            section.push_back(fileLines[i]);
        }
    }
    return section;
}

bool HasDegreeSection(const std::vector<std::string>& fileLines, int code)
{
    std::size_t first = 0;
    std::size_t end = 0;
    return sectionBounds(fileLines, code, first, end);
}

const std::vector<std::string_view>& DescriptionHeadings()
{
    // Windows-1252 texts: "Qué estudiaré" and "Saídas profesionais" carry accented letters.
    static const std::vector<std::string_view> headings{"Salidas Profesionales",
                                                        "Qu\xE9 estudiar\xE9",
                                                        "Plan de Estudios",
                                                        "Perfil del Alumno",
                                                        "Perfil",
                                                        "Sortides professionals",
                                                        "Asignaturas",
                                                        "Sa\xED"
                                                        "das profesionais",
                                                        "Pla d'estudis"};
    return headings;
}

std::vector<DescriptionParagraph> ClassifySection(const std::vector<std::string>& section)
{
    std::vector<std::string> headings;
    for (const std::string_view h : DescriptionHeadings()) {
        headings.push_back(upperAscii(h));
    }
    std::vector<DescriptionParagraph> paragraphs;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const std::string& line = section[i];
        if (i == 0) {
            paragraphs.push_back({DescriptionParagraph::Kind::Title, line});
        } else if (line.starts_with('*')) {
            paragraphs.push_back(
                {DescriptionParagraph::Kind::Bullet, line.size() > 2 ? line.substr(2) : std::string()});
        } else if (std::find(headings.begin(), headings.end(), upperAscii(trimBoth(line))) != headings.end()) {
            paragraphs.push_back({DescriptionParagraph::Kind::Heading, line});
        } else {
            paragraphs.push_back({DescriptionParagraph::Kind::Plain, line});
        }
    }
    return paragraphs;
}

const std::vector<std::string_view>& RedWords()
{
    static const std::vector<std::string_view> words{"profesiones", "ocupaci\xF3n", "trabajar"};
    return words;
}

std::vector<TextRange> FindRedWords(std::string_view text)
{
    const std::string folded = lowered(text);
    std::vector<TextRange> ranges;
    for (const std::string_view word : RedWords()) {
        for (std::size_t at = folded.find(word); at != std::string::npos; at = folded.find(word, at + 1)) {
            const bool startsWord = at == 0 || !isWordCharacter(static_cast<unsigned char>(folded[at - 1]));
            const std::size_t after = at + word.size();
            const bool endsWord = after >= folded.size() || !isWordCharacter(static_cast<unsigned char>(folded[after]));
            if (startsWord && endsWord) {
                ranges.push_back({at, word.size()});
            }
        }
    }
    std::sort(ranges.begin(), ranges.end(), [](const TextRange& a, const TextRange& b) { return a.offset < b.offset; });
    return ranges;
}

} // namespace senvara
