// Families, activity sectors, professions, interest areas, Bachillerato
// subjects, degree groups and FP requirement lines.
#include "Model.h"

#include <algorithm>

#include "core/data/Families.h"

namespace senvara::edition {

bool CompileModel::knowsFamily(char key) const
{
    for (const FamilySource& f : families) {
        if (f.key == key) {
            return true;
        }
    }
    return false;
}

std::string CompileModel::crossLevelLink(ProfessionLevel study, int number) const
{
    if (number < 1 || static_cast<std::size_t>(number) > professions.size()) {
        return {};
    }
    const ProfessionSource& p = professions[static_cast<std::size_t>(number - 1)];
    if (study == ProfessionLevel::Vocational && p.level == ProfessionLevel::Degree) {
        return "profession \"" + p.name + "\" asks for a university degree (profesiones.tsv:" + std::to_string(p.line) +
               "): an FP title does not lead to it";
    }
    if (study == ProfessionLevel::Degree && p.level == ProfessionLevel::Vocational) {
        return "profession \"" + p.name + "\" is a post of FP (profesiones.tsv:" + std::to_string(p.line) +
               "): a degree does not lead to it";
    }
    return {};
}

std::map<char, int> CompileModel::headerPositions(const std::vector<FpLine>& lines) const
{
    std::map<char, int> positions;
    int k = 0;
    for (const FpLine& line : lines) {
        if (line.header) {
            positions[line.family] = ++k;
        }
    }
    return positions;
}

namespace {

// A plain list: every line of the source is one shipped line (no comments).
void compilePlainList(CompileModel& model, Edition& edition, Problems& problems, const std::string& source,
                      const std::string& shipped, std::size_t width, std::size_t maxLines, std::string_view what,
                      std::map<std::string, int>* index, int* count = nullptr)
{
    const auto file = ReadSourceFile(model.sourceRoot, source, problems);
    if (!file) {
        return;
    }
    ShippedText out;
    for (const SourceLine& line : file->lines) {
        const auto field = ToField(problems, file->name, line.number, line.text, width, what);
        out.add(field.value_or(""));
        if (index != nullptr) {
            if (Trim(line.text).empty()) {
                problems.add(file->name, line.number, std::string(what) + " is empty");
            } else if (!index->emplace(line.text, line.number).second) {
                problems.add(file->name, line.number, std::string(what) + " appears twice: \"" + line.text + "\"");
            }
        }
    }
    if (file->lines.size() > maxLines) {
        problems.add(file->name, 0,
                     "has " + std::to_string(file->lines.size()) + " lines, at most " + std::to_string(maxLines));
    }
    if (count != nullptr) {
        *count = static_cast<int>(file->lines.size());
    }
    edition.set(shipped, out);
}

std::optional<char> familyKey(Problems& problems, const std::string& file, int line, const std::string& text)
{
    if (text.size() != 1 || FamilyNumberFromKey(text) == 0) {
        problems.add(file, line, "unknown family key \"" + text + "\" (keys are 1..9 and A..Q)");
        return std::nullopt;
    }
    return text.front();
}

void readFamilySource(CompileModel& model, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "familias.tsv", problems);
    if (!file) {
        return;
    }
    model.familiesRead = true;
    for (const SourceLine& line : file->content()) {
        const auto fields = SplitTabs(line.text);
        const std::string& kind = fields.front();
        if (kind == "family" && fields.size() == 3) {
            const auto key = familyKey(problems, file->name, line.number, fields[1]);
            if (!key) {
                continue;
            }
            if (ToField(problems, file->name, line.number, fields[2], 59, "family name")) {
                model.families.push_back({*key, FamilyNumberFromKey(fields[1]), fields[2]});
            }
        } else if ((kind == "gm-group" || kind == "gs-group") && fields.size() == 5) {
            FamilyGroupSource group;
            group.name = fields[1];
            group.line = line.number;
            ToField(problems, file->name, line.number, fields[1], 54, "group name");
            for (std::size_t slot = 0; slot < 3; ++slot) {
                const std::string& key = fields[slot + 2];
                if (key != "-") {
                    group.keys[slot] = familyKey(problems, file->name, line.number, key).value_or('\0');
                }
            }
            (kind == "gm-group" ? model.gmGroups : model.gsGroups).push_back(group);
        } else if (kind == "gm-other" || kind == "gs-other") {
            for (std::size_t i = 1; i < fields.size(); ++i) {
                if (const auto key = familyKey(problems, file->name, line.number, fields[i])) {
                    (kind == "gm-other" ? model.gmOther : model.gsOther).push_back(*key);
                }
            }
        } else {
            problems.add(file->name, line.number,
                         "expected family, gm-group, gs-group, gm-other or gs-other with their tab-separated fields");
        }
    }
    for (std::size_t i = 0; i < model.families.size(); ++i) {
        if (model.families[i].number != static_cast<int>(i + 1)) {
            problems.add(file->name, 0, "the 26 families must come in key order 1..9, A..Q");
            break;
        }
    }
    if (model.families.size() != FamilyTotal) {
        problems.add(file->name, 0, "holds " + std::to_string(model.families.size()) + " families, 26 expected");
    }
    for (const auto* groups : {&model.gmGroups, &model.gsGroups}) {
        if (groups->size() != 9) {
            problems.add(file->name, 0, "needs exactly 9 groups of each grade");
            break;
        }
    }
}

void compileActivities(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "actividades.tsv", problems);
    if (!file) {
        return;
    }
    ShippedText out;
    for (const SourceLine& line : file->content()) {
        const auto fields = SplitTabs(line.text);
        if (fields.size() != 2) {
            problems.add(file->name, line.number, "expected code<TAB>name");
            continue;
        }
        const auto code = ToField(problems, file->name, line.number, fields[0], 4, "sector code");
        const auto name = ToField(problems, file->name, line.number, fields[1], 55, "sector name");
        if (code && code->size() != 4) {
            problems.add(file->name, line.number, "a sector code has exactly 4 characters");
        }
        if (!model.activityByCode.emplace(fields[0], out.lineCount() + 1).second) {
            problems.add(file->name, line.number, "sector code " + fields[0] + " appears twice");
        }
        out.add(PadRight(code.value_or(""), 4) + " " + name.value_or(""));
    }
    if (out.lineCount() > 30) {
        problems.add(file->name, 0, "at most 30 activity sectors");
    }
    edition.set("ACTIVIDA", out);
}

