// Checks of the guidance content: the two questionnaires and their groups
// ("CUALIDAD", "INTERES", "CUESTION", "datgruB"), the ESO itinerary texts
// ("ITINERAR"), the FP Grado Medio questionnaire ("CUESGM"), the subjects,
// information texts and higher FP titles of the ESO screen ("MATERIAS",
// "INFORMA", "FPS"), and the about text.
#include "CheckState.h"

#include "core/data/UiTexts.h"

namespace senvara::edition::detail {

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Whether some line 1..count of the list begins with `first`, then one of
// `seconds`, and has a text after them.
bool HasKey(const TextList& list, char first, std::string_view seconds)
{
    for (int i = 1; i <= list.count; ++i) {
        const auto& line = list[static_cast<std::size_t>(i)];
        if (line.at(0) == first && seconds.find(line.at(1)) != std::string_view::npos &&
            !IsBlank(ColumnsFrom(line.view(), 3))) {
            return true;
        }
    }
    return false;
}

} // namespace

void Check::checkQuestionnaireGroups(const GuidanceTables& g)
{
    if (!loaded("datgruB")) {
        return;
    }
    const WeightTableSet& w = g.groups;
    struct BlockRule {
        int block;
        const char* file;
        int count; // lines of the file the numbers refer to
        int areas; // groups 1..areas must have members
        int least; // members each of those needs
    };
    const BlockRule rules[] = {
        {1, "CUALIDAD", g.qualities.count, 12, 4},
        {2, "INTERES", g.interests.count, 12, 4},
        {3, "CUESTION", g.questions.count, 19, 1},
    };
    for (const BlockRule& rule : rules) {
        if (!loaded(lang(rule.file))) {
            continue;
        }
        const std::string where = "datgruB";
        for (int group = 1; group <= 20; ++group) {
            const auto members = w.members(static_cast<std::size_t>(rule.block), static_cast<std::size_t>(group));
            const std::string name = "block " + std::to_string(rule.block) + " group " + std::to_string(group);
            if (group <= rule.areas && static_cast<int>(members.size()) < rule.least) {
                problem(where, 0,
                        name + " has " + std::to_string(members.size()) + " members, it needs at least " +
                            std::to_string(rule.least));
            }
            for (const std::uint8_t n : members) {
                if (n < 1 || n > rule.count) {
                    problem(where, 0,
                            name + " names line " + std::to_string(n) + ", which " + rule.file + " does not have");
                }
            }
            // The study-habit groups are judged on the 35-question check.
            if (rule.block == 3 && group >= 14 && group <= 19 &&
                std::none_of(members.begin(), members.end(), [](std::uint8_t n) { return n >= 1 && n <= 35; })) {
                problem(where, 0, name + " (a study-habit group) has no question among the first 35");
            }
        }
    }
}

void Check::checkEsoQuestions(const GuidanceTables& g)
{
    if (!loaded(lang("CUESTION"))) {
        return;
    }
    const std::string file = lang("CUESTION");
    if (g.questions.count < 35) {
        problem(file, 0, "holds " + std::to_string(g.questions.count) + " questions; the study-habit check asks 35");
    }
    for (int i = 1; i <= g.questions.count; ++i) {
        const auto& line = g.questions[static_cast<std::size_t>(i)];
        const char weight = line.at(0);
        const char type = line.at(1);
        if (std::string_view("234589").find(weight) == std::string_view::npos) {
            problem(file, i, "weight class must be one of 2, 3, 4, 5, 8, 9");
        }
        if (std::string_view("2345").find(type) == std::string_view::npos) {
            problem(file, i, "answer type must be one of 2, 3, 4, 5");
        }
        if (IsBlank(ColumnsFrom(line.view(), 3))) {
            problem(file, i, "question without a text");
        }
    }
}

void Check::checkItinerary()
{
    if (!loaded(lang("ITINERAR"))) {
        return;
    }
    const TextList& lines = m_higher.AreaNames;
    const std::string file = lang("ITINERAR");
    if (lines.count < 52) {
        if (lines.count > 13) {
            problem(file, 0, "holds " + std::to_string(lines.count) + " lines; the ESO results use lines up to 52");
        }
        return;
    }
    for (const int n : {21, 22, 23, 24, 25, 26, 27, 30, 32, 33, 34, 35, 37, 40, 42, 44, 46, 48, 50}) {
        if (IsBlank(lines[static_cast<std::size_t>(n)].view())) {
            problem(file, n, "the ESO results show this line: it must not be empty");
        }
    }
    for (int n = 22; n <= 27; ++n) {
        if (TrimRight(lines[static_cast<std::size_t>(n)].view()).size() > 35) {
            problem(file, n, "a recommended study keeps 35 characters");
        }
    }
}

