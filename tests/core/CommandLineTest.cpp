#include <gtest/gtest.h>

#include "core/app/CommandLine.h"

namespace senvara {
namespace {

struct SettingsCase {
    const char* name;
    std::vector<std::string> arguments;
    char edition;
    bool animation;
    std::string languageFolder;
};

// The installation says: edition B, animation off, Catalan/Valencian.
class PositionalParameters : public testing::TestWithParam<SettingsCase> {};

TEST_P(PositionalParameters, OverrideTheSettingsAsDescribed)
{
    const SettingsCase& c = GetParam();
    const CommandLine line = ParseCommandLine(c.arguments);
    ASSERT_TRUE(line.error.empty()) << line.error;
    Session session;
    ApplySettings(InstallSettings{"IES Miguel Servet   ", 1, 'B', false}, line.positional, session);
    EXPECT_EQ(session.EditionLetter, c.edition);
    EXPECT_EQ(session.AnimationOn, c.animation);
    EXPECT_EQ(session.LanguageFolder, c.languageFolder);
    EXPECT_EQ(session.CentreName, "IES Miguel Servet");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PositionalParameters,
    testing::Values(SettingsCase{"none", {}, 'B', false, "catVal\\"},
                    SettingsCase{"all_three", {"B", "S", "2"}, 'B', true, "galego\\"},
                    SettingsCase{"zero_clears_language", {"B", "N", "0"}, 'B', false, ""},
                    SettingsCase{"negative_clears_language", {"B", "N", "-4"}, 'B', false, ""},
                    SettingsCase{"only_edition_keeps_the_rest", {"Cxyz"}, 'C', false, "catVal\\"},
                    SettingsCase{"other_animation_value_keeps_setting", {"B", "s", "3"}, 'B', false, "euskera\\"},
                    SettingsCase{"language_above_three_keeps_folder", {"B", "S", "7"}, 'B', true, "catVal\\"},
                    SettingsCase{"non_number_keeps_folder", {"B", "S", "galego"}, 'B', true, "catVal\\"},
                    SettingsCase{"options_do_not_shift_positions",
                                 {"--ready-exit", "B", "--data", "/tmp/x", "S", "3"},
                                 'B',
                                 true,
                                 "euskera\\"}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, ReadsOptionsAndRejectsWhatItDoesNotKnow)
{
    const CommandLine line = ParseCommandLine({"--script", "tour.script", "--data", "/opt/senvara", "--ready-exit"});
    EXPECT_EQ(line.script.value_or(""), "tour.script");
    EXPECT_EQ(line.dataFolder.value_or(""), "/opt/senvara");
    EXPECT_TRUE(line.readyExit);
    EXPECT_TRUE(line.positional.empty());

    EXPECT_FALSE(ParseCommandLine({"--script"}).error.empty());
    EXPECT_FALSE(ParseCommandLine({"--colour", "red"}).error.empty());
    EXPECT_TRUE(ParseCommandLine({"--help"}).help);
}

} // namespace
} // namespace senvara