void compileProfessions(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "profesiones.tsv", problems);
    if (!file) {
        return;
    }
    ShippedText out;
    for (const SourceLine& line : file->content()) {
        const auto fields = SplitTabs(line.text);
        if (fields.size() != 6) {
            problems.add(file->name, line.number,
                         "expected sector1<TAB>sector2<TAB>name<TAB>short statement 1<TAB>short statement "
                         "2<TAB>level");
            continue;
        }
        std::string codes[2];
        for (int k = 0; k < 2; ++k) {
            if (k == 1 && fields[1] == "-") {
                continue;
            }
            if (!model.activityByCode.contains(fields[static_cast<std::size_t>(k)])) {
                problems.add(file->name, line.number,
                             "unknown activity sector \"" + fields[static_cast<std::size_t>(k)] + "\"");
            }
            codes[k] = ToField(problems, file->name, line.number, fields[static_cast<std::size_t>(k)], 4, "sector code")
                           .value_or("");
        }
        const auto name = ToField(problems, file->name, line.number, fields[2], 40, "profession name");
        if (!model.professionByName.emplace(fields[2], out.lineCount() + 1).second) {
            problems.add(file->name, line.number, "profession \"" + fields[2] + "\" appears twice");
        }
        // Columns 51-56, the two short statements' numbers, are written by
        // the questionnaire step once it has read the statements.
        ProfessionSource profession;
        profession.line = line.number;
        profession.name = fields[2];
        if (fields[5] == "grado") {
            profession.level = ProfessionLevel::Degree;
        } else if (fields[5] == "fp") {
            profession.level = ProfessionLevel::Vocational;
        } else if (fields[5] != "ambos") {
            problems.add(file->name, line.number,
                         "level must be grado (a degree leads to it), fp (an FP title) or ambos, not \"" + fields[5] +
                             "\"");
        }
        profession.prefix = PadRight(codes[0], 4) + " " + PadRight(codes[1], 4) + " " + PadRight(name.value_or(""), 40);
        for (std::size_t k = 0; k < 2; ++k) {
            profession.statements[k] = fields[3 + k] == "-" ? std::string() : fields[3 + k];
        }
        out.add(profession.prefix);
        model.professions.push_back(std::move(profession));
    }
    if (out.lineCount() > 250) {
        problems.add(file->name, 0, "at most 250 professions");
    }
    edition.set("PROFESIO", out);
}

} // namespace

void CompileBasicLists(CompileModel& model, Edition& edition, Problems& problems)
{
    readFamilySource(model, problems);
    compileActivities(model, edition, problems);
    compileProfessions(model, edition, problems);
    compilePlainList(model, edition, problems, "areas.txt", "ITINERAR", 45, 1100, "area name", nullptr,
                     &model.areaCount);
    // Lines past the 13 areas belong to the ESO screen's itinerary texts.
    model.areaCount = std::min(model.areaCount, 13);
    compilePlainList(model, edition, problems, "materiasp.txt", "materiasp", 70, 30, "subject", &model.subjectByName);
    compilePlainList(model, edition, problems, "grupos-grados.txt", "carreranb", 60, 1100, "degree group",
                     &model.degreeGroupByName);
    compilePlainList(model, edition, problems, "fp/requisitos.txt", "REQFP", 45, 1100, "requirement",
                     &model.requirementByText);
}

} // namespace senvara::edition
