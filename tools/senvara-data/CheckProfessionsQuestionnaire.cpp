// Checks of the professions questionnaire: the short and long statements
// ("FRACORTAS", "FRALARGAS") and the professions' statement numbers (columns
// 51-56 of "PROFESIO"), read with the professions screen's own readers.
//
// The second part of the questionnaire offers the short statements of every
// profession that has a sector of a chosen long statement (as its first or
// second code), and deals them over at most 4 pages of at most 11.
#include "CheckState.h"

#include <bitset>

#include "core/data/ProfessionsLoading.h"

namespace senvara::edition::detail {

namespace {

constexpr int kMostOffered = 44; // 4 pages of 11 statements
using StatementSet = std::bitset<ProfessionsTables::shortPhraseCapacity + 1>;

// "4", "4 and 5", "4, 5 and 14".
std::string ListOfNumbers(const std::vector<int>& numbers)
{
    std::string out;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        out += (k == 0 ? "" : k + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[k]);
    }
    return out;
}

} // namespace

void Check::checkProfessionsQuestionnaire()
{
    const std::string shortFile = lang("FRACORTAS");
    const std::string longFile = lang("FRALARGAS");
    const std::string professions = lang("PROFESIO");
    const std::string activities = lang("ACTIVIDA");
    auto owned = std::make_unique<ProfessionsTables>();
    ProfessionsTables& t = *owned;
    const FileSource& f = m_folder;
    load(shortFile, [&](ReadLog&) { return ReadShortPhrases(f, shortFile, t); });
    load(longFile, [&](ReadLog&) { return ReadLongPhrases(f, longFile, t); });
    if (!loaded(activities)) {
        return;
    }
    const Catalogue& c = *m_catalogue;
    std::set<std::string> sectors;
    for (int a = 1; a <= c.ActivityNames.count; ++a) {
        sectors.insert(c.ActivityCodes[static_cast<std::size_t>(a)].str());
    }
    const auto checkCode = [&](const std::string& file, int line, const std::string& code) {
        if (!sectors.contains(code)) {
            problem(file, line, "activity sector \"" + utf8(code) + "\" is not in ACTIVIDA");
        }
    };

    std::set<std::string> scored; // the sectors some short statement scores for
    if (loaded(shortFile)) {
        for (int q = 1; q <= t.ShortPhraseCount; ++q) {
            const auto& codes = t.ShortPhraseCodes[static_cast<std::size_t>(q)];
            checkCode(shortFile, q, codes[0].str());
            if (!IsBlank(codes[1].view())) {
                checkCode(shortFile, q, codes[1].str());
            }
            scored.insert(codes[0].str());
            scored.insert(codes[1].str());
            if (IsBlank(t.ShortPhrases[static_cast<std::size_t>(q)].view())) {
                problem(shortFile, q, "short statement without a text");
            }
        }
    }
    std::set<std::string> asked; // the sectors some long statement leads to
    if (loaded(longFile)) {
        for (int l = 1; l <= t.LongPhraseCount; ++l) {
            int given = 0;
            for (const auto& code : t.LongPhraseCodes[static_cast<std::size_t>(l)]) {
                if (!IsBlank(code.view())) {
                    checkCode(longFile, l, code.str());
                    asked.insert(code.str());
                    ++given;
                }
            }
            if (given == 0) {
                problem(longFile, l, "long statement without an activity sector");
            }
            if (IsBlank(t.LongPhrases[static_cast<std::size_t>(l)].view())) {
                problem(longFile, l, "long statement without a text");
            }
        }
    }
    if (!loaded(shortFile) || !loaded(longFile) || !loaded(professions)) {
        return;
    }
    for (int a = 1; a <= c.ActivityNames.count; ++a) {
        const std::string code = c.ActivityCodes[static_cast<std::size_t>(a)].str();
        if (!asked.contains(code)) {
            problem(activities, a, "sector " + utf8(code) + " is in no long statement of FRALARGAS");
        }
        if (!scored.contains(code)) {
            problem(activities, a, "sector " + utf8(code) + " is in no short statement of FRACORTAS: it never scores");
        }
    }

    if (const ReadStatus status = ReadProfessionPhrases(f, professions, t); !status.ok()) {
        problem(professions, 0, utf8(status.error().message));
        return;
    }
    StatementSet named;
    std::vector<StatementSet> offered(static_cast<std::size_t>(t.LongPhraseCount) + 1);
    for (int p = 1; p <= c.ProfessionCount; ++p) {
        const auto& own = c.ProfessionActivityCodes[static_cast<std::size_t>(p)];
        const auto& numbers = t.ProfessionPhrases[static_cast<std::size_t>(p)];
        if (numbers[0] == 0) {
            problem(professions, p, "profession without a first short statement: no student meets it");
        }
        StatementSet statements;
        for (const int q : numbers) {
            if (q < 0 || q > t.ShortPhraseCount) {
                problem(professions, p, "short statement " + std::to_string(q) + " is not in FRACORTAS");
            } else if (q > 0) {
                statements.set(static_cast<std::size_t>(q));
            }
        }
        // Its first statement is its main one: it must point to one of the
        // profession's sectors, or the result names sectors the professions
        // shown do not belong to (and a shifted number goes unnoticed).
        if (const int q = numbers[0]; q >= 1 && q <= t.ShortPhraseCount) {
            const auto& codes = t.ShortPhraseCodes[static_cast<std::size_t>(q)];
            const auto shares = [&](const ShortText<4>& code) {
                return !IsBlank(code.view()) && (code == codes[0] || code == codes[1]);
            };
            if (!shares(own[0]) && !shares(own[1])) {
                problem(professions, p,
                        "its first short statement " + std::to_string(q) + " shares no activity sector with it");
            }
        }
        named |= statements;
        for (int l = 1; l <= t.LongPhraseCount; ++l) {
            for (const auto& code : t.LongPhraseCodes[static_cast<std::size_t>(l)]) {
                if (!IsBlank(code.view()) && (code == own[0] || code == own[1])) {
                    offered[static_cast<std::size_t>(l)] |= statements;
                }
            }
        }
    }

    StatementSet reached;
    for (int l = 1; l <= t.LongPhraseCount; ++l) {
        reached |= offered[static_cast<std::size_t>(l)];
        if (offered[static_cast<std::size_t>(l)].none()) {
            problem(longFile, l, "long statement " + std::to_string(l) + " offers no short statement");
        }
    }
    for (int q = 1; q <= t.ShortPhraseCount; ++q) {
        if (!named.test(static_cast<std::size_t>(q))) {
            problem(shortFile, q,
                    "short statement " + std::to_string(q) + " is named by no profession of PROFESIO: never offered");
        } else if (!reached.test(static_cast<std::size_t>(q))) {
            problem(shortFile, q,
                    "short statement " + std::to_string(q) +
                        " is offered by no long statement: no sector of its professions is in FRALARGAS");
        }
    }

    // A student keeps one to three long statements: the largest offer comes
    // from some choice of three (or of all of them, when there are fewer).
    // Choosing i <= j <= k covers the smaller choices too.
    std::size_t most = 0;
    std::vector<int> worst;
    const int n = t.LongPhraseCount;
    for (int i = 1; i <= n; ++i) {
        for (int j = i; j <= n; ++j) {
            const StatementSet pair = offered[static_cast<std::size_t>(i)] | offered[static_cast<std::size_t>(j)];
            for (int k = j; k <= n; ++k) {
                const std::size_t count = (pair | offered[static_cast<std::size_t>(k)]).count();
                if (count > most) {
                    most = count;
                    worst = {i};
                    for (const int next : {j, k}) {
                        if (next != worst.back()) {
                            worst.push_back(next);
                        }
                    }
                }
            }
        }
    }
    if (most > static_cast<std::size_t>(kMostOffered)) {
        problem(longFile, 0,
                "choosing long statement" + std::string(worst.size() > 1 ? "s " : " ") + ListOfNumbers(worst) +
                    " offers " + std::to_string(most) + " short statements; the four pages of the second part hold " +
                    std::to_string(kMostOffered));
    }
    // The professions screen lists at most 50 degrees, 50 Grado Superior and 50
    // Grado Medio titles per profession; more stops its loading at start-up.
    if (loaded("datgrados") && loaded("datFPS") && loaded("datFPM")) {
        if (const ReadStatus index = BuildStudyIndexes(c, t); !index.ok()) {
            problem(professions, 0, utf8(index.error().message));
        }
    }
    if (m_options.summary) {
        m_result.summary.push_back("Professions questionnaire: " + std::to_string(t.LongPhraseCount) +
                                   " long statements, " + std::to_string(t.ShortPhraseCount) +
                                   " short statements; the largest offer is " + std::to_string(most) +
                                   " (long statements " + ListOfNumbers(worst) + ")");
    }
}

} // namespace senvara::edition::detail
