#include <gtest/gtest.h>

#include "core/text/Cp1252.h"
#include "core/text/ShortText.h"
#include "core/text/Text.h"

namespace senvara {
namespace {

TEST(ShortText, KeepsTheFirstCharactersOfALongerValue)
{
    ShortText<5> text = "Cerrar ahora";
    EXPECT_EQ(text.view(), "Cerra");
    text = "ok";
    EXPECT_EQ(text.view(), "ok");
    EXPECT_EQ(text.at(4), ' ') << "a column past the end reads as a blank";
}

struct NumericCase {
    std::string_view field;
    std::optional<std::int32_t> value;
};

class NumericField : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericField, FollowsTheConversionRules)
{
    EXPECT_EQ(ParseNumericField(GetParam().field), GetParam().value) << "field '" << GetParam().field << "'";
}

INSTANTIATE_TEST_SUITE_P(Fields, NumericField,
                         ::testing::Values(NumericCase{"12", 12}, NumericCase{" 7", 7}, NumericCase{"  -3", -3},
                                           NumericCase{"+4", 4}, NumericCase{"00", 0}, NumericCase{"", std::nullopt},
                                           NumericCase{"  ", std::nullopt}, NumericCase{"7 ", std::nullopt},
                                           NumericCase{"- 3", std::nullopt}, NumericCase{"1a", std::nullopt},
                                           NumericCase{"\t1", std::nullopt}, NumericCase{"-", std::nullopt},
                                           NumericCase{"2147483647", 2147483647},
                                           NumericCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                                           NumericCase{"2147483648", std::nullopt},
                                           NumericCase{"99999999999999999999", std::nullopt}));

TEST(Padding, GivesNMinusOneCopiesUpTo80)
{
    EXPECT_EQ(Padding(0, ' '), "");
    EXPECT_EQ(Padding(1, ' '), "");
    EXPECT_EQ(Padding(4, '_'), "___");
    EXPECT_EQ(Padding(500, ' ').size(), 80u);
}

TEST(TrimRightAndIsBlank, LookOnlyAtSpaces)
{
    EXPECT_EQ(TrimRight("Cerrar   "), "Cerrar");
    EXPECT_EQ(TrimRight("  a\t "), "  a\t");
    EXPECT_EQ(TrimRight("   "), "");
    EXPECT_TRUE(IsBlank(""));
    EXPECT_TRUE(IsBlank("    "));
    EXPECT_FALSE(IsBlank(" \t "));
}

TEST(PadToWidth, PadsShortLinesAndCutsLongOnes)
{
    EXPECT_EQ(PadToWidth("12Andalucia", 45), "12Andalucia" + std::string(34, ' '));
    EXPECT_EQ(PadToWidth("", 45), std::string(44, ' ')) << "an empty line gives width - 1 blanks";
    EXPECT_EQ(PadToWidth("abcdef", 4), "abcd");
    ShortText<60> text;
    AssignPadded(text, "abc", 60);
    EXPECT_EQ(text.view(), "abc" + std::string(57, ' '));
    AssignPadded(text, "", 60);
    EXPECT_EQ(text.size(), 59u);
}

TEST(Cp1252, EveryByteRoundTripsThroughUtf8)
{
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const auto back = Utf8ToCp1252(Cp1252ToUtf8(byte));
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(*back, byte) << "byte " << b;
    }
}

TEST(Cp1252, MapsTheSpanishLettersAndTheEuroSign)
{
    EXPECT_EQ(Cp1252ToUtf8("Qu\xE9 estudiar\xE9"), "Qué estudiaré");
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xC2\x81") << "an undefined byte stands for its C1 control";
    EXPECT_EQ(Utf8ToCp1252("Año Señor €"), std::optional<std::string>("A\xF1o Se\xF1or \x80"));
}

TEST(Cp1252, RefusesWhatItCannotRepresent)
{
    std::size_t offset = 99;
    EXPECT_EQ(Utf8ToCp1252("ab\xE2\x88\x9E", &offset), std::nullopt) << "infinity sign";
    EXPECT_EQ(offset, 2u);
    EXPECT_EQ(Utf8ToCp1252("\xC3"), std::nullopt) << "truncated sequence";
    EXPECT_EQ(Utf8ToCp1252("\xC0\xA0"), std::nullopt) << "overlong form";
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), std::nullopt) << "surrogate";
}

} // namespace
} // namespace senvara
