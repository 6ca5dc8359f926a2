// Initial vocational programmes ("fpip", "IPmodulos") and professional
// certificates ("certifica", "certificaH").

#include "Model.h"

#include "core/data/Families.h"
#include "core/text/Cp1252.h"

namespace senvara::edition {
namespace {

constexpr std::size_t kGroups = 9;

// "key<TAB>text" of a block source line; reports a bad key or a missing tab.
std::optional<std::pair<char, std::string>> keyAndText(Problems& problems, const std::string& file, const KeyLine& k,
                                                       std::size_t keyLength, bool familyKey)
{
    const auto fields = SplitTabs(k.value);
    if (fields.size() != 2) {
        problems.add(file, k.number, "expected \"" + k.key + ": key<TAB>text\"");
        return std::nullopt;
    }
    if (fields[0].size() != keyLength) {
        problems.add(file, k.number,
                     "the key \"" + fields[0] + "\" must have " + std::to_string(keyLength) + " character(s)");
        return std::nullopt;
    }
    if (familyKey && FamilyNumberFromKey(fields[0]) == 0) {
        problems.add(file, k.number, "unknown family key \"" + fields[0] + "\"");
        return std::nullopt;
    }
    return std::make_pair(fields[0].front(), fields[1]);
}

void addLine(Problems& problems, const std::string& file, const KeyLine& k, std::vector<std::string>& lines,
             std::size_t limit, std::size_t width, std::string_view what)
{
    if (lines.size() == limit) {
        problems.add(file, k.number, "more than " + std::to_string(limit) + " " + std::string(what) + " lines");
        return;
    }
    lines.push_back(ToField(problems, file, k.number, k.value, width, what).value_or(""));
}

void compileProgrammes(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "pcpi.txt", problems);
    if (!file) {
        return;
    }
    ShippedText list;
    std::vector<std::array<std::vector<std::string>, 2>> parts; // per line after the groups
    std::size_t groups = 0;
    for (const KeyLine& k : ParseKeyLines(*file, problems)) {
        if (k.key == "group") {
            const auto kt = keyAndText(problems, file->name, k, 4, false);
            if (kt && !parts.empty()) {
                problems.add(file->name, k.number, "the 9 groups come before every programme");
            }
            if (kt) {
                const auto fields = SplitTabs(k.value);
                list.add(Utf8ToCp1252(fields[0]).value_or("????") +
                         ToField(problems, file->name, k.number, fields[1], 56, "group name").value_or(""));
                ++groups;
            }
        } else if (k.key == "heading" || k.key == "programme") {
            const bool heading = k.key == "heading";
            if (const auto kt = keyAndText(problems, file->name, k, 1, true)) {
                const auto text =
                    ToField(problems, file->name, k.number, kt->second, heading ? 58 : 59, k.key).value_or("");
                if (!heading && !text.empty() && text.front() == '-') {
                    problems.add(file->name, k.number, "a programme must not begin with \"-\"");
                }
                list.add(std::string(1, kt->first) + (heading ? "-" : "") + text);
                parts.push_back({});
                model.programmes.push_back({static_cast<int>(parts.size()), kt->first, heading});
            }
        } else if ((k.key == "part1" || k.key == "part2") && !parts.empty()) {
            addLine(problems, file->name, k, parts.back()[k.key == "part1" ? 0 : 1], 5, 60, k.key);
        } else {
            problems.add(file->name, k.number, "\"" + k.key + "\" is not expected here");
        }
    }
    if (groups != kGroups) {
        problems.add(file->name, 0, "needs exactly 9 groups, has " + std::to_string(groups));
    }
    if (parts.size() > 110) {
        problems.add(file->name, 0, "at most 110 programmes and headings (ten lines each in IPmodulos)");
    }
    ShippedText modules;
    for (const auto& p : parts) {
        for (const auto& half : p) {
            for (std::size_t i = 0; i < 5; ++i) {
                modules.add(i < half.size() ? half[i] : std::string{});
            }
        }
    }
    edition.set("fpip", list);
    edition.set("IPmodulos", modules);
}

void compileCertificates(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "certificados.txt", problems);
    if (!file) {
        return;
    }
    ShippedText list;
    ShippedText texts;
    std::string requirementCodes;
    std::size_t groups = 0;
    struct Pending {
        std::string requirementList;
        int hours = 0;
        std::string description;
        int line = 0;
        bool certificate = false;
    };
    std::vector<Pending> lines;
    for (const KeyLine& k : ParseKeyLines(*file, problems)) {
        if (k.key == "requirement") {
            if (const auto kt = keyAndText(problems, file->name, k, 1, false)) {
                if (requirementCodes.size() == kGroups || !lines.empty()) {
                    problems.add(file->name, k.number, "exactly 9 requirement lines, before the certificates");
                }
                requirementCodes += kt->first;
                texts.add(
                    std::string(1, kt->first) +
                    PadRight(ToField(problems, file->name, k.number, kt->second, 28, "requirement").value_or(""), 28));
            }
        } else if (k.key == "group") {
            if (const auto kt = keyAndText(problems, file->name, k, 8, false)) {
                const auto fields = SplitTabs(k.value);
                list.add(Utf8ToCp1252(fields[0]).value_or("????????") +
                         ToField(problems, file->name, k.number, fields[1], 52, "group name").value_or(""));
                ++groups;
            }
        } else if (k.key == "family" || k.key == "certificate") {
            const bool heading = k.key == "family";
            if (const auto kt = keyAndText(problems, file->name, k, 1, true)) {
                const auto text = ToField(problems, file->name, k.number, kt->second, heading ? 58 : 59,
                                          heading ? "family heading" : "certificate")
                                      .value_or("");
                list.add(std::string(1, kt->first) + (heading ? "-" : "") + text);
                lines.push_back({"", 0, "", k.number, !heading});
            }
        } else if (!lines.empty() && lines.back().certificate &&
                   (k.key == "requires" || k.key == "hours" || k.key == "description")) {
            Pending& p = lines.back();
            if (k.key == "requires") {
                p.requirementList = k.value;
                if (p.requirementList.size() > 3 ||
                    p.requirementList.find_first_not_of(requirementCodes) != std::string::npos) {
                    problems.add(file->name, k.number,
                                 "requires up to 3 of the requirement codes \"" + requirementCodes + "\"");
                }
            } else if (k.key == "hours") {
                p.hours = ToNumber(problems, file->name, k.number, k.value, 1, 999, "hours").value_or(0);
            } else {
                p.description = ToField(problems, file->name, k.number, k.value, 83, "description").value_or("");
            }
        } else {
            problems.add(file->name, k.number, "\"" + k.key + "\" is not expected here");
        }
    }
    for (const Pending& p : lines) {
        if (!p.certificate) {
            texts.addBlank();
            continue;
        }
        if (p.hours == 0 || p.requirementList.empty() || p.description.empty()) {
            problems.add(file->name, p.line, "a certificate needs requires, hours and description");
        }
        texts.add(PadRight(p.requirementList.substr(0, 3), 3) + RightAligned(p.hours, 3) + " " + p.description);
    }
    if (groups != kGroups || requirementCodes.size() != kGroups) {
        problems.add(file->name, 0, "needs exactly 9 requirement lines and 9 groups");
    }
    if (texts.lineCount() > 250) {
        problems.add(file->name, 0, "at most 241 families and certificates (250 lines of texts)");
    }
    edition.set("certifica", list);
    edition.set("certificaH", texts);
}

} // namespace

void CompileProgrammesAndCertificates(CompileModel& model, Edition& edition, Problems& problems)
{
    compileProgrammes(model, edition, problems);
    compileCertificates(model, edition, problems);
}

} // namespace senvara::edition