void Check::checkGmQuestionnaire(GuidanceTables& g)
{
    const std::string file = lang("CUESGM");
    if (!loaded(file)) {
        return;
    }
    if (const ReadStatus status = SplitGmQuestionnaire(file, g.gm); !status.ok()) {
        problem(file, 0, utf8(status.error().message));
        return;
    }
    if (g.gm.Lines.count < 12) {
        problem(file, 0, "needs the 11 area lines and at least one activity");
    }
    const Catalogue& c = *m_catalogue;
    if (!loaded(lang("FP2"))) {
        return;
    }
    const auto titlesOf = [&](int family) {
        return c.FpGmFamilyLine[static_cast<std::size_t>(family + 1)] -
               c.FpGmFamilyLine[static_cast<std::size_t>(family)] - 1;
    };
    std::set<int> reached;
    for (int j = 1; j <= g.gm.GmActivityLines.count; ++j) {
        const auto& line = g.gm.GmActivityLines[static_cast<std::size_t>(j)];
        const int at = j + GmQuestionnaireTables::areaCount; // line number in the file
        const char first = line.at(0);
        const char second = line.at(1);
        int family = 0;
        if (first >= '1' && first <= '9') {
            family = first - '0';
        } else if (first >= 'A' && first <= 'U') {
            family = first - 'A' + 10;
        }
        if (family == 0 || family > c.FpGmFamilies.count) {
            problem(file, at, std::string("title code \"") + first + second + "\" names no family of FP2");
            continue;
        }
        const int titles = titlesOf(family);
        const int base = c.FpGmFamilyLine[static_cast<std::size_t>(family)];
        if (second == 'T') {
            if (titles > 10) {
                problem(file, at, "code T marks all titles of a family with more than 10");
            }
            for (int t = 1; t <= titles; ++t) {
                reached.insert(base + t);
            }
        } else if (second == 'Z') {
            if (titles < 2) {
                problem(file, at, "code Z marks titles 1 and 2 of a family that has fewer");
            }
            reached.insert(base + 1);
            reached.insert(base + 2);
        } else if (second >= '1' && second <= '9' && second - '0' <= titles) {
            reached.insert(base + (second - '0'));
        } else {
            problem(file, at,
                    std::string("title code \"") + first + second + "\" names no title of family " +
                        std::to_string(family));
        }
        if (!IsDigit(line.at(2)) || !IsDigit(line.at(3))) {
            problem(file, at, "columns 3 and 4 hold the activity's two area digits");
        }
        if (IsBlank(ColumnsFrom(line.view(), 5))) {
            problem(file, at, "activity without a text");
        }
    }
    g.gmTitlesReached = static_cast<int>(reached.size());
}

void Check::checkEsoInformation(const GuidanceTables& g)
{
    if (loaded(lang("INFORMA"))) {
        for (int i = 1; i <= g.information.count; ++i) {
            const auto& line = g.information[static_cast<std::size_t>(i)];
            if (!IsDigit(line.at(0)) || !IsDigit(line.at(1))) {
                problem(lang("INFORMA"), i, "line does not begin with a two-digit key");
            }
        }
        for (const int key : kInformationKeys) {
            const char second = static_cast<char>('0' + key % 10);
            if (!HasKey(g.information, static_cast<char>('0' + key / 10), std::string_view(&second, 1))) {
                problem(lang("INFORMA"), 0, "key " + std::to_string(key) + " has no line; a screen lists it");
            }
        }
    }
    if (loaded(lang("MATERIAS"))) {
        for (int i = 1; i <= g.subjects.count; ++i) {
            const auto& line = g.subjects[static_cast<std::size_t>(i)];
            if (!IsDigit(line.at(0)) || !IsDigit(line.at(1))) {
                problem(lang("MATERIAS"), i, "line does not begin with a block digit and a group digit");
            }
        }
        for (const std::string_view code : kSubjectCodes) {
            // Each pass of the code must find subjects.
            if (!HasKey(g.subjects, code[0], code.substr(1, 2)) ||
                (code.size() == 7 && !HasKey(g.subjects, code[3], code.substr(4, 3)))) {
                problem(lang("MATERIAS"), 0,
                        "subject code " + std::string(code) + " lists no subjects in a pass; the chart shows it");
            }
        }
    }
    if (loaded(lang("FPS"))) {
        for (int i = 1; i <= g.higherTitles.count; ++i) {
            const auto& line = g.higherTitles[static_cast<std::size_t>(i)];
            bool branch = false;
            for (int n = 1; n <= 6; ++n) {
                const char ch = line.at(static_cast<std::size_t>(n - 1));
                if (ch != ' ' && ch != static_cast<char>('0' + n)) {
                    problem(lang("FPS"), i,
                            "column " + std::to_string(n) + " holds " + std::to_string(n) + " or a blank");
                }
                branch = branch || ch != ' ';
            }
            if (!branch || IsBlank(ColumnsFrom(line.view(), 8))) {
                problem(lang("FPS"), i, "a title needs a branch digit and its name from column 8");
            }
        }
    }
}

