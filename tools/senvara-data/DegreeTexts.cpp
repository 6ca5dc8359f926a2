// The degree descriptions: data/es/grados/*.txt compiled into "grados.txt".
#include <algorithm>
#include <regex>

#include "Model.h"

#include "core/text/Cp1252.h"
#include "core/university/DegreeText.h"

namespace senvara::edition {
namespace {

constexpr std::size_t kLongestLine = 600;
constexpr const char* kFolder = "grados";

struct Section {
    int code = 0;
    std::string name; // Windows-1252
    std::vector<std::string> lines;
    std::string file;
    int line = 0;
};

} // namespace

void CompileDegreeTexts(CompileModel& model, Edition& edition, Problems& problems)
{
    const std::filesystem::path folder = model.sourceRoot / kFolder;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return;
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(std::string(kFolder) + "/" + entry.path().filename().string());
        }
    }
    std::sort(files.begin(), files.end());

    std::map<int, std::string> nameByCode;
    for (const auto& [name, code] : model.degreeCodeByName) {
        nameByCode[code] = name;
    }
    static const std::regex marker(R"(^<< (\d{1,3}) (.+)$)");
    std::map<int, Section> sections;
    for (const std::string& relative : files) {
        const auto file = ReadSourceFile(model.sourceRoot, relative, problems);
        if (!file) {
            continue;
        }
        Section* current = nullptr;
        for (const SourceLine& line : file->lines) {
            std::smatch m;
            if (std::regex_match(line.text, m, marker)) {
                const int code = std::stoi(m[1].str());
                const auto known = nameByCode.find(code);
                if (known == nameByCode.end()) {
                    problems.add(relative, line.number, "no degree of grados.tsv has code " + m[1].str());
                    current = nullptr;
                    continue;
                }
                if (known->second != m[2].str()) {
                    problems.add(relative, line.number,
                                 "code " + m[1].str() + " is \"" + known->second + "\", not \"" + m[2].str() + "\"");
                }
                if (sections.contains(code)) {
                    problems.add(relative, line.number, "a second description of code " + m[1].str());
                    current = nullptr;
                    continue;
                }
                current = &sections[code];
                current->code = code;
                current->name = ToField(problems, relative, line.number, known->second, 60, "degree name").value_or("");
                current->file = relative;
                current->line = line.number;
                continue;
            }
            if (line.text.find("<<") != std::string::npos) {
                problems.add(relative, line.number, "\"<<\" only begins a description");
                continue;
            }
            if (Trim(line.text).empty()) {
                continue; // blank lines only part descriptions in the source
            }
            if (current == nullptr) {
                problems.add(relative, line.number, "text before the first \"<< code name\" line");
                continue;
            }
            current->lines.push_back(
                ToField(problems, relative, line.number, line.text, kLongestLine, "description line").value_or(""));
        }
    }
    if (sections.empty()) {
        return;
    }
    ShippedText shipped;
    for (const auto& [code, section] : sections) {
        shipped.add(DegreeSectionMarker(code) + "  " + section.name);
        shipped.add("");
        for (const std::string& line : section.lines) {
            shipped.add(line);
        }
    }
    // The closing marker ends the last description.
    shipped.add("<<FIN");
    edition.set(std::string(DegreeTextFile), shipped);
}

} // namespace senvara::edition
