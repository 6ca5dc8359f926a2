// Universities ("LUGAR"), the communities' education pages ("COMUINT") and
// the double degrees ("dobles").

#include "Model.h"

#include "core/text/Cp1252.h"

namespace senvara::edition {

const std::array<const char*, 19> CommunityNames = {"Andalucía",
                                                    "Aragón",
                                                    "Asturias",
                                                    "Illes Balears",
                                                    "Canarias",
                                                    "Cantabria",
                                                    "Castilla-La Mancha",
                                                    "Castilla y León",
                                                    "Cataluña",
                                                    "Extremadura",
                                                    "Galicia",
                                                    "La Rioja",
                                                    "Madrid",
                                                    "Región de Murcia",
                                                    "Navarra",
                                                    "Comunitat Valenciana",
                                                    "País Vasco",
                                                    "Ceuta",
                                                    "Melilla"};

namespace {

void compileUniversityList(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "universidades.tsv", problems);
    if (!file) {
        return;
    }
    ShippedText out;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() != 4) {
            problems.add(file->name, line.number, "expected community<TAB>name<TAB>host<TAB>kind");
            continue;
        }
        const int community = ToNumber(problems, file->name, line.number, f[0], 1, 19, "community").value_or(0);
        const auto name = ToField(problems, file->name, line.number, f[1], 35, "university name");
        const auto host = ToField(problems, file->name, line.number, f[2], 100, "web host");
        if (f[3] != "publica" && f[3] != "privada") {
            problems.add(file->name, line.number, "kind must be publica or privada, not \"" + f[3] + "\"");
        }
        if (host && (host->empty() || host->find_first_of(" /:") != std::string::npos || host->starts_with("www."))) {
            problems.add(file->name, line.number,
                         "the web host is a bare host name without \"www.\", scheme or path: \"" + f[2] + "\"");
        }
        if (f[3] == "privada") {
            model.privateUniversities.insert(out.lineCount() + 1);
        }
        model.universityNames.push_back(f[1]);
        if (!model.universityByName.emplace(f[1], out.lineCount() + 1).second) {
            problems.add(file->name, line.number, "university \"" + f[1] + "\" appears twice");
        }
        out.add(RightAligned(community, 2) + PadRight(name.value_or(""), 35) + host.value_or(""));
    }
    if (out.lineCount() > 1100) {
        problems.add(file->name, 0, "at most 1100 universities");
    }
    edition.set("LUGAR", out);
}

void compileCommunityPages(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "comunidades-web.tsv", problems);
    if (!file) {
        return;
    }
    ShippedText out;
    int expected = 1;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() != 2) {
            problems.add(file->name, line.number, "expected community<TAB>address");
            continue;
        }
        const int community = ToNumber(problems, file->name, line.number, f[0], 1, 19, "community").value_or(0);
        if (community != expected) {
            problems.add(file->name, line.number,
                         "communities come in order 1..19; expected " + std::to_string(expected));
        }
        ++expected;
        const auto address = ToField(problems, file->name, line.number, f[1], 100, "address");
        if (address && (address->find("://") != std::string::npos || address->find(' ') != std::string::npos)) {
            problems.add(file->name, line.number, "the address has no scheme and no blanks: \"" + f[1] + "\"");
        }
        // Columns 1-14 are not read: they name the community for whoever edits the file.
        const std::string label = Utf8ToCp1252(CommunityNames[static_cast<std::size_t>(std::max(community, 1) - 1)])
                                      .value_or("")
                                      .substr(0, 13);
        out.add(PadRight(label, 14) + address.value_or(""));
    }
    if (expected != 20) {
        problems.add(file->name, 0, "needs one line for each of the 19 communities");
    }
    edition.set("COMUINT", out);
}

// The double degrees of each university: group n holds those of university n
// of "LUGAR" (the group's code is n), and each double degree carries the text
// shown in the cut-off mark column ("-" when no mark is known).
void compileDoubleDegrees(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "dobles.tsv", problems);
    if (!file) {
        return;
    }
    if (model.degreeCodeByName.empty() || model.universityByName.empty()) {
        problems.add(file->name, 0, "double degrees need grados.tsv and universidades.tsv");
        return;
    }
    ShippedText out;
    int groups = 0;
    int members = 0;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() == 3 && f[0] == "group") {
            const int code = ToNumber(problems, file->name, line.number, f[1], 1, 99, "group code").value_or(0);
            ++groups;
            const auto university = model.universityByName.find(f[2]);
            if (code != groups || university == model.universityByName.end() || university->second != groups) {
                problems.add(file->name, line.number,
                             "group " + std::to_string(groups) + " must be university " + std::to_string(groups) +
                                 " of universidades.tsv, with that number as its code and that name");
            }
            out.add(RightAligned(code, 2) +
                    ToField(problems, file->name, line.number, f[2], 35, "group name").value_or(""));
            members = 0;
        } else if (f.size() == 4 && f[0] == "member") {
            if (groups == 0) {
                problems.add(file->name, line.number, "a double degree before the first university");
            }
            std::string degrees;
            for (std::size_t k = 1; k <= 2; ++k) {
                const auto found = model.degreeCodeByName.find(f[k]);
                if (found == model.degreeCodeByName.end()) {
                    problems.add(file->name, line.number, "unknown degree \"" + f[k] + "\"");
                }
                degrees += RightAligned(found == model.degreeCodeByName.end() ? 0 : found->second, 3);
            }
            const auto mark = ToField(problems, file->name, line.number, f[3], 4, "mark text").value_or("");
            if (++members > 25) {
                problems.add(file->name, line.number, "more than 25 double degrees at one university");
            }
            // Columns 1-2 blank: not a number, so the line belongs to the group above.
            out.add("    " + degrees + (mark == "-" ? std::string("  - ") : std::string(4 - mark.size(), ' ') + mark));
        } else {
            problems.add(file->name, line.number,
                         "expected group<TAB>code<TAB>university or member<TAB>degree<TAB>degree<TAB>mark");
        }
    }
    if (groups > 99) {
        problems.add(file->name, 0, "at most 99 universities have double degrees");
    }
    edition.set("dobles", out);
}

} // namespace

void CompileUniversities(CompileModel& model, Edition& edition, Problems& problems)
{
    compileUniversityList(model, edition, problems);
    compileCommunityPages(model, edition, problems);
    compileDoubleDegrees(model, edition, problems);
}

} // namespace senvara::edition
