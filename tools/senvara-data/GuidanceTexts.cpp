// The guidance content that ships as plain line files (questionnaires,
// information texts, subjects), the groups of "datgruB", the interface texts
// "textos" and the about text.
//
// A line file's source holds one shipped line per line: "#" lines are
// comments and blank lines are dropped, a lone "~" is an empty shipped line,
// leading blanks are kept (they make headings and columns) and trailing ones
// dropped (the program's reader pads every line to the file's width).
#include <optional>
#include <set>

#include "Model.h"

#include "core/data/UiTexts.h"
#include "core/text/Text.h"

namespace senvara::edition {

namespace {

struct LineFileRule {
    const char* source;
    const char* shipped;
    std::size_t width; // the characters of a line the program keeps
    const char* what;
};

constexpr LineFileRule kLineFiles[] = {
    {"cuestionarios/cualidad.txt", "CUALIDAD", 60, "quality statement"},
    {"cuestionarios/interes.txt", "INTERES", 60, "interest statement"},
    {"cuestionarios/cuestion.txt", "CUESTION", 50, "question"},
    {"cuestionarios/cuesgm.txt", "CUESGM", 75, "questionnaire line"},
    {"eso/materias.txt", "MATERIAS", 60, "subject line"},
    {"eso/informa.txt", "INFORMA", 60, "information line"},
    {"eso/fps.txt", "FPS", 50, "title line"},
    {"acerca.txt", "acerca", 75, "about line"},
};

constexpr std::size_t kMaxLines = 1100;

// The shipped lines of a line file's source; nullopt when it does not exist.
std::optional<ShippedText> readLineFile(const CompileModel& model, Problems& problems, const std::string& source,
                                        std::size_t width, std::string_view what)
{
    const auto file = ReadSourceFile(model.sourceRoot, source, problems);
    if (!file) {
        return std::nullopt;
    }
    ShippedText out;
    for (const SourceLine& line : file->lines) {
        const std::string_view text = TrimRight(line.text);
        if (text.empty() || text.front() == '#') {
            continue;
        }
        if (text == "~") {
            out.addBlank();
        } else if (const auto field = ToField(problems, file->name, line.number, text, width, what)) {
            out.add(*field);
        }
    }
    if (static_cast<std::size_t>(out.lineCount()) > kMaxLines) {
        problems.add(file->name, 0, "has " + std::to_string(out.lineCount()) + " lines, the program reads 1100");
    }
    return out;
}

// "datgruB": three blocks of 20 groups, each a count and up to 50 numbers.
void compileGroups(const CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "cuestionarios/grupos.tsv", problems);
    if (!file) {
        return;
    }
    constexpr std::size_t kBlocks = 3;
    constexpr std::size_t kGroups = 20;
    constexpr std::size_t kGroupSize = 51;
    std::string bytes(kBlocks * kGroups * kGroupSize, '\0');
    std::set<std::pair<int, int>> seen;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() != 3) {
            problems.add(file->name, line.number, "expected block<TAB>group<TAB>numbers separated by blanks");
            continue;
        }
        const auto block = ToNumber(problems, file->name, line.number, f[0], 1, 3, "block");
        const auto group = ToNumber(problems, file->name, line.number, f[1], 1, 20, "group");
        if (!block || !group) {
            continue;
        }
        if (!seen.emplace(*block, *group).second) {
            problems.add(file->name, line.number, "group " + f[1] + " of block " + f[0] + " appears twice");
        }
        const auto numbers = SplitList(f[2], ' ');
        if (numbers.size() > kGroupSize - 1) {
            problems.add(file->name, line.number, "a group holds at most 50 numbers");
            continue;
        }
        const std::size_t at =
            ((static_cast<std::size_t>(*block) - 1) * kGroups + static_cast<std::size_t>(*group) - 1) * kGroupSize;
        bytes[at] = static_cast<char>(numbers.size());
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const int n = ToNumber(problems, file->name, line.number, numbers[k], 1, 255, "number").value_or(0);
            bytes[at + 1 + k] = static_cast<char>(n);
        }
    }
    edition.files["datgruB"] = bytes;
}

// "textos": line N of the file is catalogue line N; every named line needs a
// text that fits its named length, and unnamed lines stay empty.
void compileInterfaceTexts(const CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "textos.tsv", problems);
    if (!file) {
        return;
    }
    std::vector<std::string> lines(UiTexts::lastNamedLine); // a named line's text is never empty
    int previous = 0;
    for (const SourceLine& line : file->content()) {
        const auto tab = line.text.find('\t');
        if (tab == std::string::npos) {
            problems.add(file->name, line.number, "expected line number<TAB>text");
            continue;
        }
        const auto n = ToNumber(problems, file->name, line.number, line.text.substr(0, tab), 1, UiTexts::lastNamedLine,
                                "line number");
        if (!n) {
            continue;
        }
        if (*n <= previous) {
            problems.add(file->name, line.number, "line " + std::to_string(*n) + " is out of order or repeated");
        }
        previous = std::max(previous, *n);
        const int named = UiTexts::MaxLength(*n);
        const std::string_view text = TrimRight(std::string_view(line.text).substr(tab + 1));
        if (named == 0) {
            problems.add(file->name, line.number, "line " + std::to_string(*n) + " has no named text: leave it out");
            continue;
        }
        if (text.find_first_not_of(" \t") == std::string_view::npos) {
            problems.add(file->name, line.number, "line " + std::to_string(*n) + " is empty");
            continue;
        }
        if (const auto field = ToField(problems, file->name, line.number, text, static_cast<std::size_t>(named),
                                       "text of line " + std::to_string(*n))) {
            lines[static_cast<std::size_t>(*n) - 1] = *field;
        }
    }
    for (int n = 1; n <= UiTexts::lastNamedLine; ++n) {
        if (UiTexts::MaxLength(n) > 0 && lines[static_cast<std::size_t>(n) - 1].empty()) {
            problems.add(file->name, 0, "line " + std::to_string(n) + " has no text");
        }
    }
    ShippedText out;
    for (const std::string& line : lines) {
        out.add(line);
    }
    edition.set("textos", out);
}

} // namespace

void CompileGuidanceTexts(CompileModel& model, Edition& edition, Problems& problems)
{
    for (const LineFileRule& rule : kLineFiles) {
        if (auto text = readLineFile(model, problems, rule.source, rule.width, rule.what)) {
            edition.set(rule.shipped, *text);
        }
    }
    // The ESO screen's itinerary texts follow the 13 area names in one file.
    if (auto itinerary = readLineFile(model, problems, "cuestionarios/itinerar-eso.txt", 54, "itinerary line")) {
        const auto areas = edition.files.find("ITINERAR");
        const auto lines = [](const std::string& bytes) {
            std::size_t n = 0;
            for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) {
                ++n;
            }
            return n;
        };
        if (areas == edition.files.end() || lines(areas->second) != 13) {
            problems.add("cuestionarios/itinerar-eso.txt", 0,
                         "its lines begin at line 14 of ITINERAR: areas.txt must hold the 13 areas");
        } else {
            areas->second += itinerary->bytes();
        }
    }
    compileGroups(model, edition, problems);
    compileInterfaceTexts(model, edition, problems);
}

} // namespace senvara::edition
