// The professions questionnaire: the short statements ("FRACORTAS"), the long
// statements ("FRALARGAS") and the professions' statement numbers, columns
// 51-56 of "PROFESIO". The professions name their statements by exact text in
// profesiones.tsv; the numbers are the statements' lines in "FRACORTAS".
#include <optional>
#include <set>

#include "Model.h"

#include "core/text/Text.h"

namespace senvara::edition {

namespace {

constexpr int kMaxStatements = 120; // of each kind, as the professions screen holds them
constexpr std::size_t kShortWidth = 60;
constexpr std::size_t kLongWidth = 115;
constexpr std::size_t kLongCodes = 4;

const std::string kShortSource = "cuestionarios/fracortas.tsv";
const std::string kLongSource = "cuestionarios/fralargas.tsv";

// Whether the code is a sector of actividades.tsv; a problem otherwise.
bool knownSector(const CompileModel& model, Problems& problems, const std::string& file, int line,
                 const std::string& code)
{
    if (model.activityByCode.contains(code)) {
        return true;
    }
    problems.add(file, line, "unknown activity sector \"" + code + "\"");
    return false;
}

// "FRACORTAS": columns 1-4 code A, 6-9 code B (blank for none), 11-70 the
// statement. Returns the number of each statement by its text; nullopt when
// the source does not exist.
std::optional<std::map<std::string, int>> compileShortStatements(const CompileModel& model, Edition& edition,
                                                                 Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, kShortSource, problems);
    if (!file) {
        return std::nullopt;
    }
    std::map<std::string, int> numbers;
    ShippedText out;
    for (const SourceLine& line : file->content()) {
        const auto fields = SplitTabs(line.text);
        if (fields.size() != 3) {
            problems.add(file->name, line.number, "expected code A<TAB>code B<TAB>statement");
            continue;
        }
        std::string codes[2];
        for (std::size_t k = 0; k < 2; ++k) {
            if (k == 1 && fields[1] == "-") {
                continue;
            }
            if (knownSector(model, problems, file->name, line.number, fields[k])) {
                codes[k] = fields[k];
            }
        }
        if (fields[1] == fields[0]) {
            problems.add(file->name, line.number, "code B repeats code A: write - for none");
        }
        if (Trim(fields[2]).empty()) {
            problems.add(file->name, line.number, "short statement without a text");
        }
        const auto text = ToField(problems, file->name, line.number, fields[2], kShortWidth, "short statement");
        if (!numbers.emplace(fields[2], out.lineCount() + 1).second) {
            problems.add(file->name, line.number, "short statement \"" + fields[2] + "\" appears twice");
        }
        out.add(PadRight(codes[0], 4) + " " + PadRight(codes[1], 4) + " " + text.value_or(""));
    }
    if (out.lineCount() > kMaxStatements) {
        problems.add(file->name, 0,
                     "has " + std::to_string(out.lineCount()) + " short statements, the program holds " +
                         std::to_string(kMaxStatements));
    }
    edition.set("FRACORTAS", out);
    return numbers;
}

// "FRALARGAS": columns 1-115 the statement, then up to four sector codes in
// columns 116-119, 121-124, 126-129 and 131-134.
void compileLongStatements(const CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, kLongSource, problems);
    if (!file) {
        return;
    }
    ShippedText out;
    for (const SourceLine& line : file->content()) {
        const auto fields = SplitTabs(line.text);
        if (fields.size() != 2) {
            problems.add(file->name, line.number, "expected sector codes separated by blanks<TAB>statement");
            continue;
        }
        const auto codes = SplitList(fields[0], ' ');
        if (codes.empty() || codes.size() > kLongCodes) {
            problems.add(file->name, line.number, "a long statement has 1 to 4 activity sectors");
        }
        std::set<std::string> seen;
        std::string columns;
        for (std::size_t k = 0; k < kLongCodes; ++k) {
            std::string code;
            if (k < codes.size() && knownSector(model, problems, file->name, line.number, codes[k])) {
                code = codes[k];
                if (!seen.insert(code).second) {
                    problems.add(file->name, line.number, "sector " + code + " is given twice");
                }
            }
            columns += (k == 0 ? "" : " ") + PadRight(code, 4);
        }
        if (Trim(fields[1]).empty()) {
            problems.add(file->name, line.number, "long statement without a text");
        }
        const auto text = ToField(problems, file->name, line.number, fields[1], kLongWidth, "long statement");
        out.add(TrimRight(PadRight(text.value_or(""), kLongWidth) + columns));
    }
    if (out.lineCount() > kMaxStatements) {
        problems.add(file->name, 0,
                     "has " + std::to_string(out.lineCount()) + " long statements, the program holds " +
                         std::to_string(kMaxStatements));
    }
    edition.set("FRALARGAS", out);
}

} // namespace

void CompileProfessionsQuestionnaire(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto numbers = compileShortStatements(model, edition, problems);
    compileLongStatements(model, edition, problems);
    const std::string file = "profesiones.tsv";
    if (!numbers) {
        for (const ProfessionSource& p : model.professions) {
            if (!p.statements[0].empty() || !p.statements[1].empty()) {
                problems.add(file, p.line, "names a short statement, but " + kShortSource + " does not exist");
                break;
            }
        }
        return;
    }
    if (model.professions.empty()) {
        return;
    }
    ShippedText out;
    for (const ProfessionSource& p : model.professions) {
        std::string columns;
        for (const std::string& statement : p.statements) {
            int number = 0;
            if (!statement.empty()) {
                if (const auto found = numbers->find(statement); found != numbers->end()) {
                    number = found->second;
                } else {
                    problems.add(file, p.line, "unknown short statement \"" + statement + "\"");
                }
            }
            columns += number > 0 ? RightAligned(number, 3) : std::string(3, ' ');
        }
        if (p.statements[0].empty()) {
            problems.add(file, p.line, "the profession needs a first short statement: without it no student meets it");
        } else if (p.statements[1] == p.statements[0]) {
            problems.add(file, p.line, "names the same short statement twice: write - for none");
        }
        out.add(p.prefix + columns);
    }
    edition.set("PROFESIO", out);
}

} // namespace senvara::edition
