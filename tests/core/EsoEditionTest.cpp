// The ESO interest questionnaire on the compiled Spanish edition: what its
// questions, groups and texts must give a student. Skipped when the edition
// has not been built beside the binaries.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/Startup.h"
#include "core/eso/EsoQuestionnaire.h"
#include "core/eso/EsoScoring.h"

#ifndef SENVARA_EDITION_DIR
#define SENVARA_EDITION_DIR ""
#endif

namespace senvara {
namespace {

struct LoadedEdition {
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    std::unique_ptr<StartupTables> tables = MakeStartupTables();
    Session session;
    bool completed = false;
};

// The edition is read once for the whole suite.
class EsoEdition : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::filesystem::path folder(SENVARA_EDITION_DIR);
        if (folder.empty() || !std::filesystem::exists(folder / "CUESTION") ||
            !std::filesystem::exists(folder / "puntos3")) {
            return;
        }
        s_edition = std::make_unique<LoadedEdition>();
        const DataFolder files(folder);
        s_edition->completed =
            RunStartup(files, s_edition->session, *s_edition->catalogue, *s_edition->tables, StartupHooks{});
    }
    static void TearDownTestSuite() { s_edition.reset(); }

    void SetUp() override
    {
        if (!s_edition) {
            GTEST_SKIP() << "the Spanish edition is not in " << SENVARA_EDITION_DIR;
        }
        ASSERT_TRUE(s_edition->completed);
        questionnaire = std::make_unique<EsoQuestionnaire>(catalogue(), tables(), session);
    }

    static const Catalogue& catalogue() { return *s_edition->catalogue; }
    static const EsoTables& tables() { return s_edition->tables->eso; }

    // Clicks every row of the run until it shows the type's highest value.
    void answerEverythingWithTheHighestValue()
    {
        for (int q = 1; q <= questionnaire->state().EsoRowCount; ++q) {
            for (int k = 0; k < 5; ++k) {
                const EsoQuestionRow& row = questionnaire->row(q);
                if (CycleAnswer(row.answer, row.type) <= row.answer) {
                    break;
                }
                ASSERT_TRUE(questionnaire->answerByClick(q));
            }
        }
    }

    static inline std::unique_ptr<LoadedEdition> s_edition;
    Session session;
    std::unique_ptr<EsoQuestionnaire> questionnaire;
};

TEST_F(EsoEdition, HighestAnswersGiveTenAndSixRankedAreas)
{
    questionnaire->chooseRun(EsoRun::Complete);
    questionnaire->start();
    ASSERT_GT(questionnaire->state().EsoRowCount, EsoCheckLength);
    answerEverythingWithTheHighestValue();
    const EsoResults& results = questionnaire->showResults();

    EXPECT_EQ(ScoreText(results.grade), "10.0");
    EXPECT_EQ(results.lines[5].substr(results.lines[5].size() - 4), "10.0");
    EXPECT_EQ(results.lines[3], std::string(catalogue().Texts.Named(142)));
    EXPECT_TRUE(results.weakGroups.empty());

    std::set<int> ranked(results.AreaOrder.begin() + 1, results.AreaOrder.end());
    EXPECT_EQ(ranked.size(), 13U);
    EXPECT_EQ(*ranked.begin(), 1);
    EXPECT_EQ(*ranked.rbegin(), 13);
    std::set<int> shown;
    for (int line = FirstRankingLine; line <= LastRankingLine; ++line) {
        const int area = questionnaire->areaOfResultLine(line);
        ASSERT_GE(area, 1);
        shown.insert(area);
        const std::string& text = results.lines[static_cast<std::size_t>(line - 1)];
        ASSERT_EQ(text.size(), 49U) << text;
        EXPECT_EQ(text.substr(0, 45), tables().ItineraryLines[static_cast<std::size_t>(area)].str().substr(0, 45));
        EXPECT_EQ(text.substr(45), "10.0") << text;
    }
    EXPECT_EQ(shown.size(), 6U);
    for (const std::string& line : results.lines) {
        EXPECT_LE(line.size(), 60U);
    }
}

TEST_F(EsoEdition, EveryHabitGroupHasQuestionsAmongTheFirst35)
{
    for (int g = EsoFirstHabitGroup; g <= EsoLastHabitGroup; ++g) {
        const auto members = catalogue().WeightTables.members(EsoQuestionBlock, static_cast<std::size_t>(g));
        EXPECT_TRUE(std::any_of(members.begin(), members.end(), [](std::uint8_t q) { return q >= 1 && q <= 35; }))
            << "group " << g;
    }
}

TEST_F(EsoEdition, FirstAnswersFailTheCheckAndLeadToFpGradoMedio)
{
    questionnaire->chooseRun(EsoRun::Check);
    questionnaire->start();
    const EsoResults& results = questionnaire->showResults();
    EXPECT_EQ(ScoreText(results.grade), " 0.0");
    EXPECT_EQ(results.lines[3], std::string(catalogue().Texts.Named(150)));
    EXPECT_EQ(results.lines[12], std::string(catalogue().Texts.Named(202)));
    EXPECT_TRUE(questionnaire->continueAfterCheck().toFpGradoMedio);
}

TEST_F(EsoEdition, EveryAreaHasRelatedStudies)
{
    for (int area = 1; area <= EsoAreaCount; ++area) {
        const std::vector<std::string> lines = RelatedTitles(catalogue(), tables(), area);
        // The area's line and the headings with their empty lines are not studies.
        const auto studies = std::count_if(lines.begin() + 1, lines.end(), [](const std::string& line) {
            return !line.empty() && !line.starts_with("- ");
        });
        EXPECT_GT(studies, 0) << "area " << area;
    }
}

} // namespace
} // namespace senvara