// Every named interface text must say something, fit its named length (the
// screens cut it there, maybe mid-word) and use only defined Windows-1252
// characters.
void Check::checkInterfaceTexts()
{
    const std::string file = lang("textos");
    if (!has(file)) {
        return;
    }
    auto texts = std::make_unique<UiTexts>();
    ReadLog log;
    if (const ReadStatus status = ReadUiTexts(m_folder, log, file, *texts); !status.ok()) {
        problem(file, 0, utf8(status.error().message));
        return;
    }
    for (int n = 1; n <= UiTexts::lastNamedLine; ++n) {
        const std::string_view line = texts->catalogue[static_cast<std::size_t>(n)].view();
        const int length = UiTexts::MaxLength(n);
        if (length == 0) {
            continue;
        }
        if (IsBlank(line)) {
            problem(file, n, "named line is empty");
        } else if (static_cast<int>(line.size()) > length) {
            problem(file, n,
                    "has " + std::to_string(line.size()) + " characters; its named text keeps " +
                        std::to_string(length) + ": \"" + utf8(line) + "\"");
        }
        if (line.find_first_of("\x81\x8D\x8F\x90\x9D") != std::string_view::npos) {
            problem(file, n, "holds a byte that is no Windows-1252 character");
        }
    }
}

// The look resources and sounds the program loads by name: each must be a
// picture or sound of its kind.
void Check::checkResources()
{
    struct Resource {
        const char* name;
        const char* kind; // "bmp", "gif" or "wav"
    };
    constexpr Resource kResources[] = {
        {"chica.bmp", "bmp"}, {"heli.bmp", "bmp"}, {"rotuloa.bmp", "bmp"}, {"fuente.gif", "gif"}, {"marcoar", "bmp"},
        {"marcoizb", "bmp"},  {"marcodeb", "bmp"}, {"parteb", "bmp"},      {"tecla.wav", "wav"},  {"motor.wav", "wav"},
    };
    for (const Resource& r : kResources) {
        const FileContent content = m_folder.read(r.name);
        if (content.status == FileContent::Status::Missing) {
            if (m_options.requireAll) {
                problem(r.name, 0, "missing");
            }
            continue;
        }
        const std::string& b = content.bytes;
        const std::string_view kind = r.kind;
        const bool ok = kind == "bmp"   ? maps::BmpSize(b).first > 0
                        : kind == "gif" ? b.starts_with("GIF89a") && b.ends_with(";")
                                        : b.size() > 44 && b.starts_with("RIFF") && b.compare(8, 4, "WAVE") == 0;
        if (!ok) {
            problem(r.name, 0,
                    std::string("is not a ") + (kind == "bmp"   ? "24-bit BMP picture"
                                                : kind == "gif" ? "GIF animation"
                                                                : "WAV sound"));
        }
    }
}

void Check::checkGuidance()
{
    auto owned = std::make_unique<GuidanceTables>();
    GuidanceTables& g = *owned;
    const FileSource& f = m_folder;
    load(lang("CUALIDAD"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("CUALIDAD"), g.qualities, ListWidthB); });
    load(lang("INTERES"), [&](ReadLog& log) { return ReadTextList(f, log, lang("INTERES"), g.interests, ListWidthB); });
    load(lang("CUESTION"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("CUESTION"), g.questions, EsoQuestionWidth); });
    load(lang("CUESGM"), [&](ReadLog& log) { return ReadWideTextList(f, log, lang("CUESGM"), g.gm.Lines, 75); });
    load(lang("MATERIAS"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("MATERIAS"), g.subjects, ListWidthA); });
    load(lang("INFORMA"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("INFORMA"), g.information, ListWidthA); });
    load(lang("FPS"),
         [&](ReadLog& log) { return ReadTextList(f, log, lang("FPS"), g.higherTitles, EsoQuestionWidth); });
    load("datgruB", [&](ReadLog&) { return ReadWeightTables(f, "datgruB", g.groups); });
    checkQuestionnaireGroups(g);
    checkEsoQuestions(g);
    checkItinerary();
    checkGmQuestionnaire(g);
    checkEsoInformation(g);
    checkInterfaceTexts();
    checkResources();
    if (m_options.summary) {
        auto& out = m_result.summary;
        out.push_back("Questionnaires: " + std::to_string(g.qualities.count) + " qualities, " +
                      std::to_string(g.interests.count) + " interests, " + std::to_string(g.questions.count) +
                      " ESO questions, " + std::to_string(g.gm.GmActivityLines.count) +
                      " Grado Medio activities reaching " + std::to_string(g.gmTitlesReached) + " titles");
        out.push_back("Information lines: " + std::to_string(g.information.count) + ", subject lines: " +
                      std::to_string(g.subjects.count) + ", higher FP titles: " + std::to_string(g.higherTitles.count));
    }
}

} // namespace senvara::edition::detail
