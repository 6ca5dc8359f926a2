// The FP Grado Medio and Grado Superior catalogues: "FP2", "asignagm",
// "datFPM" and "FP", "asignafp", "datFPS".
#include <algorithm>

#include "Model.h"

#include "core/data/Families.h"
#include "core/text/Cp1252.h"

namespace senvara::edition {
namespace {

struct Grade {
    const char* source;
    const char* catalogue;
    const char* subjects;
    const char* records;
    bool higher;
    std::size_t maxLines; // subject blocks and records the program holds
    std::size_t fields;   // integers per record
    std::size_t maxProfessions;
};

constexpr Grade kMedio{"fp/grado-medio.txt", "FP2", "asignagm", "datFPM", false, 192, 5, 3};
constexpr Grade kSuperior{"fp/grado-superior.txt", "FP", "asignafp", "datFPS", true, 170, 25, 6};

constexpr std::size_t kLineWidth = 60;
constexpr std::size_t kTexts = 25;
constexpr std::size_t kJobs = 5;
constexpr std::size_t kModules = 20;
constexpr std::size_t kRecords = 200;

struct Entry {
    FpLine line;
    std::vector<std::string> about; // header: family description (Windows-1252)
    std::vector<std::string> jobs;
    std::vector<std::string> modules;
    std::vector<int> professions;
    std::vector<int> areas;
    std::vector<int> requirements;
    int titles = 0; // header: titles that follow it
};

void addText(Problems& problems, const std::string& file, const KeyLine& k, std::vector<std::string>& list,
             std::size_t limit, std::string_view what)
{
    if (list.size() == limit) {
        problems.add(file, k.number, "more than " + std::to_string(limit) + " " + std::string(what) + " lines");
        return;
    }
    list.push_back(ToField(problems, file, k.number, k.value, kLineWidth, what).value_or(""));
}

void addReference(Problems& problems, const std::string& file, const KeyLine& k,
                  const std::map<std::string, int>& index, std::vector<int>& list, std::size_t limit,
                  std::string_view what)
{
    const auto found = index.find(k.value);
    if (found == index.end()) {
        problems.add(file, k.number, "unknown " + std::string(what) + " \"" + k.value + "\"");
        return;
    }
    if (list.size() == limit) {
        problems.add(file, k.number, "more than " + std::to_string(limit) + " " + std::string(what) + "s");
        return;
    }
    list.push_back(found->second);
}

std::vector<Entry> parseCatalogue(const CompileModel& model, const SourceFile& file, const Grade& grade,
                                  Problems& problems)
{
    // Indexes, not pointers: the vector grows while it is read.
    std::vector<Entry> entries;
    std::size_t header = 0;
    std::size_t current = 0;
    bool inFamily = false;
    for (const KeyLine& k : ParseKeyLines(file, problems)) {
        if (k.key == "family") {
            entries.push_back({});
            header = current = entries.size() - 1;
            inFamily = true;
            Entry& h = entries[header];
            h.line.header = true;
            h.line.line = k.number;
            if (k.value.size() != 1 || FamilyNumberFromKey(k.value) == 0) {
                problems.add(file.name, k.number, "unknown family key \"" + k.value + "\"");
            } else {
                h.line.family = k.value.front();
                if (model.familiesRead && !model.knowsFamily(h.line.family)) {
                    problems.add(file.name, k.number, "family " + k.value + " is not in familias.tsv");
                }
            }
            continue;
        }
        if (!inFamily) {
            problems.add(file.name, k.number, "\"" + k.key + "\" before the first family");
            continue;
        }
        const bool onHeader = current == header;
        if (k.key == "header" && onHeader) {
            if (ToField(problems, file.name, k.number, k.value, kLineWidth - 1, "family header")) {
                entries[header].line.text = k.value;
            }
        } else if (k.key == "about" && onHeader) {
            addText(problems, file.name, k, entries[header].about, kJobs, "about");
        } else if (k.key == "title") {
            ToField(problems, file.name, k.number, k.value, kLineWidth, "title");
            if (!k.value.empty() && k.value.front() == '-') {
                problems.add(file.name, k.number, "a title must not begin with \"-\" (it would read as a family)");
            }
            entries.push_back({});
            current = entries.size() - 1;
            entries[header].titles++;
            Entry& t = entries[current];
            t.line.family = entries[header].line.family;
            t.line.text = k.value;
            t.line.line = k.number;
        } else if (k.key == "job" && !onHeader) {
            addText(problems, file.name, k, entries[current].jobs, kJobs, "job");
        } else if (k.key == "module" && !onHeader) {
            addText(problems, file.name, k, entries[current].modules, kModules, "module");
        } else if (k.key == "profession" && !onHeader) {
            auto& professions = entries[current].professions;
            const std::size_t before = professions.size();
            addReference(problems, file.name, k, model.professionByName, professions, grade.maxProfessions,
                         "profession");
            if (professions.size() > before) {
                if (const std::string wrong = model.crossLevelLink(ProfessionLevel::Vocational, professions.back());
                    !wrong.empty()) {
                    problems.add(file.name, k.number, wrong);
                }
            }
        } else if (grade.higher && k.key == "area" && !onHeader) {
            const int areas = std::max(model.areaCount, 1);
            if (const auto area = ToNumber(problems, file.name, k.number, k.value, 1, areas, "area")) {
                if (entries[current].areas.size() == 4) {
                    problems.add(file.name, k.number, "more than 4 areas");
                } else {
                    entries[current].areas.push_back(*area);
                }
            }
        } else if (grade.higher && k.key == "requirement" && !onHeader) {
            addReference(problems, file.name, k, model.requirementByText, entries[current].requirements, 13,
                         "requirement");
        } else {
            problems.add(file.name, k.number, "\"" + k.key + "\" is not expected here");
        }
    }
    return entries;
}

void validate(const CompileModel& model, const SourceFile& file, const Grade& grade, const std::vector<Entry>& entries,
              Problems& problems)
{
    bool seenOther = false;
    std::map<char, int> seen;
    const auto& others = grade.higher ? model.gsOther : model.gmOther;
    for (const Entry& e : entries) {
        if (!e.line.header) {
            if (e.professions.empty()) {
                problems.add(file.name, e.line.line, "title \"" + e.line.text + "\" has no profession");
            }
            if (grade.higher && e.areas.empty()) {
                problems.add(file.name, e.line.line, "title \"" + e.line.text + "\" has no interest area");
            }
            if (e.modules.empty()) {
                problems.add(file.name, e.line.line, "title \"" + e.line.text + "\" has no module");
            }
            continue;
        }
        if (e.line.text.empty()) {
            problems.add(file.name, e.line.line, "family without a header text");
            continue;
        }
        if (e.titles == 0) {
            problems.add(file.name, e.line.line, "family \"" + e.line.text + "\" has no title");
        }
        if (!seen.emplace(e.line.family, e.line.line).second) {
            problems.add(file.name, e.line.line, std::string("family ") + e.line.family + " appears twice");
        }
        const bool other = e.line.text.front() == '|';
        if (!other && seenOther) {
            problems.add(file.name, e.line.line,
                         "family \"" + e.line.text + "\" comes after a family beginning with \"|\": those come last");
        }
        seenOther = seenOther || other;
        const bool listedOther = std::find(others.begin(), others.end(), e.line.family) != others.end();
        if (model.familiesRead && other != listedOther) {
            problems.add(
                file.name, e.line.line,
                std::string("family ") + e.line.family +
                    (other ? " begins with \"|\" but familias.tsv does not list it among the other families"
                           : " is listed among the other families in familias.tsv but does not begin with \"|\""));
        }
    }
    std::size_t total = entries.size();
    if (total > grade.maxLines) {
        problems.add(file.name, 0,
                     "has " + std::to_string(total) + " families and titles, at most " +
                         std::to_string(grade.maxLines));
    }
}

void compileGrade(CompileModel& model, Edition& edition, Problems& problems, const Grade& grade)
{
    const auto file = ReadSourceFile(model.sourceRoot, grade.source, problems);
    if (!file) {
        return;
    }
    const std::vector<Entry> entries = parseCatalogue(model, *file, grade, problems);
    validate(model, *file, grade, entries, problems);

    ShippedText catalogue;
    ShippedText subjects;
    ShippedBinary records;
    std::vector<FpLine>& lines = grade.higher ? model.gsLines : model.gmLines;
    lines.clear();
    for (const Entry& e : entries) {
        lines.push_back(e.line);
        // Already checked while parsing: a bad text only leaves its line empty here.
        std::string text = Utf8ToCp1252(e.line.text).value_or("");
        text.resize(std::min(text.size(), kLineWidth - (e.line.header ? 1 : 0)));
        catalogue.add(e.line.header ? "-" + text : text);
        subjects.add(text.substr(0, kLineWidth));
        std::vector<std::string> block(kTexts);
        const auto& first = e.line.header ? e.about : e.jobs;
        std::copy(first.begin(), first.end(), block.begin());
        std::copy(e.modules.begin(), e.modules.end(), block.begin() + kJobs);
        for (const std::string& t : block) {
            subjects.add(t);
        }
        std::vector<std::int32_t> record(grade.fields, 0);
        if (!e.line.header) {
            const int family = FamilyNumberFromKey(std::string(1, e.line.family));
            if (grade.higher) {
                std::copy(e.areas.begin(), e.areas.end(), record.begin());
                std::copy(e.requirements.begin(), e.requirements.end(), record.begin() + 4);
                std::copy(e.professions.begin(), e.professions.end(), record.begin() + 17);
                record[23] = family;
            } else {
                std::copy(e.professions.begin(), e.professions.end(), record.begin());
                record[3] = family;
            }
        }
        if (lines.size() <= kRecords) {
            for (const std::int32_t v : record) {
                records.putInt(v);
            }
        }
    }
    for (std::size_t r = std::min(lines.size(), kRecords); r < kRecords; ++r) {
        for (std::size_t f = 0; f < grade.fields; ++f) {
            records.putInt(0);
        }
    }
    edition.set(grade.catalogue, catalogue);
    edition.set(grade.subjects, subjects);
    edition.set(grade.records, records);
    (grade.higher ? model.gsRead : model.gmRead) = true;
}

} // namespace

void CompileFpCatalogues(CompileModel& model, Edition& edition, Problems& problems)
{
    compileGrade(model, edition, problems, kMedio);
    compileGrade(model, edition, problems, kSuperior);
}

} // namespace senvara::edition
